#include "app/Dijalozi.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace trabion {

void TQtDijalozi::Poruka(VrstaPoruke vrsta, const QString& naslov, const QString& tekst) {
    if (vrsta == VrstaPoruke::Greska)
        QMessageBox::critical(Roditelj, naslov, tekst);
    else
        QMessageBox::information(Roditelj, naslov, tekst);
}

std::optional<QString> TQtDijalozi::Spremi(const QString& naslov, const QString& filtar,
                                           const QString& ime, const QString& nastavak) {
    QFileDialog dijalog(Roditelj, naslov);
    dijalog.setAcceptMode(QFileDialog::AcceptSave);
    dijalog.setFileMode(QFileDialog::AnyFile);
    dijalog.setNameFilter(FiltarZaQt(filtar));
    dijalog.setDefaultSuffix(nastavak);
    dijalog.selectFile(ime);
    if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty())
        return std::nullopt;
    return dijalog.selectedFiles().constFirst();
}

bool TQtDijalozi::Otvori(const QString& put) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(put));
}

QString FiltarZaQt(const QString& filtar) {
    const qsizetype crta = filtar.indexOf(u'|');
    if (crta < 0)
        return filtar;
    const QString opis = filtar.left(crta);
    const QString uzorak = "(" + filtar.mid(crta + 1) + ")";
    return opis.endsWith(uzorak) ? opis : opis + " " + uzorak;
}

} // namespace trabion

namespace trabion {

QString PorukaGreskePrograma(const QString& poruka) {
    if (!poruka.isEmpty() && poruka.back() > u'.')
        return poruka + u'.';
    return poruka;
}

} // namespace trabion
