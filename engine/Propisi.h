// Code parameters of durability and fire resistance: the recommended values of EN 1992-1-1 and
// EN 1992-1-2, kept together so that a national annex replaces them here and nowhere else.
#pragma once

#include <array>
#include <string_view>

namespace trabion {

// Exposure classes in the order of the durability tables; "" (no class) is not among them.
inline constexpr std::array<std::string_view, 11> RazrediIzlozenosti = {
    "X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// Fire ratings, minutes of R; 0 = none.
inline constexpr std::array<int, 7> PozarneOtpornosti = {0, 30, 60, 90, 120, 180, 240};
// Ductility classes of the reinforcement.
inline constexpr std::array<std::string_view, 3> RazrediCelika = {"A", "B", "C"};

// Index of an exposure class in RazrediIzlozenosti, -1 for any other text.
int IndeksIzlozenosti(std::string_view razred);

// Structural class 1 to 6 for a class, the design working life (years) and fck (MPa).
int KonstrukcijskiRazred(std::string_view razred, double vijekUporabe, double fck);
// c_min,dur, mm, for a structural class 1 to 6 and an exposure class.
double CMinDur(int konstrukcijskiRazred, std::string_view razred);
// c_min,b, mm, for a bar diameter and the aggregate size dg (mm).
double CMinB(int promjer, double dg);
// The smallest c_min allowed whatever the bar and the exposure, mm.
inline constexpr double CMinApsolutni = 10; // EN 1992-1-1 4.4.1.2(2), eq. (4.2)
// Largest allowed crack width, mm.
double WMaxIzlozenosti(std::string_view razred);
// Lowest concrete class: its name and its fck, MPa.
struct TNajmanjiRazred {
    std::string_view Naziv;
    double fck;
};
TNajmanjiRazred NajmanjiRazredBetona(std::string_view razred);
// Whether σc ≤ 0,6·fck under the characteristic combination is required (no class given, or an
// exposure that longitudinal cracks harm).
bool TlacnoNaprezanjeOgraniceno(std::string_view razred);

// One combination of a rating's row: minimum width and axis distance, mm.
struct TKombinacijaPozara {
    double bMin;
    double a;
};
// The four combinations of a rating (30 to 240 minutes).
const std::array<TKombinacijaPozara, 4>& KombinacijePozara(int pozar);
// Extra axis distance of the corner bars of a single row in a narrow beam, mm.
inline constexpr double DodatakKutnihSipki = 10; // EN 1992-1-2 5.6.3(3)
// The combination whose b_min bounds the corner rule (0-based).
inline constexpr int KombinacijaKutnihSipki = 2; // EN 1992-1-2 5.6.3(3): column 4 of Table 5.5

} // namespace trabion
