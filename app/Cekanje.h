// The hourglass over the whole application while a command works, also when it fails.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace trabion {

struct TCekanje {
    TCekanje() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCekanje() { QGuiApplication::restoreOverrideCursor(); }
    TCekanje(const TCekanje&) = delete;
    TCekanje& operator=(const TCekanje&) = delete;
};

} // namespace trabion
