/*
 * Holds one table of input fields. Each row ties a name, a label, a kind and a pointer to a TUlaz
 * member to a default, a panel group, a control, the section types it applies to, its choices and
 * its project-file version. The functions find a row by name, by member or by place, and reach the
 * member through the variant of member pointers with std::visit. Readers and writers therefore
 * never name a TUlaz field directly. The file order is derived once, by sorting the rows on each
 * member's byte offset in a default TUlaz.
 */
#include "engine/PoljaUlaza.h"

#include "engine/Propisi.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <type_traits>

namespace trabion {

namespace {

using V = VrstaPolja;
using G = GrupaPolja;
using K = KontrolaPolja;
using U = TUlaz;

// The words of a code list as a field's choices, after the choices the list offers first.
template <std::size_t P, std::size_t N>
constexpr std::array<const char*, P + N> Rijeci(std::array<const char*, P> prije,
                                                const std::array<std::string_view, N>& rijeci) {
    // The array starts value-initialised, with null pointers, so every element is set in a
    // constant expression; then the P leading entries fill the front and the words follow from
    // index P.
    std::array<const char*, P + N> r{};
    std::copy(prije.begin(), prije.end(), r.begin());
    std::transform(rijeci.begin(), rijeci.end(), r.begin() + P,
                   [](std::string_view w) { return w.data(); });
    return r;
}

// The stored value for "no exposure class" is the leading empty word, and NatpisiIzlozenosti shows
// it as "bez provjere" at the same index; the two arrays line up one to one.
constexpr auto IzboriIzlozenosti = Rijeci<1>({""}, RazrediIzlozenosti);
constexpr auto NatpisiIzlozenosti = Rijeci<1>({"bez provjere"}, RazrediIzlozenosti);
constexpr auto IzboriCelika = Rijeci<0>({}, RazrediCelika);
constexpr const char* IzboriVijeka[] = {"50", "100"};
// PozarneOtpornosti as typed and as shown.
constexpr const char* IzboriPozara[] = {"0", "30", "60", "90", "120", "180", "240"};
// Same length as IzboriPozara, each label at the index of its typed value.
constexpr const char* NatpisiPozara[] = {"bez provjere", "R30",  "R60", "R90",
                                         "R120",         "R180", "R240"};

// Rows fill TPoljeUlaza's members in declaration order, the later ones defaulted. Each default
// must hold the alternative of the member's own type (uint8_t{1}, int32_t{0}, 'N'), because
// UpisiVrijednost takes it out with std::get of that type.
const TPoljeUlaza Polja[] = {
    {"Oznaka", "Oznaka pozicije", V::Tekst, &U::Oznaka, std::string("POZ 411"), G::Pozicija,
     K::Tekst},
    {"Presjek", "Poprečni presjek", V::Presjek, &U::Presjek, uint8_t{1}, G::Pozicija, K::Gumbi,
     SviPresjeci, nullptr, KratkiNaziviPresjeka},

    {"Lsv", "Svijetli raspon Lsv [m]", V::Broj, &U::Lsv, 5.0, G::Geometrija, K::Broj},
    {"bsup", "Širina ležaja bsup [cm]", V::Broj, &U::bsup, 30.0, G::Geometrija, K::Broj},
    {"bw", "Širina rebra bw [cm]", V::Broj, &U::bw, 30.0, G::Geometrija, K::Broj},
    {"h", "Visina presjeka h [cm]", V::Broj, &U::h, 50.0, G::Geometrija, K::Broj},
    {"hf", "Debljina ploče hf [cm]", V::Broj, &U::hf, 20.0, G::Geometrija, K::Broj,
     PresjeciSPlocom},
    {"RazmakL", "Svijetli razmak rebara lijevo [cm]", V::Broj, &U::RazmakL, 300.0, G::Geometrija,
     K::Broj, PresjeciSPlocom, "Svijetli razmak do susj. rebra [cm]"},
    {"RazmakD", "Svijetli razmak rebara desno [cm]", V::Broj, &U::RazmakD, 300.0, G::Geometrija,
     K::Broj, SamoT},
    {"beffZad", "beff zadano [cm] (0 = prema EC2)", V::Broj, &U::beffZad, 0.0, G::Geometrija,
     K::Broj, PresjeciSPlocom},

    {"g", "Dodatno stalno g [kN/m]", V::Broj, &U::g, 30.0, G::Opterecenje, K::Broj},
    {"q", "Uporabno q [kN/m]", V::Broj, &U::q, 10.0, G::Opterecenje, K::Broj},
    {"psi2", "psi2 (nazovistalna komb.)", V::Broj, &U::psi2, 0.3, G::Opterecenje, K::Broj},
    {"VlastitaTezina", "Dodaj vlastitu težinu rebra (25 kN/m3)", V::DaNe, &U::VlastitaTezina, true,
     G::Opterecenje, K::Kvacica},

    {"RazredBetona", "Razred betona", V::RazredBetona, &U::RazredBetona, int32_t{0}, G::Materijal,
     K::Izbor, SviPresjeci, nullptr, RazrediBetona},
    {"fyk", "Granica popuštanja fyk [MPa]", V::Broj, &U::fyk, 500.0, G::Materijal, K::Broj},
    {"Es", "Modul elastičnosti čelika Es [GPa]", V::Broj, &U::Es, 200.0, G::Materijal, K::Broj},
    {"RazredCelika", "Razred duktilnosti čelika", V::Izbor, &U::RazredCelika, std::string("B"),
     G::Materijal, K::Izbor, SviPresjeci, nullptr, IzboriCelika, 2},
    {"cnom", "Zaštitni sloj cnom [mm]", V::Broj, &U::cnom, 25.0, G::Materijal, K::Broj},
    {"dg", "Najveće zrno agregata dg [mm]", V::Broj, &U::dg, 16.0, G::Materijal, K::Broj},
    {"gamaC", "gama_c", V::Broj, &U::gamaC, 1.5, G::Materijal, K::Broj},
    {"gamaS", "gama_s", V::Broj, &U::gamaS, 1.15, G::Materijal, K::Broj},
    {"alfaCC", "alfa_cc", V::Broj, &U::alfaCC, 1.0, G::Materijal, K::Broj},

    {"wmax", "Dopuštena širina pukotina wmax [mm]", V::Broj, &U::wmax, 0.3, G::Uporabljivost,
     K::Broj},
    {"ProgibL", "Dopušteni progib L / ...", V::Broj, &U::ProgibL, 250.0, G::Uporabljivost, K::Broj},
    {"RH", "Relativna vlažnost RH [%]", V::Broj, &U::RH, 50.0, G::Uporabljivost, K::Broj},
    {"t0", "Starost pri opterećenju t0 [dana]", V::Broj, &U::t0, 28.0, G::Uporabljivost, K::Broj},
    {"phiZad", "Koef. puzanja (0 = prema EC2)", V::Broj, &U::phiZad, 0.0, G::Uporabljivost,
     K::Broj},
    {"KlasaCementa", "Klasa cementa", V::KlasaCementa, &U::KlasaCementa, 'N', G::Uporabljivost,
     K::Izbor, SviPresjeci, nullptr, KlaseCementa},

    {"BrojDonjih", "Broj šipki donje armature (Poz 1)", V::CijeliBroj, &U::BrojDonjih, int32_t{0},
     G::Armatura, K::Broj},
    {"BrojGornjih", "Broj šipki gornje armature (Poz 2)", V::CijeliBroj, &U::BrojGornjih,
     int32_t{0}, G::Armatura, K::Broj},

    {"RazredIzlozenosti", "Razred izloženosti", V::Izbor, &U::RazredIzlozenosti, std::string(),
     G::Trajnost, K::Izbor, SviPresjeci, nullptr, IzboriIzlozenosti, 2, NatpisiIzlozenosti},
    {"Dcdev",
     "Odstupanje Δc,dev [mm]",
     V::Broj,
     &U::Dcdev,
     10.0,
     G::Trajnost,
     K::Broj,
     SviPresjeci,
     nullptr,
     {},
     2},
    {"VijekUporabe", "Proračunski vijek uporabe [god.]", V::Broj, &U::VijekUporabe, 50.0,
     G::Trajnost, K::Izbor, SviPresjeci, nullptr, IzboriVijeka, 2},
    {"Pozar", "Požarna otpornost", V::Broj, &U::Pozar, 0.0, G::Trajnost, K::Izbor, SviPresjeci,
     nullptr, IzboriPozara, 2, NatpisiPozara},
};

// Where the member lies in a TUlaz: members declared later lie further on.
std::ptrdiff_t Pomak(const ClanUlaza& clan) {
    // A default TUlaz kept for the whole run serves as the reference object: a member's address
    // minus the object's address is its byte offset.
    static const TUlaz uzor{};
    return std::visit(
        [](auto c) {
            return reinterpret_cast<const char*>(&(uzor.*c)) - reinterpret_cast<const char*>(&uzor);
        },
        clan);
}

} // namespace

std::span<const TPoljeUlaza> PoljaUlaza() {
    return Polja;
}

const std::vector<const TPoljeUlaza*>& PoljaRedomZapisa() {
    // Built on the first call only, as a function-local static. Sorting by offset gives TUlaz's
    // declaration order, whatever the panel order of Polja.
    static const std::vector<const TPoljeUlaza*> redom = [] {
        std::vector<const TPoljeUlaza*> r;
        for (const TPoljeUlaza& p : Polja)
            r.push_back(&p);
        std::sort(r.begin(), r.end(), [](const TPoljeUlaza* a, const TPoljeUlaza* b) {
            return Pomak(a->Clan) < Pomak(b->Clan);
        });
        return r;
    }();
    return redom;
}

// Exact, case-sensitive comparison of the view with each row's name; the first match wins.
const TPoljeUlaza* NadjiPolje(std::string_view ime) {
    const auto it = std::find_if(std::begin(Polja), std::end(Polja),
                                 [&](const TPoljeUlaza& p) { return ime == p.Ime; });
    return it == std::end(Polja) ? nullptr : &*it;
}

// Variant equality holds only for the same alternative and the same member pointer. A member with
// no row throws std::out_of_range instead of returning null.
const TPoljeUlaza& PoljeClana(const ClanUlaza& clan) {
    for (const TPoljeUlaza& p : Polja)
        if (p.Clan == clan)
            return p;
    throw std::out_of_range("PoljeClana");
}

std::size_t IndeksPolja(const TPoljeUlaza& p) {
    // Pointer difference from the start of the array, so p must refer into Polja, as the
    // references from PoljaUlaza(), NadjiPolje or PoljeClana do.
    return std::size_t(&p - Polja);
}

void UpisiVrijednost(const TPoljeUlaza& p, const VrijednostPolja& v, TUlaz& U) {
    std::visit(
        [&](auto clan) {
            using T = std::remove_reference_t<decltype(U.*clan)>;
            // std::get throws std::bad_variant_access when v holds another alternative, e.g. a
            // double for the int32_t bar count.
            U.*clan = std::get<T>(v);
        },
        p.Clan);
}

void PrepisiPolje(const TPoljeUlaza& p, const TUlaz& iz, TUlaz& u) {
    std::visit([&](auto clan) { u.*clan = iz.*clan; }, p.Clan);
}

VrijednostPolja VrijednostIzbora(const TPoljeUlaza& p, std::size_t i) {
    // The span is indexed unchecked, before the switch, so i must be below Izbori.size().
    const char* izbor = p.Izbori[i];
    switch (p.Vrsta) {
    case VrstaPolja::Presjek:
        // For Presjek and RazredBetona the value is the index itself; the choice texts are only
        // names.
        return uint8_t(i);
    case VrstaPolja::RazredBetona:
        return int32_t(i);
    case VrstaPolja::KlasaCementa:
        return izbor[0];
    case VrstaPolja::Izbor:
        return std::string(izbor);
    case VrstaPolja::Broj:
        // value() throws when the text does not read as a number.
        return ProcitajBroj(izbor).value();
    case VrstaPolja::Tekst:
    case VrstaPolja::CijeliBroj:
    case VrstaPolja::DaNe:
        break;
    }
    // Kinds with no choices end here.
    throw std::logic_error("VrijednostIzbora");
}

int IndeksIzbora(const TPoljeUlaza& p, const TUlaz& U) {
    const VrijednostPolja vrijednost = std::visit(
        [&](auto clan) {
            using T = std::remove_cvref_t<decltype(U.*clan)>;
            // in_place_type picks the exact alternative of the member's type, so a char or uint8_t
            // is not taken for another alternative.
            return VrijednostPolja(std::in_place_type<T>, U.*clan);
        },
        p.Clan);
    // Equality needs the same alternative and value; for Broj that is exact double equality, so
    // 50.0 matches "50", while 50.5 matches nothing and gives -1.
    for (std::size_t i = 0; i < p.Izbori.size(); ++i)
        if (VrijednostIzbora(p, i) == vrijednost)
            return int(i);
    return -1;
}

const char* NatpisIzbora(const TPoljeUlaza& p, std::size_t i) {
    // With separate labels, NatpisiIzbora must be at least as long as Izbori.
    return p.NatpisiIzbora.empty() ? p.Izbori[i] : p.NatpisiIzbora[i];
}

bool VrijediZaPresjek(const TPoljeUlaza& p, int presjek) {
    // Out of range, e.g. -1 for no section chosen, only rows for all three sections qualify.
    if (presjek < 0 || presjek > 2)
        return p.Presjeci == SviPresjeci;
    // Bit presjek of the mask: PresjeciSPlocom 0b110 gives false for 0 and true for 1 and 2; SamoT
    // only for 1.
    return (p.Presjeci >> presjek) & 1u;
}

std::string NatpisPolja(const TPoljeUlaza& p, uint8_t presjek) {
    // Only rows with NatpisPoluT, such as RazmakL, change label for section 2.
    return presjek == 2 && p.NatpisPoluT ? p.NatpisPoluT : p.Natpis;
}

} // namespace trabion
