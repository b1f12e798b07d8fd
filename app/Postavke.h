// The program's place among the user's settings, Qt's own Croatian texts, and the settings the
// user chooses under "Datoteka → Postavke".
#pragma once

#include <QLibraryInfo>
#include <QString>
#include <optional>

class QTranslator;

namespace trabion {

// Organisation and application "Trabion": QSettings and the data folder live under that name.
void PostaviImeAplikacije();

// Loads qtbase_hr from `mapa` into `prijevod` and installs it, so that Qt's dialogs ("Spremi",
// "Odustani", "Ispis"…) speak Croatian; false when the file is missing (the dialogs stay in
// English and the program runs on).
bool UcitajPrijevodQt(QTranslator& prijevod,
                      const QString& mapa = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

struct TPostavke {
    bool DecimalniZarez = false; // every number shown and written with ',' instead of '.'
};

// The stored choice of "Decimalni zarez"; nullopt before the user made one (the window then
// follows the desktop's locale).
std::optional<bool> SpremljeniDecimalniZarez();
void SpremiPostavke(const TPostavke& postavke);

} // namespace trabion
