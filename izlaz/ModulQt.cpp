#include "izlaz/ModulQt.h"

#include <cstdlib>
#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace trabion {

namespace {

std::string& Argv0() {
    static std::string argv0;
    return argv0;
}

namespace fs = std::filesystem;

// Linux (and systems with its /proc) name the running program's file, whatever argv[0] says;
// elsewhere argv[0] is read as the shell that started the program read it.
fs::path MapaPrograma() {
    std::error_code greska;
    const fs::path exe = fs::read_symlink("/proc/self/exe", greska);
    if (!greska)
        return exe.parent_path();
    const char* path = std::getenv("PATH");
    return MapaIzArgv0(Argv0(), path ? path : "");
}

// Loaded once, kept for the process's life: Qt's application object lives in it.
void* Modul() {
    static void* const modul = [] {
        const std::string put = (MapaPrograma() / TRABION_MODUL_QT).string();
        void* m = dlopen(put.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m)
            throw std::runtime_error("modul za crtanje se ne može učitati: " +
                                     std::string(dlerror()));
        return m;
    }();
    return modul;
}

} // namespace

void ZadajArgv0(const char* argv0) {
    Argv0() = argv0 ? argv0 : "";
}

fs::path MapaIzArgv0(std::string_view argv0, std::string_view path) {
    if (argv0.empty())
        return {};
    if (argv0.find('/') != std::string_view::npos)
        return fs::absolute(fs::path(argv0)).parent_path();
    for (std::size_t od = 0; od <= path.size();) {
        const std::size_t kraj = std::min(path.find(':', od), path.size());
        const fs::path mapa =
            kraj == od ? fs::current_path() : fs::absolute(fs::path(path.substr(od, kraj - od)));
        std::error_code greska;
        if (fs::is_regular_file(mapa / argv0, greska))
            return mapa;
        od = kraj + 1;
    }
    return {};
}

void* FunkcijaModulaQt(const char* ime) {
    void* f = dlsym(Modul(), ime);
    if (!f)
        throw std::runtime_error("modul za crtanje nema funkciju " + std::string(ime));
    return f;
}

} // namespace trabion
