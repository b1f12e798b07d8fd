// The reinforcement sheet to scale: drawn in paper units (JedinicaLista mm) on a sheet of paper
// with its frame and title block, the elevation and the section at standard scales.
#pragma once

#include "drawing/IskazNacrt.h"
#include "drawing/Nacrt.h"
#include "drawing/Papir.h"
#include "drawing/Presjek.h"
#include "drawing/Risac.h"
#include "engine/Zapisi.h"

#include <string>

namespace trabion {

constexpr double JedinicaLista = 0.1; // millimetres of paper per drawing unit

// The paper units of a text whose capitals stand `mm` high (the drawers take the em height;
// capitals are 0.72 em, as the DXF drawer writes them).
int VisinaTekstaLista(double mm);

// What the title block says, filled by the caller; an empty text leaves its cell empty.
struct TZaglavlje {
    std::string Gradjevina;
    std::string Investitor;
    std::string Projektant;
    std::string BrojProjekta;
    std::string Projekt; // the project's name
    std::string Oznaka;  // the position's mark, e.g. "POZ 411"
    std::string Datum;   // as printed, e.g. "16. 12. 2026."
    int List = 1;        // this sheet's number of Listova
    int Listova = 1;
};

// Today's date as the title block shows it, e.g. "16. 12. 2026." (local time).
std::string DatumLista();

// The title block of one beam: the project's data, its mark and today's date, sheet 1/1.
TZaglavlje ZaglavljeGrede(const TUlaz& U, const TPodaciProjekta& podaci = {});

// The layout of one sheet, in paper units from the paper's top-left corner (y downward).
struct TListMjerila {
    int Sirina = 0; // the paper
    int Visina = 0;
    TPravokutnik Okvir;
    TPravokutnik Zaglavlje;
    int MjeriloPogleda = 0;  // the elevation at 1:MjeriloPogleda
    int MjeriloPresjeka = 0; // the section at 1:MjeriloPresjeka
    TVisineNacrta Visine;
    TRasporedNacrta Pogled; // the elevation and the bar shapes
    int YNaslovaPogleda = 0;
    TPravokutnik Presjek; // the section's titles and drawing
    TRasporedIskaza Iskaz;
    TRasporedIskaza Beton; // the quantities table, its left edge at XBetona
    int XBetona = 0;
    bool ImaBetona = true;
};

// The sheet of a design on paper of `papir` mm: portrait when its shorter side is at most A4's
// (210 mm), else landscape.
TListMjerila RasporedListaMjerila(const TUlaz& U, const TRez& R, TVelicinaPapira papir,
                                  char separator);

// "M 1:50".
std::string TekstMjerilaLista(int mjerilo);

// Draws the sheet: frame, elevation, bar shapes, section, schedules and title block.
void CrtajListMjerila(TRisac& d, const TUlaz& U, const TRez& R, const TListMjerila& L,
                      const TZaglavlje& z, char separator);

// The sheet through the DXF drawer in paper millimetres, written whole or not at all;
// GreskaDatoteke names the file and the reason.
void SpremiDxfMjerila(const TUlaz& U, const TRez& R, const TZaglavlje& z, TPapir papir,
                      const std::string& put, char separator);

} // namespace trabion
