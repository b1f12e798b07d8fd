/*
 * Reads and stores the user's settings through QSettings, loads Qt's Croatian translation, and
 * asks for settings in a modal dialog. The default-constructed QSettings find their store by
 * organisation and application name, so PostaviImeAplikacije must run before them. The dialog
 * returns a new TPostavke only on OK; the caller then stores it with SpremiPostavke.
 */
#include "app/Postavke.h"

#include "app/Dijalozi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QSettings>
#include <QTranslator>
#include <QVBoxLayout>

namespace trabion {

namespace {

const QString KljucDecimalniZarez = QStringLiteral("DecimalniZarez");

} // namespace

void PostaviImeAplikacije() {
    QCoreApplication::setOrganizationName(QStringLiteral("Trabion"));
    QCoreApplication::setApplicationName(QStringLiteral("Trabion"));
}

// The && short-circuits, so the translator is installed only when loading succeeded. The
// application does not own it, so the caller must keep it alive while it is installed.
bool UcitajPrijevodQt(QTranslator& prijevod, const QString& mapa) {
    return prijevod.load(QStringLiteral("qtbase_hr"), mapa) &&
           QCoreApplication::installTranslator(&prijevod);
}

std::optional<bool> SpremljeniDecimalniZarez() {
    const QVariant v = QSettings().value(KljucDecimalniZarez);
    // A missing key gives an invalid QVariant, which tells "never chosen" apart from a stored
    // false.
    if (!v.isValid())
        return std::nullopt;
    return v.toBool();
}

void SpremiPostavke(const TPostavke& postavke) {
    QSettings().setValue(KljucDecimalniZarez, postavke.DecimalniZarez);
}

std::optional<TPostavke> TQtDijalozi::Postavke(const TPostavke& trenutne) {
    QDialog dijalog(Roditelj);
    dijalog.setWindowTitle(QStringLiteral("Postavke"));
    dijalog.setMinimumWidth(320);
    auto* stupac = new QVBoxLayout(&dijalog);
    auto* zarez = new QCheckBox(QStringLiteral("&Decimalni zarez"), &dijalog);
    zarez->setToolTip(QStringLiteral("Brojevi u poljima, na stranicama i u svim zapisanim "
                                     "datotekama s decimalnim zarezom umjesto točke"));
    zarez->setChecked(trenutne.DecimalniZarez);
    stupac->addWidget(zarez);
    auto* gumbi = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dijalog);
    QObject::connect(gumbi, &QDialogButtonBox::accepted, &dijalog, &QDialog::accept);
    QObject::connect(gumbi, &QDialogButtonBox::rejected, &dijalog, &QDialog::reject);
    stupac->addWidget(gumbi);
    if (dijalog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The check box is read while the dialog, its parent, still exists; both are destroyed on
    // return.
    return TPostavke{zarez->isChecked()};
}

} // namespace trabion
