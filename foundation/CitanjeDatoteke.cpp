/*
 * Opens a file for reading only when it is a regular file, turning each failure into a
 * GreskaDatoteke with the path and a reason from RazlogSustava, and then reads it a block at a
 * time. ProcitajDatoteku builds on TCitacDatoteke: it reserves the size recorded at opening and
 * appends 64 KiB blocks until a read returns 0.
 */
#include "foundation/CitanjeDatoteke.h"

#include "foundation/RazlogSustava.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trabion {

namespace {

[[noreturn]] void BaciCitanje(const std::string& put, const std::string& razlog) {
    throw GreskaDatoteke("Datoteka \"" + put + "\" se ne može pročitati: " + razlog);
}

} // namespace

TCitacDatoteke::TCitacDatoteke(const std::string& put) : put_(put) {
    // Non-blocking, so a pipe given by mistake is refused below instead of waiting for a writer.
    fd_ = ::open(put.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        BaciCitanje(put, RazlogSustava(errno));
    struct stat st {};
    // errno is taken before close runs, because close could change it.
    const int greska = ::fstat(fd_, &st) != 0 ? errno : 0;
    if (greska || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        BaciCitanje(put, greska                ? RazlogSustava(greska)
                  : S_ISDIR(st.st_mode) ? "to je mapa"
                                        : "nije obična datoteka");
    }
    velicina_ = static_cast<std::size_t>(st.st_size);
}

TCitacDatoteke::~TCitacDatoteke() {
    ::close(fd_);
}

std::size_t TCitacDatoteke::Citaj(char* u, std::size_t n) {
    for (;;) {
        // A read interrupted by a signal is retried; any other failure throws.
        const ssize_t procitano = ::read(fd_, u, n);
        if (procitano >= 0)
            return static_cast<std::size_t>(procitano);
        if (errno != EINTR)
            BaciCitanje(put_, RazlogSustava(errno));
    }
}

std::string ProcitajDatoteku(const std::string& put) {
    TCitacDatoteke citac(put);
    std::string sadrzaj;
    // This is only a reservation, so a file that grew or shrank since it was opened is still read
    // whole.
    sadrzaj.reserve(citac.Velicina());
    char blok[1 << 16];
    while (const std::size_t n = citac.Citaj(blok, sizeof blok))
        sadrzaj.append(blok, n);
    return sadrzaj;
}

} // namespace trabion
