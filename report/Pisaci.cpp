/*
 * Turns the report's markup strings into text typed through a Word automation handle. OtvoriWord
 * opens the application and an empty document, and every later writer types at the shared
 * selection it returns. PisiFormulu splits a string into normal, subscript and superscript runs
 * through PisiDio, and the paragraph, heading, formula, check, picture and table writers each set
 * a style or format, call it, and end the paragraph. Formatting is a property of the shared
 * selection, so each writer resets what it switched on before the next one types.
 */
#include "report/Pisaci.h"

#include "foundation/BrojTekst.h"
#include "markup/Tekst.h"

#include <algorithm>
#include <cmath>

namespace trabion {

// Screen updating is switched off only after the document is added, which speeds up typing into
// the visible window. The separator is kept in the handle for later number formatting.
TWordVeza OtvoriWord(TWordPozadina& pozadina, char separator) {
    Application app(pozadina);
    app.Visible(true);
    Document doc = app.Documents().Add();
    Selection sel = app.Selection();
    app.ScreenUpdating(false);
    return {app, doc, sel, separator};
}

std::string BrojTekst(double value, int decimala, char separator) {
    return FiksniBroj(value, decimala, separator, 15);
}

// Scientific form with a three-decimal mantissa: 0.000123 gives floor(log10) = −4 and a mantissa
// of 1,23, written "1,230{dot}10^-4". Zero returns "0" directly because log10(0) is not finite,
// and non-finite values fall back to BrojTekst.
std::string BrojEksp(double value, char separator) {
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return BrojTekst(value, 3, separator);
    int e = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    double m = value / std::pow(10.0, e);
    // log10 may land one off next to a power of ten; keep 1 <= |m| < 10.
    if (std::fabs(m) >= 10) {
        ++e;
        m = value / std::pow(10.0, e);
    } else if (std::fabs(m) < 1) {
        --e;
        m = value / std::pow(10.0, e);
    }
    std::string mantisa = BrojTekst(m, 3, separator);
    // 9.9996 rounds to 10,000: the power goes up and the mantissa is written again (1,000).
    if (mantisa.find(separator) - (m < 0 ? 1 : 0) > 1) {
        ++e;
        mantisa = BrojTekst(value / std::pow(10.0, e), 3, separator);
    }
    return mantisa + "{dot}10^" + std::to_string(e);
}

std::string OcjenaTekst(bool ok) {
    return ok ? "zadovoljava" : "NE ZADOVOLJAVA";
}

// An empty run types nothing. After typing, sub- and superscript are turned off so the next run
// starts normal.
void PisiDio(TWordVeza& W, const std::u16string& tekst, bool subscript, bool superscript) {
    if (tekst.empty())
        return;
    W.WordSel.Font().Subscript(subscript);
    W.WordSel.Font().Superscript(superscript);
    W.WordSel.TypeText(tekst);
    W.WordSel.Font().Subscript(false);
    W.WordSel.Font().Superscript(false);
}

// A subscript runs until one of these characters: a space, an operator, a bracket, punctuation,
// the middle dot, ≤, ≥ or the arrow.
bool KrajIndeksa(char16_t c) {
    static constexpr std::u16string_view kraj = u" =()+*/<>:;.]\u00B7\u2264\u2265\u2192";
    return kraj.find(c) != std::u16string_view::npos;
}

namespace {

bool Znamenka(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Past the '^' at s[i - 1]: the bracketed or numeric exponent starting at s[i].
std::u16string Eksponent(const std::u16string& s, size_t& i) {
    const size_t n = s.size();
    std::u16string b;
    if (s[i] == u'(') {
        int dubina = 0;
        do {
            const char16_t c = s[i];
            if (c == u'(')
                ++dubina;
            if (c == u')')
                --dubina;
            b += c;
            ++i;
        } while (dubina != 0 && i < n);
        return b;
    }
    if (s[i] == u'-') {
        b = u"-";
        ++i;
    }
    while (i < n && (Znamenka(s[i]) || s[i] == u',' || s[i] == u'.')) {
        // a separator belongs to the number only when a digit follows it
        if (!Znamenka(s[i]) && !(i + 1 < n && Znamenka(s[i + 1])))
            break;
        b += s[i++];
    }
    return b;
}

} // namespace

// For example, "A_s1 = 3" gives "A" normal, "s1" subscript and " = 3" normal. A subscript stops at
// '^', so "x_1^2" raises the 2 after the 1. A '_' or '^' as the last character is typed literally.
void PisiFormulu(TWordVeza& W, std::string_view markup) {
    const std::u16string s = PretvoriTekst(markup);
    const size_t n = s.size();
    std::u16string b;
    size_t i = 0;
    while (i < n) {
        if (s[i] == u'_' && i + 1 < n) {
            PisiDio(W, b, false, false);
            b.clear();
            ++i;
            while (i < n && !KrajIndeksa(s[i]) && s[i] != u'^')
                b += s[i++];
            PisiDio(W, b, true, false);
            b.clear();
        } else if (s[i] == u'^' && i + 1 < n) {
            PisiDio(W, b, false, false);
            b.clear();
            ++i;
            PisiDio(W, Eksponent(s, i), false, true);
        } else {
            b += s[i++];
        }
    }
    PisiDio(W, b, false, false);
}

// Bold applies to the whole paragraph, including formula runs, and is cleared before the paragraph
// mark.
void PisiOdlomak(TWordVeza& W, std::string_view markup, bool bold) {
    W.WordSel.Style(wd::StyleNormal);
    W.WordSel.Font().Bold(bold);
    PisiFormulu(W, markup);
    W.WordSel.Font().Bold(false);
    W.WordSel.TypeParagraph();
}

// Level 0 is the title, 1 is Heading 1 and anything else Heading 2. Heading text goes in unsplit,
// so '_' and '^' appear as typed.
void PisiNaslov(TWordVeza& W, std::string_view markup, int razina) {
    W.WordSel.Style(razina == 0   ? wd::StyleTitle
                    : razina == 1 ? wd::StyleHeading1
                                  : wd::StyleHeading2);
    W.WordSel.TypeText(PretvoriTekst(markup));
    W.WordSel.TypeParagraph();
}

// The label is written in italics with a trailing space and passes through the formula splitter
// like the rest.
void PisiRedFormule(TWordVeza& W, std::string_view oznaka, std::string_view markup) {
    W.WordSel.Style(wd::StyleNormal);
    if (!oznaka.empty()) {
        W.WordSel.Font().Italic(true);
        PisiFormulu(W, std::string(oznaka) + " ");
        W.WordSel.Font().Italic(false);
    }
    PisiFormulu(W, markup);
    W.WordSel.TypeParagraph();
}

// The verdict word is typed after the arrow in bold green or red, and the colour is reset to
// automatic before the paragraph ends.
void PisiProvjeru(TWordVeza& W, std::string_view markup, bool ok) {
    W.WordSel.Style(wd::StyleNormal);
    PisiFormulu(W, std::string(markup) + "  {str}  ");
    W.WordSel.Font().Bold(true);
    W.WordSel.Font().Color(ok ? wd::ColorGreen : wd::ColorRed);
    W.WordSel.TypeText(ok ? u"ZADOVOLJAVA" : u"NE ZADOVOLJAVA");
    W.WordSel.Font().Color(wd::ColorAutomatic);
    W.WordSel.Font().Bold(false);
    W.WordSel.TypeParagraph();
}

// A null picture is skipped. Alignment is returned to left after the paragraph so following text
// is not centred.
void UmetniSliku(TWordVeza& W, const TSlikaDokumenta* slika, double sirina) {
    if (slika == nullptr)
        return;
    W.WordSel.Style(wd::StyleNormal);
    W.WordSel.ParagraphFormat().Alignment(wd::AlignCenter);
    InlineShape oblik = W.WordSel.InlineShapes().AddPicture(*slika, false, true);
    oblik.LockAspectRatio(wd::MsoTrue);
    oblik.Width(sirina);
    W.WordSel.TypeParagraph();
    W.WordSel.ParagraphFormat().Alignment(wd::AlignLeft);
}

// Cells are read row by row, the cell for (i, j) at (i−1)·stupaca + j−1. Covered merged cells keep
// their slot but are never written. The list must hold redaka·stupaca entries or .at throws. The
// first row is bold, shaded and never right-aligned.
void PisiTablicu(TWordVeza& W, const std::vector<std::string>& celije, int redaka, int stupaca,
                 int prviDesno, const std::vector<TSpojeneCelije>& spojene) {
    Table tablica = W.WordDoc.Tables().Add(W.WordSel.Range(), redaka, stupaca);
    tablica.Borders().Enable(true);
    tablica.Rows().Item(1).Range().Font().Bold(true);
    tablica.Rows().Item(1).Shading().BackgroundPatternColor(wd::ColorHeaderShading);
    for (const TSpojeneCelije& s : spojene)
        tablica.Cell(s.Redak, s.Stupac).Merge(tablica.Cell(s.Redak, s.DoStupca));
    const auto pokrivena = [&](int i, int j) {
        return std::any_of(spojene.begin(), spojene.end(), [&](const TSpojeneCelije& s) {
            return s.Redak == i && j > s.Stupac && j <= s.DoStupca;
        });
    };
    for (int i = 1; i <= redaka; ++i) {
        for (int j = 1; j <= stupaca; ++j) {
            if (pokrivena(i, j))
                continue;
            tablica.Cell(i, j).Select();
            W.WordSel.Collapse(wd::CollapseStart);
            if (j >= prviDesno && i >= 2)
                W.WordSel.ParagraphFormat().Alignment(wd::AlignRight);
            PisiFormulu(W, celije.at(static_cast<size_t>((i - 1) * stupaca + (j - 1))));
        }
    }
    // Moving to the end of the document and adding a paragraph puts the text that follows below
    // the table instead of inside its last cell.
    tablica.Columns().AutoFit();
    W.WordSel.EndKey(wd::Story);
    W.WordSel.TypeParagraph();
}

} // namespace trabion
