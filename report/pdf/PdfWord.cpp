#include "report/pdf/PdfWord.h"

#include "report/Izgled.h"
#include "report/Jedinice.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextObjectInterface>
#include <QTextTable>
#include <stdexcept>

namespace trabion {

namespace {

constexpr int TipSlike = QTextFormat::UserObject + 1;
constexpr int SvojstvoSlike = QTextFormat::UserProperty + 1;     // index into the pictures
constexpr int SvojstvoNaslova = QTextFormat::UserProperty + 2;   // a title or heading block
constexpr int SvojstvoPrijeloma = QTextFormat::UserProperty + 3; // a page break's block

QColor Boja(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Ends the edits, which lays the document out. Each block keeps its shaped text after the
// layout, so that painting the pages does not shape every line again.
void ZavrsiIzmjene(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        b.layout()->setCacheEnabled(true);
    QTextCursor(&doc).endEditBlock();
}

} // namespace

} // namespace trabion

// The resolution the text layout takes format lengths in (not in Qt's public headers).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT int qt_defaultDpi();
QT_END_NAMESPACE

namespace trabion {

double TPdfWord::Piksela(double tocke) {
    return tocke * qt_defaultDpi() / 72.0;
}

// Paints the embedded pictures where the layout puts their object characters.
class TObjektSlike : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    explicit TObjektSlike(const std::vector<TPdfWord::TSlika>& slike) : slike_(slike) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        return Slika(format).Velicina;
    }

    void drawObject(QPainter* p, const QRectF& okvir, QTextDocument*, int,
                    const QTextFormat& format) override {
        Slika(format).Slika->Crtaj(*p, okvir);
    }

  private:
    const std::vector<TPdfWord::TSlika>& slike_;
    const TPdfWord::TSlika& Slika(const QTextFormat& format) const {
        return slike_.at(size_t(format.intProperty(SvojstvoSlike)));
    }
};

TPdfWord::TPdfWord(QPaintDevice& uredaj)
    : uredaj_(uredaj), tocka_(uredaj.logicalDpiY() / 72.0),
      skala_(uredaj.logicalDpiY() / double(qt_defaultDpi())),
      objekt_(std::make_unique<TObjektSlike>(slike_)) {
    NoviDokument();
}

TPdfWord::~TPdfWord() = default;

// Typing goes on at the start of a new document after the others.
void TPdfWord::NoviDokument() {
    QTextDocument& d = dokumenti_.emplace_back();
    d.documentLayout()->setPaintDevice(&uredaj_);
    d.documentLayout()->registerHandler(TipSlike, objekt_.get());
    d.setDocumentMargin(0);
    d.setUndoRedoEnabled(false);
    if (stranica_.isValid())
        d.setPageSize(stranica_);
    doc_ = &d;
    sel_ = QTextCursor(doc_);
    if (bezAzuriranja_)
        sel_.beginEditBlock();
}

void TPdfWord::VelicinaStranice(QSizeF velicina) {
    stranica_ = velicina;
    for (QTextDocument& d : dokumenti_)
        d.setPageSize(velicina);
}

bool TPdfWord::DrziUzSljedeci(const QTextBlockFormat& f) {
    return f.boolProperty(SvojstvoNaslova);
}

bool TPdfWord::IzaPrijeloma(const QTextBlock& b) {
    return b.previous().isValid() && b.previous().blockFormat().boolProperty(SvojstvoPrijeloma);
}

QTextBlockFormat TPdfWord::FormatOdlomka(int stil, Qt::Alignment poravnanje) const {
    QTextBlockFormat f;
    f.setAlignment(poravnanje);
    f.setLineHeight(izgled::Prored * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    if (const izgled::TStilNaslova* n = izgled::StilNaslova(stil)) {
        f.setTopMargin(Piksela(jedinice::TockeIzTwipa(n->Prije)));
        f.setBottomMargin(Piksela(jedinice::TockeIzTwipa(n->Poslije)));
        f.setProperty(SvojstvoNaslova, true);
    } else if (Odabir().Tablica >= 0) {
        f.setTopMargin(Piksela(jedinice::TockeIzTwipa(izgled::RazmakUCeliji)));
        f.setBottomMargin(Piksela(jedinice::TockeIzTwipa(izgled::RazmakUCeliji)));
    } else {
        f.setBottomMargin(Piksela(jedinice::TockeIzTwipa(izgled::RazmakNakon)));
    }
    return f;
}

// The selection's font over the paragraph style's, as Word applies a run's formatting.
QTextCharFormat TPdfWord::FormatZnakova() const {
    const izgled::TStilNaslova* n = izgled::StilNaslova(stil_);
    const TZnakovi z = ZnakoviTeksta();
    QTextCharFormat f;
    f.setFontFamilies({QString::fromLatin1(izgled::Pismo)});
    f.setFontPointSize(n ? n->Velicina / 2.0 : izgled::VelicinaSlova);
    f.setFontWeight(z.Bold || n ? QFont::Bold : QFont::Normal);
    f.setFontItalic(z.Italic);
    f.setVerticalAlignment(z.Subscript     ? QTextCharFormat::AlignSubScript
                           : z.Superscript ? QTextCharFormat::AlignSuperScript
                                           : QTextCharFormat::AlignNormal);
    f.setForeground(PravaBoja(z.Boja) ? Boja(z.Boja)
                    : n               ? Boja(izgled::BojaNaslova)
                                      : QColor(Qt::black));
    // the same widths on every device
    f.setFontHintingPreference(QFont::PreferNoHinting);
    return f;
}

void TPdfWord::ScreenUpdating(bool v) {
    if (v == !bezAzuriranja_)
        return;
    if (v)
        ZavrsiIzmjene(*doc_);
    else
        QTextCursor(doc_).beginEditBlock();
    bezAzuriranja_ = !v;
}

void TPdfWord::DocumentsAdd() {
    dokumenti_.clear();
    NoviDokument();
    stil_ = wd::StyleNormal;
    tablice_.clear();
    slike_.clear();
    Otvori();
    sel_.setBlockFormat(FormatOdlomka(stil_, Qt::AlignLeft));
}

TTablicaPdf& TPdfWord::Tablica(int id) {
    ProvjeriTablicu(id);
    return tablice_[size_t(id)];
}

TPdfWord::TSlika& TPdfWord::Slika(int id) {
    Provjeri(id >= 0 && id < int(slike_.size()), "Slika ne postoji.");
    return slike_[size_t(id)];
}

void TPdfWord::Style(int stil) {
    Otvoren();
    ProvjeriStil(stil);
    stil_ = stil;
    sel_.setBlockFormat(FormatOdlomka(stil, sel_.blockFormat().alignment()));
}

// A line break typed into Word ends the paragraph, CR LF counting as one; other control
// characters but the tab have no glyph.
void TPdfWord::TypeText(const std::u16string& tekst) {
    Otvoren();
    QString komad;
    const auto zavrsi = [&] {
        if (!komad.isEmpty())
            sel_.insertText(komad, FormatZnakova());
        komad.clear();
    };
    for (size_t i = 0; i < tekst.size(); ++i) {
        const char16_t c = tekst[i];
        if (c == u'\r' || c == u'\n') {
            zavrsi();
            TypeParagraph();
            if (c == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n')
                ++i;
        } else if (c == u'\t' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF)) {
            komad += QChar(c);
        }
    }
    zavrsi();
}

// The new paragraph keeps the alignment and is Normal, as after Word's built-in headings.
void TPdfWord::TypeParagraph() {
    Otvoren();
    stil_ = wd::StyleNormal;
    sel_.insertBlock(FormatOdlomka(stil_, sel_.blockFormat().alignment()), FormatZnakova());
}

void TPdfWord::ParagraphFormatAlignment(int poravnanje) {
    Otvoren();
    ProvjeriPoravnanje(poravnanje);
    QTextBlockFormat f = sel_.blockFormat();
    f.setAlignment(poravnanje == wd::AlignCenter  ? Qt::AlignHCenter
                   : poravnanje == wd::AlignRight ? Qt::AlignRight
                                                  : Qt::AlignLeft);
    sel_.setBlockFormat(f);
}

// The natural size is the picture's logical size at 96 dpi, as the .emf's frame gives it.
int TPdfWord::InlineShapesAddPicture(const TSlikaDokumenta& slika, bool linkToFile,
                                     bool saveWithDocument) {
    Otvoren();
    ProvjeriUgradnju(linkToFile, saveWithDocument);
    const auto* vektorska = dynamic_cast<const TSlikaPdf*>(&slika);
    Provjeri(vektorska != nullptr, "Dokument PDF prima samo vektorsku sliku.");
    Provjeri(!vektorska->Velicina.isEmpty() && vektorska->Crtaj, "Slika nema veličinu.");
    const int id = int(slike_.size());
    QTextCharFormat f = FormatZnakova();
    f.setObjectType(TipSlike);
    f.setProperty(SvojstvoSlike, id);
    f.setVerticalAlignment(QTextCharFormat::AlignBottom);
    // the layout asks the picture's size as soon as its character goes in
    const QSizeF tocke(jedinice::TockeIzPiksela(vektorska->Velicina.width()),
                       jedinice::TockeIzPiksela(vektorska->Velicina.height()));
    slike_.push_back({vektorska, doc_, tocke * tocka_, false, 0});
    slike_.back().Polozaj = sel_.position();
    sel_.insertText(QString(QChar::ObjectReplacementCharacter), f);
    return id;
}

void TPdfWord::EndKey(int jedinica) {
    NaKraj(jedinica);
    sel_.movePosition(QTextCursor::End);
}

// As Word does: the break ends a paragraph of its own and typing goes on in the next one, here
// in a new document. Its first block stands for the paragraph before the break, with no height:
// the layout spaces a page's first paragraph from the one before it, and a document's first
// paragraph from nothing.
void TPdfWord::InsertBreak(int vrsta) {
    ProvjeriPrijelom(vrsta);
    Otvoren();
    QTextBlockFormat prijelom = sel_.blockFormat();
    prijelom.setLineHeight(0, QTextBlockFormat::FixedHeight);
    prijelom.setProperty(SvojstvoPrijeloma, true);
    if (bezAzuriranja_)
        ZavrsiIzmjene(*doc_);
    NoviDokument();
    sel_.setBlockFormat(prijelom);
    TypeParagraph();
}

void TPdfWord::LockAspectRatio(int slika, int v) {
    Slika(slika).ZakljucanOmjer = v != 0;
}

void TPdfWord::Width(int slika, double tocke) {
    ProvjeriSirinu(tocke);
    TSlika& s = Slika(slika);
    const double sirina = tocke * tocka_;
    if (s.ZakljucanOmjer)
        s.Velicina.rheight() *= sirina / s.Velicina.width();
    s.Velicina.setWidth(sirina);
    QTextCursor znak(s.Dokument);
    znak.setPosition(s.Polozaj);
    znak.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    Provjeri(znak.charFormat().objectType() == TipSlike &&
                 znak.charFormat().intProperty(SvojstvoSlike) == slika,
             "Slika je pomaknuta tekstom upisanim ispred nje.");
    // the layout measures the object again once its format changes
    QTextCharFormat f;
    f.setProperty(SvojstvoSlike, slika);
    znak.mergeCharFormat(f);
}

// The report adds tables only at an empty paragraph; the table goes in before it, so that
// paragraph follows the table, as in Word.
int TPdfWord::TablesAdd(int, int redaka, int stupaca) {
    const int id = NovaTablica(redaka, stupaca);
    QTextTableFormat f;
    f.setBorder(0);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(Qt::black);
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(0);
    f.setMargin(0);
    f.setAlignment(Qt::AlignLeft);
    f.setBottomMargin(0);
    // equal columns until AutoFit
    f.setColumnWidthConstraints(
        QList<QTextLength>(stupaca, QTextLength(QTextLength::PercentageLength, 100.0 / stupaca)));
    // Qt lays out no line for the empty paragraph between two tables, where Word shows one: the
    // table keeps that line's height above it.
    QTextCursor prije(sel_);
    if (!tablice_.empty() && tablice_.back().Tablica->document() == doc_ &&
        prije.movePosition(QTextCursor::PreviousBlock) && prije.block().length() == 1 &&
        prije.block().position() == tablice_.back().Tablica->lastPosition() + 1)
        f.setTopMargin(
            Piksela(QFontMetricsF(FormatZnakova().font(), doc_->documentLayout()->paintDevice())
                        .lineSpacing() /
                    tocka_ * izgled::Prored / 240.0));
    QTextTable* t = sel_.insertTable(redaka, stupaca, f);
    tablice_.push_back({t, 0, skala_, {}});
    UrediCelije(tablice_.back());
    for (int i = 1; i <= redaka; ++i)
        for (int j = 1; j <= stupaca; ++j) {
            CellSelect(id, i, j);
            sel_.setBlockFormat(FormatOdlomka(wd::StyleNormal, Qt::AlignLeft));
        }
    // the paragraph after the table, which the table leaves with no format of its own
    sel_ = t->lastCursorPosition();
    sel_.movePosition(QTextCursor::NextBlock);
    UTijelo();
    stil_ = wd::StyleNormal;
    sel_.setBlockFormat(FormatOdlomka(stil_, Qt::AlignLeft));
    sel_.setBlockCharFormat(FormatZnakova());
    return id;
}

// The borders are painted over the laid-out table (TablicaPdf). The layout keeps the room that
// collapsed borders of this width take: the table's border, half a border added to the padding
// of every cell, and the half of the outer borders that lies outside the cells.
void TPdfWord::BordersEnable(int tablica, bool v) {
    TTablicaPdf& t = Tablica(tablica);
    t.Okvir = v ? Piksela(jedinice::TockeIzOsmina(izgled::DebljinaOkvira)) : 0;
    const double vanjski = VanjskiOkvir(t);
    QTextTableFormat f = t.Tablica->format();
    f.setBorder(t.Okvir);
    f.setLeftMargin(Razmak(vanjski));
    f.setRightMargin(Razmak(vanjski));
    t.Tablica->setFormat(f);
    UrediCelije(t);
}

double TPdfWord::Razmak(double pikselaUredaja) const {
    return (pikselaUredaja * 64 + 0.5) / 64 / skala_;
}

// Paddings in device pixels as the layout adds them up for collapsed borders. Above the first row
// and below the last, the outer border's half outside the cells. Above and below, the table's
// padding of 0 where there is no border: the layout and painting of a table copy each cell's
// format many times over, so cells carry no property they can do without.
void TPdfWord::UrediCelije(const TTablicaPdf& t) {
    const double stranica = Uredjaja(Piksela(jedinice::TockeIzTwipa(izgled::MarginaCelije)), t);
    const double pola = PolaOkvira(t);
    const double vanjski = VanjskiOkvir(t);
    QTextTable& tablica = *t.Tablica;
    for (int i = 0; i < tablica.rows(); ++i)
        for (int j = 0; j < tablica.columns(); ++j) {
            QTextTableCell celija = tablica.cellAt(i, j);
            if (celija.row() != i || celija.column() != j)
                continue;
            QTextTableCellFormat cf = celija.format().toTableCellFormat();
            cf.setLeftPadding(Razmak(stranica + pola));
            cf.setRightPadding(Razmak(stranica + pola));
            if (t.Okvir > 0) {
                cf.setTopPadding(Razmak(pola + (i == 0 ? vanjski : 0)));
                cf.setBottomPadding(Razmak(pola + (i + 1 == tablica.rows() ? vanjski : 0)));
            } else {
                cf.clearProperty(QTextFormat::TableCellTopPadding);
                cf.clearProperty(QTextFormat::TableCellBottomPadding);
            }
            celija.setFormat(cf);
        }
}

void TPdfWord::ShadingBackgroundPatternColor(int tablica, int redak, int32_t boja) {
    ProvjeriRedak(tablica, redak);
    if (!PravaBoja(boja))
        return;
    TTablicaPdf& t = Tablica(tablica);
    t.Sjene.resize(size_t(t.Tablica->rows()));
    t.Sjene[size_t(redak - 1)] = Boja(boja);
}

void TPdfWord::CellSelect(int tablica, int redak, int stupac) {
    OdaberiCeliju(tablica, redak, stupac);
    sel_ = Tablica(tablica).Tablica->cellAt(redak - 1, stupac - 1).firstCursorPosition();
    stil_ = wd::StyleNormal;
}

void TPdfWord::CellMerge(int tablica, int redak, int stupac, int doRedka, int doStupca) {
    SpojiCelije(tablica, redak, stupac, doRedka, doStupca);
    Tablica(tablica).Tablica->mergeCells(redak - 1, stupac - 1, 1, doStupca - stupac + 1);
}

// Columns as wide as their content, shrunk to the text width where they do not fit.
void TPdfWord::ColumnsAutoFit(int tablica) {
    QTextTable* t = Tablica(tablica).Tablica;
    QTextTableFormat f = t->format();
    f.clearColumnWidthConstraints();
    t->setFormat(f);
}

} // namespace trabion

#include "PdfWord.moc"
