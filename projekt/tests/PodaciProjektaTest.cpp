// The project's data in the project file: written only when given, the version raised by them.
#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/Serija.h"
#include "projekt/tests/CitanjeTesta.h"

#include <gtest/gtest.h>

using namespace trabion;

namespace {

// Builds a project with the given data and one position at the default input, so the file has the
// header followed by a list of positions.
TProjekt JednaPozicija(const TPodaciProjekta& podaci) {
    TProjekt projekt;
    projekt.Podaci = podaci;
    TUlaz U;
    ZadaniUlaz(U);
    projekt.Pozicije.push_back(NovaPozicija(U));
    return projekt;
}

// The file text up to the list of positions.
std::string ZaglavljeDatoteke(const TProjekt& projekt) {
    const std::string tekst = TekstProjekta(projekt);
    // Cuts at the indented "pozicije" key, so the result ends just after the last project-data
    // line. If the key were absent, find gives npos and substr keeps the whole text.
    return tekst.substr(0, tekst.find("  \"pozicije\""));
}

using trabion::test::Poruka;

} // namespace

TEST(PodaciProjekta, PisanjeCitanjeSvihPodataka) {
    const TPodaciProjekta podaci{"Kat 4", "Stambena zgrada \"Lipa\", Zagreb", "Grad Zagreb",
                                 "I. Horvat, dipl. ing. građ.", "T-12/2026"};
    const TProjekt projekt = JednaPozicija(podaci);
    // The expected text fixes the written order: format, version, name, then the four newer
    // fields. Quotes inside values are escaped as in JSON.
    EXPECT_EQ(ZaglavljeDatoteke(projekt), R"({
  "format": "trabion-projekt",
  "verzija": 2,
  "naziv": "Kat 4",
  "gradjevina": "Stambena zgrada \"Lipa\", Zagreb",
  "investitor": "Grad Zagreb",
  "projektant": "I. Horvat, dipl. ing. građ.",
  "brojProjekta": "T-12/2026",
)");
    const TProjekt procitan = CitajProjekt(TekstProjekta(projekt));
    EXPECT_EQ(procitan.Podaci.Naziv, podaci.Naziv);
    EXPECT_EQ(procitan.Podaci.Gradjevina, podaci.Gradjevina);
    EXPECT_EQ(procitan.Podaci.Investitor, podaci.Investitor);
    EXPECT_EQ(procitan.Podaci.Projektant, podaci.Projektant);
    EXPECT_EQ(procitan.Podaci.BrojProjekta, podaci.BrojProjekta);
    // Writing what was read gives identical text, so these fields survive a full round trip.
    EXPECT_EQ(TekstProjekta(procitan), TekstProjekta(projekt));
}

// Each of the four is enough for version 2 and written alone; the name alone is version 1's.
TEST(PodaciProjekta, VerzijaDvaSamoSPodatkomKojiVerzijaJedanNijePoznavala) {
    struct Slucaj {
        // A pointer to the one data member each case sets, so every case fills exactly one field
        // and leaves the others empty.
        std::string TPodaciProjekta::*clan;
        std::string tekst;
        std::string zaglavlje;
    };
    // The start shared by every expected header; each case supplies the rest from the version line
    // on.
    const std::string prije = "{\n  \"format\": \"trabion-projekt\",\n";
    for (const Slucaj& s : std::initializer_list<Slucaj>{
             {&TPodaciProjekta::Naziv, "", "  \"verzija\": 1,\n  \"naziv\": \"\",\n"},
             {&TPodaciProjekta::Naziv, "Kat 4", "  \"verzija\": 1,\n  \"naziv\": \"Kat 4\",\n"},
             {&TPodaciProjekta::Gradjevina, "Škola",
              "  \"verzija\": 2,\n  \"naziv\": \"\",\n  \"gradjevina\": \"Škola\",\n"},
             {&TPodaciProjekta::Investitor, "Općina",
              "  \"verzija\": 2,\n  \"naziv\": \"\",\n  \"investitor\": \"Općina\",\n"},
             {&TPodaciProjekta::Projektant, "Ured d.o.o.",
              "  \"verzija\": 2,\n  \"naziv\": \"\",\n  \"projektant\": \"Ured d.o.o.\",\n"},
             {&TPodaciProjekta::BrojProjekta, "7",
              "  \"verzija\": 2,\n  \"naziv\": \"\",\n  \"brojProjekta\": \"7\",\n"},
         }) {
        TPodaciProjekta podaci;
        podaci.*s.clan = s.tekst;
        const TProjekt projekt = JednaPozicija(podaci);
        EXPECT_EQ(ZaglavljeDatoteke(projekt), prije + s.zaglavlje);
        // Each single-field file reads back and rewrites to the same text, whichever version it
        // was written with.
        EXPECT_EQ(TekstProjekta(CitajProjekt(TekstProjekta(projekt))), TekstProjekta(projekt));
    }
}

// A version 2 file of extra loads keeps its version with the data; the data do not lower it.
TEST(PodaciProjekta, VerzijaTeretaOstaje) {
    TPodaciProjekta podaci;
    podaci.Gradjevina = "Škola";
    TProjekt projekt = JednaPozicija(podaci);
    // One point load already needs version 2, so this checks that project data do not turn the
    // version back to 1.
    projekt.Pozicije[0].Ulaz.tereti.push_back({TDjelovanje::Q, TVrstaTereta::Sila, 20, 2.5, {}});
    EXPECT_NE(TekstProjekta(projekt).find("\"verzija\": 2,"), std::string::npos);
}

TEST(PodaciProjekta, KrivaVrstaOdbijena) {
    // Each case adds one key to a version 2 header and closes the object with no pozicije key, so
    // the error comes from that key alone.
    const std::string vrh = R"({"format": "trabion-projekt", "verzija": 2, )";
    struct Slucaj {
        std::string kljucIVrijednost;
        std::string poruka;
    };
    for (const Slucaj& s : std::initializer_list<Slucaj>{
             {R"("gradjevina": 4)", "Ključ \"gradjevina\" mora biti tekst."},
             {R"("investitor": null)", "Ključ \"investitor\" mora biti tekst."},
             {R"("projektant": ["A"])", "Ključ \"projektant\" mora biti tekst."},
             {R"("brojProjekta": 12)", "Ključ \"brojProjekta\" mora biti tekst."},
             {R"("gradjevina": "A", "gradjevina": "B")", "Ključ \"gradjevina\" je naveden dvaput."},
             {R"("broj_projekta": "12")", "Nepoznat ključ \"broj_projekta\" u datoteci projekta."},
         }) {
        // A wrong type, a repeated key and an unknown key each give their own message naming the
        // key.
        EXPECT_EQ(Poruka(vrh + s.kljucIVrijednost + "}"), s.poruka) << s.kljucIVrijednost;
    }
}

// The batch reads the data before it designs the first position.
TEST(PodaciProjekta, SerijaIhPredajePrijePozicija) {
    // The empty fourth field is handed on as empty while the others keep their text.
    const std::string tekst = TekstProjekta(JednaPozicija({"Kat 4", "Škola", "Općina", "", "7"}));
    std::vector<TPodaciProjekta> pocetci;
    std::size_t pozicije = 0;
    // The first callback collects the batch overview. The second runs per position and checks that
    // the overview has already arrived exactly once.
    ProracunajProjekt(
        tekst, [&](const TPregledSerije& p) { pocetci.push_back(p.Podaci); },
        [&](const TPozicijaProjekta&, const std::string&) {
            EXPECT_EQ(pocetci.size(), 1u);
            ++pozicije;
        });
    ASSERT_EQ(pocetci.size(), 1u);
    EXPECT_EQ(pocetci[0].Gradjevina, "Škola");
    EXPECT_EQ(pocetci[0].Investitor, "Općina");
    EXPECT_EQ(pocetci[0].Projektant, "");
    EXPECT_EQ(pocetci[0].BrojProjekta, "7");
    EXPECT_EQ(pozicije, 1u);
}
