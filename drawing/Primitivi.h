// Drawing primitives shared by the section and the sheet. Each sets the pen and layer
// it needs and leaves them set when it returns.
#pragma once

#include "drawing/Risac.h"
#include "foundation/BrojTekst.h"

#include <string>

namespace trabion {

// Nearest integer, a half going to the even neighbour.
int Zaokruzi(double x);

// Horizontal dimension from x1 to x2 at y: line, end marks, 45° ticks, text centred above.
void KotaH(TRisac& d, int x1, int x2, int y, const std::string& tekst, int h);
// Vertical dimension at x from y1 to y2; the text reads upward, centred left of the line.
void KotaV(TRisac& d, int x, int y1, int y2, const std::string& tekst, int h);
// Width in ems of a markup text in the drawings' regular font.
double SirinaTeksta(const std::string& tekst);

// Red position mark: white-filled circle of radius rnd(0.75 h) whose left edge is at x, the
// number in it, the text 6 units right of it (or ending 6 units left of it).
void OznakaPozicije(TRisac& d, int x, int y, int broj, const std::string& tekst, int h,
                    bool tekstLijevo = false);

} // namespace trabion
