// Number texts: fixed decimals, at most n decimals, the bar diameter sign.
#include "foundation/BrojTekst.h"

#include <gtest/gtest.h>

using namespace trabion;

TEST(FiksniBroj, Primjeri) {
    struct Slucaj {
        double v;
        int n;
        char sep;
        const char* tekst;
    };
    for (const Slucaj& s : {
             Slucaj{58.5375, 2, '.', "58.54"},
             Slucaj{0.285, 2, '.', "0.29"},   // 0.28499999999999998 cut to 15 digits first
             Slucaj{2.675, 2, ',', "2,68"},   // likewise
             Slucaj{-2.675, 2, '.', "-2.68"}, // half up in magnitude
             Slucaj{-0.004, 2, '.', "0.00"},  // no sign on a zero
             Slucaj{-0.005, 2, '.', "-0.01"},
             Slucaj{0.0, 3, '.', "0.000"},
             Slucaj{999.96, 1, '.', "1000.0"}, // carry into a new digit
             Slucaj{5.3, 3, '.', "5.300"},
             Slucaj{196.0, 0, '.', "196"},
             Slucaj{297.5, 0, '.', "298"},
             Slucaj{0.0005, 3, '.', "0.001"},
             Slucaj{0.00049, 3, '.', "0.000"},
             Slucaj{1234567.891, 2, '.', "1234567.89"},
             Slucaj{1e-20, 2, '.', "0.00"},
         })
        EXPECT_EQ(FiksniBroj(s.v, s.n, s.sep), s.tekst) << s.v << " " << s.n;
}

// With 18 significant digits the binary value shows through where 15 digits hide it.
TEST(FiksniBroj, OsamnaestZnamenki) {
    EXPECT_EQ(FiksniBroj(0.285, 2, '.', 18), "0.28");
    EXPECT_EQ(FiksniBroj(0.285, 2, '.', 15), "0.29");
}

// More integer digits than the precision holds: exponent notation from the kept digits.
TEST(FiksniBroj, EksponentIznadPreciznosti) {
    EXPECT_EQ(FiksniBroj(999999999999999.0, 2, '.'), "999999999999999.00");
    EXPECT_EQ(FiksniBroj(1e15, 2, ','), "1,0E+15");
    EXPECT_EQ(FiksniBroj(-2.5e16, 0, '.'), "-2.5E+16");
    EXPECT_EQ(FiksniBroj(1e18, 3, '.', 18), "1.0E+18");
    EXPECT_EQ(FiksniBroj(999999999999999872.0, 0, '.', 18), "999999999999999872");
}

TEST(FormatBroja, Examples) {
    struct Slucaj {
        int n;
        double v;
        char sep;
        const char* izlaz;
    };
    const Slucaj slucajevi[] = {
        {1, 30.0, ',', "30"},    {1, 25.46, ',', "25,5"},    {1, 25.46, '.', "25.5"},
        {1, 25.0, '.', "25"},    {0, 2.5, '.', "3"},         {0, -2.5, '.', "-3"},
        {0, 25.0, ',', "25"},    {2, 0.125, '.', "0.13"},    {2, 1.10, ',', "1,1"},
        {1, 0.04, '.', "0"},     {1, -0.04, '.', "0"},       {1, 196.0, ',', "196"},
        {1, 25.45, '.', "25.5"}, {3, 1234.5, ',', "1234,5"}, {1, 0.05, ',', "0,1"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(FormatBroja(s.n, s.v, s.sep), s.izlaz) << s.n << " " << s.v;
}

TEST(FiTekst, Example) {
    EXPECT_EQ(FiTekst(12), "{fi}12");
    EXPECT_EQ(FiTekst(8), "{fi}8");
}
