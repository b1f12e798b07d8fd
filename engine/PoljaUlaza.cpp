#include "engine/PoljaUlaza.h"

#include <algorithm>
#include <stdexcept>

namespace trabion {

const std::array<TPoljeUlaza, 35>& PoljaUlaza() {
    using V = VrstaPolja;
    using U = TUlaz;
    static const std::array<TPoljeUlaza, 35> polja = {{
        {"Oznaka", "Oznaka pozicije", V::Tekst, &U::Oznaka, std::string("POZ 411"), -1, 0},
        {"Presjek", "Poprečni presjek", V::Presjek, &U::Presjek, uint8_t{1}, -1, 1},
        {"Lsv", "Svijetli raspon Lsv [m]", V::Broj, &U::Lsv, 5.0, 0, 2},
        {"bsup", "Širina ležaja bsup [cm]", V::Broj, &U::bsup, 30.0, 1, 3},
        {"bw", "Širina rebra bw [cm]", V::Broj, &U::bw, 30.0, 2, 4},
        {"h", "Visina presjeka h [cm]", V::Broj, &U::h, 50.0, 3, 5},
        {"hf", "Debljina ploče hf [cm]", V::Broj, &U::hf, 20.0, 4, 6},
        {"RazmakL", "Svijetli razmak rebara lijevo [cm]", V::Broj, &U::RazmakL, 300.0, 5, 7},
        {"RazmakD", "Svijetli razmak rebara desno [cm]", V::Broj, &U::RazmakD, 300.0, 6, 8},
        {"beffZad", "beff zadano [cm] (0 = prema EC2)", V::Broj, &U::beffZad, 0.0, 7, 9},
        {"g", "Dodatno stalno g [kN/m]", V::Broj, &U::g, 30.0, 8, 10},
        {"q", "Uporabno q [kN/m]", V::Broj, &U::q, 10.0, 9, 11},
        {"VlastitaTezina", "Dodaj vlastitu težinu rebra (25 kN/m3)", V::DaNe, &U::VlastitaTezina,
         true, -1, 13},
        {"psi2", "psi2 (nazovistalna komb.)", V::Broj, &U::psi2, 0.3, 10, 12},
        {"RazredBetona", "Razred betona", V::RazredBetona, &U::RazredBetona, int32_t{0}, -1, 14},
        {"fyk", "", V::Broj, &U::fyk, 500.0, -1, 15},
        {"Es", "", V::Broj, &U::Es, 200.0, -1, 16},
        {"gamaC", "gama_c", V::Broj, &U::gamaC, 1.5, 13, 19},
        {"gamaS", "gama_s", V::Broj, &U::gamaS, 1.15, 14, 20},
        {"alfaCC", "alfa_cc", V::Broj, &U::alfaCC, 1.0, 15, 21},
        {"cnom", "Zaštitni sloj cnom [mm]", V::Broj, &U::cnom, 25.0, 11, 17},
        {"dg", "Najveće zrno agregata dg [mm]", V::Broj, &U::dg, 16.0, 12, 18},
        {"wmax", "Dopuštena širina pukotina wmax [mm]", V::Broj, &U::wmax, 0.3, 16, 22},
        {"ProgibL", "Dopušteni progib L / ...", V::Broj, &U::ProgibL, 250.0, 17, 23},
        {"RH", "Relativna vlažnost RH [%]", V::Broj, &U::RH, 50.0, 18, 24},
        {"t0", "Starost pri opterećenju t0 [dana]", V::Broj, &U::t0, 28.0, 19, 25},
        {"KlasaCementa", "Klasa cementa", V::KlasaCementa, &U::KlasaCementa, 'N', -1, 27},
        {"phiZad", "Koef. puzanja (0 = prema EC2)", V::Broj, &U::phiZad, 0.0, 20, 26},
        {"BrojDonjih", "Broj šipki donje armature (Poz 1)", V::CijeliBroj, &U::BrojDonjih,
         int32_t{0}, 21, 28},
        {"BrojGornjih", "Broj šipki gornje armature (Poz 2)", V::CijeliBroj, &U::BrojGornjih,
         int32_t{0}, 22, 29},
        {"RazredIzlozenosti", "Razred izloženosti", V::Izbor, &U::RazredIzlozenosti, std::string(),
         -1, 30},
        {"Dcdev", "Odstupanje Δc,dev [mm]", V::Broj, &U::Dcdev, 10.0, -1, 31},
        {"VijekUporabe", "Proračunski vijek uporabe [god.]", V::Broj, &U::VijekUporabe, 50.0, -1,
         32},
        {"Pozar", "Požarna otpornost R [min]", V::Broj, &U::Pozar, 0.0, -1, 33},
        {"RazredCelika", "Razred duktilnosti čelika", V::Izbor, &U::RazredCelika, std::string("B"),
         -1, 34},
    }};
    return polja;
}

const std::array<const TPoljeUlaza*, 35>& PoljaRedomUnosa() {
    static const std::array<const TPoljeUlaza*, 35> redom = [] {
        std::array<const TPoljeUlaza*, 35> r{};
        for (const TPoljeUlaza& p : PoljaUlaza())
            r.at(p.Unos) = &p;
        return r;
    }();
    return redom;
}

const TPoljeUlaza* NadjiPolje(std::string_view ime) {
    const auto& polja = PoljaUlaza();
    const auto it = std::find_if(polja.begin(), polja.end(),
                                 [&](const TPoljeUlaza& p) { return ime == p.Ime; });
    return it == polja.end() ? nullptr : &*it;
}

const TPoljeUlaza& PoljeClana(const ClanUlaza& clan) {
    for (const TPoljeUlaza& p : PoljaUlaza())
        if (p.Clan == clan)
            return p;
    throw std::out_of_range("PoljeClana");
}

const TPoljeUlaza& PoljeReda(int red) {
    for (const TPoljeUlaza& p : PoljaUlaza())
        if (p.Red == red && red >= 0)
            return p;
    throw std::out_of_range("PoljeReda");
}

} // namespace trabion
