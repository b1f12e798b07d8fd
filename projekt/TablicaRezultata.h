// The results of a batch as a table: fixed-width text lines for the terminal, or CSV rows for a
// spreadsheet. One row per position: mark, section, span, the bars Poz 1/2/3 and each check's
// verdict (or the position's state when it has no design; an invalid input shows only its mark,
// its values may not have been read).
#pragma once

#include "projekt/Projekt.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trabion {

// The mark column is SirinaOznake characters wide, or wider for the longest mark of a table
// (SirinaStupcaOznake), so that the columns after it line up. A position with no design shows
// its state and, shortened, its message.
inline constexpr std::size_t SirinaOznake = 14;
// The column width that leaves a blank after `oznaka`: at least SirinaOznake.
std::size_t SirinaStupcaOznake(std::string_view oznaka);
std::string ZaglavljeTablice(std::size_t sirinaOznake = SirinaOznake);
std::string RedTablice(const TPozicijaProjekta& P, char decimalni,
                       std::size_t sirinaOznake = SirinaOznake);
// The same appended to `s`, whose room a batch keeps from row to row (as DodajRedCsv).
void DodajRedTablice(std::string& s, const TPozicijaProjekta& P, char decimalni,
                     std::size_t sirinaOznake = SirinaOznake);

// The same table for a document: the column titles, and a position's cells (a position with no
// design has its state and message in the Poz 1 cell, the cells after it empty). The verdicts
// start at column PrvaProvjera (0-based).
inline constexpr std::size_t PrvaProvjera = 6;
std::vector<std::string> NasloviStupaca();
std::vector<std::string> CelijeReda(const TPozicijaProjekta& P, char decimalni);

// ';' between fields when numbers use a decimal comma, else ','.
char SeparatorCsv(char decimalni);
// Without a line end; CSV files end each record in CR LF.
std::string ZaglavljeCsv(char decimalni);
// A mark that a spreadsheet would read as a formula (starting with =, +, - or @) is written
// behind an apostrophe, which the spreadsheet shows as text.
std::string RedCsv(const TPozicijaProjekta& P, char decimalni);
void DodajRedCsv(std::string& s, const TPozicijaProjekta& P, char decimalni);

// The bars of a design as the table shows them, e.g. "3 fi 16", "fi 8/12,5/25"; `fi` is the
// diameter's sign with its blanks ("{fi}" for a document, where it reads Ø).
inline constexpr std::string_view ZnakPromjera = " fi ";
std::string SipkeDonje(const TRez& R, std::string_view fi = ZnakPromjera);
std::string SipkeGornje(const TRez& R, std::string_view fi = ZnakPromjera);
std::string Spone(const TRez& R, char decimalni, std::string_view fi = ZnakPromjera);

} // namespace trabion
