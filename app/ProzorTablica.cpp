// The "Pozicije" page: every position in a sortable table whose input cells are edited in place;
// a value typed into one of several selected rows goes to each of them, as one undo step.
#include "app/ModelPozicija.h"
#include "app/Prozor.h"
#include "app/TablicaPozicija.h"
#include "app/UlaznaPloca.h"
#include "engine/Greska.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace trabion {

void TProzor::NapraviTablicu() {
    ModelPozicija = new TModelPozicija(Dok.Projekt, Forma->DecimalniSeparator(), this);
    ModelPozicija->PriUpisu = [this](int red, int stupac, const QString& tekst) {
        return UpisiUTablicu(red, stupac, tekst);
    };
    RedoslijedPozicija = new QSortFilterProxyModel(this);
    RedoslijedPozicija->setSourceModel(ModelPozicija);
    RedoslijedPozicija->setSortRole(UlogaRedoslijeda);
    TablicaPozicija = new QTableView;
    TablicaPozicija->setModel(RedoslijedPozicija);
    TablicaPozicija->setSortingEnabled(true);
    // unsorted until a header is clicked: the rows in the project's order
    TablicaPozicija->sortByColumn(-1, Qt::AscendingOrder);
    TablicaPozicija->setSelectionBehavior(QAbstractItemView::SelectItems);
    TablicaPozicija->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TablicaPozicija->setEditTriggers(QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
    TablicaPozicija->setAlternatingRowColors(true);
    TablicaPozicija->verticalHeader()->setDefaultSectionSize(20);
    TablicaPozicija->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TablicaPozicija->horizontalHeader()->setStretchLastSection(true);
    Forma->Stranice->addTab(TablicaPozicija, QStringLiteral("Pozicije"));
}

bool TProzor::UpisiUTablicu(int red, int stupac, const QString& tekst) {
    if (!PohraniPanel(false))
        return false;
    // the rows selected in the table, in the project's order; the edited one alone when it is
    // not among them
    std::vector<std::size_t> redovi;
    for (const QModelIndex& i : TablicaPozicija->selectionModel()->selectedIndexes())
        redovi.push_back(std::size_t(RedoslijedPozicija->mapToSource(i).row()));
    std::sort(redovi.begin(), redovi.end());
    redovi.erase(std::unique(redovi.begin(), redovi.end()), redovi.end());
    if (!std::binary_search(redovi.begin(), redovi.end(), std::size_t(red)))
        redovi = {std::size_t(red)};

    TSnimkaDokumenta prije = Snimka(Dok);
    std::vector<TUlaz> ulazi;
    try {
        for (const std::size_t r : redovi) {
            TUlaz U = Dok.Projekt.Pozicije[r].Ulaz;
            UpisiCeliju(U, std::size_t(stupac), tekst.toStdString());
            ulazi.push_back(U);
        }
        // one mark for several positions is refused like a mark another position has
        if (&PoljeClana(StupciPozicija()[std::size_t(stupac)].Clan) ==
            &PoljeClana(&TUlaz::Oznaka)) {
            TProjekt novi = Dok.Projekt;
            for (std::size_t k = 0; k < redovi.size(); ++k)
                novi.Pozicije[redovi[k]].Ulaz = ulazi[k];
            for (std::size_t k = 0; k < redovi.size(); ++k)
                if (const std::string vec = ProvjeriOznaku(novi, ulazi[k], redovi[k]); !vec.empty())
                    throw GreskaUlaza(vec, "Oznaka");
        }
    } catch (const GreskaUlaza& e) {
        PorukaUlaza->setText(QString::fromUtf8(e.what()));
        PorukaUlaza->show();
        return false;
    }
    for (std::size_t k = 0; k < redovi.size(); ++k) {
        TPozicijaProjekta& P = Dok.Projekt.Pozicije[redovi[k]];
        P.Ulaz = ulazi[k];
        ProracunajPoziciju(P);
    }
    Dok.Izmijenjen = true;
    Zabiljezi(QStringLiteral("Izmjena u tablici"), std::move(prije));
    if (std::binary_search(redovi.begin(), redovi.end(), Dok.Odabrana))
        PrikaziPoziciju();
    else
        PrikaziStanje();
    OsvjeziPozicije();
    return true;
}

} // namespace trabion
