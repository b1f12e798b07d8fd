/*
 * Turns symbol counts into deflate's length-limited Huffman code lengths, then turns those lengths
 * into canonical codes. DuljineKodova builds a plain Huffman tree over the used symbols, counts
 * the codes at each depth, folds back and rebalances the ones that are too long, then gives the
 * shortest lengths to the most frequent symbols. KanonskiKod numbers the codes from those lengths.
 */
#include "drawing/qt/HuffmanKod.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <utility>

namespace trabion {

std::vector<uint8_t> DuljineKodova(std::vector<uint32_t> frekvencije, int najvise) {
    const int n = int(frekvencije.size());
    // Until two symbols are counted, the lowest-numbered symbols get a count of 1: with only
    // symbol 5 counted, symbol 0 joins it.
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
    // A parent always has a higher index than its children, so its depth is set before theirs are;
    // the root stays at depth 0.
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
    // ukupno is the Kraft sum scaled by 2^najvise. Each pass trades one longest code and one
    // shorter code for two codes one bit longer, which lowers the sum by one. With a limit of 3,
    // depths 1,2,3,4,4 fold to counts 1,1,3 (sum 9), and one pass leaves 1,0,4 (sum 8).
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
    // Lengths go out shortest first down the frequency order, and the stable sort keeps equal
    // counts in symbol order; symbols that were never counted keep length 0.
    std::vector<uint8_t> duljine(std::size_t(n), 0);
    std::size_t i = 0;
    for (int d = 1; d <= najvise; ++d)
        for (int k = 0; k < koliko[std::size_t(d)]; ++k)
            duljine[std::size_t(simboli[i++])] = uint8_t(d);
    return duljine;
}

THuffmanKod KanonskiKod(std::vector<uint8_t> duljine) {
    std::array<uint16_t, 16> broj{}, sljedeci{};
    for (uint8_t d : duljine)
        ++broj[d];
    broj[0] = 0;
    for (int d = 1, k = 0; d < 16; ++d) {
        // Each length's first code follows the previous length's codes, one bit longer: lengths
        // 2,1,3,3 for symbols 0 to 3 give the codes 10, 0, 110 and 111.
        k = (k + broj[std::size_t(d - 1)]) << 1;
        sljedeci[std::size_t(d)] = uint16_t(k);
    }
    THuffmanKod kod{std::move(duljine), {}};
    kod.kodovi.resize(kod.duljine.size());
    for (std::size_t s = 0; s < kod.duljine.size(); ++s) {
        const int d = kod.duljine[s];
        if (d == 0)
            continue;
        // The code is reversed so that its first bit goes out lowest, as TBitovi writes.
        unsigned c = sljedeci[std::size_t(d)]++, obrnut = 0;
        for (int b = 0; b < d; ++b, c >>= 1)
            obrnut = (obrnut << 1) | (c & 1);
        kod.kodovi[s] = uint16_t(obrnut);
    }
    return kod;
}

} // namespace trabion
