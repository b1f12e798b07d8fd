#include "foundation/PrivremeniTok.h"

#include <gtest/gtest.h>

#include <string>

using namespace trabion;

namespace {

std::string SveIzToka(const TPrivremeniTok& t) {
    std::string s;
    t.Citaj([&](std::string_view dio) { s += dio; });
    return s;
}

// Read back as often as asked, and added to after a reading.
TEST(PrivremeniTok, GivesBackEverythingAddedAsOftenAsAsked) {
    TPrivremeniTok t;
    EXPECT_EQ(SveIzToka(t), "");
    const std::string velik(200'000, 'x');
    t.Dodaj("a");
    t.Dodaj(velik);
    EXPECT_EQ(SveIzToka(t), "a" + velik);
    t.Dodaj("b");
    EXPECT_EQ(SveIzToka(t), "a" + velik + "b");
    EXPECT_EQ(SveIzToka(t), "a" + velik + "b");
}

} // namespace
