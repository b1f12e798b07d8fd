/*
 * Implements TDijalozi with real Qt dialogs, each parented to Roditelj and run with exec, so every
 * call blocks until the user answers. Cancelling becomes nullopt, false or Odustani. FiltarZaQt
 * turns the "description|pattern" filters that callers pass into Qt's own form.
 * PorukaGreskePrograma ends the application's error text with a full stop.
 */
#include "app/Dijalozi.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace trabion {

void TQtDijalozi::Poruka(VrstaPoruke vrsta, const QString& naslov, const QString& tekst) {
    // Greska gets the critical icon. Any other kind gets the information icon.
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
    // A rejected dialog, or an accepted one with no file chosen, both count as cancelling.
    if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty())
        return std::nullopt;
    return dijalog.selectedFiles().constFirst();
}

bool TQtDijalozi::Otvori(const QString& put) {
    // The path becomes a file URL so the desktop chooses the default application. The result is
    // openUrl's success.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(put));
}

std::optional<QString> TQtDijalozi::Odaberi(const QString& naslov, const QString& filtar) {
    QFileDialog dijalog(Roditelj, naslov);
    dijalog.setAcceptMode(QFileDialog::AcceptOpen);
    dijalog.setFileMode(QFileDialog::ExistingFile);
    dijalog.setNameFilter(FiltarZaQt(filtar));
    if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty())
        return std::nullopt;
    return dijalog.selectedFiles().constFirst();
}

OdgovorSpremanja TQtDijalozi::SpremitiPromjene(const QString& pitanje) {
    // The box starts with no buttons so that the three labelled ones can be added with their
    // roles.
    QMessageBox poruka(QMessageBox::Question, NaslovGreskePrograma, pitanje, QMessageBox::NoButton,
                       Roditelj);
    QPushButton* spremi = poruka.addButton(QStringLiteral("Spremi"), QMessageBox::AcceptRole);
    QPushButton* odbaci = poruka.addButton(QStringLiteral("Odbaci"), QMessageBox::DestructiveRole);
    poruka.addButton(QStringLiteral("Odustani"), QMessageBox::RejectRole);
    poruka.setDefaultButton(spremi);
    poruka.exec();
    // Any answer other than spremi or odbaci, including the Odustani button and closing the box,
    // gives Odustani.
    if (poruka.clickedButton() == spremi)
        return OdgovorSpremanja::Spremi;
    return poruka.clickedButton() == odbaci ? OdgovorSpremanja::Odbaci : OdgovorSpremanja::Odustani;
}

bool TQtDijalozi::Pitaj(const QString& naslov, const QString& pitanje, bool zadanoDa) {
    QMessageBox poruka(QMessageBox::Question, naslov, pitanje, QMessageBox::NoButton, Roditelj);
    poruka.setTextFormat(Qt::PlainText);
    QPushButton* da = poruka.addButton(QStringLiteral("Da"), QMessageBox::YesRole);
    QPushButton* ne = poruka.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
    poruka.setDefaultButton(zadanoDa ? da : ne);
    poruka.exec();
    // Only a click on Da returns true. Every other way of closing the box counts as Ne.
    return poruka.clickedButton() == da;
}

std::optional<int> TQtDijalozi::OdaberiStavku(const QString& naslov, const QString& pitanje,
                                              const QStringList& stavke, int zadana) {
    bool odabrano = false;
    // The item list is not editable (false), so the returned text is always one of stavke. When
    // texts repeat, indexOf gives the first match's index.
    const QString stavka =
        QInputDialog::getItem(Roditelj, naslov, pitanje, stavke, zadana, false, &odabrano);
    if (!odabrano)
        return std::nullopt;
    return int(stavke.indexOf(stavka));
}

bool TQtDijalozi::Ispis(QPrinter& pisac) {
    QPrintDialog dijalog(&pisac, Roditelj);
    return dijalog.exec() == QDialog::Accepted;
}

std::optional<QString> TQtDijalozi::OdaberiMapu(const QString& naslov) {
    const QString mapa = QFileDialog::getExistingDirectory(Roditelj, naslov);
    // getExistingDirectory returns an empty string on cancel, and that becomes nullopt.
    if (mapa.isEmpty())
        return std::nullopt;
    return mapa;
}

std::optional<TPodaciProjekta> TQtDijalozi::PodaciProjekta(const TPodaciProjekta& podaci) {
    QDialog dijalog(Roditelj);
    dijalog.setWindowTitle(QStringLiteral("Podaci o projektu"));
    auto* forma = new QFormLayout(&dijalog);
    // Each label is paired with a pointer to the member it edits. One loop builds the rows and a
    // later loop reads them back in the same order, which is why unosi[i] matches polja[i].
    const std::pair<QString, std::string TPodaciProjekta::*> polja[] = {
        {QStringLiteral("&Naziv projekta:"), &TPodaciProjekta::Naziv},
        {QStringLiteral("&Građevina:"), &TPodaciProjekta::Gradjevina},
        {QStringLiteral("&Investitor:"), &TPodaciProjekta::Investitor},
        {QStringLiteral("&Projektant:"), &TPodaciProjekta::Projektant},
        {QStringLiteral("&Broj projekta:"), &TPodaciProjekta::BrojProjekta}};
    std::vector<QLineEdit*> unosi;
    for (const auto& [natpis, clan] : polja) {
        // The line edits and the button box are parented to dijalog, so they are deleted with it
        // when the function returns.
        auto* unos = new QLineEdit(QString::fromStdString(podaci.*clan), &dijalog);
        unos->setMinimumWidth(360);
        forma->addRow(natpis, unos);
        unosi.push_back(unos);
    }
    auto* gumbi = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dijalog);
    QObject::connect(gumbi, &QDialogButtonBox::accepted, &dijalog, &QDialog::accept);
    QObject::connect(gumbi, &QDialogButtonBox::rejected, &dijalog, &QDialog::reject);
    forma->addRow(gumbi);
    if (dijalog.exec() != QDialog::Accepted)
        return std::nullopt;
    TPodaciProjekta novi;
    for (std::size_t i = 0; i < unosi.size(); ++i)
        novi.*polja[i].second = unosi[i]->text().trimmed().toStdString();
    return novi;
}

QString FiltarZaQt(const QString& filtar) {
    // Only the first '|' splits the filter. For "Tablica|*.csv", crta is 7, uzorak is "(*.csv)"
    // and the result is "Tablica (*.csv)". A description already ending in "(*.csv)" is returned
    // alone, and text without '|' passes through unchanged.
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
    // The last character is compared by its UTF-16 code with '.'. So "Greška" becomes "Greška.",
    // while text ending in '.', '!' or ')' stays as it is. Empty text stays empty.
    if (!poruka.isEmpty() && poruka.back() > u'.')
        return poruka + u'.';
    return poruka;
}

} // namespace trabion
