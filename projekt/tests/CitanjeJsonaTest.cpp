// The fast JSON reading against the library's: the same events with the same values for every
// text it takes, in pieces of any size, and for every text it does not take no event the library
// would not have given first.
#include "projekt/CitanjeJsona.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace trabion;

namespace {

// Each event as a line; numbers with every bit of their value.
struct TZapisDogadajaJsona {
    // The events in order, one line each. The two recorders' vectors are compared whole, so a
    // difference in any value, kind or position fails.
    std::vector<std::string> d;

    // %a prints the double in hexadecimal with every bit of its value. Two doubles that differ
    // only in the last bit therefore print differently, which a short decimal form could hide.
    static std::string Hex(double x) {
        char b[64];
        std::snprintf(b, sizeof b, "%a", x);
        return b;
    }
    bool null() { return Dodaj("null"); }
    bool boolean(bool b) { return Dodaj(b ? "true" : "false"); }
    bool number_integer(std::int64_t n) { return Dodaj("i " + std::to_string(n)); }
    bool number_unsigned(std::uint64_t n) { return Dodaj("u " + std::to_string(n)); }
    // The number's raw text is ignored, so only the value read and its kind (integer, unsigned or
    // float) are compared.
    bool number_float(double x, const std::string&) { return Dodaj("f " + Hex(x)); }
    bool string(std::string& s) { return Dodaj("s " + s); }
    bool binary(nlohmann::json::binary_t&) { return Dodaj("binary"); }
    bool start_object(std::size_t) { return Dodaj("{"); }
    bool key(std::string& k) { return Dodaj("k " + k); }
    bool end_object() { return Dodaj("}"); }
    bool start_array(std::size_t) { return Dodaj("["); }
    bool end_array() { return Dodaj("]"); }
    // Returning false makes the library stop at its first error. The events recorded before that
    // error stay in d, and sax_parse then returns false.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }
    // Each handler returns true so the reading goes on to the next event.
    bool Dodaj(std::string s) {
        d.push_back(std::move(s));
        return true;
    }
};

// The results of one text read both ways: uzeto is whether the fast reading took it,
// knjiznicaUzela whether the library did.
struct TCitanjeUsporedba {
    bool uzeto = false;
    std::vector<std::string> brzo, knjiznica;
    bool knjiznicaUzela = false;
};

// The text read both ways, the fast one in pieces of `komad` bytes.
TCitanjeUsporedba ProcitajObaNacina(std::string_view tekst, std::size_t komad) {
    TCitanjeUsporedba r;
    TZapisDogadajaJsona brzo, knjiznica;
    std::size_t i = 0;
    // Hands out the next piece of at most komad bytes and moves i past it. Once the text is used
    // up, every later call gives an empty piece.
    auto dio = [&] {
        const std::string_view d = tekst.substr(std::min(i, tekst.size()), komad);
        i += d.size();
        return d;
    };
    // The fast reading pulls its input piece by piece through dio, while the library reads the
    // whole text at once. Any event that depends on where a piece ends therefore shows up as a
    // difference.
    r.uzeto = CitajJson(dio, brzo);
    r.knjiznicaUzela =
        nlohmann::json::sax_parse(tekst.data(), tekst.data() + tekst.size(), &knjiznica);
    r.brzo = brzo.d;
    r.knjiznica = knjiznica.d;
    return r;
}

void ProvjeriIsto(const std::string& tekst) {
    // Pieces of 1, 2, 3 and 7 bytes split tokens, escapes and multi-byte characters at every
    // possible place. 1 << 16 (65536 bytes) puts most of these texts in a single piece.
    for (const std::size_t komad :
         {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7), std::size_t(1) << 16}) {
        const TCitanjeUsporedba r = ProcitajObaNacina(tekst, komad);
        // ASSERT stops at the first size that fails, so the message names that size.
        ASSERT_TRUE(r.uzeto) << tekst << " u komadima od " << komad;
        ASSERT_TRUE(r.knjiznicaUzela) << tekst;
        ASSERT_EQ(r.brzo, r.knjiznica) << tekst << " u komadima od " << komad;
    }
}

} // namespace

TEST(CitanjeJsona, IstiDogadajiKaoKnjiznica) {
    // The texts cover whitespace and nesting, a leading byte-order mark, every escape, the edges
    // of the 64-bit signed and unsigned ranges, numbers near the limits of double, a bare scalar,
    // and 2000 nested arrays.
    const std::vector<std::string> tekstovi = {
        "{\n \"format\": \"trabion-projekt\",\n \"verzija\": 1,\n \"pozicije\": [\n  {\n"
        "   \"Oznaka\": \"POZ 1\",\n   \"Lsv\": 3.1,\n   \"Presjek\": 2,\n   \"tereti\": []\n  }\n"
        " ]\n}\n",
        "{}",
        "[]",
        " \t\r\n[ {} , [ ] , { \"a\" : [ 1 , { } ] } ] \t\r\n",
        "\xEF\xBB\xBF{\"a\":1}",
        "[true,false,null,\"\",\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]",
        "[\"\\u00e9\\u0000\\u007F\\u0800\\uFFFF\\ud83d\\ude00\\uDBFF\\uDFFF\"]",
        "[\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80"
        "\xF4\x8F\xBF\xBF\x7F\"]",
        "[\"Greda \xC5\xA1\xC4\x8D\xC4\x87\xC5\xBE\xC4\x91 A/1\"]",
        "[0,-0,1,-1,0.0,-0.0,1e2,1E+2,1e-2,-1.5e-3,10,2.50,1.0e0]",
        "[9223372036854775807,9223372036854775808,-9223372036854775808,"
        "-9223372036854775809,18446744073709551615,18446744073709551616,"
        "123456789012345678901234567890]",
        "[0.1,0.2,0.30000000000000004,5e-324,2.2250738585072014e-308,"
        "1.7976931348623157e308,2.4703282292062328e-324]",
        "\"samo tekst\"",
        "42",
        std::string(2000, '[') + std::string(2000, ']'),
    };
    for (const std::string& t : tekstovi)
        ProvjeriIsto(t);
}

// Decimal numbers of every length and exponent: the fast reading's values are the library's
// (strtod's) to the last bit.
TEST(CitanjeJsona, BrojeviKaoKnjiznica) {
    // A fixed seed gives the same 20000 numbers on every run, so a failure can be repeated.
    std::mt19937_64 slucajno(23);
    const auto znamenke = [&](int n) {
        std::string z;
        for (int i = 0; i < n; ++i)
            z += char('0' + slucajno() % 10);
        return z;
    };
    std::string tekst = "[";
    for (int i = 0; i < 20000; ++i) {
        std::string broj = slucajno() % 2 ? "-" : "";
        // In 7 of 8 cases the whole part is a nonzero digit followed by 0 to 19 more digits,
        // otherwise it is a single "0", so no number has a leading zero. Up to 20 digits can go
        // past the largest unsigned 64-bit integer, which covers integers that must turn into
        // doubles.
        broj += slucajno() % 8 ? char('1' + slucajno() % 9) + znamenke(int(slucajno() % 20)) : "0";
        if (slucajno() % 2)
            broj += "." + znamenke(1 + int(slucajno() % 20));
        if (slucajno() % 2) {
            // The value from 0 to 559, less 280, gives exponents from -280 to 279. With at most 20
            // digits on each side of the point, every number lies between 1e-300 and below 1e299,
            // which is within double range.
            const int e = int(slucajno() % 560) - 280;
            broj += (slucajno() % 2 ? "e" : "E") +
                    std::string(e >= 0 && slucajno() % 2 ? "+" : "") + std::to_string(e);
        }
        // A comma goes before every number but the first.
        tekst += (i ? "," : "") + broj;
    }
    tekst += "]";
    ProvjeriIsto(tekst);
}

// What the fast reading does not take it hands back before any event the library would not give:
// its events are the start of the library's.
TEST(CitanjeJsona, NeuzetoOstavljaKnjiznici) {
    // Empty and blank texts, unclosed and misplaced brackets, malformed numbers and literals, bad
    // escapes and lone surrogates, overlong or out-of-range UTF-8, trailing text, NUL bytes, and
    // numbers outside double range.
    const std::vector<std::string> tekstovi = {
        "",
        " ",
        "{",
        "[",
        "[1,]",
        "[,1]",
        "{\"a\"}",
        "{\"a\":}",
        "{\"a\":1,}",
        "{,}",
        "{1:2}",
        "{\"a\" 1}",
        "{\"a\":1 \"b\":2}",
        "[\"a\":1]",
        "[1 2]",
        "01",
        "[01]",
        "-",
        "-a",
        "1.",
        "1.e5",
        "1e",
        "1e+",
        ".5",
        "+1",
        "tru",
        "[truex]",
        "nul",
        "NaN",
        "\"abc",
        std::string("\"a\x01\""),
        "\"\\x\"",
        "\"\\u12G4\"",
        "\"\\ud800\"",
        "\"\\ud800\\u0041\"",
        "\"\\udc00\"",
        "\"\xC0\x80\"",
        "\"\xC1\xBF\"",
        "\"\xE0\x80\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF0\x80\x80\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\x80\"",
        "\"\xC2\"",
        "\"\xE2\x82\"",
        "{} x",
        "{}{}",
        "\xEF\xBB",
        "\xEF\xBB\xBE{}",
        std::string("[1]\0", 4),
        std::string("[\0]", 3),
        std::string("{\"a\":\"\0\"}", 9),
        "[1e400]",
        "[-1e400]",
        "[1e-400]", // the library takes it as 0
        "{\"pozicije\":[{\"Oznaka\":\"A\"},{\"Oznaka\":\"B\"}],\"x\":[1,2,}",
    };
    for (const std::string& t : tekstovi)
        for (const std::size_t komad : {std::size_t(1), std::size_t(3), std::size_t(1) << 16}) {
            const TCitanjeUsporedba r = ProcitajObaNacina(t, komad);
            // The fast reading must refuse every one of these texts, even "[1e-400]", which the
            // library takes.
            EXPECT_FALSE(r.uzeto) << t;
            // The size check must come first: std::equal reads as many library events as the fast
            // reading gave, so it must not run past the end of r.knjiznica.
            ASSERT_LE(r.brzo.size(), r.knjiznica.size()) << t;
            // The fast reading's events must be the start of the library's, so the library can go
            // on from where the fast reading gave up.
            EXPECT_TRUE(std::equal(r.brzo.begin(), r.brzo.end(), r.knjiznica.begin())) << t;
        }
}
