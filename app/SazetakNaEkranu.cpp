/*
 * Turns summary lines into styled text for the results page. Each line is cut at its verdict
 * words. The text between verdicts goes through an ordered list of regex replacements into markup,
 * which PretvoriTekstUtf8 then turns into Unicode. Verdicts keep their text and are drawn bold in
 * the report's green or red. PrikaziSazetak clears the editor and writes each line as one text
 * block built from the pieces RedakNaEkranu returns.
 */
#include "app/SazetakNaEkranu.h"

#include "markup/Tekst.h"
#include "report/Word.h"

#include <QColor>
#include <QFont>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextCursor>

namespace trabion {

namespace {

// The summary's plain spellings and their markup, applied in this order.
struct TZamjena {
    QRegularExpression Uzorak;
    QString Oznaka;
};

const std::vector<TZamjena>& Zamjene() {
    // The list is built once, on first use, and shared. Examples: "fi 12" becomes "{fi}12", "cm2"
    // becomes "cm{2}", and "5 st." becomes "5°".
    static const std::vector<TZamjena> zamjene = [] {
        const auto z = [](const char* uzorak, const char* oznaka) {
            return TZamjena{QRegularExpression(QString::fromUtf8(uzorak)),
                            QString::fromUtf8(oznaka)};
        };
        return std::vector<TZamjena>{
            z(R"(\bfi (\d))", "{fi}\\1"),
            z(R"(\b(c?m)([23])\b)", "\\1{\\2}"),
            z("<=", "{leq}"),
            z(">=", "{geq}"),
            z(R"(\bsigma_)", "{sigma}"),
            z(R"(\beps_)", "{eps}"),
            z(R"(\btheta\b)", "{theta}"),
            z(R"(\bphi\b)", "{phi}"),
            z(R"(\bmu\b)", "{mu}"),
            z(R"(\bdc,dev\b)", "{Delta}c,dev"),
            z(R"((\d) promila\b)", "\\1 {prom}"),
            z(R"((\d) st\.)", "\\1°"),
        };
    }();
    return zamjene;
}

// The report's colour (Word's 0x00BBGGRR) for a verdict.
QColor BojaPresude(bool zadovoljava) {
    const int32_t c = zadovoljava ? wd::ColorGreen : wd::ColorRed;
    // Word keeps red in the low byte, so 0x0000FF00 gives red 0, green 255, blue 0.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString Simboli(QString tekst) {
    for (const TZamjena& z : Zamjene())
        tekst.replace(z.Uzorak, z.Oznaka);
    return QString::fromStdString(PretvoriTekstUtf8(tekst.toStdString()));
}

} // namespace

std::vector<TDioRetka> RedakNaEkranu(const std::string& redak) {
    static const QRegularExpression presuda(
        QStringLiteral(R"(\*\*\* NE ZADOVOLJAVA \*\*\*|\bZADOVOLJAVA\b)"));
    const QString tekst = QString::fromStdString(redak);
    std::vector<TDioRetka> dijelovi;
    qsizetype od = 0;
    // Only the text around a verdict goes through Simboli. For "Presjek ZADOVOLJAVA" the result is
    // the piece "Presjek " with no verdict, then "ZADOVOLJAVA" with true. The starred form,
    // beginning with '*', gives false.
    for (const QRegularExpressionMatch& m : presuda.globalMatch(tekst)) {
        if (m.capturedStart() > od)
            dijelovi.push_back({Simboli(tekst.mid(od, m.capturedStart() - od)), std::nullopt});
        dijelovi.push_back({m.captured(), !m.captured().startsWith(u'*')});
        od = m.capturedEnd();
    }
    if (od < tekst.size())
        dijelovi.push_back({Simboli(tekst.mid(od)), std::nullopt});
    return dijelovi;
}

void PrikaziSazetak(QPlainTextEdit& memo, const std::vector<std::string>& redovi) {
    memo.clear();
    QTextCursor k(memo.document());
    for (std::size_t i = 0; i < redovi.size(); ++i) {
        // Blocks are inserted only between lines, so no empty block is left at the end.
        if (i > 0)
            k.insertBlock();
        for (const TDioRetka& d : RedakNaEkranu(redovi[i])) {
            QTextCharFormat format;
            if (d.Presuda) {
                format.setForeground(BojaPresude(*d.Presuda));
                format.setFontWeight(QFont::Bold);
            }
            k.insertText(d.Tekst, format);
        }
    }
}

} // namespace trabion
