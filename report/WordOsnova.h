// What the document back ends share, whatever they build: the selection's character formatting,
// the tables' bold rows and merged cells, the selected cell, and the refusal of the calls they
// cannot carry out.
#pragma once

#include "report/Word.h"

#include <deque>
#include <vector>

namespace trabion {

// A real colour, not one of Word's special values (automatic and the like are negative).
constexpr bool PravaBoja(int32_t boja) {
    return boja >= 0 && boja <= 0xFFFFFF;
}

class TWordOsnova : public TWordPozadina {
  public:
    // A table row's font takes only Bold, as the report sets it; each back end reads the row's
    // bold through ZnakoviTeksta.
    void FontBold(TFontCilj cilj, bool v) final;
    void FontItalic(TFontCilj cilj, bool v) final;
    void FontSubscript(TFontCilj cilj, bool v) final;
    void FontSuperscript(TFontCilj cilj, bool v) final;
    void FontColor(TFontCilj cilj, int32_t boja) final;
    int SelectionRange() final;

  protected:
    // The selection: a table cell, or the body (Tablica < 0).
    struct TOdabir {
        int Tablica = -1;
        int Redak = 0;
        int Stupac = 0;
    };

    // Throws std::runtime_error with the message unless the condition holds.
    static void Provjeri(bool uvjet, const char* poruka);
    static void ProvjeriStil(int stil);
    static void ProvjeriPoravnanje(int poravnanje);
    static void ProvjeriUgradnju(bool linkToFile, bool saveWithDocument);
    static void ProvjeriSirinu(double tocke);

    // A new document: the font plain, no tables, the selection in the body.
    void Otvori();
    void Otvoren() const;
    // Checks the place and size of a new table and keeps its rows; returns its id.
    int NovaTablica(int redaka, int stupaca);
    // The tables before `doId` are done with: their state goes, and calls on them are refused.
    void ZaboraviTablice(int doId);
    void ProvjeriTablicu(int tablica) const;
    void ProvjeriRedak(int tablica, int redak) const;
    // Checks the cell (one that a merge covered is gone, as in Word) and selects it.
    void OdaberiCeliju(int tablica, int redak, int stupac);
    // Checks a merge of the cells from stupac to doStupca of one row and notes the cells it
    // covers; a selection in one of them moves to the merged cell.
    void SpojiCelije(int tablica, int redak, int stupac, int doRedka, int doStupca);
    // EndKey: checks the unit and leaves the table.
    void NaKraj(int jedinica);
    // The selection back in the body, after the table it is in.
    void UTijelo() { odabir_ = TOdabir{}; }
    static void ProvjeriPrijelom(int vrsta);

    const TOdabir& Odabir() const { return odabir_; }
    // The formatting typed text gets: the selection's font, bold too where its table row is.
    TZnakovi ZnakoviTeksta() const;

  private:
    struct TTablica {
        int Stupaca;
        std::vector<bool> Podebljan; // per row: Rows(i).Range.Font.Bold
        std::vector<bool> Pokrivena; // per cell, row by row: merged into a cell on its left
    };

    bool otvoren_ = false;
    TZnakovi font_;
    TOdabir odabir_;
    std::deque<TTablica> tablice_;
    int zaboravljene_ = 0; // tables before this id are done with

    TTablica& Stanje(int id) { return tablice_[size_t(id - zaboravljene_)]; }

    const TTablica& StanjeTablice(int id) const;
};

} // namespace trabion
