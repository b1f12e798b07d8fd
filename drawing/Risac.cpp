#include "drawing/Risac.h"

#include <algorithm>

namespace trabion {

void TRisac::PostaviOlovku(TBoja boja, int debljina, const std::string& sloj, bool crtkano) {
    Boja = boja;
    Debljina = std::max(1, debljina);
    Sloj = sloj;
    Crtkano = crtkano;
}

void TRisac::PostaviIspunu(bool ispuna, TBoja boja) {
    Ispuna = ispuna;
    BojaIspune = boja;
}

void TRisac::Pravokutnik(int x1, int y1, int x2, int y2) {
    Poligon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

// 45° lines rising to the right, clipped to x1..x2, y1..y2, `korak` apart along x.
// A step below 1 draws nothing (the loop would not end).
void TRisac::Srafura(int x1, int y1, int x2, int y2, int korak) {
    if (korak < 1)
        return;
    const int h = y2 - y1;
    for (int t = x1 - h; t < x2; t += korak) {
        const int a = std::max(0, x1 - t);
        const int b = std::min(h, x2 - t);
        if (b > a)
            Linija(t + a, y2 - a, t + b, y2 - b);
    }
}

} // namespace trabion
