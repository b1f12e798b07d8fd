#include "cli/ModulQt.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace trabion {

namespace {

// Loaded once, kept for the process's life: Qt's application object lives in it.
void* Modul() {
    static void* const modul = [] {
        const std::string put =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / TRABION_MODUL_QT)
                .string();
        void* m = dlopen(put.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m)
            throw std::runtime_error("modul za crtanje se ne može učitati: " +
                                     std::string(dlerror()));
        return m;
    }();
    return modul;
}

} // namespace

void* FunkcijaModulaQt(const char* ime) {
    void* f = dlsym(Modul(), ime);
    if (!f)
        throw std::runtime_error("modul za crtanje nema funkciju " + std::string(ime));
    return f;
}

} // namespace trabion
