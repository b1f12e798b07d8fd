/*
 * Turns a recorded picture into painted pixels, PNG, SVG and EMF bytes through Qt. Every entry
 * point except CrtajSliku first calls OsigurajAplikaciju, because fonts and painting need a
 * QGuiApplication. All raster and SVG output replays the recording through Iscrtaj into a
 * TCanvasRisac, so the image, the SVG and the window draw the same strokes. PNG bytes come from
 * PngIzPiksela reading the QImage's own pixel rows, and ZapisiDatoteku writes each finished byte
 * buffer to disk in one call.
 */
#include "drawing/qt/Slike.h"

#include "drawing/EmfRisac.h"
#include "drawing/qt/CanvasRisac.h"
#include "drawing/qt/PamcenoMjerenje.h"
#include "drawing/qt/PngPisac.h"
#include "foundation/ZapisDatoteke.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace trabion {

namespace {

// The hints stay set on `p` after the call. In CrtajSliku, restore() undoes them along with the
// transform and the clip.
void Iscrtaj(QPainter& p, const TSnimljenaSlika& slika) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    TCanvasRisac risac(p);
    slika.Reproduciraj(risac);
}

// Qt wants a runtime folder of the user's own (XDG_RUNTIME_DIR); without one it warns and makes
// runtime-USER in the temporary folder, which stays there. A process without one gets a folder
// of its own, private from the start (mkdtemp makes it 0700), removed at exit.
class TMapaIzvodjenja {
  public:
    // When XDG_RUNTIME_DIR is already set, or the temporary path or mkdtemp fails, mapa_ stays
    // empty and the environment is left as it was. An empty mapa_ also means the destructor
    // removes nothing.
    TMapaIzvodjenja() {
        if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
            return;
        std::error_code greska;
        std::string uzorak =
            (std::filesystem::temp_directory_path(greska) / "trabion-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of `uzorak` in place, which is why it gets the writable
        // buffer and why mapa_ copies the string only afterwards.
        if (greska || mkdtemp(uzorak.data()) == nullptr)
            return;
        mapa_ = uzorak;
        setenv("XDG_RUNTIME_DIR", mapa_.c_str(), 1);
    }
    ~TMapaIzvodjenja() {
        // The error_code overload keeps the destructor from throwing when removal fails at exit.
        std::error_code greska;
        if (!mapa_.empty())
            std::filesystem::remove_all(mapa_, greska);
    }
    TMapaIzvodjenja(const TMapaIzvodjenja&) = delete;
    TMapaIzvodjenja& operator=(const TMapaIzvodjenja&) = delete;

  private:
    std::string mapa_;
};

} // namespace

// Fonts and painting need a QGuiApplication. The window and the Qt tests make their own;
// trabion-cli has none, so one is made here on the offscreen platform, for the process's life.
void OsigurajAplikaciju() {
    if (QCoreApplication::instance() != nullptr)
        return;
    // The offscreen platform is chosen only when the user has not named a platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Statics are built in order, so the folder and XDG_RUNTIME_DIR exist before the
    // QGuiApplication reads them. Qt needs argc and argv to stay valid for the whole life of the
    // application, hence they are static too.
    static const TMapaIzvodjenja mapaIzvodjenja;
    static int argc = 1;
    static char ime[] = "trabion";
    static char* argv[] = {ime, nullptr};
    static QGuiApplication* aplikacija = new QGuiApplication(argc, argv);
    (void)aplikacija;
}

void CrtajSliku(QPainter& p, const TSnimljenaSlika& slika, const QRectF& cilj) {
    // A zero or negative size returns before the scale below would divide by it.
    if (slika.Sirina <= 0 || slika.Visina <= 0)
        return;
    p.save();
    p.translate(cilj.topLeft());
    // The two axes are scaled separately, so a target of another aspect stretches the picture. For
    // example, 1400 x 700 into 700 x 700 gives a scale of 0.5 across and 1 down.
    p.scale(cilj.width() / slika.Sirina, cilj.height() / slika.Visina);
    // The clip is set after scaling, so it is in the picture's logical units and keeps strokes
    // beyond its bounds out of the target.
    p.setClipRect(QRectF(0, 0, slika.Sirina, slika.Visina));
    Iscrtaj(p, slika);
    p.restore();
}

std::string EmfSlikeQt(const TSnimljenaSlika& slika) {
    OsigurajAplikaciju();
    const std::vector<uint8_t> emf = EmfSlike(slika, QtMjerenje());
    return std::string(emf.begin(), emf.end());
}

QImage SlikaUImage(const TSnimljenaSlika& slika) {
    OsigurajAplikaciju();
    // A zero-size picture still gets a valid 1 x 1 white image instead of a null QImage.
    QImage img(std::max(1, slika.Sirina), std::max(1, slika.Visina), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Iscrtaj(p, slika);
    // Painting must end before the image is returned.
    p.end();
    return img;
}

QByteArray PngSlike(const TSnimljenaSlika& slika) {
    const QImage img = SlikaUImage(slika);
    const std::string png =
        PngIzPiksela({reinterpret_cast<const uint32_t*>(img.constBits()), img.width(), img.height(),
                      std::size_t(img.bytesPerLine()) / sizeof(uint32_t)},
                     uint32_t(img.dotsPerMeterX()), uint32_t(img.dotsPerMeterY()));
    return QByteArray(png.data(), qsizetype(png.size()));
}

void SpremiPng(const TSnimljenaSlika& slika, const std::string& put) {
    const QByteArray bajtovi = PngSlike(slika);
    ZapisiDatoteku(put, std::string_view(bajtovi.constData(), std::size_t(bajtovi.size())));
}

void SpremiSvg(const TSnimljenaSlika& slika, const std::string& put) {
    OsigurajAplikaciju();
    QByteArray bajtovi;
    // The SVG is built in memory, so the file gets written whole after painting instead of piece
    // by piece.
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
        // The fill makes the background white.
        p.fillRect(QRect(0, 0, slika.Sirina, slika.Visina), Qt::white);
        Iscrtaj(p, slika);
    }
    ZapisiDatoteku(put, std::string_view(bajtovi.constData(), std::size_t(bajtovi.size())));
}

} // namespace trabion
