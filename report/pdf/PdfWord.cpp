#include "report/pdf/PdfWord.h"

#include "report/Izgled.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextObjectInterface>
#include <QTextTable>
#include <stdexcept>

namespace trabion {

namespace {

constexpr int TipSlike = QTextFormat::UserObject + 1;
constexpr int SvojstvoSlike = QTextFormat::UserProperty + 1;   // index into the pictures
constexpr int SvojstvoNaslova = QTextFormat::UserProperty + 2; // a title or heading block

void Provjeri(bool uvjet, const char* poruka) {
    if (!uvjet)
        throw std::runtime_error(poruka);
}

QColor Boja(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// A real colour, not one of Word's special values (automatic and the like are negative).
bool PravaBoja(int32_t c) {
    return c >= 0 && c <= 0xFFFFFF;
}

} // namespace

} // namespace trabion

// The resolution the text layout takes format lengths in (not in Qt's public headers).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT int qt_defaultDpi();
QT_END_NAMESPACE

namespace trabion {

double TPdfWord::Twip(int twipova) {
    return twipova / 20.0 * qt_defaultDpi() / 72.0;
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
    : tocka_(uredaj.logicalDpiY() / 72.0), objekt_(std::make_unique<TObjektSlike>(slike_)) {
    doc_.documentLayout()->setPaintDevice(&uredaj);
    doc_.documentLayout()->registerHandler(TipSlike, objekt_.get());
    doc_.setDocumentMargin(0);
    doc_.setUndoRedoEnabled(false);
}

TPdfWord::~TPdfWord() = default;

bool TPdfWord::DrziUzSljedeci(const QTextBlockFormat& f) {
    return f.boolProperty(SvojstvoNaslova);
}

void TPdfWord::Otvoren() const {
    Provjeri(otvoren_, "Dokument nije otvoren.");
}

QTextBlockFormat TPdfWord::FormatOdlomka(int stil, Qt::Alignment poravnanje) const {
    QTextBlockFormat f;
    f.setAlignment(poravnanje);
    f.setLineHeight(izgled::Prored * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    if (const izgled::TStilNaslova* n = izgled::StilNaslova(stil)) {
        f.setTopMargin(Twip(n->Prije));
        f.setBottomMargin(Twip(n->Poslije));
        f.setProperty(SvojstvoNaslova, true);
    } else if (tablica_ >= 0) {
        f.setTopMargin(Twip(izgled::RazmakUCeliji));
        f.setBottomMargin(Twip(izgled::RazmakUCeliji));
    } else {
        f.setBottomMargin(Twip(izgled::RazmakNakon));
    }
    return f;
}

// The selection's font over the paragraph style's, as Word applies a run's formatting.
QTextCharFormat TPdfWord::FormatZnakova() const {
    const izgled::TStilNaslova* n = izgled::StilNaslova(stil_);
    const bool redakPodebljan =
        tablica_ >= 0 && tablice_[size_t(tablica_)].Podebljan[size_t(redak_ - 1)];
    QTextCharFormat f;
    f.setFontFamilies({QString::fromLatin1(izgled::Pismo)});
    f.setFontPointSize(n ? n->Velicina / 2.0 : izgled::VelicinaSlova);
    f.setFontWeight(font_.Bold || n || redakPodebljan ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font_.Italic);
    f.setVerticalAlignment(font_.Subscript     ? QTextCharFormat::AlignSubScript
                           : font_.Superscript ? QTextCharFormat::AlignSuperScript
                                               : QTextCharFormat::AlignNormal);
    f.setForeground(PravaBoja(font_.Boja) ? Boja(font_.Boja)
                    : n                   ? Boja(izgled::BojaNaslova)
                                          : QColor(Qt::black));
    // the same widths on every device
    f.setFontHintingPreference(QFont::PreferNoHinting);
    return f;
}

void TPdfWord::ScreenUpdating(bool v) {
    if (v == !bezAzuriranja_)
        return;
    QTextCursor blok(&doc_);
    if (v)
        blok.endEditBlock();
    else
        blok.beginEditBlock();
    bezAzuriranja_ = !v;
}

void TPdfWord::DocumentsAdd() {
    doc_.clear();
    sel_ = QTextCursor(&doc_);
    font_ = TZnakovi{};
    stil_ = wd::StyleNormal;
    tablica_ = -1;
    tablice_.clear();
    slike_.clear();
    otvoren_ = true;
    sel_.setBlockFormat(FormatOdlomka(stil_, Qt::AlignLeft));
}

TPdfWord::TTablica& TPdfWord::Tablica(int id) {
    Provjeri(id >= 0 && id < int(tablice_.size()), "Tablica ne postoji.");
    return tablice_[size_t(id)];
}

TPdfWord::TSlika& TPdfWord::Slika(int id) {
    Provjeri(id >= 0 && id < int(slike_.size()), "Slika ne postoji.");
    return slike_[size_t(id)];
}

void TPdfWord::Style(int stil) {
    Otvoren();
    Provjeri(stil == wd::StyleNormal || izgled::StilNaslova(stil) != nullptr,
             "Nepoznati stil odlomka.");
    stil_ = stil;
    sel_.setBlockFormat(FormatOdlomka(stil, sel_.blockFormat().alignment()));
}

void TPdfWord::FontBold(TFontCilj cilj, bool v) {
    if (cilj.Tablica >= 0) {
        TTablica& t = Tablica(cilj.Tablica);
        Provjeri(cilj.Redak >= 1 && cilj.Redak <= int(t.Podebljan.size()),
                 "Redak tablice ne postoji.");
        t.Podebljan[size_t(cilj.Redak - 1)] = v;
        return;
    }
    font_.Bold = v;
}

// As in the .docx: only the selection's italic, position and colour are ever set.
void TPdfWord::FontItalic(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Kurziv retka tablice nije podržan.");
    font_.Italic = v;
}
void TPdfWord::FontSubscript(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Indeks retka tablice nije podržan.");
    font_.PostaviSubscript(v);
}
void TPdfWord::FontSuperscript(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Eksponent retka tablice nije podržan.");
    font_.PostaviSuperscript(v);
}
void TPdfWord::FontColor(TFontCilj cilj, int32_t boja) {
    Provjeri(cilj.Tablica < 0, "Boja retka tablice nije podržana.");
    font_.Boja = boja;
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
    Provjeri(poravnanje >= wd::AlignLeft && poravnanje <= wd::AlignRight,
             "Nepoznato poravnanje odlomka.");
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
    Provjeri(!linkToFile && saveWithDocument, "Slika se može samo ugraditi u dokument.");
    const auto* vektorska = dynamic_cast<const TSlikaPdf*>(&slika);
    Provjeri(vektorska != nullptr, "Dokument PDF prima samo vektorsku sliku.");
    Provjeri(!vektorska->Velicina.isEmpty() && vektorska->Crtaj, "Slika nema veličinu.");
    const int id = int(slike_.size());
    QTextCharFormat f = FormatZnakova();
    f.setObjectType(TipSlike);
    f.setProperty(SvojstvoSlike, id);
    f.setVerticalAlignment(QTextCharFormat::AlignBottom);
    // the layout asks the picture's size as soon as its character goes in
    slike_.push_back({vektorska, vektorska->Velicina * 0.75 * tocka_, false, {}});
    sel_.insertText(QString(QChar::ObjectReplacementCharacter), f);
    QTextCursor& znak = slike_.back().Znak;
    znak = sel_;
    znak.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    return id;
}

int TPdfWord::SelectionRange() {
    Otvoren();
    Provjeri(tablica_ < 0, "Tablica unutar tablice nije podržana.");
    return 0;
}

void TPdfWord::EndKey(int jedinica) {
    Provjeri(jedinica == wd::Story, "Podržan je samo skok na kraj dokumenta.");
    Otvoren();
    sel_.movePosition(QTextCursor::End);
    tablica_ = -1;
}

// As Word does: the break ends a paragraph of its own and typing goes on in the next one.
void TPdfWord::InsertBreak(int vrsta) {
    Provjeri(vrsta == wd::PageBreak, "Podržan je samo prijelom stranice.");
    Otvoren();
    QTextBlockFormat f = sel_.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
    sel_.setBlockFormat(f);
    TypeParagraph();
}

void TPdfWord::LockAspectRatio(int slika, int v) {
    Slika(slika).ZakljucanOmjer = v != 0;
}

void TPdfWord::Width(int slika, double tocke) {
    Provjeri(tocke > 0, "Širina slike mora biti pozitivna.");
    TSlika& s = Slika(slika);
    const double sirina = tocke * tocka_;
    if (s.ZakljucanOmjer)
        s.Velicina.rheight() *= sirina / s.Velicina.width();
    s.Velicina.setWidth(sirina);
    // the layout measures the object again once its format changes
    QTextCharFormat f;
    f.setProperty(SvojstvoSlike, slika);
    s.Znak.mergeCharFormat(f);
}

// The report adds tables only at an empty paragraph; the table goes in before it, so that
// paragraph follows the table, as in Word.
int TPdfWord::TablesAdd(int, int redaka, int stupaca) {
    Otvoren();
    Provjeri(tablica_ < 0, "Tablica se može umetnuti samo u tijelo dokumenta.");
    Provjeri(redaka >= 1 && stupaca >= 1 && redaka <= 32767 && stupaca <= 63,
             "Neispravan broj redaka ili stupaca tablice.");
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
    QTextTable* t = sel_.insertTable(redaka, stupaca, f);
    tablice_.push_back({t, std::vector<bool>(size_t(redaka), false)});
    for (int i = 0; i < redaka; ++i) {
        for (int j = 0; j < stupaca; ++j) {
            QTextTableCell celija = t->cellAt(i, j);
            QTextTableCellFormat cf = celija.format().toTableCellFormat();
            cf.setLeftPadding(Twip(izgled::MarginaCelije));
            cf.setRightPadding(Twip(izgled::MarginaCelije));
            cf.setTopPadding(0);
            cf.setBottomPadding(0);
            celija.setFormat(cf);
        }
    }
    const int id = int(tablice_.size()) - 1;
    for (int i = 1; i <= redaka; ++i)
        for (int j = 1; j <= stupaca; ++j) {
            CellSelect(id, i, j);
            sel_.setBlockFormat(FormatOdlomka(wd::StyleNormal, Qt::AlignLeft));
        }
    // the paragraph after the table, which the table leaves with no format of its own
    sel_ = t->lastCursorPosition();
    sel_.movePosition(QTextCursor::NextBlock);
    tablica_ = -1;
    stil_ = wd::StyleNormal;
    sel_.setBlockFormat(FormatOdlomka(stil_, Qt::AlignLeft));
    sel_.setBlockCharFormat(FormatZnakova());
    return id;
}

// With collapsed borders the table draws its outline and each cell its own sides.
void TPdfWord::BordersEnable(int tablica, bool v) {
    QTextTable* t = Tablica(tablica).Tablica;
    const double debljina = v ? Twip(izgled::DebljinaOkvira * 20 / 8) : 0;
    QTextTableFormat f = t->format();
    f.setBorder(debljina);
    t->setFormat(f);
    for (int i = 0; i < t->rows(); ++i) {
        for (int j = 0; j < t->columns(); ++j) {
            QTextTableCell celija = t->cellAt(i, j);
            QTextTableCellFormat cf = celija.format().toTableCellFormat();
            cf.setBorder(debljina);
            cf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cf.setBorderBrush(Qt::black);
            celija.setFormat(cf);
        }
    }
}

void TPdfWord::ShadingBackgroundPatternColor(int tablica, int redak, int32_t boja) {
    TTablica& t = Tablica(tablica);
    Provjeri(redak >= 1 && redak <= t.Tablica->rows(), "Redak tablice ne postoji.");
    if (!PravaBoja(boja))
        return;
    for (int j = 0; j < t.Tablica->columns(); ++j) {
        QTextTableCell celija = t.Tablica->cellAt(redak - 1, j);
        QTextCharFormat f = celija.format();
        f.setBackground(Boja(boja));
        celija.setFormat(f);
    }
}

void TPdfWord::CellSelect(int tablica, int redak, int stupac) {
    TTablica& t = Tablica(tablica);
    Provjeri(redak >= 1 && redak <= t.Tablica->rows() && stupac >= 1 &&
                 stupac <= t.Tablica->columns(),
             "Ćelija tablice ne postoji.");
    sel_ = t.Tablica->cellAt(redak - 1, stupac - 1).firstCursorPosition();
    tablica_ = tablica;
    redak_ = redak;
    stil_ = wd::StyleNormal;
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
