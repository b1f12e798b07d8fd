// Writing a file whole or not at all: a temporary file in the same folder, renamed over the
// target. A failure leaves the old file untouched and raises GreskaDatoteke. A replaced file
// keeps its permissions; a symbolic link stays a link and its target gets the new content.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace trabion {

// A file that cannot be written (or read); the message names the file and the system's reason, e.g.
// Datoteka "/x/y.dxf" se ne može zapisati: Permission denied
struct GreskaDatoteke : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void ZapisiDatoteku(const std::string& put, std::string_view sadrzaj);

} // namespace trabion
