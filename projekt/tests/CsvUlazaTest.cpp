/*
 * Checks three things: reading CSV input into beam rows, writing CSV fields, and laying out the
 * results table. The CSV reader hands each data row to a callback as a TRedCsv that carries its
 * line, its input and an error text. A bad row gets its own error while the other rows are still
 * read, and a bad header throws GreskaUlaza for the whole text. The writing tests check that a
 * field is quoted only when its own text needs it, and that table and CSV rows line up with their
 * headers.
 */
#include "projekt/CsvUlaza.h"
#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "projekt/TablicaRezultata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace trabion;

namespace {

// Collects every row the reader hands to the callback, in order.
std::vector<TRedCsv> Redovi(std::string_view tekst) {
    std::vector<TRedCsv> r;
    CitajCsvUlaza(tekst, [&](const TRedCsv& red) { r.push_back(red); });
    return r;
}

} // namespace

// The separator is taken from the header: a comma, or a semicolon with a decimal comma. The cases
// also cover a byte-order mark, doubled quotes inside a quoted field, spaces around names and
// values, and a blank trailing line that gives no row.
TEST(CsvUlaza, SeparatorFromTheHeaderQuotesAndDefaults) {
    TUlaz zadani;
    ZadaniUlaz(zadani);
    struct Slucaj {
        const char* tekst;
        const char* oznaka;
        double Lsv;
    };
    for (const Slucaj& s : {
             Slucaj{"Oznaka,Lsv\nG1,5.5\n", "G1", 5.5},
             Slucaj{"Oznaka;Lsv\r\nG1;5,5\r\n", "G1", 5.5},
             Slucaj{"\xEF\xBB\xBFOznaka;Lsv\n\"G;\"\"1\"\"\";\"5,5\"", "G;\"1\"", 5.5},
             Slucaj{"Lsv , Oznaka\n5.5, G1 \n\n", "G1", 5.5},
         }) {
        const auto r = Redovi(s.tekst);
        ASSERT_EQ(r.size(), 1u) << s.tekst;
        EXPECT_EQ(r[0].Greska, "") << s.tekst;
        EXPECT_EQ(r[0].Red, 2u);
        EXPECT_EQ(r[0].Ulaz.Oznaka, s.oznaka);
        EXPECT_EQ(r[0].Ulaz.Lsv, s.Lsv);
        // None of the headers has a column h, so h must equal the default beam's value.
        EXPECT_EQ(r[0].Ulaz.h, zadani.h) << "a missing column takes the default";
    }
}

TEST(CsvUlaza, BadRowsNameTheirFieldAndTheOthersAreRead) {
    const auto r = Redovi("Oznaka,Presjek,Lsv\n"
                          "\"A\nB\",0,5\n" // a quoted line break: the next row starts on line 4
                          "C,7,5\n"
                          "D,0\n"
                          "E,0,6\n"
                          "\"F\"x,0,6\n");
    // Five rows give five TRedCsv. The bad rows are handed on with their error, so they do not
    // stop the rows after them.
    ASSERT_EQ(r.size(), 5u);
    // read whole, but a mark holds no line break
    EXPECT_EQ(r[0].Greska, "Oznaka pozicije ne smije sadržavati kontrolne znakove.");
    EXPECT_EQ(r[1].Red, 4u);
    EXPECT_EQ(r[1].Ulaz.Oznaka, "C");
    // Presjek 7 is not one of the section choices, and the message must name the field.
    EXPECT_NE(r[1].Greska.find("Presjek"), std::string::npos) << r[1].Greska;
    // Row D has 2 fields against the header's 3.
    EXPECT_EQ(r[2].Greska, "red ima 2 polja, a zaglavlje 3.");
    EXPECT_EQ(r[3].Greska, "");
    EXPECT_EQ(r[3].Ulaz.Lsv, 6);
    // Text after a closing quote, as in "F"x, makes the quotes invalid.
    EXPECT_EQ(r[4].Greska, "neispravni navodnici.");
}

TEST(CsvUlaza, HeaderErrorsRejectTheFile) {
    // The file is refused for an empty text, an unknown column name, a column named twice, or a
    // quote left open in the header.
    for (const char* tekst : {"", "Oznaka,Duljina\nA,5\n", "Lsv,Lsv\n5,6\n", "\"Lsv\n"})
        EXPECT_THROW(Redovi(tekst), GreskaUlaza) << tekst;
}

// A field is quoted when it holds the separator, a quote or a line break, and each quote inside is
// doubled. "3,5" is left bare when the separator is ';'.
TEST(PoljeCsv, QuotedOnlyWhenNeeded) {
    EXPECT_EQ(PoljeCsv("POZ 1", ';'), "POZ 1");
    EXPECT_EQ(PoljeCsv("3,5", ','), "\"3,5\"");
    EXPECT_EQ(PoljeCsv("3,5", ';'), "3,5");
    EXPECT_EQ(PoljeCsv("a\"b", ','), "\"a\"\"b\"");
    EXPECT_EQ(PoljeCsv("a\nb", ','), "\"a\nb\"");
}

// A field quoted in place looks only at its own text: the row's fields before it stay as written.
TEST(PoljeCsv, InPlaceOnlyTheFieldsOwnText) {
    struct Slucaj {
        const char* prije;
        const char* polje;
        char z;
        const char* red;
    };
    for (const Slucaj& s : {Slucaj{"\"a,b\",", "c", ',', "\"a,b\",c"},
                            {"x;", "3,5", ';', "x;3,5"},
                            {"x,", "3,5", ',', "x,\"3,5\""},
                            {"\"q\"\"\";", "a\"b\r", ';', "\"q\"\"\";\"a\"\"b\r\""},
                            {"a,", "", ',', "a,"}}) {
        std::string red = std::string(s.prije) + s.polje;
        // Quotes the field that starts at the given byte offset, within the row itself.
        UPoljeCsv(red, std::string_view(s.prije).size(), s.z);
        // The cases show that a quoted field before the offset is left untouched, that a carriage
        // return also forces quoting, and that an empty field stays empty.
        EXPECT_EQ(red, s.red) << s.prije << s.polje;
    }
}

TEST(TablicaRezultata, ColumnsLineUpAndRowsWithoutDesignShowTheirState) {
    TPozicijaProjekta P;
    ZadaniUlaz(P.Ulaz);
    P.Ulaz.Oznaka = "POZ Đ1";
    // The position is designed first, so its row shows results.
    ProracunajPoziciju(P);
    const std::string zaglavlje = ZaglavljeTablice();
    const std::string red = RedTablice(P, ',');
    // The mark's "Đ" is one character but two bytes, so the row's section text starts one byte
    // after the header's Presjek column. This holds only if the columns are padded by characters,
    // not by bytes.
    EXPECT_EQ(red.find("T "), zaglavlje.find("Presjek") + 1) << "Đ is one character, two bytes";
    EXPECT_NE(red.find("da          "), std::string::npos) << red;

    P.Ulaz.Oznaka = "dugačka oznaka pozicije";
    P.Stanje = StanjePozicije::NeispravanUlaz;
    // The mark takes 24 bytes (č takes two), so the first 25 bytes are the whole mark and one
    // space.
    EXPECT_EQ(RedTablice(P, '.').substr(0, 25), "dugačka oznaka pozicije ");
    // A row with invalid input ends with the text of its state in place of results.
    EXPECT_TRUE(RedTablice(P, '.').ends_with("neispravan ulaz"));
    const std::string csv = RedCsv(P, ',');
    const std::string zaglavljeCsv = ZaglavljeCsv(',');
    // With ',' passed, the row has as many semicolons as the CSV header, so every value stays
    // under its column.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), ';'),
              std::count(zaglavljeCsv.begin(), zaglavljeCsv.end(), ';'));
}
