/*
 * Turns one value of an input field into a VrijednostPolja according to the field's kind, either
 * from a value read from a project file or from typed text. A file value that does not fit the
 * kind gives nullopt for the caller to report, while typed text that does not fit throws
 * GreskaUlaza. For the choice kinds the value is an index into the field's Izbori: a file gives
 * the index as a number, and typed text gives either the index or the choice's name.
 */
#include "projekt/VrijednostPolja.h"

#include "engine/Greska.h"
#include "engine/Ulaz.h"

#include <cmath>
#include <limits>

namespace trabion {

namespace {

// The index of one of the field's choices.
std::optional<int64_t> Indeks(const TPoljeUlaza& p, std::optional<int64_t> n) {
    // e.g. with three choices, 0 to 2 pass while -1 and 3 give nullopt; a missing number stays
    // nullopt.
    if (!n || *n < 0 || *n >= int64_t(p.Izbori.size()))
        return std::nullopt;
    return n;
}

// A choice typed as its index or its name.
std::optional<int64_t> IndeksTeksta(const TPoljeUlaza& p, const std::string& tekst) {
    // The trimmed text is compared with each index's digits and each name; the first match wins.
    const std::string t = Obrezi(tekst);
    for (std::size_t i = 0; i < p.Izbori.size(); ++i)
        if (t == std::to_string(i) || t == p.Izbori[i])
            return int64_t(i);
    return std::nullopt;
}

std::optional<int64_t> Cijeli(const TVrijednost& v) {
    // Only a number carries an integer; any other kind of value gives nullopt.
    return v.tip == TVrijednost::Tip::Broj ? v.cijeli : std::nullopt;
}

[[noreturn]] void NeispravnaVrijednost(const TPoljeUlaza& p, const std::string& tekst) {
    throw GreskaUlaza("Neispravna vrijednost: " + std::string(p.Ime) + "=\"" + ZaPoruku(tekst) +
                      "\"");
}

} // namespace

std::optional<VrijednostPolja> VrijednostIzDatoteke(const TPoljeUlaza& p, const TVrijednost& v) {
    using Tip = TVrijednost::Tip;
    switch (p.Vrsta) {
    case VrstaPolja::Tekst:
        if (v.tip != Tip::Tekst)
            return std::nullopt;
        return Obrezi(*v.tekst);
    case VrstaPolja::Broj:
        // A NaN or infinite number is refused.
        if (v.tip != Tip::Broj || !std::isfinite(v.broj))
            return std::nullopt;
        return v.broj;
    case VrstaPolja::CijeliBroj: {
        const auto n = Cijeli(v);
        // The integer must fit in int32_t before it is narrowed.
        if (!n || *n < std::numeric_limits<int32_t>::min() ||
            *n > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return int32_t(*n);
    }
    case VrstaPolja::RazredBetona:
        if (const auto n = Indeks(p, Cijeli(v)))
            return int32_t(*n);
        return std::nullopt;
    case VrstaPolja::Presjek:
        if (const auto n = Indeks(p, Cijeli(v)))
            return uint8_t(*n);
        return std::nullopt;
    case VrstaPolja::DaNe:
        if (v.tip != Tip::DaNe)
            return std::nullopt;
        return v.daNe;
    case VrstaPolja::KlasaCementa:
        // The text must be exactly one byte long.
        if (v.tip != Tip::Tekst || v.tekst->size() != 1)
            return std::nullopt;
        return (*v.tekst)[0];
    case VrstaPolja::Izbor:
        if (v.tip != Tip::Tekst)
            return std::nullopt;
        return ProcitajIzbor(*v.tekst);
    }
    // Reached only for a kind that none of the cases above lists.
    return std::nullopt;
}

const char* OpisVrste(VrstaPolja v) {
    switch (v) {
    case VrstaPolja::Tekst:
        return "tekst";
    case VrstaPolja::Broj:
        return "broj";
    case VrstaPolja::CijeliBroj:
        return "cijeli broj";
    case VrstaPolja::DaNe:
        return "true ili false";
    case VrstaPolja::Presjek:
        return "0, 1 ili 2";
    case VrstaPolja::RazredBetona:
        return "cijeli broj od 0 do 6";
    case VrstaPolja::KlasaCementa:
        return "jedno slovo";
    case VrstaPolja::Izbor:
        return "tekst";
    }
    return "";
}

VrijednostPolja VrijednostIzTeksta(const TPoljeUlaza& p, const std::string& tekst,
                                   const std::string& natpis) {
    // Throws with `natpis` naming the field in the message, not the field's Ime.
    const auto broj = [&] {
        const auto procitano = ProcitajBroj(tekst);
        if (!procitano)
            throw GreskaUlaza(PorukaNeispravanBroj(tekst, natpis));
        return *procitano;
    };
    switch (p.Vrsta) {
    case VrstaPolja::Tekst:
        return Obrezi(tekst);
    case VrstaPolja::Broj:
        return broj();
    case VrstaPolja::CijeliBroj:
        return BrojSipki(broj(), p.Ime);
    case VrstaPolja::DaNe: {
        const std::string t = Obrezi(tekst);
        // After trimming, only "1", "true", "0" and "false" are accepted, compared as written; any
        // other text throws, so control never falls into the next case.
        if (t == "1" || t == "true")
            return true;
        if (t == "0" || t == "false")
            return false;
        NeispravnaVrijednost(p, tekst);
    }
    case VrstaPolja::Presjek:
        if (const auto n = IndeksTeksta(p, tekst))
            return uint8_t(*n);
        NeispravnaVrijednost(p, tekst);
    case VrstaPolja::RazredBetona:
        if (const auto n = IndeksTeksta(p, tekst))
            return int32_t(*n);
        NeispravnaVrijednost(p, tekst);
    case VrstaPolja::KlasaCementa:
        return ProcitajKlasuCementa(tekst);
    case VrstaPolja::Izbor:
        return ProcitajIzbor(tekst);
    }
    // Reached only for a kind that none of the cases above lists.
    NeispravnaVrijednost(p, tekst);
}

} // namespace trabion
