// One undo step of the window: the positions and the selection before and after an edit. The
// edit is already done when the step is pushed; undo and redo hand a snapshot to the window.
#pragma once

#include "app/Dokument.h"

#include <QUndoCommand>
#include <functional>

namespace trabion {

class TKorakDokumenta : public QUndoCommand {
  public:
    using TVrati = std::function<void(const TSnimkaDokumenta&)>;
    TKorakDokumenta(const QString& naziv, TSnimkaDokumenta prije, TSnimkaDokumenta poslije,
                    TVrati vrati);
    void undo() override;
    void redo() override;

  private:
    TSnimkaDokumenta Prije;
    TSnimkaDokumenta Poslije;
    TVrati VratiSnimku;
    bool Ucinjen = true; // the push's own redo finds the edit done
};

} // namespace trabion
