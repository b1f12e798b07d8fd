#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display in the tests (nor when the test list is read at build time).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the recovery copy in a folder of this run's own: never the user's, and never
    // shared with a test running beside it.
    QTemporaryDir korisnik;
    qputenv("XDG_CONFIG_HOME", korisnik.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", korisnik.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication aplikacija(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
