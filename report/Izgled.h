// The look of the report that its documents share, the .docx and the PDF: the A4 page and its
// margins, the font, the paragraph styles and the table cells. Lengths are twentieths of a
// point, as the .docx writes them.
#pragma once

#include "report/Word.h"

#include <array>

namespace trabion::izgled {

inline constexpr int SirinaStranice = 11906;
inline constexpr int VisinaStranice = 16838;
inline constexpr int Margina = 1417; // on all four sides
inline constexpr int Podnozje = 708; // from the page's lower edge to the footer
inline constexpr int SirinaTeksta = SirinaStranice - 2 * Margina;

inline constexpr const char* Pismo = "Arial"; // Liberation Sans where Arial is missing
inline constexpr double VelicinaSlova = 11;   // points, the Normal style
inline constexpr double VelicinaPodnozja = 9; // points, the page numbers in the footer
inline constexpr int RazmakNakon = 100;       // after every paragraph
inline constexpr int Prored = 264;            // line spacing in 240ths of a line
inline constexpr int MarginaCelije = 108;     // left and right, as in Word's tables
inline constexpr int RazmakUCeliji = 40;      // before and after a paragraph in a table cell
inline constexpr int DebljinaOkvira = 4;      // table borders, eighths of a point

// Title and headings: bold, in one colour, kept with the paragraph that follows.
struct TStilNaslova {
    int Stil;       // wd::StyleTitle, ...
    const char* Id; // the .docx style id and name
    const char* Ime;
    int Prije, Poslije; // spacing
    int Razina;         // outline level; -1 none
    int Velicina;       // half-points
};
inline constexpr int32_t BojaNaslova = 0x64381F; // RGB(31, 56, 100) as 0x00BBGGRR
inline constexpr std::array<TStilNaslova, 3> StiloviNaslova = {{
    {wd::StyleTitle, "Title", "Title", 0, 240, -1, 40},
    {wd::StyleHeading1, "Heading1", "heading 1", 360, 120, 0, 30},
    {wd::StyleHeading2, "Heading2", "heading 2", 240, 80, 1, 25},
}};

// The title or heading style of a paragraph style; nullptr for Normal.
constexpr const TStilNaslova* StilNaslova(int stil) {
    for (const TStilNaslova& s : StiloviNaslova)
        if (s.Stil == stil)
            return &s;
    return nullptr;
}

} // namespace trabion::izgled
