// The calculation report of one design: title, nine chapters, the two pictures.
#pragma once

#include "engine/Zapisi.h"
#include "report/Word.h"

#include <string>

namespace trabion {

// Types the whole report through the back end: reaches Word, writes the content and switches
// screen updating back on, also when the content stops with an error (which then goes on).
// The picture files are skipped when they do not exist.
void IzvjestajUWord(TWordPozadina& word, const TUlaz& U, const TRez& R,
                    const std::string& slikaPresjeka, const std::string& slikaNacrta,
                    char separator);

// The report as a .docx file, written whole or not at all.
void PisiIzvjestajDocx(const TUlaz& U, const TRez& R, const std::string& slikaPresjeka,
                       const std::string& slikaNacrta, const std::string& put, char separator);

} // namespace trabion
