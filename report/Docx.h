// The .docx back end: the automation calls build a document model (paragraphs of runs, tables,
// embedded pictures) that is then written as an Office Open XML package.
#pragma once

#include "foundation/ZapisDatoteke.h"
#include "report/WordOsnova.h"

#include <memory>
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
    // per cell, row by row: the grid columns it spans; 0 where it is merged into one on its left
    std::vector<int> Raspon;
    bool Okviri = false;
    std::vector<int32_t> Sjencanje; // per row: shading colour, 0x00BBGGRR; -1 none
    bool AutoFit = false;

    static size_t Indeks(int redak, int stupac, int stupaca) {
        return static_cast<size_t>((redak - 1) * stupaca + (stupac - 1));
    }
    std::vector<TDocxOdlomak>& Celija(int redak, int stupac) {
        return Celije[Indeks(redak, stupac, Stupaca)];
    }
    const std::vector<TDocxOdlomak>& Celija(int redak, int stupac) const {
        return Celije[Indeks(redak, stupac, Stupaca)];
    }
    int RasponCelije(int redak, int stupac) const { return Raspon[Indeks(redak, stupac, Stupaca)]; }
};

// An embedded picture: the file's bytes (none once written out), its kind and the displayed size.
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
    std::vector<TDocxTablica> Tablice; // from id PrvaTablica on
    int PrvaTablica = 0;               // those before it are written out and gone
    std::vector<TDocxSlika> Slike;
    bool BrojeviStranica = false; // "stranica N od M" in every page's footer

    const TDocxTablica& Tablica(int id) const { return Tablice[size_t(id - PrvaTablica)]; }
};

class TDocxPaket;

class TDocxWord : public TWordOsnova {
  public:
    TDocxWord();
    ~TDocxWord() override;

    // Documents added after this are written out as they are typed: each picture as it comes,
    // the body up to each page break typed in it, so that only the page being typed is held.
    // Dokument() then holds only what is not written yet, and a written table cannot change.
    void PisiUsput() { usput_ = true; }
    const TDocxDokument& Dokument() const { return doc_; }
    // The document as a .docx file, written whole or not at all (GreskaDatoteke on failure).
    // A document written out as it was typed can be saved once.
    void Spremi(const std::string& put);
    // Numbers the pages of the document typed (after the typing: a new document has none).
    void NumerirajStranice() { doc_.BrojeviStranica = true; }

    void Visible(bool) override {}
    void DocumentsAdd() override;
    void ScreenUpdating(bool) override {}
    void Style(int stil) override;
    void TypeText(const std::u16string& tekst) override;
    void TypeParagraph() override;
    void ParagraphFormatAlignment(int poravnanje) override;
    int InlineShapesAddPicture(const TSlikaDokumenta& slika, bool linkToFile,
                               bool saveWithDocument) override;
    void Collapse(int) override {}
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
    TDocxDokument doc_;
    bool usput_ = false;
    std::unique_ptr<TDocxPaket> paket_; // where the document is written out as it is typed

    void IspisiStranice();

    // The selection's paragraph: the last of the body, or of the cell selected last.
    TDocxOdlomak& Tekuci();
    TDocxTablica& Tablica(int id);
    TDocxSlika& Slika(int id);
};

// The package parts (exposed for the tests, which read one part's XML).
std::string DocxDocumentXml(const TDocxDokument& doc);
std::string DocxStylesXml();
std::string DocxFooterXml();
// The document part in pieces, for a body written block by block: what comes before the first
// block, one block, what comes after the last.
std::string DocxPocetakDokumenta();
void DocxBlok(const TDocxDokument& doc, const TDocxBlok& b, const TDioSadrzaja& dio);
std::string DocxKrajDokumenta(const TDocxDokument& doc);
// The name of picture `id` in the package.
std::string DocxImeSlike(const TDocxDokument& doc, int id);
// The parts besides the document and its pictures, in archive order: name and content.
std::vector<std::pair<std::string, std::string>> DocxDijelovi(const TDocxDokument& doc);
// Column widths in twentieths of a point: the content's natural widths, shrunk to the text
// width of the page where they do not fit.
std::vector<int> SirineStupaca(const TDocxTablica& t);

} // namespace trabion
