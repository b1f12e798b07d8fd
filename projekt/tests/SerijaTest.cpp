/*
 * Tests the batch run over a project file and over CSV text. The whole input is read before any
 * callback fires. One overview with the project name and the widest mark comes first. Then each
 * position reaches the second callback with a label saying where it came from. TZapis records both
 * callbacks so the tests can check their counts and order.
 */
#include "projekt/Serija.h"

#include "engine/Greska.h"
#include "projekt/TablicaRezultata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace trabion;

namespace {

std::string TekstSerije(const std::string& pozicije) {
    return R"({"format": "trabion-projekt", "verzija": 1, "naziv": "Kat 4", "pozicije": [)" +
           pozicije + "]}";
}

struct TZapis {
    std::vector<TPregledSerije> pocetci;
    std::vector<std::string> gdje;
    TPocetakSerije Pocni() {
        return [this](const TPregledSerije& p) { pocetci.push_back(p); };
    }
    TGotovaPozicija Gotova() {
        return [this](const TPozicijaProjekta&, const std::string& g) { gdje.push_back(g); };
    }
};

// A file that breaks after its first positions gives nothing before the error.
TEST(Serija, AProjectFileIsCheckedWholeBeforeTheFirstPosition) {
    // Each ending breaks the file in a different way: an unreadable number, cut-off JSON, and a
    // mark already used by P1. All three must stop the run with no callbacks.
    for (const std::string& kraj :
         {std::string(R"({"Oznaka": "P3", "Lsv": "x"})"), std::string(R"({"Oznaka": "P3",)"),
          std::string(R"({"Oznaka": "P1"})")}) {
        TZapis z;
        const std::string tekst = TekstSerije(R"({"Oznaka": "P1"}, {"Oznaka": "P2"}, )" + kraj);
        EXPECT_THROW(ProracunajProjekt(tekst, z.Pocni(), z.Gotova()), GreskaUlaza) << kraj;
        EXPECT_TRUE(z.pocetci.empty()) << kraj;
        EXPECT_TRUE(z.gdje.empty()) << kraj;
    }
}

TEST(Serija, TheOverviewComesFirstWithTheNameAndTheWidestMark) {
    TZapis z;
    ProracunajProjekt(
        TekstSerije(R"({"Oznaka": "P1"}, {"Oznaka": "Greda uz stubište 12345", "dg": -5})"),
        z.Pocni(), z.Gotova());
    ASSERT_EQ(z.pocetci.size(), 1u);
    EXPECT_EQ(z.pocetci[0].Podaci.Naziv, "Kat 4");
    // The overview's width comes from the longest mark, even though that position's dg is invalid.
    EXPECT_EQ(z.pocetci[0].SirinaOznake, SirinaStupcaOznake("Greda uz stubište 12345"));
    EXPECT_EQ(z.gdje, (std::vector<std::string>{"Pozicija 1 (P1)",
                                                "Pozicija 2 (Greda uz stubište 12345)"}));

    TZapis csv;
    // The second row's Lsv is not a number, yet the row still reaches the callback, and its mark
    // still widens the column.
    ProracunajCsv("Oznaka;Lsv\nG1;5\nDugačka oznaka grede;pet\n", csv.Pocni(), csv.Gotova());
    ASSERT_EQ(csv.pocetci.size(), 1u);
    EXPECT_EQ(csv.pocetci[0].Podaci.Naziv, "");
    EXPECT_EQ(csv.pocetci[0].SirinaOznake, SirinaStupcaOznake("Dugačka oznaka grede"));
    EXPECT_EQ(csv.gdje.size(), 2u) << "a bad row still has its row";
}

} // namespace
