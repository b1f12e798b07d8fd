// Constant tables of the engine and the small helpers every module calls.
#pragma once

#include "Zapisi.h"

#include <array>
#include <string>
#include <string_view>

namespace trabion {

inline constexpr std::array<const char*, 7> RazrediBetona = {"C20/25", "C25/30", "C30/37", "C35/45",
                                                             "C40/50", "C45/55", "C50/60"};
// The section types by index (Presjek 0, 1, 2) as the panel and the tables name them.
inline constexpr std::array<const char*, 3> KratkiNaziviPresjeka = {"pravokutni", "T", "poluT"};
inline constexpr std::array<const char*, 3> KlaseCementa = {"S", "N", "R"};
inline constexpr std::array<double, 7> FckRazreda = {20, 25, 30, 35, 40, 45, 50}; // MPa
inline constexpr std::array<int, 8> Promjeri = {12, 14, 16, 18, 20, 22, 25, 28};  // mm
inline constexpr std::array<int, 3> PromjeriSpona = {8, 10, 12};                  // mm

void ZadaniUlaz(TUlaz& U);
std::string NazivPresjeka(uint8_t presjek);
// The short name; an index out of range reads as the rectangle, as NazivPresjeka does.
const char* KratkiNazivPresjeka(uint8_t presjek);
void DodajUpozorenje(TRez& R, std::string_view tekst);
// Bar area, cm², of a diameter in mm.
double PovrsinaSipke(int d);
// Bar mass, kg/m, of a diameter in mm.
double MasaSipke(int d);
// Bar radius, cm, of a diameter in mm.
constexpr double PolumjerSipke(double d) {
    return d / 20.0;
}

} // namespace trabion
