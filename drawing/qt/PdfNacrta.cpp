/*
 * Lays a saved picture out on a page with a frame and a title block, prints it on a paged Qt
 * device and writes PDFs. RasporedStranice tries both orientations and keeps the one where the
 * picture fits larger. IspisiList counts the title rows, lays out the page, builds the rows with
 * the scale text and sets the orientation, then begins painting through PocniNaPapiru.
 * SpremiPdfCrteza, which the scale sheets also use, renders into memory and writes the file only
 * when drawing succeeded.
 */
#include "drawing/qt/PdfNacrta.h"

#include "drawing/Boje.h"
#include "drawing/Nacrt.h"
#include "drawing/NacrtMjerilo.h"
#include "drawing/qt/CanvasRisac.h"
#include "drawing/qt/Slike.h"
#include "foundation/BrojTekst.h"
#include "foundation/ZapisDatoteke.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace trabion {

namespace {

// Converts millimetres on paper to drawing units of MjeriloDxf millimetres each, rounded to whole
// units.
int Jedinica(double mm) {
    return int(std::lround(mm / MjeriloDxf));
}

// ISO 5457: the frame 20 mm from the binding edge and 10 mm from the others.
const int RubLijevo = Jedinica(20);
const int Rub = Jedinica(10);
const int Razmak = Jedinica(5); // between the frame, the picture and the title block
const int SirinaZaglavlja = Jedinica(95);
const int SirinaNatpisa = Jedinica(22);
const int VisinaReda = Jedinica(7);
const int VisinaNatpisa = Jedinica(2.5);
const int VisinaVrijednosti = Jedinica(3);

struct TRedZaglavlja {
    std::string Natpis;
    std::string Vrijednost;
    bool Podebljano = false;
};

std::vector<TRedZaglavlja> RedoviZaglavlja(const TNatpisLista& n, const std::string& mjerilo) {
    std::vector<TRedZaglavlja> redovi;
    // The project row appears only when there is a project, so a block has four or five rows.
    if (!n.Projekt.empty())
        redovi.push_back({"Projekt", n.Projekt});
    redovi.push_back({"Pozicija", n.Oznaka, true});
    redovi.push_back({"Datum", n.Datum});
    redovi.push_back({"Mjerilo", mjerilo});
    redovi.push_back({"Program", "Trabion " TRABION_VERZIJA});
    return redovi;
}

// The page in one orientation, and how much the picture could grow in it (above 1 when it is
// smaller than the area).
std::pair<TRasporedStranice, double> RasporedUSmjeru(QSizeF papir, bool polozeno, int sirina,
                                                     int visina, int redova) {
    const double kraca = std::min(papir.width(), papir.height());
    const double dulja = std::max(papir.width(), papir.height());
    const int w = Jedinica(polozeno ? dulja : kraca);
    const int h = Jedinica(polozeno ? kraca : dulja);
    TRasporedStranice r;
    r.Polozeno = polozeno;
    r.Okvir = QRect(QPoint(RubLijevo, Rub), QPoint(w - Rub, h - Rub));
    // The title block sits in the frame's bottom-right corner, SirinaZaglavlja wide and one
    // VisinaReda high for each row.
    r.Zaglavlje =
        QRect(QPoint(r.Okvir.right() - SirinaZaglavlja, r.Okvir.bottom() - redova * VisinaReda),
              r.Okvir.bottomRight());
    // The picture's area ends above the title block across the frame's whole width, Razmak in from
    // the frame and from the block.
    const QRectF podrucje(QPointF(r.Okvir.left() + Razmak, r.Okvir.top() + Razmak),
                          QPointF(r.Okvir.right() - Razmak, r.Zaglavlje.top() - Razmak));
    const double uklapanje = std::min(podrucje.width() / sirina, podrucje.height() / visina);
    // The picture is shrunk but never enlarged, while uklapanje is still returned so that the two
    // orientations can be compared. An area of 1000 by 600 units takes a 2000 by 600 picture at
    // 0.5; a 500 by 300 picture stays at 1, with uklapanje 2.
    r.Mjerilo = std::min(uklapanje, 1.0);
    r.Slika = QRectF(0, 0, sirina * r.Mjerilo, visina * r.Mjerilo);
    r.Slika.moveCenter(podrucje.center());
    return {r, uklapanje};
}

void CrtajZaglavlje(TRisac& d, const TRasporedStranice& r,
                    const std::vector<TRedZaglavlja>& redovi) {
    const QRect& z = r.Zaglavlje;
    // Fill is switched off before the rectangles; the frame and the block are drawn with the pen
    // set to 2, and the dividing lines with 1.
    d.PostaviIspunu(false, RGB(255, 255, 255));
    d.PostaviOlovku(Crna, 2, "OKVIR", false);
    d.Pravokutnik(r.Okvir.left(), r.Okvir.top(), r.Okvir.right(), r.Okvir.bottom());
    d.Pravokutnik(z.left(), z.top(), z.right(), z.bottom());
    d.PostaviOlovku(Crna, 1, "OKVIR", false);
    d.Linija(z.left() + SirinaNatpisa, z.top(), z.left() + SirinaNatpisa, z.bottom());
    for (int i = 0; i < int(redovi.size()); ++i) {
        const int y = z.top() + i * VisinaReda;
        // There is no line above the first row, because the block's outline is already there.
        if (i > 0)
            d.Linija(z.left(), y, z.right(), y);
        // Both texts of a row are placed at the row's middle height.
        const int sredina = y + VisinaReda / 2;
        const TRedZaglavlja& red = redovi[std::size_t(i)];
        d.Tekst(z.left() + Razmak / 2, sredina, red.Natpis, 0, VisinaNatpisa, false, false, Crna);
        d.Tekst(z.left() + SirinaNatpisa + Razmak / 2, sredina, red.Vrijednost, 0,
                VisinaVrijednosti, red.Podebljano, false, Crna);
    }
}

QPageSize VelicinaPapira(TPapir papir) {
    switch (papir) {
    case TPapir::A4:
        return QPageSize(QPageSize::A4);
    case TPapir::A2:
        return QPageSize(QPageSize::A2);
    case TPapir::A1:
        return QPageSize(QPageSize::A1);
    // A3, and any value not listed, fall through to A3.
    case TPapir::A3:
        break;
    }
    return QPageSize(QPageSize::A3);
}

} // namespace

TRasporedStranice RasporedStranice(QSizeF papir, int sirina, int visina, int redova) {
    const auto uspravno = RasporedUSmjeru(papir, false, sirina, visina, redova);
    const auto polozeno = RasporedUSmjeru(papir, true, sirina, visina, redova);
    // Landscape is chosen only when the picture fits strictly larger; a tie stays portrait.
    return polozeno.second > uspravno.second ? polozeno.first : uspravno.first;
}

std::string TekstMjerila(double mjerilo, char separator) {
    return "1:" + FormatBroja(2, 1 / mjerilo, separator) + " prema DXF-u";
}

std::string DanasnjiDatum() {
    return DatumLista();
}

bool PocniNaPapiru(QPainter& p, QPagedPaintDevice& uredjaj, double mm) {
    if (!p.begin(&uredjaj))
        return false;
    // The painter starts at the corner of the printable area; the layout counts from the paper's.
    const QPageLayout stranica = uredjaj.pageLayout();
    const int dpi = uredjaj.logicalDpiX();
    // Moves the origin from the printable area's corner back to the paper's corner, in device
    // pixels and before scaling, so the layout counts from the paper's edge.
    p.translate(stranica.fullRectPixels(dpi).topLeft() - stranica.paintRectPixels(dpi).topLeft());
    // Pixels per unit: at 1200 dpi and 0.1 mm a unit this is 1200 / 25.4 * 0.1, about 4.72.
    const double pikselaPoJedinici = dpi / 25.4 * mm;
    p.scale(pikselaPoJedinici, pikselaPoJedinici);
    return true;
}

bool IspisiList(QPagedPaintDevice& uredjaj, const TSnimljenaSlika& slika,
                const TNatpisLista& natpis) {
    // The scale's text depends on the layout, the layout on the number of rows.
    const int redova = int(RedoviZaglavlja(natpis, "").size());
    const QSizeF papir = uredjaj.pageLayout().pageSize().size(QPageSize::Millimeter);
    const TRasporedStranice r = RasporedStranice(papir, slika.Sirina, slika.Visina, redova);
    const auto redovi = RedoviZaglavlja(natpis, TekstMjerila(r.Mjerilo, natpis.Separator));
    // The orientation must be set before the painter begins on the device.
    uredjaj.setPageOrientation(r.Polozeno ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPainter p;
    if (!PocniNaPapiru(p, uredjaj, MjeriloDxf))
        return false;
    CrtajSliku(p, slika, r.Slika);
    TCanvasRisac risac(p);
    CrtajZaglavlje(risac, r, redovi);
    return p.end();
}

void SpremiPdf(const TSnimljenaSlika& slika, const TNatpisLista& natpis, TPapir papir,
               const std::string& put) {
    SpremiPdfCrteza(put, natpis.Oznaka, VelicinaPapira(papir),
                    [&](QPdfWriter& pdf) { return IspisiList(pdf, slika, natpis); });
}

void SpremiPdfCrteza(const std::string& put, const std::string& naslov, const QPageSize& stranica,
                     const std::function<bool(QPdfWriter&)>& crtaj) {
    OsigurajAplikaciju();
    QByteArray bajtovi;
    QBuffer buf(&bajtovi);
    buf.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this scope, so it is gone before the buffer's bytes are written
        // out.
        QPdfWriter pdf(&buf);
        pdf.setCreator(QStringLiteral("Trabion " TRABION_VERZIJA));
        if (!naslov.empty())
            pdf.setTitle(QString::fromStdString(naslov));
        pdf.setPageSize(stranica);
        // On failure nothing reaches the disk, because the error is thrown before ZapisiDatoteke
        // runs.
        if (!crtaj(pdf))
            throw GreskaDatoteke("Datoteka \"" + put + "\" se ne može zapisati: PDF nije izrađen");
    }
    ZapisiDatoteku(put, std::string_view(bajtovi.constData(), std::size_t(bajtovi.size())));
}

} // namespace trabion
