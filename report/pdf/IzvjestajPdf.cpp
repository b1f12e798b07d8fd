#include "report/pdf/IzvjestajPdf.h"

#include "foundation/ZapisDatoteke.h"
#include "report/Izgled.h"
#include "report/Izvjestaj.h"
#include "report/Jedinice.h"
#include "report/pdf/PdfWord.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace trabion {

namespace {

// A page break forced before a block (a heading already moved, or the break typed before it)
// starts the pages after it afresh: where their lines fall on a page no longer depends on
// anything before it.
bool ZapocinjeStranicu(const QTextBlock& b) {
    return (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ||
           TPdfWord::IzaPrijeloma(b);
}

// Moves a title or heading that ends a page to the next one, with the paragraph after it. A move
// shifts the pages only up to the next forced break, so each pass moves the first such heading
// between every two forced breaks and lays the document out once: the passes are as many as the
// most headings moved between two breaks, not as many as the headings moved in all.
void DrziNasloveUzTekst(QTextDocument& doc, double visinaStranice) {
    QAbstractTextDocumentLayout* raspored = doc.documentLayout();
    const auto stranica = [&](double y) { return int(std::floor(y / visinaStranice)); };
    for (;;) {
        QTextCursor izmjene(&doc);
        izmjene.beginEditBlock();
        int prvi = -1;         // the first heading moved in this pass
        bool pomaknut = false; // a heading moved since the last forced break
        for (QTextBlock b = doc.begin(); b.isValid() && b.next().isValid(); b = b.next()) {
            const bool naPocetku = ZapocinjeStranicu(b);
            if (naPocetku)
                pomaknut = false;
            // a heading that already starts a page stays where it is
            if (pomaknut || naPocetku || !TPdfWord::DrziUzSljedeci(b.blockFormat()))
                continue;
            const QTextBlock sljedeci = b.next();
            const QRectF naslov = raspored->blockBoundingRect(b);
            const QRectF tekst = raspored->blockBoundingRect(sljedeci);
            const QTextLayout* linije = sljedeci.layout();
            const double prvaLinija =
                tekst.top() + (linije->lineCount() > 0 ? linije->lineAt(0).rect().bottom() : 0);
            if (stranica(naslov.top()) == stranica(prvaLinija))
                continue;
            QTextCursor c(b);
            QTextBlockFormat f;
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.mergeBlockFormat(f);
            pomaknut = true;
            if (prvi < 0)
                prvi = b.position();
        }
        if (prvi >= 0)
            doc.markContentsDirty(prvi, doc.characterCount() - prvi);
        izmjene.endEditBlock();
        if (prvi < 0)
            return;
    }
}

// The text area of a page in the device's pixels.
QSizeF PodrucjeTeksta(const QPagedPaintDevice& uredaj) {
    const double tocka = uredaj.logicalDpiY() / 72.0;
    return QSizeF(jedinice::TockeIzTwipa(izgled::SirinaTeksta) * tocka,
                  jedinice::TockeIzTwipa(izgled::VisinaStranice - 2 * izgled::Margina) * tocka);
}

// Paints the laid-out documents one after the other in pages of the text area, each page with its
// number in the footer; titles and headings go to the next page with the paragraph that follows
// them.
void IspisiStranice(TPdfWord& word, QPagedPaintDevice& uredaj) {
    std::deque<QTextDocument>& dokumenti = word.Dokumenti();
    const double tocka = uredaj.logicalDpiY() / 72.0;
    const QSizeF podrucje = PodrucjeTeksta(uredaj);
    int stranica = 0;
    for (QTextDocument& doc : dokumenti) {
        DrziNasloveUzTekst(doc, podrucje.height());
        stranica += doc.pageCount();
    }

    QFont pismo(QString::fromLatin1(izgled::Pismo));
    pismo.setPointSizeF(izgled::VelicinaPodnozja);
    pismo.setHintingPreference(QFont::PreferNoHinting);
    const double dnoPodnozja =
        jedinice::TockeIzTwipa(izgled::VisinaStranice - izgled::Margina - izgled::Podnozje) * tocka;

    QPainter p;
    if (!p.begin(&uredaj))
        throw std::runtime_error("Ispis se ne može započeti.");
    int i = 0;
    for (const QTextDocument& doc : dokumenti)
        for (int j = 0; j < doc.pageCount(); ++j, ++i) {
            if (i > 0 && !uredaj.newPage())
                throw std::runtime_error("Nova stranica se ne može započeti.");
            const QRectF dio(QPointF(0, j * podrucje.height()), podrucje);
            p.save();
            p.translate(0, -dio.top());
            p.setClipRect(dio);
            QAbstractTextDocumentLayout::PaintContext kontekst;
            // The layout paints every line that touches the clip, edges included, and a line moved
            // to the next page starts right at this page's foot: the clip stops a device pixel
            // short of both edges, so that each line is painted on its own page only.
            kontekst.clip = dio.adjusted(0, 1, 0, -1);
            kontekst.palette.setColor(QPalette::Text, Qt::black);
            CrtajTablice(p, doc, word.Tablice(), kontekst.clip);
            doc.documentLayout()->draw(&p, kontekst);
            p.restore();

            p.setFont(QFont(pismo, &uredaj));
            p.setPen(Qt::black);
            const QString podnozje = QStringLiteral("stranica %1 od %2").arg(i + 1).arg(stranica);
            p.drawText(QRectF(0, 0, podrucje.width(), dnoPodnozja),
                       Qt::AlignHCenter | Qt::AlignBottom, podnozje);
        }
    p.end();
}

// Types the content through the PDF back end laid out for the device, then paints its pages.
template <class F> void UPdf(QPagedPaintDevice& uredaj, F pisi) {
    const double margina = jedinice::TockeIzTwipa(izgled::Margina);
    uredaj.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margina, margina, margina, margina),
                                     QPageLayout::Point));
    TPdfWord word(uredaj);
    // paged from the start, so the text is laid out once
    word.VelicinaStranice(PodrucjeTeksta(uredaj));
    pisi(word);
    IspisiStranice(word, uredaj);
}

// The PDF made in memory under this title, written whole or not at all.
template <class F> void PdfUDatoteku(const std::string& naslov, const std::string& put, F pisi) {
    QByteArray pdf;
    {
        QBuffer spremnik(&pdf);
        spremnik.open(QIODevice::WriteOnly);
        QPdfWriter pisac(&spremnik);
        pisac.setCreator(QStringLiteral("Trabion"));
        pisac.setTitle(QString::fromUtf8(naslov));
        pisi(pisac);
    }
    ZapisiDatoteku(put, std::string_view(pdf.constData(), size_t(pdf.size())));
}

} // namespace

void IzvjestajUPdf(const TUlaz& U, const TRez& R, const TSlikePozicije& slike, char separator,
                   QPagedPaintDevice& uredaj, const TPodaciProjekta& podaci) {
    UPdf(uredaj, [&](TPdfWord& word) { IzvjestajUWord(word, U, R, slike, separator, podaci); });
}

void PisiIzvjestajPdf(const TUlaz& U, const TRez& R, const TSlikePozicije& slike,
                      const std::string& put, char separator, const TPodaciProjekta& podaci) {
    PdfUDatoteku("Proračun Trabion " + U.Oznaka, put, [&](QPagedPaintDevice& uredaj) {
        IzvjestajUPdf(U, R, slike, separator, uredaj, podaci);
    });
}

void IzvjestajProjektaUPdf(const TProjekt& projekt, const std::string& datum,
                           const std::vector<TSlikePozicije>& slike, char separator,
                           QPagedPaintDevice& uredaj) {
    UPdf(uredaj,
         [&](TPdfWord& word) { IzvjestajProjektaUWord(word, projekt, datum, slike, separator); });
}

void PisiIzvjestajProjektaPdf(const TProjekt& projekt, const std::string& datum,
                              const std::vector<TSlikePozicije>& slike, const std::string& put,
                              char separator) {
    PdfUDatoteku(projekt.Podaci.Naziv.empty() ? "Projekt" : projekt.Podaci.Naziv, put,
                 [&](QPagedPaintDevice& uredaj) {
                     IzvjestajProjektaUPdf(projekt, datum, slike, separator, uredaj);
                 });
}

} // namespace trabion
