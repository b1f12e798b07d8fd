// Text measurement as the core sees it: a small interface implemented with Qt in drawing/qt
// (QFontMetricsF of "Arial" at the pixel height). The canvas drawer and the EMF writer both
// measure through it, so a text is laid out and anchored the same way in every picture.
#pragma once

#include "drawing/Risac.h"

#include <string>
#include <vector>

namespace trabion {

// Size of a text in drawing units, in the text's own direction (width along the baseline).
struct TMjeraTeksta {
    double Sirina = 0; // advance width of the whole string
    double Visina = 0; // line height: ascent + descent (GDI's tmHeight, cy of the text extent)
};

class TMjerenjeTeksta {
  public:
    virtual ~TMjerenjeTeksta() = default;
    // The font is that of NapraviFont: Arial, em height `visina` units, bold or not.
    // The text is UTF-16 with the symbols already in place (PretvoriTekst).
    virtual TMjeraTeksta Izmjeri(const std::u16string& tekst, int visina,
                                 bool podebljano) const = 0;
    // The advance of every UTF-16 code unit in order (the second unit of a surrogate pair gets
    // 0), summing to Izmjeri(...).Sirina: the character-spacing array of EMF text records.
    virtual std::vector<double> Pomaci(const std::u16string& tekst, int visina,
                                       bool podebljano) const = 0;
};

// The whole-unit extent (cx, cy) that GDI's text measurement would return: each rounded to
// the nearest integer.
struct TVelicinaTeksta {
    int cx = 0;
    int cy = 0;
};
TVelicinaTeksta VelicinaTeksta(const TMjeraTeksta& m);

// Where a drawer puts a text: the top-left output point of the text's box (in the text's own
// direction) for the anchor (x, y). Horizontal: x - (Poravnanje*cx) div 2, y - cy div 2.
// Vertical (reading upward): x - cy div 2, y + cx div 2, whatever Poravnanje says.
TTocka IshodisteTeksta(int x, int y, int Poravnanje, bool okomito, TVelicinaTeksta v);

} // namespace trabion
