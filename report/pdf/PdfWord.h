// The PDF back end of the Word-like layer: the automation calls type into a QTextDocument with
// the .docx's styles, tables and page; pictures go in as vector pictures that the layout paints.
#pragma once

#include "report/WordOsnova.h"
#include "report/pdf/TablicaPdf.h"

#include <QSizeF>
#include <QTextCursor>
#include <QTextDocument>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;
class QTextBlock;
class QPainter;
class QRectF;
class QTextTable;

namespace trabion {

// A picture the PDF paints as vectors: its logical size (the drawings' units, 96 to the inch)
// and the painting of it stretched into a rectangle of the page.
struct TSlikaPdf : TSlikaDokumenta {
    TSlikaPdf(QSizeF velicina, std::function<void(QPainter&, const QRectF&)> crtaj)
        : Velicina(velicina), Crtaj(std::move(crtaj)) {}
    QSizeF Velicina;
    std::function<void(QPainter&, const QRectF&)> Crtaj;
};

class TObjektSlike;

class TPdfWord : public TWordOsnova {
  public:
    // Lays the documents out for the device: their lengths are the device's pixels.
    explicit TPdfWord(QPaintDevice& uredaj);
    ~TPdfWord() override;

    // A page break starts a document of its own: each is laid out and painted apart from the
    // others, so that no edit or page lays out or walks the text before the break again.
    std::deque<QTextDocument>& Dokumenti() { return dokumenti_; }
    // The tables of every document.
    const std::vector<TTablicaPdf>& Tablice() const { return tablice_; }
    // The document typed into now.
    QTextDocument& Dokument() { return *doc_; }
    // The page size of every document (none: one endless page).
    void VelicinaStranice(QSizeF velicina);
    // Titles and headings keep to the paragraph after them (a block property).
    static bool DrziUzSljedeci(const QTextBlockFormat& f);
    // The block opens the page after a page break.
    static bool IzaPrijeloma(const QTextBlock& b);

    void Visible(bool) override {}
    void DocumentsAdd() override;
    // Off: the layout waits until it is switched on again (one edit block).
    void ScreenUpdating(bool v) override;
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

    // An embedded picture: what it paints and its displayed size in device pixels.
    struct TSlika {
        const TSlikaPdf* Slika; // the caller's, alive while the report is laid out and painted
        QTextDocument* Dokument;
        QSizeF Velicina;
        bool ZakljucanOmjer = false;
        // The picture's object character; a cursor kept on it would be moved by every edit of
        // the document, so the size is set before anything is typed ahead of it.
        int Polozaj = 0;
    };

  private:
    QPaintDevice& uredaj_;
    std::deque<QTextDocument> dokumenti_;
    QTextDocument* doc_ = nullptr;
    QSizeF stranica_;
    double tocka_; // device pixels per point
    double skala_; // device pixels per format pixel
    std::unique_ptr<TObjektSlike> objekt_;
    bool bezAzuriranja_ = false;
    QTextCursor sel_;
    int stil_ = wd::StyleNormal;
    std::vector<TTablicaPdf> tablice_;
    std::vector<TSlika> slike_;

    // Format lengths are pixels of Qt's default resolution, which the layout scales to the device.
    static double Piksela(double tocke);
    // A cell padding (format pixels) that the layout takes as exactly this many device pixels.
    double Razmak(double pikselaUredaja) const;
    void UrediCelije(const TTablicaPdf& t);
    QTextBlockFormat FormatOdlomka(int stil, Qt::Alignment poravnanje) const;
    QTextCharFormat FormatZnakova() const;
    void NoviDokument();
    TTablicaPdf& Tablica(int id);
    TSlika& Slika(int id);
};

} // namespace trabion
