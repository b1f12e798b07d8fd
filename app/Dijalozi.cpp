#include "app/Dijalozi.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace trabion {

void TQtDijalozi::Poruka(VrstaPoruke vrsta, const QString& naslov, const QString& tekst) {
    QMessageBox poruka(vrsta == VrstaPoruke::Greska ? QMessageBox::Critical
                                                    : QMessageBox::Information,
                       naslov, tekst, QMessageBox::Ok, Roditelj);
    // What the user typed is quoted as typed, even where it looks like markup.
    poruka.setTextFormat(Qt::PlainText);
    poruka.exec();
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
