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

// The text heights of a sheet (em heights in drawing units) and the base of its spacings.
struct TVisineNacrta {
    int th = VisinaTekstaNacrta; // spacings around texts
    int Naslov = 28;             // the sheet's title
    int Dio = 22;                // the title of a part ("OBLIK ARMATURE")
    int Oznake = 18;             // position marks and their texts
    int Kote = 18;               // dimensions, lengths of the bar shapes
    int Biljeska = 15;           // notes
    int Ploca = 14;              // the slab's name in the elevation
};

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
    int XOblika = 0; // the bar shapes' left edge is XOblika + 40
    // The top bars' mark turns its text to the left where it would run into the stirrups' mark.
    bool OznakeBezPreklapanja = false;
    // A break in the elevation: the part from PrekidOd to PrekidDo (cm) is left out and the two
    // ends are drawn RazmakPrekida units apart. PrekidDo = 0: no break.
    double PrekidOd = 0;
    double PrekidDo = 0;
    int RazmakPrekida = 0;

    // The elevation: v cm along the beam from the outer face of the left support, w cm below
    // the top face.
    int X(double v) const;
    int Y(double w) const;
    bool Prekinuto() const { return PrekidDo > PrekidOd; }
    // Where a place that v marks on the unbroken beam is drawn on the broken one: the left half
    // moves into the left end, the right half into the right end. v itself without a break.
    double Vidljivo(double v, double Lgrede) const;
};

TRasporedNacrta RasporedNacrta(const TUlaz& U, const TRez& R);

// Draws the sheet: title, elevation with supports, bars, stirrups, marks and dimensions, the bar
// shapes, the section A-A and the schedules. `separator` is the regional decimal separator of
// the numbers shown.
void CrtajNacrt(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L, char separator);

// The parts of the sheet on their own: the elevation (supports, beam, stirrups, bars, the cut
// A-A, marks, dimensions) and the bar shapes, with the text heights `v`.
void CrtajPogled(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L,
                 const TVisineNacrta& v, char separator);
void CrtajOblike(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L,
                 const TVisineNacrta& v, char separator);

// The sheet picture: SirinaLista x VisinaLista, ObrisiPozadinu, then CrtajNacrt.
TSnimljenaSlika MetafileNacrta(const TUlaz& U, const TRez& R, char separator);

// The sheet through the DXF drawer (Visina = VisinaLista, MjeriloDxf), written whole or
// not at all; GreskaDatoteke names the file and the reason.
void IzvozDxf(const TUlaz& U, const TRez& R, const std::string& put, char separator);

} // namespace trabion
