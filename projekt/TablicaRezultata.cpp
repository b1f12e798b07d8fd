/*
 * Builds each position's row of the results table in three forms: a fixed-width text line, a list
 * of cells for a document, and a CSV record. Each form writes the mark, the section and the span,
 * then either the bars and one verdict per check or, for a position with no design, its state and
 * message. The text line pads each column to a fixed width and drops the blanks at its end. The
 * CSV record writes each field in place and then has UPoljeCsv quote it there. An invalid input
 * leaves the section and span empty in every form.
 */
#include "projekt/TablicaRezultata.h"

#include "engine/Tablice.h"
#include "engine/Ulaz.h"
#include "foundation/BrojTekst.h"
#include "projekt/CsvUlaza.h"

#include <algorithm>
#include <array>
#include <utility>

namespace trabion {

namespace {

// Titles of the verdict columns, shared by the text header, the document's titles and the CSV
// header.
constexpr std::array<const char*, 6> Provjere = {"Savijanje",  "Poprečna", "Sidrenje",
                                                 "Naprezanja", "Pukotine", "Progib"};

// The section's short name and a blank, then bw and h joined by '/'.
void DodajPresjek(std::string& s, const TUlaz& U, char decimalni) {
    (s += KratkiNazivPresjeka(U.Presjek)) += ' ';
    DodajFormatBroja(s, 1, U.bw, decimalni);
    s += '/';
    DodajFormatBroja(s, 1, U.h, decimalni);
}

// e.g. n = 3, fi = " fi ", d = 16 gives "3 fi 16".
void DodajSipke(std::string& s, int n, std::string_view fi, int d) {
    DodajCijeli(s, n);
    s += fi;
    DodajCijeli(s, d);
}

// The bearing spacing is written only when LZona > 0, so a design without that zone gives two
// numbers, e.g. "fi 8/25" instead of "fi 8/12,5/25".
void DodajSpone(std::string& s, const TRez& R, char decimalni, std::string_view fi) {
    s += fi.substr(fi.front() == ' '); // the sign leads here: no blank before it
    DodajCijeli(s, R.fiSpone);
    s += '/';
    if (R.LZona > 0) {
        DodajFormatBroja(s, 1, R.sLezaj, decimalni);
        s += '/';
    }
    DodajFormatBroja(s, 1, R.sSredina, decimalni);
}

// Pads the text written from `pocetak` on to `sirina` characters; a longer text is kept whole.
void Poravnaj(std::string& red, std::size_t pocetak, std::size_t sirina, bool desno = false) {
    const std::size_t znakova = BrojZnakova(std::string_view(red).substr(pocetak));
    // e.g. width 8 and "4,50" (4 characters) gives 4 blanks; a 10-character text gets none and
    // runs over.
    const std::size_t praznina = sirina > znakova ? sirina - znakova : 0;
    // Right alignment puts the blanks in front of the text at `pocetak`; left alignment puts them
    // after it.
    if (desno)
        red.insert(pocetak, praznina, ' ');
    else
        red.append(praznina, ' ');
}

// Only the text appended here is padded, so whatever `red` already held is not counted.
void Dodaj(std::string& red, std::string_view tekst, std::size_t sirina, bool desno = false) {
    const std::size_t pocetak = red.size();
    red += tekst;
    Poravnaj(red, pocetak, sirina, desno);
}

// Drops the blanks at the end of the row begun at `pocetak`.
void BezPraznina(std::string& red, std::size_t pocetak) {
    const std::size_t zadnji = red.find_last_not_of(' ');
    // The search covers the whole string, so when the last non-blank lies before `pocetak` (an
    // all-blank row) or there is none, the cut is made at `pocetak`, which keeps earlier rows in
    // `red` intact.
    red.erase(zadnji == std::string::npos || zadnji < pocetak ? pocetak : zadnji + 1);
}

// The message of a position with no design, cut to this many characters in the table.
constexpr std::size_t DuljinaPoruke = 60;

std::string Skraceno(std::string_view tekst, std::size_t znakova) {
    if (BrojZnakova(tekst) <= znakova)
        return std::string(tekst);
    // znakova - 1 characters plus the ellipsis, e.g. 59 + "…" = 60. With znakova = npos the test
    // above always holds, so nothing is cut.
    return std::string(PrviZnakovi(tekst, znakova - 1)) + "…";
}

std::string StanjeIPoruka(const TPozicijaProjekta& P, std::size_t znakova) {
    std::string s = NazivStanja(P.Stanje);
    return P.Poruka.empty() ? s : s + ": " + Skraceno(P.Poruka, znakova);
}

// A spreadsheet reads a cell starting with one of these as a formula.
void DodajBezFormule(std::string& s, const std::string& tekst) {
    // The apostrophe goes before the text and is the field's first character.
    if (!tekst.empty() && std::string_view("=+-@").find(tekst.front()) != std::string_view::npos)
        s += '\'';
    s += tekst;
}

constexpr std::size_t SirinaPresjeka = 18, SirinaRaspona = 8, SirinaSipki = 10, SirinaSpona = 16;

} // namespace

std::string SipkeDonje(const TRez& R, std::string_view fi) {
    std::string s;
    DodajSipke(s, R.nDonja, fi, R.fiDonja);
    return s;
}

std::string SipkeGornje(const TRez& R, std::string_view fi) {
    std::string s;
    DodajSipke(s, R.nGornja, fi, R.fiGornja);
    return s;
}

std::string Spone(const TRez& R, char decimalni, std::string_view fi) {
    std::string s;
    DodajSpone(s, R, decimalni, fi);
    return s;
}

std::size_t SirinaStupcaOznake(std::string_view oznaka) {
    // A 20-character mark gives 21; any mark of up to 13 characters gives 14.
    return std::max(SirinaOznake, BrojZnakova(oznaka) + 1);
}

std::string ZaglavljeTablice(std::size_t sirinaOznake) {
    std::string s;
    Dodaj(s, "Oznaka", sirinaOznake);
    Dodaj(s, "Presjek", SirinaPresjeka);
    Dodaj(s, "Lsv [m]", SirinaRaspona, true);
    s += "  ";
    Dodaj(s, "Poz 1", SirinaSipki);
    Dodaj(s, "Poz 2", SirinaSipki);
    Dodaj(s, "Poz 3", SirinaSpona);
    for (const char* p : Provjere)
        Dodaj(s, p, 12);
    // The last verdict column's padding is cut, leaving no blanks at the end of the line.
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::string RedTablice(const TPozicijaProjekta& P, char decimalni, std::size_t sirinaOznake) {
    std::string s;
    DodajRedTablice(s, P, decimalni, sirinaOznake);
    return s;
}

void DodajRedTablice(std::string& s, const TPozicijaProjekta& P, char decimalni,
                     std::size_t sirinaOznake) {
    const TUlaz& U = P.Ulaz;
    const std::size_t pocetak = s.size();
    Dodaj(s, U.Oznaka, sirinaOznake);
    // Dodaj keeps a mark of sirinaOznake or more characters whole with no padding, e.g. a
    // 14-character mark at width 14, so without this blank it would touch the section.
    if (BrojZnakova(U.Oznaka) >= sirinaOznake) // a longer mark keeps a blank before the next column
        s += ' ';
    // An invalid input still gets its padded, empty section and span columns, so its state lands
    // under Poz 1.
    const bool ulaz = P.Stanje != StanjePozicije::NeispravanUlaz;
    std::size_t stupac = s.size();
    if (ulaz)
        DodajPresjek(s, U, decimalni);
    Poravnaj(s, stupac, SirinaPresjeka);
    stupac = s.size();
    if (ulaz)
        DodajFiksniBroj(s, U.Lsv, 2, decimalni);
    Poravnaj(s, stupac, SirinaRaspona, true);
    s += "  ";
    // The state and message end the row, so no trailing blanks need cutting.
    if (!ImaProracun(P)) {
        s += StanjeIPoruka(P, DuljinaPoruke);
        return;
    }
    const TRez& R = P.Rez;
    stupac = s.size();
    DodajSipke(s, R.nDonja, ZnakPromjera, R.fiDonja);
    Poravnaj(s, stupac, SirinaSipki);
    stupac = s.size();
    DodajSipke(s, R.nGornja, ZnakPromjera, R.fiGornja);
    Poravnaj(s, stupac, SirinaSipki);
    stupac = s.size();
    DodajSpone(s, R, decimalni, ZnakPromjera);
    Poravnaj(s, stupac, SirinaSpona);
    for (const bool ok : OcjeneProvjera(P.Rez))
        Dodaj(s, ok ? "da" : "NE", 12);
    // Cuts only the padding after the last verdict.
    BezPraznina(s, pocetak);
}

std::vector<std::string> NasloviStupaca() {
    std::vector<std::string> s = {"Oznaka", "Presjek", "Lsv [m]", "Poz 1", "Poz 2", "Poz 3"};
    s.insert(s.end(), Provjere.begin(), Provjere.end());
    return s;
}

std::vector<std::string> CelijeReda(const TPozicijaProjekta& P, char decimalni) {
    const TUlaz& U = P.Ulaz;
    const bool ulaz = P.Stanje != StanjePozicije::NeispravanUlaz;
    std::string presjek;
    if (ulaz)
        DodajPresjek(presjek, U, decimalni);
    std::vector<std::string> s = {U.Oznaka, presjek, ulaz ? FiksniBroj(U.Lsv, 2, decimalni) : ""};
    // The unshortened state and message (npos) fill the Poz 1 cell, and resize adds empty cells up
    // to the twelve titles.
    if (!ImaProracun(P)) {
        s.push_back(StanjeIPoruka(P, std::string::npos));
        s.resize(NasloviStupaca().size());
        return s;
    }
    // the report's own sign: "3{fi}22" reads 3Ø22 there
    s.insert(s.end(), {SipkeDonje(P.Rez, "{fi}"), SipkeGornje(P.Rez, "{fi}"),
                       Spone(P.Rez, decimalni, "{fi}")});
    for (const bool ok : OcjeneProvjera(P.Rez))
        s.push_back(ok ? "da" : "NE");
    return s;
}

char SeparatorCsv(char decimalni) {
    // A comma separator would clash with a decimal comma inside the numbers.
    return decimalni == ',' ? ';' : ',';
}

std::string ZaglavljeCsv(char decimalni) {
    const char z = SeparatorCsv(decimalni);
    std::string s = "Oznaka";
    for (const char* stupac :
         {"Presjek", "bw [cm]", "h [cm]", "Lsv [m]", "MEd [kNm]", "VEd [kN]", "Poz 1", "Poz 2",
          "Poz 3", "Armatura [kg]", "wk [mm]", "Progib [cm]"})
        (s += z) += stupac;
    for (const char* p : Provjere)
        (s += z) += p;
    for (const char* stupac : {"Stanje", "Poruka"})
        (s += z) += stupac;
    return s;
}

std::string RedCsv(const TPozicijaProjekta& P, char decimalni) {
    std::string s;
    DodajRedCsv(s, P, decimalni);
    return s;
}

void DodajRedCsv(std::string& s, const TPozicijaProjekta& P, char decimalni) {
    const char z = SeparatorCsv(decimalni);
    const TUlaz& U = P.Ulaz;
    const TRez& R = P.Rez;
    const bool ima = ImaProracun(P);
    // each field written in place, then quoted there if it has to be
    const std::size_t prvo = s.size();
    // The mark is quoted from `prvo`, so any apostrophe added for a formula ends up inside the
    // quoted field.
    DodajBezFormule(s, U.Oznaka);
    UPoljeCsv(s, prvo, z);
    // Every field starts with its separator, so a field whose `pise` is false still keeps its
    // place as an empty field.
    const auto polje = [&](bool pise, const auto& pisi) {
        const std::size_t pocetak = (s += z).size();
        if (pise)
            pisi();
        UPoljeCsv(s, pocetak, z);
    };
    const auto tekst = [&](std::string_view t) { polje(true, [&] { s += t; }); };
    // Numbers are written without quoting, and left empty when there is no design.
    const auto broj = [&](double v, int decimala) {
        s += z;
        if (ima)
            DodajFiksniBroj(s, v, decimala, decimalni);
    };
    const bool ulaz = P.Stanje != StanjePozicije::NeispravanUlaz;
    polje(ulaz, [&] { s += KratkiNazivPresjeka(U.Presjek); });
    // bw and h with 2 decimals, Lsv with 3.
    for (const auto& mjera : {std::pair{U.bw, 2}, {U.h, 2}, {U.Lsv, 3}})
        polje(ulaz, [&] { DodajFormatBroja(s, mjera.second, mjera.first, decimalni); });
    broj(R.MEd, 2);
    broj(R.VEd, 2);
    polje(ima, [&] { DodajSipke(s, R.nDonja, ZnakPromjera, R.fiDonja); });
    polje(ima, [&] { DodajSipke(s, R.nGornja, ZnakPromjera, R.fiGornja); });
    polje(ima, [&] { DodajSpone(s, R, decimalni, ZnakPromjera); });
    broj(R.MasaArmature, 1);
    broj(R.wk, 3);
    broj(R.Progib, 2);
    // One field per verdict even without a design, so the columns stay in line with ZaglavljeCsv.
    for (const bool ok : OcjeneProvjera(R))
        polje(ima, [&] { s += ok ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA"; });
    // The state and message are written for every position, quoted when needed.
    tekst(NazivStanja(P.Stanje));
    tekst(P.Poruka);
}

} // namespace trabion
