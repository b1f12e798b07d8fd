#include "foundation/ZapisDatoteke.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace trabion {

namespace {

[[noreturn]] void Baci(const std::string& put, int greska) {
    throw GreskaDatoteke("Datoteka \"" + put + "\" se ne može zapisati: " + std::strerror(greska));
}

} // namespace

void ZapisiDatoteku(const std::string& put, std::string_view sadrzaj) {
    // A fresh name next to the target, so the rename stays within one file system.
    std::random_device rd;
    std::string privremena;
    int fd = -1;
    for (int pokusaj = 0; fd < 0; ++pokusaj) {
        char nastavak[32];
        std::snprintf(nastavak, sizeof nastavak, ".%08x.tmp", static_cast<unsigned>(rd()));
        privremena = put + nastavak;
        fd = ::open(privremena.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || pokusaj > 100))
            Baci(put, errno);
    }
    const char* p = sadrzaj.data();
    std::size_t ostalo = sadrzaj.size();
    while (ostalo > 0) {
        const ssize_t n = ::write(fd, p, ostalo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int greska = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(privremena.c_str());
            Baci(put, greska);
        }
        p += n;
        ostalo -= static_cast<std::size_t>(n);
    }
    // The descriptor is closed whatever fsync says; the first failure is the one reported.
    const int sinkronizacija = ::fsync(fd) != 0 ? errno : 0;
    const int zatvaranje = ::close(fd) != 0 ? errno : 0;
    if (sinkronizacija != 0 || zatvaranje != 0) {
        ::unlink(privremena.c_str());
        Baci(put, sinkronizacija != 0 ? sinkronizacija : zatvaranje);
    }
    if (std::rename(privremena.c_str(), put.c_str()) != 0) {
        const int greska = errno;
        ::unlink(privremena.c_str());
        Baci(put, greska);
    }
}

} // namespace trabion
