/*
 * Records drawer calls and plays them back. TSnimajuciRisac turns each virtual call into one
 * alternative of TOblikPoziva, paired with a snapshot of its state fields, and appends it to
 * Slika. Reproduciraj copies each snapshot onto another drawer before repeating the call, so a
 * recording replays with its own pens, fills and layers. Opis and OpisSaStanjem turn single calls
 * into text lines for comparison.
 */
#include "drawing/SnimljenaSlika.h"

#include <cstdio>

namespace trabion {

namespace {

// This overload set inherits every lambda's call operator, so std::visit picks the one whose
// parameter matches the active alternative; C++20 deduces T... from the braced lambdas.
template <class... T> struct Prema : T... { using T::operator()...; };

std::string Boja(TBoja b) {
    char buf[32];
    // The channels are taken from 0x00BBGGRR in R, G, B order; the longest output,
    // "RGB(255,255,255)", fits in the buffer.
    std::snprintf(buf, sizeof buf, "RGB(%u,%u,%u)", b & 0xFF, (b >> 8) & 0xFF, (b >> 16) & 0xFF);
    return buf;
}

std::string Tocke(const std::vector<TTocka>& tocke) {
    std::string s;
    // Each point gets a leading space, giving "Poligon 1,2 3,4"; an empty list yields just the
    // call's name.
    for (const TTocka& t : tocke)
        s += " " + std::to_string(t.x) + "," + std::to_string(t.y);
    return s;
}

std::string Br(int v) {
    return " " + std::to_string(v);
}

} // namespace

std::string Opis(const TPoziv& p) {
    return std::visit(
        Prema{
            [](const poziv::Linija& c) {
                return "Linija" + Br(c.x1) + Br(c.y1) + Br(c.x2) + Br(c.y2);
            },
            [](const poziv::Polilinija& c) { return "Polilinija" + Tocke(c.Tocke); },
            [](const poziv::Poligon& c) { return "Poligon" + Tocke(c.Tocke); },
            [](const poziv::Krug& c) { return "Krug" + Br(c.x) + Br(c.y) + Br(c.r); },
            [](const poziv::ZaobljeniPravokutnik& c) {
                return "ZaobljeniPravokutnik" + Br(c.x1) + Br(c.y1) + Br(c.x2) + Br(c.y2) + Br(c.r);
            },
            [](const poziv::Tekst& c) {
                return "Tekst" + Br(c.x) + Br(c.y) + " p=" + std::to_string(c.Poravnanje) +
                       " h=" + std::to_string(c.Visina) + (c.Podebljano ? " bold" : "") +
                       (c.Okomito ? " okomito" : "") + " " + Boja(c.Boja) + " \"" + c.Sadrzaj +
                       "\"";
            },
            [](const poziv::ObrisiPozadinu& c) {
                return "ObrisiPozadinu" + Br(c.Sirina) + Br(c.Visina);
            },
        },
        p.Oblik);
}

std::string OpisSaStanjem(const TPoziv& p) {
    const TStanjeRisaca& s = p.Stanje;
    std::string o = Opis(p) + " | olovka " + Boja(s.Boja) + " " + std::to_string(s.Debljina);
    if (s.Crtkano)
        o += " crtkano";
    // The literal is wrapped in std::string so both branches of the conditional have the same
    // type.
    o += s.Ispuna ? " ispuna " + Boja(s.BojaIspune) : std::string(" bez ispune");
    o += " sloj \"" + s.Sloj + "\"";
    return o;
}

// The fields are assigned directly rather than through PostaviOlovku, so recorded values such as a
// width of 0 arrive unclamped.
void TSnimljenaSlika::Reproduciraj(TRisac& d) const {
    for (const TPoziv& p : Pozivi) {
        d.Boja = p.Stanje.Boja;
        d.Debljina = p.Stanje.Debljina;
        d.Crtkano = p.Stanje.Crtkano;
        d.Ispuna = p.Stanje.Ispuna;
        d.BojaIspune = p.Stanje.BojaIspune;
        d.Sloj = p.Stanje.Sloj;
        // ObrisiPozadinu is replayed through the virtual call too, so a target drawer without a
        // background ignores it as it would live.
        std::visit(
            Prema{
                [&](const poziv::Linija& c) { d.Linija(c.x1, c.y1, c.x2, c.y2); },
                [&](const poziv::Polilinija& c) { d.Polilinija(c.Tocke); },
                [&](const poziv::Poligon& c) { d.Poligon(c.Tocke); },
                [&](const poziv::Krug& c) { d.Krug(c.x, c.y, c.r); },
                [&](const poziv::ZaobljeniPravokutnik& c) {
                    d.ZaobljeniPravokutnik(c.x1, c.y1, c.x2, c.y2, c.r);
                },
                [&](const poziv::Tekst& c) {
                    d.Tekst(c.x, c.y, c.Sadrzaj, c.Poravnanje, c.Visina, c.Podebljano, c.Okomito,
                            c.Boja);
                },
                [&](const poziv::ObrisiPozadinu& c) { d.ObrisiPozadinu(c.Sirina, c.Visina); },
            },
            p.Oblik);
    }
}

// Only call lines are written; the state and the logical size are left out.
std::string TSnimljenaSlika::Ispis() const {
    std::string s;
    for (const TPoziv& p : Pozivi)
        s += Opis(p) + "\n";
    return s;
}

// All six state fields are copied at call time, so later pen or fill changes do not alter calls
// already kept, and Pozivi keeps the calls in the order they were made.
void TSnimajuciRisac::Dodaj(TOblikPoziva oblik) {
    Slika.Pozivi.push_back(
        TPoziv{TStanjeRisaca{Boja, Debljina, Crtkano, Ispuna, BojaIspune, Sloj}, std::move(oblik)});
}

void TSnimajuciRisac::Linija(int x1, int y1, int x2, int y2) {
    Dodaj(poziv::Linija{x1, y1, x2, y2});
}
void TSnimajuciRisac::Polilinija(const std::vector<TTocka>& tocke) {
    Dodaj(poziv::Polilinija{tocke});
}
void TSnimajuciRisac::Poligon(const std::vector<TTocka>& tocke) {
    Dodaj(poziv::Poligon{tocke});
}
void TSnimajuciRisac::Krug(int x, int y, int r) {
    Dodaj(poziv::Krug{x, y, r});
}
void TSnimajuciRisac::ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) {
    Dodaj(poziv::ZaobljeniPravokutnik{x1, y1, x2, y2, r});
}
void TSnimajuciRisac::Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina,
                            bool podebljano, bool okomito, TBoja boja) {
    Dodaj(poziv::Tekst{x, y, tekst, Poravnanje, visina, podebljano, okomito, boja});
}
void TSnimajuciRisac::ObrisiPozadinu(int sirina, int visina) {
    Dodaj(poziv::ObrisiPozadinu{sirina, visina});
}

} // namespace trabion
