// The extra loads in every input that reads them: the typed text (the command line, the CSV
// input), the JSON object (--ulaz, the project file), and the project file's version.
#include "projekt/Tereti.h"
#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "projekt/CsvUlaza.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/JsonUlaza.h"
#include "projekt/tests/CitanjeTesta.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

using namespace trabion;
using test::Zadani;

namespace {

using Json = nlohmann::ordered_json;

// Shorthand for a point load, which has no end b, and a load over part of the span from a to b.
TTeret Sila(TDjelovanje d, double P, double a) {
    return {d, TVrstaTereta::Sila, P, a, std::nullopt};
}
TTeret Dio(TDjelovanje d, double w, double a, double b) {
    return {d, TVrstaTereta::Dio, w, a, b};
}
// Short names for the two actions, used in the expected loads.
constexpr auto G = TDjelovanje::G;
constexpr auto Q = TDjelovanje::Q;

// Compares every field of two loads, b included, so a stray b on a point load counts as a
// difference.
bool Isti(const TTeret& x, const TTeret& y) {
    return x.Djelovanje == y.Djelovanje && x.Vrsta == y.Vrsta && x.Iznos == y.Iznos && x.a == y.a &&
           x.b == y.b;
}

// The error a reading throws, "(pročitano)" when none.
struct OdbijeniTeret {
    // Stays at this text when reading succeeds, so cases that must pass compare against it.
    std::string poruka = "(pročitano)";
    // -1 means that no load was named.
    int teret = -1;
    std::string polje;
};
// Runs the reading and captures the message, the load index and the load field of a GreskaUlaza.
// Every such error must also name tereti as the input field. Other exceptions propagate and fail
// the test.
OdbijeniTeret Odbij(const std::function<void()>& citaj) {
    OdbijeniTeret o;
    try {
        citaj();
    } catch (const GreskaUlaza& e) {
        o = {e.what(), e.Teret, e.PoljeTereta};
        EXPECT_EQ(e.Polje, "tereti") << e.what();
    }
    return o;
}

// Builds a project text with one position marked A whose tereti value is inserted verbatim, so a
// case can pass a non-array or add keys after it. The version defaults to 2.
std::string Projekt(const std::string& tereti, int verzija = 2) {
    return R"({"format": "trabion-projekt", "verzija": )" + std::to_string(verzija) +
           R"(, "pozicije": [{"Oznaka": "A", "tereti": )" + tereti + "}]}";
}

} // namespace

TEST(TeretIzTeksta, CitaSeKaoUpisan) {
    struct Slucaj {
        const char* tekst;
        TTeret teret;
    };
    for (const Slucaj& s : {
             // Case of the action and the kind does not matter, a comma or a point serves as the
             // decimal mark, and runs of spaces or tabs separate the words.
             Slucaj{"G sila 50 2.0", Sila(G, 50, 2)},
             Slucaj{"q DIO 10 1,0 4,5", Dio(Q, 10, 1, 4.5)},
             Slucaj{"  g\tSila  0,5   0 ", Sila(G, 0.5, 0)},
             // kept for the rules to refuse
             Slucaj{"Q sila 5 1 2", {Q, TVrstaTereta::Sila, 5, 1, 2.0}},
             Slucaj{"Q dio 5 1", {Q, TVrstaTereta::Dio, 5, 1, std::nullopt}},
         }) {
        // The index only numbers the load in messages, and none of these cases raise one.
        const TTeret t = TeretIzTeksta(s.tekst, 0);
        EXPECT_TRUE(Isti(t, s.teret)) << s.tekst;
    }
}

TEST(TeretIzTeksta, NeispravanTekstImenujeTeretIPolje) {
    // The shared tail of the shape message; a wrong word count, an empty text included, quotes the
    // text back before it and names no field.
    const std::string oblik =
        "\" nije opterećenje: zadajte djelovanje (G ili Q), vrstu (sila ili "
        "dio), iznos, a i za opterećenje na dijelu b, npr. \"G sila 50 2,0\".";
    struct Slucaj {
        const char* tekst;
        std::string poruka;
        const char* polje;
    };
    for (const Slucaj& s : {
             Slucaj{"G sila 50", "Opterećenje 3: \"G sila 50" + oblik, ""},
             Slucaj{"", "Opterećenje 3: \"" + oblik, ""},
             Slucaj{"Q dio 1 2 3 4", "Opterećenje 3: \"Q dio 1 2 3 4" + oblik, ""},
             Slucaj{"P sila 50 2", "Opterećenje 3: djelovanje mora biti G ili Q.", "djelovanje"},
             Slucaj{"G dijel 50 2", "Opterećenje 3: vrsta mora biti sila ili dio.", "vrsta"},
             Slucaj{"G sila 5O 2", "Opterećenje 3: Neispravan broj: \"5O\" (iznos)", "iznos"},
             Slucaj{"G sila 50 1.2,3", "Opterećenje 3: Neispravan broj: \"1.2,3\" (a)", "a"},
             Slucaj{"G dio 50 1 b", "Opterećenje 3: Neispravan broj: \"b\" (b)", "b"},
         }) {
        // Index 2 is reported as load 3, so the index counts from zero and messages count from
        // one.
        const OdbijeniTeret o = Odbij([&] { TeretIzTeksta(s.tekst, 2); });
        EXPECT_EQ(o.poruka, s.poruka) << s.tekst;
        EXPECT_EQ(o.teret, 2) << s.tekst;
        EXPECT_EQ(o.polje, s.polje) << s.tekst;
    }
}

TEST(TeretiIzTeksta, OdvojeniCrtomPrazanTekstNijedan) {
    // An empty or blank text means no loads, not one empty load.
    EXPECT_TRUE(TeretiIzTeksta("").empty());
    EXPECT_TRUE(TeretiIzTeksta("  ").empty());
    // Loads are split on |, and the spaces around each part are ignored.
    const auto t = TeretiIzTeksta("G sila 50 2|q dio 10 1 4 | Q sila 1,5 3");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_TRUE(Isti(t[0], Sila(G, 50, 2)));
    EXPECT_TRUE(Isti(t[1], Dio(Q, 10, 1, 4)));
    EXPECT_TRUE(Isti(t[2], Sila(Q, 1.5, 3)));
    // each load keeps its number, an empty one too
    EXPECT_EQ(Odbij([] { TeretiIzTeksta("G sila 1 1|G sila 1 x"); }).poruka,
              "Opterećenje 2: Neispravan broj: \"x\" (a)");
    // An empty part between two bars still counts as a load, so the fault is at index 1, the
    // second load.
    EXPECT_EQ(Odbij([] { TeretiIzTeksta("G sila 1 1||G sila 1 1"); }).teret, 1);
}

TEST(TeretiIzJsona, BrojeviIRijeci) {
    // Numbers may be given as text, with a decimal comma, when the second argument is true. The
    // action and kind words are case-insensitive.
    const Json niz = Json::parse(R"([{"djelovanje": "g", "vrsta": "SILA", "iznos": 50, "a": 2.5},
        {"djelovanje": "Q", "vrsta": "dio", "iznos": "10,5", "a": "1", "b": 4}])");
    const auto t = TeretiIzJsona(niz, true);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(Isti(t[0], Sila(G, 50, 2.5)));
    EXPECT_TRUE(Isti(t[1], Dio(Q, 10.5, 1, 4)));
    // An empty array gives no loads.
    EXPECT_TRUE(TeretiIzJsona(Json::array(), false).empty());

    // written back as read; b only where given
    EXPECT_EQ(JsonTereta(t[0]).dump(), R"({"djelovanje":"G","vrsta":"sila","iznos":50.0,"a":2.5})");
    EXPECT_EQ(JsonTereta(t[1]).dump(),
              R"({"djelovanje":"Q","vrsta":"dio","iznos":10.5,"a":1.0,"b":4.0})");
    // The written form reads back to the same load even with text numbers off, because JsonTereta
    // writes real numbers.
    EXPECT_TRUE(Isti(TeretiIzJsona(Json::array({JsonTereta(t[1])}), false)[0], t[1]));
}

TEST(TeretiIzJsona, StrogoKaoOstaliUlaz) {
    // A valid point load's fields, reused to build cases that add one fault each.
    const std::string sila = R"("djelovanje": "G", "vrsta": "sila", "iznos": 5, "a": 1)";
    struct Slucaj {
        std::string niz;
        bool tekstBroja;
        std::string poruka;
        const char* polje;
    };
    for (const Slucaj& s : {
             // A non-object element or an unknown key names the load but no field. Missing,
             // mistyped or unreadable values name their field too. A kind with a capital and a
             // trailing space is accepted, so kind words are trimmed and folded.
             Slucaj{"[{" + sila + "}, 3]", true, "Opterećenje 2: nije JSON objekt.", ""},
             Slucaj{"[{" + sila + ", \"c\": 1}]", true, "Opterećenje 1: nepoznato polje \"c\".",
                    ""},
             Slucaj{R"([{"djelovanje": "G", "vrsta": "sila", "a": 1}])", true,
                    "Opterećenje 1: nedostaje polje iznos.", "iznos"},
             Slucaj{R"([{"vrsta": "sila", "iznos": 5, "a": 1}])", true,
                    "Opterećenje 1: nedostaje polje djelovanje.", "djelovanje"},
             Slucaj{R"([{"djelovanje": 1, "vrsta": "sila", "iznos": 5, "a": 1}])", true,
                    "Opterećenje 1: djelovanje mora biti G ili Q.", "djelovanje"},
             Slucaj{R"([{"djelovanje": "G", "vrsta": "Sila ", "iznos": 5, "a": 1}])", true,
                    "(pročitano)", ""},
             Slucaj{R"([{"djelovanje": "G", "vrsta": "točka", "iznos": 5, "a": 1}])", true,
                    "Opterećenje 1: vrsta mora biti sila ili dio.", "vrsta"},
             Slucaj{"[{" + sila + ", \"b\": null}]", true, "Opterećenje 1: polje b mora biti broj.",
                    "b"},
             Slucaj{R"([{"djelovanje": "G", "vrsta": "sila", "iznos": true, "a": 1}])", true,
                    "Opterećenje 1: polje iznos mora biti broj.", "iznos"},
             Slucaj{R"([{"djelovanje": "G", "vrsta": "sila", "iznos": "5x", "a": 1}])", true,
                    "Opterećenje 1: Neispravan broj: \"5x\" (iznos)", "iznos"},
             // the project file takes numbers only, as for every other field
             Slucaj{R"([{"djelovanje": "G", "vrsta": "sila", "iznos": "5", "a": 1}])", false,
                    "Opterećenje 1: polje iznos mora biti broj.", "iznos"},
         }) {
        // The same rules as in the text form: every error carries the load number, and the field
        // wherever the case gives one.
        const OdbijeniTeret o = Odbij([&] { TeretiIzJsona(Json::parse(s.niz), s.tekstBroja); });
        EXPECT_EQ(o.poruka, s.poruka) << s.niz;
        EXPECT_EQ(o.polje, s.polje) << s.niz;
    }
}

// Version 2 is written only when some position needs it: a newer field away from its default, or
// any load.
TEST(TeretiProjekta, VerzijaDvaSamoKadJeTrebaBezTeretaIstoKaoPrije) {
    TProjekt projekt;
    projekt.Podaci.Naziv = "P";
    projekt.Pozicije.push_back(NovaPozicija(Zadani()));
    const std::string bez = TekstProjekta(projekt);
    // With nothing beyond the version 1 fields, the file stays version 1 and writes no tereti key.
    EXPECT_NE(bez.find("\"verzija\": 1,"), std::string::npos);
    EXPECT_EQ(bez.find("tereti"), std::string::npos);

    // a later field at its default is not written and keeps version 1; away from it, version 2
    TUlaz U = Zadani();
    U.Oznaka = "B";
    U.Dcdev = 10;
    projekt.Pozicije.push_back(NovaPozicija(U));
    EXPECT_NE(TekstProjekta(projekt).find("\"verzija\": 1,"), std::string::npos);
    projekt.Pozicije[1].Ulaz.Dcdev = 5;
    EXPECT_NE(TekstProjekta(projekt).find("\"verzija\": 2,"), std::string::npos);
    // Dcdev goes back to its default so that only the loads below decide the version.
    projekt.Pozicije[1].Ulaz.Dcdev = 10;

    projekt.Pozicije[1].Ulaz.tereti = {Sila(G, 50, 2), Dio(Q, 10, 1, 4)};
    const std::string s = TekstProjekta(projekt);
    EXPECT_NE(s.find("\"verzija\": 2,"), std::string::npos);
    // The loads come after the position's last other field, BrojGornjih, as an array of objects,
    // and b appears only for the part load.
    EXPECT_NE(s.find(R"(      "BrojGornjih": 0,
      "tereti": [
        {
          "djelovanje": "G",
          "vrsta": "sila",
          "iznos": 50.0,
          "a": 2.0
        },
        {
          "djelovanje": "Q",
          "vrsta": "dio",
          "iznos": 10.0,
          "a": 1.0,
          "b": 4.0
        }
      ]
    })"),
              std::string::npos)
        << s;
    // only the position that has them
    EXPECT_EQ(s.find("tereti"), s.rfind("tereti"));

    const TProjekt procitan = CitajProjekt(s);
    ASSERT_EQ(procitan.Pozicije.size(), 2u);
    EXPECT_TRUE(procitan.Pozicije[0].Ulaz.tereti.empty());
    ASSERT_EQ(procitan.Pozicije[1].Ulaz.tereti.size(), 2u);
    EXPECT_TRUE(Isti(procitan.Pozicije[1].Ulaz.tereti[1], Dio(Q, 10, 1, 4)));
    // The read project writes back to the same text, loads and version included.
    EXPECT_EQ(TekstProjekta(procitan), s);
}

TEST(TeretiProjekta, NeispravniTeretiImenujuPozicijuITeret) {
    const std::string sila = R"({"djelovanje": "G", "vrsta": "sila", "iznos": 5, "a": 1})";
    struct Slucaj {
        std::string tekst;
        std::string poruka;
    };
    for (const Slucaj& s : {
             // A version 1 file holding loads is still read; only a version above 2 is refused,
             // before any of its content is checked.
             Slucaj{Projekt("[" + sila + "]", 1), "(pročitano)"},
             Slucaj{Projekt("[" + sila + ", " + sila + "]"), "(pročitano)"},
             Slucaj{Projekt("[" + sila + "]", 3),
                    "Datoteku je spremila novija verzija Trabiona (verzija 3)."},
             Slucaj{Projekt("5"), "Pozicija 1 (A): polje tereti mora biti popis opterećenja "
                                  "(JSON niz)."},
             Slucaj{Projekt(sila), "Pozicija 1 (A): polje tereti mora biti popis opterećenja "
                                   "(JSON niz)."},
             Slucaj{Projekt("[" + sila + ", [1]]"), "Pozicija 1 (A): Opterećenje 2: nije JSON "
                                                    "objekt."},
             Slucaj{Projekt(R"([{"djelovanje": "G", "vrsta": "sila", "iznos": "5", "a": 1}])"),
                    "Pozicija 1 (A): Opterećenje 1: polje iznos mora biti broj."},
             Slucaj{Projekt(R"([{"djelovanje": "G", "vrsta": "sila", "iznos": {"x": [1, {}]},
                     "a": 1}])"),
                    "Pozicija 1 (A): Opterećenje 1: polje iznos mora biti broj."},
             Slucaj{Projekt("[" + sila + R"(, {"djelovanje": "G", "vrsta": "sila", "iznos": 5,
                     "a": 1, "a": 2}])"),
                    "Pozicija 1 (A): Opterećenje 2: polje a je navedeno dvaput."},
             Slucaj{Projekt("[], \"tereti\": []"), "Pozicija 1 (A): polje tereti je navedeno "
                                                   "dvaput."},
             // the mark after the loads still names the position
             Slucaj{R"({"format": "trabion-projekt", "verzija": 2, "pozicije": [{"tereti": [3],
                     "Oznaka": "Z"}]})",
                    "Pozicija 1 (Z): Opterećenje 1: nije JSON objekt."},
         }) {
        // Each message starts with the position's number and mark, then the load's number when a
        // single load is at fault.
        EXPECT_EQ(test::Poruka(s.tekst), s.poruka) << s.tekst;
    }
}

// A load that breaks a rule is kept: the position opens and shows the rule's message.
TEST(TeretiProjekta, TeretKojiKrsiPraviloSeZadrzava) {
    // A point load with b is kept on reading: the position is marked NeispravanUlaz with the
    // rule's message instead of the file being refused, and b is written back unchanged.
    const TProjekt p = CitajProjekt(
        Projekt(R"([{"djelovanje": "Q", "vrsta": "sila", "iznos": 5, "a": 1, "b": 2}])"));
    ASSERT_EQ(p.Pozicije.size(), 1u);
    EXPECT_EQ(p.Pozicije[0].Stanje, StanjePozicije::NeispravanUlaz);
    EXPECT_EQ(p.Pozicije[0].Poruka, "Opterećenje 1: za silu se ne zadaje kraj b.");
    EXPECT_NE(TekstProjekta(p).find("\"b\": 2.0"), std::string::npos);
}

TEST(TeretiCsv, StupacTeretaOdvojenCrtom) {
    std::vector<TRedCsv> r;
    // The tereti column uses the same text form as the command line. A bad load gives its row an
    // error, but the row is still passed on with its mark.
    CitajCsvUlaza("Oznaka;tereti;Lsv\n"
                  "A;G sila 50 2,0|Q dio 10 1,0 4,0;6\n"
                  "B;;6\n"
                  "C;G sila 50;6\n"
                  "D;Q dio 10 1 9;6\n",
                  [&](const TRedCsv& red) { r.push_back(red); });
    // All four rows arrive; the empty tereti cell of row B gives no loads and no error.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].Greska, "");
    ASSERT_EQ(r[0].Ulaz.tereti.size(), 2u);
    EXPECT_TRUE(Isti(r[0].Ulaz.tereti[1], Dio(Q, 10, 1, 4)));
    EXPECT_EQ(r[0].Ulaz.Lsv, 6);
    EXPECT_EQ(r[1].Greska, "");
    EXPECT_TRUE(r[1].Ulaz.tereti.empty());
    EXPECT_EQ(r[2].Ulaz.Oznaka, "C");
    EXPECT_EQ(r[2].Greska.rfind("Opterećenje 1: \"G sila 50\" nije opterećenje", 0), 0u)
        << r[2].Greska;
    // Row D's part load ends at 9, beyond its Lsv of 6, so the rule check reports it rather than
    // the text reader.
    EXPECT_EQ(r[3].Greska, "Opterećenje 1: kraj b mora biti veći od a i najviše svijetli "
                           "raspon Lsv.");
}
