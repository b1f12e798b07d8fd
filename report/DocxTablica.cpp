// The tables of the document part: their grid, borders, shading, merged cells and the column
// widths Word's AutoFit would give them.
#include "report/Docx.h"

#include "markup/SirinaZnakova.h"
#include "report/DocxXml.h"
#include "report/Izgled.h"
#include "report/Jedinice.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

namespace trabion {

namespace {

using namespace izgled;

// The scale applied to the font size for subscript and superscript text when measuring width.
constexpr double OmjerIndeksa = 0.65; // sub- and superscripts are set smaller

// Measures a paragraph set on one line. Each character's SirinaZnaka (bold-aware) is multiplied by
// the font size, scaled for indices, and the sum is treated as points by the caller.
double SirinaOdlomka(const TDocxOdlomak& o) {
    double tocke = 0;
    for (const TDocxDio& dio : o.Dijelovi) {
        const double velicina =
            VelicinaSlova * (dio.Subscript || dio.Superscript ? OmjerIndeksa : 1.0);
        for (char16_t c : dio.Tekst)
            tocke += SirinaZnaka(c, dio.Bold) * velicina;
    }
    return tocke;
}

} // namespace

// A merged cell wraps its text over the columns it spans and widens none of them.
std::vector<int> SirineStupaca(const TDocxTablica& t) {
    const size_t n = size_t(t.Stupaca);
    if (!t.AutoFit)
        return std::vector<int>(n, SirinaTeksta / t.Stupaca);
    std::vector<double> prirodna(n, 0);
    for (int i = 1; i <= t.Redaka; ++i)
        for (int j = 1; j <= t.Stupaca; ++j) {
            // Only cells spanning exactly one column count. Merged cells (span above 1) and
            // covered cells (0) are skipped, so a column holding only merged cells keeps a natural
            // width of 0.
            if (t.RasponCelije(i, j) != 1)
                continue;
            for (const TDocxOdlomak& o : t.Celija(i, j))
                prirodna[size_t(j - 1)] =
                    std::max(prirodna[size_t(j - 1)], jedinice::TwipoviIzTocaka(SirinaOdlomka(o)) +
                                                          2 * MarginaCelije +
                                                          40); // a little air against rounding
        }
    // Columns that fit their share keep their width; the others share what is left in
    // proportion to their content.
    std::vector<bool> sirok(n, true);
    // Each pass splits what is left evenly among the still-wide columns and fixes every column
    // that fits its share, until a pass changes nothing. For example, with 9000 and natural widths
    // 1000, 2000 and 8000, the first share of 3000 fixes the first two. The second share of 6000
    // leaves the third wide at 6000.
    double ostatak = SirinaTeksta;
    for (bool promjena = true; promjena;) {
        promjena = false;
        size_t siroki = 0;
        for (size_t j = 0; j < n; ++j)
            siroki += sirok[j];
        // When every column fits, each keeps its natural width and the table may be narrower than
        // the text width.
        if (siroki == 0)
            break;
        const double udio = ostatak / double(siroki);
        for (size_t j = 0; j < n; ++j) {
            if (sirok[j] && prirodna[j] <= udio) {
                sirok[j] = false;
                ostatak -= prirodna[j];
                promjena = true;
            }
        }
    }
    // The natural widths of the columns still wide, used as weights for sharing the rest.
    double zbrojSirokih = 0;
    for (size_t j = 0; j < n; ++j)
        if (sirok[j])
            zbrojSirokih += prirodna[j];
    std::vector<int> sirine(n);
    for (size_t j = 0; j < n; ++j)
        sirine[j] = int(std::lround(sirok[j] ? ostatak * prirodna[j] / zbrojSirokih : prirodna[j]));
    return sirine;
}

namespace docx {

// Streams one table through dio: first the table start with its properties and grid but no end
// tag, then each row built and printed on its own, then the end tag. Only one row is held as an
// XML tree at a time.
void TablicaXml(const TDocxTablica& t,
                const std::function<void(pugi::xml_node, const TDocxOdlomak&)>& odlomak,
                const TDioSadrzaja& dio) {
    const std::vector<int> sirine = SirineStupaca(t);
    pugi::xml_document d;
    pugi::xml_node tbl = d.append_child("w:tbl");
    pugi::xml_node pr = tbl.append_child("w:tblPr");
    pugi::xml_node w = pr.append_child("w:tblW");
    // The table width is the sum of the column widths, in twentieths of a point.
    w.append_attribute("w:w") = std::accumulate(sirine.begin(), sirine.end(), 0);
    w.append_attribute("w:type") = "dxa";
    if (t.Okviri) {
        pugi::xml_node b = pr.append_child("w:tblBorders");
        for (const char* strana :
             {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            pugi::xml_node n = Val(b, strana, "single");
            n.append_attribute("w:sz") = DebljinaOkvira;
            n.append_attribute("w:space") = 0;
            n.append_attribute("w:color") = "auto";
        }
    }
    pr.append_child("w:tblLayout").append_attribute("w:type") = t.AutoFit ? "autofit" : "fixed";
    pugi::xml_node mar = pr.append_child("w:tblCellMar");
    // Only left and right cell margins are set, the same MarginaCelije counted twice in each
    // natural width.
    for (const char* strana : {"w:left", "w:right"}) {
        pugi::xml_node m = mar.append_child(strana);
        m.append_attribute("w:w") = MarginaCelije;
        m.append_attribute("w:type") = "dxa";
    }
    pugi::xml_node grid = tbl.append_child("w:tblGrid");
    for (int s : sirine)
        grid.append_child("w:gridCol").append_attribute("w:w") = s;
    // the table without its rows, less its end tag; then each row; then the end tag
    constexpr std::string_view Kraj = "</w:tbl>";
    std::string glava;
    Ispisi(tbl, [&](std::string_view komad) { glava += komad; });
    // The cut assumes the printed table ends exactly with Kraj, which leaves its start tag open
    // for the rows.
    glava.resize(glava.size() - Kraj.size());
    dio(glava);
    for (int i = 1; i <= t.Redaka; ++i) {
        pugi::xml_document red;
        pugi::xml_node tr = red.append_child("w:tr");
        for (int j = 1; j <= t.Stupaca; ++j) {
            const int raspon = t.RasponCelije(i, j);
            // A covered cell produces no w:tc, because the cell on its left spans over it through
            // w:gridSpan.
            if (raspon == 0)
                continue;
            pugi::xml_node tc = tr.append_child("w:tc");
            pugi::xml_node tcpr = tc.append_child("w:tcPr");
            pugi::xml_node tcw = tcpr.append_child("w:tcW");
            // A cell's width is the sum of the grid columns it spans: for j=2 and raspon 2 with
            // widths 2000, 3000 and 4000, it is 3000+4000=7000.
            tcw.append_attribute("w:w") =
                std::accumulate(sirine.begin() + (j - 1), sirine.begin() + (j - 1 + raspon), 0);
            tcw.append_attribute("w:type") = "dxa";
            if (raspon > 1)
                Val(tcpr, "w:gridSpan", std::to_string(raspon));
            // Shading is per row, so every cell in row i gets the same fill, and PravaBoja decides
            // whether any is written.
            const int32_t sjena = t.Sjencanje[size_t(i - 1)];
            if (PravaBoja(sjena)) {
                pugi::xml_node shd = Val(tcpr, "w:shd", "clear");
                shd.append_attribute("w:color") = "auto";
                shd.append_attribute("w:fill") = Hex(sjena).c_str();
            }
            for (const TDocxOdlomak& o : t.Celija(i, j))
                odlomak(tc, o);
        }
        // Each row is printed as soon as it is built, which keeps row trees from accumulating.
        Ispisi(tr, dio);
    }
    dio(Kraj);
}

} // namespace docx

} // namespace trabion
