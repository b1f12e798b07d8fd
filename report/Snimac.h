// The recording back end: lists every member call as a line, and every typed text with the
// selection's font at that moment, so tests can compare both.
#pragma once

#include "report/Word.h"

#include <string>
#include <vector>

namespace trabion {

// One TypeText, with the selection's character formatting.
struct TUtipkano : TZnakovi {
    std::u16string Tekst;
    bool operator==(const TUtipkano&) const = default;
};

class TSnimacWorda : public TWordPozadina {
  public:
    std::vector<std::string> Pozivi; // e.g. "Selection.Font.Bold = true"
    std::vector<TUtipkano> Utipkano;

    void Visible(bool v) override;
    void DocumentsAdd() override;
    void ScreenUpdating(bool v) override;
    void Style(int stil) override;
    void FontBold(TFontCilj cilj, bool v) override;
    void FontItalic(TFontCilj cilj, bool v) override;
    void FontSubscript(TFontCilj cilj, bool v) override;
    void FontSuperscript(TFontCilj cilj, bool v) override;
    void FontColor(TFontCilj cilj, int32_t boja) override;
    void TypeText(const std::u16string& tekst) override;
    void TypeParagraph() override;
    void ParagraphFormatAlignment(int poravnanje) override;
    int InlineShapesAddPicture(const TSlikaDokumenta& slika, bool linkToFile,
                               bool saveWithDocument) override;
    int SelectionRange() override;
    void Collapse(int smjer) override;
    void EndKey(int jedinica) override;
    void InsertBreak(int vrsta) override;
    void LockAspectRatio(int slika, int v) override;
    void Width(int slika, double tocke) override;
    int TablesAdd(int range, int redaka, int stupaca) override;
    void BordersEnable(int tablica, bool v) override;
    void ShadingBackgroundPatternColor(int tablica, int redak, int32_t boja) override;
    void CellSelect(int tablica, int redak, int stupac) override;
    void CellMerge(int tablica, int redak, int stupac, int doRedka, int doStupca) override;
    void ColumnsAutoFit(int tablica) override;

  private:
    TUtipkano font_;
    int slika_ = 0;
    int tablica_ = 0;
    void Font(TFontCilj cilj, const std::string& clan, const std::string& vrijednost);
};

} // namespace trabion
