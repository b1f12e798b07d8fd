/*
 * Implements the shared drawing helpers: a text width summed per character, half-to-even rounding,
 * horizontal and vertical dimension lines, and the numbered position mark, all drawn through
 * TRisac's virtual calls.
 */
#include "drawing/Primitivi.h"

#include "drawing/Boje.h"
#include "foundation/BrojTekst.h"
#include "markup/SirinaZnakova.h"
#include "markup/Tekst.h"

#include <cmath>

namespace trabion {

namespace {} // namespace

// Converts the markup text to UTF-16 with PretvoriTekst and sums each code unit's width, so no
// kerning or pair adjustment enters the result; an empty text gives 0.
double SirinaTeksta(const std::string& tekst) {
    double sirina = 0;
    for (char16_t c : PretvoriTekst(tekst))
        sirina += SirinaZnaka(c, false);
    return sirina;
}

int Zaokruzi(double x) {
    return static_cast<int>(std::nearbyint(x)); // the default rounding mode: half to even
}

void KotaH(TRisac& d, int x1, int x2, int y, const std::string& tekst, int h) {
    // The main line and end marks use a 1-unit pen, and the 45° ticks are redrawn with a 2-unit
    // pen so they stand out where they cross.
    d.PostaviOlovku(BojaKote, 1, "KOTE", false);
    d.Linija(x1, y, x2, y);
    d.Linija(x1, y - 7, x1, y + 7);
    d.Linija(x2, y - 7, x2, y + 7);
    d.PostaviOlovku(BojaKote, 2, "KOTE", false);
    d.Linija(x1 - 4, y + 4, x1 + 4, y - 4);
    d.Linija(x2 - 4, y + 4, x2 + 4, y - 4);
    // Centred on the midpoint of x1..x2 and raised by h/2 + 4, so with h = 14 the text sits at y -
    // 11, clear of the ticks.
    d.Tekst((x1 + x2) / 2, y - h / 2 - 4, tekst, 1, h, false, false, Crna);
}

void KotaV(TRisac& d, int x, int y1, int y2, const std::string& tekst, int h) {
    d.PostaviOlovku(BojaKote, 1, "KOTE", false);
    d.Linija(x, y1, x, y2);
    d.Linija(x - 7, y1, x + 7, y1);
    d.Linija(x - 7, y2, x + 7, y2);
    d.PostaviOlovku(BojaKote, 2, "KOTE", false);
    d.Linija(x - 4, y1 + 4, x + 4, y1 - 4);
    d.Linija(x - 4, y2 + 4, x + 4, y2 - 4);
    // Upright text is centred on the midpoint of y1..y2 and shifted left by h/2 + 4, so with h =
    // 14 it stands at x - 11.
    d.Tekst(x - h / 2 - 4, (y1 + y2) / 2, tekst, 1, h, false, true, Crna);
}

void OznakaPozicije(TRisac& d, int x, int y, int broj, const std::string& tekst, int h,
                    bool tekstLijevo) {
    // With h = 16 this gives r = 12; the centre at x + r puts the circle's left edge at x.
    const int r = Zaokruzi(0.75 * h);
    d.PostaviOlovku(BojaOznake, 2, "OZNAKE", false);
    d.PostaviIspunu(true, Bijela);
    d.Krug(x + r, y, r);
    // Fill is switched off again so that shapes drawn after the mark are not filled white.
    d.PostaviIspunu(false, Bijela);
    d.Tekst(x + r, y, std::to_string(broj), 1, h, true, false, BojaOznake);
    // Right-aligned text ends 6 units left of x, and left-aligned text starts 6 units past the
    // circle's right edge at x + 2r.
    if (tekstLijevo)
        d.Tekst(x - 6, y, tekst, 2, h, false, false, Crna);
    else
        d.Tekst(x + 2 * r + 6, y, tekst, 0, h, false, false, Crna);
}

} // namespace trabion
