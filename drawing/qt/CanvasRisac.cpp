#include "drawing/qt/CanvasRisac.h"

#include "drawing/qt/PamcenoMjerenje.h"
#include "markup/Tekst.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace trabion {

namespace {

QColor UQColor(TBoja b) {
    return QColor(int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF));
}

QString UQString(const std::u16string& s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

// GDI paints the pixel (x, y) as the unit square right and below the point; with a 1-unit pen
// the outline of a shape runs through pixel centres. Shapes are drawn half a unit in, so lines
// stay crisp; the boxes of texts are not moved.
constexpr double Pola = 0.5;

QPointF Tocka(int x, int y) {
    return QPointF(x + Pola, y + Pola);
}

QPolygonF UPoligon(const std::vector<TTocka>& tocke) {
    QPolygonF p;
    p.reserve(qsizetype(tocke.size()));
    for (const TTocka& t : tocke)
        p << Tocka(t.x, t.y);
    return p;
}

} // namespace

QFont NapraviFont(int visina, bool podebljano) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, visina)); // em height, as a negative GDI font height
    f.setWeight(podebljano ? QFont::Bold : QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Layout in fractional units that do not depend on the device: the screen, PNG, SVG and
    // the EMF writer measure the same widths. GDI's text output does not kern.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

TMjeraTeksta TQtMjerenjeTeksta::Izmjeri(const std::u16string& tekst, int visina,
                                        bool podebljano) const {
    const QFontMetricsF fm(NapraviFont(visina, podebljano));
    return {fm.horizontalAdvance(UQString(tekst)), fm.height()};
}

std::vector<double> TQtMjerenjeTeksta::Pomaci(const std::u16string& tekst, int visina,
                                              bool podebljano) const {
    // A character's advance is how much the measured width grows when the text grows by that
    // character. Shaping looks back only a few characters (joining, ligatures, clusters), so the
    // width is measured from at most 2 * Kontekst units back instead of from the text's start:
    // the same advances, at a cost linear in the text's length.
    constexpr qsizetype Kontekst = 16;
    const QFontMetricsF fm(NapraviFont(visina, podebljano));
    const QString s = UQString(tekst);
    std::vector<double> pomaci(tekst.size(), 0.0);
    qsizetype od = 0; // where the measured stretch starts
    double prije = 0; // width of the stretch up to character i
    for (qsizetype i = 0; i < s.size();) {
        qsizetype n = i + 1;
        if (s[i].isHighSurrogate() && n < s.size() && s[n].isLowSurrogate())
            ++n;
        if (i - od >= 2 * Kontekst) {
            od = i - Kontekst;
            if (s[od].isLowSurrogate())
                --od;
            prije = fm.horizontalAdvance(s.mid(od, i - od));
        }
        const double do_ = fm.horizontalAdvance(s.mid(od, n - od));
        pomaci[std::size_t(i)] = do_ - prije;
        prije = do_;
        i = n;
    }
    return pomaci;
}

TCanvasRisac::TCanvasRisac(QPainter& platno) : Platno(platno) {}

void TCanvasRisac::PrimijeniOlovku() {
    QPen olovka(UQColor(Boja));
    olovka.setWidthF(std::max(1, Debljina));
    olovka.setCapStyle(Qt::RoundCap); // GDI's geometric pens: round ends and joins
    olovka.setJoinStyle(Qt::RoundJoin);
    if (Crtkano) {
        // GDI's PS_DASH: 18 units on, 6 off, whatever the width.
        const double w = olovka.widthF();
        olovka.setDashPattern({18.0 / w, 6.0 / w});
        olovka.setCapStyle(Qt::FlatCap);
    }
    Platno.setPen(olovka);
}

void TCanvasRisac::PrimijeniIspunu(bool ispuna) {
    if (ispuna)
        Platno.setBrush(QBrush(UQColor(BojaIspune)));
    else
        Platno.setBrush(Qt::NoBrush);
}

void TCanvasRisac::Linija(int x1, int y1, int x2, int y2) {
    PrimijeniOlovku();
    Platno.drawLine(Tocka(x1, y1), Tocka(x2, y2));
}

void TCanvasRisac::Polilinija(const std::vector<TTocka>& tocke) {
    PrimijeniOlovku();
    Platno.drawPolyline(UPoligon(tocke));
}

void TCanvasRisac::Poligon(const std::vector<TTocka>& tocke) {
    PrimijeniOlovku();
    PrimijeniIspunu(Ispuna);
    Platno.drawPolygon(UPoligon(tocke), Qt::OddEvenFill); // GDI's ALTERNATE
}

// The bounding box (x - r, y - r)..(x + r + 1, y + r + 1), right and bottom exclusive: the
// outline runs through the pixel centres x - r .. x + r, 2r + 1 units across.
void TCanvasRisac::Krug(int x, int y, int r) {
    PrimijeniOlovku();
    PrimijeniIspunu(Ispuna);
    Platno.drawEllipse(Tocka(x, y), double(r), double(r));
}

void TCanvasRisac::ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) {
    PrimijeniOlovku();
    PrimijeniIspunu(false);
    const QRectF okvir = QRectF(Tocka(x1, y1), Tocka(x2, y2)).normalized();
    Platno.drawRoundedRect(okvir, r, r, Qt::AbsoluteSize);
}

void TCanvasRisac::Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina,
                         bool podebljano, bool okomito, TBoja boja) {
    if (tekst.empty())
        return;
    const std::u16string s = PretvoriTekst(tekst);
    const QFont font = NapraviFont(visina, podebljano);
    const TVelicinaTeksta v = VelicinaTeksta(QtMjerenje().Izmjeri(s, visina, podebljano));
    const TTocka o = IshodisteTeksta(x, y, Poravnanje, okomito, v);
    const double uspon = QFontMetricsF(font).ascent();

    Platno.save();
    Platno.setFont(font);
    Platno.setPen(UQColor(boja));
    Platno.setBackgroundMode(Qt::TransparentMode);
    Platno.translate(o.x, o.y);
    if (okomito)
        Platno.rotate(-90); // reads upward: the box's top-left corner stays at o
    Platno.drawText(QPointF(0, uspon), UQString(s));
    Platno.restore();
}

void TCanvasRisac::ObrisiPozadinu(int sirina, int visina) {
    Platno.fillRect(QRect(0, 0, sirina + 1, visina + 1), Qt::white);
}

} // namespace trabion
