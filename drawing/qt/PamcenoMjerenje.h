// Text measurement that remembers: every output of one beam (EMF twice, PNG, SVG, the PDFs)
// measures the same texts, and Qt shapes a text anew at every measurement.
#pragma once

#include "drawing/MjerenjeTeksta.h"

#include <memory>

namespace trabion {

// Answers as `mjerenje` does, each text at each height and weight measured once. Safe to use
// from several threads. The remembered answers are dropped when they grow past a few thousand
// texts, so that a long-running window holds no more than a few megabytes.
class TPamcenoMjerenje : public TMjerenjeTeksta {
  public:
    explicit TPamcenoMjerenje(const TMjerenjeTeksta& mjerenje);
    ~TPamcenoMjerenje() override;
    TMjeraTeksta Izmjeri(const std::u16string& tekst, int visina, bool podebljano) const override;
    std::vector<double> Pomaci(const std::u16string& tekst, int visina,
                               bool podebljano) const override;

  private:
    struct TZapamceno;
    const TMjerenjeTeksta& mjerenje_;
    std::unique_ptr<TZapamceno> zapamceno_;
};

// The process's one remembering measurement with Qt's fonts (TQtMjerenjeTeksta): what the
// drawers and the EMF writer use.
const TMjerenjeTeksta& QtMjerenje();

} // namespace trabion
