/*
 * Checks that CitajPolja turns named text fields into a beam input that starts from the default
 * beam. A text it refuses must throw GreskaUlaza with exactly the expected message. A text it
 * accepts must give whole numbers written in any notation, a trimmed mark, and enumerated fields
 * read from the name of their choice.
 */
#include "projekt/CitanjePolja.h"

#include "engine/Greska.h"
#include "engine/Tablice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace trabion;

namespace {

// Every case starts from the default beam's input filled by ZadaniUlaz, so a field the map leaves
// out keeps its default.
TUlaz Procitaj(const std::map<std::string, std::string>& polja) {
    TUlaz zadani;
    ZadaniUlaz(zadani);
    return CitajPolja(polja, zadani);
}

// A refused case: the fields as typed and the exact message GreskaUlaza must carry.
struct Odbijeno {
    std::map<std::string, std::string> polja;
    std::string poruka;
};

} // namespace

TEST(CitajPolja, OdbijeniUnosi) {
    const std::string cijeli = "Broj šipki mora biti cijeli broj.";
    // The first three cases show that a count is refused when it is not whole, whether it uses a
    // dot or a comma. The fourth shows 1000 as the first count too large. The last three show that
    // a repeated value is cut to 40 characters followed by "…", even when it is a million bytes
    // long.
    for (const Odbijeno& s : std::initializer_list<Odbijeno>{
             // a count is whole, however near the next whole number it lies
             {{{"BrojDonjih", "998.6"}}, cijeli},
             {{{"BrojDonjih", "999,4"}}, cijeli},
             {{{"BrojGornjih", "2.5"}}, cijeli},
             {{{"BrojDonjih", "1000"}}, "Broj šipki može biti najviše 999."},
             {{{"Oznaka", "A\nZADOVOLJAVA"}},
              "Oznaka pozicije ne smije sadržavati kontrolne znakove."},
             {{{"Oznaka", std::string("A\0B", 3)}},
              "Oznaka pozicije ne smije sadržavati kontrolne znakove."},
             {{{"Oznaka", "A\x1b[31mB"}}, "Oznaka pozicije ne smije sadržavati kontrolne znakove."},
             // a value repeated in a message is cut at 40 characters
             {{{"Lsv", std::string(1'000'000, '5') + "x"}},
              "Neispravan broj: \"" + std::string(40, '5') + "…\" (Svijetli raspon Lsv [m])"},
             {{{"Presjek", std::string(45, 'T')}},
              "Neispravna vrijednost: Presjek=\"" + std::string(40, 'T') + "…\""},
             {{{std::string(41, 'X'), "1"}}, "Nepoznato polje: " + std::string(40, 'X') + "…"},
         }) {
        // ADD_FAILURE rather than an ASSERT keeps the loop going, so one accepted case does not
        // hide the results of the later ones.
        try {
            Procitaj(s.polja);
            ADD_FAILURE() << s.poruka << ": accepted";
        } catch (const GreskaUlaza& e) {
            // The whole message text is compared, so any change to its wording or punctuation
            // fails here.
            EXPECT_EQ(e.what(), s.poruka);
        }
    }
}

TEST(CitajPolja, CijeliBrojeviUBiloKojemZapisuIObrezanaOznaka) {
    // "4.0" and "1e1" are whole, so they give 4 and 10. The mark and the section name are trimmed
    // of spaces and tabs before they are read.
    const TUlaz U = Procitaj({{"BrojDonjih", "4.0"},
                              {"BrojGornjih", "1e1"},
                              {"Oznaka", "  P1 \t"},
                              {"Presjek", " poluT "},
                              {"RazredBetona", "C30/37"}});
    EXPECT_EQ(U.BrojDonjih, 4);
    EXPECT_EQ(U.BrojGornjih, 10);
    EXPECT_EQ(U.Oznaka, "P1");
    EXPECT_EQ(U.Presjek, 2);
    EXPECT_EQ(U.RazredBetona, 2);
}
