// The extra loads of a position in the input panel: a table of Djelovanje, Vrsta, Iznos, a and b
// with the buttons that add and delete a load. Numbers stay as typed until the panel reads them.
#pragma once

#include "engine/Zapisi.h"

#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QPushButton;

namespace trabion {

// The table itself: Tab, Backtab and Enter step through the enabled cells (leaving the table at
// its ends with Tab), Delete deletes the current load, typing into a cell edits it.
class TCelijeTereta : public QTableWidget {
  public:
    explicit TCelijeTereta(QWidget* roditelj);
    // Deletes the current load; the table calls it on Delete.
    std::function<void()> PriBrisanju;

  protected:
    QModelIndex moveCursor(CursorAction akcija, Qt::KeyboardModifiers tipke) override;
    bool focusNextPrevChild(bool naprijed) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The next (or previous) enabled cell in reading order; invalid past either end.
    QModelIndex Susjedna(const QModelIndex& od, bool naprijed) const;
};

class TTabelaTereta : public QWidget {
  public:
    enum Stupac { Djelovanje, Vrsta, Iznos, PolozajA, PolozajB, BrojStupaca };

    TTabelaTereta(char separator, QWidget* roditelj);

    TCelijeTereta* Tablica = nullptr;
    QPushButton* BtnDodaj = nullptr;
    QPushButton* BtnObrisi = nullptr;

    // Shows these loads, numbers with the window's separator; no change is reported.
    void Postavi(const std::vector<TTeret>& tereti);
    // The numbers as typed, with `separator` instead of the one before; no change is reported.
    void PostaviSeparator(char separator);
    // The loads as typed; throws GreskaUlaza (Polje "tereti", the load and its field) for a text
    // that is not a number.
    std::vector<TTeret> Tereti() const;
    // Puts the current cell on the load's field ("djelovanje" … "b") and the focus in the table.
    void Fokusiraj(int teret, const std::string& polje);
    // A new load (G, force, empty values) at the end, the cursor on its Iznos.
    void DodajTeret();
    // Deletes the current load.
    void ObrisiTeret();

    // Called after every change the user makes in the table.
    std::function<void()> PriIzmjeni;

  private:
    void NapraviRed(int red, const TTeret& t);
    // b is filled and enabled only for a part load.
    void PostaviB(int red);
    void Izmijenjen(QTableWidgetItem* celija);
    void OsvjeziGumbe();

    char Separator;
    // Set while the table itself fills cells, so that no change is reported.
    bool Puni = false;
};

} // namespace trabion
