#include "drawing/qt/HuffmanKod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace trabion;

namespace {

// Kraft's sum of the lengths, in units of 2^-15: exactly 2^15 for a complete code.
uint64_t Kraft(const std::vector<uint8_t>& duljine) {
    uint64_t zbroj = 0;
    for (uint8_t d : duljine)
        if (d > 0)
            zbroj += uint64_t(1) << (15 - d);
    return zbroj;
}

struct TSlucajKoda {
    const char* ime;
    std::vector<uint32_t> frekvencije;
    int najvise;
    std::vector<uint8_t> duljine; // empty: only the bounds are checked
};

std::vector<uint32_t> FibonaccijeviBrojevi(int n) {
    std::vector<uint32_t> f = {1, 1};
    while (int(f.size()) < n)
        f.push_back(f[f.size() - 1] + f[f.size() - 2]);
    return f;
}

const TSlucajKoda SlucajeviKoda[] = {
    {"huffman", {1, 1, 2, 4, 0, 8}, 15, {4, 4, 3, 2, 0, 1}},
    {"jednaki", {5, 5, 5, 5}, 15, {2, 2, 2, 2}},
    {"jedanSimbol", {0, 0, 7, 0}, 15, {1, 0, 1, 0}},
    {"nijedan", {0, 0, 0}, 7, {1, 1, 0}},
    // unlimited, the rarest would take 29 and 28 bits
    {"fibonacci15", FibonaccijeviBrojevi(30), 15, {}},
    {"fibonacci7", FibonaccijeviBrojevi(19), 7, {}},
};

} // namespace

class DuljineKodovaSlucaj : public ::testing::TestWithParam<TSlucajKoda> {};

// Complete, within the bound, and never a longer code for a more frequent symbol.
TEST_P(DuljineKodovaSlucaj, CompleteBoundedAndOrdered) {
    const TSlucajKoda& t = GetParam();
    const std::vector<uint8_t> d = DuljineKodova(t.frekvencije, t.najvise);
    ASSERT_EQ(d.size(), t.frekvencije.size());
    if (!t.duljine.empty()) {
        EXPECT_EQ(d, t.duljine);
    }
    EXPECT_EQ(Kraft(d), uint64_t(1) << 15);
    for (std::size_t i = 0; i < d.size(); ++i) {
        EXPECT_LE(d[i], t.najvise);
        if (t.frekvencije[i] > 0) {
            EXPECT_GT(d[i], 0) << i;
        }
        for (std::size_t j = 0; j < d.size(); ++j) {
            if (t.frekvencije[i] > t.frekvencije[j] && t.frekvencije[j] > 0) {
                EXPECT_LE(d[i], d[j]) << i << " " << j;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slucajevi, DuljineKodovaSlucaj, ::testing::ValuesIn(SlucajeviKoda),
                         [](const auto& info) { return std::string(info.param.ime); });
