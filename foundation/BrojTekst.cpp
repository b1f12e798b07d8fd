#include "foundation/BrojTekst.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace trabion {

std::string FiksniBroj(double value, int decimala, char separator, int znamenke) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "INF" : "-INF");

    // value = 0.D·10^(E+1): znamenke digits D, the first one at the place 10^E
    // to_chars writes what printf's "%.*e" writes in the C locale, several times faster
    char buf[64];
    char* kraj = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                               std::chars_format::scientific, znamenke - 1)
                     .ptr;
    *kraj = '\0';
    std::string D;
    const char* p = buf;
    for (; p != kraj && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            D += *p;
    const int E = std::atoi(p + 1);

    // More integer digits than the precision holds: d.ddd…E+x from the kept digits, trailing
    // zeros dropped down to one decimal.
    if (E >= znamenke) {
        while (D.size() > 2 && D.back() == '0')
            D.pop_back();
        return std::string(value < 0 ? "-" : "") + D[0] + separator + D.substr(1) + "E+" +
               std::to_string(E);
    }

    // digits down to the place 10^-decimala, rounded half up in magnitude
    const int zadnji = E + decimala; // index in D of the last kept digit
    std::string cijeli;              // |value|·10^decimala as an integer
    for (int i = 0; i <= zadnji; ++i)
        cijeli += i < int(D.size()) ? D[i] : '0';
    const int sljedeci = zadnji + 1;
    if (sljedeci >= 0 && sljedeci < int(D.size()) && D[sljedeci] >= '5') {
        int i = int(cijeli.size()) - 1;
        for (; i >= 0 && cijeli[i] == '9'; --i)
            cijeli[i] = '0';
        if (i >= 0)
            ++cijeli[i];
        else
            cijeli.insert(cijeli.begin(), '1');
    }
    const auto prvaZnamenka = cijeli.find_first_not_of('0');
    const bool nula = prvaZnamenka == std::string::npos;
    cijeli = nula ? std::string() : cijeli.substr(prvaZnamenka);
    if (int(cijeli.size()) <= decimala)
        cijeli.insert(0, std::string(decimala + 1 - cijeli.size(), '0'));

    std::string tekst = (value < 0 && !nula) ? "-" : "";
    tekst += cijeli.substr(0, cijeli.size() - decimala);
    if (decimala > 0) {
        tekst += separator;
        tekst += cijeli.substr(cijeli.size() - decimala);
    }
    return tekst;
}

// The decimal expansion to 15 significant digits, rounded half up in magnitude (FiksniBroj, which
// never signs a zero), then the optional decimals of the pattern "0.##…" dropped when zero.
std::string FormatBroja(int n, double value, char separator) {
    std::string s = FiksniBroj(value, n, separator, 15);
    if (n > 0 && s.find(separator) != std::string::npos &&
        s.find_first_of("eE") == std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == separator)
            s.pop_back();
    }
    return s;
}

std::string FiTekst(int d) {
    return "{fi}" + std::to_string(d);
}

} // namespace trabion
