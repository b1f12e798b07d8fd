// The tables of the PDF report: the layout places their cells, and the shading of their rows and
// their borders are painted from those places as Qt paints collapsed borders. Cells carry no
// border of their own, which Qt would resolve side by side over and over for every cell it paints.
#pragma once

#include <QColor>
#include <vector>

class QPainter;
class QRectF;
class QTextDocument;
class QTextTable;

namespace trabion {

struct TTablicaPdf {
    QTextTable* Tablica;
    double Okvir = 0;          // the width of every border, in format pixels (none: 0)
    double Skala = 1;          // device pixels per format pixel
    std::vector<QColor> Sjene; // the shading of each row (invalid: none)
};

// A format length in device pixels as the layout holds it: in 64ths, cut toward zero.
double Uredjaja(double piksela, const TTablicaPdf& t);
// Half a border, which each cell adds to its padding.
double PolaOkvira(const TTablicaPdf& t);
// The part of the outer borders outside the cells, whole device pixels.
double VanjskiOkvir(const TTablicaPdf& t);

// Paints the shading and borders of the document's tables that meet the clip.
void CrtajTablice(QPainter& p, const QTextDocument& doc, const std::vector<TTablicaPdf>& tablice,
                  const QRectF& clip);

} // namespace trabion
