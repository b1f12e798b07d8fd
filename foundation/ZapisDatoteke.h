// Writing a file whole or not at all: the content goes into an unnamed file in the target's folder
// (a short hidden name where the file system offers none) that replaces the target only when
// complete. A failure leaves the old file untouched and raises GreskaDatoteke. A replaced file
// keeps its permissions; a symbolic link stays a link and its target gets the new content, but a
// link that another user planted in a folder everyone may write to is refused, as the kernel's
// protected_symlinks would. A device or a pipe is written directly, as cp does.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trabion {

// A file that cannot be written (or read); the message names the file and the system's reason, e.g.
// Datoteka "/x/y.dxf" se ne može zapisati: pristup nije dopušten
struct GreskaDatoteke : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void ZapisiDatoteku(const std::string& put, std::string_view sadrzaj);

// The content in pieces, for one too big to hold: `izvor` passes each piece to `dio` in turn, and
// each piece goes to the file while the next is made. It may be asked for the whole content more
// than once (a second way of writing after the first failed). A std::system_error thrown by
// `izvor` is reported as a failure of the file.
using TDioSadrzaja = std::function<void(std::string_view)>;
using TIzvorSadrzaja = std::function<void(const TDioSadrzaja& dio)>;
void ZapisiDatoteku(const std::string& put, const TIzvorSadrzaja& izvor);

} // namespace trabion
