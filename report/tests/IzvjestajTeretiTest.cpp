// The report of a position with extra loads: chapter 3 with the loads, the reactions, the place
// of MEd, the shear envelope and the load scheme, and K in the deflection; a position without
// them as before, whatever picture is handed.
#include "Pomoc.h"

#include "engine/Tablice.h"
#include "projekt/Projekt.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"
#include "report/Pisaci.h"
#include "testsupport/Primjeri.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace trabion {
namespace {

using test::Ima;

using Linije = std::vector<std::string>;

// The default beam with a permanent 50 kN at 2 m and a variable 10 kN/m from 1 to 4 m.
TUlaz SaTeretima() {
    // test::Zadani applies the lambda to the default input.
    return test::Zadani([](TUlaz& U) {
        // Each load is given as action (G permanent, Q variable), kind (force or partial),
        // magnitude and start a. The end b is given only for the partial load and is nullopt for
        // the force.
        U.tereti = {{TDjelovanje::G, TVrstaTereta::Sila, 50, 2.0, std::nullopt},
                    {TDjelovanje::Q, TVrstaTereta::Dio, 10, 1.0, 4.0}};
    });
}

// Only a permanent central force of 100 kN: no uniform load, no self-weight.
TUlaz SredisnjaSila() {
    // Zeroing g, q and self-weight leaves the force as the only load, so chapter 3 can be checked
    // against the closed form: reactions of P/2 and MEd = P·Leff/4.
    return test::Zadani([](TUlaz& U) {
        U.g = 0;
        U.q = 0;
        U.VlastitaTezina = false;
        // The force sits at Lsv/2, and the expected text places MEd at x = 2,500 m from the left
        // face.
        U.tereti = {{TDjelovanje::G, TVrstaTereta::Sila, 100, U.Lsv / 2, std::nullopt}};
    });
}

// Sve hands the pictures in the order section, sheet, load scheme. The document places the load
// scheme second, in chapter 3.
struct TSlikeTereta {
    TSlikaDatoteke Presjek{test::Png(400, 300)};
    TSlikaDatoteke Nacrt{test::Png(350, 400)};
    TSlikaDatoteke Opterecenje{test::Png(1000, 900)};
    TSlikePozicije Sve() const { return {&Presjek, &Nacrt, &Opterecenje}; }
};

TDocxDokument Dokument(const TUlaz& U, const TRez& R, const TSlikePozicije& slike) {
    TDocxWord w;
    IzvjestajUWord(w, U, R, slike, ',');
    return w.Dokument();
}

// The lines of chapter 3, its heading left out.
Linije Poglavlje3(const Linije& l) {
    // Chapter 3 is the lines strictly between headings 3 and 4. If heading 3 is missing, the
    // function records a failure and returns an empty list, so the comparisons fail without
    // reading a bad range.
    const auto od = std::find(l.begin(), l.end(), "H1|3. Analiza opterećenja");
    const auto doKraja = std::find(l.begin(), l.end(), "H1|4. GSN – savijanje u polju");
    EXPECT_NE(od, l.end());
    return od == l.end() ? Linije{} : Linije(od + 1, doKraja);
}

// Formats with the report's comma separator, so expected numbers print the same way.
std::string B(double v, int n) {
    return BrojTekst(v, n, ',');
}

TEST(IzvjestajTereti, ChapterThreeOfACentralForceAgainstItsClosedForm) {
    const TUlaz U = SredisnjaSila();
    const TRez R = test::Proracunaj(U);
    const TSlikeTereta slike;
    const Linije l = Poglavlje3(test::Tijelo(Dokument(U, R, slike.Sve())));
    // ULS 1,35 · 100 kN at midspan: the reactions half of it, MEd = P·L/4 at the middle
    const double P = 135;
    const Linije ocekivano = {
        "N|Ukupno stalno: g = 0,00 kN/m;   uporabno: q = 0,00 kN/m",
        "N|Dodatna opterećenja (G stalno, Q uporabno; a i b od lijevog lica ležaja):",
        "TABLICA 2x6",
        "N|",
        "N|Računsko opterećenje (GSN): p_{Ed} = 1,35·g + 1,5·q = 0,00 kN/m",
        "N|Dodatna opterećenja (GSN): 1,35·G + 1,5·Q",
        "N|Reakcije (GSN): R_{A} = 67,50 kN;   R_{B} = 67,50 kN;   V_{Ed} = max(R_{A}; R_{B}) "
        "= 67,50 kN",
        "N|Najveći moment (GSN): M_{Ed} = " + B(P * R.Leff / 4, 2) +
            " kNm na x = 2,500 m od lijevog lica ležaja",
        "N|Karakteristična kombinacija: M_{k} = max M(x) za 1,0·(g + G) + 1,0·(q + Q) = " +
            B(100 * R.Leff / 4, 2) + " kNm",
        "N|Nazovistalna kombinacija: M_{qp} = max M(x) za 1,0·(g + G) + ψ_{2}·(q + Q) = " +
            B(100 * R.Leff / 4, 2) + " kNm",
        "N|Ovojnica poprečne sile (GSN) čita se od svakog ležaja prema sredini raspona: "
        "promjenjivo dodatno opterećenje uzima se u presjeku samo ondje gdje povećava poprečnu "
        "silu prema tom ležaju, stalna opterećenja i q uvijek; kod sile se uzima vrijednost na "
        "strani ležaja.",
        "N|Sile unutar udaljenosti d od lica ležaja ne umanjuju se: redukcija β prema HRN EN "
        "1992-1-1, 6.2.2(6) i 6.2.3(8), nije uzeta (na strani sigurnosti).",
        "N|[slika]",
    };
    // The chapter ends with the load-scheme picture, after the two explanatory lines about the
    // shear envelope and the β reduction.
    EXPECT_EQ(l, ocekivano);
}

TEST(IzvjestajTereti, LoadsTableRowByRow) {
    const TUlaz U = SaTeretima();
    const TRez R = test::Proracunaj(U);
    // No pictures are handed in. Table 0 is the input table, so table 1 is the loads table, where
    // the force shows "–" in the b column.
    const TDocxDokument d = Dokument(U, R, {});
    ASSERT_GE(d.Tablice.size(), 2u);
    EXPECT_EQ(test::Celije(d.Tablice[1]),
              (std::vector<Linije>{
                  {"*Br.*", "*Djelovanje*", "*Vrsta*", "*Iznos*", "*a [m]*", "*b [m]*"},
                  {"1", "G", "sila", "50,00 kN", "2,000", "–"},
                  {"2", "Q", "na dijelu", "10,00 kN/m", "1,000", "4,000"},
              }));
    const Linije l = test::Tijelo(d);
    EXPECT_TRUE(Ima(l, "N|Prosta greda, T-presjek, jednoliko i dodatna opterećenja. Proračun "
                       "prema HRN EN 1992-1-1."));
    EXPECT_TRUE(Ima(l, "N|Najveći moment (GSN): M_{Ed} = " + B(R.MEd, 2) +
                           " kNm na x = " + B(R.xMEd, 3) + " m od lijevog lica ležaja"));
}

TEST(IzvjestajTereti, TheLoadPictureIsTheThirdAndStandsInChapterThree) {
    const TUlaz U = SaTeretima();
    const TRez R = test::Proracunaj(U);
    const TSlikeTereta slike;
    const TDocxDokument d = Dokument(U, R, slike.Sve());
    // d.Slike follows the document's order, not the order of TSlikePozicije: section, then load
    // scheme, then sheet.
    ASSERT_EQ(d.Slike.size(), 3u);
    // in the order of the document: section, load scheme, sheet
    EXPECT_EQ(d.Slike[1].Podaci, slike.Opterecenje.Podaci);
    EXPECT_EQ(d.Slike[2].Podaci, slike.Nacrt.Podaci);
    EXPECT_EQ(Poglavlje3(test::Tijelo(d)).back(), "N|[slika]");
}

TEST(IzvjestajTereti, WithoutLoadsNoLoadChapterAndTheHandedPictureIsLeftOut) {
    const TUlaz U = test::Zadani();
    const TRez R = test::Proracunaj(U);
    const TSlikeTereta slike;
    // Without extra loads the third picture is ignored. The XML and the package parts match a
    // report handed only two pictures.
    const TDocxDokument s = Dokument(U, R, slike.Sve());
    const TDocxDokument bez = Dokument(U, R, {&slike.Presjek, &slike.Nacrt});
    EXPECT_EQ(s.Slike.size(), 2u);
    EXPECT_EQ(DocxDocumentXml(s), DocxDocumentXml(bez));
    EXPECT_EQ(DocxDijelovi(s), DocxDijelovi(bez));
    EXPECT_EQ(s.Slike[1].Podaci, bez.Slike[1].Podaci);
    const Linije l = Poglavlje3(test::Tijelo(s));
    EXPECT_TRUE(Ima(l, "N|M_{Ed} = p_{Ed}·L_{eff}^{2}/8 = " + B(R.MEd, 2) +
                           " kNm;   V_{Ed} = p_{Ed}·L_{eff}/2 = " + B(R.VEd, 2) + " kN"));
    // Without extra loads, only the design-load line in chapter 3 carries "(GSN): ". The reactions
    // and MEd lines of the loaded case are absent.
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& s) { return s.find("(GSN): ") != s.npos; }),
              1); // only the design load's line
    EXPECT_TRUE(Ima(test::Tijelo(s), "N|Prosta greda, T-presjek, jednoliko opterećenje. Proračun "
                                     "prema HRN EN 1992-1-1."));
}

// The deflection line of chapter 7 and the line before it.
Linije Progib(const TUlaz& U, const TRez& R) {
    // The line before the deflection line is where the K coefficient appears when the position has
    // extra loads.
    const Linije l = test::Tijelo(Dokument(U, R, {}));
    const auto v = std::find_if(l.begin(), l.end(),
                                [](const std::string& s) { return s.rfind("N|v = ", 0) == 0; });
    EXPECT_NE(v, l.end());
    return v == l.end() ? Linije{} : Linije{*(v - 1), *v};
}

TEST(IzvjestajTereti, KInTheDeflectionFormulaOnlyWithLoads) {
    const TUlaz U = SredisnjaSila();
    const TRez R = test::Proracunaj(U);
    // For the central force K = 1/12 ≈ 0,0833, printed beside the uniform-load value 5/48 ≈
    // 0,1042.
    ASSERT_NEAR(R.KProgiba, 1.0 / 12, 1e-9);
    const Linije s = Progib(U, R);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], "N|Koeficijent progiba od opterećenja: K = 0,0833   (za jednoliko "
                    "opterećenje 5/48 = 0,1042)");
    // With extra loads the deflection splits in two: K multiplies the load curvature r_m, and 5/48
    // multiplies the shrinkage curvature r_cs,m. Without extra loads a single 5/48 multiplies
    // r_tot.
    EXPECT_EQ(s[1].rfind("N|v = K·L_{eff}^{2}·r_{m} + 5/48·L_{eff}^{2}·r_{cs,m} = " +
                             B(R.Progib, 2) + " cm ≤ L/250",
                         0),
              0u)
        << s[1];

    const TUlaz bez = test::Zadani();
    const TRez Rbez = test::Proracunaj(bez);
    const Linije b = Progib(bez, Rbez);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1].rfind("N|v = 5/48·L_{eff}^{2}·r_{tot} = " + B(Rbez.Progib, 2) + " cm", 0), 0u)
        << b[1];
    EXPECT_EQ(b[0].find("K ="), std::string::npos);
}

TEST(IzvjestajTereti, TheProjectReportCarriesEachPositionsLoadPicture) {
    TProjekt p;
    // The first position has no extra loads and the second has them.
    for (const TUlaz& U : {test::Zadani(), SaTeretima()}) {
        TPozicijaProjekta P = NovaPozicija(U);
        ProracunajPoziciju(P);
        ASSERT_TRUE(ImaProracun(P));
        p.Pozicije.push_back(std::move(P));
    }
    const TSlikeTereta slike;
    TDocxWord word;
    // Both positions are handed all three pictures. The position without extra loads uses two of
    // them, giving 2 + 3 = 5 pictures, and only the loaded one has a loads table.
    IzvjestajProjektaUWord(word, p, "16. 12. 2026.", {slike.Sve(), slike.Sve()}, ',');
    // two pictures of the position without loads, three of the one with them
    EXPECT_EQ(word.Dokument().Slike.size(), 5u);
    const Linije l = test::Tijelo(word.Dokument());
    EXPECT_EQ(std::count(l.begin(), l.end(), "N|[slika]"), 5);
    EXPECT_EQ(std::count(l.begin(), l.end(),
                         "N|Dodatna opterećenja (G stalno, Q uporabno; a i b od lijevog lica "
                         "ležaja):"),
              1);
}

} // namespace
} // namespace trabion
