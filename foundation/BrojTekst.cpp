#include "foundation/BrojTekst.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace trabion {

namespace {

// The digits of |value| cut to `znamenke` significant ones (printf's "%.*e"), into D, and the
// place 10^E of the first one.
int ZnamenkeVrijednosti(double a, int znamenke, char (&D)[64]) {
    // The shortest digits that read back as a normal value lie within half its last binary place
    // (at most 2^-53 of it), and any other decimal of at most 15 digits at least 10^-15 of it
    // away: when there are no more than znamenke <= 15 of them they are the cut digits, found
    // several times faster. A subnormal's last place is too coarse for this.
    const bool kratke = znamenke <= 15 && (a == 0 || a >= std::numeric_limits<double>::min());
    char buf[64];
    const auto pisi = [&](bool najkrace) {
        return najkrace ? std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific).ptr
                        : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific,
                                        znamenke - 1)
                              .ptr;
    };
    const char* kraj = pisi(kratke);
    int n = 0;
    const char* p = buf;
    for (; p != kraj && *p != 'e'; ++p)
        if (*p != '.')
            D[n++] = *p;
    if (n > znamenke) {
        kraj = pisi(false);
        n = 0;
        for (p = buf; p != kraj && *p != 'e'; ++p)
            if (*p != '.')
                D[n++] = *p;
    }
    for (; n < znamenke; ++n)
        D[n] = '0';
    int E = 0;
    std::from_chars(p + 1 + (p[1] == '+'), kraj, E);
    return E;
}

} // namespace

std::string FiksniBroj(double value, int decimala, char separator, int znamenke) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "INF" : "-INF");

    // value = 0.D·10^(E+1): znamenke digits D, the first one at the place 10^E
    char D[64];
    const int E = ZnamenkeVrijednosti(std::fabs(value), znamenke, D);
    int n = znamenke; // digits in D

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
