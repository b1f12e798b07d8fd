// The calculation report of one design: title, nine chapters, the two pictures.
#pragma once

#include "engine/Zapisi.h"
#include "report/Word.h"

#include <string>

namespace trabion {

// Types the whole report through the back end: reaches Word, writes the content and switches
// screen updating back on, also when the content stops with an error (which then goes on).
// The cross-section and the drawing sheet come in memory, in the kind the back end embeds; a
// missing one (nullptr) is skipped.
void IzvjestajUWord(TWordPozadina& word, const TUlaz& U, const TRez& R,
                    const TSlikaDokumenta* slikaPresjeka, const TSlikaDokumenta* slikaNacrta,
                    char separator);

// The report as a .docx file embedding the two pictures' .emf bytes, written whole or not at
// all.
void PisiIzvjestajDocx(const TUlaz& U, const TRez& R, const TSlikaDatoteke* slikaPresjeka,
                       const TSlikaDatoteke* slikaNacrta, const std::string& put, char separator);

} // namespace trabion
