// The "Rezultati" page: the summary's lines with the drawings' symbols (Ø, cm², ≤, σ…) in place
// of their plain-letter spelling, and the verdicts coloured as the report colours them.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace trabion {

struct TDioRetka {
    QString Tekst;
    std::optional<bool> Presuda; // a verdict: true "ZADOVOLJAVA", false "NE ZADOVOLJAVA"
};

// One summary line as the page shows it, cut into its verdicts and the text around them.
std::vector<TDioRetka> RedakNaEkranu(const std::string& redak);

// Fills `memo` with the summary, each verdict bold in its colour.
void PrikaziSazetak(QPlainTextEdit& memo, const std::vector<std::string>& redovi);

} // namespace trabion
