#include "drawing/qt/DeflateRedova.h"

#include "drawing/qt/HuffmanKod.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace trabion {

namespace {

// A drawing's rows are mostly the row above again, or runs of one colour. zlib finds those too,
// but pays for its general search on every byte (hashing, sliding its tables every 32 KB, the
// checksum), which made up most of a sheet's PNG time. Here a row the same as the one above is
// copied whole, and elsewhere each position tries the matches a drawing has: the pixel to the
// left, the byte above and a pixel either side of it (slanted lines). Only where those give no
// long match is the last place of the next three bytes looked up, as zlib would (a letter or a
// hatch painted before). Blocks carry Huffman codes of their own; the sheet's file comes out a
// little smaller than zlib made it at level 3.

constexpr int NajduljeSlaganje = 258;
constexpr std::size_t NajdaljeUnatrag = 32768;
constexpr std::size_t SimbolaUBloku = 1 << 16;
constexpr int KrajBloka = 256;
constexpr int BitovaHasha = 14;
constexpr std::size_t Nigdje = SIZE_MAX;
constexpr std::size_t DovoljnoDugo = 32;
constexpr int SimbolaDuljine = 286; // literals, the end of block and the length codes
constexpr int SimbolaUdaljenosti = 30;
constexpr int SimbolaDuljinaKoda = 19;

constexpr std::array<uint16_t, 29> OsnovaDuljine = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                    15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                    67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> DodatakDuljine = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> OsnovaUdaljenosti = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DodatakUdaljenosti = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                        4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                        9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the code-length code's lengths are written in.
constexpr std::array<uint8_t, SimbolaDuljinaKoda> RedDuljinaKoda = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

template <std::size_t N> int KodIzOsnove(const std::array<uint16_t, N>& osnova, unsigned v) {
    return int(std::upper_bound(osnova.begin(), osnova.end(), v) - osnova.begin()) - 1;
}

// The length code (0..28, from symbol 257) of every match length 3..258.
const std::array<uint8_t, NajduljeSlaganje + 1>& KodoviDuljine() {
    static const auto kodovi = [] {
        std::array<uint8_t, NajduljeSlaganje + 1> k{};
        for (unsigned d = 3; d <= NajduljeSlaganje; ++d)
            k[d] = uint8_t(KodIzOsnove(OsnovaDuljine, d));
        return k;
    }();
    return kodovi;
}

// The distance code (0..29) of every distance 1..32768, as zlib finds it: distances past 256
// by their 128-byte block.
int KodUdaljenosti(std::size_t udaljenost) {
    static const auto kodovi = [] {
        std::array<uint8_t, 512> k{};
        for (unsigned u = 1; u <= 256; ++u)
            k[u - 1] = uint8_t(KodIzOsnove(OsnovaUdaljenosti, u));
        for (unsigned b = 2; b < 256; ++b)
            k[256 + b] = uint8_t(KodIzOsnove(OsnovaUdaljenosti, (b << 7) + 1));
        return k;
    }();
    return udaljenost <= 256 ? kodovi[udaljenost - 1] : kodovi[256 + ((udaljenost - 1) >> 7)];
}

// Bits go out from the lowest, as deflate packs them.
class TBitovi {
  public:
    explicit TBitovi(std::string& izlaz) : izlaz_(izlaz) {}
    void Pisi(uint32_t bitovi, int broj) {
        spremnik_ |= uint64_t(bitovi) << broj_;
        broj_ += broj;
        if (broj_ >= 32) {
            const uint32_t van = uint32_t(spremnik_);
            const char b[4] = {char(van), char(van >> 8), char(van >> 16), char(van >> 24)};
            izlaz_.append(b, 4);
            spremnik_ >>= 32;
            broj_ -= 32;
        }
    }
    void DoBajta() {
        while (broj_ > 0) {
            izlaz_.push_back(char(spremnik_));
            spremnik_ >>= 8;
            broj_ = std::max(0, broj_ - 8);
        }
    }

  private:
    std::string& izlaz_;
    uint64_t spremnik_ = 0;
    int broj_ = 0;
};

// One symbol of the stream: a literal byte, or a match of `duljina` bytes `udaljenost` back.
struct TSimbol {
    uint16_t duljina;    // 0 for a literal
    uint16_t vrijednost; // the literal, or the distance
};

// The lengths of both codes as the block header gives them: runs of one length as the
// code-length code's repeats (16: the last length 3-6 times, 17 and 18: zeros).
struct TDuljinaKoda {
    uint8_t simbol;
    uint8_t dodatak;
};

std::vector<TDuljinaKoda> SazmiDuljine(const std::vector<uint8_t>& duljine) {
    std::vector<TDuljinaKoda> van;
    for (std::size_t i = 0; i < duljine.size();) {
        const uint8_t v = duljine[i];
        std::size_t niz = 1;
        while (i + niz < duljine.size() && duljine[i + niz] == v)
            ++niz;
        i += niz;
        if (v == 0) {
            while (niz >= 11) {
                const std::size_t r = std::min<std::size_t>(niz, 138);
                van.push_back({18, uint8_t(r - 11)});
                niz -= r;
            }
            if (niz >= 3) {
                van.push_back({17, uint8_t(niz - 3)});
                niz = 0;
            }
        } else {
            van.push_back({v, 0});
            --niz;
            while (niz >= 3) {
                const std::size_t r = std::min<std::size_t>(niz, 6);
                van.push_back({16, uint8_t(r - 3)});
                niz -= r;
            }
        }
        for (; niz > 0; --niz)
            van.push_back({v, 0});
    }
    return van;
}

void PisiBlok(TBitovi& bitovi, const std::vector<TSimbol>& simboli, bool zadnji) {
    const auto& kodoviDuljine = KodoviDuljine();
    std::vector<uint32_t> fDuljine(SimbolaDuljine, 0), fUdaljenosti(SimbolaUdaljenosti, 0);
    for (const TSimbol& s : simboli)
        if (s.duljina == 0) {
            ++fDuljine[s.vrijednost];
        } else {
            ++fDuljine[std::size_t(257 + kodoviDuljine[s.duljina])];
            ++fUdaljenosti[std::size_t(KodUdaljenosti(s.vrijednost))];
        }
    fDuljine[KrajBloka] = 1;
    const THuffmanKod duljine = KanonskiKod(DuljineKodova(fDuljine, 15));
    const THuffmanKod udaljenosti = KanonskiKod(DuljineKodova(fUdaljenosti, 15));

    std::size_t hlit = SimbolaDuljine, hdist = SimbolaUdaljenosti;
    while (duljine.duljine[hlit - 1] == 0)
        --hlit;
    while (hdist > 1 && udaljenosti.duljine[hdist - 1] == 0)
        --hdist;
    std::vector<uint8_t> sve(duljine.duljine.begin(), duljine.duljine.begin() + long(hlit));
    sve.insert(sve.end(), udaljenosti.duljine.begin(), udaljenosti.duljine.begin() + long(hdist));
    const std::vector<TDuljinaKoda> sazeto = SazmiDuljine(sve);
    std::vector<uint32_t> fKoda(SimbolaDuljinaKoda, 0);
    for (const TDuljinaKoda& d : sazeto)
        ++fKoda[d.simbol];
    const THuffmanKod kodDuljina = KanonskiKod(DuljineKodova(fKoda, 7));
    std::size_t hclen = SimbolaDuljinaKoda;
    while (hclen > 4 && kodDuljina.duljine[RedDuljinaKoda[hclen - 1]] == 0)
        --hclen;

    bitovi.Pisi(zadnji ? 1 : 0, 1);
    bitovi.Pisi(2, 2); // dynamic Huffman codes
    bitovi.Pisi(uint32_t(hlit - 257), 5);
    bitovi.Pisi(uint32_t(hdist - 1), 5);
    bitovi.Pisi(uint32_t(hclen - 4), 4);
    for (std::size_t i = 0; i < hclen; ++i)
        bitovi.Pisi(kodDuljina.duljine[RedDuljinaKoda[i]], 3);
    for (const TDuljinaKoda& d : sazeto) {
        bitovi.Pisi(kodDuljina.kodovi[d.simbol], kodDuljina.duljine[d.simbol]);
        if (d.simbol == 16)
            bitovi.Pisi(d.dodatak, 2);
        else if (d.simbol == 17)
            bitovi.Pisi(d.dodatak, 3);
        else if (d.simbol == 18)
            bitovi.Pisi(d.dodatak, 7);
    }
    for (const TSimbol& s : simboli) {
        if (s.duljina == 0) {
            bitovi.Pisi(duljine.kodovi[s.vrijednost], duljine.duljine[s.vrijednost]);
            continue;
        }
        const std::size_t kd = kodoviDuljine[s.duljina];
        bitovi.Pisi(duljine.kodovi[257 + kd] | uint32_t(s.duljina - OsnovaDuljine[kd])
                                                   << duljine.duljine[257 + kd],
                    duljine.duljine[257 + kd] + DodatakDuljine[kd]);
        const std::size_t ku = std::size_t(KodUdaljenosti(s.vrijednost));
        bitovi.Pisi(udaljenosti.kodovi[ku] | uint32_t(s.vrijednost - OsnovaUdaljenosti[ku])
                                                 << udaljenosti.duljine[ku],
                    udaljenosti.duljine[ku] + DodatakUdaljenosti[ku]);
    }
    bitovi.Pisi(duljine.kodovi[KrajBloka], duljine.duljine[KrajBloka]);
}

// How many bytes from `a` on equal those from `b` on, up to `najvise`.
std::size_t Jednakih(const uint8_t* a, const uint8_t* b, std::size_t najvise) {
    std::size_t n = 0;
    for (; n + 8 <= najvise; n += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            const uint64_t razlika = x ^ y;
            return n + std::size_t(std::endian::native == std::endian::little
                                       ? std::countr_zero(razlika)
                                       : std::countl_zero(razlika)) /
                           8;
        }
    }
    while (n < najvise && a[n] == b[n])
        ++n;
    return n;
}

// A row the same as the one above goes as copies of it, `korak` bytes back.
void KopirajRed(std::vector<TSimbol>& simboli, std::size_t korak) {
    for (std::size_t ostalo = korak; ostalo > 0;) {
        // no piece shorter than a match may be
        const std::size_t l = ostalo > NajduljeSlaganje + 2 ? NajduljeSlaganje
                              : ostalo > NajduljeSlaganje   ? ostalo - 3
                                                            : ostalo;
        simboli.push_back({uint16_t(l), uint16_t(korak)});
        ostalo -= l;
    }
}

} // namespace

std::string DeflateRedova(const TIzvorRedova& izvor) {
    const std::size_t korak = izvor.korak, n = korak * izvor.redova;
    const bool gore = korak <= NajdaljeUnatrag;
    // The window: stream bytes from `baza` to `kraj`, whole rows, at least `zadrzi` bytes back
    // from where matching is and a match's length ahead of it.
    const std::size_t zadrzi = std::max(NajdaljeUnatrag, korak);
    // Eight times what must stay, so that moving it to the front costs a byte for every seven
    // that come in.
    std::vector<uint8_t> okno(8 * (zadrzi + NajduljeSlaganje + korak) + 1);
    std::size_t baza = 0, kraj = 0;
    std::vector<bool> kaoGore(izvor.redova, false);
    // The checksum row by row, combined: a row the same as the one above has its checksum too.
    uLong adler = adler32_z(0, nullptr, 0), adlerReda = 0;
    const auto dodajRed = [&](std::size_t i) {
        if (kraj - baza + korak + 1 > okno.size()) {
            const std::size_t nova = std::max(baza, i > zadrzi ? i - zadrzi : 0);
            std::memmove(okno.data(), okno.data() + (nova - baza), kraj - nova);
            baza = nova;
        }
        const std::size_t y = kraj / korak;
        uint8_t* red = okno.data() + (kraj - baza);
        if (izvor.red(y, red)) {
            kaoGore[y] = gore;
            std::memcpy(red, red - korak, korak);
        } else {
            adlerReda = adler32_z(adler32_z(0, nullptr, 0), red, korak);
        }
        adler = adler32_combine(adler, adlerReda, z_off_t(korak));
        kraj += korak;
    };

    std::string van = {char(0x78), char(0x01)}; // deflate, 32 KB window, no dictionary
    TBitovi bitovi(van);
    std::vector<TSimbol> simboli;
    simboli.reserve(SimbolaUBloku + korak / 3);
    std::vector<std::size_t> glave(std::size_t(1) << BitovaHasha, Nigdje);
    std::vector<std::size_t> kandidati = {3};
    for (const std::size_t u : {korak, korak - 3, korak + 3})
        if (u <= NajdaljeUnatrag)
            kandidati.insert(kandidati.end() - 1, u);
    for (std::size_t i = 0; i < n;) {
        while (kraj < n && kraj < i + NajduljeSlaganje)
            dodajRed(i);
        const uint8_t* d = okno.data() + (i - baza);
        if (i % korak == 0 && kaoGore[i / korak]) {
            KopirajRed(simboli, korak);
            i += korak;
        } else {
            const std::size_t najvise = std::min<std::size_t>(NajduljeSlaganje, n - i);
            std::size_t duljina = 0, udaljenost = 0;
            for (const std::size_t u : kandidati) {
                if (u > i || duljina == najvise)
                    continue;
                const std::size_t l = Jednakih(d, d - u, najvise);
                if (l > duljina) {
                    duljina = l;
                    udaljenost = u;
                }
            }
            // Elsewhere the last place the next three bytes were seen: a letter or a hatch
            // painted before, as zlib would find it, but looked for only where the rows give
            // no long match.
            if (duljina < DovoljnoDugo && najvise >= 3) {
                const uint32_t h =
                    (uint32_t(d[0]) << 16 | uint32_t(d[1]) << 8 | d[2]) * 2654435761u >>
                    (32 - BitovaHasha);
                const std::size_t p = glave[h];
                glave[h] = i;
                if (p != Nigdje && i - p <= NajdaljeUnatrag) {
                    const std::size_t l = Jednakih(d, d - (i - p), najvise);
                    if (l > duljina) {
                        duljina = l;
                        udaljenost = i - p;
                    }
                }
            }
            if (duljina >= 3) {
                simboli.push_back({uint16_t(duljina), uint16_t(udaljenost)});
                i += duljina;
            } else {
                simboli.push_back({0, d[0]});
                ++i;
            }
        }
        if (simboli.size() >= SimbolaUBloku && i < n) {
            PisiBlok(bitovi, simboli, false);
            simboli.clear();
        }
    }
    PisiBlok(bitovi, simboli, true);
    bitovi.DoBajta();
    const uint32_t a = uint32_t(adler);
    const char trag[4] = {char(a >> 24), char(a >> 16), char(a >> 8), char(a)};
    van.append(trag, 4);
    return van;
}

} // namespace trabion
