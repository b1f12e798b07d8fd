// Bytes kept for later in an unnamed temporary file, or in memory where none can be made: for
// content too big to hold that is written out only when complete.
#pragma once

#include "foundation/ZapisDatoteke.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace trabion {

class TPrivremeniTok {
  public:
    TPrivremeniTok();

    void Dodaj(std::string_view dio);
    // The file, for a writer that writes to it directly; null when the bytes are kept in memory.
    std::FILE* Datoteka() const { return datoteka_.get(); }
    // Passes every byte added so far to `dio`, piece by piece; may be asked more than once. A
    // failure of the file, also one of an earlier Dodaj, raises std::system_error.
    void Citaj(const TDioSadrzaja& dio) const;

  private:
    struct Zatvori {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Zatvori> datoteka_;
    std::string memorija_; // where no temporary file could be made
};

} // namespace trabion
