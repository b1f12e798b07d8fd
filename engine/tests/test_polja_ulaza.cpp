/*
 * Checks the table of input fields, which ties each member of TUlaz to a name, a kind of value, a
 * window control and, for lists, its choices. Each entry holds a member pointer in the variant
 * Clan, which std::visit applies to a TUlaz to reach the member. Lookups by name, by member and by
 * index must all return the same entry. Two orders of the same entries are checked:
 * PoljaRedomZapisa for files and PoljaUlaza, grouped, for the window. Every choice must survive
 * writing with UpisiVrijednost and reading back with IndeksIzbora, and a stored value that no
 * choice holds reads back as -1.
 */
#include "engine/PoljaUlaza.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

using namespace trabion;

namespace {

// The member type each kind promises.
bool VrstaOdgovaraClanu(const TPoljeUlaza& p) {
    // std::visit calls the lambda with whatever member-pointer type the variant holds. T is that
    // member's type, with const and reference stripped, found by applying the pointer to a TUlaz
    // lvalue in an unevaluated context.
    return std::visit(
        [&](auto clan) {
            using T = std::remove_cvref_t<decltype(std::declval<TUlaz&>().*clan)>;
            switch (p.Vrsta) {
            case VrstaPolja::Tekst:
            case VrstaPolja::Izbor:
                return std::is_same_v<T, std::string>;
            case VrstaPolja::Broj:
                return std::is_same_v<T, double>;
            case VrstaPolja::CijeliBroj:
            case VrstaPolja::RazredBetona:
                return std::is_same_v<T, int32_t>;
            case VrstaPolja::DaNe:
                return std::is_same_v<T, bool>;
            case VrstaPolja::Presjek:
                return std::is_same_v<T, uint8_t>;
            case VrstaPolja::KlasaCementa:
                return std::is_same_v<T, char>;
            }
            // Reached only for a Vrsta outside the listed enumerators, which then fails the check.
            return false;
        },
        p.Clan);
}

} // namespace

TEST(PoljaUlaza, SvakoPoljeJednomUZapisuIUnosu) {
    // insert returns false in .second when the key is already present, so each set flags
    // duplicates.
    std::set<std::string> imena;
    std::set<const void*> clanovi;
    TUlaz U;
    for (const TPoljeUlaza& p : PoljaUlaza()) {
        EXPECT_TRUE(imena.insert(p.Ime).second) << p.Ime;
        // Member pointers of different types can't be compared directly. The addresses of the
        // members within one TUlaz can, so two entries naming the same member collide here.
        EXPECT_TRUE(
            clanovi.insert(std::visit([&](auto c) -> const void* { return &(U.*c); }, p.Clan))
                .second)
            << p.Ime;
        EXPECT_TRUE(VrstaOdgovaraClanu(p)) << p.Ime;
        // Each route must give the same entry by address, not an equal copy. That holds only if
        // every call to PoljaUlaza() sees the same storage.
        EXPECT_EQ(NadjiPolje(p.Ime), &p);
        EXPECT_EQ(&PoljeClana(p.Clan), &p);
        EXPECT_EQ(&PoljaUlaza()[IndeksPolja(p)], &p);
    }
    // A name not in the table gives nullptr.
    EXPECT_EQ(NadjiPolje("Dubina"), nullptr);
    // The file order must hold the same entries once each. A repeated entry would shrink the set
    // below the table's size, and a null entry would be counted.
    std::set<const TPoljeUlaza*> zapis(PoljaRedomZapisa().begin(), PoljaRedomZapisa().end());
    EXPECT_EQ(zapis.size(), PoljaUlaza().size());
    EXPECT_EQ(zapis.count(nullptr), 0u);
}

// Files keep the record's order, which is not the window's (the window shows psi2 before the
// self-weight check box and the cement class last of its group).
TEST(PoljaUlaza, RedZapisaJeRedClanova) {
    std::vector<std::string> imena;
    for (const TPoljeUlaza* p : PoljaRedomZapisa())
        imena.push_back(p->Ime);
    const std::vector<std::string> ocekivano = {"Oznaka",
                                                "Presjek",
                                                "Lsv",
                                                "bsup",
                                                "bw",
                                                "h",
                                                "hf",
                                                "RazmakL",
                                                "RazmakD",
                                                "beffZad",
                                                "g",
                                                "q",
                                                "VlastitaTezina",
                                                "psi2",
                                                "RazredBetona",
                                                "fyk",
                                                "Es",
                                                "gamaC",
                                                "gamaS",
                                                "alfaCC",
                                                "cnom",
                                                "dg",
                                                "wmax",
                                                "ProgibL",
                                                "RH",
                                                "t0",
                                                "KlasaCementa",
                                                "phiZad",
                                                "BrojDonjih",
                                                "BrojGornjih",
                                                "RazredIzlozenosti",
                                                "Dcdev",
                                                "VijekUporabe",
                                                "Pozar",
                                                "RazredCelika"};
    // Adding a field to the record means adding its name here, in file order.
    EXPECT_EQ(imena, ocekivano);
}

// The window builds its panel from the table: the groups come in order, every control can
// hold its field's kind, and lists and option buttons have their choices.
TEST(PoljaUlaza, TablicaGradiProzor) {
    const auto polja = PoljaUlaza();
    for (std::size_t i = 0; i < polja.size(); ++i) {
        const TPoljeUlaza& p = polja[i];
        // each group in one run, in the panel's order
        if (i > 0) {
            // Grupa never decreases along the table, so each group forms one contiguous run.
            EXPECT_LE(polja[i - 1].Grupa, p.Grupa) << p.Ime;
        }
        switch (p.Kontrola) {
        case KontrolaPolja::Tekst:
            EXPECT_EQ(p.Vrsta, VrstaPolja::Tekst) << p.Ime;
            break;
        case KontrolaPolja::Broj:
            EXPECT_TRUE(p.Vrsta == VrstaPolja::Broj || p.Vrsta == VrstaPolja::CijeliBroj) << p.Ime;
            break;
        case KontrolaPolja::Izbor:
            // A list can also hold plain numbers. VijekUporabe and Pozar store doubles, as the
            // test below shows.
            EXPECT_TRUE(p.Vrsta == VrstaPolja::RazredBetona ||
                        p.Vrsta == VrstaPolja::KlasaCementa || p.Vrsta == VrstaPolja::Izbor ||
                        p.Vrsta == VrstaPolja::Broj)
                << p.Ime;
            EXPECT_FALSE(p.Izbori.empty()) << p.Ime;
            break;
        case KontrolaPolja::Kvacica:
            EXPECT_EQ(p.Vrsta, VrstaPolja::DaNe) << p.Ime;
            break;
        case KontrolaPolja::Gumbi:
            EXPECT_EQ(p.Vrsta, VrstaPolja::Presjek) << p.Ime;
            // One option button for each section index, 0, 1 and 2, which VrijediZaPresjek takes
            // below.
            EXPECT_EQ(p.Izbori.size(), 3u) << p.Ime;
            break;
        case KontrolaPolja::Nema:
            break;
        }
        // A field has no control exactly when its label is empty. Natpis is dereferenced, so it
        // must never be null.
        EXPECT_EQ(p.Kontrola == KontrolaPolja::Nema, *p.Natpis == '\0') << p.Ime;
        // Display labels are optional. When present, there is one for each choice.
        EXPECT_TRUE(p.NatpisiIzbora.empty() || p.NatpisiIzbora.size() == p.Izbori.size()) << p.Ime;
    }
}

// Each choice a list or the option buttons offer is a value the rules accept, and the panel
// finds it again in the input it stored it in.
TEST(PoljaUlaza, SvakiIzborJeIspravanIVracaSe) {
    for (const TPoljeUlaza& p : PoljaUlaza()) {
        for (std::size_t i = 0; i < p.Izbori.size(); ++i) {
            // Each choice starts from a fresh default input, so an earlier choice cannot mask a
            // failure.
            TUlaz U;
            ZadaniUlaz(U);
            UpisiVrijednost(p, VrijednostIzbora(p, i), U);
            EXPECT_EQ(IndeksIzbora(p, U), int(i)) << p.Ime << " " << i;
            EXPECT_NO_THROW(ProvjeriUlaz(U)) << p.Ime << " " << p.Izbori[i];
        }
    }
}

TEST(PoljaUlaza, IzboriTrajnostiPozaraICelika) {
    // Each case lists the member, the labels the list shows and the values it stores. A label and
    // its value can differ: "bez provjere" stores "" for the exposure class and 0 for fire.
    const struct {
        ClanUlaza clan;
        std::vector<std::string> prikazano;
        std::vector<VrijednostPolja> vrijednosti;
    } slucajevi[] = {
        {&TUlaz::RazredIzlozenosti,
         {"bez provjere", "X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2",
          "XS3"},
         {"", "X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"}},
        {&TUlaz::VijekUporabe, {"50", "100"}, {50.0, 100.0}},
        {&TUlaz::Pozar,
         {"bez provjere", "R30", "R60", "R90", "R120", "R180", "R240"},
         {0.0, 30.0, 60.0, 90.0, 120.0, 180.0, 240.0}},
        {&TUlaz::RazredCelika, {"A", "B", "C"}, {"A", "B", "C"}},
    };
    for (const auto& s : slucajevi) {
        const TPoljeUlaza& p = PoljeClana(s.clan);
        EXPECT_EQ(p.Kontrola, KontrolaPolja::Izbor) << p.Ime;
        ASSERT_EQ(p.Izbori.size(), s.prikazano.size()) << p.Ime;
        for (std::size_t i = 0; i < p.Izbori.size(); ++i) {
            EXPECT_EQ(NatpisIzbora(p, i), s.prikazano[i]) << p.Ime;
            EXPECT_EQ(VrijednostIzbora(p, i), VrijednostPolja(s.vrijednosti[i])) << p.Ime << i;
        }
    }
}

// A value no choice holds (from a file) leaves the list without a choice.
TEST(PoljaUlaza, VrijednostIzvanIzboraNemaIzbor) {
    TUlaz U;
    ZadaniUlaz(U);
    // Values that no list offers, as a file might carry them.
    U.Pozar = 45;
    U.VijekUporabe = 75;
    U.RazredIzlozenosti = "XC9";
    U.RazredCelika = "D";
    U.RazredBetona = 7;
    U.KlasaCementa = 'X';
    for (const ClanUlaza clan :
         {ClanUlaza(&TUlaz::Pozar), ClanUlaza(&TUlaz::VijekUporabe),
          ClanUlaza(&TUlaz::RazredIzlozenosti), ClanUlaza(&TUlaz::RazredCelika),
          ClanUlaza(&TUlaz::RazredBetona), ClanUlaza(&TUlaz::KlasaCementa)})
        EXPECT_EQ(IndeksIzbora(PoljeClana(clan), U), -1) << PoljeClana(clan).Ime;
}

// Only the named members are copied. Es was changed in iz to 190, but u keeps its default of 200.
TEST(PoljaUlaza, PrepisiPoljeNosiSamoTajClan) {
    TUlaz iz, u;
    ZadaniUlaz(iz);
    ZadaniUlaz(u);
    iz.fyk = 550;
    iz.RazredIzlozenosti = "XC3";
    iz.Es = 190;
    PrepisiPolje(PoljeClana(&TUlaz::fyk), iz, u);
    PrepisiPolje(PoljeClana(&TUlaz::RazredIzlozenosti), iz, u);
    EXPECT_EQ(u.fyk, 550);
    EXPECT_EQ(u.RazredIzlozenosti, "XC3");
    EXPECT_EQ(u.Es, 200);
}

// Which rows the window enables for each section type, and the half-T's own label.
TEST(PoljaUlaza, PresjeciPolja) {
    const struct {
        ClanUlaza clan;
        bool pravokutni, t, poluT;
    } slucajevi[] = {
        {&TUlaz::hf, false, true, true},       {&TUlaz::RazmakL, false, true, true},
        {&TUlaz::RazmakD, false, true, false}, {&TUlaz::beffZad, false, true, true},
        {&TUlaz::bw, true, true, true},        {&TUlaz::Presjek, true, true, true},
    };
    for (const auto& s : slucajevi) {
        const TPoljeUlaza& p = PoljeClana(s.clan);
        // Index 0, 1 or 2 chooses the section type. RazmakD applies only to type 1.
        EXPECT_EQ(VrijediZaPresjek(p, 0), s.pravokutni) << p.Ime;
        EXPECT_EQ(VrijediZaPresjek(p, 1), s.t) << p.Ime;
        EXPECT_EQ(VrijediZaPresjek(p, 2), s.poluT) << p.Ime;
        // no section chosen (an index out of range from a file): only the rows of all sections
        EXPECT_EQ(VrijediZaPresjek(p, -1), s.pravokutni && s.t && s.poluT) << p.Ime;
    }
    const TPoljeUlaza& razmak = PoljeClana(&TUlaz::RazmakL);
    // The label can depend on the section: RazmakL gets a different label for type 2, while h
    // keeps its own.
    EXPECT_EQ(NatpisPolja(razmak, 2), "Svijetli razmak do susj. rebra [cm]");
    EXPECT_EQ(NatpisPolja(razmak, 1), "Svijetli razmak rebara lijevo [cm]");
    EXPECT_EQ(NatpisPolja(PoljeClana(&TUlaz::h), 2), "Visina presjeka h [cm]");
}
