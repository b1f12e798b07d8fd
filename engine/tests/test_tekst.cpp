// Reading typed numbers, the input rules and the results summary.
#include "Primjeri.h"

#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/PoprecnaSila.h"
#include "engine/Sazetak.h"
#include "engine/Ulaz.h"
#include "foundation/BrojTekst.h"

#include <gtest/gtest.h>

using namespace trabion;
using test::Proracunaj;
using test::Zadani;

// Only leading and trailing blanks and control bytes go: \x01 and \x1f are stripped around the
// two-byte Š without damaging it, the inner space of "POZ 411" stays, and an all-blank text
// becomes empty.
TEST(Obrezi, RemovesBlanksAndControlsOnlyAtTheEnds) {
    EXPECT_EQ(Obrezi("  POZ 411\t"), "POZ 411");
    EXPECT_EQ(Obrezi("\x01Š\x1f"), "Š");
    EXPECT_EQ(Obrezi(" \n "), "");
}

// ProcitajBroj gives nullopt instead of throwing on bad text. Either '.' or ',' serves as the
// decimal mark, with optional sign, exponent and surrounding whitespace. A number mixing both
// marks ("1.234,5"), an inner space, a bare or dangling exponent, nan, inf, hex and a value beyond
// the double range (1e400) are all refused.
TEST(ProcitajBroj, TockaIZarezIRazmaci) {
    struct Slucaj {
        const char* tekst;
        std::optional<double> v;
    };
    for (const Slucaj& s : {
             Slucaj{"12,5", 12.5},
             Slucaj{"12.5", 12.5},
             Slucaj{"  30 ", 30.0},
             Slucaj{"\t7\r\n", 7.0},
             Slucaj{"-3", -3.0},
             Slucaj{"+3", 3.0},
             Slucaj{"1e3", 1000.0},
             Slucaj{"2,5E-1", 0.25},
             Slucaj{",5", 0.5},
             Slucaj{"5.", 5.0},
             Slucaj{"1.234,5", std::nullopt},
             Slucaj{"", std::nullopt},
             Slucaj{"   ", std::nullopt},
             Slucaj{"abc", std::nullopt},
             Slucaj{"1 000", std::nullopt},
             Slucaj{"1e", std::nullopt},
             Slucaj{"e5", std::nullopt},
             Slucaj{"-", std::nullopt},
             Slucaj{"nan", std::nullopt},
             Slucaj{"inf", std::nullopt},
             Slucaj{"0x10", std::nullopt},
             Slucaj{"1e400", std::nullopt},
         })
        EXPECT_EQ(ProcitajBroj(s.tekst), s.v) << '"' << s.tekst << '"';
}

// The text is trimmed and a single ASCII letter is upper-cased and returned even when it is no
// valid class ('x' gives 'X'); ProvjeriUlaz rejects it later (KlasaCementaX). Two letters,
// nothing, a control byte or the multi-byte Š give 0.
TEST(ProcitajKlasuCementa, ObrezanoVelikimSlovom) {
    struct Slucaj {
        const char* tekst;
        char klasa;
    };
    for (const Slucaj& s : {
             Slucaj{"S", 'S'},
             Slucaj{" n\t", 'N'},
             Slucaj{"r", 'R'},
             Slucaj{"x", 'X'},
             Slucaj{"SN", 0},
             Slucaj{"", 0},
             Slucaj{"\x01", 0},
             Slucaj{"Š", 0},
         })
        EXPECT_EQ(ProcitajKlasuCementa(s.tekst), s.klasa) << '"' << s.tekst << '"';
}

// The message quotes the text exactly as typed, blanks included, followed by the field's label in
// parentheses. The second argument of NatpisPolja picks the wording of the label: for RazmakL, 1
// gives the "lijevo" label and 2 the "do susj. rebra" one.
TEST(ProcitajBroj, PorukaNavodiTekstKakoJeUpisan) {
    const TPoljeUlaza& bw = PoljeClana(&TUlaz::bw);
    const TPoljeUlaza& razmak = PoljeClana(&TUlaz::RazmakL);
    EXPECT_EQ(PorukaNeispravanBroj("abc", NatpisPolja(bw, 1)),
              "Neispravan broj: \"abc\" (Širina rebra bw [cm])");
    EXPECT_EQ(PorukaNeispravanBroj(" 1,2,3 ", NatpisPolja(razmak, 2)),
              "Neispravan broj: \" 1,2,3 \" (Svijetli razmak do susj. rebra [cm])");
    EXPECT_EQ(PorukaNeispravanBroj("", NatpisPolja(razmak, 1)),
              "Neispravan broj: \"\" (Svijetli razmak rebara lijevo [cm])");
}

// A value repeated in a message: up to 40 characters (not bytes) whole, a longer one cut there.
TEST(ZaPoruku, CetrdesetZnakovaPaTriTocke) {
    // Exactly 40 characters are kept whole; 41 are cut to 40 with "…" appended.
    EXPECT_EQ(ZaPoruku(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(ZaPoruku(std::string(41, 'x')), std::string(40, 'x') + "…");
    std::string cetrdesetCetiri;
    for (int i = 0; i < 44; ++i)
        cetrdesetCetiri += "č";
    std::string cetrdeset;
    for (int i = 0; i < 40; ++i)
        cetrdeset += "č";
    // Each "č" is two bytes in UTF-8, so 44 of them are 88 bytes; cutting to 40 of them shows the
    // limit counts characters, not bytes.
    EXPECT_EQ(ZaPoruku(cetrdesetCetiri), cetrdeset + "…");
    EXPECT_EQ(ZaPoruku(cetrdeset), cetrdeset);
    // A fifty-million-byte text still yields a short message: the value is cut to 40 nines, so the
    // trailing "x" never reaches it.
    EXPECT_EQ(PorukaNeispravanBroj(std::string(50'000'000, '9') + "x", "Lsv"),
              "Neispravan broj: \"" + std::string(40, '9') + "…\" (Lsv)");
}

TEST(BrojZnakova, ZnakoviNeBajtovi) {
    EXPECT_EQ(BrojZnakova(""), 0u);
    EXPECT_EQ(BrojZnakova("POZ 1"), 5u);
    // Four letters that take nine bytes in UTF-8 count as 4.
    EXPECT_EQ(BrojZnakova("Čžš€"), 4u);
}

// Only whole counts are read; the range is the rules' (999 at most).
TEST(BrojSipki, SamoCijeliBrojevi) {
    EXPECT_EQ(BrojSipki(2, "BrojDonjih"), 2);
    // Negative zero is a whole number and reads as 0.
    EXPECT_EQ(BrojSipki(-0.0, "BrojDonjih"), 0);
    // Counts beyond the int range saturate at its ends instead of throwing; the range rule then
    // rejects them with its own message (the Bilijun row).
    EXPECT_EQ(BrojSipki(1e12, "BrojDonjih"), 2147483647);
    EXPECT_EQ(BrojSipki(-1e12, "BrojDonjih"), -2147483647 - 1);
    // Nothing is rounded: 998.6 and 999.4 near a whole count, a half and a tiny 1e-9 are all
    // refused, and the error names the field passed in.
    for (const double krivo : {998.6, 999.4, 2.5, 0.6, -0.4, 1e-9}) {
        try {
            BrojSipki(krivo, "BrojGornjih");
            // ADD_FAILURE lets the loop go on, so every value is checked even after one is wrongly
            // accepted.
            ADD_FAILURE() << krivo << " accepted";
        } catch (const GreskaUlaza& e) {
            EXPECT_STREQ(e.what(), "Broj šipki mora biti cijeli broj.");
            EXPECT_EQ(e.Polje, "BrojGornjih");
        }
    }
}

namespace {

// One row of the rule table: the name shown as the test's name, a change made to the default
// input, and the expected message and field of the first rule broken.
struct Pravilo {
    const char* ime;
    // A plain function: a std::function compiled a wrapper for each lambda of the table.
    void (*izmjena)(TUlaz&);
    const char* poruka;     // nullptr: accepted
    const char* polje = ""; // the field the broken rule concerns
};

// gtest prints a parameter through PrintTo, so a failure shows the row's name rather than its raw
// bytes.
void PrintTo(const Pravilo& p, std::ostream* os) {
    *os << p.ime;
}

class PravilaUlaza : public ::testing::TestWithParam<Pravilo> {};

} // namespace

// The row's change is applied to the default input. ProvjeriUlaz must then either accept it or
// throw a GreskaUlaza whose message and field belong to the first rule the input breaks, not to
// any later one.
TEST_P(PravilaUlaza, PrvoPrekrsenoPraviloIOdbija) {
    const Pravilo& p = GetParam();
    TUlaz U = Zadani(p.izmjena);
    if (p.poruka) {
        try {
            ProvjeriUlaz(U);
            // FAIL returns from the test body, so the catch block's checks never run on an input
            // that was wrongly accepted.
            FAIL() << "accepted";
        } catch (const GreskaUlaza& e) {
            EXPECT_STREQ(e.what(), p.poruka);
            EXPECT_EQ(e.Polje, p.polje);
        }
    } else {
        EXPECT_NO_THROW(ProvjeriUlaz(U));
    }
}

// The body is pasted into a lambda with no capture, so it converts to the row's plain function
// pointer. Several changes go in one row as statements joined by semicolons or as a parenthesised
// comma expression; a bare comma would split the macro's arguments.
#define PRAVILO(ime, tijelo, poruka)                                                               \
    Pravilo {                                                                                      \
        ime, [](TUlaz& U) { tijelo; }, poruka                                                      \
    }
#define PRAVILO_POLJA(ime, tijelo, poruka, polje)                                                  \
    Pravilo {                                                                                      \
        ime, [](TUlaz& U) { tijelo; }, poruka, polje                                               \
    }
// A zero gamaC, gamaS or alfaCC hits this older rule before the 1,0–2,0 and 0,8–1,0 ranges of
// Faktori. The Polje of GreskaUlaza tells which factor it was.
constexpr const char* Koeficijenti =
    "Koeficijenti gama_c i gama_s moraju biti veći od 0, a alfa_cc između 0 i 1.";
// One message covers a zero grain size, a negative creep coefficient and a negative beffZad, the
// last even for a rectangular section. Only the field in the exception tells them apart.
constexpr const char* Zrno = "Zrno agregata mora biti veće od 0, a zadani koeficijent puzanja i "
                             "beff ne smiju biti negativni.";
// Any byte below 0x20, DEL and the two-byte U+0085 are refused, while a no-break space, € and
// letters with diacritics pass (OznakaSRazmakomISlovima).
constexpr const char* KontrolniZnak = "Oznaka pozicije ne smije sadržavati kontrolne znakove.";
// All four upper limits are inclusive. Lsv = 50 and bsup = 500, h = 500, bw = 600 together pass;
// the last case uses a rectangular section so the slab thickness rule stays out of the way.
constexpr const char* Granice = "Provjerite geometriju: raspon najviše 50 m, ležaj i visina "
                                "najviše 500 cm, bw najviše 600 cm.";

// The last lambda turns each row's name into its test name. Rows that break two rules fix the
// order of the checks: bar count before geometry (PravilaRedom), cover before the factors
// (NovaPravilaNakonStarih), gamaS named instead of alfaCC (PrviKoeficijentKojiKrsi), psi2 before
// span and cement class (NovaPravilaRedom). Edge pairs pin limits: hf = 40 with the default h = 50
// passes and 40.5 fails, cnom 15 and 80 pass and 14.9 fails, and 100 "ž" (200 bytes) pass.
INSTANTIATE_TEST_SUITE_P(
    ProvjeriUlaz, PravilaUlaza,
    ::testing::Values(
        PRAVILO("Zadano", (void)U, nullptr),
        PRAVILO("JednaSipka", U.BrojDonjih = 1,
                "Broj šipki mora biti 0 (automatski odabir) ili najmanje 2."),
        PRAVILO("NegativnoGornjih", U.BrojGornjih = -2,
                "Broj šipki mora biti 0 (automatski odabir) ili najmanje 2."),
        PRAVILO("PravilaRedom", (U.BrojDonjih = 1, U.h = 10),
                "Broj šipki mora biti 0 (automatski odabir) ili najmanje 2."),
        PRAVILO("TisucuSipki", U.BrojDonjih = 1000, "Broj šipki može biti najviše 999."),
        PRAVILO("Bilijun", U.BrojGornjih = 2147483647, "Broj šipki može biti najviše 999."),
        PRAVILO("DevetstoDevedesetDevet", U.BrojDonjih = 999, nullptr),
        PRAVILO("MinimalnaGeometrija", (U.bw = 15, U.h = 20, U.Presjek = 0), nullptr),
        PRAVILO("UskoRebro", U.bw = 14.9,
                "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm."),
        PRAVILO("NultiRaspon", U.Lsv = 0,
                "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm."),
        PRAVILO("NiskaTSPlocom", (U.bw = 15, U.h = 20),
                "Debljina ploče hf mora biti veća od 0 i barem 10 cm manja od h."),
        PRAVILO("PlocaNaGranici", U.hf = 40, nullptr),
        PRAVILO("PlocaPreDebela", U.hf = 40.5,
                "Debljina ploče hf mora biti veća od 0 i barem 10 cm manja od h."),
        PRAVILO("PravokutniBezProvjerePloce", (U.Presjek = 0, U.hf = 100), nullptr),
        PRAVILO("BezRazmakaLijevo", U.RazmakL = 0,
                "Zadajte svijetli razmak do susjednog rebra ili beff."),
        PRAVILO("BezRazmakaDesno", U.RazmakD = 0,
                "Zadajte svijetli razmak do susjednog rebra desno ili beff."),
        PRAVILO("PoluTBezDesnog", (U.Presjek = 2, U.RazmakD = 0), nullptr),
        PRAVILO("ZadanaBeffUmjestoRazmaka", (U.RazmakL = 0, U.RazmakD = 0, U.beffZad = 100),
                nullptr),
        PRAVILO("BeffJednakaRebru", U.beffZad = 30, "Zadana beff mora biti veća od bw."),
        PRAVILO("BeffVecaOdRebra", U.beffZad = 30.1, nullptr),
        PRAVILO_POLJA("NegativnaBeff", U.beffZad = -5, Zrno, "beffZad"),
        PRAVILO("ZastitniSlojGranice", (U.cnom = 15), nullptr),
        PRAVILO("ZastitniSlojGornjaGranica", (U.cnom = 80), nullptr),
        PRAVILO("ZastitniSlojTanak", U.cnom = 14.9, "Zaštitni sloj treba biti između 15 i 80 mm."),
        PRAVILO("SamoUporabno", (U.g = 0, U.q = 5), nullptr),
        PRAVILO("BezOpterecenja", (U.g = 0, U.q = 0), "Opterećenje mora biti pozitivno."),
        PRAVILO("VlagaSto", U.RH = 100, "RH mora biti između 0 i 100 %, a t0 veći od 0."),
        PRAVILO("StarostNula", U.t0 = 0, "RH mora biti između 0 i 100 %, a t0 veći od 0."),
        PRAVILO("ProgibNula", U.ProgibL = 0, "wmax i granica progiba moraju biti pozitivni."),
        PRAVILO("SirinaPukotinaNula", U.wmax = 0, "wmax i granica progiba moraju biti pozitivni."),
        PRAVILO_POLJA("GamaCNula", U.gamaC = 0, Koeficijenti, "gamaC"),
        PRAVILO_POLJA("GamaSNegativan", U.gamaS = -1.15, Koeficijenti, "gamaS"),
        PRAVILO_POLJA("AlfaCCNula", U.alfaCC = 0, Koeficijenti, "alfaCC"),
        PRAVILO_POLJA("AlfaCCIznadJedan", U.alfaCC = 1.001, Koeficijenti, "alfaCC"),
        PRAVILO_POLJA("PrviKoeficijentKojiKrsi", (U.alfaCC = 2, U.gamaS = 0), Koeficijenti,
                      "gamaS"),
        PRAVILO("Psi2Granice", (U.psi2 = 1, U.alfaCC = 1), nullptr),
        PRAVILO("Psi2Nula", U.psi2 = 0, nullptr),
        PRAVILO_POLJA("Psi2IznadJedan", U.psi2 = 1.01, "Koeficijent psi2 mora biti između 0 i 1.",
                      "psi2"),
        PRAVILO_POLJA("Psi2Negativan", U.psi2 = -0.01, "Koeficijent psi2 mora biti između 0 i 1.",
                      "psi2"),
        PRAVILO_POLJA("ZrnoNula", U.dg = 0, Zrno, "dg"),
        PRAVILO_POLJA("NegativnoPuzanje", U.phiZad = -1, Zrno, "phiZad"),
        PRAVILO_POLJA("NegativnaBeffPravokutnika", (U.Presjek = 0, U.beffZad = -1), Zrno,
                      "beffZad"),
        PRAVILO("FykNula", U.fyk = 0, "Granica popuštanja fyk i modul Es moraju biti veći od 0."),
        PRAVILO("EsNegativan", U.Es = -200,
                "Granica popuštanja fyk i modul Es moraju biti veći od 0."),
        PRAVILO("NajveciRaspon", U.Lsv = 50, nullptr),
        PRAVILO_POLJA("RasponIznadPedeset", U.Lsv = 50.01, Granice, "Lsv"),
        PRAVILO_POLJA("SirokiLezaj", U.bsup = 500.1, Granice, "bsup"),
        PRAVILO_POLJA("VisokaGreda", U.h = 500.1, Granice, "h"),
        PRAVILO_POLJA("SirokoRebro", U.bw = 600.1, Granice, "bw"),
        PRAVILO("NajvecaGeometrija", (U.Presjek = 0, U.bsup = 500, U.h = 500, U.bw = 600), nullptr),
        PRAVILO("StoZnakovaOznake", U.Oznaka = std::string(100, 'a'), nullptr),
        PRAVILO("StoSlovaSKvacicom", U.Oznaka.clear();
                for (int i = 0; i < 100; ++i) U.Oznaka += "ž", nullptr),
        PRAVILO_POLJA("PredugaOznaka", U.Oznaka = std::string(101, 'a'),
                      "Oznaka pozicije može imati najviše 100 znakova.", "Oznaka"),
        // A line break or a terminal's escape in a mark would print a line of its own.
        PRAVILO_POLJA("OznakaSPrijelomom", U.Oznaka = "A\nZADOVOLJAVA", KontrolniZnak, "Oznaka"),
        PRAVILO_POLJA("OznakaSCR", U.Oznaka = "A\rB", KontrolniZnak, "Oznaka"),
        PRAVILO_POLJA("OznakaSNul", U.Oznaka = std::string("A\0B", 3), KontrolniZnak, "Oznaka"),
        PRAVILO_POLJA("OznakaSEsc", U.Oznaka = "A\x1b[2JB", KontrolniZnak, "Oznaka"),
        PRAVILO_POLJA("OznakaSDel", U.Oznaka = "A\x7f", KontrolniZnak, "Oznaka"),
        PRAVILO_POLJA("OznakaSC1", U.Oznaka = "A\u0085B", KontrolniZnak, "Oznaka"),
        PRAVILO("OznakaSRazmakomISlovima", U.Oznaka = "POZ Č-1 ž\u00a0€", nullptr),
        PRAVILO_POLJA("KlasaCementaX", U.KlasaCementa = 'X', "Klasa cementa mora biti S, N ili R.",
                      "KlasaCementa"),
        PRAVILO_POLJA("KlasaCementaBezSlova", U.KlasaCementa = 0,
                      "Klasa cementa mora biti S, N ili R.", "KlasaCementa"),
        PRAVILO("KlasaCementaR", U.KlasaCementa = 'R', nullptr),
        PRAVILO("NovaPravilaNakonStarih", (U.gamaC = 0, U.cnom = 10),
                "Zaštitni sloj treba biti između 15 i 80 mm."),
        PRAVILO_POLJA("NovaPravilaRedom", (U.KlasaCementa = 'X', U.Lsv = 60, U.psi2 = 2),
                      "Koeficijent psi2 mora biti između 0 i 1.", "psi2")),
    [](const auto& info) { return std::string(info.param.ime); });

// Both steel limits are inclusive at each end. With cement class 'X' and fyk = 10 the class is
// reported, so the steel ranges are checked after it.
constexpr const char* Celik =
    "Granica popuštanja fyk mora biti između 400 i 600 MPa, a modul Es između 150 i 250 GPa.";
// gamaC = 0 still gets the older Koeficijenti message, while 1e-300, positive but tiny, passes
// that rule and reaches this range.
constexpr const char* Faktori =
    "Koeficijenti gama_c i gama_s moraju biti između 1,0 i 2,0, a alfa_cc između 0,8 i 1,0.";
// The range 4 to 63 mm is inclusive, and a zero grain is caught first by the older Zrno rule.
constexpr const char* ZrnoGranice = "Zrno agregata mora biti između 4 i 63 mm.";
// One message for three limits (t0 from 1 to 36500, RH at least 20, phiZad at most 10); the field
// in the exception names the one broken.
constexpr const char* Puzanje = "Starost betona t0 mora biti između 1 i 36500 dana, RH najmanje "
                                "20 %, a zadani koeficijent puzanja najviše 10.";
// The beffZad limit also applies to a rectangular section (BeffVelikaIPravokutniku), and g and q
// each have the same 10000 cap.
constexpr const char* Velicine =
    "Zadana beff može biti najviše 2000 cm, a g i q najviše 10000 kN/m.";
// ProgibL is the divisor in L/ProgibL, so 100 is the loosest allowed limit and 10000 the
// strictest.
constexpr const char* Uporabljivost = "Dopuštena širina pukotina mora biti između 0,05 i 1 mm, a "
                                      "granica progiba između L/100 i L/10000.";
// A zero span fails earlier on the geometry rule (NultiRaspon); this message is for spans that are
// positive but under 1 m, such as 0.99.
constexpr const char* Raspon = "Svijetli raspon mora biti najmanje 1 m.";

// The limits after the cement class, each on both sides of its edge, and the new fields.
INSTANTIATE_TEST_SUITE_P(
    GraniceUlaza, PravilaUlaza,
    ::testing::Values(
        PRAVILO("CelikNaGranicama", (U.fyk = 400, U.Es = 250), nullptr),
        PRAVILO("CelikGornjeGranice", (U.fyk = 600, U.Es = 150), nullptr),
        PRAVILO_POLJA("FykIspod", U.fyk = 399.9, Celik, "fyk"),
        PRAVILO_POLJA("FykIznad", U.fyk = 600.1, Celik, "fyk"),
        PRAVILO_POLJA("EsIspod", U.Es = 149.9, Celik, "Es"),
        PRAVILO_POLJA("EsIznad", U.Es = 250.1, Celik, "Es"),
        PRAVILO_POLJA("CementPrijeCelika", (U.KlasaCementa = 'X', U.fyk = 10),
                      "Klasa cementa mora biti S, N ili R.", "KlasaCementa"),
        PRAVILO("FaktoriNaGranicama", (U.gamaC = 1, U.gamaS = 2, U.alfaCC = 0.8), nullptr),
        PRAVILO("FaktoriGornjeGranice", (U.gamaC = 2, U.gamaS = 1, U.alfaCC = 1), nullptr),
        PRAVILO_POLJA("GamaCMali", U.gamaC = 0.99, Faktori, "gamaC"),
        PRAVILO_POLJA("GamaCVelik", U.gamaC = 2.01, Faktori, "gamaC"),
        PRAVILO_POLJA("GamaSVelik", U.gamaS = 2.01, Faktori, "gamaS"),
        PRAVILO_POLJA("AlfaCCMali", U.alfaCC = 0.79, Faktori, "alfaCC"),
        PRAVILO_POLJA("NultiFaktorPrvoStaroPravilo", U.gamaC = 0, Koeficijenti, "gamaC"),
        PRAVILO_POLJA("SitniFaktorNovoPravilo", U.gamaC = 1e-300, Faktori, "gamaC"),
        PRAVILO("ZrnoNaGranicama", U.dg = 4, nullptr),
        PRAVILO("ZrnoGornjaGranica", U.dg = 63, nullptr),
        PRAVILO_POLJA("ZrnoSitno", U.dg = 3.9, ZrnoGranice, "dg"),
        PRAVILO_POLJA("ZrnoKrupno", U.dg = 63.1, ZrnoGranice, "dg"),
        PRAVILO("PuzanjeNaGranicama", (U.t0 = 1, U.RH = 20, U.phiZad = 10), nullptr),
        PRAVILO("StarostGornjaGranica", U.t0 = 36500, nullptr),
        PRAVILO_POLJA("StarostMala", U.t0 = 0.99, Puzanje, "t0"),
        PRAVILO_POLJA("StarostVelika", U.t0 = 36500.1, Puzanje, "t0"),
        PRAVILO_POLJA("VlagaMala", U.RH = 19.9, Puzanje, "RH"),
        PRAVILO_POLJA("PuzanjeVeliko", U.phiZad = 10.01, Puzanje, "phiZad"),
        PRAVILO("VelicineNaGranicama", (U.beffZad = 2000, U.g = 10000, U.q = 10000), nullptr),
        PRAVILO_POLJA("BeffVelikaIPravokutniku", (U.Presjek = 0, U.beffZad = 2000.1), Velicine,
                      "beffZad"),
        PRAVILO_POLJA("StalnoVeliko", U.g = 10000.1, Velicine, "g"),
        PRAVILO_POLJA("UporabnoVeliko", U.q = 10000.1, Velicine, "q"),
        PRAVILO("UporabljivostNaGranicama", (U.wmax = 0.05, U.ProgibL = 10000), nullptr),
        PRAVILO("UporabljivostGornjeGranice", (U.wmax = 1, U.ProgibL = 100), nullptr),
        PRAVILO_POLJA("PukotineUske", U.wmax = 0.049, Uporabljivost, "wmax"),
        PRAVILO_POLJA("PukotineSiroke", U.wmax = 1.01, Uporabljivost, "wmax"),
        PRAVILO_POLJA("ProgibStrog", U.ProgibL = 10000.1, Uporabljivost, "ProgibL"),
        PRAVILO_POLJA("ProgibBlag", U.ProgibL = 99.9, Uporabljivost, "ProgibL"),
        PRAVILO("RasponJedanMetar", U.Lsv = 1, nullptr),
        PRAVILO_POLJA("RasponKratak", U.Lsv = 0.99, Raspon, "Lsv"),
        PRAVILO("IzlozenostXS3", U.RazredIzlozenosti = "XS3", nullptr),
        PRAVILO_POLJA("IzlozenostNepoznata", U.RazredIzlozenosti = "XC5",
                      "Razred izloženosti mora biti X0, XC1 do XC4, XD1 do XD3 ili XS1 do XS3 "
                      "(prazno bez provjere trajnosti).",
                      "RazredIzlozenosti"),
        PRAVILO("OdstupanjeNaGranicama", U.Dcdev = 0, nullptr),
        PRAVILO("OdstupanjeGornjaGranica", U.Dcdev = 20, nullptr),
        PRAVILO_POLJA("OdstupanjeNegativno", U.Dcdev = -0.1,
                      "Odstupanje zaštitnog sloja Δc,dev mora biti između 0 i 20 mm.", "Dcdev"),
        PRAVILO_POLJA("OdstupanjeVeliko", U.Dcdev = 20.1,
                      "Odstupanje zaštitnog sloja Δc,dev mora biti između 0 i 20 mm.", "Dcdev"),
        PRAVILO("StoGodina", U.VijekUporabe = 100, nullptr),
        PRAVILO_POLJA("SedamdesetPetGodina", U.VijekUporabe = 75,
                      "Proračunski vijek uporabe mora biti 50 ili 100 godina.", "VijekUporabe"),
        PRAVILO("PozarR240", U.Pozar = 240, nullptr),
        PRAVILO_POLJA("PozarR45", U.Pozar = 45,
                      "Požarna otpornost mora biti 0, 30, 60, 90, 120, 180 ili 240 minuta.",
                      "Pozar"),
        PRAVILO("CelikRazredaC", U.RazredCelika = "C", nullptr),
        PRAVILO_POLJA("CelikRazredaD", U.RazredCelika = "D",
                      "Razred duktilnosti čelika mora biti A, B ili C.", "RazredCelika"),
        PRAVILO_POLJA("CelikBezRazreda", U.RazredCelika.clear(),
                      "Razred duktilnosti čelika mora biti A, B ili C.", "RazredCelika")),
    [](const auto& info) { return std::string(info.param.ime); });

// The default beam printed with '.' as the decimal mark. The lines are pinned at fixed indices:
// title, a rule of 78 '=', span data, loads, action effects, the two bar positions and the
// stirrups, ending with the quantities line.
TEST(Sazetak, ZadanaGredaSTockom) {
    const TUlaz U = Zadani();
    const auto l = SazetakRezultata(U, Proracunaj(U), '.');
    // ASSERT stops the test on a wrong count, so the fixed indices below never read past the end.
    ASSERT_EQ(l.size(), 32u);
    EXPECT_EQ(l[0], "TRABION POZ 411 – T-presjek, C20/25, B500B");
    EXPECT_EQ(l[1], std::string(78, '='));
    EXPECT_EQ(l[2], "Leff = 5.300 m   beff = 196.0 cm   d = 45.60 cm");
    EXPECT_EQ(l[3], "g = 32.25 kN/m (vl. 2.25)   q = 10.00 kN/m   pEd = 58.54 kN/m");
    EXPECT_EQ(l[4], "MEd = 205.54 kNm   VEd = 155.12 kN   Mk = 148.35   Mqp = 123.77 kNm");
    EXPECT_EQ(l[9], "  POZ 1:  3 fi 22 U-šipka  (As = 11.40 cm2)");
    EXPECT_EQ(l[10], "  POZ 2:  2 fi 12 U-šipka  (As = 2.26 cm2, potrebno 2.26)");
    EXPECT_EQ(l[11], "  ZADOVOLJAVA");
    // A single stirrup spacing is printed as running over the whole length.
    EXPECT_EQ(l[16], "  POZ 3:  fi 8/30.0 cm po cijeloj duljini");
    EXPECT_EQ(l[17], "  ukupno spona: 17");
    EXPECT_EQ(l.back(), "  beton 0.504 m3   oplata 4.50 m2   armatura 79.6 kg");
}

// A rectangular beam with heavier loads and three top bars given. Printed with ',' it needs
// compression steel, two rows of bottom bars (5 + 3), a denser stirrup zone 155 cm long by the
// support and a failing deflection. Its warnings close the summary.
TEST(Sazetak, ZarezZoneZadaniBrojeviIUpozorenja) {
    const TUlaz U = Zadani([](TUlaz& U) {
        U.Presjek = 0;
        U.Lsv = 6;
        U.g = 40;
        U.q = 25;
        U.BrojGornjih = 3;
    });
    const TRez R = Proracunaj(U);
    const auto l = SazetakRezultata(U, R, ',');
    EXPECT_EQ(l[0], "TRABION POZ 411 – pravokutni presjek, C20/25, B500B");
    EXPECT_EQ(l[2].find('.'), std::string::npos);
    EXPECT_EQ(l[8],
              "  dvostruko armiran presjek: As2,req = " + FiksniBroj(R.As2Tlak, 2, ',') + " cm2");
    EXPECT_EQ(l[11], "          u dva reda: 5 + 3");
    EXPECT_NE(l[12].find("  - broj zadan"), std::string::npos);
    EXPECT_EQ(l[12].rfind("  POZ 2:  3 fi ", 0), 0u);
    EXPECT_EQ(l[18], "  POZ 3:  fi 8/15,0 cm na 155 cm uz ležaj, u sredini fi 8/30,0 cm");
    EXPECT_EQ(l[27], "  Mcr = " + FiksniBroj(R.Mcr, 2, ',') + " kNm   presjek raspucan");
    EXPECT_NE(l[30].find("*** NE ZADOVOLJAVA ***"), std::string::npos); // deflection
    // The index equals the size when the heading is missing; the ASSERT after it stops the test
    // before l[u - 1] is read.
    const std::size_t u = std::find(l.begin(), l.end(), "UPOZORENJA") - l.begin();
    ASSERT_LT(u, l.size());
    // A blank line sets the warnings apart from the rest of the summary.
    EXPECT_EQ(l[u - 1], "");
    EXPECT_EQ(l.size() - u - 1, 3u); // one line per warning
    for (std::size_t i = u + 1; i < l.size(); ++i)
        EXPECT_EQ(l[i].rfind("- ", 0), 0u);
}

// The line that starts with the prefix.
std::string Redak(const std::vector<std::string>& l, const std::string& pocetak) {
    for (const std::string& s : l)
        if (s.rfind(pocetak, 0) == 0)
            return s;
    return {};
}

// A required spacing below the 5 cm floor: the struts hold and the stirrups do not, each line
// with its own verdict; the rest of the summary as for a shear that holds.
TEST(Sazetak, PoprecnaPresudaUzDioKojiNeNosi) {
    const TUlaz U = Zadani([](TUlaz& U) {
        U.Presjek = 0;
        U.bw = 300;
        U.h = 40;
        U.g = 700;
        U.q = 100;
    });
    const TRez R = Proracunaj(U);
    ASSERT_TRUE(DijagonaleNose(R));
    ASSERT_FALSE(RazmakUzLezajNosi(R));
    ASSERT_FALSE(R.PoprecnaOK);
    const auto l = SazetakRezultata(U, R, ',');
    EXPECT_EQ(Redak(l, "  theta = "), "  theta = " + FiksniBroj(R.theta, 1, ',') +
                                          " st.   VRd,max = " + FiksniBroj(R.VRdMax, 2, ',') +
                                          " kN   ZADOVOLJAVA");
    EXPECT_EQ(Redak(l, "  POZ 3:  "),
              "  POZ 3:  fi 12/5,0 cm na 185 cm uz ležaj, u sredini fi 12/10,0 cm   "
              "*** NE ZADOVOLJAVA ***");

    // The same figures with a spacing that carries: only the stirrup line loses its verdict.
    TRez nosi = R;
    // Making the required spacing equal to the spacing placed by the support turns the stirrups
    // into ones that carry, with every other figure unchanged.
    nosi.sReq = nosi.sLezaj;
    auto ocekivano = l;
    for (std::string& s : ocekivano)
        if (s.rfind("  POZ 3:  ", 0) == 0)
            s.erase(s.find("   ***"));
    EXPECT_EQ(SazetakRezultata(U, nosi, ','), ocekivano);

    // Struts that fail carry their own verdict; the stirrups that carry get none.
    TRez dijagonale = nosi;
    // VRdMax at half the shear at the face makes the struts fail, while the stirrups still carry
    // from the copy above.
    dijagonale.VRdMax = 0.5 * dijagonale.VEdLez;
    const auto d = SazetakRezultata(U, dijagonale, ',');
    EXPECT_EQ(Redak(d, "  theta = ").substr(Redak(d, "  theta = ").find(" kN   ")),
              " kN   *** NE ZADOVOLJAVA ***");
    EXPECT_EQ(Redak(d, "  POZ 3:  "),
              "  POZ 3:  fi 12/5,0 cm na 185 cm uz ležaj, u sredini fi 12/10,0 cm");
}
