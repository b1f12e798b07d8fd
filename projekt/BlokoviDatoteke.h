// A file handed to the JSON parser a block at a time, so that a big file is never held whole:
//   TBlokovi b(put);
//   Json::sax_parse(TZnakBloka{&b}, TZnakBloka{}, &sax);
#pragma once

#include "foundation/CitanjeDatoteke.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace trabion {

class TBlokovi {
  public:
    // Throws GreskaDatoteke when the file cannot be read (CitanjeDatoteke.h).
    explicit TBlokovi(const std::string& put) : citac_(put) {}

    bool Kraj() { return i_ == duljina_ && !Napuni(); }
    char Znak() const { return blok_[i_]; }
    void Dalje() { ++i_; }
    // The rest of the block at hand, or the next block; empty at the end: the pieces of a reader
    // that takes them whole.
    std::string_view Dio() {
        if (Kraj())
            return {};
        const std::string_view d(blok_.data() + i_, duljina_ - i_);
        i_ = duljina_;
        return d;
    }
    // The bytes handed to the parser so far.
    std::size_t Predano() const { return pocetak_ + i_; }
    // Whether the last byte handed over was a NUL, which the parser takes for the end of the text.
    bool ZadnjiNul() const { return i_ > 0 && blok_[i_ - 1] == '\0'; }

  private:
    bool Napuni() {
        pocetak_ += duljina_;
        duljina_ = citac_.Citaj(blok_.data(), blok_.size());
        i_ = 0;
        return duljina_ > 0;
    }

    TCitacDatoteke citac_;
    std::array<char, 1 << 16> blok_;
    std::size_t pocetak_ = 0, duljina_ = 0, i_ = 0;
};

// The input iterator over the blocks; a default one is the end.
struct TZnakBloka {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    TBlokovi* blokovi = nullptr;

    char operator*() const { return blokovi->Znak(); }
    TZnakBloka& operator++() {
        blokovi->Dalje();
        return *this;
    }
    bool operator==(const TZnakBloka& b) const {
        const auto kraj = [](TBlokovi* k) { return !k || k->Kraj(); };
        return kraj(blokovi) == kraj(b.blokovi);
    }
};

} // namespace trabion
