// The painter drawer: TRisac on a QPainter. Also the Qt text measurement that the
// core sees through TMjerenjeTeksta.
#pragma once

#include "drawing/MjerenjeTeksta.h"
#include "drawing/Risac.h"

#include <QFont>

class QPainter;

namespace trabion {

// NapraviFont: "Arial" (Liberation Sans on Debian), pixel (em) height `visina`,
// weight 700 or 400, antialiased, not italic, not underlined. The vertical rotation is applied
// by the drawer, not by the font.
QFont NapraviFont(int visina, bool podebljano);

// TMjerenjeTeksta with QFontMetricsF of NapraviFont.
class TQtMjerenjeTeksta : public TMjerenjeTeksta {
  public:
    TMjeraTeksta Izmjeri(const std::u16string& tekst, int visina, bool podebljano) const override;
    std::vector<double> Pomaci(const std::u16string& tekst, int visina,
                               bool podebljano) const override;
};

class TCanvasRisac : public TRisac {
  public:
    // The drawer does not own the painter; it must stay active for the drawer's lifetime.
    explicit TCanvasRisac(QPainter& platno);

    QPainter& Platno;

    void Linija(int x1, int y1, int x2, int y2) override;
    void Polilinija(const std::vector<TTocka>& tocke) override;
    void Poligon(const std::vector<TTocka>& tocke) override;
    void Krug(int x, int y, int r) override;
    void ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) override;
    void Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina, bool podebljano,
               bool okomito, TBoja boja) override;
    // White rectangle (0, 0)..(sirina + 1, visina + 1), no outline.
    void ObrisiPozadinu(int sirina, int visina) override;

  private:
    void PrimijeniOlovku();
    void PrimijeniIspunu(bool ispuna);
};

} // namespace trabion
