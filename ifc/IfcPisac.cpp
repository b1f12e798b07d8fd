/*
 * Writes STEP entities numbered by a running counter and builds the text forms of references,
 * reals, strings and rooted objects. Each line either goes straight to the stream, ended by
 * KrajRedaIfc, or is kept without a line end for the file writers to add it. Points and
 * single-value properties are written through Dodaj, and so get the next numbers.
 */
#include "ifc/IfcPisac.h"

#include "ifc/Guid.h"
#include "markup/Tekst.h"

namespace trabion {

int32_t TIfcPisac::Dodaj(std::string_view entitet) {
    // Pre-increment makes the first entity #1. The counter never goes back, so numbers are never
    // reused.
    const int32_t n = ++brojac_;
    std::string red = IfcRef(n);
    red += '=';
    red += entitet;
    red += ';';
    // Only streamed lines get their line end here. Kept lines are ended by whoever writes them
    // out.
    if (tok_) {
        red += KrajRedaIfc;
        std::fwrite(red.data(), 1, red.size(), tok_);
    } else {
        redovi_.push_back(std::move(red));
    }
    return n;
}

std::string IfcRef(int32_t n) {
    return "#" + std::to_string(n);
}

std::string IfcBroj(double x) {
    // The check makes sure a decimal point is always present, so the text is a STEP real and not
    // an integer.
    std::string s = BrojSTockom(x, 4);
    if (s.find('.') == std::string::npos)
        s += '.';
    return s;
}

std::string IfcTekst(std::string_view tekst) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string s = "'";
    // Works on UTF-16 code units, so each half of a surrogate pair gets its own group. For
    // example, 'đ' becomes \X2\0111\X0\. Code units below 0x20 match no branch and are dropped.
    for (const char16_t c : PretvoriTekst(tekst)) {
        if (c == u'\'') {
            s += "''";
        } else if (c == u'\\') {
            s += "\\\\";
        } else if (c >= 0x20 && c <= 0x7E) {
            s += static_cast<char>(c);
        } else if (c >= 0x7F) {
            s += "\\X2\\";
            // Shifts of 12, 8, 4 and 0 give four hex digits, most significant first.
            for (int pomak = 12; pomak >= 0; pomak -= 4)
                s += hex[(c >> pomak) & 0xF];
            s += "\\X0\\";
        }
    }
    s += '\'';
    return s;
}

std::string IfcObjekt(std::string_view tip, std::string_view ostalo) {
    // A new GUID is made on every call, so two calls with the same text give two distinct objects.
    return std::string(tip) + "(" + IfcTekst(NoviGuid()) + ",$," + std::string(ostalo) + ")";
}

std::string IfcLabel(std::string_view tekst) {
    return "IFCLABEL(" + IfcTekst(tekst) + ")";
}

std::string IfcReal(double x) {
    return "IFCREAL(" + IfcBroj(x) + ")";
}

int32_t Tocka2D(TIfcPisac& P, double x, double y) {
    return P.Dodaj("IFCCARTESIANPOINT((" + IfcBroj(x) + "," + IfcBroj(y) + "))");
}

int32_t Tocka3D(TIfcPisac& P, double x, double y, double z) {
    return P.Dodaj("IFCCARTESIANPOINT((" + IfcBroj(x) + "," + IfcBroj(y) + "," + IfcBroj(z) + "))");
}

void DodajSvojstvo(TIfcPisac& P, std::string& lista, std::string_view ime,
                   std::string_view vrijednost) {
    const int32_t n = P.Dodaj("IFCPROPERTYSINGLEVALUE(" + IfcTekst(ime) + ",$," +
                              std::string(vrijednost) + ",$)");
    if (!lista.empty())
        lista += ',';
    lista += IfcRef(n);
}

// An empty list gives an empty string, so "()" around it stays empty.
std::string IfcRefs(const std::vector<int32_t>& brojevi) {
    std::string s;
    for (const int32_t n : brojevi) {
        if (!s.empty())
            s += ',';
        s += IfcRef(n);
    }
    return s;
}

} // namespace trabion
