// The durability and fire fields in every input: FIELD=VALUE, the design's JSON and the project
// file, which writes them only where they differ from their default.
#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "projekt/CitanjePolja.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/JsonUlaza.h"
#include "projekt/tests/CitanjeTesta.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace trabion;
using test::Zadani;

namespace {

// Runs CitajPolja over the defaults and returns the GreskaUlaza message, or "(pročitano)" when
// reading succeeds, so one text comparison covers both outcomes.
std::string Poruka(const std::map<std::string, std::string>& polja) {
    try {
        CitajPolja(polja, Zadani());
    } catch (const GreskaUlaza& e) {
        return e.what();
    }
    return "(pročitano)";
}

} // namespace

TEST(NovaPolja, ZadanaVrijednost) {
    const TUlaz U = Zadani();
    EXPECT_EQ(U.RazredIzlozenosti, "");
    EXPECT_EQ(U.Dcdev, 10);
    EXPECT_EQ(U.VijekUporabe, 50);
    EXPECT_EQ(U.Pozar, 0);
    EXPECT_EQ(U.RazredCelika, "B");
}

TEST(NovaPolja, CitanjeKaoUpisano) {
    // The exposure class is trimmed and upper-cased, a decimal comma is read as a decimal point,
    // and the steel class is upper-cased.
    const TUlaz U = CitajPolja({{"RazredIzlozenosti", " xd2 "},
                                {"Dcdev", "5,5"},
                                {"VijekUporabe", "100"},
                                {"Pozar", "90"},
                                {"RazredCelika", "c"}},
                               Zadani());
    EXPECT_EQ(U.RazredIzlozenosti, "XD2");
    EXPECT_EQ(U.Dcdev, 5.5);
    EXPECT_EQ(U.VijekUporabe, 100);
    EXPECT_EQ(U.Pozar, 90);
    EXPECT_EQ(U.RazredCelika, "C");
    // An empty exposure class is accepted and stays empty, the same as its default.
    EXPECT_EQ(CitajPolja({{"RazredIzlozenosti", ""}}, Zadani()).RazredIzlozenosti, "");
    EXPECT_EQ(Poruka({{"Pozar", "R60"}}), "Neispravan broj: \"R60\" (Pozar)");
    EXPECT_EQ(Poruka({{"RazredCelika", "B500B"}}),
              "Razred duktilnosti čelika mora biti A, B ili C.");
}

TEST(NovaPolja, JsonProracunaImaSvaPolja) {
    const auto j = JsonUlaza(Zadani(), OpsegUlaza::SvaPolja);
    EXPECT_EQ(j.at("RazredIzlozenosti"), "");
    EXPECT_EQ(j.at("Dcdev"), 10.0);
    EXPECT_EQ(j.at("RazredCelika"), "B");
}

TEST(NovaPolja, ProjektPiseSamoPromijenjena) {
    TProjekt projekt;
    projekt.Podaci.Naziv = "P";
    projekt.Pozicije.push_back(NovaPozicija(Zadani()));
    TUlaz U = Zadani();
    U.Oznaka = "POZ 412";
    U.Pozar = 120;
    U.RazredCelika = "A";
    projekt.Pozicije.push_back(NovaPozicija(U));
    const std::string tekst = TekstProjekta(projekt);
    // The fields at their default, an empty exposure class and Dcdev 10, are left out. Pozar
    // appears once, only for the second position where it is 120; the first position's 0 is not
    // written.
    EXPECT_EQ(tekst.find("RazredIzlozenosti"), std::string::npos);
    EXPECT_EQ(tekst.find("Dcdev"), std::string::npos);
    EXPECT_EQ(tekst.find("\"Pozar\""), tekst.rfind("\"Pozar\""));
    EXPECT_NE(tekst.find("\"Pozar\": 120.0"), std::string::npos);

    // Reading fills every omitted field with its default, as the checks on Pozar 0 and Dcdev 10
    // show.
    const TProjekt procitan = CitajProjekt(tekst);
    ASSERT_EQ(procitan.Pozicije.size(), 2u);
    EXPECT_EQ(procitan.Pozicije[0].Ulaz.Pozar, 0);
    EXPECT_EQ(procitan.Pozicije[1].Ulaz.Pozar, 120);
    EXPECT_EQ(procitan.Pozicije[1].Ulaz.RazredCelika, "A");
    EXPECT_EQ(procitan.Pozicije[1].Ulaz.Dcdev, 10);
    // Writing the read project again gives the same text, so leaving defaults out loses nothing.
    EXPECT_EQ(TekstProjekta(procitan), tekst);
}

// The fields after the 32nd are told apart like the others.
TEST(NovaPolja, DvaputNavedenoPoljeIzaTridesetDrugog) {
    try {
        CitajProjekt(R"({"format": "trabion-projekt", "verzija": 1, "naziv": "P", "pozicije": [)"
                     R"({"Oznaka": "A", "RazredCelika": "A", "RazredCelika": "C"}]})");
        // Reached only if the repeated RazredCelika is accepted; the error must name the position
        // by number and mark.
        FAIL() << "accepted";
    } catch (const GreskaUlaza& e) {
        EXPECT_STREQ(e.what(), "Pozicija 1 (A): polje RazredCelika je navedeno dvaput.");
    }
}
