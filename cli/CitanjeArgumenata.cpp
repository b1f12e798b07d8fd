/*
 * Turns a map of field names to text values into a beam input. Unknown names are rejected first.
 * The known values then overwrite the default beam one by one, and the whole input is checked at
 * the end. Numbers go through ProcitajBroj. The section, the concrete class and the self-weight
 * flag each accept either a number or a word. Every bad value throws GreskaUlaza naming the field.
 */
#include "cli/CitanjeArgumenata.h"

#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"

#include <set>

namespace trabion {

namespace {

// Index i must name the same member as ImenaPolja[i], since CitajPolja pairs the two. Indices 0 to
// 20 are the numeric rows; 21 and above give nullptr.
double* PoljeRedaU(TUlaz& U, int i) {
    double* const polja[] = {&U.Lsv,     &U.bsup,    &U.bw,    &U.h,      &U.hf,   &U.RazmakL,
                             &U.RazmakD, &U.beffZad, &U.g,     &U.q,      &U.psi2, &U.cnom,
                             &U.dg,      &U.gamaC,   &U.gamaS, &U.alfaCC, &U.wmax, &U.ProgibL,
                             &U.RH,      &U.t0,      &U.phiZad};
    return i < 21 ? polja[i] : nullptr;
}

[[noreturn]] void NeispravnaVrijednost(const std::string& polje, const std::string& vrijednost) {
    throw GreskaUlaza("Neispravna vrijednost: " + polje + "=\"" + vrijednost + "\"");
}

// The text is trimmed before matching, so " T " gives 1. Anything unmatched throws, so no path
// returns without a value.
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
    // Each class matches either its index or its name in RazrediBetona; for example, "0" selects
    // the first class.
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

TUlaz CitajPolja(const std::map<std::string, std::string>& polja) {
    // Built once, on the first call: the names in ImenaPolja plus the fields that are read
    // separately below.
    static const std::set<std::string> poznata = [] {
        std::set<std::string> s(ImenaPolja.begin(), ImenaPolja.end());
        s.insert(
            {"Oznaka", "Presjek", "VlastitaTezina", "RazredBetona", "fyk", "Es", "KlasaCementa"});
        return s;
    }();
    // All names are checked before any value is read, so an unknown field is reported even when
    // another value is also bad.
    for (const auto& [ime, vrijednost] : polja)
        if (!poznata.count(ime))
            throw GreskaUlaza("Nepoznato polje: " + ime);

    TUlaz U;
    // Fields that are not given keep the default beam's values.
    ZadaniUlaz(U);
    auto dano = [&](const char* ime) -> const std::string* {
        const auto it = polja.find(ime);
        return it == polja.end() ? nullptr : &it->second;
    };
    auto broj = [&](const std::string& tekst, const std::string& natpis) {
        const auto v = ProcitajBroj(tekst);
        if (!v)
            throw GreskaUlaza(PorukaNeispravanBroj(tekst, natpis));
        return *v;
    };

    // In the window's order, each value stored as soon as it is read.
    if (const auto* v = dano("Oznaka"))
        U.Oznaka = Obrezi(*v);
    if (const auto* v = dano("Presjek"))
        U.Presjek = CitajPresjek(*v);
    // NatpisPolja is given the section already read, so a number's error label fits the chosen
    // section. This is why Presjek is read before the rows.
    auto redovi = [&](int od, int doUkljucivo) {
        for (int i = od; i <= doUkljucivo; ++i)
            if (const auto* v = dano(ImenaPolja[i]))
                *PoljeRedaU(U, i) = broj(*v, NatpisPolja(i, U.Presjek));
    };
    // The first bad value throws and stops reading, so the error reported is the earliest one in
    // this order.
    redovi(0, 10);
    if (const auto* v = dano("VlastitaTezina"))
        U.VlastitaTezina = CitajDaNe(*v);
    if (const auto* v = dano("RazredBetona"))
        U.RazredBetona = CitajRazred(*v);
    if (const auto* v = dano("fyk"))
        U.fyk = broj(*v, "fyk");
    if (const auto* v = dano("Es"))
        U.Es = broj(*v, "Es");
    redovi(11, 20);
    if (const auto* v = dano("KlasaCementa"))
        U.KlasaCementa = ProcitajKlasuCementa(*v);
    // The counts are kept as the numbers read, so ProvjeriUlaz can judge the value as given, for
    // example 2.5, and not only what BrojSipki made of it. When a count is absent, the beam's
    // current count is checked.
    double donjih = U.BrojDonjih;
    double gornjih = U.BrojGornjih;
    if (const auto* v = dano("BrojDonjih")) {
        donjih = broj(*v, NatpisPolja(21, U.Presjek));
        U.BrojDonjih = BrojSipki(donjih);
    }
    if (const auto* v = dano("BrojGornjih")) {
        gornjih = broj(*v, NatpisPolja(22, U.Presjek));
        U.BrojGornjih = BrojSipki(gornjih);
    }
    ProvjeriUlaz(U, donjih, gornjih);
    return U;
}

} // namespace trabion
