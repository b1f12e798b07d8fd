// The reports as the outputs write them: the load scheme handed as their third picture only for
// a position with extra loads, as .emf in the .docx and as vector drawing in the PDF.
#include "drawing/ShemaOpterecenja.h"
#include "drawing/qt/Slike.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "izlaz/qt/IzlazDocx.h"
#include "izlaz/qt/IzlazPdf.h"
#include "testsupport/Naredba.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace trabion {
namespace {

namespace fs = std::filesystem;

struct TGreda {
    TUlaz U;
    TRez R;
};

TGreda Greda(bool tereti) {
    TGreda g;
    ZadaniUlaz(g.U);
    if (tereti)
        g.U.tereti = {{TDjelovanje::G, TVrstaTereta::Sila, 50, 2.0, std::nullopt},
                      {TDjelovanje::Q, TVrstaTereta::Dio, 10, 1.0, 4.0}};
    ProracunGrede(g.U, g.R);
    return g;
}

fs::path Put(const std::string& ime) {
    return fs::temp_directory_path() / ("trabion_izlaz_qt_" + std::to_string(getpid()) + "_" + ime);
}

// The members of a zip package, one a line, and the size of each picture, read by Python.
std::string Clanovi(const fs::path& docx) {
    return test::Izlaz("/usr/bin/python3 -c \"import sys, zipfile\n"
                       "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                       "    print(i.filename, i.file_size)\" '" +
                       docx.string() + "'");
}

TEST(IzvjestajSlikama, TheLoadSchemeOnlyWithLoadsAsEmfInTheDocx) {
    if (!fs::exists("/usr/bin/python3"))
        GTEST_SKIP() << "no Python interpreter";
    for (const bool tereti : {false, true}) {
        const TGreda g = Greda(tereti);
        const fs::path put = Put(tereti ? "tereti.docx" : "bez.docx");
        PisiDocx(g.U, g.R, put.string(), ',');
        const std::string clanovi = Clanovi(put);
        fs::remove(put);
        EXPECT_NE(clanovi.find("word/media/slika2.emf"), std::string::npos) << clanovi;
        EXPECT_EQ(clanovi.find("word/media/slika3.emf") != std::string::npos, tereti) << clanovi;
        const auto emf = EmfOpterecenja(g.U, g.R, ',');
        ASSERT_EQ(emf != nullptr, tereti);
        if (tereti) {
            EXPECT_EQ(emf->Podaci, EmfSlikeQt(SlikaOpterecenja(g.U, g.R, ',')));
            // the load scheme is the second picture of the document, before the sheet
            EXPECT_NE(clanovi.find("word/media/slika2.emf " + std::to_string(emf->Podaci.size())),
                      std::string::npos)
                << clanovi;
        }
    }
}

TEST(IzvjestajSlikama, TheLoadSchemeOnlyWithLoadsAsVectorInThePdf) {
    for (const bool tereti : {false, true}) {
        const TGreda g = Greda(tereti);
        const fs::path put = Put(tereti ? "tereti.pdf" : "bez.pdf");
        PisiPdf(g.U, g.R, put.string(), ',');
        const std::string tekst = test::Izlaz("pdftotext -raw -enc UTF-8 '" + put.string() + "' -");
        const std::string slike = test::Izlaz("pdfimages -list '" + put.string() + "'");
        fs::remove(put);
        ASSERT_FALSE(tekst.empty());
        // the scheme's own texts, as text
        EXPECT_EQ(tekst.find("G 50 kN") != std::string::npos, tereti);
        EXPECT_EQ(tekst.find("Q 10 kN/m") != std::string::npos, tereti);
        EXPECT_EQ(VektorskaOpterecenja(g.U, g.R, ',') != nullptr, tereti);
        EXPECT_EQ(std::count(slike.begin(), slike.end(), '\n'), 2) << slike; // no raster
    }
}

} // namespace
} // namespace trabion
