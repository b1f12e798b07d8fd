/*
 * Records every back-end call as one text line in Pozivi, so a test can compare the sequence of
 * automation calls the report makes. Alongside, font_ tracks the selection's character formatting
 * as the Font members set it, and each TypeText appends the text with a copy of that formatting to
 * Utipkano. Font changes aimed at a table row appear only as lines and never touch font_. Pictures
 * and tables get handles counted from 1 in call order, and SelectionRange hands back 0. Nothing is
 * checked, so any call order is recorded as given.
 */
#include "report/Snimac.h"

#include "markup/Tekst.h"

#include <sstream>

namespace trabion {

namespace {

// Lowercase words, so a line reads like "Application.Visible = true".
std::string Bool(bool v) {
    return v ? "true" : "false";
}

// Default stream formatting, six significant digits: 453.5 gives "453.5", 123.4567 gives
// "123.457".
std::string Broj(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

// Names the object whose font changes: the selection, or a row's range, e.g. cilj {2, 1} with Bold
// gives "Table(2).Rows.Item(1).Range.Font.Bold = true".
void TSnimacWorda::Font(TFontCilj cilj, const std::string& clan, const std::string& vrijednost) {
    const std::string objekt = cilj.Tablica < 0
                                   ? std::string("Selection")
                                   : "Table(" + std::to_string(cilj.Tablica) + ").Rows.Item(" +
                                         std::to_string(cilj.Redak) + ").Range";
    Pozivi.push_back(objekt + ".Font." + clan + " = " + vrijednost);
}

void TSnimacWorda::Visible(bool v) {
    Pozivi.push_back("Application.Visible = " + Bool(v));
}
void TSnimacWorda::DocumentsAdd() {
    Pozivi.push_back("Application.Documents.Add()");
}
void TSnimacWorda::ScreenUpdating(bool v) {
    Pozivi.push_back("Application.ScreenUpdating = " + Bool(v));
}
void TSnimacWorda::Style(int stil) {
    Pozivi.push_back("Selection.Style = " + std::to_string(stil));
}

void TSnimacWorda::FontBold(TFontCilj cilj, bool v) {
    // Only the selection's font reaches the recorded typing; a row's bold is left to the recorded
    // line.
    if (cilj.Tablica < 0)
        font_.Bold = v;
    Font(cilj, "Bold", Bool(v));
}
void TSnimacWorda::FontItalic(TFontCilj cilj, bool v) {
    if (cilj.Tablica < 0)
        font_.Italic = v;
    Font(cilj, "Italic", Bool(v));
}
void TSnimacWorda::FontSubscript(TFontCilj cilj, bool v) {
    if (cilj.Tablica < 0)
        font_.Subscript = v;
    Font(cilj, "Subscript", Bool(v));
}
void TSnimacWorda::FontSuperscript(TFontCilj cilj, bool v) {
    if (cilj.Tablica < 0)
        font_.Superscript = v;
    Font(cilj, "Superscript", Bool(v));
}
void TSnimacWorda::FontColor(TFontCilj cilj, int32_t boja) {
    if (cilj.Tablica < 0)
        font_.Boja = boja;
    Font(cilj, "Color", std::to_string(boja));
}

void TSnimacWorda::TypeText(const std::u16string& tekst) {
    Pozivi.push_back("Selection.TypeText(\"" + Utf8IzUtf16(tekst) + "\")");
    // A copy taken now, so later font changes leave earlier entries as they were; font_'s own
    // Tekst stays empty.
    TUtipkano t = font_;
    t.Tekst = tekst;
    Utipkano.push_back(t);
}

void TSnimacWorda::TypeParagraph() {
    Pozivi.push_back("Selection.TypeParagraph()");
}
void TSnimacWorda::ParagraphFormatAlignment(int poravnanje) {
    Pozivi.push_back("Selection.ParagraphFormat.Alignment = " + std::to_string(poravnanje));
}
// The picture shows as its place in the order of pictures, where Word's call names a file.
int TSnimacWorda::InlineShapesAddPicture(const TSlikaDokumenta&, bool linkToFile,
                                         bool saveWithDocument) {
    // slika_ + 1 is the handle the call is about to return, so the line and the later
    // LockAspectRatio and Width lines carry the same number: the first picture is "slika 1" and
    // returns 1.
    Pozivi.push_back("Selection.InlineShapes.AddPicture(slika " + std::to_string(slika_ + 1) +
                     ", " + Bool(linkToFile) + ", " + Bool(saveWithDocument) + ")");
    return ++slika_;
}
// The range handle is always 0; TablesAdd ignores it and writes "Range".
int TSnimacWorda::SelectionRange() {
    Pozivi.push_back("Selection.Range");
    return 0;
}
void TSnimacWorda::Collapse(int smjer) {
    Pozivi.push_back("Selection.Collapse(" + std::to_string(smjer) + ")");
}
void TSnimacWorda::EndKey(int jedinica) {
    Pozivi.push_back("Selection.EndKey(" + std::to_string(jedinica) + ")");
}
void TSnimacWorda::InsertBreak(int vrsta) {
    Pozivi.push_back("Selection.InsertBreak(" + std::to_string(vrsta) + ")");
}
void TSnimacWorda::LockAspectRatio(int slika, int v) {
    Pozivi.push_back("InlineShape(" + std::to_string(slika) +
                     ").LockAspectRatio = " + std::to_string(v));
}
void TSnimacWorda::Width(int slika, double tocke) {
    Pozivi.push_back("InlineShape(" + std::to_string(slika) + ").Width = " + Broj(tocke));
}
// The first table added returns 1, the next 2, and so on.
int TSnimacWorda::TablesAdd(int, int redaka, int stupaca) {
    Pozivi.push_back("Document.Tables.Add(Range, " + std::to_string(redaka) + ", " +
                     std::to_string(stupaca) + ")");
    return ++tablica_;
}
void TSnimacWorda::BordersEnable(int tablica, bool v) {
    Pozivi.push_back("Table(" + std::to_string(tablica) + ").Borders.Enable = " + Bool(v));
}
void TSnimacWorda::ShadingBackgroundPatternColor(int tablica, int redak, int32_t boja) {
    Pozivi.push_back("Table(" + std::to_string(tablica) + ").Rows.Item(" + std::to_string(redak) +
                     ").Shading.BackgroundPatternColor = " + std::to_string(boja));
}
void TSnimacWorda::CellSelect(int tablica, int redak, int stupac) {
    Pozivi.push_back("Table(" + std::to_string(tablica) + ").Cell(" + std::to_string(redak) + ", " +
                     std::to_string(stupac) + ").Select()");
}
// E.g. (1, 2, 1, 2, 3) gives "Table(1).Cell(2, 1).Merge(Table(1).Cell(2, 3))".
void TSnimacWorda::CellMerge(int tablica, int redak, int stupac, int doRedka, int doStupca) {
    const std::string t = "Table(" + std::to_string(tablica) + ").Cell(";
    Pozivi.push_back(t + std::to_string(redak) + ", " + std::to_string(stupac) + ").Merge(" + t +
                     std::to_string(doRedka) + ", " + std::to_string(doStupca) + "))");
}
void TSnimacWorda::ColumnsAutoFit(int tablica) {
    Pozivi.push_back("Table(" + std::to_string(tablica) + ").Columns.AutoFit()");
}

} // namespace trabion
