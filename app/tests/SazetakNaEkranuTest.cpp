// The "Rezultati" page: the summary's symbols through the markup and its coloured verdicts.
#include "app/SazetakNaEkranu.h"
#include "app/UlaznaPloca.h"
#include "app/tests/KontrolePloce.h"
#include "app/tests/LazniDijalozi.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace trabion {
namespace {

// Joins the parts in order, so a line split into parts can be compared with its expected screen
// text as one string.
QString Tekst(const std::vector<TDioRetka>& dijelovi) {
    QString t;
    for (const TDioRetka& d : dijelovi)
        t += d.Tekst;
    return t;
}

// Each case pairs a plain summary line with its screen form: fi becomes Ø, cm2 becomes cm²,
// sigma_c becomes σc, <= becomes ≤, st. becomes °, promila becomes ‰, dc becomes Δc, and so on.
TEST(SazetakNaEkranu, PlainSpellingsBecomeTheDrawingsSymbols) {
    const struct {
        const char* redak;
        const char* ekran;
    } slucajevi[] = {
        {"  POZ 1:  3 fi 16 U-šipka  (As = 6.03 cm2)", "  POZ 1:  3 Ø16 U-šipka  (As = 6.03 cm²)"},
        {"  POZ 3:  fi 8/15.0 cm na 80 cm uz ležaj, u sredini fi 8/25.0 cm",
         "  POZ 3:  Ø8/15.0 cm na 80 cm uz ležaj, u sredini Ø8/25.0 cm"},
        {"  sigma_c = 12.3 (<= 18.0)   sigma_c,qp = 8.1 (<= 13.5)   sigma_s = 250 (<= 400) MPa",
         "  σc = 12.3 (≤ 18.0)   σc,qp = 8.1 (≤ 13.5)   σs = 250 (≤ 400) MPa"},
        {"  theta = 21,8 st.   VRd,max = 350,00 kN", "  θ = 21,8°   VRd,max = 350,00 kN"},
        {"  phi = 2.45   eps_cs = 0.456 promila   Ec,eff = 9.50 GPa",
         "  φ = 2.45   εcs = 0.456 ‰   Ec,eff = 9.50 GPa"},
        {"  mu = 0.1234   x = 8.10 cm   x/d = 0.176", "  μ = 0.1234   x = 8.10 cm   x/d = 0.176"},
        {"  beton 0.450 m3   oplata 6.50 m2   armatura 45.3 kg",
         "  beton 0.450 m³   oplata 6.50 m²   armatura 45.3 kg"},
        {"  cmin,b = 8 / 16 mm   dc,dev = 10 mm", "  cmin,b = 8 / 16 mm   Δc,dev = 10 mm"},
        {"  C30/37  (>= C25/30, tabl. E.1N)", "  C30/37  (≥ C25/30, tabl. E.1N)"},
        // words that only contain a spelling stay as they are
        {"TRABION POZ 411 – T, C25/30, B500B", "TRABION POZ 411 – T, C25/30, B500B"},
        {"  FE = 120.00 kN   lbd (U-šipka) = 450 mm   raspoloživo 320 mm",
         "  FE = 120.00 kN   lbd (U-šipka) = 450 mm   raspoloživo 320 mm"},
    };
    for (const auto& s : slucajevi) {
        const auto dijelovi = RedakNaEkranu(s.redak);
        EXPECT_EQ(Tekst(dijelovi), QString::fromUtf8(s.ekran)) << s.redak;
        // These lines carry no verdict, and every part must have Presuda false, the same value the
        // failing verdict gets in the next test.
        for (const TDioRetka& d : dijelovi)
            EXPECT_FALSE(d.Presuda) << s.redak;
    }
}

TEST(SazetakNaEkranu, VerdictsAreTheirOwnParts) {
    // The failing verdict keeps its asterisks and the passing one stands alone, which gives four
    // parts: the text before, "*** NE ZADOVOLJAVA ***", "  progib " with its spaces kept, and
    // "ZADOVOLJAVA".
    const auto dijelovi = RedakNaEkranu(
        "  wk = 0.310 mm  (wmax = 0.30)   *** NE ZADOVOLJAVA ***  progib ZADOVOLJAVA");
    ASSERT_EQ(dijelovi.size(), 4u);
    EXPECT_EQ(dijelovi[0].Tekst, QStringLiteral("  wk = 0.310 mm  (wmax = 0.30)   "));
    EXPECT_EQ(dijelovi[1].Tekst, QStringLiteral("*** NE ZADOVOLJAVA ***"));
    EXPECT_EQ(dijelovi[1].Presuda, false);
    EXPECT_EQ(dijelovi[2].Tekst, QStringLiteral("  progib "));
    EXPECT_EQ(dijelovi[3].Presuda, true);
    // An empty line gives no parts at all, not one empty part.
    EXPECT_EQ(RedakNaEkranu("").size(), 0u);
}

// The colour and weight of the first `trazeno` in the page's text.
QTextCharFormat FormatTeksta(const QPlainTextEdit& memo, const QString& trazeno) {
    // find searches from the start of the document, so it returns the first match. A null cursor
    // fails the check, and its default format is still returned.
    const QTextCursor nadjeno = memo.document()->find(trazeno);
    EXPECT_FALSE(nadjeno.isNull()) << trazeno.toStdString();
    return nadjeno.charFormat();
}

TEST(SazetakNaEkranu, ThePageShowsSymbolsAndColouredVerdicts) {
    TLazniDijalozi dijalozi;
    TUlaznaPloca w(dijalozi, QLocale::c());
    // A crack limit of 0.05 fails, so the page holds a red verdict beside the green ones.
    test::Polje(w, &TUlaz::wmax)->setText(QStringLiteral("0.05")); // the cracks fail
    w.BtnProracunaj->click();
    const QString stranica = w.MemoRezultati->toPlainText();
    for (const char* simbol : {"Ø", "cm²", "≤", "σc"})
        EXPECT_TRUE(stranica.contains(QString::fromUtf8(simbol))) << simbol;
    EXPECT_FALSE(stranica.contains(QStringLiteral(" fi ")));
    // Splitting on every newline must give exactly one block per line, for example 40 newlines and
    // 41 blocks.
    EXPECT_EQ(w.MemoRezultati->document()->blockCount(),
              int(stranica.count(u'\n')) + 1); // one block a summary line

    const QTextCharFormat ne = FormatTeksta(*w.MemoRezultati, QStringLiteral("NE ZADOVOLJAVA"));
    // Failing verdicts are pure red (255, 0, 0) and bold.
    EXPECT_EQ(ne.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(ne.fontWeight(), QFont::Bold);
    // the character before the found text's end: the verdict's last letter
    const QTextCharFormat da = FormatTeksta(*w.MemoRezultati, QStringLiteral("  ZADOVOLJAVA"));
    // The two leading spaces keep the search out of "NE ZADOVOLJAVA", which has only one space.
    // The match is a passing verdict, coloured green (0, 128, 0) and bold.
    EXPECT_EQ(da.foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(da.fontWeight(), QFont::Bold);
    // Plain text such as the SAVIJANJE heading keeps the normal weight, so the bold does not
    // spread past the verdicts.
    EXPECT_EQ(FormatTeksta(*w.MemoRezultati, QStringLiteral("SAVIJANJE")).fontWeight(),
              QFont::Normal);
}

} // namespace
} // namespace trabion
