// The project file (.trabion): JSON in UTF-8,
//   {"format": "trabion-projekt", "verzija": 1, "naziv": TEXT, "gradjevina": TEXT,
//    "investitor": TEXT, "projektant": TEXT, "brojProjekta": TEXT, "pozicije": [POSITION, ...]}
// where a POSITION is the object JsonUlaza writes; the four texts after the name are written only
// when not empty. A file that holds a field version 1 did not know (one of those four, an extra
// load, or a later field away from its default) is written as version 2, so that an older
// release refuses it as newer; any other stays version 1. Written whole, two-space
// indented, every field in TUlaz's order, so that a one-value change is a one-line change in
// version control.
//
// Reading is strict: anything that is not exactly such a file throws GreskaUlaza with one
// Croatian sentence that names the position (its number from 1 and its mark) and the field, e.g.
//   Pozicija 2 (POZ 412): polje Lsv mora biti broj.
// A missing field takes its default. Values that break the input rules are not an error of the
// file: the position is read with every value as written (and the project's reading marks it
// NeispravanUlaz).
#pragma once

#include "projekt/Projekt.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace trabion {

inline constexpr const char* FormatProjekta = "trabion-projekt";
// The newest file version this program reads.
inline constexpr int VerzijaProjekta = 2;

// The keys of the project's data and their members; version 1 knew only the first.
struct TKljucPodatka {
    const char* Kljuc;
    std::string TPodaciProjekta::*Clan;
};
inline constexpr std::array<TKljucPodatka, 5> KljuceviPodataka = {{
    {"naziv", &TPodaciProjekta::Naziv},
    {"gradjevina", &TPodaciProjekta::Gradjevina},
    {"investitor", &TPodaciProjekta::Investitor},
    {"projektant", &TPodaciProjekta::Projektant},
    {"brojProjekta", &TPodaciProjekta::BrojProjekta},
}};

// The whole file text.
std::string TekstProjekta(const TProjekt& projekt);
// Throws GreskaUlaza as described above. Each position is checked by the input rules
// (NijeProracunata or NeispravanUlaz); none is designed.
TProjekt CitajProjekt(std::string_view tekst);
// Whether the marks were found unrepeated by an earlier reading of the same text, so that this
// one need not remember them.
enum class OznakeProvjerene : bool { Ne, Da };
// The streaming form for a batch: calls `pozicija` with each position's input and number (from
// 1) in file order, as soon as it is read, and returns the project's data. A file error met after
// some positions throws after they were passed on.
TPodaciProjekta CitajPozicije(std::string_view tekst,
                              const std::function<void(const TUlaz&, std::size_t broj)>& pozicija,
                              OznakeProvjerene provjerene = OznakeProvjerene::Ne);

// The same from the file `put`, read a block at a time so that it is never held whole; throws
// GreskaDatoteke when it cannot be read.
TPodaciProjekta
CitajPozicijeDatoteke(const std::string& put,
                      const std::function<void(const TUlaz&, std::size_t broj)>& pozicija,
                      OznakeProvjerene provjerene = OznakeProvjerene::Ne);

// Whether a project file's object has the key.
bool KljucProjekta(std::string_view ime);
// Whether the text has the top-level key "format" (before any syntax error, and before a
// top-level key that neither a project file nor an object of input fields has): what a project
// file is told apart by from a JSON object of input fields.
bool ImaKljucFormata(std::string_view tekst);
// The same of the file `put`, read only as far as the key; throws GreskaDatoteke.
bool ImaKljucFormataDatoteke(const std::string& put);
// "redak R, stupac S" of the byte at i of a text, both from 1.
std::string RedakIStupac(std::string_view tekst, std::size_t i);

// Writes the file whole or not at all; throws GreskaDatoteke.
void SpremiProjekt(const TProjekt& projekt, const std::string& put);
// Reads the file: GreskaDatoteke when it cannot be read, GreskaUlaza when it is not a valid
// project file.
TProjekt UcitajProjekt(const std::string& put);

} // namespace trabion
