/*
 * Keeps the state the document back ends share and refuses, by throwing std::runtime_error with a
 * message, any call they cannot carry out. Otvori starts a document: the plain font, no tables,
 * the selection in the body. Tables live in a deque whose front entry belongs to id zaboravljene_,
 * so ids keep counting after ZaboraviTablice drops the finished ones. The selection is either the
 * body or one table cell, and ZnakoviTeksta joins the selection's font with the bold of the row
 * the selected cell is in.
 */
#include "report/WordOsnova.h"

#include "report/Izgled.h"

#include <stdexcept>

namespace trabion {

void TWordOsnova::Provjeri(bool uvjet, const char* poruka) {
    if (!uvjet)
        throw std::runtime_error(poruka);
}

void TWordOsnova::ProvjeriStil(int stil) {
    Provjeri(stil == wd::StyleNormal || izgled::StilNaslova(stil) != nullptr,
             "Nepoznati stil odlomka.");
}

void TWordOsnova::ProvjeriPoravnanje(int poravnanje) {
    Provjeri(poravnanje >= wd::AlignLeft && poravnanje <= wd::AlignRight,
             "Nepoznato poravnanje odlomka.");
}

void TWordOsnova::ProvjeriUgradnju(bool linkToFile, bool saveWithDocument) {
    Provjeri(!linkToFile && saveWithDocument, "Slika se može samo ugraditi u dokument.");
}

void TWordOsnova::ProvjeriSirinu(double tocke) {
    Provjeri(tocke > 0, "Širina slike mora biti pozitivna.");
}

void TWordOsnova::ProvjeriPrijelom(int vrsta) {
    Provjeri(vrsta == wd::PageBreak, "Podržan je samo prijelom stranice.");
}

// zaboravljene_ returns to 0, so the next document's table ids start at 0 again.
void TWordOsnova::Otvori() {
    otvoren_ = true;
    font_ = TZnakovi{};
    odabir_ = TOdabir{};
    tablice_.clear();
    zaboravljene_ = 0;
}

void TWordOsnova::Otvoren() const {
    Provjeri(otvoren_, "Dokument nije otvoren.");
}

const TWordOsnova::TTablica& TWordOsnova::StanjeTablice(int id) const {
    // The two checks tell a table never made from one already forgotten: with zaboravljene_ 2 and
    // three tables kept, ids 2 to 4 pass, 0 and 1 are already written and 5 does not exist.
    Provjeri(id >= 0 && id < zaboravljene_ + int(tablice_.size()), "Tablica ne postoji.");
    Provjeri(id >= zaboravljene_, "Tablica je već zapisana.");
    return tablice_[size_t(id - zaboravljene_)];
}

// The report adds tables only in the body.
int TWordOsnova::NovaTablica(int redaka, int stupaca) {
    Otvoren();
    Provjeri(odabir_.Tablica < 0, "Tablica se može umetnuti samo u tijelo dokumenta.");
    Provjeri(redaka >= 1 && stupaca >= 1 && redaka <= 32767 && stupaca <= 63,
             "Neispravan broj redaka ili stupaca tablice.");
    tablice_.push_back({stupaca, std::vector<bool>(size_t(redaka), false),
                        std::vector<bool>(size_t(redaka) * size_t(stupaca), false)});
    // The id counts every table made since Otvori, forgotten ones included: the first gets 0.
    return zaboravljene_ + int(tablice_.size()) - 1;
}

void TWordOsnova::ZaboraviTablice(int doId) {
    // Stops at an empty deque, so a doId past the last table forgets all of them and zaboravljene_
    // ends at the number made.
    for (; zaboravljene_ < doId && !tablice_.empty(); ++zaboravljene_)
        tablice_.pop_front();
}

void TWordOsnova::ProvjeriTablicu(int tablica) const {
    StanjeTablice(tablica);
}

void TWordOsnova::ProvjeriRedak(int tablica, int redak) const {
    const TTablica& t = StanjeTablice(tablica);
    Provjeri(redak >= 1 && redak <= int(t.Podebljan.size()), "Redak tablice ne postoji.");
}

void TWordOsnova::OdaberiCeliju(int tablica, int redak, int stupac) {
    const TTablica& t = StanjeTablice(tablica);
    // Cells are stored row by row: with 3 columns, cell (2, 1) sits at (2 - 1) * 3 + 1 - 1 = 3.
    Provjeri(redak >= 1 && redak <= int(t.Podebljan.size()) && stupac >= 1 && stupac <= t.Stupaca &&
                 !t.Pokrivena[size_t((redak - 1) * t.Stupaca + stupac - 1)],
             "Ćelija tablice ne postoji.");
    odabir_ = {tablica, redak, stupac};
}

void TWordOsnova::SpojiCelije(int tablica, int redak, int stupac, int doRedka, int doStupca) {
    Provjeri(redak == doRedka, "Spajaju se samo ćelije jednog retka.");
    // OdaberiCeliju selects as it checks, so the selection is kept aside while both end cells are
    // checked, and a cell covered by an earlier merge is refused.
    const TOdabir prije = odabir_;
    OdaberiCeliju(tablica, doRedka, doStupca);
    OdaberiCeliju(tablica, redak, stupac);
    odabir_ = prije;
    Provjeri(stupac < doStupca, "Ćelija se spaja s ćelijom desno od sebe.");
    TTablica& t = Stanje(tablica);
    // The cells right of the first become covered; the first keeps its place and its text.
    for (int j = stupac + 1; j <= doStupca; ++j)
        t.Pokrivena[size_t((redak - 1) * t.Stupaca + j - 1)] = true;
    if (odabir_.Tablica == tablica && odabir_.Redak == redak && odabir_.Stupac > stupac &&
        odabir_.Stupac <= doStupca)
        odabir_.Stupac = stupac;
}

void TWordOsnova::NaKraj(int jedinica) {
    Provjeri(jedinica == wd::Story, "Podržan je samo skok na kraj dokumenta.");
    // The unit is checked before the open document.
    Otvoren();
    UTijelo();
}

TZnakovi TWordOsnova::ZnakoviTeksta() const {
    TZnakovi z = font_;
    // A bold row only adds bold: a row that is not bold leaves the selection's bold as it is.
    if (odabir_.Tablica >= 0 && StanjeTablice(odabir_.Tablica).Podebljan[size_t(odabir_.Redak - 1)])
        z.Bold = true;
    return z;
}

void TWordOsnova::FontBold(TFontCilj cilj, bool v) {
    if (cilj.Tablica >= 0) {
        ProvjeriRedak(cilj.Tablica, cilj.Redak);
        Stanje(cilj.Tablica).Podebljan[size_t(cilj.Redak - 1)] = v;
        return;
    }
    font_.Bold = v;
}

// Only the selection's italic, position and colour are ever set; a row's would need per-row
// formatting the back ends do not keep.
void TWordOsnova::FontItalic(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Kurziv retka tablice nije podržan.");
    font_.Italic = v;
}
void TWordOsnova::FontSubscript(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Indeks retka tablice nije podržan.");
    font_.PostaviSubscript(v);
}
void TWordOsnova::FontSuperscript(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Eksponent retka tablice nije podržan.");
    font_.PostaviSuperscript(v);
}
void TWordOsnova::FontColor(TFontCilj cilj, int32_t boja) {
    Provjeri(cilj.Tablica < 0, "Boja retka tablice nije podržana.");
    font_.Boja = boja;
}

int TWordOsnova::SelectionRange() {
    Otvoren();
    // The range goes to Tables.Add, so a selection inside a cell is refused there; the handle is
    // always 0.
    Provjeri(odabir_.Tablica < 0, "Tablica unutar tablice nije podržana.");
    return 0;
}

} // namespace trabion
