#include "engine/Propisi.h"

#include <algorithm>
#include <stdexcept>

namespace trabion {

namespace {

struct TIzlozenost {
    int StupacCMinDur;   // column of Table 4.4N: X0, XC1, XC2/XC3, XC4, XD1/XS1, XD2/XS2, XD3/XS3
    double fckSmanjenja; // fck from which the structural class drops by one (Table 4.3N)
    double wMax;         // mm
    TNajmanjiRazred Razred; // lowest concrete class
};

// In the order of RazrediIzlozenosti.
constexpr std::array<TIzlozenost, 11> Izlozenosti = {{
    {0, 30, 0.4, {"C12/15", 12}}, // X0:  4.3N C30/37, 7.1N 0,4, E.1N C12/15
    {1, 30, 0.4, {"C20/25", 20}}, // XC1: 4.3N C30/37, 7.1N 0,4, E.1N C20/25
    {2, 35, 0.3, {"C25/30", 25}}, // XC2: 4.3N C35/45, 7.1N 0,3, E.1N C25/30
    {2, 35, 0.3, {"C30/37", 30}}, // XC3: 4.3N C35/45, 7.1N 0,3, E.1N C30/37
    {3, 40, 0.3, {"C30/37", 30}}, // XC4: 4.3N C40/50, 7.1N 0,3, E.1N C30/37
    {4, 40, 0.3, {"C30/37", 30}}, // XD1: 4.3N C40/50, 7.1N 0,3, E.1N C30/37
    {5, 40, 0.3, {"C30/37", 30}}, // XD2: 4.3N C40/50, 7.1N 0,3, E.1N C30/37
    {6, 45, 0.3, {"C35/45", 35}}, // XD3: 4.3N C45/55, 7.1N 0,3, E.1N C35/45
    {4, 40, 0.3, {"C30/37", 30}}, // XS1: 4.3N C40/50, 7.1N 0,3, E.1N C30/37
    {5, 45, 0.3, {"C35/45", 35}}, // XS2: 4.3N C45/55, 7.1N 0,3, E.1N C35/45
    {6, 45, 0.3, {"C35/45", 35}}, // XS3: 4.3N C45/55, 7.1N 0,3, E.1N C35/45
}};

// EN 1992-1-1 4.4.1.2(5) Table 4.4N: c_min,dur in mm, rows S1 to S6.
constexpr std::array<std::array<double, 7>, 6> TablicaCMinDur = {{
    {10, 10, 10, 15, 20, 25, 30}, // S1
    {10, 10, 15, 20, 25, 30, 35}, // S2
    {10, 10, 20, 25, 30, 35, 40}, // S3
    {10, 15, 25, 30, 35, 40, 45}, // S4
    {15, 20, 30, 35, 40, 45, 50}, // S5
    {20, 25, 35, 40, 45, 50, 55}, // S6
}};

constexpr int OsnovniRazred = 4;         // EN 1992-1-1 Table 4.3N: S4 for 50 years
constexpr double DuljiVijek = 100;       // EN 1992-1-1 Table 4.3N: 100 years
constexpr int DodatakDuljegVijeka = 2;   // EN 1992-1-1 Table 4.3N: +2 for 100 years
constexpr double DodatakKrupnogZrna = 5; // EN 1992-1-1 Table 4.2: +5 mm where dg > 32 mm
constexpr double KrupnoZrno = 32;        // EN 1992-1-1 Table 4.2, mm

// EN 1992-1-2 5.6 Table 5.5, simply supported beams: b_min / a in mm.
constexpr std::array<std::array<TKombinacijaPozara, 4>, 6> TablicaPozara = {{
    {{{80, 25}, {120, 20}, {160, 15}, {200, 15}}},  // R30
    {{{120, 40}, {160, 35}, {200, 30}, {300, 25}}}, // R60
    {{{150, 55}, {200, 45}, {300, 40}, {400, 35}}}, // R90
    {{{200, 65}, {240, 60}, {300, 55}, {500, 50}}}, // R120
    {{{240, 80}, {300, 70}, {400, 65}, {600, 60}}}, // R180
    {{{280, 90}, {350, 80}, {500, 75}, {700, 70}}}, // R240
}};

const TIzlozenost& Izlozenost(std::string_view razred) {
    const int i = IndeksIzlozenosti(razred);
    if (i < 0)
        throw std::out_of_range("Izlozenost");
    return Izlozenosti[std::size_t(i)];
}

} // namespace

int IndeksIzlozenosti(std::string_view razred) {
    const auto it = std::find(RazrediIzlozenosti.begin(), RazrediIzlozenosti.end(), razred);
    return it == RazrediIzlozenosti.end() ? -1 : int(it - RazrediIzlozenosti.begin());
}

int KonstrukcijskiRazred(std::string_view razred, double vijekUporabe, double fck) {
    int s = OsnovniRazred;
    if (vijekUporabe >= DuljiVijek)
        s += DodatakDuljegVijeka;
    if (fck >= Izlozenost(razred).fckSmanjenja)
        s -= 1;
    return std::clamp(s, 1, 6);
}

double CMinDur(int konstrukcijskiRazred, std::string_view razred) {
    return TablicaCMinDur.at(std::size_t(konstrukcijskiRazred - 1))
        .at(std::size_t(Izlozenost(razred).StupacCMinDur));
}

double CMinB(int promjer, double dg) {
    return promjer + (dg > KrupnoZrno ? DodatakKrupnogZrna : 0.0);
}

double WMaxIzlozenosti(std::string_view razred) {
    return Izlozenost(razred).wMax;
}

TNajmanjiRazred NajmanjiRazredBetona(std::string_view razred) {
    return Izlozenost(razred).Razred;
}

bool TlacnoNaprezanjeOgraniceno(std::string_view razred) {
    return razred.empty() || razred.starts_with("XD") || razred.starts_with("XS");
}

const std::array<TKombinacijaPozara, 4>& KombinacijePozara(int pozar) {
    const auto it = std::find(PozarneOtpornosti.begin() + 1, PozarneOtpornosti.end(), pozar);
    if (it == PozarneOtpornosti.end())
        throw std::out_of_range("KombinacijePozara");
    return TablicaPozara[std::size_t(it - PozarneOtpornosti.begin() - 1)];
}

} // namespace trabion
