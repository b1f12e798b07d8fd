#include "projekt/CitanjePolja.h"

#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Ulaz.h"
#include "projekt/VrijednostPolja.h"

namespace trabion {

void ProvjeriImePolja(const std::string& ime) {
    if (!NadjiPolje(ime))
        throw GreskaUlaza("Nepoznato polje: " + ZaPoruku(ime));
}

TUlaz CitajPolja(const std::map<std::string, std::string>& polja, const TUlaz& osnova) {
    for (const auto& [ime, vrijednost] : polja)
        ProvjeriImePolja(ime);

    TUlaz U = osnova;
    // In the window's order, each value stored as soon as it is read: a label can depend on the
    // section type read before it.
    for (const TPoljeUlaza& p : PoljaUlaza()) {
        const auto it = polja.find(p.Ime);
        if (it == polja.end())
            continue;
        const std::string natpis =
            p.Kontrola == KontrolaPolja::Broj ? NatpisPolja(p, U.Presjek) : p.Ime;
        UpisiVrijednost(p, VrijednostIzTeksta(p, it->second, natpis), U);
    }
    ProvjeriUlaz(U);
    return U;
}

} // namespace trabion
