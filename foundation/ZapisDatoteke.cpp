#include "foundation/ZapisDatoteke.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace trabion {

namespace {

[[noreturn]] void Baci(const std::string& put, int greska) {
    throw GreskaDatoteke("Datoteka \"" + put + "\" se ne može zapisati: " + std::strerror(greska));
}

// The file a path names in the end: a symbolic link is followed to its target, so that the
// rename replaces the target and the link stays.
std::string KonacniPut(const std::string& put) {
    std::string p = put;
    for (int razina = 0;; ++razina) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        if (razina == 40)
            Baci(put, ELOOP);
        char procitano[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), procitano, sizeof procitano);
        if (n < 0)
            Baci(put, errno);
        if (n == sizeof procitano)
            Baci(put, ENAMETOOLONG);
        std::string cilj(procitano, static_cast<std::size_t>(n));
        if (cilj.empty() || cilj[0] != '/') {
            const std::size_t kosa = p.rfind('/');
            cilj = (kosa == std::string::npos ? std::string() : p.substr(0, kosa + 1)) + cilj;
        }
        p = cilj;
    }
}

[[noreturn]] void Odustani(int fd, const std::string& privremena, const std::string& put,
                           int greska) {
    ::close(fd);
    ::unlink(privremena.c_str());
    Baci(put, greska);
}

} // namespace

void ZapisiDatoteku(const std::string& put, std::string_view sadrzaj) {
    const std::string cilj = KonacniPut(put);
    // A fresh name next to the target, so the rename stays within one file system.
    std::random_device rd;
    std::string privremena;
    int fd = -1;
    for (int pokusaj = 0; fd < 0; ++pokusaj) {
        char nastavak[32];
        std::snprintf(nastavak, sizeof nastavak, ".%08x.tmp", static_cast<unsigned>(rd()));
        privremena = cilj + nastavak;
        fd = ::open(privremena.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || pokusaj > 100))
            Baci(put, errno);
    }
    // A replaced file keeps its permissions, set before the content is written so that a
    // private file's new content is never open to others. Only a change is asked for: some file
    // systems refuse any.
    struct stat stari {};
    struct stat novi {};
    if (::stat(cilj.c_str(), &stari) == 0 && S_ISREG(stari.st_mode) && ::fstat(fd, &novi) == 0 &&
        (novi.st_mode & 0777) != (stari.st_mode & 0777) && ::fchmod(fd, stari.st_mode & 0777) != 0)
        Odustani(fd, privremena, put, errno);
    const char* p = sadrzaj.data();
    std::size_t ostalo = sadrzaj.size();
    while (ostalo > 0) {
        const ssize_t n = ::write(fd, p, ostalo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Odustani(fd, privremena, put, n < 0 ? errno : EIO);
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
    if (std::rename(privremena.c_str(), cilj.c_str()) != 0) {
        const int greska = errno;
        ::unlink(privremena.c_str());
        Baci(put, greska);
    }
}

} // namespace trabion
