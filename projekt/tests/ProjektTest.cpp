/*
 * Exercises the position list of a project: picking the next free mark, then adding, duplicating,
 * moving and deleting positions, and the design state each position carries. A new or duplicated
 * position takes a mark not yet used. The mark counts up from its trailing number and keeps the
 * number's width, or takes " 2" when there is no number. ProracunajPoziciju moves a position from
 * NijeProracunata to Zadovoljava, NeZadovoljava or NeispravanUlaz. DodajPoziciju adds an
 * undesigned position, while UdvostruciPoziciju keeps the original's result.
 */
#include "projekt/Projekt.h"
#include "engine/Tablice.h"

#include <gtest/gtest.h>

using namespace trabion;

namespace {

// Each position starts from the default input and differs only in its mark.
TProjekt SOznakama(std::initializer_list<const char*> oznake) {
    TProjekt projekt;
    for (const char* o : oznake) {
        TUlaz U;
        ZadaniUlaz(U);
        U.Oznaka = o;
        projekt.Pozicije.push_back(NovaPozicija(U));
    }
    return projekt;
}

std::vector<std::string> Oznake(const TProjekt& projekt) {
    std::vector<std::string> o;
    for (const auto& P : projekt.Pozicije)
        o.push_back(P.Ulaz.Oznaka);
    return o;
}

} // namespace

TEST(Projekt, SljedecaSlobodnaOznaka) {
    struct Slucaj {
        std::initializer_list<const char*> postojece;
        const char* od;
        const char* sljedeca;
    };
    for (const Slucaj& s : {
             Slucaj{{"POZ 411"}, "POZ 411", "POZ 412"},
             Slucaj{{"POZ 411", "POZ 412", "POZ 414"}, "POZ 411", "POZ 413"},
             Slucaj{{"POZ 412", "POZ 413"}, "POZ 412", "POZ 414"},
             Slucaj{{"A-09"}, "A-09", "A-10"},
             Slucaj{{"G99"}, "G99", "G100"},
             Slucaj{{"Greda"}, "Greda", "Greda 2"},
             Slucaj{{"Greda", "Greda 2"}, "Greda", "Greda 3"},
             Slucaj{{}, "POZ 411", "POZ 412"},
             Slucaj{{"99999999999999999999"}, "99999999999999999999", "100000000000000000000"},
         }) {
        EXPECT_EQ(SljedecaOznaka(SOznakama(s.postojece), s.od), s.sljedeca) << s.od;
    }
}

TEST(Projekt, DodajUdvostruciObrisiPomakni) {
    TProjekt projekt = SOznakama({"POZ 411", "POZ 412"});
    ProracunajPoziciju(projekt.Pozicije[0]);
    ASSERT_EQ(projekt.Pozicije[0].Stanje, StanjePozicije::Zadovoljava);

    TUlaz uzor = projekt.Pozicije[0].Ulaz;
    uzor.Lsv = 6.5;
    // The new position goes to the end at index 2 and takes the next free mark, POZ 413. It gets
    // its Lsv from the template but is not designed.
    EXPECT_EQ(DodajPoziciju(projekt, uzor), 2u);
    EXPECT_EQ(Oznake(projekt), (std::vector<std::string>{"POZ 411", "POZ 412", "POZ 413"}));
    EXPECT_EQ(projekt.Pozicije[2].Ulaz.Lsv, 6.5);
    EXPECT_EQ(projekt.Pozicije[2].Stanje, StanjePozicije::NijeProracunata);

    // A duplicate keeps its original's design, under a new mark right after it.
    EXPECT_EQ(UdvostruciPoziciju(projekt, 0), 1u);
    // The duplicate of POZ 411 gets POZ 414 because 412 and 413 are taken, and it sits at index 1,
    // right after its original.
    EXPECT_EQ(Oznake(projekt),
              (std::vector<std::string>{"POZ 411", "POZ 414", "POZ 412", "POZ 413"}));
    EXPECT_EQ(projekt.Pozicije[1].Stanje, StanjePozicije::Zadovoljava);
    EXPECT_EQ(projekt.Pozicije[1].Rez.MEd, projekt.Pozicije[0].Rez.MEd);

    // Moving the first position up or the last one down changes nothing and returns the same
    // index; the other two calls swap neighbours.
    EXPECT_EQ(PomakniGore(projekt, 0), 0u);
    EXPECT_EQ(PomakniDolje(projekt, 3), 3u);
    EXPECT_EQ(PomakniDolje(projekt, 1), 2u);
    EXPECT_EQ(PomakniGore(projekt, 3), 2u);
    EXPECT_EQ(Oznake(projekt),
              (std::vector<std::string>{"POZ 411", "POZ 412", "POZ 413", "POZ 414"}));

    ObrisiPoziciju(projekt, 1);
    EXPECT_EQ(Oznake(projekt), (std::vector<std::string>{"POZ 411", "POZ 413", "POZ 414"}));
    EXPECT_EQ(IndeksOznake(projekt, "POZ 414"), 2);
    // IndeksOznake returns -1 for a mark that is no longer present.
    EXPECT_EQ(IndeksOznake(projekt, "POZ 412"), -1);
}

TEST(Projekt, StanjaProracuna) {
    TUlaz U;
    ZadaniUlaz(U);
    TPozicijaProjekta P = NovaPozicija(U);
    EXPECT_EQ(P.Stanje, StanjePozicije::NijeProracunata);
    ProracunajPoziciju(P);
    EXPECT_EQ(P.Stanje, StanjePozicije::Zadovoljava);
    EXPECT_GT(P.Rez.MEd, 0);

    // Twenty bars do not fit in the web: a result, not an error.
    P.Ulaz.BrojDonjih = 20;
    ProracunajPoziciju(P);
    EXPECT_EQ(P.Stanje, StanjePozicije::NeZadovoljava);
    EXPECT_FALSE(P.Rez.SavijanjeOK);
    EXPECT_EQ(P.Poruka, "");

    // A broken rule keeps the input as it is and drops the last design.
    P.Ulaz.h = 10;
    ProracunajPoziciju(P);
    EXPECT_EQ(P.Stanje, StanjePozicije::NeispravanUlaz);
    EXPECT_EQ(P.Poruka, "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm.");
    EXPECT_EQ(P.Ulaz.h, 10);
    EXPECT_EQ(P.Rez.MEd, 0);
    // NovaPozicija checks the input as well, so a position made from a broken input already
    // carries the same message.
    EXPECT_EQ(NovaPozicija(P.Ulaz).Poruka, P.Poruka);
}
