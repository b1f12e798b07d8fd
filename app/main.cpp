// Program start: the application titled "Trabion", the main window with the project named on the
// command line (or the recovery copy of an unclean end), the event loop.
#include "app/Dijalozi.h"
#include "app/Prozor.h"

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
    trabion::TProzor prozor(dijalozi);
    dijalozi.PostaviRoditelja(&prozor);
    prozor.show();
    const QStringList argumenti = QApplication::arguments();
    if (!prozor.PonudiOporavak() && argumenti.size() > 1)
        prozor.OtvoriDatoteku(argumenti[1]);
    prozor.activateWindow();
    return QApplication::exec();
}
