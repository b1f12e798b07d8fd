// The writers the report content calls: number texts, and heading, paragraph, formula line,
// check line, picture and table, all typed at the selection.
#pragma once

#include "report/Word.h"

#include <string>
#include <string_view>
#include <vector>

namespace trabion {

// The Word session of one report: the three automation references and the decimal separator
// of the user's regional settings.
struct TWordVeza {
    Application WordApp;
    Document WordDoc;
    Selection WordSel;
    char Separator;
};

// Reaches Word through the back end: visible application, a new document, its selection, screen
// updating off.
TWordVeza OtvoriWord(TWordPozadina& pozadina, char separator);

// Fixed-point text with `decimala` decimals (15 significant digits, half up, never "-0").
std::string BrojTekst(double value, int decimala, char separator);
// Markup of the value as mantissa (3 decimals) times a power of ten, e.g. '3,450{dot}10^-4'.
std::string BrojEksp(double value, char separator);
// "zadovoljava" / "NE ZADOVOLJAVA".
std::string OcjenaTekst(bool ok);

void PisiDio(TWordVeza& W, const std::u16string& tekst, bool subscript, bool superscript);
// True for the characters that end a subscript run.
bool KrajIndeksa(char16_t c);
// Types the markup as runs: '_' starts a subscript, '^' a superscript; the paragraph goes on.
void PisiFormulu(TWordVeza& W, std::string_view markup);
void PisiOdlomak(TWordVeza& W, std::string_view markup, bool bold);
// Level 0 Title, 1 Heading 1, anything else Heading 2; typed in one run.
void PisiNaslov(TWordVeza& W, std::string_view markup, int razina);
// One paragraph: the italic label (when not empty), then the formula.
void PisiRedFormule(TWordVeza& W, std::string_view oznaka, std::string_view markup);
// One paragraph: the text, an arrow and the green or red bold verdict.
void PisiProvjeru(TWordVeza& W, std::string_view markup, bool ok);
// One centred paragraph with the picture at `sirina` points; nothing without a picture.
void UmetniSliku(TWordVeza& W, const TSlikaDokumenta* slika, double sirina);
// The cells of one row from Stupac to DoStupca (1-based) merged into one, which holds the text
// of the first.
struct TSpojeneCelije {
    int Redak;
    int Stupac;
    int DoStupca;
};

// A bordered table with a bold, shaded header row, then an empty paragraph. `celije` holds
// redaka x stupaca markup texts row by row (a cell covered by a merge is not typed); columns
// from `prviDesno` on (1-based) are right-aligned below the header.
void PisiTablicu(TWordVeza& W, const std::vector<std::string>& celije, int redaka, int stupaca,
                 int prviDesno, const std::vector<TSpojeneCelije>& spojene = {});

} // namespace trabion
