// The report PDF read back by poppler's tools: the .docx report's text in order, embedded fonts,
// vector pictures, and the file written whole or not at all.
#include "report/pdf/IzvjestajPdf.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "foundation/ZapisDatoteke.h"
#include "markup/Tekst.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"
#include "report/Pisaci.h"
#include "testsupport/Naredba.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QTextBlock>
#include <QTextFrame>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>

namespace trabion {
namespace {

namespace fs = std::filesystem;

// The standard output of a shell command (poppler-utils read the PDF back).
constexpr auto Naredba = &test::Izlaz;

std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string BezRazmaka(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\n' && c != '\t' && c != '\f' && c != '\r')
            r += c;
    return r;
}

// A vector picture: a frame, a diagonal and a label.
TSlikaPdf TestnaSlika(const char* natpis) {
    return TSlikaPdf(QSizeF(400, 300), [natpis](QPainter& p, const QRectF& cilj) {
        p.save();
        p.setFont(QFont(QStringLiteral("Arial")));
        p.drawRect(cilj);
        p.drawLine(cilj.topLeft(), cilj.bottomRight());
        p.drawText(cilj, Qt::AlignCenter, QString::fromUtf8(natpis));
        p.restore();
    });
}

struct TGreda {
    const char* ime;
    void (*postavi)(TUlaz&);
};

// Every paragraph and table cell of the .docx report, in order, as text.
std::vector<std::string> TekstDocx(const TUlaz& U, const TRez& R) {
    TDocxWord word;
    IzvjestajUWord(word, U, R, {}, ',');
    std::vector<std::string> dijelovi;
    const auto odlomak = [&](const TDocxOdlomak& o) {
        std::u16string t;
        for (const TDocxDio& d : o.Dijelovi)
            t += d.Tekst;
        if (!t.empty())
            dijelovi.push_back(Utf8IzUtf16(t));
    };
    const TDocxDokument& d = word.Dokument();
    for (const TDocxBlok& b : d.Tijelo) {
        if (b.Tablica < 0) {
            odlomak(b.Odlomak);
            continue;
        }
        const TDocxTablica& t = d.Tablice[size_t(b.Tablica)];
        for (int i = 1; i <= t.Redaka; ++i)
            for (int j = 1; j <= t.Stupaca; ++j)
                for (const TDocxOdlomak& o : t.Celija(i, j))
                    odlomak(o);
    }
    return dijelovi;
}

class IzvjestajPdf : public testing::TestWithParam<TGreda> {
  protected:
    fs::path put = fs::temp_directory_path() /
                   ("trabion_pdf_" + std::to_string(getpid()) + "_" + GetParam().ime + ".pdf");
    TUlaz U;
    TRez R;
    void SetUp() override {
        ZadaniUlaz(U);
        GetParam().postavi(U);
        ProracunGrede(U, R);
        const TSlikaPdf presjek = TestnaSlika("SLIKA PRESJEKA");
        const TSlikaPdf nacrt = TestnaSlika("SLIKA NACRTA");
        const TSlikaPdf opterecenje = TestnaSlika("SLIKA OPTERECENJA");
        PisiIzvjestajPdf(U, R, {&presjek, &nacrt, &opterecenje}, put.string(), ',');
    }
    void TearDown() override { fs::remove(put); }
};

TEST_P(IzvjestajPdf, HoldsEveryParagraphAndCellOfTheDocxInOrder) {
    std::string pdf = Naredba("pdftotext -raw -enc UTF-8 '" + put.string() + "' -");
    ASSERT_FALSE(pdf.empty()) << "pdftotext";
    // the footers, which the .docx does not have, end each page
    const std::regex podnozje("stranica ([0-9]+) od ([0-9]+)\n\f");
    std::smatch m;
    int stranica = 0;
    std::vector<int> ukupno;
    std::string bezPodnozja;
    for (auto it = pdf.cbegin(); std::regex_search(it, pdf.cend(), m, podnozje); it = m[0].second) {
        EXPECT_EQ(std::stoi(m[1]), ++stranica);
        ukupno.push_back(std::stoi(m[2]));
        bezPodnozja += std::string(it, m[0].first) + "\n";
    }
    EXPECT_GE(stranica, 4);
    EXPECT_EQ(ukupno, std::vector<int>(size_t(stranica), stranica));
    EXPECT_EQ(std::count(pdf.begin(), pdf.end(), '\f'), stranica);
    const std::string tekst = BezRazmaka(bezPodnozja);
    size_t pozicija = 0;
    std::string prethodni;
    for (const std::string& dio : TekstDocx(U, R)) {
        const size_t nadjen = tekst.find(BezRazmaka(dio), pozicija);
        ASSERT_NE(nadjen, std::string::npos)
            << "missing or out of order: " << dio << "\nafter: " << prethodni;
        pozicija = nadjen + BezRazmaka(dio).size();
        prethodni = dio + " @" + std::to_string(nadjen);
    }
}

// The text lines of each page as pdftotext reads them, the footer left out.
std::vector<std::vector<std::string>> Stranice(const fs::path& put) {
    const std::string pdf = Naredba("pdftotext -raw -enc UTF-8 '" + put.string() + "' -");
    std::vector<std::vector<std::string>> stranice(1);
    std::istringstream tok(pdf);
    std::string l;
    while (std::getline(tok, l)) {
        for (size_t f; (f = l.find('\f')) != std::string::npos; l.erase(0, f + 1))
            stranice.emplace_back();
        if (!l.empty() && l.rfind("stranica ", 0) != 0)
            stranice.back().push_back(l);
    }
    while (!stranice.empty() && stranice.back().empty())
        stranice.pop_back();
    return stranice;
}

// A line that the layout moves to the next page starts right at the foot of the page before:
// it is painted on the next page only, not also clipped away at the foot (where search and
// copy would still find it).
TEST_P(IzvjestajPdf, EachLineOnOnePageOnly) {
    const auto stranice = Stranice(put);
    ASSERT_GE(stranice.size(), 4u);
    for (size_t i = 0; i + 1 < stranice.size(); ++i) {
        ASSERT_FALSE(stranice[i].empty() || stranice[i + 1].empty()) << i;
        EXPECT_NE(stranice[i].back(), stranice[i + 1].front())
            << "page " << i + 1 << " of " << stranice.size();
    }
}

TEST_P(IzvjestajPdf, OnlyEmbeddedFontsAndNoRasterImage) {
    const std::string fontovi = Naredba("pdffonts '" + put.string() + "'");
    std::istringstream linije(fontovi);
    std::string l;
    int broj = 0;
    for (int i = 0; std::getline(linije, l); ++i) {
        if (i < 2)
            continue; // the header lines
        ++broj;
        EXPECT_NE(l.find(" yes "), std::string::npos) << l;
        EXPECT_EQ(l.rfind("LiberationSans", 0), 0u) << l; // Arial's metric twin, as the .docx
    }
    EXPECT_GE(broj, 2);
    const std::string slike = Naredba("pdfimages -list '" + put.string() + "'");
    EXPECT_EQ(std::count(slike.begin(), slike.end(), '\n'), 2) << slike; // the header only
    EXPECT_NE(Naredba("pdftotext '" + put.string() + "' -").find("SLIKA NACRTA"),
              std::string::npos);
}

void Zadana(TUlaz&) {}
// Doubly reinforced, rectangular, with denser stirrups at the supports.
void Dvostruka(TUlaz& U) {
    U.Presjek = 0;
    U.bw = 25;
    U.h = 50;
    U.g = 40;
    U.q = 25;
}

// Rectangular and too slender: the deflection fails.
void Progib(TUlaz& U) {
    U.Presjek = 0;
    U.Lsv = 6;
    U.g = 40;
    U.q = 25;
}

// A force and a part load.
void Tereti(TUlaz& U) {
    U.tereti = {{TDjelovanje::G, TVrstaTereta::Sila, 50, 2.0, std::nullopt},
                {TDjelovanje::Q, TVrstaTereta::Dio, 10, 1.0, 4.0}};
}

// The load scheme is drawn only for the beam with extra loads, with its chapter's text; the
// deflection shows K there.
TEST_P(IzvjestajPdf, TheLoadPictureOnlyWithLoads) {
    const std::string tekst =
        BezRazmaka(Naredba("pdftotext -raw -enc UTF-8 '" + put.string() + "' -"));
    const bool tereti = !U.tereti.empty();
    EXPECT_EQ(tekst.find("SLIKAOPTERECENJA") != std::string::npos, tereti);
    EXPECT_EQ(tekst.find("redukcijaβprema") != std::string::npos, tereti);
    EXPECT_EQ(tekst.find("v=K·Leff2·rm+5/48·Leff2·rcs,m=" + BrojTekst(R.Progib, 2, ',')) !=
                  std::string::npos,
              tereti);
    EXPECT_EQ(tekst.find("v=5/48·Leff2·rtot=") != std::string::npos, !tereti);
}

INSTANTIATE_TEST_SUITE_P(Grede, IzvjestajPdf,
                         testing::Values(TGreda{"zadana", Zadana}, TGreda{"dvostruka", Dvostruka},
                                         TGreda{"progib", Progib}, TGreda{"tereti", Tereti}),
                         [](const auto& i) { return std::string(i.param.ime); });

// The PDF states the failed check as the .docx does: with the sign that is true of it.
TEST(IzvjestajPdfGreda, AFailedCheckStatesATrueInequality) {
    TUlaz U;
    ZadaniUlaz(U);
    Progib(U);
    TRez R;
    ProracunGrede(U, R);
    ASSERT_FALSE(R.ProgibOK);
    const fs::path put =
        fs::temp_directory_path() / ("trabion_pdf_progib_" + std::to_string(getpid()) + ".pdf");
    PisiIzvjestajPdf(U, R, {}, put.string(), ',');
    const std::string tekst =
        BezRazmaka(Naredba("pdftotext -raw -enc UTF-8 '" + put.string() + "' -"));
    fs::remove(put);
    const std::string redak = "v=5/48·Leff2·rtot=" + BrojTekst(R.Progib, 2, ',') +
                              "cm>L/250=" + BrojTekst(R.ProgibDop, 2, ',') + "cm→NEZADOVOLJAVA";
    EXPECT_NE(tekst.find(redak), std::string::npos) << redak;
    EXPECT_EQ(tekst.find("cm≤L/250"), std::string::npos);
}

TEST(IzvjestajPdfGreda, TheSecondBeamIsDoublyReinforcedWithTwoStirrupZones) {
    TUlaz U;
    ZadaniUlaz(U);
    Dvostruka(U);
    TRez R;
    ProracunGrede(U, R);
    EXPECT_GT(R.As2Req, 0);
    EXPECT_GT(R.LZona, 0);
    EXPECT_LT(R.sLezaj, R.sSredina);
}

TEST(IzvjestajPdfDatoteka, WrittenWholeOrNotAtAll) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    const fs::path put =
        fs::temp_directory_path() / ("trabion_pdf_staro_" + std::to_string(getpid()) + ".pdf");
    ZapisiDatoteku(put.string(), "staro");
    const TSlikaPdf pokvarena(QSizeF(10, 10), [](QPainter&, const QRectF&) {
        throw std::runtime_error("slika se ne može nacrtati");
    });
    EXPECT_THROW(PisiIzvjestajPdf(U, R, {&pokvarena}, put.string(), ','), std::runtime_error);
    EXPECT_EQ(Procitaj(put), "staro");
    EXPECT_THROW(PisiIzvjestajPdf(U, R, {}, "/nema/mape/izvjestaj.pdf", ','), GreskaDatoteke);
    PisiIzvjestajPdf(U, R, {}, put.string(), ',');
    EXPECT_EQ(Procitaj(put).rfind("%PDF-", 0), 0u);
    fs::remove(put);
}

// The empty paragraph between the title page's two tables keeps its line, as in Word.
TEST(PdfWord, TablesOneAfterTheOtherStandALineApart) {
    QPdfWriter pisac(QStringLiteral("/dev/null"));
    TPdfWord word(pisac);
    word.Dokument().setPageSize(QSizeF(10000, 20000));
    TProjekt projekt;
    projekt.Pozicije.resize(1);
    IzvjestajProjektaUWord(word, projekt, "1. 1. 2027.", {}, ',');
    QTextDocument& d = word.Dokument();
    std::vector<QRectF> tablice;
    for (QTextFrame* f : d.rootFrame()->childFrames())
        tablice.push_back(d.documentLayout()->frameBoundingRect(f));
    ASSERT_EQ(tablice.size(), 2u);
    const QRectF redak = d.documentLayout()->blockBoundingRect(d.begin().next());
    EXPECT_GE(tablice[1].top() - tablice[0].bottom(), redak.height()) << redak.height();
    EXPECT_LT(tablice[1].top() - tablice[0].bottom(), 2 * redak.height());
}

TEST(PdfWord, EmbedsOnlyVectorPictures) {
    QPdfWriter pisac(QStringLiteral("/dev/null"));
    TPdfWord word(pisac);
    TWordVeza W = OtvoriWord(word, ',');
    const TSlikaDatoteke emf("bajtovi .emf datoteke");
    EXPECT_THROW(UmetniSliku(W, &emf, 100), std::runtime_error);
    const TSlikaPdf slika = TestnaSlika("");
    UmetniSliku(W, &slika, 150);
    EXPECT_EQ(word.Dokument().toPlainText(), QString(QChar::ObjectReplacementCharacter) + "\n");
}

// The first paragraph after a page break, in a document of its own, stands where it would in one
// long document with a forced break: spaced from the paragraph before the break.
TEST(PdfWord, APageBreakStartsThePageAsOneLongDocumentWould) {
    QPdfWriter pisac(QStringLiteral("/dev/null"));
    const QSizeF stranica(10000, 20000);
    const auto upisi = [&](TPdfWord& word, const std::function<void(TPdfWord&)>& prijelom) {
        word.DocumentsAdd();
        word.VelicinaStranice(stranica);
        word.TypeText(u"prije");
        word.TypeParagraph();
        prijelom(word);
        word.Style(wd::StyleHeading1);
        word.TypeText(u"Naslov");
        word.TypeParagraph();
        word.TypeText(u"tekst");
    };
    const auto naslov = [](QTextDocument& d) {
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            if (b.text() == QStringLiteral("Naslov"))
                return d.documentLayout()->blockBoundingRect(b);
        return QRectF();
    };
    TPdfWord jedan(pisac);
    upisi(jedan, [](TPdfWord& w) {
        QTextCursor c(&w.Dokument());
        c.movePosition(QTextCursor::End);
        QTextBlockFormat f;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
        c.mergeBlockFormat(f);
        w.TypeParagraph();
    });
    TPdfWord dva(pisac);
    upisi(dva, [](TPdfWord& w) { w.InsertBreak(wd::PageBreak); });

    ASSERT_EQ(jedan.Dokumenti().size(), 1u);
    ASSERT_EQ(dva.Dokumenti().size(), 2u);
    EXPECT_EQ(jedan.Dokument().pageCount(), 2);
    EXPECT_EQ(dva.Dokumenti().front().pageCount(), 1);
    EXPECT_EQ(dva.Dokument().pageCount(), 1);
    const QRectF uJednom = naslov(jedan.Dokument());
    const QRectF uDrugom = naslov(dva.Dokument());
    EXPECT_GT(uDrugom.top(), 0);
    EXPECT_EQ(uDrugom.top(), uJednom.top() - stranica.height());
    EXPECT_EQ(uDrugom.height(), uJednom.height());
    EXPECT_EQ(dva.Dokument().toPlainText(), QStringLiteral("\nNaslov\ntekst"));
}

// A picture is sized at its character as it went in; text typed ahead of it first has moved the
// character, and the sizing is refused rather than applied to another one.
TEST(PdfWord, SizesAPictureAtItsCharacter) {
    QPdfWriter pisac(QStringLiteral("/dev/null"));
    TPdfWord word(pisac);
    word.DocumentsAdd();
    const int tablica = word.TablesAdd(0, 1, 1);
    const TSlikaPdf slika = TestnaSlika("");
    const int prva = word.InlineShapesAddPicture(slika, false, true);
    EXPECT_NO_THROW(word.Width(prva, 150));
    const int druga = word.InlineShapesAddPicture(slika, false, true);
    word.CellSelect(tablica, 1, 1);
    word.TypeText(u"ispred slika");
    EXPECT_THROW(word.Width(druga, 100), std::runtime_error);
}

} // namespace
} // namespace trabion
