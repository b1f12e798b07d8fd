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
    const char* kraj = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                     std::chars_format::scientific, znamenke - 1)
                           .ptr;
    char D[64];
    int n = 0; // digits in D
    const char* p = buf;
    for (; p != kraj && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            D[n++] = *p;
    int E = 0;
    std::from_chars(p + 1 + (p[1] == '+'), kraj, E);

    // More integer digits than the precision holds: d.ddd…E+x from the kept digits, trailing
    // zeros dropped down to one decimal.
    std::string van;
    if (E >= znamenke) {
        while (n > 2 && D[n - 1] == '0')
            --n;
        if (value < 0)
            van += '-';
        ((van += D[0]) += separator).append(D + 1, std::size_t(n - 1));
        return (van += "E+") += std::to_string(E);
    }

    // |value|·10^decimala as an integer: the digits down to the place 10^-decimala, rounded half
    // up in magnitude, written in place after the sign's room (van[0])
    van += '-';
    const int zadnji = E + decimala; // index in D of the last kept digit
    for (int i = 0; i <= zadnji; ++i)
        van += i < n ? D[i] : '0';
    const int sljedeci = zadnji + 1;
    if (sljedeci >= 0 && sljedeci < n && D[sljedeci] >= '5') {
        std::size_t i = van.size();
        for (; i > 1 && van[i - 1] == '9'; --i)
            van[i - 1] = '0';
        if (i > 1)
            ++van[i - 1];
        else
            van.insert(1, 1, '1');
    }
    const std::size_t prva = van.find_first_not_of('0', 1);
    const bool nula = prva == std::string::npos;
    van.erase(1, (nula ? van.size() : prva) - (1));
    const std::size_t cijelih = van.size() - (1);
    if (int(cijelih) <= decimala)
        van.insert(1, std::size_t(decimala + 1) - cijelih, '0');
    if (decimala > 0)
        van.insert(van.size() - std::size_t(decimala), 1, separator);
    if (!(value < 0 && !nula))
        van.erase(0, 1);
    return van;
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
