// A beam without extra loads is designed exactly as before they existed: every field of the
// result, bit for bit, against fingerprints taken from that design.
#include "Otisak.h"
#include "Primjeri.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

using namespace trabion;
using test::Zadani;

namespace {

// Designs U into a fresh record, so nothing from a previous design carries over. It then
// fingerprints every field and returns the hash.
uint64_t OtisakGrede(const TUlaz& U) {
    TRez R;
    ProracunGrede(U, R);
    test::Otisak o;
    test::DodajRezultat(o, R);
    return o.h;
}

// Beams that the rules accept by construction, drawn with a generator whose numbers are the same
// on every standard library.
TUlaz SlucajnaGreda(std::mt19937& gen) {
    // Maps one 32-bit draw to [a, b). gen() gives 0 to 2^32−1, and dividing by 2^32 gives [0, 1).
    // The output of mt19937 is fixed by the standard, while the standard distributions' algorithms
    // are not, hence the hand-written mapping.
    auto u = [&](double a, double b) { return a + (b - a) * (double(gen()) / 4294967296.0); };
    // Integer in [a, b], both ends included, taken by the remainder over b − a + 1 values.
    auto i = [&](int a, int b) { return a + int(gen() % uint32_t(b - a + 1)); };
    return test::SlucajnaGreda(u, i);
}

// One case: its name becomes the test's suffix, the edit is applied to the default beam, and
// otisak is the expected fingerprint of the whole result.
struct BezTereta {
    const char* naziv;
    void (*izmjena)(TUlaz&);
    uint64_t otisak;
};

} // namespace

class GredaBezTereta : public ::testing::TestWithParam<BezTereta> {};

// Any field of the result that moves, by even one bit, fails this comparison. The message does not
// say which field moved.
TEST_P(GredaBezTereta, IstaKaoPrije) {
    EXPECT_EQ(OtisakGrede(Zadani(GetParam().izmjena)), GetParam().otisak);
}

// The last lambda turns each case's naziv into its test name. Google Test needs these names to be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Primjeri, GredaBezTereta,
    ::testing::Values(BezTereta{"zadana", [](TUlaz&) {}, 0x8d7456f21e2b119bull},
                      BezTereta{"uskiLezaj", [](TUlaz& U) { U.bsup = 20; }, 0xd938723f9fa61363ull},
                      BezTereta{"koraciDolje",
                                [](TUlaz& U) {
                                    U.bsup = 15;
                                    U.g = 60;
                                },
                                0x3a8b002116da8f3cull},
                      BezTereta{"povratak",
                                [](TUlaz& U) {
                                    U.Presjek = 0;
                                    U.bw = 20;
                                    U.bsup = 15;
                                    U.g = 60;
                                },
                                0x5602a135ea478e0eull},
                      BezTereta{"zonaUzLezaj",
                                [](TUlaz& U) {
                                    U.Presjek = 0;
                                    U.Lsv = 6;
                                    U.g = 40;
                                    U.q = 25;
                                },
                                0x0f26f4d2e6ae02a5ull},
                      BezTereta{"poluT",
                                [](TUlaz& U) {
                                    U.Presjek = 2;
                                    U.VlastitaTezina = false;
                                },
                                0x7f7757ba60c28773ull},
                      BezTereta{"samoPromjenjivo",
                                [](TUlaz& U) {
                                    U.g = 0;
                                    U.VlastitaTezina = false;
                                    U.q = 30;
                                },
                                0x3ff272123122714eull},
                      // The slowest design of 20 000 random valid beams (bench_proracun).
                      BezTereta{"najsporija", test::NajsporijaGreda, 0x3014b6661549c715ull}),
    [](const auto& info) { return std::string(info.param.naziv); });

// Seed 19 makes the 1500 beams the same on every run. Changing the seed, the count or the order of
// draws changes the expected hash. A failure does not say which beam differed.
TEST(GredaBezTereta, SlucajneGredeIsteKaoPrije) {
    std::mt19937 gen(19);
    test::Otisak o;
    for (int n = 0; n < 1500; ++n)
        test::DodajRezultat(o, test::Proracunaj(SlucajnaGreda(gen)));
    EXPECT_EQ(o.h, 0xd853c55ce379dd77ull);
}
