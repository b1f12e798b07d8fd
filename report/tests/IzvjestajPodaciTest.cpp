// The project's data at the opening of the report and on the project report's title page.
#include "Pomoc.h"

#include "engine/Tablice.h"
#include "projekt/Projekt.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"
#include "testsupport/Primjeri.h"

#include <gtest/gtest.h>

namespace trabion {
namespace {

using Linije = std::vector<std::string>;

TPodaciProjekta SviPodaci() {
    TPodaciProjekta d;
    d.Naziv = "Kat 4";
    d.Gradjevina = "Stambena zgrada \"Lipa\"";
    d.Investitor = "Grad Zagreb & partneri";
    d.Projektant = "I. Horvat, dipl. ing. građ.";
    d.BrojProjekta = "T-12/2026";
    return d;
}

TDocxDokument Izvjestaj(const TPodaciProjekta& podaci) {
    TDocxWord word;
    IzvjestajUWord(word, test::Zadani(), test::RezultatTGrede(), {}, ',', podaci);
    return word.Dokument();
}

Linije Pocetak(const TDocxDokument& d, std::size_t n) {
    const Linije tijelo = test::Tijelo(d);
    return Linije(tijelo.begin(), tijelo.begin() + long(std::min(n, tijelo.size())));
}

const std::string Opis = "N|Prosta greda, T-presjek, jednoliko opterećenje. Proračun prema "
                         "HRN EN 1992-1-1.";

TEST(IzvjestajPodaci, OtvaraSeSvimPodacima) {
    EXPECT_EQ(
        Pocetak(Izvjestaj(SviPodaci()), 7),
        (Linije{"T|Proračun Trabion POZ 411", "N|Projekt: Kat 4",
                "N|Građevina: Stambena zgrada \"Lipa\"", "N|Investitor: Grad Zagreb & partneri",
                "N|Projektant: I. Horvat, dipl. ing. građ.", "N|Broj projekta: T-12/2026", Opis}));
}

// Without data the report is what it was: the description follows the title.
TEST(IzvjestajPodaci, BezPodatakaKaoPrije) {
    const TDocxDokument bez = Izvjestaj({});
    EXPECT_EQ(Pocetak(bez, 2), (Linije{"T|Proračun Trabion POZ 411", Opis}));
    TDocxWord word;
    IzvjestajUWord(word, test::Zadani(), test::RezultatTGrede(), {}, ',');
    EXPECT_EQ(DocxDocumentXml(bez), DocxDocumentXml(word.Dokument()));
}

// Only what is given, in the fixed order.
TEST(IzvjestajPodaci, SamoZadani) {
    TPodaciProjekta d;
    d.BrojProjekta = "7";
    d.Investitor = "Općina";
    EXPECT_EQ(
        Pocetak(Izvjestaj(d), 4),
        (Linije{"T|Proračun Trabion POZ 411", "N|Investitor: Općina", "N|Broj projekta: 7", Opis}));
}

// The user's texts are no markup: no subscript, superscript or symbol comes out of them; in
// the XML they are escaped text of one run.
TEST(IzvjestajPodaci, TekstKakoJeNapisan) {
    TPodaciProjekta d;
    d.Gradjevina = "Hala_2 {alfa} 100 m^2 <A&B>";
    const TDocxDokument doc = Izvjestaj(d);
    EXPECT_EQ(Pocetak(doc, 2)[1], "N|Građevina: Hala_2 {alfa} 100 m^2 <A&B>");
    EXPECT_NE(DocxDocumentXml(doc).find(">Građevina: Hala_2 {alfa} 100 m^2 &lt;A&amp;B&gt;</w:t>"),
              std::string::npos);
}

TProjekt ProjektSPodacima(const TPodaciProjekta& podaci) {
    TProjekt p;
    p.Podaci = podaci;
    TUlaz U;
    ZadaniUlaz(U);
    TPozicijaProjekta P = NovaPozicija(U);
    ProracunajPoziciju(P);
    p.Pozicije.push_back(std::move(P));
    return p;
}

// The title page lists the data under the name, which is the title; the position's report
// after it does not repeat them.
TEST(IzvjestajPodaci, NaslovnaStranicaProjekta) {
    TDocxWord word;
    IzvjestajProjektaUWord(word, ProjektSPodacima(SviPodaci()), "16. 12. 2026.", {}, ',');
    const Linije tijelo = test::Tijelo(word.Dokument());
    EXPECT_EQ(
        Pocetak(word.Dokument(), 6),
        (Linije{"T|Kat 4", "N|Građevina: Stambena zgrada \"Lipa\"",
                "N|Investitor: Grad Zagreb & partneri", "N|Projektant: I. Horvat, dipl. ing. građ.",
                "N|Broj projekta: T-12/2026", "N|Datum: 16. 12. 2026."}));
    const auto naslov = std::find(tijelo.begin(), tijelo.end(), "T|Proračun Trabion POZ 411");
    ASSERT_NE(naslov, tijelo.end());
    EXPECT_EQ(*(naslov + 1), Opis);
    EXPECT_EQ(std::count(tijelo.begin(), tijelo.end(), "N|Investitor: Grad Zagreb & partneri"), 1);
}

TEST(IzvjestajPodaci, NaslovnaStranicaBezPodataka) {
    TDocxWord word;
    TPodaciProjekta d;
    d.Naziv = "Kat 4";
    IzvjestajProjektaUWord(word, ProjektSPodacima(d), "16. 12. 2026.", {}, ',');
    EXPECT_EQ(Pocetak(word.Dokument(), 3),
              (Linije{"T|Kat 4", "N|Datum: 16. 12. 2026.", "TABLICA 2x6"}));
}

} // namespace
} // namespace trabion
