// The "Pozicije" page's model: the rows of TablicaPozicija over the window's project. An edited
// cell goes to the window, which stores and designs it.
#pragma once

#include "projekt/Projekt.h"

#include <QAbstractTableModel>
#include <functional>

namespace trabion {

// The role a column sorts by: the number of a numeric cell, else its text.
inline constexpr int UlogaRedoslijeda = Qt::UserRole;

class TModelPozicija : public QAbstractTableModel {
  public:
    TModelPozicija(const TProjekt& projekt, char decimalni, QObject* roditelj);

    int rowCount(const QModelIndex& roditelj = {}) const override;
    int columnCount(const QModelIndex& roditelj = {}) const override;
    QVariant data(const QModelIndex& i, int uloga) const override;
    QVariant headerData(int odsjek, Qt::Orientation smjer, int uloga) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& vrijednost, int uloga) override;

    // After the project changed: a new row count resets the rows, else every cell is read again
    // and the selection stays.
    void Osvjezi();

    // Stores a typed cell (row and column of the project); false when it was refused.
    std::function<bool(int red, int stupac, const QString& tekst)> PriUpisu;

  private:
    const TProjekt& Projekt;
    const char Decimalni;
    int Redova = 0;
};

} // namespace trabion
