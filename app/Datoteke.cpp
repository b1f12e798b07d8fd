#include "app/Datoteke.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace trabion {

std::string PrivremenaMapa() {
    // TMPDIR, else /tmp, checked here so that a missing folder is named in our own words.
    const char* tmpdir = std::getenv("TMPDIR");
    std::string mapa = tmpdir && *tmpdir ? tmpdir : "/tmp";
    std::error_code greska;
    if (!std::filesystem::is_directory(mapa, greska))
        throw std::runtime_error("Privremena mapa \"" + mapa + "\" ne postoji ili nije mapa.");
    if (mapa.back() != '/')
        mapa += '/';
    return mapa;
}

} // namespace trabion
