/*
 * Shows the project's positions as a flat table, one row a position and one column a
 * StupciPozicija entry, with cell text, verdict colours, alignment and sort keys taken from the
 * TablicaPozicija helpers. The row count is cached in Redova, so after the project changes Osvjezi
 * must be called to either reset the model or reread every cell. Edits pass through setData to the
 * PriUpisu callback, which decides whether they are kept.
 */
#include "app/ModelPozicija.h"

#include "app/TablicaPozicija.h"

#include <QColor>

namespace trabion {

TModelPozicija::TModelPozicija(const TProjekt& projekt, char decimalni, QObject* roditelj)
    : QAbstractTableModel(roditelj), Projekt(projekt), Decimalni(decimalni),
      Redova(int(projekt.Pozicije.size())) {}

int TModelPozicija::rowCount(const QModelIndex& roditelj) const {
    return roditelj.isValid() ? 0 : Redova;
}

int TModelPozicija::columnCount(const QModelIndex& roditelj) const {
    return roditelj.isValid() ? 0 : int(StupciPozicija().size());
}

QVariant TModelPozicija::data(const QModelIndex& i, int uloga) const {
    // A view can still ask for rows past the project's end until Osvjezi resets the model, and
    // such rows give an empty value.
    if (!i.isValid() || std::size_t(i.row()) >= Projekt.Pozicije.size())
        return {};
    const TPozicijaProjekta& P = Projekt.Pozicije[std::size_t(i.row())];
    const auto stupac = std::size_t(i.column());
    const auto tekst = [&] { return QString::fromStdString(TekstCelije(P, stupac, Decimalni)); };
    switch (uloga) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return tekst();
    case Qt::ToolTipRole:
        if (StupciPozicija()[stupac].Vrsta == VrstaStupca::Upozorenje)
            return tekst();
        break;
    case Qt::ForegroundRole:
        // the report's colours of a verdict
        if (const auto ok = OcjenaCelije(P, stupac))
            return *ok ? QColor(0x2e, 0x7d, 0x32) : QColor(0xc6, 0x28, 0x28);
        break;
    case Qt::TextAlignmentRole:
        if (BrojCelije(P, stupac))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    // Numeric cells sort by value, so 10 comes after 9 rather than before it as text would.
    case UlogaRedoslijeda:
        if (const auto broj = BrojCelije(P, stupac))
            return *broj;
        return tekst();
    default:
        break;
    }
    return {};
}

QVariant TModelPozicija::headerData(int odsjek, Qt::Orientation smjer, int uloga) const {
    if (uloga != Qt::DisplayRole)
        return {};
    if (smjer == Qt::Vertical)
        return odsjek + 1;
    return QString::fromUtf8(StupciPozicija()[std::size_t(odsjek)].Naslov);
}

Qt::ItemFlags TModelPozicija::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (i.isValid() && StupciPozicija()[std::size_t(i.column())].Vrsta == VrstaStupca::Ulaz)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TModelPozicija::setData(const QModelIndex& i, const QVariant& vrijednost, int uloga) {
    // Without a PriUpisu callback every edit is refused.
    if (!i.isValid() || uloga != Qt::EditRole || !PriUpisu)
        return false;
    return PriUpisu(i.row(), i.column(), vrijednost.toString());
}

void TModelPozicija::Osvjezi() {
    if (const int n = int(Projekt.Pozicije.size()); n != Redova) {
        beginResetModel();
        Redova = n;
        endResetModel();
        return;
    }
    if (Redova > 0)
        emit dataChanged(index(0, 0), index(Redova - 1, columnCount() - 1));
}

} // namespace trabion
