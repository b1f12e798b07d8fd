// Test helpers: picture files, and the document model read back as lines of text.
#pragma once

#include "report/Docx.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace trabion::test {

// The header of an EMF whose frame is sirina x visina hundredths of a millimetre, and EOF.
std::string Emf(int sirina, int visina);
// A valid 1-pixel PNG whose IHDR claims sirina x visina pixels (enough for the size).
std::string Png(int sirina, int visina);
// Writes the bytes to a file in the temporary folder and returns its path.
std::string Datoteka(const std::string& ime, const std::string& sadrzaj);

// A file's bytes.
std::string Bajtovi(const std::filesystem::path& put);
// A zip package's entries in archive order, name and content, read back through libzip; a failure
// of the test where it cannot be read.
std::vector<std::pair<std::string, std::string>> UnosiPaketa(const std::filesystem::path& put);

// A paragraph as text: subscripts as _{..}, superscripts as ^{..}, bold runs as *..*, italic runs
// (when asked) as /../, green or red runs prefixed [G] or [R], a picture as [slika], a page
// break as [prijelom].
std::string Tekst(const TDocxOdlomak& o, bool kurziv = false);
// The body: paragraphs as "<style>|<text>" (N, T, H1, H2), tables as "TABLICA rxc".
std::vector<std::string> Tijelo(const TDocxDokument& d, bool kurziv = false);
// Whether one of the lines is exactly this one.
bool Ima(const std::vector<std::string>& linije, const std::string& linija);
// A table's cells as text, row by row.
std::vector<std::vector<std::string>> Celije(const TDocxTablica& t);

} // namespace trabion::test
