#include "foundation/CitanjeDatoteke.h"

#include "foundation/RazlogSustava.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trabion {

namespace {

[[noreturn]] void Baci(const std::string& put, const std::string& razlog) {
    throw GreskaDatoteke("Datoteka \"" + put + "\" se ne može pročitati: " + razlog);
}

// Closes the descriptor whatever leaves the reading.
struct Opisnik {
    int fd;
    ~Opisnik() { ::close(fd); }
};

} // namespace

std::string ProcitajDatoteku(const std::string& put) {
    // Non-blocking, so a pipe given by mistake is refused below instead of waiting for a writer.
    const int fd = ::open(put.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        Baci(put, RazlogSustava(errno));
    const Opisnik opisnik{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        Baci(put, RazlogSustava(errno));
    if (S_ISDIR(st.st_mode))
        Baci(put, "to je mapa");
    if (!S_ISREG(st.st_mode))
        Baci(put, "nije obična datoteka");

    std::string sadrzaj;
    sadrzaj.reserve(static_cast<std::size_t>(st.st_size));
    char blok[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, blok, sizeof blok);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Baci(put, RazlogSustava(errno));
        if (n == 0)
            return sadrzaj;
        sadrzaj.append(blok, static_cast<std::size_t>(n));
    }
}

} // namespace trabion
