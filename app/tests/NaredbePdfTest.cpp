// The report and the sheet as PDF files and printed, from the window's commands.
#include "app/UlaznaPloca.h"
#include "app/tests/LazniDijalozi.h"
#include "testsupport/Naredba.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trabion {
namespace {

// What a poppler tool prints about a PDF.
std::string Poppler(const char* alat, const QString& pdf, const char* dalje = "") {
    return test::Izlaz(std::string(alat) + " '" + pdf.toStdString() + "' " + dalje + " 2>&1");
}

struct NaredbePdf : ::testing::Test {
    QTemporaryDir mapa;
    TLazniDijalozi dijalozi;
    TUlaznaPloca w{dijalozi, QLocale::c()};
    QString pdf;

    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        pdf = mapa.filePath(QStringLiteral("izlaz.pdf"));
        w.Polja[0]->setText(QStringLiteral("6.5")); // the commands design what is typed
    }
};

TEST_F(NaredbePdf, ReportAndSheetAreWrittenWhereTheUserSays) {
    dijalozi.Odgovor = pdf;
    w.IzvjestajPdfClick();
    ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
    EXPECT_EQ(dijalozi.Pitanja[0].Ime, QStringLiteral("POZ_411_izvjestaj.pdf"));
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Tekst, QStringLiteral("Izvještaj je spremljen u PDF:\n") + pdf);
    EXPECT_DOUBLE_EQ(w.Ulaz.Lsv, 6.5);
    const std::string izvjestaj = Poppler("pdftotext -raw", pdf, "-");
    EXPECT_NE(izvjestaj.find("Proračun Trabion POZ 411"), std::string::npos);
    EXPECT_NE(izvjestaj.find("6.50 m"), std::string::npos);
    EXPECT_NE(izvjestaj.find("stranica 1 od "), std::string::npos);

    // A2 is the third choice of the paper question, asked before the file name.
    dijalozi.Stavka = 2;
    w.PodaciProjekta.Naziv = "Stambena zgrada";
    w.NacrtPdfClick();
    ASSERT_EQ(dijalozi.Pitanja.size(), 2u);
    EXPECT_EQ(dijalozi.Pitanja[1].Ime, QStringLiteral("POZ_411_nacrt.pdf"));
    EXPECT_NE(Poppler("pdfinfo", pdf).find("(A2)"), std::string::npos);
    const std::string nacrt = Poppler("pdftotext -raw", pdf, "-");
    EXPECT_NE(nacrt.find("Stambena zgrada"), std::string::npos);
    EXPECT_NE(nacrt.find("POZ 411"), std::string::npos);
}

TEST_F(NaredbePdf, CancelledPaperQuestionWritesNothing) {
    dijalozi.Odgovor = pdf;
    dijalozi.Stavka.reset();
    w.NacrtPdfClick();
    EXPECT_TRUE(dijalozi.Pitanja.empty());
    EXPECT_TRUE(dijalozi.Poruke.empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

// The print dialog's answer goes to a PDF file here, as "print to file" does.
TEST_F(NaredbePdf, PrintingGoesToThePrinterTheDialogChose) {
    dijalozi.IspisUPdf = pdf;
    w.IspisNacrtaClick();
    EXPECT_TRUE(dijalozi.Poruke.empty());
    EXPECT_NE(Poppler("pdftotext -raw", pdf, "-").find("NACRT ARMATURE"), std::string::npos);

    QFile::remove(pdf);
    w.IspisIzvjestajaClick();
    EXPECT_TRUE(dijalozi.Poruke.empty());
    const std::string info = Poppler("pdfinfo", pdf);
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_NE(Poppler("pdftotext -raw", pdf, "-").find("stranica 1 od "), std::string::npos);
}

TEST_F(NaredbePdf, CancelledPrintOrBadInputPrintsNothing) {
    w.IspisIzvjestajaClick(); // the dialog is cancelled
    EXPECT_TRUE(dijalozi.Poruke.empty());
    EXPECT_FALSE(QFile::exists(pdf));

    dijalozi.IspisUPdf = pdf;
    w.Polja[2]->setText(QStringLiteral("abc"));
    w.IspisNacrtaClick();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Greska);
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace trabion
