// The reinforcement drawing sheet: its layout, the drawing through any drawer, the sheet picture
// and its DXF export.
#pragma once

#include "drawing/Presjek.h"
#include "drawing/Risac.h"
#include "drawing/SnimljenaSlika.h"
#include "engine/Zapisi.h"

#include <string>

namespace trabion {

constexpr int VisinaTekstaNacrta = 18; // th of the sheet
constexpr double MjeriloDxf = 0.25;    // millimetres per drawing unit in the DXF file

// The layout of the sheet, in drawing units (y downward); MjeriloPogleda s in units per cm.
struct TRasporedNacrta {
    int SirinaLista = 1400;
    int VisinaLista = 0;
    double MjeriloPogleda = 0;
    int X0Pogleda = 0;
    int YNaslova = 0;
    int YGore = 0;
    int YDolje = 0;
    int YOznakeDolje = 0;
    int YKoteZona = 0;
    int YKoteUkupno = 0;
    int VisinaOslonca = 0;
    int YOblika = 0;
    int YPoz1 = 0;
    int YPoz2 = 0;
    int YPoz3 = 0;
    int VisinaPoz1 = 0;
    int VisinaPoz2 = 0;
    int VisinaPoz3 = 0;
    double MjeriloSipki = 0;
    double MjeriloSpone = 0;
    TPravokutnik OkvirPresjeka;
    int YTablice = 0;
    int VisinaReda = 0;

    // The elevation: v cm along the beam from the outer face of the left support, w cm below
    // the top face.
    int X(double v) const;
    int Y(double w) const;
};

TRasporedNacrta RasporedNacrta(const TUlaz& U, const TRez& R);

// Draws the sheet: title, elevation with supports, bars, stirrups, marks and dimensions, the bar
// shapes, the section A-A and the schedules. `separator` is the regional decimal separator of
// the numbers shown.
void CrtajNacrt(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L, char separator);

// The sheet picture: SirinaLista x VisinaLista, ObrisiPozadinu, then CrtajNacrt.
TSnimljenaSlika MetafileNacrta(const TUlaz& U, const TRez& R, char separator);

// The sheet through the DXF drawer (Visina = VisinaLista, MjeriloDxf), written whole or
// not at all; GreskaDatoteke names the file and the reason.
void IzvozDxf(const TUlaz& U, const TRez& R, const std::string& put, char separator);

} // namespace trabion
