// Program start: the application titled "Trabion", the main window, the event loop.
#include "app/Dijalozi.h"
#include "app/FormMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication aplikacija(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trabion"));
    // The standard dialogs speak the desktop's language, where Qt has it.
    QTranslator prijevod;
    if (prijevod.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&prijevod);

    trabion::TQtDijalozi dijalozi;
    trabion::TFormMain prozor(dijalozi);
    dijalozi.PostaviRoditelja(&prozor);
    prozor.show();
    return QApplication::exec();
}
