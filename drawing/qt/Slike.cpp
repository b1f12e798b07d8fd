#include "drawing/qt/Slike.h"

#include "drawing/Presjek.h"
#include "drawing/qt/CanvasRisac.h"
#include "foundation/ZapisDatoteke.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdlib>

namespace trabion {

namespace {

// zlib level 1: Qt maps the PNG quality q to the level (100 - q) * 9 / 91. The default level
// spent most of a sheet's PNG time compressing, for files only a tenth smaller.
constexpr int KvalitetaPng = 80;

void Iscrtaj(QPainter& p, const TSnimljenaSlika& slika) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    TCanvasRisac risac(p);
    slika.Reproduciraj(risac);
}

} // namespace

// Fonts and painting need a QGuiApplication. The window and the Qt tests make their own;
// trabion-cli has none, so one is made here on the offscreen platform, for the process's life.
void OsigurajAplikaciju() {
    if (QCoreApplication::instance() != nullptr)
        return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char ime[] = "trabion";
    static char* argv[] = {ime, nullptr};
    static QGuiApplication* aplikacija = new QGuiApplication(argc, argv);
    (void)aplikacija;
}

void CrtajSliku(QPainter& p, const TSnimljenaSlika& slika, const QRectF& cilj) {
    if (slika.Sirina <= 0 || slika.Visina <= 0)
        return;
    p.save();
    p.translate(cilj.topLeft());
    p.scale(cilj.width() / slika.Sirina, cilj.height() / slika.Visina);
    p.setClipRect(QRectF(0, 0, slika.Sirina, slika.Visina));
    Iscrtaj(p, slika);
    p.restore();
}

QImage SlikaUImage(const TSnimljenaSlika& slika) {
    OsigurajAplikaciju();
    QImage img(std::max(1, slika.Sirina), std::max(1, slika.Visina), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Iscrtaj(p, slika);
    p.end();
    return img;
}

QByteArray PngSlike(const TSnimljenaSlika& slika) {
    const QImage img = SlikaUImage(slika);
    QByteArray bajtovi;
    QBuffer buf(&bajtovi);
    buf.open(QIODevice::WriteOnly);
    QImageWriter pisac(&buf, "png");
    pisac.setQuality(KvalitetaPng);
    if (!pisac.write(img))
        bajtovi.clear();
    return bajtovi;
}

void SpremiPng(const TSnimljenaSlika& slika, const std::string& put) {
    const QByteArray bajtovi = PngSlike(slika);
    if (bajtovi.isEmpty())
        throw GreskaDatoteke("Datoteka \"" + put + "\" se ne može zapisati: PNG nije izrađen");
    ZapisiDatoteku(put, std::string_view(bajtovi.constData(), std::size_t(bajtovi.size())));
}

void SpremiSvg(const TSnimljenaSlika& slika, const std::string& put) {
    OsigurajAplikaciju();
    QByteArray bajtovi;
    QBuffer buf(&bajtovi);
    buf.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buf);
    svg.setSize(QSize(slika.Sirina, slika.Visina));
    svg.setViewBox(QRect(0, 0, slika.Sirina, slika.Visina));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Trabion"));
    {
        QPainter p(&svg);
        p.fillRect(QRect(0, 0, slika.Sirina, slika.Visina), Qt::white);
        Iscrtaj(p, slika);
    }
    ZapisiDatoteku(put, std::string_view(bajtovi.constData(), std::size_t(bajtovi.size())));
}

void PisiPngPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiPng(MetafilePresjeka(U, R, separator), put);
}

void PisiSvgPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiSvg(MetafilePresjeka(U, R, separator), put);
}

} // namespace trabion
