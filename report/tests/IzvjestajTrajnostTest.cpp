// The durability and fire chapter: present only when asked, numbered 8, the later chapters
// moving down; its verdicts in the summary table; the steel named by its grade.
#include "Pomoc.h"

#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace trabion {
namespace {

using test::Ima;

// A rectangular beam whose cover fails XC4 and whose axis distance fails R90 (b = 250 mm:
// 42,5 mm between 200/45 and 300/40, +10 mm for the corner bars; a = 30 + 8 + 11 = 49 mm).
TUlaz UlazTrajnosti() {
    TUlaz U;
    ZadaniUlaz(U);
    U.Presjek = 0;
    U.bw = 25;
    U.RazredBetona = 2;
    U.cnom = 30;
    U.fyk = 550;
    U.RazredCelika = "C";
    U.RazredIzlozenosti = "XC4";
    U.Pozar = 90;
    return U;
}

TDocxDokument Izvjestaj(const TUlaz& U) {
    TRez R;
    ProracunGrede(U, R);
    TDocxWord w;
    IzvjestajUWord(w, U, R, {}, ',');
    return w.Dokument();
}

TEST(IzvjestajTrajnosti, PoglavljeOsamIZatimPomaknuta) {
    const auto l = test::Tijelo(Izvjestaj(UlazTrajnosti()));
    std::vector<std::string> naslovi;
    for (const std::string& s : l)
        if (s.compare(0, 4, "H1|8") == 0 || s.compare(0, 4, "H1|9") == 0 ||
            s.compare(0, 5, "H1|10") == 0)
            naslovi.push_back(s);
    EXPECT_EQ(naslovi,
              (std::vector<std::string>{"H1|8. Trajnost i požarna otpornost", "H1|9. Sažetak",
                                        "H1|10. Nacrt armature i iskaz materijala"}));
    EXPECT_TRUE(Ima(l, "N|c_{nom} = 30 mm ≥ c_{nom,req} = 40 mm  →  [R]*NE ZADOVOLJAVA*"));
    EXPECT_TRUE(Ima(l, "N|w_{max} = 0,30 mm ≤ 0,30 mm (tablica 7.1N)  →  [G]*ZADOVOLJAVA*"));
    EXPECT_TRUE(Ima(l, "N|C30/37 ≥ C30/37 (tablica E.1N)  →  [G]*ZADOVOLJAVA*"));
    EXPECT_TRUE(Ima(l, "N|a = 49,0 mm ≥ 52,5 mm  →  [R]*NE ZADOVOLJAVA*"));
    EXPECT_TRUE(Ima(l, "H2|Iskaz armature B550C"));
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& s) {
                                return s.find("0,6·f_{ck} = 18,0 MPa (informativno, razred "
                                              "izloženosti XC4)") != std::string::npos;
                            }),
              1);
}

TEST(IzvjestajTrajnosti, OcjeneUSazetku) {
    const TDocxDokument d = Izvjestaj(UlazTrajnosti());
    const auto c = test::Celije(d.Tablice.at(1));
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c.at(7), (std::vector<std::string>{"Trajnost (XC4)", "NE ZADOVOLJAVA"}));
    EXPECT_EQ(c.at(8), (std::vector<std::string>{"Požarna otpornost R90", "NE ZADOVOLJAVA"}));
    EXPECT_EQ(c.at(9).at(0), "Armatura");
}

TEST(IzvjestajTrajnosti, BezPoglavljaKadNijeZadano) {
    TUlaz U = UlazTrajnosti();
    U.RazredIzlozenosti.clear();
    U.Pozar = 0;
    const auto l = test::Tijelo(Izvjestaj(U));
    EXPECT_TRUE(Ima(l, "H1|8. Sažetak"));
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const std::string& s) {
        return s.find("Trajnost") != std::string::npos;
    }));
}

} // namespace
} // namespace trabion
