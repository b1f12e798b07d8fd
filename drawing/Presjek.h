// The cross-section drawing and the section picture.
#pragma once

#include "drawing/Risac.h"
#include "drawing/SnimljenaSlika.h"
#include "engine/Zapisi.h"

#include <string>

namespace trabion {

// The target rectangle of a drawing, in drawing units.
struct TPravokutnik {
    int Lijevo = 0;
    int Gore = 0;
    int Desno = 0;
    int Dolje = 0;
};

// Draws the designed cross-section to scale into rectangle p of d: concrete, stirrup, bars,
// position marks 1-3, dimensions, note line. `naslov` is a markup text, th the text height;
// `separator` is the regional decimal separator of the numbers shown (FormatBroja).
void CrtajPresjek(TRisac& d, const TPravokutnik& p, const TUlaz& U, const TRez& R,
                  const std::string& naslov, int th, char separator);

// The text heights of the section drawing; th is also the base of its spacings.
struct TVisinePresjeka {
    int Naslov = 0;
    int th = 0; // position marks
    int Kote = 0;
    int Biljeska = 0;
};
// The heights the drawing above uses: the title 1.25 th, dimensions th, the note line 0.85 th.
TVisinePresjeka VisinePresjeka(int th);

// The same with the heights `v`, at `mjerilo` drawing units per cm centred in p (0: fitted to p).
void CrtajPresjek(TRisac& d, const TPravokutnik& p, const TUlaz& U, const TRez& R,
                  const std::string& naslov, const TVisinePresjeka& v, double mjerilo,
                  char separator);

// The room the drawing takes at `mjerilo` units per cm: title, dimensions, marks and note line.
struct TVelicinaPresjeka {
    int Sirina = 0;
    int Visina = 0;
};
TVelicinaPresjeka VelicinaPresjeka(const TUlaz& U, const TRez& R, double mjerilo,
                                   const TVisinePresjeka& v, char separator);

// The section picture of the window and the report: 760 x 640, ObrisiPozadinu, then
// CrtajPresjek with (0, 0, 760, 640), "PRESJEK A-A" and th = 20.
constexpr int SirinaSlikePresjeka = 760;
constexpr int VisinaSlikePresjeka = 640;
TSnimljenaSlika MetafilePresjeka(const TUlaz& U, const TRez& R, char separator);

} // namespace trabion
