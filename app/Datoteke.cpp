/*
 * Builds the path a save dialog suggests from the project file's folder and a name.
 */
#include "app/Datoteke.h"

#include <QDir>
#include <QFileInfo>

namespace trabion {

QString ImeUMapiProjekta(const std::string& projekt, const QString& ime) {
    if (projekt.empty())
        return ime;
    return QFileInfo(QString::fromStdString(projekt)).dir().filePath(ime);
}

} // namespace trabion
