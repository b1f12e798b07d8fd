/*
 * Keeps each text's measurement and glyph offsets, keyed by text, height and weight, in two maps
 * behind one mutex. Zapamti looks the key up, measures on a miss and stores the answer, for both
 * kinds of answer. QtMjerenje wraps the one Qt measurer in this memory.
 */
#include "drawing/qt/PamcenoMjerenje.h"

#include "drawing/qt/CanvasRisac.h"

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace trabion {

// The remembered measurements' key and map are named outside an anonymous namespace, as the
// class's own record holds them.
struct TKljucMjere {
    std::u16string tekst;
    int visina = 0;
    bool podebljano = false;
    bool operator==(const TKljucMjere&) const = default;
};

struct THashKljucaMjere {
    std::size_t operator()(const TKljucMjere& k) const {
        const std::size_t h = std::hash<std::u16string>{}(k.tekst);
        // Height and weight fold into one number, visina*2 plus the weight, so bold and regular
        // text at one height hash apart.
        return h ^ (std::size_t(k.visina) * 2 + std::size_t(k.podebljano)) * 0x9E3779B97F4A7C15u;
    }
};

template <class V> using TMapaMjera = std::unordered_map<TKljucMjere, V, THashKljucaMjere>;

namespace {

// About 200 bytes a text: a few megabytes at most.
constexpr std::size_t NajviseTekstova = 16384;

// The answer for `k`, measured by `mjeri` outside the lock the first time.
template <class V, class F>
V Zapamti(std::mutex& brava, TMapaMjera<V>& mapa, TKljucMjere k, F&& mjeri) {
    {
        const std::lock_guard<std::mutex> zakljucano(brava);
        if (const auto it = mapa.find(k); it != mapa.end())
            return it->second;
    }
    // The measurement runs with no lock held, so other threads are not kept waiting. If two
    // threads miss the same key, both measure it, and emplace keeps whichever answer was stored
    // first.
    V v = mjeri();
    const std::lock_guard<std::mutex> zakljucano(brava);
    // At the limit all the answers are dropped at once, not just the oldest.
    if (mapa.size() >= NajviseTekstova)
        mapa.clear();
    mapa.emplace(std::move(k), v);
    return v;
}

} // namespace

struct TPamcenoMjerenje::TZapamceno {
    std::mutex brava;
    TMapaMjera<TMjeraTeksta> mjere;
    TMapaMjera<std::vector<double>> pomaci;
};

TPamcenoMjerenje::TPamcenoMjerenje(const TMjerenjeTeksta& mjerenje)
    : mjerenje_(mjerenje), zapamceno_(std::make_unique<TZapamceno>()) {}

// The destructor is defaulted here, where TZapamceno is complete, because the unique_ptr has to
// delete it.
TPamcenoMjerenje::~TPamcenoMjerenje() = default;

TMjeraTeksta TPamcenoMjerenje::Izmjeri(const std::u16string& tekst, int visina,
                                       bool podebljano) const {
    return Zapamti(zapamceno_->brava, zapamceno_->mjere, {tekst, visina, podebljano},
                   [&] { return mjerenje_.Izmjeri(tekst, visina, podebljano); });
}

std::vector<double> TPamcenoMjerenje::Pomaci(const std::u16string& tekst, int visina,
                                             bool podebljano) const {
    return Zapamti(zapamceno_->brava, zapamceno_->pomaci, {tekst, visina, podebljano},
                   [&] { return mjerenje_.Pomaci(tekst, visina, podebljano); });
}

const TMjerenjeTeksta& QtMjerenje() {
    static const TQtMjerenjeTeksta qt;
    // This is made after qt and destroyed before it, so the reference it holds stays valid.
    static const TPamcenoMjerenje pamceno(qt);
    return pamceno;
}

} // namespace trabion
