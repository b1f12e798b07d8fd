/*
 * Tests the text, document and CSV renderings of designed positions. SirinaStupcaOznake sets the
 * mark column width from a mark, and a short mark gives SirinaOznake. The header and every row are
 * laid out with that one width so the columns line up. Rows for positions without a valid design
 * show their reason, shortened in the text table. CSV cells are guarded against being read as
 * spreadsheet formulas.
 */
#include "projekt/TablicaRezultata.h"

#include "engine/Tablice.h"
#include "projekt/CsvUlaza.h"

#include <gtest/gtest.h>

#include <string>

using namespace trabion;

namespace {

TPozicijaProjekta Proracunata(const std::string& oznaka) {
    TPozicijaProjekta P;
    ZadaniUlaz(P.Ulaz);
    P.Ulaz.Oznaka = oznaka;
    ProracunajPoziciju(P);
    return P;
}

TEST(TablicaRezultata, ALongMarkWidensTheColumnForEveryRow) {
    const std::string duga = "Greda prizemlja uz stubište 12"; // 30 characters
    const std::size_t sirina = SirinaStupcaOznake(duga);
    // Thirty characters give a width of 31, one more than the mark, leaving a space before the
    // next column.
    EXPECT_EQ(sirina, 31u);
    EXPECT_EQ(SirinaStupcaOznake("POZ 1"), SirinaOznake);
    const std::string zaglavlje = ZaglavljeTablice(sirina);
    // The header's second column starts exactly at the width.
    EXPECT_EQ(zaglavlje.find("Presjek"), sirina);
    const struct {
        std::string oznaka;
        std::size_t znakova;
    } slucajevi[] = {{duga, 30}, {"POZ 1", 5}, {"Ž", 1}};
    std::string ostatak; // the same beam gives the same columns after the mark
    for (const auto& s : slucajevi) {
        const std::string red = RedTablice(Proracunata(s.oznaka), '.', sirina);
        ASSERT_TRUE(red.starts_with(s.oznaka));
        // Padding counts characters, not bytes: Ž is two bytes but pads as one, so s.znakova plus
        // the spaces equals the width.
        const std::string iza = red.substr(s.oznaka.size());
        const std::size_t praznina = iza.find_first_not_of(' ');
        EXPECT_EQ(s.znakova + praznina, sirina) << red;
        if (ostatak.empty())
            ostatak = iza.substr(praznina);
        // Every row is the same beam, so everything after the padding must match the first row's
        // text.
        EXPECT_EQ(iza.substr(praznina), ostatak) << red;
    }
    EXPECT_EQ(ZaglavljeTablice(), ZaglavljeTablice(SirinaOznake));
}

TEST(TablicaRezultata, APositionWithoutDesignShowsItsShortenedReason) {
    TPozicijaProjekta P = Proracunata("P1");
    P.Stanje = StanjePozicije::NeispravanUlaz;
    P.Poruka = "Oznaka pozicije može imati najviše 100 znakova.";
    EXPECT_TRUE(RedTablice(P, '.').ends_with("  neispravan ulaz: " + P.Poruka));

    P.Poruka = "Zrno agregata mora biti veće od 0, a zadani koeficijent puzanja i beff ne smiju "
               "biti negativni.";
    // A long message is cut and ends with an ellipsis in the text row.
    const std::string red = RedTablice(P, '.');
    const std::string kraj = "neispravan ulaz: Zrno agregata mora biti veće od 0, a zadani "
                             "koeficijent puz…";
    EXPECT_TRUE(red.ends_with(kraj)) << red;
    // the document's table keeps the whole message
    EXPECT_EQ(CelijeReda(P, '.')[3], "neispravan ulaz: " + P.Poruka);
}

TEST(TablicaRezultata, CsvMarksThatReadAsFormulasStayText) {
    const struct {
        const char* oznaka;
        const char* polje;
    } slucajevi[] = {
        {"=1+2", "'=1+2"}, {"+P1", "'+P1"}, {"-P1", "'-P1"},           {"@SUM(A1)", "'@SUM(A1)"},
        {"P-1", "P-1"},    {"'P1", "'P1"},  {"=A1;B1", "\"'=A1;B1\""},
    };
    // A leading =, +, - or @ gets an apostrophe in front. A dash inside the mark or an apostrophe
    // already in front is left alone. A field containing the ; separator is also quoted.
    for (const auto& s : slucajevi)
        EXPECT_TRUE(RedCsv(Proracunata(s.oznaka), ',').starts_with(std::string(s.polje) + ";"))
            << s.oznaka;
}

} // namespace
