/*
 * Describes the columns of the "Pozicije" page as one fixed table and derives each cell from a
 * TPozicijaProjekta by the column's kind. Input columns read a TUlaz member through the shared
 * field descriptions. Bar, mass and verdict columns read the design results, and the last column
 * gives a warning or the position's state. TekstCelije gives the shown text, BrojCelije the sort
 * number, OcjenaCelije the verdict, and UpisiCeliju writes an edited input cell back. Every
 * function indexes Stupci unchecked, so a column must be below StupciPozicija().size().
 */
#include "app/TablicaPozicija.h"

#include "foundation/BrojTekst.h"
#include "projekt/TablicaRezultata.h"
#include "projekt/VrijednostPolja.h"

#include <array>

namespace trabion {

namespace {

using V = VrstaStupca;

// Row order here is the page's column order. Broj picks the bar set (0 to 2) or the verdict (0 to
// 7) that OcjenaCelije maps.
const TStupacPozicija Stupci[] = {
    {"Oznaka", V::Ulaz, &TUlaz::Oznaka},
    {"Presjek", V::Ulaz, &TUlaz::Presjek},
    {"Lsv [m]", V::Ulaz, &TUlaz::Lsv},
    {"bw [cm]", V::Ulaz, &TUlaz::bw},
    {"h [cm]", V::Ulaz, &TUlaz::h},
    {"hf [cm]", V::Ulaz, &TUlaz::hf},
    {"g [kN/m]", V::Ulaz, &TUlaz::g},
    {"q [kN/m]", V::Ulaz, &TUlaz::q},
    {"Beton", V::Ulaz, &TUlaz::RazredBetona},
    {"cnom [mm]", V::Ulaz, &TUlaz::cnom},
    {"Poz 1", V::Sipke, {}, 0},
    {"Poz 2", V::Sipke, {}, 1},
    {"Poz 3", V::Sipke, {}, 2},
    {"Armatura [kg]", V::Masa},
    {"Savijanje", V::Ocjena, {}, 0},
    {"Poprečna", V::Ocjena, {}, 1},
    {"Sidrenje", V::Ocjena, {}, 2},
    {"Naprezanja", V::Ocjena, {}, 3},
    {"Pukotine", V::Ocjena, {}, 4},
    {"Progib", V::Ocjena, {}, 5},
    {"Trajnost", V::Ocjena, {}, 6},
    {"Požar", V::Ocjena, {}, 7},
    {"Upozorenje", V::Upozorenje},
};

// The screen's sign of the diameter.
constexpr const char* Fi = "Ø";

// Keeps the text up to the first CR or LF and drops a leading "- " marker. Example: "- Sidrenje
// nije zadovoljeno\n- …" gives "Sidrenje nije zadovoljeno". An empty text gives an empty result.
std::string PrvoUpozorenje(const std::string& upozorenja) {
    std::string prvo = upozorenja.substr(0, upozorenja.find_first_of("\r\n"));
    return prvo.starts_with("- ") ? prvo.substr(2) : prvo;
}

} // namespace

std::span<const TStupacPozicija> StupciPozicija() {
    return Stupci;
}

std::string TekstCelije(const TPozicijaProjekta& P, std::size_t stupac, char decimalni) {
    const TStupacPozicija& s = Stupci[stupac];
    const TRez& R = P.Rez;
    const bool ima = ImaProracun(P);
    switch (s.Vrsta) {
    case V::Ulaz: {
        const TPoljeUlaza& p = PoljeClana(s.Clan);
        if (p.Vrsta == VrstaPolja::Tekst)
            return P.Ulaz.*std::get<std::string TUlaz::*>(p.Clan);
        if (p.Vrsta == VrstaPolja::Broj)
            return FormatBroja(4, P.Ulaz.*BrojcaniClan(p), decimalni);
        const int i = IndeksIzbora(p, P.Ulaz);
        return i < 0 ? std::string() : std::string(p.Izbori[std::size_t(i)]);
    }
    case V::Sipke:
        if (!ima)
            return {};
        // Broj 0 shows SipkeDonje and 1 SipkeGornje; every other value shows Spone.
        return s.Broj == 0   ? SipkeDonje(R, Fi)
               : s.Broj == 1 ? SipkeGornje(R, Fi)
                             : Spone(R, decimalni, Fi);
    case V::Masa:
        return ima ? FiksniBroj(R.MasaArmature, 1, decimalni) : std::string();
    case V::Ocjena:
        if (const auto ok = OcjenaCelije(P, stupac))
            return *ok ? "da" : "NE";
        return {};
    case V::Upozorenje:
        // With a design only its first warning is shown. Without one the column shows the state's
        // name, followed by ": " and the message when there is one. A calculation error also gets
        // PrefiksGreskeProracuna before the message.
        if (ima)
            return PrvoUpozorenje(R.Upozorenja);
        if (P.Poruka.empty())
            return NazivStanja(P.Stanje);
        return std::string(NazivStanja(P.Stanje)) + ": " +
               (P.Stanje == StanjePozicije::GreskaProracuna ? PrefiksGreskeProracuna : "") +
               P.Poruka;
    }
    return {};
}

std::optional<double> BrojCelije(const TPozicijaProjekta& P, std::size_t stupac) {
    const TStupacPozicija& s = Stupci[stupac];
    // The mass sorts only once there is a design, while numeric inputs always do. Bars, verdicts,
    // text and choice inputs return nullopt.
    if (s.Vrsta == V::Masa && ImaProracun(P))
        return P.Rez.MasaArmature;
    if (s.Vrsta == V::Ulaz && PoljeClana(s.Clan).Vrsta == VrstaPolja::Broj)
        return P.Ulaz.*BrojcaniClan(PoljeClana(s.Clan));
    return std::nullopt;
}

std::optional<bool> OcjenaCelije(const TPozicijaProjekta& P, std::size_t stupac) {
    const TStupacPozicija& s = Stupci[stupac];
    if (s.Vrsta != V::Ocjena || !ImaProracun(P))
        return std::nullopt;
    const auto ocjene = OcjeneProvjera(P.Rez);
    // The verdicts OcjeneProvjera returns come first. An index equal to its size gives TrajnostOK,
    // and any larger index gives PozarOK. If it returns 6 values, Broj 6 ("Trajnost") is
    // TrajnostOK and Broj 7 ("Požar") is PozarOK.
    if (s.Broj < ocjene.size())
        return ocjene[s.Broj];
    return s.Broj == ocjene.size() ? P.Rez.TrajnostOK : P.Rez.PozarOK;
}

void UpisiCeliju(TUlaz& U, std::size_t stupac, const std::string& tekst) {
    // Meaningful only for a V::Ulaz column; the other columns carry a default Clan.
    const TPoljeUlaza& p = PoljeClana(Stupci[stupac].Clan);
    UpisiVrijednost(p, VrijednostIzTeksta(p, tekst, p.Natpis), U);
}

} // namespace trabion
