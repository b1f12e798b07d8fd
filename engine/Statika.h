// Statics of one span under downward loads: reactions, M(x), V(x), the largest moment, the shear
// envelope toward each support and the deflection coefficient. Units: m, kN, kN/m, kNm. A span
// knows only its length and its loads, so a beam of several spans asks each of them in turn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trabion {

// One downward load on a span (Iznos > 0), x in m from the span's left support line.
struct TTeretRaspona {
    bool Sila = false; // a force Iznos (kN) at x1; otherwise Iznos (kN/m) from x1 to x2
    double Iznos = 0;
    double x1 = 0;
    double x2 = 0;
    // A variable load that may be absent: in the shear envelope it counts at a section only
    // where it raises the shear signed toward the support.
    bool Promjenjivo = false;
};

struct TRaspon {
    double L = 0; // m, between the support lines
    std::vector<TTeretRaspona> tereti;
};

struct TReakcije {
    double RA = 0; // kN, left
    double RB = 0; // kN, right
};

struct TNajveciMoment {
    double M = 0; // kNm
    double x = 0; // m from the left support line
};

// A piecewise-linear shear along the span from one support, as its value at that support line
// and the changes past it: at each x a jump just past x and a change of slope from x on. Jumps
// and slopes never rise, so the shear only falls away from the support.
struct TPromjenaSile {
    double x = 0;     // m from the support line
    double skok = 0;  // kN
    double nagib = 0; // kN/m
};
struct TTokSile {
    double V0 = 0;                       // kN
    std::vector<TPromjenaSile> promjene; // ascending x
};

TReakcije Reakcije(const TRaspon& S);
// M(x), kNm.
double MomentURasponu(const TRaspon& S, double x);
// V(x) just left of x (a force at x not yet passed), kN.
double SilaLijevoOd(const TRaspon& S, double x);
// The largest moment with every load present: where the shear changes sign, the leftmost point
// when it stays zero over a stretch.
TNajveciMoment NajveciMoment(const TRaspon& S);
// The order along x of a span's shear changes with every load present, each change named by its
// load and whether it is a part load's end (2·load + 1) or the load's start or force (2·load).
// It depends only on where the loads stand, so spans with the same loads in other sizes share
// it and sort once, and the span seen from its right support reads it backwards.
using TPoredakPromjena = std::vector<std::uint32_t>;
TPoredakPromjena PoredakPromjena(const TRaspon& S);
// NajveciMoment of a span whose loads stand where those of `poredak`'s span stand.
TNajveciMoment NajveciMoment(const TRaspon& S, const TPoredakPromjena& poredak);

// The same span seen from its right support: x becomes L − x.
TRaspon Zrcaljeni(const TRaspon& S);
// V(x) with every load present, signed toward the left support.
TTokSile TokSile(const TRaspon& S);
// The shear envelope toward the left support: permanent loads always count, a variable load
// only where it raises the shear, present or absent as a whole.
TTokSile OvojnicaSile(const TRaspon& S);
// The same with the order of S's changes already taken.
TTokSile OvojnicaSile(const TRaspon& S, const TPoredakPromjena& poredak);
// OvojnicaSile(Zrcaljeni(S)): the envelope toward the right support, x from that support.
TTokSile OvojnicaSileDesno(const TRaspon& S, const TPoredakPromjena& poredak);
// The value at x on the support's side of a force standing at x. Forces before `silePune` are
// not subtracted (they count in full, as between the support face and the section d from it).
double SilaU(const TTokSile& T, double x, double silePune = 0);
// The last section in [xOd, xDo] where the shear, past xOd with every force subtracted, still
// exceeds Vlim; xOd when it falls to Vlim right there. The shear at xOd exceeds Vlim.
double KrajPrekoracenja(const TTokSile& T, double Vlim, double xOd, double xDo);

// Midspan deflection for unit EI divided by (M · L²), M the span's largest moment: 5/48 for a
// uniform load, 1/12 for a central force. 5/48 for a span without load.
double KoeficijentProgiba(const TRaspon& S, double M);

} // namespace trabion
