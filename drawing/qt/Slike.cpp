#include "drawing/qt/Slike.h"

#include "drawing/EmfRisac.h"
#include "drawing/qt/CanvasRisac.h"
#include "drawing/qt/PamcenoMjerenje.h"
#include "foundation/ZapisDatoteke.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <csetjmp>
#include <cstdlib>
#include <filesystem>
#include <png.h>
#include <vector>

namespace trabion {

namespace {

// Written with libpng itself: through Qt, libpng tried all five row filters on every row and
// deflated at level 6, most of a sheet's PNG time. A drawing on white, mostly runs of one
// colour, packs nearly as well unfiltered at zlib level 3 (files 5 to 10 % larger).
constexpr int RazinaPng = 3;
// zlib renumbers its whole hash table each time the window slides, every 32 KB of rows: at the
// default memory level that is as many entries as bytes, a third of the deflating. Long runs
// find their matches as well in a table of 2 048 heads, and the files come out no larger.
constexpr int MemorijaPng = 4;

void DodajBajtove(png_structp png, png_bytep podaci, png_size_t n) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(podaci), qsizetype(n));
}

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
    TMapaIzvodjenja() {
        if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
            return;
        std::error_code greska;
        std::string uzorak =
            (std::filesystem::temp_directory_path(greska) / "trabion-XXXXXX").string();
        if (greska || mkdtemp(uzorak.data()) == nullptr)
            return;
        mapa_ = uzorak;
        setenv("XDG_RUNTIME_DIR", mapa_.c_str(), 1);
    }
    ~TMapaIzvodjenja() {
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
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static const TMapaIzvodjenja mapaIzvodjenja;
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

std::string EmfSlikeQt(const TSnimljenaSlika& slika) {
    OsigurajAplikaciju();
    const std::vector<uint8_t> emf = EmfSlike(slika, QtMjerenje());
    return std::string(emf.begin(), emf.end());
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
    // Each row's 0xffRRGGBB pixels as R, G, B bytes, one row at a time: the same bytes Qt's
    // conversion of the whole picture gave, without a second picture and the threads Qt
    // starts to convert it.
    std::vector<png_byte> red(std::size_t(img.width()) * 3);
    QByteArray bajtovi;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bajtovi, DodajBajtove, nullptr);
    png_set_IHDR(png, info, png_uint_32(img.width()), png_uint_32(img.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The resolution Qt wrote too, so that a reader sizes the picture as before.
    png_set_pHYs(png, info, png_uint_32(img.dotsPerMeterX()), png_uint_32(img.dotsPerMeterY()),
                 PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, RazinaPng);
    png_set_compression_mem_level(png, MemorijaPng);
    png_write_info(png, info);
    for (int y = 0; y < img.height(); ++y) {
        const auto* piksel = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        png_byte* b = red.data();
        for (const QRgb* kraj = piksel + img.width(); piksel != kraj; ++piksel, b += 3) {
            const QRgb p = *piksel;
            b[0] = png_byte(qRed(p));
            b[1] = png_byte(qGreen(p));
            b[2] = png_byte(qBlue(p));
        }
        png_write_row(png, red.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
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

} // namespace trabion
