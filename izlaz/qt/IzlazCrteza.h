// The files of the two drawings of a design: the section picture and the sheet as EMF, PNG, SVG
// and a printed PDF page. The numbers on the drawings use the given decimal separator; every
// file is written whole or not at all, GreskaDatoteke naming the file and the reason.
#pragma once

#include "drawing/Papir.h"
#include "engine/Zapisi.h"
#include "izlaz/IzlazneOpcije.h"
#include "projekt/Projekt.h"

#include <string>

namespace trabion {

// The 760 x 640 section picture.
void PisiEmfPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiPngPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiSvgPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator);

// The sheet.
void PisiEmfNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiPngNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiSvgNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);

// One printed page on `papir`, dated today, without a project name.
void PisiPdfPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator,
                     TPapir papir);

// The sheet to scale on one page of the settings' paper, its title block from ZaglavljeIzlaza.
void PisiPdfNacrta(const TUlaz& U, const TRez& R, const std::string& put,
                   const TPostavkeIzlaza& postavke);

// Every designed position's sheet to scale, one page each, numbered N/M in the title blocks
// ("Nacrti u PDF", --pdf-nacrti).
void PisiPdfNacrtaProjekta(const TProjekt& projekt, const std::string& put, char separator,
                           TPapir papir);

} // namespace trabion
