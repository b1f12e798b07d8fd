/*
 * The loads table of the input panel. TCelijeTereta is a QTableWidget: a delegate edits the two
 * word columns with lists and the number columns with line edits, and Tab, Backtab and Enter skip
 * the disabled cells. TTabelaTereta adds the add and delete buttons around it. Postavi, NapraviRed
 * and PostaviSeparator write cell texts with Puni set, so Izmijenjen reports only the user's edits
 * through PriIzmjeni. Tereti parses the texts back into TTeret values and throws GreskaUlaza
 * naming the row and field of a bad number, and Fokusiraj can then select that cell. PostaviB
 * empties and disables b for a force whenever Vrsta is filled or changed.
 */
#include "app/TabelaTereta.h"

#include "app/FormatBroja.h"
#include "engine/Greska.h"
#include "engine/Ulaz.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <array>

namespace trabion {

namespace {

// By column: the field's name as the rules give it, and its header.
constexpr std::array<const char*, TTabelaTereta::BrojStupaca> ImenaPolja{"djelovanje", "vrsta",
                                                                         "iznos", "a", "b"};
constexpr std::array<const char*, TTabelaTereta::BrojStupaca> Zaglavlja{"Djelovanje", "Vrsta",
                                                                        "Iznos", "a [m]", "b [m]"};
// Pixel widths by column; the last column also stretches to the table's width.
constexpr std::array<int, TTabelaTereta::BrojStupaca> SirineStupaca{70, 70, 58, 50, 50};

// These are both the list choices and the texts that PostaviB and Tereti compare a Vrsta cell
// against. Changing one changes how the cells already shown are read.
const QString TekstSila = QStringLiteral("Sila");
const QString TekstDio = QStringLiteral("Na dijelu");

// An empty list marks a number column, and createEditor then falls back to the default line edit.
QStringList Izbori(int stupac) {
    if (stupac == TTabelaTereta::Djelovanje)
        return {QStringLiteral("G"), QStringLiteral("Q")};
    if (stupac == TTabelaTereta::Vrsta)
        return {TekstSila, TekstDio};
    return {};
}

// Lists for the two word columns, line edits for the numbers; Enter in an editor commits and
// moves on as Tab does.
class TUrednikCelije : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* roditelj, const QStyleOptionViewItem& opcije,
                          const QModelIndex& indeks) const override {
        const QStringList izbori = Izbori(indeks.column());
        if (izbori.isEmpty())
            return QStyledItemDelegate::createEditor(roditelj, opcije, indeks);
        auto* lista = new QComboBox(roditelj);
        lista->addItems(izbori);
        auto* ja = const_cast<TUrednikCelije*>(this);
        // A pick in the list commits at once, so Izmijenjen (and PostaviB for Vrsta) runs without
        // waiting for the editor to close. The const_cast is there because createEditor is const
        // while the lambda emits on the delegate.
        connect(lista, &QComboBox::activated, ja, [ja, lista] { emit ja->commitData(lista); });
        return lista;
    }
    void setEditorData(QWidget* urednik, const QModelIndex& indeks) const override {
        if (auto* lista = qobject_cast<QComboBox*>(urednik))
            lista->setCurrentIndex(std::max(0, lista->findText(indeks.data().toString())));
        else
            QStyledItemDelegate::setEditorData(urednik, indeks);
    }
    void setModelData(QWidget* urednik, QAbstractItemModel* model,
                      const QModelIndex& indeks) const override {
        if (auto* lista = qobject_cast<QComboBox*>(urednik))
            model->setData(indeks, lista->currentText());
        else
            QStyledItemDelegate::setModelData(urednik, model, indeks);
    }

  protected:
    // The delegate filters its editors' events. Enter commits and closes with EditNextItem, so the
    // view steps on through moveCursor(MoveNext), that is Susjedna. Returning true keeps Enter
    // from reaching the panel, where it would start a calculation.
    bool eventFilter(QObject* objekt, QEvent* e) override {
        auto* urednik = qobject_cast<QWidget*>(objekt);
        if (urednik && e->type() == QEvent::KeyPress) {
            const int tipka = static_cast<QKeyEvent*>(e)->key();
            if (tipka == Qt::Key_Return || tipka == Qt::Key_Enter) {
                emit commitData(urednik);
                emit closeEditor(urednik, QAbstractItemDelegate::EditNextItem);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objekt, e);
    }
};

} // namespace

TCelijeTereta::TCelijeTereta(QWidget* roditelj)
    : QTableWidget(0, TTabelaTereta::BrojStupaca, roditelj) {
    setItemDelegate(new TUrednikCelije(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing into a selected cell open its editor with that key.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

// Cells are numbered in reading order as p = row × columns + column. With an invalid start the
// walk begins at -1 going forward or at n going back. Example, 3 rows of 5 going forward from
// (1,3): p = 8, then 9 = (1,4). If that cell is the disabled b of a force, 10 = (2,0) comes next.
// An empty table gives n = 0, so the loop never runs and the result is invalid.
QModelIndex TCelijeTereta::Susjedna(const QModelIndex& od, bool naprijed) const {
    const int n = rowCount() * columnCount();
    const int korak = naprijed ? 1 : -1;
    int p = od.isValid() ? od.row() * columnCount() + od.column() : (naprijed ? -1 : n);
    for (p += korak; p >= 0 && p < n; p += korak) {
        const QModelIndex i = model()->index(p / columnCount(), p % columnCount());
        if (model()->flags(i) & Qt::ItemIsEnabled)
            return i;
    }
    return {};
}

// Only the Tab-style actions are redirected; the view also uses MoveNext after an editor closes
// with EditNextItem.
QModelIndex TCelijeTereta::moveCursor(CursorAction akcija, Qt::KeyboardModifiers tipke) {
    if (akcija == MoveNext || akcija == MovePrevious)
        return Susjedna(currentIndex(), akcija == MoveNext);
    return QTableWidget::moveCursor(akcija, tipke);
}

// Reached on Tab and Backtab while no editor is open.
bool TCelijeTereta::focusNextPrevChild(bool naprijed) {
    const QModelIndex i = Susjedna(currentIndex(), naprijed);
    // Past the last cell the focus goes on to the panel's next control.
    if (!i.isValid())
        return QWidget::focusNextPrevChild(naprijed);
    setCurrentIndex(i);
    return true;
}

void TCelijeTereta::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // At the last enabled cell Enter stays put: it neither wraps nor leaves the table.
        if (const QModelIndex i = Susjedna(currentIndex(), true); i.isValid())
            setCurrentIndex(i);
        // Kept here: in the panel Enter would design.
        e->accept();
        return;
    case Qt::Key_Delete:
        // Delete removes the whole current load, not just the text of the cell.
        if (PriBrisanju)
            PriBrisanju();
        e->accept();
        return;
    default:
        QTableWidget::keyPressEvent(e);
    }
}

TTabelaTereta::TTabelaTereta(char separator, QWidget* roditelj)
    : QWidget(roditelj), Separator(separator) {
    auto* stupac = new QVBoxLayout(this);
    stupac->setContentsMargins(0, 0, 0, 0);
    stupac->setSpacing(4);
    Tablica = new TCelijeTereta(this);
    for (int s = 0; s < BrojStupaca; ++s) {
        auto* zaglavlje = new QTableWidgetItem(QString::fromUtf8(Zaglavlja[s]));
        if (s == Iznos)
            zaglavlje->setToolTip(QStringLiteral("kN za silu, kN/m za opterećenje na dijelu"));
        else if (s == PolozajA)
            zaglavlje->setToolTip(
                QStringLiteral("Od lijevog lica ležaja: sila, ili početak opterećenja na dijelu"));
        else if (s == PolozajB)
            zaglavlje->setToolTip(QStringLiteral("Kraj opterećenja na dijelu (ne za silu)"));
        Tablica->setHorizontalHeaderItem(s, zaglavlje);
        Tablica->setColumnWidth(s, SirineStupaca[s]);
    }
    Tablica->verticalHeader()->setDefaultSectionSize(20);
    Tablica->horizontalHeader()->setStretchLastSection(true);
    stupac->addWidget(Tablica, 1);

    auto* gumbi = new QHBoxLayout;
    BtnDodaj = new QPushButton(QStringLiteral("Dodaj opterećenje"), this);
    BtnObrisi = new QPushButton(QStringLiteral("Obriši opterećenje"), this);
    gumbi->addWidget(BtnDodaj);
    gumbi->addWidget(BtnObrisi);
    stupac->addLayout(gumbi);

    connect(BtnDodaj, &QPushButton::clicked, this, &TTabelaTereta::DodajTeret);
    connect(BtnObrisi, &QPushButton::clicked, this, &TTabelaTereta::ObrisiTeret);
    // itemChanged also fires for programmatic setText and setFlags, which is why Puni exists.
    connect(Tablica, &QTableWidget::itemChanged, this, &TTabelaTereta::Izmijenjen);
    // The delete button follows whether there is a current row.
    connect(Tablica, &QTableWidget::currentCellChanged, this, &TTabelaTereta::OsvjeziGumbe);
    Tablica->PriBrisanju = [this] { ObrisiTeret(); };
    // Sets the initial button state, with zero rows and no current row.
    OsvjeziGumbe();
}

// Each row always gets all five items, because PostaviB and Tereti dereference them unchecked.
// Callers set Puni around it. Numbers are written with the current Separator, and an absent b
// leaves its cell empty.
void TTabelaTereta::NapraviRed(int red, const TTeret& t) {
    const auto celija = [&](int s, const QString& tekst) {
        auto* c = new QTableWidgetItem(tekst);
        if (s <= Vrsta)
            c->setTextAlignment(Qt::AlignCenter);
        else
            c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Tablica->setItem(red, s, c);
    };
    celija(Djelovanje, t.Djelovanje == TDjelovanje::G ? QStringLiteral("G") : QStringLiteral("Q"));
    celija(Vrsta, t.Vrsta == TVrstaTereta::Sila ? TekstSila : TekstDio);
    celija(Iznos, BrojZaPolje(t.Iznos, Separator));
    celija(PolozajA, BrojZaPolje(t.a, Separator));
    celija(PolozajB, t.b ? BrojZaPolje(*t.b, Separator) : QString());
    PostaviB(red);
}

// Only the old separator character is swapped, so with ',' becoming '.' the text "2,5" becomes
// "2.5" and a text without the old separator stays as typed. Separator is updated last because the
// loop needs the old value.
void TTabelaTereta::PostaviSeparator(char separator) {
    Puni = true;
    for (int red = 0; red < Tablica->rowCount(); ++red)
        for (int s : {Iznos, PolozajA, PolozajB})
            if (QTableWidgetItem* c = Tablica->item(red, s))
                c->setText(c->text().replace(QChar(Separator), QChar(separator)));
    Puni = false;
    Separator = separator;
}

// Saving and restoring Puni lets this run both inside a fill (Puni already true) and from
// Izmijenjen (Puni false) without the cleared text being reported. A force's b gets NoItemFlags,
// so it cannot be edited and Susjedna skips it. A part load's b is re-enabled with its text kept.
void TTabelaTereta::PostaviB(int red) {
    const bool bilo = Puni;
    Puni = true;
    QTableWidgetItem* b = Tablica->item(red, PolozajB);
    if (Tablica->item(red, Vrsta)->text() == TekstSila) {
        b->setText({});
        b->setFlags(Qt::NoItemFlags);
    } else {
        b->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    }
    Puni = bilo;
}

// The row count is set first, so every NapraviRed writes into an existing row. Puni is cleared
// before OsvjeziGumbe.
void TTabelaTereta::Postavi(const std::vector<TTeret>& tereti) {
    Puni = true;
    Tablica->setRowCount(int(tereti.size()));
    for (std::size_t i = 0; i < tereti.size(); ++i)
        NapraviRed(int(i), tereti[i]);
    Puni = false;
    OsvjeziGumbe();
}

// Rows are read top to bottom, and the first bad number throws. e.Teret is 0-based while the
// message counts from 1. Any Djelovanje other than "G" is read as Q. b is parsed only when its
// text is not blank after Obrezi, so a force, whose b is always empty, leaves t.b unset.
std::vector<TTeret> TTabelaTereta::Tereti() const {
    std::vector<TTeret> tereti;
    for (int red = 0; red < Tablica->rowCount(); ++red) {
        const auto tekst = [&](int s) { return Tablica->item(red, s)->text().toStdString(); };
        const auto broj = [&](int s) {
            const std::string t = tekst(s);
            if (const auto v = ProcitajBroj(t))
                return *v;
            GreskaUlaza e(PorukaNeispravanBroj(t, "Opterećenje " + std::to_string(red + 1) + ", " +
                                                      ImenaPolja[s]),
                          "tereti");
            e.Teret = red;
            e.PoljeTereta = ImenaPolja[s];
            throw e;
        };
        TTeret t;
        t.Djelovanje = tekst(Djelovanje) == "G" ? TDjelovanje::G : TDjelovanje::Q;
        t.Vrsta =
            Tablica->item(red, Vrsta)->text() == TekstSila ? TVrstaTereta::Sila : TVrstaTereta::Dio;
        t.Iznos = broj(Iznos);
        t.a = broj(PolozajA);
        if (!Obrezi(tekst(PolozajB)).empty())
            t.b = broj(PolozajB);
        tereti.push_back(t);
    }
    return tereti;
}

// An unknown field name falls back to the Iznos column. A load index out of range leaves the
// current cell as it was, but the table still takes the focus.
void TTabelaTereta::Fokusiraj(int teret, const std::string& polje) {
    int stupac = Iznos;
    for (int s = 0; s < BrojStupaca; ++s)
        if (polje == ImenaPolja[s])
            stupac = s;
    if (teret >= 0 && teret < Tablica->rowCount())
        Tablica->setCurrentCell(teret, stupac);
    Tablica->setFocus();
    if (QTableWidgetItem* c = Tablica->currentItem())
        Tablica->scrollToItem(c);
}

void TTabelaTereta::DodajTeret() {
    const int red = Tablica->rowCount();
    Puni = true;
    Tablica->insertRow(red);
    NapraviRed(red, TTeret{});
    // The numbers NapraviRed wrote from the default TTeret are cleared, so the user starts from
    // empty Iznos and a cells. Tereti rejects such a row until they are filled.
    Tablica->item(red, Iznos)->setText({});
    Tablica->item(red, PolozajA)->setText({});
    Puni = false;
    Tablica->setCurrentCell(red, Iznos);
    Tablica->setFocus();
    OsvjeziGumbe();
    // Adding counts as a user change even though the cells were filled with Puni set.
    if (PriIzmjeni)
        PriIzmjeni();
}

void TTabelaTereta::ObrisiTeret() {
    const int red = Tablica->currentRow();
    // With no current row nothing is deleted and no change is reported.
    if (red < 0)
        return;
    Tablica->removeRow(red);
    OsvjeziGumbe();
    if (PriIzmjeni)
        PriIzmjeni();
}

void TTabelaTereta::Izmijenjen(QTableWidgetItem* celija) {
    if (Puni)
        return;
    // A changed Vrsta immediately enables or clears that row's b.
    if (celija->column() == Vrsta)
        PostaviB(celija->row());
    if (PriIzmjeni)
        PriIzmjeni();
}

void TTabelaTereta::OsvjeziGumbe() {
    // Adding is offered only below NajviseTereta rows.
    BtnDodaj->setEnabled(std::size_t(Tablica->rowCount()) < NajviseTereta);
    BtnObrisi->setEnabled(Tablica->currentRow() >= 0);
}

} // namespace trabion
