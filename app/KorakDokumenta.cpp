/*
 * Restores the before or after snapshot through the window's callback on undo and redo.
 */
#include "app/KorakDokumenta.h"

#include <utility>

namespace trabion {

TKorakDokumenta::TKorakDokumenta(const QString& naziv, TSnimkaDokumenta prije,
                                 TSnimkaDokumenta poslije, TVrati vrati)
    : QUndoCommand(naziv), Prije(std::move(prije)), Poslije(std::move(poslije)),
      VratiSnimku(std::move(vrati)) {}

void TKorakDokumenta::undo() {
    VratiSnimku(Prije);
}

void TKorakDokumenta::redo() {
    // Only the redo made by the push sees true, so later redos restore Poslije.
    if (std::exchange(Ucinjen, false))
        return;
    VratiSnimku(Poslije);
}

} // namespace trabion
