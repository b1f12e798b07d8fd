// The drawing sink every drawing is written against; back ends: painter, DXF, recording, EMF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trabion {

// 0x00BBGGRR, as a Windows COLORREF.
using TBoja = uint32_t;
constexpr TBoja RGB(int r, int g, int b) {
    return TBoja(r & 0xFF) | (TBoja(g & 0xFF) << 8) | (TBoja(b & 0xFF) << 16);
}

struct TTocka {
    int x = 0;
    int y = 0;
    bool operator==(const TTocka&) const = default;
};

class TRisac {
  public:
    virtual ~TRisac() = default;

    TBoja Boja = 0;
    int32_t Debljina = 0;
    bool Crtkano = false;
    bool Ispuna = false;
    TBoja BojaIspune = 0;
    std::string Sloj;

    virtual void Linija(int x1, int y1, int x2, int y2) = 0;
    virtual void Polilinija(const std::vector<TTocka>& tocke) = 0;
    virtual void Poligon(const std::vector<TTocka>& tocke) = 0;
    virtual void Krug(int x, int y, int r) = 0;
    virtual void ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) = 0;
    // Markup text (UTF-8 with symbol tokens); Poravnanje 0 left, 1 centre, 2 right.
    virtual void Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina,
                       bool podebljano, bool okomito, TBoja boja) = 0;
    // ObrisiPozadinu: an opaque white background over (0, 0)..(sirina, visina)
    // with no outline, the first call of every picture. Not a shape of the drawing: drawers
    // without a background (DXF) ignore it; the pen and fill state are left unchanged.
    virtual void ObrisiPozadinu(int sirina, int visina) {
        (void)sirina;
        (void)visina;
    }

    void PostaviOlovku(TBoja boja, int debljina, const std::string& sloj, bool crtkano);
    void PostaviIspunu(bool ispuna, TBoja boja);
    void Pravokutnik(int x1, int y1, int x2, int y2);
    void Srafura(int x1, int y1, int x2, int y2, int korak);
};

} // namespace trabion
