// The recorded picture: the list of drawer calls plus its logical size. It does the work of an
// enhanced metafile: the screen shows it by replaying it onto a
// QPainter drawer, PNG/SVG come from the same replay, the EMF writer turns it into a real .emf,
// and the tests compare its calls.
#pragma once

#include "drawing/Risac.h"

#include <string>
#include <variant>
#include <vector>

namespace trabion {

// The drawer state at the moment of a call (the fields of TRisac).
struct TStanjeRisaca {
    TBoja Boja = 0;
    int32_t Debljina = 0;
    bool Crtkano = false;
    bool Ispuna = false;
    TBoja BojaIspune = 0;
    std::string Sloj;
    bool operator==(const TStanjeRisaca&) const = default;
};

namespace poziv {
struct Linija {
    int x1, y1, x2, y2;
    bool operator==(const Linija&) const = default;
};
struct Polilinija {
    std::vector<TTocka> Tocke;
    bool operator==(const Polilinija&) const = default;
};
struct Poligon {
    std::vector<TTocka> Tocke;
    bool operator==(const Poligon&) const = default;
};
struct Krug {
    int x, y, r;
    bool operator==(const Krug&) const = default;
};
struct ZaobljeniPravokutnik {
    int x1, y1, x2, y2, r;
    bool operator==(const ZaobljeniPravokutnik&) const = default;
};
struct Tekst {
    int x, y;
    std::string Sadrzaj; // markup text, UTF-8
    int Poravnanje;
    int Visina;
    bool Podebljano;
    bool Okomito;
    TBoja Boja;
    bool operator==(const Tekst&) const = default;
};
struct ObrisiPozadinu {
    int Sirina, Visina;
    bool operator==(const ObrisiPozadinu&) const = default;
};
} // namespace poziv

using TOblikPoziva = std::variant<poziv::Linija, poziv::Polilinija, poziv::Poligon, poziv::Krug,
                                  poziv::ZaobljeniPravokutnik, poziv::Tekst, poziv::ObrisiPozadinu>;

// One recorded call with the drawer state it was made in.
struct TPoziv {
    TStanjeRisaca Stanje;
    TOblikPoziva Oblik;
    bool operator==(const TPoziv&) const = default;
};

// One line of text per call, for tests and golden files, e.g.
// "Linija 100 500 300 500", "Krug 415 100 15", "Tekst 200 486 p=1 h=20 RGB(0,0,0) \"30\"".
// The state is not part of it; OpisSaStanjem adds it.
std::string Opis(const TPoziv& p);
std::string OpisSaStanjem(const TPoziv& p);

struct TSnimljenaSlika {
    int Sirina = 0; // logical width, drawing units
    int Visina = 0; // logical height
    std::vector<TPoziv> Pozivi;

    // Replays every call onto d: sets d's state fields (Boja, Debljina, Crtkano, Ispuna,
    // BojaIspune, Sloj) to the recorded state, then makes the call. d is left in the state of
    // the last call.
    void Reproduciraj(TRisac& d) const;
    // Opis of every call, one per line.
    std::string Ispis() const;
};

// The recording drawer: keeps every call, in order, with the state it was made in.
class TSnimajuciRisac : public TRisac {
  public:
    TSnimajuciRisac() = default;
    TSnimajuciRisac(int sirina, int visina) {
        Slika.Sirina = sirina;
        Slika.Visina = visina;
    }

    TSnimljenaSlika Slika;

    void Linija(int x1, int y1, int x2, int y2) override;
    void Polilinija(const std::vector<TTocka>& tocke) override;
    void Poligon(const std::vector<TTocka>& tocke) override;
    void Krug(int x, int y, int r) override;
    void ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) override;
    // Recorded as given, also an empty text (the drawers skip it when they draw).
    void Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina, bool podebljano,
               bool okomito, TBoja boja) override;
    void ObrisiPozadinu(int sirina, int visina) override;

  private:
    void Dodaj(TOblikPoziva oblik);
};

} // namespace trabion
