#include "foundation/ZapisDatoteke.h"

#include "foundation/RazlogSustava.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace trabion {

namespace {

[[noreturn]] void BaciZapis(const std::string& put, const std::string& razlog) {
    throw GreskaDatoteke("Datoteka \"" + put + "\" se ne može zapisati: " + razlog);
}

[[noreturn]] void BaciZapis(const std::string& put, int greska) {
    BaciZapis(put, RazlogSustava(greska));
}

// Closes the descriptor whatever leaves the scope.
struct Opisnik {
    int fd;
    explicit Opisnik(int f) : fd(f) {}
    Opisnik(const Opisnik&) = delete;
    Opisnik& operator=(const Opisnik&) = delete;
    ~Opisnik() {
        if (fd >= 0)
            ::close(fd);
    }
    // The first failure of closing, or 0; the descriptor is gone either way.
    int Zatvori() {
        const int rezultat = ::close(fd) != 0 ? errno : 0;
        fd = -1;
        return rezultat;
    }
};

// A named file removed again unless it was renamed into place.
struct PrivremenoIme {
    int mapa;
    std::string ime;
    ~PrivremenoIme() {
        if (!ime.empty())
            ::unlinkat(mapa, ime.c_str(), 0);
    }
};

std::string MapaPuta(const std::string& put) {
    const std::size_t kosa = put.rfind('/');
    if (kosa == std::string::npos)
        return ".";
    return kosa == 0 ? "/" : put.substr(0, kosa);
}

std::string ImePuta(const std::string& put) {
    const std::size_t kosa = put.rfind('/');
    return kosa == std::string::npos ? put : put.substr(kosa + 1);
}

// Short and unrelated to the target's name, so a target name of the longest legal length fits.
std::string SkrivenoIme(std::random_device& slucajno) {
    char ime[32];
    std::snprintf(ime, sizeof ime, ".trabion-%08x", static_cast<unsigned>(slucajno()));
    return ime;
}

// The kernel's rule for following links (fs.protected_symlinks), applied whatever the system's
// setting: in a sticky folder that everyone may write to, only a link of the caller or of the
// folder's owner is followed, so that a link planted by another user cannot redirect the write.
void ProvjeriPoveznicu(const std::string& put, const std::string& poveznica,
                       const struct stat& st) {
    struct stat mapa {};
    if (::stat(MapaPuta(poveznica).c_str(), &mapa) != 0)
        BaciZapis(put, errno);
    const bool zajednicka = (mapa.st_mode & S_ISVTX) != 0 && (mapa.st_mode & S_IWOTH) != 0;
    if (zajednicka && st.st_uid != ::geteuid() && st.st_uid != mapa.st_uid)
        BaciZapis(put, "poveznica \"" + poveznica +
                      "\" pripada drugom korisniku, a nalazi se u mapi u koju svi mogu pisati");
}

// The file a path names in the end, each symbolic link on the way followed by hand under the rule
// above (the last one too, so that the replacement goes to its target and the link stays).
std::string KonacniPut(const std::string& put) {
    if (put.empty())
        BaciZapis(put, ENOENT);
    if (put.back() == '/')
        BaciZapis(put, EISDIR);
    std::vector<std::string> ostatak; // the components still to walk, the next one last
    const auto dodaj = [&ostatak](const std::string& dijelovi) {
        std::vector<std::string> novi;
        for (std::size_t od = 0; od <= dijelovi.size();) {
            const std::size_t kosa = std::min(dijelovi.find('/', od), dijelovi.size());
            novi.push_back(dijelovi.substr(od, kosa - od));
            od = kosa + 1;
        }
        ostatak.insert(ostatak.end(), novi.rbegin(), novi.rend());
    };
    dodaj(put);
    std::string p = put[0] == '/' ? "" : ".";
    for (int poveznica = 0; !ostatak.empty();) {
        const std::string dio = std::move(ostatak.back());
        ostatak.pop_back();
        if (dio.empty() || dio == ".")
            continue;
        const std::string sljedeci = p + "/" + dio;
        struct stat st {};
        if (dio == ".." || ::lstat(sljedeci.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            p = sljedeci;
            continue;
        }
        if (++poveznica > 40)
            BaciZapis(put, ELOOP);
        ProvjeriPoveznicu(put, sljedeci, st);
        char procitano[PATH_MAX];
        const ssize_t n = ::readlink(sljedeci.c_str(), procitano, sizeof procitano);
        if (n < 0)
            BaciZapis(put, errno);
        if (n == 0 || n == sizeof procitano)
            BaciZapis(put, n == 0 ? ENOENT : ENAMETOOLONG);
        const std::string cilj(procitano, static_cast<std::size_t>(n));
        dodaj(cilj);
        if (cilj[0] == '/')
            p.clear();
    }
    return p.empty() ? "/" : p;
}

// The whole content, or the reason it could not be written.
int PisiSve(int fd, std::string_view sadrzaj) {
    const char* p = sadrzaj.data();
    std::size_t ostalo = sadrzaj.size();
    while (ostalo > 0) {
        const ssize_t n = ::write(fd, p, ostalo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        p += n;
        ostalo -= static_cast<std::size_t>(n);
    }
    return 0;
}

// The pieces through a buffer, so that small ones do not cost a system call each: the reason of
// the first failure, or 0. Making the content stops at the first failure.
int PisiIzvor(int fd, const TIzvorSadrzaja& izvor) {
    struct Prekid {
        int greska;
    };
    constexpr std::size_t Spremnik = std::size_t{1} << 16;
    std::string spremnik;
    const auto isprazni = [fd](std::string_view dio) {
        if (const int greska = PisiSve(fd, dio))
            throw Prekid{greska};
    };
    try {
        izvor([&](std::string_view dio) {
            if (spremnik.size() + dio.size() <= Spremnik) {
                spremnik += dio;
                return;
            }
            isprazni(spremnik);
            spremnik.clear();
            if (dio.size() >= Spremnik)
                isprazni(dio);
            else
                spremnik = dio;
        });
        isprazni(spremnik);
    } catch (const Prekid& p) {
        return p.greska;
    } catch (const std::system_error& e) {
        return e.code().value();
    }
    return 0;
}

// The new file's permissions, content and flush. A replaced file's permissions are set before
// the content is written, so that a private file's new content is never open to others. Only a
// change is asked for: some file systems refuse any.
int Upisi(int fd, const struct stat* stari, const TIzvorSadrzaja& izvor) {
    struct stat novi {};
    if (stari && ::fstat(fd, &novi) == 0 && (novi.st_mode & 0777) != (stari->st_mode & 0777) &&
        ::fchmod(fd, stari->st_mode & 0777) != 0)
        return errno;
    if (const int greska = PisiIzvor(fd, izvor))
        return greska;
    return ::fsync(fd) != 0 ? errno : 0;
}

// A device or a pipe takes the content itself; replacing it would put a file where it was.
void PisiIzravno(const std::string& put, const std::string& cilj, const TIzvorSadrzaja& izvor) {
    Opisnik fd(::open(cilj.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.fd < 0)
        BaciZapis(put, errno);
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0)
        BaciZapis(put, errno);
    if (S_ISREG(st.st_mode)) // replaced by a file meanwhile: it would be overwritten in place
        BaciZapis(put, EEXIST);
    if (const int greska = PisiIzvor(fd.fd, izvor))
        BaciZapis(put, greska);
    if (const int greska = fd.Zatvori())
        BaciZapis(put, greska);
}

#ifdef O_TMPFILE
// Gives an unnamed file a name in the folder: through /proc, else through the descriptor itself
// (which needs a capability on older kernels).
int Povezi(int fd, int mapa, const std::string& ime) {
    char proc[40];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, proc, mapa, ime.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    return ::linkat(fd, "", mapa, ime.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// The content in an unnamed file, named only when complete: a kill leaves nothing behind. False
// when the file system offers no unnamed files or they cannot be named; the caller then uses a
// hidden name.
bool ZapisiNeimenovanu(const std::string& put, int mapa, const std::string& ime,
                       const struct stat* stari, const TIzvorSadrzaja& izvor) {
    Opisnik fd(::openat(mapa, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.fd < 0)
        return false;
    if (const int greska = Upisi(fd.fd, stari, izvor))
        BaciZapis(put, greska);
    // A new file is named at once; linkat replaces nothing, so a file that exists gets the hidden
    // name first and is renamed over.
    if (!stari) {
        const int greska = Povezi(fd.fd, mapa, ime);
        if (greska == 0) {
            if (const int zatvaranje = fd.Zatvori()) {
                ::unlinkat(mapa, ime.c_str(), 0);
                BaciZapis(put, zatvaranje);
            }
            return true;
        }
        if (greska != EEXIST)
            return false;
    }
    std::random_device slucajno;
    PrivremenoIme privremena{mapa, {}};
    for (int pokusaj = 0; privremena.ime.empty(); ++pokusaj) {
        const std::string skriveno = SkrivenoIme(slucajno);
        const int greska = Povezi(fd.fd, mapa, skriveno);
        if (greska == 0)
            privremena.ime = skriveno;
        else if (greska != EEXIST || pokusaj > 100)
            return false;
    }
    if (const int greska = fd.Zatvori())
        BaciZapis(put, greska);
    if (::renameat(mapa, privremena.ime.c_str(), mapa, ime.c_str()) != 0)
        BaciZapis(put, errno);
    privremena.ime.clear();
    return true;
}
#endif

// The content under a short hidden name, renamed over the target when complete.
void ZapisiPodSkrivenimImenom(const std::string& put, int mapa, const std::string& ime,
                              const struct stat* stari, const TIzvorSadrzaja& izvor) {
    std::random_device slucajno;
    PrivremenoIme privremena{mapa, {}};
    Opisnik fd(-1);
    for (int pokusaj = 0; fd.fd < 0; ++pokusaj) {
        const std::string skriveno = SkrivenoIme(slucajno);
        fd.fd = ::openat(mapa, skriveno.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd.fd >= 0)
            privremena.ime = skriveno;
        else if (errno != EEXIST || pokusaj > 100)
            BaciZapis(put, errno);
    }
    if (const int greska = Upisi(fd.fd, stari, izvor))
        BaciZapis(put, greska);
    if (const int greska = fd.Zatvori())
        BaciZapis(put, greska);
    if (::renameat(mapa, privremena.ime.c_str(), mapa, ime.c_str()) != 0)
        BaciZapis(put, errno);
    privremena.ime.clear();
}

} // namespace

void ZapisiDatoteku(const std::string& put, const TIzvorSadrzaja& izvor) {
    const std::string cilj = KonacniPut(put);
    struct stat stari {};
    const bool postoji = ::stat(cilj.c_str(), &stari) == 0;
    if (postoji && S_ISDIR(stari.st_mode))
        BaciZapis(put, EISDIR);
    if (postoji && !S_ISREG(stari.st_mode))
        return PisiIzravno(put, cilj, izvor);
    const std::string ime = ImePuta(cilj);
    if (ime.empty())
        BaciZapis(put, EISDIR);
        // The folder is opened once, so every step below happens in the same one and the names stay
        // short whatever the path's length.
#ifdef O_PATH
    Opisnik mapa(::open(MapaPuta(cilj).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
#else
    Opisnik mapa(::open(MapaPuta(cilj).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
#endif
    if (mapa.fd < 0)
        BaciZapis(put, errno);
    const struct stat* zamijenjena = postoji ? &stari : nullptr;
#ifdef O_TMPFILE
    if (ZapisiNeimenovanu(put, mapa.fd, ime, zamijenjena, izvor))
        return;
#endif
    ZapisiPodSkrivenimImenom(put, mapa.fd, ime, zamijenjena, izvor);
}

void ZapisiDatoteku(const std::string& put, std::string_view sadrzaj) {
    ZapisiDatoteku(put, [sadrzaj](const TDioSadrzaja& dio) { dio(sadrzaj); });
}

} // namespace trabion
