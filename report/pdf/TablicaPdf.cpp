#include "report/pdf/TablicaPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>
#include <limits>

namespace trabion {

double Uredjaja(double piksela, const TTablicaPdf& t) {
    return std::trunc(piksela * t.Skala * 64) / 64;
}

double PolaOkvira(const TTablicaPdf& t) {
    return Uredjaja(t.Okvir / 2, t);
}

double VanjskiOkvir(const TTablicaPdf& t) {
    return std::floor(PolaOkvira(t) + 0.5);
}

namespace {

// The sides of the cells as collapsed borders had the layout place them, relative to the table.
struct TMrezaTablice {
    std::vector<double> Stupci; // the left side of each column, then the right side of the last
    std::vector<double> Retci;  // the top of each row
    std::vector<double> Dna;    // the bottom of each row
};

// The table's own border and top margin in device pixels, whole ones.
double OkvirTablice(const TTablicaPdf& t) {
    return std::floor(Uredjaja(t.Okvir, t) + 0.5);
}

double GornjaMargina(const TTablicaPdf& t) {
    return std::floor(Uredjaja(t.Tablica->format().topMargin(), t) + 0.5);
}

// A row that would start this close to the foot of its page (format pixels) goes to the next
// page leaving the row above as high as its cells; one further up is dropped, and the row above
// reaches down to the foot. Measured: between 6.8 and 7.9.
constexpr double BlizuPodnozja = 7.36;

// The layout gives the table's place as that of its first cell's text, which the table's margin
// and border, the outer border's half and the cell's padding put off the table's corner.
QRectF Smjestaj(const TTablicaPdf& t, const QAbstractTextDocumentLayout& raspored) {
    const QRectF okvir = raspored.frameBoundingRect(t.Tablica);
    const QTextTableCellFormat prva = t.Tablica->cellAt(0, 0).format().toTableCellFormat();
    const double rub = OkvirTablice(t);
    return okvir.translated(-(VanjskiOkvir(t) + rub + Uredjaja(prva.leftPadding(), t)),
                            -(GornjaMargina(t) + rub + Uredjaja(prva.topPadding(), t)));
}

bool PocetakCelije(const QTextTableCell& celija, int redak, int stupac) {
    return celija.row() == redak && celija.column() == stupac;
}

// The first block of the cell is laid out at its cell's padding.
QPointF Ishodiste(const QAbstractTextDocumentLayout& raspored, const QTextBlock& b) {
    return raspored.blockBoundingRect(b).topLeft() - b.layout()->boundingRect().topLeft();
}

QPointF Ishodiste(const QAbstractTextDocumentLayout& raspored, const QTextTableCell& celija) {
    return Ishodiste(raspored, celija.firstCursorPosition().block());
}

// The height of a cell with collapsed borders as the layout rounds it: its text down to the last
// line's spacing, and half a border above and below.
double VisinaCelije(const QAbstractTextDocumentLayout& raspored, const QTextTableCell& celija,
                    double pola) {
    const QTextBlock zadnji = celija.lastCursorPosition().block();
    const QTextLayout& linije = *zadnji.layout();
    double y = Ishodiste(raspored, zadnji).y() - Ishodiste(raspored, celija).y();
    if (linije.lineCount() > 0) {
        const QTextLine linija = linije.lineAt(linije.lineCount() - 1);
        y += linija.y() + std::trunc(zadnji.blockFormat().lineHeight(linija.height(), 1) * 64) / 64;
    }
    return std::floor(y + 2 * pola + 0.5);
}

// The top of each row is where its first cell's text starts, the bottom where the next row starts,
// but at a page break. Every cell has the same padding beside its text.
TMrezaTablice Mreza(const TTablicaPdf& t, const QAbstractTextDocumentLayout& raspored,
                    const QRectF& okvir, double visinaStranice) {
    const QTextTable& tablica = *t.Tablica;
    const int redaka = tablica.rows();
    const int stupaca = tablica.columns();
    const double pola = PolaOkvira(t);
    const double vanjski = VanjskiOkvir(t);
    const double lijevo =
        Uredjaja(tablica.cellAt(0, 0).format().toTableCellFormat().leftPadding(), t);
    constexpr double nema = std::numeric_limits<double>::infinity();
    TMrezaTablice m{std::vector<double>(size_t(stupaca) + 1, nema),
                    std::vector<double>(size_t(redaka)), std::vector<double>(size_t(redaka))};
    for (int i = 0; i < redaka; ++i) {
        m.Retci[size_t(i)] = Ishodiste(raspored, tablica.cellAt(i, 0)).y() - okvir.top() - pola;
        for (int j = 1; j < stupaca; ++j) {
            const QTextTableCell celija = tablica.cellAt(i, j);
            if (m.Stupci[size_t(j)] == nema && PocetakCelije(celija, i, j))
                m.Stupci[size_t(j)] = Ishodiste(raspored, celija).x() - okvir.left() - lijevo;
        }
    }
    const double rub = OkvirTablice(t);
    m.Stupci[0] = VanjskiOkvir(t) + rub;
    m.Stupci[size_t(stupaca)] = okvir.width() - rub - vanjski;
    const double visina = std::trunc(visinaStranice * 64) / 64;
    // above the foot, the table's border twice and its top margin where its bottom one was meant
    const double podnozje = GornjaMargina(t) + 2 * rub;
    const auto naStranici = [&](double y) { return std::floor((y + okvir.top()) / visina); };
    for (int i = 0; i + 1 < redaka; ++i) {
        const double sljedeci = m.Retci[size_t(i) + 1];
        m.Dna[size_t(i)] = sljedeci;
        if (naStranici(sljedeci) == naStranici(m.Retci[size_t(i)]))
            continue;
        double kraj = 0;
        for (int j = 0; j < stupaca; ++j) {
            const QTextTableCell celija = tablica.cellAt(i, j);
            if (PocetakCelije(celija, i, j))
                kraj = std::max(kraj, VisinaCelije(raspored, celija, pola));
        }
        kraj += m.Retci[size_t(i)];
        const double stranica = naStranici(sljedeci) * visina - okvir.top();
        const bool produzen = sljedeci > kraj && stranica - kraj > BlizuPodnozja * t.Skala;
        m.Dna[size_t(i)] = produzen ? stranica - podnozje : std::min(sljedeci, kraj);
    }
    m.Dna[size_t(redaka) - 1] = okvir.height() - rub - vanjski;
    return m;
}

void Ispuni(QPainter& p, const QRectF& r, const QBrush& boja, const QPointF& ishodiste) {
    p.save();
    p.setBrushOrigin(ishodiste);
    p.fillRect(r, boja);
    p.restore();
}

// A border's side with the painter's black brush and no pen.
void Rub(QPainter& p, const QPointF& od, const QPointF& doKraja) {
    p.drawRect(QRectF(od.x(), od.y(), doKraja.x() - od.x(), doKraja.y() - od.y()));
}

// The page's part of a cell that reaches over pages: below the table's top margin and border
// after the break, above them before it.
QRectF DioNaStranici(const QRectF& celija, int stranica, int prva, int zadnja, double visina,
                     double gore, double dolje) {
    QRectF dio = celija.toRect();
    if (prva != zadnja) {
        dio.setTop(std::max(dio.top(), stranica * visina + gore));
        dio.setBottom(std::min(dio.bottom(), (stranica + 1) * visina - dolje));
        if (dio.bottom() <= dio.top())
            return QRectF();
    }
    return dio;
}

struct TCelijaZaCrtanje {
    QRectF Okvir;
    bool ZadnjiRedak;
    int StranicaSljedeceg; // the page the next row starts on
};

// Each side half a border over the cell's side; where sides meet, the vertical one goes through.
// Rows continued over a page break have no side along the break.
void Okviri(QPainter& p, const TCelijaZaCrtanje& c, double debljina, double visina, double gore,
            double dolje) {
    const double pola = debljina / 2;
    const int prva = int(c.Okvir.top() / visina);
    const int zadnja = int(c.Okvir.bottom() / visina);
    for (int stranica = prva; stranica <= zadnja; ++stranica) {
        const QRectF k = DioNaStranici(c.Okvir, stranica, prva, zadnja, visina, gore, dolje);
        if (!k.isValid())
            continue;
        const bool pocinje = stranica == prva;
        const bool bezDonjeg =
            stranica != zadnja || (!c.ZadnjiRedak && c.StranicaSljedeceg > stranica);
        const double lijevoOd = std::floor(pola);
        const double desnoDo = -std::ceil(pola);
        if (pocinje)
            Rub(p, k.topLeft() + QPointF(lijevoOd, 0) + QPointF(0, -std::ceil(pola)),
                k.topRight() + QPointF(desnoDo, 0) + QPointF(0, -std::ceil(pola)) +
                    QPointF(0, debljina));
        const double odozgo = pocinje ? std::floor(-pola) : 0;
        const double ispod = bezDonjeg ? 0 : -std::ceil(c.ZadnjiRedak ? -pola : pola);
        Rub(p, k.topLeft() + QPointF(0, odozgo) + QPointF(-std::ceil(pola), 0),
            k.bottomLeft() + QPointF(0, ispod) + QPointF(-std::ceil(pola), 0) +
                QPointF(debljina, 0));
        Rub(p, k.topRight() + QPointF(-debljina, odozgo) + QPointF(std::floor(pola), 0),
            k.bottomRight() + QPointF(-debljina, ispod) + QPointF(std::floor(pola), 0) +
                QPointF(debljina, 0));
        if (!bezDonjeg)
            Rub(p, k.bottomLeft() + QPointF(lijevoOd, -debljina) + QPointF(0, std::floor(pola)),
                k.bottomRight() + QPointF(desnoDo, -debljina) + QPointF(0, std::floor(pola)) +
                    QPointF(0, debljina));
    }
}

void Pozadina(QPainter& p, const QRectF& celija, const QBrush& boja, double visina, double gore,
              double dolje, const QRectF& clip) {
    const int prva = int(celija.top() / visina);
    const int zadnja = int(celija.bottom() / visina);
    if (prva == zadnja) {
        Ispuni(p, celija, boja, celija.topLeft());
        return;
    }
    for (int i = prva; i <= zadnja; ++i) {
        QRectF dio = celija.toRect();
        dio.setTop(std::max(dio.top(), std::max(i * visina + gore, clip.top())));
        dio.setBottom(std::min(dio.bottom(), std::min((i + 1) * visina - dolje, clip.bottom())));
        if (dio.bottom() > dio.top())
            Ispuni(p, dio, boja, celija.topLeft());
    }
}

void CrtajTablicu(QPainter& p, const TTablicaPdf& t, const QAbstractTextDocumentLayout& raspored,
                  double visina, const QRectF& clip) {
    const QRectF okvir = Smjestaj(t, raspored);
    // the layout paints a table from a whole pixel
    const QPointF pomak(okvir.topLeft().toPoint());
    if (pomak.y() > clip.bottom() || pomak.y() + okvir.height() < clip.top() ||
        pomak.x() > clip.right() || pomak.x() + okvir.width() < clip.left())
        return;
    const TMrezaTablice m = Mreza(t, raspored, okvir, visina);
    const double gore = m.Retci[0] - VanjskiOkvir(t) + OkvirTablice(t);
    const double dolje = 2 * OkvirTablice(t);
    const double debljina = t.Okvir * t.Skala;
    const QTextTable& tablica = *t.Tablica;
    for (int i = 0; i < tablica.rows(); ++i)
        for (int j = 0; j < tablica.columns(); ++j) {
            const QTextTableCell celija = tablica.cellAt(i, j);
            if (!PocetakCelije(celija, i, j))
                continue;
            const int doRedka = i + celija.rowSpan();
            const QRectF okvirCelije =
                QRectF(m.Stupci[size_t(j)], m.Retci[size_t(i)],
                       m.Stupci[size_t(j + celija.columnSpan())] - m.Stupci[size_t(j)],
                       m.Dna[size_t(doRedka) - 1] - m.Retci[size_t(i)])
                    .translated(pomak);
            if (!okvirCelije.adjusted(-t.Okvir / 2, -t.Okvir / 2, t.Okvir / 2, t.Okvir / 2)
                     .intersects(clip))
                continue;
            if (size_t(i) < t.Sjene.size() && t.Sjene[size_t(i)].isValid())
                Pozadina(p, okvirCelije, t.Sjene[size_t(i)], visina, gore, dolje, clip);
            if (t.Okvir > 0) {
                const bool zadnji = doRedka >= tablica.rows();
                const int sljedeci =
                    zadnji ? 0 : int((m.Retci[size_t(doRedka)] + pomak.y()) / visina);
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                Okviri(p, {okvirCelije, zadnji, sljedeci}, debljina, visina, gore, dolje);
                p.restore();
            }
        }
}

} // namespace

void CrtajTablice(QPainter& p, const QTextDocument& doc, const std::vector<TTablicaPdf>& tablice,
                  const QRectF& clip) {
    for (const TTablicaPdf& t : tablice)
        if (t.Tablica->document() == &doc && (t.Okvir > 0 || !t.Sjene.empty()))
            CrtajTablicu(p, t, *doc.documentLayout(), doc.pageSize().height(), clip);
}

} // namespace trabion
