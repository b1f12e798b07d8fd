// Number texts: fixed decimals, at most n decimals, the bar diameter sign.
#include "foundation/BrojTekst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// Appended after a text holding a sign, zeros, a separator and an exponent's letter, a number
// leaves that text as it was and adds exactly its own text.
TEST(DodajBroj, IzaTekstaKakvogGodJeSamBroj) {
    struct Slucaj {
        double v;
        int n;
        char sep;
    };
    const std::string prije = "-0,0e.0";
    for (const Slucaj& s : {Slucaj{30.0, 1, ','},
                            {25.46, 1, '.'},
                            {-0.004, 2, '.'},
                            {-0.005, 2, ','},
                            {999.96, 1, '.'},
                            {0.0, 3, '.'},
                            {196.0, 0, ','},
                            {1e15, 2, ','},
                            {-2.5e16, 0, '.'},
                            {1e-20, 2, '.'},
                            {0.04, 1, ','},
                            {std::nan(""), 2, '.'},
                            {-std::numeric_limits<double>::infinity(), 1, ','}}) {
        std::string s1 = prije, s2 = prije;
        DodajFiksniBroj(s1, s.v, s.n, s.sep);
        DodajFormatBroja(s2, s.n, s.v, s.sep);
        EXPECT_EQ(s1, prije + FiksniBroj(s.v, s.n, s.sep)) << s.v << " " << s.n;
        EXPECT_EQ(s2, prije + FormatBroja(s.n, s.v, s.sep)) << s.v << " " << s.n;
    }
}

TEST(FiTekst, Example) {
    EXPECT_EQ(FiTekst(12), "{fi}12");
    EXPECT_EQ(FiTekst(8), "{fi}8");
}

namespace {

// The rule of FiksniBroj read straight from its description, through printf and whole strings:
// the digits cut to `znamenke`, then rounded half up in magnitude.
std::string FiksniBrojIzOpisa(double value, int decimala, char separator, int znamenke) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "INF" : "-INF");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", znamenke - 1, std::fabs(value));
    std::string D;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            D += *p;
    const int E = std::atoi(p + 1);
    if (E >= znamenke) {
        while (D.size() > 2 && D.back() == '0')
            D.pop_back();
        return std::string(value < 0 ? "-" : "") + D[0] + separator + D.substr(1) + "E+" +
               std::to_string(E);
    }
    std::string cijeli;
    for (int i = 0; i <= E + decimala; ++i)
        cijeli += i < int(D.size()) ? D[i] : '0';
    const int sljedeci = E + decimala + 1;
    if (sljedeci >= 0 && sljedeci < int(D.size()) && D[sljedeci] >= '5') {
        int i = int(cijeli.size()) - 1;
        for (; i >= 0 && cijeli[i] == '9'; --i)
            cijeli[i] = '0';
        if (i >= 0)
            ++cijeli[i];
        else
            cijeli.insert(cijeli.begin(), '1');
    }
    const auto prva = cijeli.find_first_not_of('0');
    cijeli = prva == std::string::npos ? "" : cijeli.substr(prva);
    const bool nula = cijeli.empty();
    if (int(cijeli.size()) <= decimala)
        cijeli.insert(0, std::string(decimala + 1 - cijeli.size(), '0'));
    std::string tekst = value < 0 && !nula ? "-" : "";
    tekst += cijeli.substr(0, cijeli.size() - decimala);
    if (decimala > 0)
        (tekst += separator) += cijeli.substr(cijeli.size() - decimala);
    return tekst;
}

} // namespace

// The text built in place must be the rule's text for every kind of value: random magnitudes,
// values near a rounding half, whole numbers, carries through nines, tiny and huge ones.
TEST(FiksniBroj, IstoKaoOpisZaMnogoVrijednosti) {
    std::mt19937_64 slucajno(23);
    std::uniform_real_distribution<double> eksponent(-20, 20);
    std::vector<double> vrijednosti = {
        0.0,    -0.0,       0.5,          -0.5,  0.05,    0.995,
        9.995,  -9.9999999, 99999.999999, 1e15,  1e16,    123456789012345678.0,
        5e-324, 2.675,      1.005,        0.125, -0.0049, 0.0051};
    for (int i = 0; i < 5000; ++i) {
        const double v = std::pow(10.0, eksponent(slucajno)) * (i % 2 ? 1 : -1);
        vrijednosti.push_back(v);
        vrijednosti.push_back(std::round(v * 1000) / 1000 + (i % 3 - 1) * 5e-4); // near a half
        vrijednosti.push_back(std::round(v));
    }
    for (const double v : vrijednosti)
        for (const int decimala : {0, 1, 2, 3, 5})
            for (const int znamenke : {15, 6}) {
                const char separator = decimala % 2 ? ',' : '.';
                ASSERT_EQ(FiksniBroj(v, decimala, separator, znamenke),
                          FiksniBrojIzOpisa(v, decimala, separator, znamenke))
                    << v << " " << decimala << " " << znamenke;
            }
}

// The digits are cut by integer arithmetic where it fits: its edges must still give the rule's
// text. Exact halves at the last kept digit (to even, as printf), neighbours of powers of ten
// (where a logarithm misjudges the first digit's place), the smallest normal value and
// subnormals, and magnitudes beyond the integers' reach.
TEST(FiksniBroj, CijeliRacunKaoOpis) {
    std::vector<double> vrijednosti = {std::numeric_limits<double>::min(),
                                       std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                       3 * std::numeric_limits<double>::denorm_min(),
                                       1.5e-310,
                                       0.1 + 0.2,
                                       1.0 / 3,
                                       0.1234567890123455,
                                       1.234567890123455,
                                       12345.67890123455,
                                       9.999999999999995,
                                       0.9999999999999995,
                                       99999999999999.95,
                                       std::nextafter(1e15, 0.0),
                                       123456789012345.5,
                                       123456789012344.5,
                                       123456789012.5,
                                       123456789011.5,
                                       0.5,
                                       2.5,
                                       1e-8,
                                       1e-9,
                                       1e22,
                                       1e-300};
    for (double p = 1e-12; p < 1e20; p *= 10)
        for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)})
            vrijednosti.push_back(v);
    for (int k = -3000; k <= 3000; k += 7)
        for (const double skala : {1.0, 1e-3, 1e-2, 1e3, 1e12})
            vrijednosti.push_back(k / 1000.0 * skala);
    for (const double v : vrijednosti)
        for (const int decimala : {0, 2, 3, 7})
            for (const int znamenke : {15, 12, 16, 18}) {
                ASSERT_EQ(FiksniBroj(v, decimala, '.', znamenke),
                          FiksniBrojIzOpisa(v, decimala, '.', znamenke))
                    << v << " " << decimala << " " << znamenke;
            }
}
