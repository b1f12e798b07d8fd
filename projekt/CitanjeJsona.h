// A JSON reader for the project file's common case: it hands the events of a text read in
// pieces to a handler with nlohmann-json's SAX interface (null, boolean, number_integer,
// number_unsigned, number_float, string, start_object, key, end_object, start_array, end_array),
// in the order and with the values the library gives, and builds no values and keeps no token.
// It stops with false at the first byte it does not take: anything that is not JSON, and what
// the library reads in a way of its own (a NUL byte, a number beyond double's range). The caller
// then reads the text with the library, whose messages and places are the file's.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trabion {

// `dio()` hands the next piece of the text as a std::string_view, empty at its end.
template <class Dio, class Sax> class TCitanjeJsona {
  public:
    TCitanjeJsona(Dio& dio, Sax& sax) : dio_(dio), sax_(sax) {}

    // Whether the text is one JSON value, its events all handed on.
    bool Citaj() {
        if (Znak() == 0xEF && !(Preskoci(0xEF) && Preskoci(0xBB) && Preskoci(0xBF)))
            return false;
        for (;;) {
            const Procitano v = Vrijednost();
            if (v == Procitano::Ne)
                return false;
            if (v == Procitano::Otvoreno)
                continue;
            // the ends of objects and arrays after the value, up to the next value
            for (;;) {
                Razmak();
                if (otvoreni_.empty())
                    return Znak() == Kraj;
                const bool objekt = otvoreni_.back();
                const int c = Znak();
                if (c == ',') {
                    ++p_;
                    if (objekt && !Kljuc())
                        return false;
                    break;
                }
                if (c != (objekt ? '}' : ']'))
                    return false;
                ++p_;
                otvoreni_.pop_back();
                if (objekt)
                    sax_.end_object();
                else
                    sax_.end_array();
            }
        }
    }

  private:
    static constexpr int Kraj = -1;

    // What a value's reading ended with: not JSON, a whole value, an object or array opened
    // whose first value follows (read in the loop, so that no nesting deepens the stack).
    enum class Procitano { Ne, Da, Otvoreno };

    // The byte at the reading place, Kraj at the text's end.
    int Znak() {
        if (p_ == kraj_ && !Napuni())
            return Kraj;
        return static_cast<unsigned char>(*p_);
    }

    // The next piece at hand; false at the text's end.
    bool Napuni() {
        const std::string_view d = dio_();
        p_ = d.data();
        kraj_ = p_ + d.size();
        return !d.empty();
    }

    // Moves past the bytes `uvjet` takes, a piece at a time.
    template <class Uvjet> void PreskociSve(const Uvjet& uvjet) {
        do
            while (p_ != kraj_ && uvjet(*p_))
                ++p_;
        while (p_ == kraj_ && Napuni());
    }

    bool Preskoci(int c) {
        if (Znak() != c)
            return false;
        ++p_;
        return true;
    }

    void Razmak() {
        PreskociSve([](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    }

    // A scalar, or the start of an object or array (its first key read).
    Procitano Vrijednost() {
        Razmak();
        switch (Znak()) {
        case '{':
            ++p_;
            sax_.start_object(std::size_t(-1));
            Razmak();
            if (Preskoci('}')) {
                sax_.end_object();
                return Procitano::Da;
            }
            otvoreni_.push_back(true);
            return Kljuc() ? Procitano::Otvoreno : Procitano::Ne;
        case '[':
            ++p_;
            sax_.start_array(std::size_t(-1));
            Razmak();
            if (Preskoci(']')) {
                sax_.end_array();
                return Procitano::Da;
            }
            otvoreni_.push_back(false);
            return Procitano::Otvoreno;
        case '"':
            if (!Tekst())
                return Procitano::Ne;
            sax_.string(tekst_);
            return Procitano::Da;
        case 't':
            if (!Rijec("true"))
                return Procitano::Ne;
            sax_.boolean(true);
            return Procitano::Da;
        case 'f':
            if (!Rijec("false"))
                return Procitano::Ne;
            sax_.boolean(false);
            return Procitano::Da;
        case 'n':
            if (!Rijec("null"))
                return Procitano::Ne;
            sax_.null();
            return Procitano::Da;
        default:
            return Broj() ? Procitano::Da : Procitano::Ne;
        }
    }

    bool Rijec(std::string_view rijec) {
        for (const char c : rijec)
            if (!Preskoci(static_cast<unsigned char>(c)))
                return false;
        return true;
    }

    // A key and its colon; the key is handed on before the colon is read, as the library does.
    bool Kljuc() {
        Razmak();
        if (Znak() != '"' || !Tekst())
            return false;
        sax_.key(tekst_);
        Razmak();
        return Preskoci(':');
    }

    // A string from its opening quote into tekst_, escapes decoded and UTF-8 checked.
    bool Tekst() {
        ++p_;
        tekst_.clear();
        for (;;) {
            // a run of plain ASCII within the piece at hand
            const char* pocetak = p_;
            while (p_ != kraj_ && *p_ >= 0x20 && *p_ != '"' && *p_ != '\\')
                ++p_;
            tekst_.append(pocetak, std::size_t(p_ - pocetak));
            const int c = Znak();
            if (c == Kraj || c < 0x20)
                return false;
            ++p_;
            if (c == '"')
                return true;
            if (c == '\\') {
                if (!Izlaz())
                    return false;
            } else if (c >= 0x80) {
                if (!Utf8(c))
                    return false;
            } else {
                tekst_ += char(c);
            }
        }
    }

    // A multi-byte UTF-8 sequence from its first byte c, as Unicode's table of well-formed
    // sequences allows.
    bool Utf8(int c) {
        int dalje = 0, od = 0x80, doo = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            dalje = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            dalje = 2;
            od = c == 0xE0 ? 0xA0 : 0x80;
            doo = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            dalje = 3;
            od = c == 0xF0 ? 0x90 : 0x80;
            doo = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        tekst_ += char(c);
        for (int i = 0; i < dalje; ++i) {
            const int d = Znak();
            if (d < od || d > doo)
                return false;
            tekst_ += char(d);
            ++p_;
            od = 0x80;
            doo = 0xBF;
        }
        return true;
    }

    // The escape after a backslash.
    bool Izlaz() {
        const int c = Znak();
        if (c == Kraj)
            return false;
        ++p_;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            tekst_ += char(c);
            return true;
        case 'b':
            tekst_ += '\b';
            return true;
        case 'f':
            tekst_ += '\f';
            return true;
        case 'n':
            tekst_ += '\n';
            return true;
        case 'r':
            tekst_ += '\r';
            return true;
        case 't':
            tekst_ += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        long tocka = Hex4();
        if (tocka >= 0xDC00 && tocka <= 0xDFFF)
            return false;
        if (tocka >= 0xD800 && tocka <= 0xDBFF) { // a surrogate pair
            if (!Preskoci('\\') || !Preskoci('u'))
                return false;
            const long niza = Hex4();
            if (niza < 0xDC00 || niza > 0xDFFF)
                return false;
            tocka = 0x10000 + ((tocka - 0xD800) << 10) + (niza - 0xDC00);
        }
        if (tocka < 0)
            return false;
        if (tocka < 0x80) {
            tekst_ += char(tocka);
        } else if (tocka < 0x800) {
            tekst_ += char(0xC0 | (tocka >> 6));
            tekst_ += char(0x80 | (tocka & 0x3F));
        } else if (tocka < 0x10000) {
            tekst_ += char(0xE0 | (tocka >> 12));
            tekst_ += char(0x80 | ((tocka >> 6) & 0x3F));
            tekst_ += char(0x80 | (tocka & 0x3F));
        } else {
            tekst_ += char(0xF0 | (tocka >> 18));
            tekst_ += char(0x80 | ((tocka >> 12) & 0x3F));
            tekst_ += char(0x80 | ((tocka >> 6) & 0x3F));
            tekst_ += char(0x80 | (tocka & 0x3F));
        }
        return true;
    }

    // Four hex digits; -1 when they are not.
    long Hex4() {
        long n = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = Znak();
            int z = 0;
            if (c >= '0' && c <= '9')
                z = c - '0';
            else if (c >= 'a' && c <= 'f')
                z = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                z = c - 'A' + 10;
            else
                return -1;
            ++p_;
            n = n * 16 + z;
        }
        return n;
    }

    void Znamenke() {
        do {
            const char* pocetak = p_;
            while (p_ != kraj_ && *p_ >= '0' && *p_ <= '9')
                ++p_;
            broj_.append(pocetak, std::size_t(p_ - pocetak));
        } while (p_ == kraj_ && Napuni());
    }

    bool Znamenka() {
        const int c = Znak();
        if (c < '0' || c > '9')
            return false;
        Znamenke();
        return true;
    }

    // A number, as long as the grammar lets it run (a 0 takes no more digits). One without a
    // fraction or exponent is whole when it fits 64 bits: signed when negative, else unsigned.
    bool Broj() {
        broj_.clear();
        if (Znak() == '-') {
            broj_ += '-';
            ++p_;
        }
        const int prva = Znak();
        if (prva == '0') {
            broj_ += '0';
            ++p_;
        } else if (!Znamenka()) {
            return false;
        }
        bool cijeli = true;
        if (Znak() == '.') {
            broj_ += '.';
            ++p_;
            if (!Znamenka())
                return false;
            cijeli = false;
        }
        if (const int e = Znak(); e == 'e' || e == 'E') {
            broj_ += char(e);
            ++p_;
            if (const int s = Znak(); s == '+' || s == '-') {
                broj_ += char(s);
                ++p_;
            }
            if (!Znamenka())
                return false;
            cijeli = false;
        }
        const char* b = broj_.data();
        const char* k = b + broj_.size();
        if (cijeli && broj_[0] == '-') {
            std::int64_t n = 0;
            if (std::from_chars(b, k, n).ec == std::errc()) {
                sax_.number_integer(n);
                return true;
            }
        } else if (cijeli) {
            std::uint64_t n = 0;
            if (std::from_chars(b, k, n).ec == std::errc()) {
                sax_.number_unsigned(n);
                return true;
            }
        }
        // correctly rounded, as strtod; a value out of range is left to the library
        double x = 0;
        if (!Kratki(x) && std::from_chars(b, k, x).ec != std::errc())
            return false;
        sax_.number_float(x, broj_);
        return true;
    }

    // A number of at most 15 digits and no exponent: its digits and 10^decimals are exact
    // doubles, so their quotient is the correctly rounded value.
    bool Kratki(double& x) const {
        static constexpr double Potencije[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::uint64_t znamenke = 0;
        int broj = 0, decimala = 0;
        bool tocka = false;
        for (const char c : broj_) {
            if (c == '.') {
                tocka = true;
            } else if (c >= '0' && c <= '9') {
                znamenke = znamenke * 10 + std::uint64_t(c - '0');
                ++broj;
                decimala += tocka;
            } else if (c != '-') {
                return false;
            }
        }
        if (broj > 15)
            return false;
        x = double(znamenke) / Potencije[decimala];
        if (broj_[0] == '-')
            x = -x;
        return true;
    }

    Dio& dio_;
    Sax& sax_;
    const char* p_ = nullptr;
    const char* kraj_ = nullptr;
    std::vector<bool> otvoreni_; // the open objects (true) and arrays, innermost last
    std::string tekst_, broj_;
};

// Reads the text that `dio` hands in pieces into `sax`; false where the library must read it.
template <class Dio, class Sax> bool CitajJson(Dio& dio, Sax& sax) {
    return TCitanjeJsona<Dio, Sax>(dio, sax).Citaj();
}

} // namespace trabion
