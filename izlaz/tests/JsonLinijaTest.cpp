#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "izlaz/Json.h"
#include "projekt/JsonUlaza.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using namespace trabion;

// The line is written without the library's tree: it must be what the library writes of the same
// values, for the numbers and texts that read back differently or need escapes.
TEST(JsonLinija, EqualsTheLibrarysDumpOfTheSameObject) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    const double posebni[] = {0.0,
                              -0.0,
                              0.1,
                              1e-7,
                              123456789012345.0,
                              1e15,
                              -2.5e300,
                              5e-324,
                              std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::infinity()};
    R.xSpona.assign(std::begin(posebni), std::end(posebni));
    R.Leff = std::nan("");
    U.Oznaka = "A\"\\\x01\tŽ\xff";
    R.Pozicije[0].Naziv = "\xc3";
    R.Upozorenja = "- prva\r\n- druga";
    const std::string linija = JsonLinija(U, R);
    const auto j = nlohmann::ordered_json::parse(linija);
    EXPECT_EQ(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), linija);
    EXPECT_NE(linija.find("\"xSpona\":" + nlohmann::json(R.xSpona).dump() + ","), std::string::npos)
        << "doubles as the library writes them";
    EXPECT_TRUE(j["rez"]["Leff"].is_null());
    EXPECT_EQ(j["rez"]["xSpona"].size(), std::size(posebni));
    EXPECT_EQ(j["rez"]["Pozicije"].size(), 6u);
}

// The input is written field by field: it must be the library's dump of JsonUlaza, whatever the
// mark, the numbers and the extra loads.
// Whole numbers, written without the library's search, as the library writes them: small ones,
// both sides of 2^52, 2^53 and 10^15, and whole numbers with many trailing zeros.
TEST(JsonLinija, WholeNumbersAsTheLibraryWritesThem) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    for (int i = -20000; i <= 20000; ++i)
        R.xSpona.push_back(i);
    for (const double granica : {0x1p52, 0x1p53, 1e15, 1e14, 1e16})
        for (int i = -300; i <= 300; ++i)
            R.xSpona.push_back(std::nextafter(granica, 0.0) + i);
    for (double p = 1; p < 1e17; p *= 10)
        for (const double m : {1.0, 7.0, 123.0, 999.0, 4503599.0, 123456789.0})
            for (const double znak : {1.0, -1.0})
                R.xSpona.push_back(znak * m * p);
    R.xSpona.push_back(-0.0);
    const std::string linija = JsonLinija(U, R);
    EXPECT_NE(linija.find("\"xSpona\":" + nlohmann::json(R.xSpona).dump() + ","),
              std::string::npos);
}

TEST(JsonLinija, UlazJeJsonUlaza) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    const auto ulaz = [](const TUlaz& u) {
        return JsonUlaza(u, OpsegUlaza::SvaPolja)
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::vector<TUlaz> ulazi;
    for (const char* oznaka : {"POZ 1", "", "a/b 'x' ~", "\"", "\\", "\x7f", "Ž", "\xff", "\t"}) {
        U.Oznaka = oznaka;
        ulazi.push_back(U);
    }
    U.Lsv = 0.1 + 0.2;
    U.g = -0.0;
    U.q = 1e21;
    U.KlasaCementa = 'R';
    U.VlastitaTezina = false;
    U.tereti = {{TDjelovanje::Q, TVrstaTereta::Dio, 2.5, 1.25, 3.0},
                {TDjelovanje::G, TVrstaTereta::Sila, 10, 0.5, std::nullopt}};
    ulazi.push_back(U);
    for (const TUlaz& u : ulazi) {
        const std::string linija = JsonLinija(u, R);
        EXPECT_EQ(linija.substr(0, linija.find(",\"rez\":")), "{\"ulaz\":" + ulaz(u)) << u.Oznaka;
    }
}
