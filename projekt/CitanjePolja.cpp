#include "projekt/CitanjePolja.h"

#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"

namespace trabion {

namespace {

[[noreturn]] void NeispravnaVrijednost(const std::string& polje, const std::string& vrijednost) {
    throw GreskaUlaza("Neispravna vrijednost: " + polje + "=\"" + vrijednost + "\"");
}

uint8_t CitajPresjek(const std::string& v) {
    const std::string t = Obrezi(v);
    if (t == "0" || t == "pravokutni")
        return 0;
    if (t == "1" || t == "T")
        return 1;
    if (t == "2" || t == "poluT")
        return 2;
    NeispravnaVrijednost("Presjek", v);
}

int32_t CitajRazred(const std::string& v) {
    const std::string t = Obrezi(v);
    for (int i = 0; i < int(RazrediBetona.size()); ++i)
        if (t == std::to_string(i) || t == RazrediBetona[i])
            return i;
    NeispravnaVrijednost("RazredBetona", v);
}

bool CitajDaNe(const std::string& v) {
    const std::string t = Obrezi(v);
    if (t == "1" || t == "true")
        return true;
    if (t == "0" || t == "false")
        return false;
    NeispravnaVrijednost("VlastitaTezina", v);
}

} // namespace

TUlaz CitajPolja(const std::map<std::string, std::string>& polja, const TUlaz& osnova) {
    for (const auto& [ime, vrijednost] : polja)
        if (!NadjiPolje(ime))
            throw GreskaUlaza("Nepoznato polje: " + ime);

    TUlaz U = osnova;
    double donjih = U.BrojDonjih;
    double gornjih = U.BrojGornjih;
    // In the window's order, each value stored as soon as it is read: a label can depend on the
    // section type read before it.
    for (const TPoljeUlaza* p : PoljaRedomUnosa()) {
        const auto it = polja.find(p->Ime);
        if (it == polja.end())
            continue;
        const std::string& v = it->second;
        const auto broj = [&] {
            const auto procitano = ProcitajBroj(v);
            if (!procitano)
                throw GreskaUlaza(
                    PorukaNeispravanBroj(v, p->Red >= 0 ? NatpisPolja(p->Red, U.Presjek) : p->Ime));
            return *procitano;
        };
        switch (p->Vrsta) {
        case VrstaPolja::Tekst:
            U.*std::get<std::string TUlaz::*>(p->Clan) = Obrezi(v);
            break;
        case VrstaPolja::Broj:
            U.*BrojcaniClan(*p) = broj();
            break;
        case VrstaPolja::CijeliBroj: {
            const auto clan = std::get<int32_t TUlaz::*>(p->Clan);
            const double procitano = broj();
            U.*clan = BrojSipki(procitano);
            (clan == &TUlaz::BrojDonjih ? donjih : gornjih) = procitano;
            break;
        }
        case VrstaPolja::DaNe:
            U.*std::get<bool TUlaz::*>(p->Clan) = CitajDaNe(v);
            break;
        case VrstaPolja::Presjek:
            U.*std::get<uint8_t TUlaz::*>(p->Clan) = CitajPresjek(v);
            break;
        case VrstaPolja::RazredBetona:
            U.*std::get<int32_t TUlaz::*>(p->Clan) = CitajRazred(v);
            break;
        case VrstaPolja::KlasaCementa:
            U.*std::get<char TUlaz::*>(p->Clan) = ProcitajKlasuCementa(v);
            break;
        case VrstaPolja::Izbor:
            U.*std::get<std::string TUlaz::*>(p->Clan) = ProcitajIzbor(v);
            break;
        }
    }
    ProvjeriUlaz(U, donjih, gornjih);
    return U;
}

} // namespace trabion
