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

// Takes one piece of the content after the other.
using TDodajDio = std::function<void(std::string_view)>;
// The same for a content too big to hold: `pisi` hands it piece by piece to the function it is
// given, and each piece goes to the file while the next is made. A std::system_error thrown by
// `pisi` is reported as a failure of the file.
void ZapisiDatotekuPoDijelovima(const std::string& put,
                                const std::function<void(const TDodajDio&)>& pisi);

} // namespace trabion
