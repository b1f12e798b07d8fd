// The calculation report of one design: title, nine chapters, the pictures.
#pragma once

#include "engine/Zapisi.h"
#include "projekt/Projekt.h"
#include "report/Word.h"

#include <functional>
#include <string>
#include <vector>

namespace trabion {

// The pictures of one position's report, in the kind the back end embeds; nullptr skips one.
// The load scheme is shown only for a position with extra loads, in chapter 3.
struct TSlikePozicije {
    const TSlikaDokumenta* Presjek = nullptr;
    const TSlikaDokumenta* Nacrt = nullptr;
    const TSlikaDokumenta* Opterecenje = nullptr;
};

// Types the whole report through the back end: reaches Word, writes the content and switches
// screen updating back on, also when the content stops with an error (which then goes on).
// The pictures come in memory. The project's data given open it, under the title.
void IzvjestajUWord(TWordPozadina& word, const TUlaz& U, const TRez& R, const TSlikePozicije& slike,
                    char separator, const TPodaciProjekta& podaci = {});

// The report as a .docx file embedding the pictures' .emf bytes (TSlikaDatoteke), written whole
// or not at all.
void PisiIzvjestajDocx(const TUlaz& U, const TRez& R, const TSlikePozicije& slike,
                       const std::string& put, char separator, const TPodaciProjekta& podaci = {});

// The pictures of projekt.Pozicije[i], made when its report is typed, so that a project's
// pictures need not all be held at once; what they point to must last until the next call.
using TIzvorSlika = std::function<TSlikePozicije(size_t i)>;

// Types the project report into one document: a title page (the project's name, its other data
// given, the date as given, a table of every position with its bars and verdicts, or its state when
// it has no design), then each designed position's report on a new page with its pictures from
// `slike`.
void IzvjestajProjektaPoPozicijama(TWordPozadina& word, const TProjekt& projekt,
                                   const std::string& datum, const TIzvorSlika& slike,
                                   char separator);
// The same with the pictures at hand: slike[i] holds those of projekt.Pozicije[i]; positions past
// its end have none.
void IzvjestajProjektaUWord(TWordPozadina& word, const TProjekt& projekt, const std::string& datum,
                            const std::vector<TSlikePozicije>& slike, char separator);

// The project report as a .docx file with the page number in every page's footer, written
// whole or not at all. It is written out as it is typed: one position's pictures and pages are
// held at a time.
void PisiIzvjestajProjektaDocx(const TProjekt& projekt, const std::string& datum,
                               const TIzvorSlika& slike, const std::string& put, char separator);

} // namespace trabion
