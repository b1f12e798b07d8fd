// Program start: the application named "Trabion" with Qt's Croatian texts, the main window with the
// project named on the command line (or the recovery copy of an unclean end), the event loop.
#include "app/Dijalozi.h"
#include "app/Postavke.h"
#include "app/Prozor.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication aplikacija(argc, argv);
    trabion::PostaviImeAplikacije();
    // Without the translations the standard dialogs stay in English; the program runs the same.
    QTranslator prijevod;
    trabion::UcitajPrijevodQt(prijevod);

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
