#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display in the tests (nor when the test list is read at build time).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacija(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
