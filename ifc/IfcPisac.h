// The STEP entity writer of the IFC file and the text forms of references, numbers and strings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace trabion {

// The end of every line of the file.
inline constexpr std::string_view KrajRedaIfc = "\r\n";

// Numbers the entities 1, 2, 3, ... in the order they are written and keeps the DATA lines, or
// writes them to a stream as they come.
class TIfcPisac {
  public:
    TIfcPisac() = default;
    // Writes each line, ended by KrajRedaIfc, to `tok` instead of keeping it: the model of a
    // whole project need not fit in memory.
    explicit TIfcPisac(std::FILE* tok) : tok_(tok) {}
    // Appends "#n=<entitet>;" and returns n. The entity text is the keyword with its
    // attribute list, e.g. "IFCDIRECTION((0.,0.,1.))".
    int32_t Dodaj(std::string_view entitet);
    // The lines kept; none when they go to a stream.
    const std::vector<std::string>& Redovi() const { return redovi_; }
    // Number of the last entity written; 0 before the first.
    int32_t Brojac() const { return brojac_; }

  private:
    std::FILE* tok_ = nullptr;
    std::vector<std::string> redovi_;
    int32_t brojac_ = 0;
};

// "#n".
std::string IfcRef(int32_t n);
// Fixed point with 4 decimals and '.' as separator, e.g. "150.0000".
std::string IfcBroj(double x);
// A markup text as a STEP string literal, apostrophes included: each UTF-16 code unit from
// U+007F up as its own \X2\XXXX\X0\ group, apostrophes and backslashes doubled, control
// characters dropped.
std::string IfcTekst(std::string_view tekst);
// An entity rooted in IfcRoot: "<tip>('<new global identifier>',$,<ostalo>)", the owner
// history left empty.
std::string IfcObjekt(std::string_view tip, std::string_view ostalo);
// "IFCLABEL('...')".
std::string IfcLabel(std::string_view tekst);
// "IFCREAL(x)".
std::string IfcReal(double x);

// IFCCARTESIANPOINT entities; return the entity number.
int32_t Tocka2D(TIfcPisac& P, double x, double y);
int32_t Tocka3D(TIfcPisac& P, double x, double y, double z);

// Writes an IFCPROPERTYSINGLEVALUE with the given value text (an IfcLabel or IfcReal text) and
// appends its reference to the comma-separated list.
void DodajSvojstvo(TIfcPisac& P, std::string& lista, std::string_view ime,
                   std::string_view vrijednost);

// References joined by ",", e.g. "#29,#30,#31".
std::string IfcRefs(const std::vector<int32_t>& brojevi);

// One point of a bar path, mm in the model axes.
struct TTocka3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The centre line of one reinforcing bar.
using TPut = std::vector<TTocka3D>;

inline void DodajTocku(TPut& put, double x, double y, double z) {
    put.push_back({x, y, z});
}

} // namespace trabion
