// Typing as a user does, so the window sees an edit (setText is not one).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace trabion {

// Replaces the text of the edit key by key.
inline void Upisi(QLineEdit* polje, const QString& tekst) {
    polje->selectAll();
    for (const QChar c : tekst) {
        QKeyEvent tipka(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(polje, &tipka);
    }
}

} // namespace trabion
