#include "drawing/qt/PngPisac.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <queue>
#include <stdexcept>
#include <string_view>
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

// A Huffman code of at most `najvise` bits per symbol: lengths, and codes reversed for writing.
struct TKod {
    std::vector<uint8_t> duljine;
    std::vector<uint16_t> kodovi;
};

// The canonical codes of the lengths, bit-reversed.
TKod Kod(std::vector<uint8_t> duljine) {
    std::array<uint16_t, 16> broj{}, sljedeci{};
    for (uint8_t d : duljine)
        ++broj[d];
    broj[0] = 0;
    for (int d = 1, k = 0; d < 16; ++d) {
        k = (k + broj[std::size_t(d - 1)]) << 1;
        sljedeci[std::size_t(d)] = uint16_t(k);
    }
    TKod kod{std::move(duljine), {}};
    kod.kodovi.resize(kod.duljine.size());
    for (std::size_t s = 0; s < kod.duljine.size(); ++s) {
        const int d = kod.duljine[s];
        if (d == 0)
            continue;
        unsigned c = sljedeci[std::size_t(d)]++, obrnut = 0;
        for (int b = 0; b < d; ++b, c >>= 1)
            obrnut = (obrnut << 1) | (c & 1);
        kod.kodovi[s] = uint16_t(obrnut);
    }
    return kod;
}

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
    const TKod duljine = Kod(DuljineKodova(fDuljine, 15));
    const TKod udaljenosti = Kod(DuljineKodova(fUdaljenosti, 15));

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
    const TKod kodDuljina = Kod(DuljineKodova(fKoda, 7));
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

// The rows as the PNG holds them: the filter byte (none), then R, G, B of every pixel.
struct TRedovi {
    std::size_t korak = 0; // bytes a row
    std::size_t redova = 0;
    std::unique_ptr<uint8_t[]> bajtovi;
    std::vector<bool> kaoGore; // the row is the one above again
};

TRedovi Redovi(const TPikseliRgb32& slika) {
    const std::size_t w = std::size_t(slika.sirina);
    TRedovi r;
    r.korak = 1 + 3 * w;
    r.redova = std::size_t(slika.visina);
    // one byte more: each pixel is stored as four bytes, the fourth overwritten by the next
    r.bajtovi = std::make_unique_for_overwrite<uint8_t[]>(r.korak * r.redova + 1);
    r.kaoGore.assign(r.redova, false);
    for (std::size_t y = 0; y < r.redova; ++y) {
        const uint32_t* p = slika.pikseli + y * slika.korak;
        uint8_t* b = r.bajtovi.get() + y * r.korak;
        if (y > 0 && std::memcmp(p, p - slika.korak, w * sizeof(uint32_t)) == 0) {
            r.kaoGore[y] = true;
            std::memcpy(b, b - r.korak, r.korak);
            continue;
        }
        *b++ = 0;
        for (const uint32_t* kraj = p + w; p != kraj; ++p, b += 3) {
            if constexpr (std::endian::native == std::endian::little) {
                // 0xffRRGGBB as R, G, B, 0
                const uint32_t rgb = __builtin_bswap32(*p) >> 8;
                std::memcpy(b, &rgb, 4);
            } else {
                b[0] = uint8_t(*p >> 16);
                b[1] = uint8_t(*p >> 8);
                b[2] = uint8_t(*p);
            }
        }
    }
    return r;
}

// Rows the same as the one above go as copies of it, `korak` bytes back, and take its checksum.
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

// The zlib stream of the rows.
std::string Deflate(const TRedovi& r) {
    const std::size_t korak = r.korak, n = korak * r.redova;
    const uint8_t* d = r.bajtovi.get();
    const bool gore = korak <= NajdaljeUnatrag;
    uLong adler = adler32_z(0, nullptr, 0), adlerReda = 0;
    for (std::size_t y = 0; y < r.redova; ++y) {
        if (!r.kaoGore[y])
            adlerReda = adler32_z(adler32_z(0, nullptr, 0), d + y * korak, korak);
        adler = adler32_combine(adler, adlerReda, z_off_t(korak));
    }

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
        if (gore && i % korak == 0 && r.kaoGore[i / korak]) {
            KopirajRed(simboli, korak);
            i += korak;
        } else {
            const std::size_t najvise = std::min<std::size_t>(NajduljeSlaganje, n - i);
            std::size_t duljina = 0, udaljenost = 0;
            for (const std::size_t u : kandidati) {
                if (u > i || duljina == najvise)
                    continue;
                const std::size_t l = Jednakih(d + i, d + i - u, najvise);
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
                    (uint32_t(d[i]) << 16 | uint32_t(d[i + 1]) << 8 | d[i + 2]) * 2654435761u >>
                    (32 - BitovaHasha);
                const std::size_t p = glave[h];
                glave[h] = i;
                if (p != Nigdje && i - p <= NajdaljeUnatrag) {
                    const std::size_t l = Jednakih(d + i, d + p, najvise);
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
                simboli.push_back({0, d[i]});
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

void DodajBroj(std::string& s, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    s.append(b, 4);
}

void DodajKomad(std::string& png, const char (&vrsta)[5], std::string_view podaci) {
    DodajBroj(png, uint32_t(podaci.size()));
    const std::size_t od = png.size();
    png.append(vrsta, 4);
    png.append(podaci);
    DodajBroj(png, uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(png.data() + od),
                                    png.size() - od)));
}

} // namespace

std::vector<uint8_t> DuljineKodova(std::vector<uint32_t> frekvencije, int najvise) {
    const int n = int(frekvencije.size());
    for (int s = 0; std::count_if(frekvencije.begin(), frekvencije.end(),
                                  [](uint32_t f) { return f > 0; }) < 2;
         ++s)
        frekvencije[std::size_t(s)] = std::max<uint32_t>(frekvencije[std::size_t(s)], 1);
    std::vector<int> simboli;
    for (int s = 0; s < n; ++s)
        if (frekvencije[std::size_t(s)] > 0)
            simboli.push_back(s);
    // Huffman's tree over the used symbols: leaves 0..m-1, inner nodes after them.
    const int m = int(simboli.size());
    std::vector<uint64_t> tezina(std::size_t(2 * m - 1));
    std::vector<int> roditelj(std::size_t(2 * m - 1), -1);
    using TCvor = std::pair<uint64_t, int>;
    std::priority_queue<TCvor, std::vector<TCvor>, std::greater<>> red;
    for (int i = 0; i < m; ++i) {
        tezina[std::size_t(i)] = frekvencije[std::size_t(simboli[std::size_t(i)])];
        red.emplace(tezina[std::size_t(i)], i);
    }
    for (int novi = m; novi < 2 * m - 1; ++novi) {
        const auto [ta, a] = red.top();
        red.pop();
        const auto [tb, b] = red.top();
        red.pop();
        tezina[std::size_t(novi)] = ta + tb;
        roditelj[std::size_t(a)] = roditelj[std::size_t(b)] = novi;
        red.emplace(ta + tb, novi);
    }
    std::vector<int> dubina(std::size_t(2 * m - 1), 0);
    for (int c = 2 * m - 3; c >= 0; --c)
        dubina[std::size_t(c)] = dubina[std::size_t(roditelj[std::size_t(c)])] + 1;
    // How many codes of each length; the too long ones moved up until the code is complete again.
    std::vector<int> koliko(
        std::size_t(std::max(najvise, *std::max_element(dubina.begin(), dubina.begin() + m)) + 1),
        0);
    for (int i = 0; i < m; ++i)
        ++koliko[std::size_t(dubina[std::size_t(i)])];
    for (std::size_t d = std::size_t(najvise) + 1; d < koliko.size(); ++d) {
        koliko[std::size_t(najvise)] += koliko[d];
        koliko[d] = 0;
    }
    uint64_t ukupno = 0;
    for (int d = 1; d <= najvise; ++d)
        ukupno += uint64_t(koliko[std::size_t(d)]) << (najvise - d);
    while (ukupno > (uint64_t(1) << najvise)) {
        --koliko[std::size_t(najvise)];
        for (int d = najvise - 1; d > 0; --d)
            if (koliko[std::size_t(d)] > 0) {
                --koliko[std::size_t(d)];
                koliko[std::size_t(d + 1)] += 2;
                break;
            }
        --ukupno;
    }
    // The shortest codes to the most frequent symbols.
    std::stable_sort(simboli.begin(), simboli.end(), [&](int a, int b) {
        return frekvencije[std::size_t(a)] > frekvencije[std::size_t(b)];
    });
    std::vector<uint8_t> duljine(std::size_t(n), 0);
    std::size_t i = 0;
    for (int d = 1; d <= najvise; ++d)
        for (int k = 0; k < koliko[std::size_t(d)]; ++k)
            duljine[std::size_t(simboli[i++])] = uint8_t(d);
    return duljine;
}

std::string PngIzPiksela(const TPikseliRgb32& slika, uint32_t tockaPoMetruX,
                         uint32_t tockaPoMetruY) {
    const std::size_t w = std::size_t(slika.sirina), h = std::size_t(slika.visina);
    if (w == 0 || h == 0 || w > 0x7fffffff / 4 || h > 0x7fffffff)
        throw std::invalid_argument("PNG: neispravna veličina slike");
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    DodajBroj(ihdr, uint32_t(w));
    DodajBroj(ihdr, uint32_t(h));
    ihdr += std::string_view("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, deflate, no interlace
    DodajKomad(png, "IHDR", ihdr);
    std::string phys;
    DodajBroj(phys, tockaPoMetruX);
    DodajBroj(phys, tockaPoMetruY);
    phys.push_back(1); // per metre
    DodajKomad(png, "pHYs", phys);
    const std::string sazeto = Deflate(Redovi(slika));
    constexpr std::size_t NajviseUKomadu = 1 << 20;
    for (std::size_t od = 0; od < sazeto.size(); od += NajviseUKomadu)
        DodajKomad(png, "IDAT", std::string_view(sazeto).substr(od, NajviseUKomadu));
    DodajKomad(png, "IEND", {});
    return png;
}

} // namespace trabion
