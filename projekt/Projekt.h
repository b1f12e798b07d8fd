// A project: the beams of a job as a plain list of positions, each an input with the state and
// result of its last design. The window shows and edits it; the batch designs it.
#pragma once

#include "engine/Zapisi.h"

#include <array>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trabion {

enum class StanjePozicije : uint8_t {
    NijeProracunata, // not designed since its input last changed
    Zadovoljava,     // designed, every check satisfied
    NeZadovoljava,   // designed, at least one check failed
    NeispravanUlaz,  // an input rule is broken; Poruka holds the rule's message
    GreskaProracuna, // the design itself failed; Poruka holds its message, shown after
                     // PrefiksGreskeProracuna
};

// Put before the message of a failed design wherever it is shown.
inline constexpr const char* PrefiksGreskeProracuna = "Greška u proračunu: ";

struct TPozicijaProjekta {
    TUlaz Ulaz;
    StanjePozicije Stanje = StanjePozicije::NijeProracunata;
    std::string Poruka;
    TRez Rez; // the last design; meaningful in the states Zadovoljava and NeZadovoljava
};

struct TProjekt {
    TPodaciProjekta Podaci;
    std::vector<TPozicijaProjekta> Pozicije;
};

// A position of this input, checked by the input rules (state NijeProracunata or
// NeispravanUlaz).
TPozicijaProjekta NovaPozicija(const TUlaz& U);
// Checks the input again after it changed; drops the last design.
void ProvjeriPoziciju(TPozicijaProjekta& P);
// Reads the input as the window does (the input rules, then ProracunGrede) and stores the
// outcome in the state; never throws for bad input or a failed design.
void ProracunajPoziciju(TPozicijaProjekta& P);
// The position holds a design (state Zadovoljava or NeZadovoljava).
bool ImaProracun(const TPozicijaProjekta& P);
// Every check of the design satisfied.
bool SveZadovoljava(const TRez& R);
// The verdicts of the six checks, in the order of the summary: bending, shear, anchorage,
// stresses, cracks, deflection.
std::array<bool, 6> OcjeneProvjera(const TRez& R);
// The state as a table names it: "zadovoljava", "neispravan ulaz", "nije proračunata", ...
const char* NazivStanja(StanjePozicije s);

// The first mark after `oznaka` that no position of the project has: the number at its end
// counts up ("POZ 411" -> "POZ 412", "A-09" -> "A-10"); a mark without one gets " 2", " 3"…
std::string SljedecaOznaka(const TProjekt& projekt, std::string_view oznaka);
// Index of the position with this mark, or -1.
int IndeksOznake(const TProjekt& projekt, std::string_view oznaka);

// Appends a copy of `uzor` under the next free mark after its own, not designed; returns its
// index. The window passes the current position's input; an empty project the default input.
std::size_t DodajPoziciju(TProjekt& projekt, const TUlaz& uzor);
// Inserts right after position i a copy of it (state and results too) under the next free mark;
// returns its index (i + 1).
std::size_t UdvostruciPoziciju(TProjekt& projekt, std::size_t i);
void ObrisiPoziciju(TProjekt& projekt, std::size_t i);
// Swaps position i with its neighbour; returns the position's new index (i at either end).
std::size_t PomakniGore(TProjekt& projekt, std::size_t i);
std::size_t PomakniDolje(TProjekt& projekt, std::size_t i);

} // namespace trabion
