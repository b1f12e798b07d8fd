/*
 * Keeps added bytes in a std::tmpfile file, or in memorija_ when no such file could be made. Citaj
 * flushes the file, rewinds it and hands it out in 64 KiB pieces, then seeks back to the end so
 * that later Dodaj calls keep appending.
 */
#include "foundation/PrivremeniTok.h"

#include <cerrno>
#include <system_error>

namespace trabion {

namespace {

[[noreturn]] void GreskaToka() {
    throw std::system_error(errno != 0 ? errno : EIO, std::generic_category());
}

} // namespace

TPrivremeniTok::TPrivremeniTok() : datoteka_(std::tmpfile()) {}

// A failed write leaves the file's error flag set, which Citaj reports.
void TPrivremeniTok::Dodaj(std::string_view dio) {
    if (datoteka_)
        std::fwrite(dio.data(), 1, dio.size(), datoteka_.get());
    else
        memorija_ += dio;
}

void TPrivremeniTok::Citaj(const TDioSadrzaja& dio) const {
    std::FILE* f = datoteka_.get();
    if (!f)
        return dio(memorija_);
    // errno is cleared so that a failure which sets no errno is reported as EIO.
    errno = 0;
    if (std::ferror(f) || std::fflush(f) != 0 || std::fseek(f, 0, SEEK_SET) != 0)
        GreskaToka();
    char komad[1 << 16];
    while (const std::size_t n = std::fread(komad, 1, sizeof komad, f))
        dio({komad, n});
    if (std::ferror(f) || std::fseek(f, 0, SEEK_END) != 0)
        GreskaToka();
}

} // namespace trabion
