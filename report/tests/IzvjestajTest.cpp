/*
 * Tests of the single-position report. Each test starts from the worked example, which is the
 * default input and its fixed result, and changes a few fields of either one. It then types the
 * report with IzvjestajUWord using a comma separator. It checks either the flattened lines
 * (prefixes T|, H1|, H2|, N| and the TABLICA markers) or the cells of the captured document's
 * tables. Several tests set a stored OK flag against the expected verdict, which shows that those
 * rows are decided from the compared numbers themselves. Parameterised suites walk the edges of
 * each check: section type, area bounds, crack spacing, stress limits and the sign printed for
 * each comparison.
 */
#include "Pomoc.h"

#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"
#include "report/Pisaci.h"
#include "report/Snimac.h"
#include "testsupport/Primjeri.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace trabion {
namespace {

using test::Ima;

using test::Tijelo;

// The worked example the tests change.
constexpr auto Rezultat = &test::RezultatTGrede;
TUlaz Ulaz() {
    return test::Zadani();
}

// Types the report with optional section and sheet pictures. When doc is given it also hands back
// the whole document so tests can read its tables.
std::vector<std::string> Izvjestaj(const TUlaz& U, const TRez& R,
                                   const TSlikaDokumenta* presjek = nullptr,
                                   const TSlikaDokumenta* nacrt = nullptr,
                                   TDocxDokument* doc = nullptr) {
    TDocxWord w;
    IzvjestajUWord(w, U, R, {presjek, nacrt}, ',');
    if (doc)
        *doc = w.Dokument();
    return Tijelo(w.Dokument());
}

// Lines that start with the prefix.
int Broj(const std::vector<std::string>& linije, const std::string& pocetak) {
    // A line shorter than the prefix compares unequal, so it is not counted.
    return int(std::count_if(linije.begin(), linije.end(), [&](const std::string& l) {
        return l.compare(0, pocetak.size(), pocetak) == 0;
    }));
}

TEST(Izvjestaj, TitleChaptersTablesAndPageBreakInOrder) {
    std::vector<std::string> naslovi;
    // The test l[0] == 'T' also catches TABLICA lines. The extra clause matters only for
    // readability.
    for (const std::string& l : Izvjestaj(Ulaz(), Rezultat()))
        if (l[0] == 'T' || l.compare(0, 3, "H1|") == 0 || l == "N|[prijelom]" ||
            l.compare(0, 7, "TABLICA") == 0)
            naslovi.push_back(l);
    EXPECT_EQ(
        naslovi,
        (std::vector<std::string>{
            "T|Proračun Trabion POZ 411", "H1|1. Ulazni podaci", "TABLICA 15x2",
            "H1|2. Poprečni presjek", "H1|3. Analiza opterećenja", "H1|4. GSN – savijanje u polju",
            "H1|5. GSN – poprečna sila", "H1|6. Sidrenje donje armature na ležaju",
            "H1|7. Granično stanje uporabljivosti", "H1|8. Sažetak", "TABLICA 8x2", "N|[prijelom]",
            "H1|9. Nacrt armature i iskaz materijala", "TABLICA 5x7"}));
}

TEST(Izvjestaj, ScreenUpdatingBackOnAlsoWhenTheContentFails) {
    // The double throws on the 40th TypeText. Even then, the last recorded call must restore
    // screen updating.
    struct TPuca : TSnimacWorda {
        int preostalo = 40;
        void TypeText(const std::u16string& t) override {
            if (--preostalo == 0)
                throw std::runtime_error("zatvoren dokument");
            TSnimacWorda::TypeText(t);
        }
    } word;
    EXPECT_THROW(IzvjestajUWord(word, Ulaz(), Rezultat(), {}, ','), std::runtime_error);
    EXPECT_EQ(word.Pozivi.back(), "Application.ScreenUpdating = true");
    TSnimacWorda cijeli;
    // A full run restores screen updating exactly once, and as its final call.
    IzvjestajUWord(cijeli, Ulaz(), Rezultat(), {}, ',');
    EXPECT_EQ(
        std::count(cijeli.Pozivi.begin(), cijeli.Pozivi.end(), "Application.ScreenUpdating = true"),
        1);
    EXPECT_EQ(cijeli.Pozivi.back(), "Application.ScreenUpdating = true");
}

// Row 0 is the bold header. The value cells show the decimal comma and the semicolon-separated
// pairs of one input row.
TEST(Izvjestaj, InputTableUnderACommaSeparator) {
    TDocxDokument d;
    Izvjestaj(Ulaz(), Rezultat(), nullptr, nullptr, &d);
    const auto c = test::Celije(d.Tablice.at(0));
    EXPECT_EQ(c.at(0), (std::vector<std::string>{"*Veličina*", "*Vrijednost*"}));
    EXPECT_EQ(c.at(1), (std::vector<std::string>{"Svijetli raspon", "L_{sv} = 5,00 m"}));
    EXPECT_EQ(c.at(5)[1], "h_{f} = 20,0 cm;  b_{eff} = 196,0 cm");
    EXPECT_EQ(c.at(8)[1], "C20/25;  γ_{c} = 1,50;  α_{cc} = 1,00");
    EXPECT_EQ(c.at(13)[1], "L/250");
    EXPECT_EQ(c.at(14)[1], "RH = 50 %;  t_{0} = 28 dana;  cement N");
}

// Each case gives a section type, a given beff, lines that must appear, and prefixes that must not
// appear at all.
struct TPresjek {
    uint8_t presjek;
    double beffZad;
    std::vector<std::string> ima;
    std::vector<std::string> nema;
};

class PresjekTest : public testing::TestWithParam<TPresjek> {};

TEST_P(PresjekTest, FlangeRowsByTheSectionType) {
    TUlaz U = Ulaz();
    U.Presjek = GetParam().presjek;
    U.beffZad = GetParam().beffZad;
    TRez R = Rezultat();
    // For type 2 the expected text lists only b_{eff,1}, so the second flange width of the result
    // is zeroed.
    if (U.Presjek == 2)
        R.beff2 = 0;
    const auto l = Izvjestaj(U, R);
    for (const std::string& s : GetParam().ima)
        EXPECT_TRUE(Ima(l, s)) << s;
    for (const std::string& s : GetParam().nema)
        EXPECT_EQ(Broj(l, s), 0) << s;
}

INSTANTIATE_TEST_SUITE_P(
    Vrste, PresjekTest,
    testing::Values(
        TPresjek{0,
                 0,
                 {"N|Prosta greda, pravokutni presjek, jednoliko opterećenje. Proračun prema HRN "
                  "EN 1992-1-1."},
                 {"N|Sudjelujuća", "N|b_{eff", "N|Tlačni blok", "N|Beton C20/25 (rebro"}},
        TPresjek{1, 150, {"N|b_{eff} = 196,0 cm (zadano)"}, {"N|b_{eff,1}"}},
        TPresjek{1,
                 0,
                 {"N|b_{eff,1} = 83,0 cm;   b_{eff,2} = 83,0 cm;   b_{eff} = b_{w} + b_{eff,1} "
                  "+ b_{eff,2} = 196,0 cm",
                  "N|Tlačni blok (0,8x = 1,76 cm) je u ploči → proračun kao pravokutni presjek "
                  "širine b_{eff}"},
                 {"N|b_{eff} = 196,0 cm (zadano)"}},
        TPresjek{2,
                 0,
                 {"N|b_{eff,1} = 83,0 cm;   b_{eff} = b_{w} + b_{eff,1} = 196,0 cm",
                  "N|Beton C20/25 (rebro ispod ploče):  V = 0,504 m^{3}"},
                 {"N|b_{eff,1} = 83,0 cm;   b_{eff,2}", "N|b_{eff} = 196,0 cm (zadano)"}}));

TEST(Izvjestaj, LabelledFormulaIsItalicThenUpright) {
    const auto l = Izvjestaj(Ulaz(), Rezultat());
    // the label's runs are italic in the model; the text shows the formula after it
    EXPECT_EQ(Broj(l, "N|Sudjelujuća širina (5.3.2.1): l_{0} = 530,0 cm;"), 1);
    EXPECT_EQ(Broj(l, "N|Ploština presjeka: A_{c} = 4820 cm^{2}"), 1);
}

TEST(Izvjestaj, RectangularChapterTwoIsSpanPictureAndArea) {
    TUlaz U = Ulaz();
    U.Presjek = 0;
    U.VlastitaTezina = false;
    const TSlikaDatoteke slika(test::Png(4, 3));
    const auto l = Izvjestaj(U, Rezultat(), &slika);
    // In this case chapter 2 has only the picture, the effective span and the area, and chapter 3
    // follows directly.
    const auto i = std::find(l.begin(), l.end(), "H1|2. Poprečni presjek");
    ASSERT_NE(i, l.end());
    EXPECT_EQ(std::vector<std::string>(i + 1, i + 6),
              (std::vector<std::string>{
                  "N|[slika]",
                  "N|Računski raspon: L_{eff} = L_{sv} + 2·min(b_{sup}/2; h/2) = "
                  "5,300 m",
                  "N|Ploština presjeka: A_{c} = 4820 cm^{2}", "H1|3. Analiza opterećenja",
                  "N|Ukupno stalno: g = 32,25 kN/m;   uporabno: q = 10,00 kN/m"}));
}

TEST(Izvjestaj, DoublyReinforcedReplacesTheOmegaRow) {
    TRez R = Rezultat();
    R.Dvostruko = true;
    R.BlokUPloci = false;
    // Mlim 15000 prints as 150,00 kNm, epsS2 0.0029 as 2,900 ‰ and sigmaS2 43.478 as 435 MPa.
    // These are the scalings the doubly-reinforced lines apply.
    R.Mlim = 15000;
    R.epsS2 = 0.0029;
    R.sigmaS2 = 43.478;
    R.As2Tlak = 3.21;
    const auto l = Izvjestaj(Ulaz(), R);
    const auto i =
        std::find(l.begin(), l.end(), "N|Tlačni blok prelazi u rebro → proračun T-presjeka:");
    ASSERT_NE(i, l.end());
    // Only prefixes are checked here, because the flange-force and web-μ numbers come from the
    // unchanged example.
    EXPECT_EQ(i[1].substr(0, 14), "N|F_{f} = (b_{");
    EXPECT_EQ(i[2].substr(0, 11), "N|μ_{Ed,w}");
    EXPECT_EQ(i[3],
              "N|*μ**_{Ed}** > μ**_{lim}** = 0,295 → dvostruko armirani presjek (x = 0,45d):*");
    EXPECT_EQ(i[4], "N|M_{lim} = 150,00 kNm;   ε_{s2} = 2,900 ‰;   σ_{s2} = 435 MPa");
    EXPECT_EQ(i[5], "N|A_{s2,req} = (M_{Ed} - M_{lim})/((d - d_{2})·σ_{s2}) = 3,21 cm^{2}");
    EXPECT_EQ(Broj(l, "N|ω = "), 0);
}

TEST(Izvjestaj, BottomBarsInTwoRowsGivenByTheUser) {
    TUlaz U = Ulaz();
    U.BrojDonjih = 7;
    TRez R = Rezultat();
    R.nDonja = 7;
    R.fiDonja = 20;
    R.nRed1 = 4;
    R.nRed2 = 3;
    R.AsDonja = 21.99;
    // Setting U.BrojDonjih adds "broj šipki zadan", and nRed1 and nRed2 give the two-row split 4 +
    // 3.
    EXPECT_TRUE(Ima(Izvjestaj(U, R), "N|*Odabrano – Poz 1: 7Ø20 (dva reda: 4 + 3), broj šipki "
                                     "zadan,  A**_{s1}** = 21,99 cm**^{2}*"));
}

// Each case gives the required, provided and maximum bottom areas, and whether the row should
// pass.
struct TPovrsina {
    double AsReq, AsDonja, AsMax;
    bool ok;
};

class ProvjeraPovrsineTest : public testing::TestWithParam<TPovrsina> {};

TEST_P(ProvjeraPovrsineTest, BottomAreaBetweenRequiredAndMaximum) {
    TRez R = Rezultat();
    R.AsReq = GetParam().AsReq;
    R.AsDonja = GetParam().AsDonja;
    R.AsMax = GetParam().AsMax;
    // The flag is set against the expected verdict, so a report that read SavijanjeOK would print
    // the wrong ending.
    R.SavijanjeOK = !GetParam().ok; // the report decides itself
    const auto l = Izvjestaj(Ulaz(), R);
    const std::string kraj = GetParam().ok ? "[G]*ZADOVOLJAVA*" : "[R]*NE ZADOVOLJAVA*";
    const auto i = std::find_if(l.begin(), l.end(), [](const std::string& s) {
        return s.compare(0, 13, "N|A_{s1,req} ") == 0;
    });
    ASSERT_NE(i, l.end());
    EXPECT_EQ(i->substr(i->size() - kraj.size()), kraj) << *i;
}

// A required area of 10.0000005 against 10 passes and 10.000002 fails, so the tolerance lies
// between those gaps. A provided area of 101 over the maximum 100 fails, and exactly 100 passes.
INSTANTIATE_TEST_SUITE_P(Granice, ProvjeraPovrsineTest,
                         testing::Values(TPovrsina{10, 11, 100, true},
                                         TPovrsina{10.0000005, 10, 100, true},
                                         TPovrsina{10.000002, 10, 100, false},
                                         TPovrsina{10, 101, 100, false},
                                         TPovrsina{10, 100, 100, true}));

TEST(Izvjestaj, ShearWithMinimumReinforcementAndNoSupportZones) {
    TRez R = Rezultat();
    // With minimum reinforcement and no support zones the report writes a single whole-length
    // stirrup line and drops the required-spacing, middle-zone and support-zone lines.
    R.MinPoprecna = true;
    R.LZona = 0;
    const auto l = Izvjestaj(Ulaz(), R);
    EXPECT_TRUE(Ima(l, "N|V_{Ed,red} ≤ V_{Rd,c} → dovoljna je minimalna poprečna armatura."));
    EXPECT_EQ(Broj(l, "N|Potreban razmak"), 0);
    EXPECT_TRUE(Ima(l, "N|*Odabrano – Poz 3: Ø8/30,0 cm po cijeloj duljini*"));
    EXPECT_EQ(Broj(l, "N|Nosivost srednje zone"), 0);
    EXPECT_EQ(Broj(l, "N|*Odabrano – Poz 3: uz"), 0);
}

TEST(Izvjestaj, ShearWithDesignReinforcementAndSupportZones) {
    TRez R = Rezultat();
    // A required spacing of 12.34 cm brings back the design-reinforcement text, the support and
    // middle zones and the stirrup count.
    R.sReq = 12.34;
    const auto l = Izvjestaj(Ulaz(), R);
    EXPECT_TRUE(Ima(l, "N|V_{Ed,red} > V_{Rd,c} → potrebna je proračunska poprečna armatura."));
    EXPECT_EQ(Broj(l, "N|Potreban razmak uz ležaj: s = "), 1);
    EXPECT_TRUE(Ima(l, "N|*Odabrano – Poz 3: uz ležajeve Ø8/15,0 cm na duljini 120 cm od lica "
                       "ležaja, u sredini Ø8/30,0 cm*"));
    EXPECT_EQ(Broj(l, "N|Nosivost srednje zone: V_{Rd,s} = "), 1);
    EXPECT_EQ(Broj(l, "N|*Odabrano – Poz 3: Ø"), 0);
    EXPECT_TRUE(Ima(l, "N|Ukupno 25 spona."));
}

// The line that starts with the prefix, and the one after it.
std::pair<std::string, std::string> RedIPoslije(const std::vector<std::string>& l,
                                                const std::string& pocetak) {
    const auto i = std::find_if(l.begin(), l.end(), [&](const std::string& s) {
        return s.compare(0, pocetak.size(), pocetak) == 0;
    });
    // Returns an empty pair when the prefix is missing or is the last line, so the structured
    // bindings in callers still get two strings.
    if (i == l.end() || i + 1 == l.end())
        return {};
    return {*i, *(i + 1)};
}

// A required spacing below the 5 cm floor: the support spacing fails although the struts hold.
TEST(Izvjestaj, SupportSpacingWiderThanRequiredFails) {
    TUlaz U = Ulaz();
    U.Presjek = 0;
    U.bw = 300;
    U.h = 40;
    U.g = 700;
    U.q = 100;
    TRez R;
    // A wide, heavily loaded rectangular beam computed for real needs 2.38 cm, below the 5 cm
    // floor of sLezaj. The support spacing then fails while the strut check passes.
    ProracunGrede(U, R);
    ASSERT_EQ(R.fiSpone, 12);
    ASSERT_DOUBLE_EQ(R.sLezaj, 5.0);
    ASSERT_NEAR(R.sReq, 2.38, 0.005);
    EXPECT_FALSE(R.PoprecnaOK);
    EXPECT_NE(R.Upozorenja.find("- Potreban razmak spona manji od 7,5 cm – povećajte presjek ili "
                                "koristite višerezne spone."),
              std::string::npos);

    const auto l = Izvjestaj(U, R);
    const auto [razmak, provjera] = RedIPoslije(l, "N|Potreban razmak uz ležaj: ");
    EXPECT_EQ(provjera, "N|s_{ležaj} = 5,0 cm > s = 2,4 cm  →  [R]*NE ZADOVOLJAVA*");
    const auto [dijagonale, spone] = RedIPoslije(l, "N|V_{Ed} = ");
    // "[G]*ZADOVOLJAVA*" is 16 characters, so the substring is the row's ending.
    EXPECT_EQ(dijagonale.substr(dijagonale.size() - 16), "[G]*ZADOVOLJAVA*") << dijagonale;
    EXPECT_EQ(Broj(l, "N|s_{ležaj}"), 1);

    // A spacing that carries gets no such row.
    TRez nosi = Rezultat();
    // In OdnosTest the example's support spacing prints as 15,0 cm. A required spacing of 17.5 cm
    // is wider than that, so no s_ležaj row is written.
    nosi.sReq = 17.5;
    EXPECT_EQ(Broj(Izvjestaj(Ulaz(), nosi), "N|s_{ležaj}"), 0);
}

// Bars that could not be placed fail their check row whatever their area.
TEST(Izvjestaj, BarsThatDoNotFitFailTheirCheckRow) {
    TUlaz U = Ulaz();
    U.BrojDonjih = 20;
    TRez R;
    // Twenty bottom bars do not fit. The asserted areas stay within bounds, so the failure can
    // come only from the fit.
    ProracunGrede(U, R);
    ASSERT_TRUE(R.DonjaNeStane);
    ASSERT_LE(R.AsReq, R.AsDonja);
    ASSERT_LE(R.AsDonja, R.AsMax);
    auto l = Izvjestaj(U, R);
    const auto [odabrano, donja] = RedIPoslije(l, "N|*Odabrano – Poz 1: ");
    // "[R]*NE ZADOVOLJAVA*" is 19 characters.
    EXPECT_EQ(donja.substr(donja.size() - 19), "[R]*NE ZADOVOLJAVA*") << donja;

    TRez gornja = Rezultat();
    gornja.GornjaNeStane = true;
    // The top row fails although 2,26 ≤ 2,26, while the bottom row still passes exactly once.
    l = Izvjestaj(Ulaz(), gornja);
    EXPECT_TRUE(Ima(l, "N|A_{s2,req} = 2,26 ≤ A_{s2} = 2,26 cm^{2}  →  [R]*NE ZADOVOLJAVA*"));
    EXPECT_EQ(Broj(l, "N|A_{s1,req} = 10,57 ≤ A_{s1} = 11,40 ≤ A_{s,max} = 192,80 cm^{2}  →  "
                      "[G]*ZADOVOLJAVA*"),
              1);
}

TEST(Izvjestaj, UncrackedSectionPassesCrackWidthWithoutFormulas) {
    TRez R = Rezultat();
    // An uncracked section skips the crack formulas. The s_r,max, w_k and σ_s,qp lines are absent.
    R.Raspucan = false;
    R.PukotineOK = false; // not read for the uncracked line
    const auto l = Izvjestaj(Ulaz(), R);
    EXPECT_TRUE(Ima(l, "N|M_{qp} = 123,77 kNm ≤ M_{cr} → presjek nije raspucan."));
    EXPECT_TRUE(Ima(l, "N|Presjek nije raspucan pod nazovistalnim opterećenjem, w_{k} = 0  →  "
                       "[G]*ZADOVOLJAVA*"));
    EXPECT_EQ(Broj(l, "N|s_{r,max}"), 0);
    EXPECT_EQ(Broj(l, "N|w_{k} = s_{r,max}"), 0);
    EXPECT_EQ(Broj(l, "N|σ_{s,qp}"), 0);
}

struct TRazmak {
    double sSipki;
    std::string redak;
};

class RazmakPukotinaTest : public testing::TestWithParam<TRazmak> {};

TEST_P(RazmakPukotinaTest, CrackSpacingFormulaByTheBarSpacing) {
    TRez R = Rezultat();
    // A spacing of 220 sits exactly at the limit, and 0 also takes the 3,4·c formula. Only 220.001
    // switches to 1,3·(h - x).
    R.sSipki = GetParam().sSipki; // limit 5·(33 + 11) = 220 mm
    R.srMax = 250;
    R.rhoPEff = 0.0346;
    const auto l = Izvjestaj(Ulaz(), R);
    EXPECT_EQ(Broj(l, "N|s_{r,max}"), 1);
    EXPECT_TRUE(Ima(l, GetParam().redak));
}

INSTANTIATE_TEST_SUITE_P(
    Razmaci, RazmakPukotinaTest,
    testing::Values(TRazmak{220, "N|s_{r,max} = 3,4·c + 0,425·k_{1}·k_{2}·Ø/ρ_{p,eff} = 3,4·33 + "
                                 "0,17·22/0,0346 = 250 mm"},
                    TRazmak{0, "N|s_{r,max} = 3,4·c + 0,425·k_{1}·k_{2}·Ø/ρ_{p,eff} = 3,4·33 + "
                               "0,17·22/0,0346 = 250 mm"},
                    TRazmak{220.001, "N|s_{r,max} = 1,3·(h - x) = 250 mm"}));

struct TNaprezanje {
    double sigmaC, sigmaCqp, sigmaS;
    std::vector<bool> ok;
};

class NaprezanjaTest : public testing::TestWithParam<TNaprezanje> {};

TEST_P(NaprezanjaTest, StressLimitsMayBeReachedNotExceeded) {
    TRez R = Rezultat(); // fck 20, fyk 500: limits 12, 9 and 400 MPa
    R.sigmaC = GetParam().sigmaC;
    R.sigmaCqp = GetParam().sigmaCqp;
    R.sigmaS = GetParam().sigmaS;
    // The "N|σ_{c" prefix catches both σ_c and σ_c,qp, so ok lists the three verdicts in document
    // order.
    R.NaprezanjaOK = true; // not read by the check lines
    std::vector<bool> ok;
    for (const std::string& l : Izvjestaj(Ulaz(), R))
        if (l.rfind("N|σ_{c", 0) == 0 || l.rfind("N|σ_{s} =", 0) == 0)
            ok.push_back(l.find("[G]*ZADOVOLJAVA*") != std::string::npos);
    EXPECT_EQ(ok, GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(Granice, NaprezanjaTest,
                         testing::Values(TNaprezanje{12, 9, 400, {true, true, true}},
                                         TNaprezanje{12.0001, 9, 400, {false, true, true}},
                                         TNaprezanje{1, 9.0001, 400.01, {true, false, false}}));

// A check row states each of its comparisons with the sign that is true of it, with the
// tolerance of the verdict.
struct TOdnos {
    // The case name, also used as the generated test's name by the last argument of the
    // instantiation.
    const char* ime;
    // Edits the example's result before the report is typed.
    void (*izmijeni)(TRez&);
    std::string redak;
};

class OdnosTest : public testing::TestWithParam<TOdnos> {};

TEST_P(OdnosTest, EachSignFollowsItsOwnComparison) {
    TRez R = Rezultat();
    GetParam().izmijeni(R);
    const auto l = Izvjestaj(Ulaz(), R);
    EXPECT_TRUE(Ima(l, GetParam().redak)) << GetParam().redak;
}

// Both suffixes are the endings of a check row, arrow included.
constexpr const char* Ne = "  →  [R]*NE ZADOVOLJAVA*";
constexpr const char* Da = "  →  [G]*ZADOVOLJAVA*";

INSTANTIATE_TEST_SUITE_P(
    Provjere, OdnosTest,
    testing::Values(
        TOdnos{"PotrebnaVecaOdOdabrane", [](TRez& R) { R.AsReq = 12; },
               "N|A_{s1,req} = 12,00 > A_{s1} = 11,40 ≤ A_{s,max} = 192,80 cm^{2}" +
                   std::string(Ne)},
        TOdnos{"OdabranaVecaOdNajvece", [](TRez& R) { R.AsMax = 10; },
               "N|A_{s1,req} = 10,57 ≤ A_{s1} = 11,40 > A_{s,max} = 10,00 cm^{2}" +
                   std::string(Ne)},
        TOdnos{"ObjeNeDrze",
               [](TRez& R) {
                   R.AsReq = 12;
                   R.AsMax = 10;
               },
               "N|A_{s1,req} = 12,00 > A_{s1} = 11,40 > A_{s,max} = 10,00 cm^{2}" +
                   std::string(Ne)},
        TOdnos{"UnutarTolerancije",
               [](TRez& R) {
                   // 10.0000005 and 10 both print 10,00, and the sign is "≤". IzvanTolerancije
                   // prints "10,00 > 10,00" and fails, so the sign follows the tolerant
                   // comparison, not the rounded text.
                   R.AsReq = 10.0000005;
                   R.AsDonja = 10;
               },
               "N|A_{s1,req} = 10,00 ≤ A_{s1} = 10,00 ≤ A_{s,max} = 192,80 cm^{2}" +
                   std::string(Da)},
        TOdnos{"IzvanTolerancije",
               [](TRez& R) {
                   R.AsReq = 10.000002;
                   R.AsDonja = 10;
               },
               "N|A_{s1,req} = 10,00 > A_{s1} = 10,00 ≤ A_{s,max} = 192,80 cm^{2}" +
                   std::string(Ne)},
        TOdnos{"Gornja", [](TRez& R) { R.As2Req = 3; },
               "N|A_{s2,req} = 3,00 > A_{s2} = 2,26 cm^{2}" + std::string(Ne)},
        // bars that do not fit fail the row, whose comparison still holds
        TOdnos{"GornjaNeStane", [](TRez& R) { R.GornjaNeStane = true; },
               "N|A_{s2,req} = 2,26 ≤ A_{s2} = 2,26 cm^{2}" + std::string(Ne)},
        TOdnos{"Dijagonale",
               [](TRez& R) {
                   R.VEdLez = 300;
                   R.VRdMax = 245.79;
               },
               "N|V_{Ed} = 300,00 > V_{Rd,max} = 245,79 kN" + std::string(Ne)},
        TOdnos{"Sidrenje",
               [](TRez& R) {
                   R.lbd = 250;
                   R.lRaspolozivo = 220;
                   R.SidrenjeOK = false;
               },
               "N|l_{bd} = 250 > b_{sup} - c_{nom} = 220 mm" + std::string(Ne)},
        TOdnos{"NaprezanjeBetona", [](TRez& R) { R.sigmaC = 29.4; },
               "N|σ_{c} = M_{k}·x/I_{II} = 29,4 > 0,6·f_{ck} = 12,0 MPa" + std::string(Ne)},
        TOdnos{"NaprezanjeBetonaNazovistalno", [](TRez& R) { R.sigmaCqp = 9.5; },
               "N|σ_{c,qp} = 9,5 > 0,45·f_{ck} = 9,0 MPa" + std::string(Ne)},
        TOdnos{"NaprezanjeCelika", [](TRez& R) { R.sigmaS = 450; },
               "N|σ_{s} = α_{e}·M_{k}·(d - x)/I_{II} = 450 > 0,8·f_{yk} = 400 MPa" +
                   std::string(Ne)},
        TOdnos{"Pukotine",
               [](TRez& R) {
                   R.wk = 0.35;
                   R.PukotineOK = false;
               },
               "N|w_{k} = s_{r,max}·(ε_{sm} - ε_{cm}) = 0,350 > w_{max} = 0,30 mm" +
                   std::string(Ne)},
        TOdnos{"Progib",
               [](TRez& R) {
                   R.Progib = 3.87;
                   R.ProgibDop = 3.12;
                   R.ProgibOK = false;
               },
               "N|v = 5/48·L_{eff}^{2}·r_{tot} = 3,87 cm > L/250 = 3,12 cm" + std::string(Ne)},
        TOdnos{"RazmakUzLezaj", [](TRez& R) { R.sReq = 12.5; },
               "N|s_{ležaj} = 15,0 cm > s = 12,5 cm" + std::string(Ne)}),
    [](const auto& i) { return std::string(i.param.ime); });

// On a real beam that fails, no check row that passes states ">" and every failed comparison
// does.
TEST(Izvjestaj, FailingBeamStatesTrueInequalities) {
    TUlaz U = Ulaz();
    U.Presjek = 0;
    U.Lsv = 6;
    U.g = 40;
    U.q = 25;
    TRez R;
    // A 6 m rectangular beam with g 40 and q 25, computed for real, fails its deflection check.
    ProracunGrede(U, R);
    ASSERT_FALSE(R.ProgibOK);
    const auto l = Izvjestaj(U, R);
    int provjera = 0;
    for (const std::string& s : l) {
        if (s.find("  →  [G]*ZADOVOLJAVA*") != std::string::npos) {
            ++provjera;
            EXPECT_EQ(s.find(" > "), std::string::npos) << s;
        }
    }
    // At least five passing rows are required, so the "no >" rule is not met by an empty set.
    EXPECT_GE(provjera, 5);
    EXPECT_EQ(Broj(l, "N|v = 5/48·L_{eff}^{2}·r_{tot} = " + BrojTekst(R.Progib, 2, ',') +
                          " cm > L/250 = " + BrojTekst(R.ProgibDop, 2, ',') + " cm" + Ne),
              1);
}

TEST(Izvjestaj, GivenCreepCoefficientAndShrinkageAsPowersOfTen) {
    TUlaz U = Ulaz();
    U.phiZad = 2.5;
    TRez R = Rezultat();
    R.phi0 = 2.89;
    R.phi = 2.5;
    R.kh = 0.856;
    R.epsCd0 = 0.0005437;
    R.epsCa = 0.000025;
    const auto l = Izvjestaj(U, R);
    const auto i = std::find_if(l.begin(), l.end(), [](const std::string& s) {
        return s.compare(0, 22, "N|Koeficijent puzanja:") == 0;
    });
    ASSERT_NE(i, l.end());
    // The computed φ0 still prints, followed by a note that the given φ 2,50 was used.
    EXPECT_EQ(i->substr(i->size() - 7), " = 2,89");
    EXPECT_EQ(i[1], "N|Korišten zadani koeficijent puzanja φ = 2,50.");
    // The shrinkage terms print as mantissa·10^{exponent}, taken from the kh, epsCd0 and epsCa set
    // above.
    EXPECT_EQ(i[2], "N|Skupljanje: ε_{cs} = k_{h}·ε_{cd,0} + ε_{ca} = 0,856·5,437·10^{-4} + "
                    "2,500·10^{-5} = 3,450·10^{-4}");
    U.phiZad = 0;
    // With no given coefficient the note is left out.
    EXPECT_EQ(Broj(Izvjestaj(U, R), "N|Korišten"), 0);
}

TEST(Izvjestaj, WarningsAfterTheSummaryTable) {
    TRez R = Rezultat();
    R.Upozorenja = "- prva\r\n- druga";
    auto l = Izvjestaj(Ulaz(), R);
    auto i = std::find(l.begin(), l.end(), "TABLICA 8x2");
    ASSERT_NE(i, l.end());
    // The warnings text is split on CRLF into one paragraph each, after an empty paragraph and a
    // bold heading, and before the page break.
    EXPECT_EQ(std::vector<std::string>(i + 1, i + 6),
              (std::vector<std::string>{"N|", "N|*Upozorenja:*", "N|- prva", "N|- druga",
                                        "N|[prijelom]"}));
    R.Upozorenja.clear();
    l = Izvjestaj(Ulaz(), R);
    i = std::find(l.begin(), l.end(), "TABLICA 8x2");
    // Without warnings only the empty paragraph stands before the break.
    EXPECT_EQ(std::vector<std::string>(i + 1, i + 3),
              (std::vector<std::string>{"N|", "N|[prijelom]"}));
}

TEST(Izvjestaj, SummaryTablePlainVerdicts) {
    TRez R = Rezultat();
    R.PukotineOK = false;
    R.LZona = 0;
    TDocxDokument d;
    Izvjestaj(Ulaz(), R, nullptr, nullptr, &d);
    // Table 1 is the summary. Unlike the uncracked case, here PukotineOK sets the crack verdict,
    // written in capitals when it fails.
    const auto c = test::Celije(d.Tablice.at(1));
    EXPECT_EQ(c.at(1)[1], "zadovoljava");
    EXPECT_EQ(c.at(5)[1], "w_{k} = 0,249 mm – NE ZADOVOLJAVA");
    EXPECT_EQ(c.at(6)[1], "v = 1,34 cm – zadovoljava");
    EXPECT_EQ(c.at(7)[1], "Poz 1: 3Ø22;  Poz 2: 2Ø12;  Poz 3: Ø8/15,0–30,0");
}

TEST(Izvjestaj, ScheduleSumsUnroundedMasses) {
    TUlaz U = Ulaz();
    U.Presjek = 0;
    U.RazredBetona = 1;
    TRez R = Rezultat();
    // each row 0.139788 kg, printed 0,1; the total 0.419 prints 0,4
    R.Pozicije[0] = {1, 8, 1, 0, 35.4, 0, 0, 35.4, ""};
    R.Pozicije[1] = {2, 8, 1, 1, 20, 7.7, 0, 35.4, ""};
    R.Pozicije[2] = {3, 8, 1, 2, 25, 45, 10, 35.4, ""};
    R.Vbeton = 0.36;
    TDocxDokument d;
    const auto l = Izvjestaj(U, R, nullptr, nullptr, &d);
    const auto c = test::Celije(d.Tablice.at(2));
    EXPECT_EQ(c.at(0), (std::vector<std::string>{"*Poz*", "*Ø [mm]*", "*Oblik*", "*L [m]*", "*kom*",
                                                 "*Ukupno [m]*", "*Masa [kg]*"}));
    EXPECT_EQ(c.at(1),
              (std::vector<std::string>{"1", "8", "ravna 35", "0,35", "1", "0,35", "0,1"}));
    EXPECT_EQ(c.at(2)[2], "U-šipka 8/20/8");
    EXPECT_EQ(c.at(3)[2], "spona 25·45");
    EXPECT_EQ(c.at(4), (std::vector<std::string>{"Ukupno", "", "", "", "", "", "0,4"}));
    EXPECT_TRUE(Ima(l, "N|Beton C25/30:  V = 0,360 m^{3}"));
    EXPECT_TRUE(Ima(l, "N|Armatura B500B:  0,4 kg  (1 kg/m^{3})"));
    // number columns right-aligned below the header only
    const TDocxTablica& t = d.Tablice.at(2);
    // Rows 1 to 5 are the header, the three bars and the total. Only cells from row 2 down and in
    // column 4 or higher are right-aligned.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 7; ++j)
            EXPECT_EQ(t.Celija(i, j).front().Poravnanje,
                      i >= 2 && j >= 4 ? wd::AlignRight : wd::AlignLeft)
                << i << "," << j;
}

TEST(Izvjestaj, EmptyScheduleAndNoVolume) {
    TRez R = Rezultat();
    // With no bar entries the schedule keeps its header and total row, 2 in all. A zero volume
    // prints 0 kg/m^3.
    R.BrojPozicija = 0;
    R.Vbeton = 0;
    TDocxDokument d;
    const auto l = Izvjestaj(Ulaz(), R, nullptr, nullptr, &d);
    EXPECT_EQ(d.Tablice.at(2).Redaka, 2);
    EXPECT_TRUE(Ima(l, "N|Armatura B500B:  0,0 kg  (0 kg/m^{3})"));
    R.BrojPozicija = 99; // never read past the six entries
    Izvjestaj(Ulaz(), R, nullptr, nullptr, &d);
    // A count of 99 still yields six rows plus header and total, 8 in all.
    EXPECT_EQ(d.Tablice.at(2).Redaka, 8);
}

TEST(Izvjestaj, EmptyMarkKeepsTheTrailingBlankAndMissingPicturesAreSkipped) {
    TUlaz U = Ulaz();
    U.Oznaka = "";
    const auto l = Izvjestaj(U, Rezultat());
    // An empty mark still leaves the space after "Trabion" in the title.
    EXPECT_EQ(l.front(), "T|Proračun Trabion ");
    EXPECT_EQ(Broj(l, "N|[slika]"), 0);
    const auto i = std::find(l.begin(), l.end(), "H1|9. Nacrt armature i iskaz materijala");
    ASSERT_NE(i, l.end());
    // With no pictures handed in, chapter 9 goes straight to its schedule subheading.
    EXPECT_EQ(i[1], "H2|Iskaz armature B500B");
}

} // namespace
} // namespace trabion
