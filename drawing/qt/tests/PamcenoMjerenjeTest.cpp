#include "drawing/qt/PamcenoMjerenje.h"

#include "drawing/qt/CanvasRisac.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

using namespace trabion;

namespace {

// Answers from the text, height and weight alone, and counts how often each was asked.
class TBrojeceMjerenje : public TMjerenjeTeksta {
  public:
    mutable std::map<std::tuple<std::u16string, int, bool, bool>, int> pitanja;
    TMjeraTeksta Izmjeri(const std::u16string& tekst, int visina, bool podebljano) const override {
        ++pitanja[{tekst, visina, podebljano, false}];
        return {double(tekst.size() * std::size_t(visina)) + podebljano, double(visina)};
    }
    std::vector<double> Pomaci(const std::u16string& tekst, int visina,
                               bool podebljano) const override {
        ++pitanja[{tekst, visina, podebljano, true}];
        return std::vector<double>(tekst.size(), visina + 0.5 * podebljano);
    }
};

} // namespace

// Each text, height and weight is asked of the measurement once; the same text at another height
// or weight is another question, and the answers are those of the measurement.
TEST(TPamcenoMjerenje, SvakiTekstMjeriJednom) {
    const TBrojeceMjerenje izvor;
    const TPamcenoMjerenje m(izvor);
    const std::u16string tekstovi[] = {u"Ø12", u"POZ 411", u"", u"Ø12 "};
    for (int krug = 0; krug < 3; ++krug)
        for (const std::u16string& t : tekstovi)
            for (const int visina : {14, 28})
                for (const bool podebljano : {false, true}) {
                    const TMjeraTeksta a = m.Izmjeri(t, visina, podebljano);
                    const TMjeraTeksta b = izvor.Izmjeri(t, visina, podebljano);
                    EXPECT_EQ(a.Sirina, b.Sirina);
                    EXPECT_EQ(a.Visina, b.Visina);
                    EXPECT_EQ(m.Pomaci(t, visina, podebljano), izvor.Pomaci(t, visina, podebljano));
                }
    // 4 texts x 2 heights x 2 weights, each asked once by the memory and 3 times directly above
    EXPECT_EQ(izvor.pitanja.size(), 32u);
    for (const auto& [pitanje, puta] : izvor.pitanja)
        EXPECT_EQ(puta, 4) << std::get<1>(pitanje);
}

// Past its limit the memory starts again and still answers as the measurement does.
TEST(TPamcenoMjerenje, PrekoGraniceOdgovaraIsto) {
    const TBrojeceMjerenje izvor;
    const TPamcenoMjerenje m(izvor);
    for (int i = 0; i < 40000; ++i) {
        const std::u16string t(std::size_t(i % 7 + 1), char16_t(u'a' + i % 26));
        ASSERT_EQ(m.Izmjeri(t + char16_t(u'0' + i % 10), i, i % 2 == 1).Sirina,
                  izvor.Izmjeri(t + char16_t(u'0' + i % 10), i, i % 2 == 1).Sirina);
    }
    EXPECT_EQ(m.Izmjeri(u"x", 3, false).Sirina, 3.0);
}

// The process's Qt measurement answers exactly as a fresh TQtMjerenjeTeksta.
TEST(TPamcenoMjerenje, QtMjerenjeJeTQtMjerenjeTeksta) {
    const TQtMjerenjeTeksta qt;
    for (const std::u16string& t : {std::u16string(u"Ø12/15 – 30 čćžđ"), std::u16string(u"fi ffl")})
        for (const bool podebljano : {false, true})
            for (int ponovo = 0; ponovo < 2; ++ponovo) {
                EXPECT_EQ(QtMjerenje().Izmjeri(t, 18, podebljano).Sirina,
                          qt.Izmjeri(t, 18, podebljano).Sirina);
                EXPECT_EQ(QtMjerenje().Izmjeri(t, 18, podebljano).Visina,
                          qt.Izmjeri(t, 18, podebljano).Visina);
                EXPECT_EQ(QtMjerenje().Pomaci(t, 18, podebljano), qt.Pomaci(t, 18, podebljano));
            }
}
