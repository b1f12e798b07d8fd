// The .docx back end: the automation calls build a document model (paragraphs of runs, tables,
// embedded pictures) that is then written as an Office Open XML package.
#pragma once

#include "report/Word.h"

#include <string>
#include <utility>
#include <vector>

namespace trabion {

// One run: text with its character formatting, or a picture, or a page break.
struct TDocxDio : TZnakovi {
    std::u16string Tekst;
    int Slika = -1; // index into TDocxDokument::Slike
    bool PrijelomStranice = false;
};

struct TDocxOdlomak {
    int Stil = wd::StyleNormal;
    int Poravnanje = wd::AlignLeft;
    std::vector<TDocxDio> Dijelovi;
};

struct TDocxTablica {
    int Redaka = 0;
    int Stupaca = 0;
    std::vector<std::vector<TDocxOdlomak>> Celije; // row by row; every cell has a paragraph
    bool Okviri = false;
    std::vector<bool> Podebljan;    // per row: Rows(i).Range.Font.Bold
    std::vector<int32_t> Sjencanje; // per row: shading colour, 0x00BBGGRR; -1 none
    bool AutoFit = false;

    std::vector<TDocxOdlomak>& Celija(int redak, int stupac) {
        return Celije[static_cast<size_t>((redak - 1) * Stupaca + (stupac - 1))];
    }
    const std::vector<TDocxOdlomak>& Celija(int redak, int stupac) const {
        return Celije[static_cast<size_t>((redak - 1) * Stupaca + (stupac - 1))];
    }
};

// An embedded picture: the file's bytes, its kind and the displayed size.
struct TDocxSlika {
    std::string Nastavak; // "emf" or "png"
    std::string Podaci;
    double Sirina = 0; // points
    double Visina = 0; // points
    bool ZakljucanOmjer = false;
};

// A body element: a paragraph, or (Tablica >= 0) a table.
struct TDocxBlok {
    int Tablica = -1;
    TDocxOdlomak Odlomak;
};

struct TDocxDokument {
    std::vector<TDocxBlok> Tijelo;
    std::vector<TDocxTablica> Tablice;
    std::vector<TDocxSlika> Slike;
    bool BrojeviStranica = false; // "stranica N od M" in every page's footer
};

class TDocxWord : public TWordPozadina {
  public:
    const TDocxDokument& Dokument() const { return doc_; }
    // The document as a .docx file, written whole or not at all (GreskaDatoteke on failure).
    void Spremi(const std::string& put) const;
    // Numbers the pages of the document typed (after the typing: a new document has none).
    void NumerirajStranice() { doc_.BrojeviStranica = true; }

    void Visible(bool) override {}
    void DocumentsAdd() override;
    void ScreenUpdating(bool) override {}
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
    void Collapse(int) override {}
    void EndKey(int jedinica) override;
    void InsertBreak(int vrsta) override;
    void LockAspectRatio(int slika, int v) override;
    void Width(int slika, double tocke) override;
    int TablesAdd(int range, int redaka, int stupaca) override;
    void BordersEnable(int tablica, bool v) override;
    void ShadingBackgroundPatternColor(int tablica, int redak, int32_t boja) override;
    void CellSelect(int tablica, int redak, int stupac) override;
    void ColumnsAutoFit(int tablica) override;

  private:
    TDocxDokument doc_;
    bool otvoren_ = false;
    TDocxDio font_; // the selection's character formatting
    // The selection: the last body paragraph, or the cell (tablica_ >= 0) selected last.
    int tablica_ = -1;
    int redak_ = 0;
    int stupac_ = 0;

    TDocxOdlomak& Tekuci();
    TDocxTablica& Tablica(int id);
    TDocxSlika& Slika(int id);
};

// The package parts (exposed for the tests, which read one part's XML).
std::string DocxDocumentXml(const TDocxDokument& doc);
std::string DocxStylesXml();
std::string DocxFooterXml();
// The package parts in archive order: name and content.
std::vector<std::pair<std::string, std::string>> DocxDijelovi(const TDocxDokument& doc);
// The whole .docx package in memory.
std::string DocxPaket(const TDocxDokument& doc);
// Column widths in twentieths of a point: the content's natural widths, shrunk to the text
// width of the page where they do not fit.
std::vector<int> SirineStupaca(const TDocxTablica& t);

} // namespace trabion
