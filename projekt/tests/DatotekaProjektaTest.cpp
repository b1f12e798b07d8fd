/*
 * Checks the project file both ways. TekstProjekta writes the JSON text, and CitajProjekt reads it
 * back from text while UcitajProjekt reads it from a file. CitajPozicije and CitajPozicijeDatoteke
 * hand each position to a callback with its 1-based number and return the project data. The tests
 * check the exact written layout, that writing, reading and writing again gives the same text, and
 * that each message is the same whether the text is read directly or from a file. They also check
 * files larger than 262144 bytes, positions kept with invalid values, and that each position is
 * handed on once when a first reading stops and a second reading takes over.
 */
#include "projekt/DatotekaProjekta.h"
#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "foundation/ZapisDatoteke.h"
#include "projekt/tests/CitanjeTesta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace trabion;

namespace {

// The header keys without braces, for Datoteka to wrap. With it, Datoteka("") is 77 characters on
// one line, so text added after it starts at column 78, as several expected messages state.
constexpr const char* Zaglavlje = R"("format": "trabion-projekt", "verzija": 1, "naziv": "Kat 4")";

// Wraps the header and the given positions in one object on a single line, so a column number
// counts from the start of the file.
std::string Datoteka(const std::string& pozicije, const std::string& zaglavlje = Zaglavlje) {
    return "{" + zaglavlje + ", \"pozicije\": [" + pozicije + "]}";
}

using trabion::test::Poruka;

// The same text read from a file, a block at a time.
std::string PorukaDatoteke(const std::string& tekst) {
    // The process id in the name keeps test processes running at the same time from sharing one
    // file.
    const std::string put = (std::filesystem::temp_directory_path() /
                             ("trabion_citanje_" + std::to_string(::getpid()) + ".trabion"))
                                .string();
    ZapisiDatoteku(put, tekst);
    std::string poruka = "(pročitano)";
    try {
        // Reads the file through UcitajProjekt, the same path a user's file takes. Its message is
        // compared with Poruka's message for the same text.
        UcitajProjekt(put);
    } catch (const GreskaUlaza& e) {
        poruka = e.what();
    }
    // Runs whether or not the read threw GreskaUlaza, so no file is left behind for the next case.
    std::filesystem::remove(put);
    return poruka;
}

// Two positions: the default one, and one with a field of every kind changed. The mark is not
// ASCII, Lsv is a sum whose double is not the one read from "1.3", g is tiny, and q is 9876.125,
// which is exact in binary because .125 is 1/8. VlastitaTezina is false and KlasaCementa is 'R',
// and the name holds quotes.
TProjekt Primjer() {
    TProjekt projekt;
    projekt.Podaci.Naziv = "Stambena zgrada, kat 4 – \"grede\"";
    TUlaz U;
    ZadaniUlaz(U);
    projekt.Pozicije.push_back(NovaPozicija(U));
    U.Oznaka = "POZ 412 Ž";
    U.Presjek = 2;
    U.Lsv = 1 + 0.1 + 0.2;
    U.g = 1e-7;
    U.q = 9876.125;
    U.VlastitaTezina = false;
    U.RazredBetona = 6;
    U.KlasaCementa = 'R';
    U.BrojDonjih = 4;
    U.BrojGornjih = 2;
    projekt.Pozicije.push_back(NovaPozicija(U));
    return projekt;
}

} // namespace

// The written text is fixed byte for byte. It has a two-space indent and the fields in table
// order. Doubles always carry a fraction ("5.0"), integers do not, the cement class is a
// one-letter string, and the text ends with a newline.
TEST(DatotekaProjekta, PisanaRedomPoljaSUvlakomOdDvaRazmaka) {
    TProjekt projekt;
    projekt.Podaci.Naziv = "Kat 4";
    TUlaz U;
    ZadaniUlaz(U);
    projekt.Pozicije.push_back(NovaPozicija(U));
    EXPECT_EQ(TekstProjekta(projekt), R"({
  "format": "trabion-projekt",
  "verzija": 1,
  "naziv": "Kat 4",
  "pozicije": [
    {
      "Oznaka": "POZ 411",
      "Presjek": 1,
      "Lsv": 5.0,
      "bsup": 30.0,
      "bw": 30.0,
      "h": 50.0,
      "hf": 20.0,
      "RazmakL": 300.0,
      "RazmakD": 300.0,
      "beffZad": 0.0,
      "g": 30.0,
      "q": 10.0,
      "VlastitaTezina": true,
      "psi2": 0.3,
      "RazredBetona": 0,
      "fyk": 500.0,
      "Es": 200.0,
      "gamaC": 1.5,
      "gamaS": 1.15,
      "alfaCC": 1.0,
      "cnom": 25.0,
      "dg": 16.0,
      "wmax": 0.3,
      "ProgibL": 250.0,
      "RH": 50.0,
      "t0": 28.0,
      "KlasaCementa": "N",
      "phiZad": 0.0,
      "BrojDonjih": 0,
      "BrojGornjih": 0
    }
  ]
}
)");
}

// Writing, reading and writing again must give the same text, which checks every field at once.
// The asserts that follow add the values themselves.
TEST(DatotekaProjekta, PisanjeCitanjePisanjeIsto) {
    const TProjekt projekt = Primjer();
    const std::string tekst = TekstProjekta(projekt);
    const TProjekt procitan = CitajProjekt(tekst);
    EXPECT_EQ(TekstProjekta(procitan), tekst);
    EXPECT_EQ(procitan.Podaci.Naziv, projekt.Podaci.Naziv);
    ASSERT_EQ(procitan.Pozicije.size(), 2u);
    const TUlaz& U = procitan.Pozicije[1].Ulaz;
    EXPECT_EQ(U.Oznaka, "POZ 412 Ž");
    EXPECT_EQ(U.Presjek, 2);
    EXPECT_EQ(U.Lsv, 1 + 0.1 + 0.2); // shortest text that reads back to the same double
    EXPECT_EQ(U.g, 1e-7);
    EXPECT_EQ(U.q, 9876.125);
    EXPECT_FALSE(U.VlastitaTezina);
    EXPECT_EQ(U.RazredBetona, 6);
    EXPECT_EQ(U.KlasaCementa, 'R');
    EXPECT_EQ(U.BrojDonjih, 4);
    EXPECT_EQ(U.BrojGornjih, 2);
    // A position that has just been read has not been designed.
    EXPECT_EQ(procitan.Pozicije[1].Stanje, StanjePozicije::NijeProracunata);
}

TEST(DatotekaProjekta, IspravneDatoteke) {
    // Only the header: an empty project.
    TProjekt p = CitajProjekt(R"({"format": "trabion-projekt", "verzija": 1})");
    EXPECT_EQ(p.Podaci.Naziv, "");
    EXPECT_TRUE(p.Pozicije.empty());

    // Missing fields take their defaults; whole numbers may carry a fraction or an exponent.
    p = CitajProjekt(Datoteka(R"({"Oznaka": "A", "Presjek": 2e0, "BrojDonjih": 4.0}, {})"));
    ASSERT_EQ(p.Pozicije.size(), 2u);
    TUlaz zadano;
    ZadaniUlaz(zadano);
    TUlaz ocekivano = zadano;
    ocekivano.Oznaka = "A";
    ocekivano.Presjek = 2;
    ocekivano.BrojDonjih = 4;
    // The positions are compared through their written text, so every field counts. {} is empty
    // project data.
    EXPECT_EQ(TekstProjekta({{}, {NovaPozicija(ocekivano), NovaPozicija(zadano)}}),
              TekstProjekta({{}, p.Pozicije}));

    // An integer beyond 64 bits is still a number.
    p = CitajProjekt(Datoteka(R"({"g": 18446744073709551616, "q": 18446744073709551615})"));
    EXPECT_EQ(p.Pozicije[0].Ulaz.g, 18446744073709551616.0);
    EXPECT_EQ(p.Pozicije[0].Ulaz.q, 18446744073709551615.0);
}

// Keys in any order: positions before the format and the version are passed on once both are
// known, in file order.
TEST(DatotekaProjekta, PozicijePrijeZaglavlja) {
    std::vector<std::pair<std::string, std::size_t>> primljene;
    const TPodaciProjekta podaci = CitajPozicije(
        R"({"pozicije": [{"Oznaka": "A"}, {"Oznaka": "B"}], "naziv": "N", "verzija": 1,
            "format": "trabion-projekt"})",
        [&](const TUlaz& U, std::size_t broj) { primljene.emplace_back(U.Oznaka, broj); });
    // The name is read even though it comes after the positions.
    EXPECT_EQ(podaci.Naziv, "N");
    // The positions are numbered from 1 in file order.
    EXPECT_EQ(primljene, (std::vector<std::pair<std::string, std::size_t>>{{"A", 1}, {"B", 2}}));
}

TEST(DatotekaProjekta, NeispravneDatoteke) {
    const std::string nijeProjekt =
        "Datoteka nije projekt Trabiona (format mora biti \"trabion-projekt\").";
    struct Slucaj {
        std::string tekst;
        std::string poruka;
    };
    for (const Slucaj& s : std::initializer_list<Slucaj>{
             {"", "Datoteka nije ispravan JSON (redak 1, stupac 1)."},
             {"{\"format\": \"trabion-projekt\",\n  \"verzija\": 1,\n  naziv}",
              "Datoteka nije ispravan JSON (redak 3, stupac 4)."},
             {Datoteka(R"({"Oznaka": "\u017d"}, {"Oznaka": ")"
                       "\xC5"
                       R"("})"),
              "Datoteka nije ispravan JSON (redak 1, stupac 111)."},
             {Datoteka("") + " x", "Iza kraja projekta u datoteci ima još teksta (redak 1, stupac "
                                   "79)."},
             {Datoteka("") + "{}", "Iza kraja projekta u datoteci ima još teksta (redak 1, stupac "
                                   "78)."},
             {"[]", nijeProjekt},
             {"\"trabion-projekt\"", nijeProjekt},
             {R"({"verzija": 1})", nijeProjekt},
             {R"({"format": "trabion-nacrt", "verzija": 1})", nijeProjekt},
             {R"({"format": ["trabion-projekt"], "verzija": 1})", nijeProjekt},
             {R"({"format": "trabion-projekt", "verzija": 3})",
              "Datoteku je spremila novija verzija Trabiona (verzija 3)."},
             {R"({"format": "trabion-projekt", "verzija": 17, "nesto": {}})",
              "Datoteku je spremila novija verzija Trabiona (verzija 17)."},
             {R"({"format": "trabion-projekt", "verzija": "1"})",
              "Ključ \"verzija\" mora biti cijeli broj veći od 0."},
             {R"({"format": "trabion-projekt", "verzija": 0})",
              "Ključ \"verzija\" mora biti cijeli broj veći od 0."},
             {R"({"format": "trabion-projekt"})", "U datoteci nedostaje ključ \"verzija\"."},
             {R"({"format": "trabion-projekt", "verzija": 1, "naziv": 4})",
              "Ključ \"naziv\" mora biti tekst."},
             {R"({"format": "trabion-projekt", "verzija": 1, "pozicije": {}})",
              "Ključ \"pozicije\" mora biti popis pozicija (JSON niz)."},
             {R"({"format": "trabion-projekt", "verzija": 1, "autor": "I. I."})",
              "Nepoznat ključ \"autor\" u datoteci projekta."},
             {R"({"format": "trabion-projekt", "verzija": 1, "naziv": "A", "naziv": "B"})",
              "Ključ \"naziv\" je naveden dvaput."},
             {Datoteka(R"({"Oznaka": "A"}, 5)"), "Pozicija 2 nije JSON objekt."},
             {Datoteka(R"({"Oznaka": "A"}, [])"), "Pozicija 2 nije JSON objekt."},
             {Datoteka(R"({"Oznaka": "POZ 1"}, {"Oznaka": "POZ 2", "Lsv": "5"})"),
              "Pozicija 2 (POZ 2): polje Lsv mora biti broj."},
             {Datoteka(R"({"Lsv": null, "Oznaka": "POZ 7"})"),
              "Pozicija 1 (POZ 7): polje Lsv mora biti broj."},
             {Datoteka(R"({"h": {"a": [1, {"Oznaka": 2}]}, "Oznaka": "X"})"),
              "Pozicija 1 (X): polje h mora biti broj."},
             {Datoteka(R"({"Lsv": 1e999})"), "Datoteka nije ispravan JSON (redak 1, stupac 88)."},
             {Datoteka(R"({"Oznaka": 7})"), "Pozicija 1: polje Oznaka mora biti tekst."},
             {Datoteka(R"({"Oznaka": "A", "Presjek": 3})"),
              "Pozicija 1 (A): polje Presjek mora biti 0, 1 ili 2."},
             {Datoteka(R"({"Oznaka": "A", "RazredBetona": 7})"),
              "Pozicija 1 (A): polje RazredBetona mora biti cijeli broj od 0 do 6."},
             {Datoteka(R"({"Oznaka": "A", "RazredBetona": "C20/25"})"),
              "Pozicija 1 (A): polje RazredBetona mora biti cijeli broj od 0 do 6."},
             {Datoteka(R"({"Oznaka": "A", "KlasaCementa": "NR"})"),
              "Pozicija 1 (A): polje KlasaCementa mora biti jedno slovo."},
             {Datoteka(R"({"Oznaka": "A", "VlastitaTezina": 1})"),
              "Pozicija 1 (A): polje VlastitaTezina mora biti true ili false."},
             {Datoteka(R"({"Oznaka": "A", "BrojDonjih": 2.5})"),
              "Pozicija 1 (A): polje BrojDonjih mora biti cijeli broj."},
             {Datoteka(R"({"Oznaka": "A", "BrojGornjih": 3000000000})"),
              "Pozicija 1 (A): polje BrojGornjih mora biti cijeli broj."},
             {Datoteka(R"({"Oznaka": "A", "Dubina": 3})"),
              "Pozicija 1 (A): nepoznato polje \"Dubina\"."},
             {Datoteka(R"({"Oznaka": "A", "Lsv": 5, "Lsv": 6})"),
              "Pozicija 1 (A): polje Lsv je navedeno dvaput."},
             {Datoteka(R"({"Oznaka": "A"}, {"Oznaka": "B"}, {"Oznaka": "A"})"),
              "Pozicija 3 (A): oznaku već ima pozicija 1."},
             {Datoteka(R"({}, {})"), "Pozicija 2 (POZ 411): oznaku već ima pozicija 1."},
             // marks are trimmed as every input trims them, so these two are one mark
             {Datoteka(R"({"Oznaka": "P1"}, {"Oznaka": " P1 "})"),
              "Pozicija 2 (P1): oznaku već ima pozicija 1."},
             // the parser stops at a NUL byte: what follows is trailing data all the same
             {Datoteka("") + std::string("\0", 1), "Iza kraja projekta u datoteci ima još teksta "
                                                   "(redak 1, stupac 78)."},
             {Datoteka("") + std::string("\0{}", 3),
              "Iza kraja projekta u datoteci ima još teksta (redak 1, stupac 78)."},
             {Datoteka(R"({"Oznaka": "A")") + std::string("\0", 1) + "}]}",
              "Datoteka nije ispravan JSON (redak 1, stupac 90)."},
             // what the file holds is repeated in a message up to 40 characters
             {Datoteka(R"({"Oznaka": ")" + std::string(60, 'M') + R"(", "Lsv": "5"})"),
              "Pozicija 1 (" + std::string(40, 'M') + "…): polje Lsv mora biti broj."},
             {Datoteka(R"({"Oznaka": "A", ")" + std::string(60, 'k') + R"(": 3})"),
              "Pozicija 1 (A): nepoznato polje \"" + std::string(40, 'k') + "…\"."},
         }) {
        // Each case must give the same message from the text and from a file, so both readers keep
        // to the same rules and the same line and column counting.
        EXPECT_EQ(Poruka(s.tekst), s.poruka) << s.tekst;
        EXPECT_EQ(PorukaDatoteke(s.tekst), s.poruka) << s.tekst;
    }
}

// A file longer than the reader's blocks: the same positions as from the text, and an error far
// into it placed on the same line and column.
TEST(DatotekaProjekta, CitanjeDatotekePoBlokovima) {
    TProjekt projekt = Primjer();
    // Adds 1500 positions with distinct marks and spans, so the text grows beyond what the next
    // ASSERT requires.
    for (int i = 0; i < 1500; ++i) {
        TUlaz U = projekt.Pozicije[1].Ulaz;
        U.Oznaka = "P " + std::to_string(i);
        U.Lsv = 2 + i * 0.001;
        projekt.Pozicije.push_back(NovaPozicija(U));
    }
    const std::string tekst = TekstProjekta(projekt);
    // 4 << 16 is 262144 bytes.
    ASSERT_GT(tekst.size(), 4u << 16);
    const std::string put = (std::filesystem::temp_directory_path() /
                             ("trabion_blokovi_" + std::to_string(::getpid()) + ".trabion"))
                                .string();
    ZapisiDatoteku(put, tekst);
    std::vector<std::string> izTeksta, izDatoteke;
    // Builds a callback that records each position's number, mark, span and count into the vector
    // it was given.
    const auto zapamti = [](std::vector<std::string>& u) {
        return [&u](const TUlaz& U, std::size_t broj) {
            u.push_back(std::to_string(broj) + " " + U.Oznaka + " " + std::to_string(U.Lsv) + " " +
                        std::to_string(U.BrojDonjih));
        };
    };
    // Both the project data returned and the positions handed on must agree between file and text.
    EXPECT_EQ(CitajPozicijeDatoteke(put, zapamti(izDatoteke)),
              CitajPozicije(tekst, zapamti(izTeksta)));
    EXPECT_EQ(izDatoteke, izTeksta);
    EXPECT_EQ(izDatoteke.size(), projekt.Pozicije.size());
    std::filesystem::remove(put);

    // A control byte goes at offset 65536, in the middle and 3 bytes before the end. The error
    // must get the same line and column from the file as from the text, and it must carry a line
    // at all.
    for (const std::size_t mjesto : {std::size_t(1) << 16, tekst.size() / 2, tekst.size() - 3}) {
        std::string los = tekst;
        los[mjesto] = '\x01'; // a control byte is wrong in a string and out of one
        EXPECT_EQ(PorukaDatoteke(los), Poruka(los)) << mjesto;
        EXPECT_NE(Poruka(los).find("redak"), std::string::npos) << mjesto;
    }

    // a mark repeated far from its first use: the first position found by reading again
    TProjekt ponovljen = projekt;
    // Reuses the mark "P 7". Primjer gives positions 1 and 2, and "P 0" is position 3, so "P 7"
    // was first used by position 10 (2 + 8). The repeat is position 1503.
    TUlaz U = projekt.Pozicije[1].Ulaz;
    U.Oznaka = "P 7";
    ponovljen.Pozicije.push_back(NovaPozicija(U));
    const std::string poruka = "Pozicija " + std::to_string(ponovljen.Pozicije.size()) +
                               " (P 7): oznaku već ima pozicija " +
                               std::to_string(projekt.Pozicije.size() - 1500 + 8) + ".";
    EXPECT_EQ(Poruka(TekstProjekta(ponovljen)), poruka);
    EXPECT_EQ(PorukaDatoteke(TekstProjekta(ponovljen)), poruka);
}

// Values the input rules reject are the user's work: the position opens, marked, every value
// kept, and is written back as it was read.
TEST(DatotekaProjekta, NeispravnaPozicijaSeOtvaraIZadrzavaVrijednosti) {
    // The second position breaks the geometry rules: a negative span and h below 20 cm.
    const TProjekt p = CitajProjekt(
        Datoteka(R"({"Oznaka": "POZ 1"}, {"Oznaka": "POZ 2", "Lsv": -2, "h": 10, "cnom": 5})"));
    ASSERT_EQ(p.Pozicije.size(), 2u);
    EXPECT_EQ(p.Pozicije[0].Stanje, StanjePozicije::NijeProracunata);
    const TPozicijaProjekta& P = p.Pozicije[1];
    EXPECT_EQ(P.Stanje, StanjePozicije::NeispravanUlaz);
    // Only the first position stays undesigned, while the second is marked invalid with the
    // geometry rule's message.
    EXPECT_EQ(P.Poruka, "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm.");
    EXPECT_EQ(P.Ulaz.Lsv, -2);
    EXPECT_EQ(P.Ulaz.h, 10);
    EXPECT_EQ(P.Ulaz.cnom, 5);
    // The rejected values are written back as read, so writing, reading and writing again changes
    // nothing.
    EXPECT_EQ(TekstProjekta(CitajProjekt(TekstProjekta(p))), TekstProjekta(p));
}

// A mark with a line break is the rules' concern, as any value they reject: the position opens
// marked, with the rule's message.
TEST(DatotekaProjekta, OznakaSKontrolnimZnakomNeispravnaPozicija) {
    // A mark with a line break opens marked invalid, while " B\t" is only trimmed to "B" and stays
    // valid.
    const TProjekt p =
        CitajProjekt(Datoteka(R"({"Oznaka": "A\nZADOVOLJAVA"}, {"Oznaka": " B\t"})"));
    ASSERT_EQ(p.Pozicije.size(), 2u);
    EXPECT_EQ(p.Pozicije[0].Stanje, StanjePozicije::NeispravanUlaz);
    EXPECT_EQ(p.Pozicije[0].Poruka, "Oznaka pozicije ne smije sadržavati kontrolne znakove.");
    EXPECT_EQ(p.Pozicije[1].Ulaz.Oznaka, "B");
    EXPECT_EQ(p.Pozicije[1].Stanje, StanjePozicije::NijeProracunata);
}

TEST(DatotekaProjekta, SpremanjeIUcitavanje) {
    const auto mapa =
        std::filesystem::temp_directory_path() / ("trabion_projekt_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mapa);
    const std::string put = (mapa / "kat 4.trabion").string();
    const TProjekt projekt = Primjer();
    // Saves to a path whose name has a space, then reads it back through the file path.
    SpremiProjekt(projekt, put);
    EXPECT_EQ(TekstProjekta(UcitajProjekt(put)), TekstProjekta(projekt));

    try {
        UcitajProjekt(mapa.string());
        ADD_FAILURE() << "a folder was read";
    } catch (const GreskaDatoteke& e) {
        // A folder is refused with a message that names it.
        EXPECT_EQ(std::string(e.what()),
                  "Datoteka \"" + mapa.string() + "\" se ne može pročitati: to je mapa");
    }
    // /dev/null and a file that is not there both throw GreskaDatoteke, not GreskaUlaza.
    EXPECT_THROW(UcitajProjekt("/dev/null"), GreskaDatoteke);
    EXPECT_THROW(UcitajProjekt((mapa / "nema.trabion").string()), GreskaDatoteke);
    std::filesystem::remove_all(mapa);
}

// A reading after one that found the marks unrepeated does not remember them again.
TEST(DatotekaProjekta, DrugoCitanjeNePamtiOznake) {
    // Two positions share the mark "A".
    const std::string tekst = Datoteka(R"({"Oznaka": "A"}, {"Oznaka": "A"})");
    std::size_t procitano = 0;
    const auto broji = [&](const TUlaz&, std::size_t) { ++procitano; };
    // The first reading throws on the repeated mark.
    EXPECT_THROW(CitajPozicije(tekst, broji), GreskaUlaza);
    procitano = 0;
    // Told that the marks are checked, the reading does not check them, so both positions are
    // handed on.
    CitajPozicije(tekst, broji, OznakeProvjerene::Da);
    EXPECT_EQ(procitano, 2u);
}

// Where the fast reading stops after some positions and the library reads the text again, each
// position is still handed on once, in order: the library takes a number too small for a double
// as 0, and a syntax error after two positions still throws after both were handed on.
TEST(DatotekaProjekta, PonovnoCitanjePredajeSvakuPozicijuJednom) {
    // Each case is read once from its text and once from this file.
    const std::string put = (std::filesystem::temp_directory_path() /
                             ("trabion_ponovno_" + std::to_string(::getpid()) + ".trabion"))
                                .string();
    struct Slucaj {
        std::string tekst;
        std::vector<std::string> predane;
        bool greska;
    };
    for (const Slucaj& s : {
             // In the first case, 1e-400 is read as 0 and D is still handed on as fourth. In the
             // second, "1." fails after A and B have been handed on. In the third, a NUL after the
             // end fails after both positions.
             Slucaj{Datoteka(R"({"Oznaka": "A"}, {"Oznaka": "B"}, {"Oznaka": "C", "g": 1e-400},
                              {"Oznaka": "D"})"),
                    {"1 A", "2 B", "3 C 0.000000", "4 D"},
                    false},
             Slucaj{Datoteka(R"({"Oznaka": "A"}, {"Oznaka": "B"}, {"Oznaka": "C", "g": 1.})"),
                    {"1 A", "2 B"},
                    true},
             Slucaj{Datoteka(R"({"Oznaka": "A"}, {"Oznaka": "B"})") + std::string(1, '\0'),
                    {"1 A", "2 B"},
                    true},
         }) {
        ZapisiDatoteku(put, s.tekst);
        for (const bool izDatoteke : {false, true}) {
            std::vector<std::string> predane;
            const auto zapamti = [&](const TUlaz& U, std::size_t broj) {
                predane.push_back(std::to_string(broj) + " " + U.Oznaka +
                                  (U.Oznaka == "C" ? " " + std::to_string(U.g) : ""));
            };
            bool greska = false;
            try {
                if (izDatoteke)
                    CitajPozicijeDatoteke(put, zapamti);
                else
                    CitajPozicije(s.tekst, zapamti);
            } catch (const GreskaUlaza&) {
                greska = true;
            }
            // Each position appears exactly once, in order, whether the error is thrown or not.
            EXPECT_EQ(predane, s.predane) << s.tekst;
            EXPECT_EQ(greska, s.greska) << s.tekst;
        }
    }
    std::filesystem::remove(put);
}
