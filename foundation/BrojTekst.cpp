#include "foundation/BrojTekst.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace trabion {

namespace {

using Cijeli128 = unsigned __int128;

constexpr std::array<Cijeli128, 24> PotencijeDeset = [] {
    std::array<Cijeli128, 24> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// "00", "01", … "99"
constexpr std::array<char, 200> ParoviZnamenki = [] {
    std::array<char, 200> p{};
    for (std::size_t i = 0; i < 100; ++i) {
        p[2 * i] = char('0' + i / 10);
        p[2 * i + 1] = char('0' + i % 10);
    }
    return p;
}();

// |value| = M·2^-r cut to z significant digits by exact integer arithmetic: the digits as an
// integer with the place 10^E of the first, rounded half to even as printf's "%.*e" rounds;
// false when the product would not fit 128 bits.
bool ZnamenkeTocno(double a, int z, std::uint64_t& N, int& E) {
    // a normal value's bits: a = (2^52 + fraction)·2^(exponent - 1075)
    std::uint64_t bitovi = 0;
    std::memcpy(&bitovi, &a, sizeof a);
    const auto M = Cijeli128((bitovi & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52));
    const int e2 = int(bitovi >> 52) - 1022; // a in [2^(e2-1), 2^e2)
    const int r = 53 - e2;
    // floor(log10(2^(e2-1))), which is E or one less
    E = ((e2 - 1) * 78913) >> 18;
    for (int pokusaj = 0; pokusaj < 2; ++pokusaj, ++E) {
        const int k = z - 1 - E;
        if (k < 0 || k > 22 || r < 1 || r > 127)
            return false;
        const Cijeli128 P = M * PotencijeDeset[std::size_t(k)];
        const Cijeli128 Q = P >> r;
        if (Q >= PotencijeDeset[std::size_t(z)])
            continue;
        const Cijeli128 ostatak = P - (Q << r), pola = Cijeli128(1) << (r - 1);
        N = std::uint64_t(Q);
        if (ostatak > pola || (ostatak == pola && (N & 1)))
            ++N;
        if (N == PotencijeDeset[std::size_t(z)]) { // rounded up to the next power of ten
            N /= 10;
            ++E;
        }
        return true;
    }
    return false;
}

// The digits of |value| cut to `znamenke` significant ones (printf's "%.*e"), into D, and the
// place 10^E of the first one. Of a value below 10^znamenke the digits past the place
// 10^-(decimala+1) may be left out: rounding to `decimala` decimals looks no further.
int ZnamenkeVrijednosti(double a, int znamenke, int decimala, char (&D)[64]) {
    std::uint64_t N = 0;
    int E = 0;
    if (a >= std::numeric_limits<double>::min() && znamenke <= 19 &&
        ZnamenkeTocno(a, znamenke, N, E)) {
        const int potrebno = E >= znamenke ? znamenke : std::clamp(E + decimala + 2, 0, znamenke);
        N /= std::uint64_t(PotencijeDeset[std::size_t(znamenke - potrebno)]);
        // two digits a step, from the last
        int i = potrebno;
        for (; i >= 2; i -= 2, N /= 100)
            std::memcpy(D + i - 2, &ParoviZnamenki[2 * (N % 100)], 2);
        if (i == 1)
            D[0] = char('0' + int(N));
        return E;
    }
    // zero, a subnormal, and what is too big or too small for 128 bits
    char buf[64];
    const char* kraj =
        std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, znamenke - 1).ptr;
    int n = 0;
    const char* p = buf;
    for (; p != kraj && *p != 'e'; ++p)
        if (*p != '.')
            D[n++] = *p;
    std::from_chars(p + 1 + (p[1] == '+'), kraj, E);
    return E;
}

} // namespace

void DodajFiksniBroj(std::string& s, double value, int decimala, char separator, int znamenke) {
    if (!std::isfinite(value)) {
        s += std::isnan(value) ? "NaN" : (value > 0 ? "INF" : "-INF");
        return;
    }

    // value = 0.D·10^(E+1): znamenke digits D, the first one at the place 10^E
    char D[64];
    const int E = ZnamenkeVrijednosti(std::fabs(value), znamenke, decimala, D);
    int n = znamenke; // digits of the value, of which D holds those the rounding needs

    // More integer digits than the precision holds: d.ddd…E+x from the kept digits, trailing
    // zeros dropped down to one decimal.
    if (E >= znamenke) {
        while (n > 2 && D[n - 1] == '0')
            --n;
        if (value < 0)
            s += '-';
        ((s += D[0]) += separator).append(D + 1, std::size_t(n - 1));
        char eksponent[8];
        s += "E+";
        s.append(eksponent, std::to_chars(eksponent, eksponent + sizeof eksponent, E).ptr);
        return;
    }

    // |value|·10^decimala as an integer: the digits down to the place 10^-decimala, rounded half
    // up in magnitude, written in place after the sign's room (s[o])
    const std::size_t o = s.size(), prvi = o + 1;
    s += '-';
    const int zadnji = E + decimala; // index in D of the last kept digit
    if (zadnji >= 0) {
        const int iz = std::min(zadnji + 1, n);
        s.append(D, std::size_t(iz)).append(std::size_t(zadnji + 1 - iz), '0');
    }
    const int sljedeci = zadnji + 1;
    if (sljedeci >= 0 && sljedeci < n && D[sljedeci] >= '5') {
        std::size_t i = s.size();
        for (; i > prvi && s[i - 1] == '9'; --i)
            s[i - 1] = '0';
        if (i > prvi)
            ++s[i - 1];
        else
            s.insert(prvi, 1, '1');
    }
    const std::size_t prva = s.find_first_not_of('0', prvi);
    const bool nula = prva == std::string::npos;
    s.erase(prvi, (nula ? s.size() : prva) - prvi);
    const std::size_t cijelih = s.size() - prvi;
    if (int(cijelih) <= decimala)
        s.insert(prvi, std::size_t(decimala + 1) - cijelih, '0');
    if (decimala > 0)
        s.insert(s.size() - std::size_t(decimala), 1, separator);
    if (!(value < 0 && !nula))
        s.erase(o, 1);
}

std::string FiksniBroj(double value, int decimala, char separator, int znamenke) {
    std::string s;
    DodajFiksniBroj(s, value, decimala, separator, znamenke);
    return s;
}

// The decimal expansion to 15 significant digits, rounded half up in magnitude (FiksniBroj, which
// never signs a zero), then the optional decimals of the pattern "0.##…" dropped when zero.
void DodajFormatBroja(std::string& s, int n, double value, char separator) {
    const std::size_t o = s.size();
    DodajFiksniBroj(s, value, n, separator, 15);
    if (n > 0 && s.find(separator, o) != std::string::npos &&
        s.find_first_of("eE", o) == std::string::npos) {
        while (s.size() > o && s.back() == '0')
            s.pop_back();
        if (s.size() > o && s.back() == separator)
            s.pop_back();
    }
}

std::string FormatBroja(int n, double value, char separator) {
    std::string s;
    DodajFormatBroja(s, n, value, separator);
    return s;
}

std::string FiTekst(int d) {
    return "{fi}" + std::to_string(d);
}

void DodajCijeli(std::string& s, int v) {
    char znamenke[16];
    s.append(znamenke, std::to_chars(znamenke, znamenke + sizeof znamenke, v).ptr);
}

} // namespace trabion
