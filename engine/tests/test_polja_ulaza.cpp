#include "engine/PoljaUlaza.h"
#include "engine/Ulaz.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

using namespace trabion;

namespace {

// The member type each kind promises.
bool VrstaOdgovaraClanu(const TPoljeUlaza& p) {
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
            return false;
        },
        p.Clan);
}

} // namespace

TEST(PoljaUlaza, SvakoPoljeJednomUZapisuIUnosu) {
    std::set<std::string> imena;
    std::set<const void*> clanovi;
    TUlaz U;
    for (const TPoljeUlaza& p : PoljaUlaza()) {
        EXPECT_TRUE(imena.insert(p.Ime).second) << p.Ime;
        EXPECT_TRUE(
            clanovi.insert(std::visit([&](auto c) -> const void* { return &(U.*c); }, p.Clan))
                .second)
            << p.Ime;
        EXPECT_TRUE(VrstaOdgovaraClanu(p)) << p.Ime;
        EXPECT_EQ(NadjiPolje(p.Ime), &p);
        EXPECT_EQ(&PoljeClana(p.Clan), &p);
    }
    EXPECT_EQ(NadjiPolje("Dubina"), nullptr);
    for (const TPoljeUlaza* p : PoljaRedomUnosa())
        ASSERT_NE(p, nullptr);
}

// The numeric rows come in the window's reading order, 0 to 22 without a gap.
TEST(PoljaUlaza, RedoviProzoraRedomUnosa) {
    int sljedeci = 0;
    for (const TPoljeUlaza* p : PoljaRedomUnosa())
        if (p->Red >= 0) {
            EXPECT_EQ(p->Red, sljedeci) << p->Ime;
            EXPECT_EQ(&PoljeReda(sljedeci), p);
            ++sljedeci;
        }
    EXPECT_EQ(sljedeci, 23);
    EXPECT_EQ(NatpisPolja(5, 2), "Svijetli razmak do susj. rebra [cm]");
    EXPECT_EQ(NatpisPolja(5, 1), "Svijetli razmak rebara lijevo [cm]");
    EXPECT_EQ(std::string(PoljeReda(22).Ime), "BrojGornjih");
}
