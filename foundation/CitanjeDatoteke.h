// Reading a file, whole or a block at a time, with a message a user can act on when it cannot be
// read.
#pragma once

#include "foundation/ZapisDatoteke.h"

#include <cstddef>
#include <string>

namespace trabion {

// The file's bytes. Throws GreskaDatoteke naming the file and the reason when it cannot be read,
// also when it is a folder, a device or a pipe (reading those would fail late or never end), e.g.
// Datoteka "/tmp" se ne može pročitati: to je mapa
std::string ProcitajDatoteku(const std::string& put);

// The same file read a block at a time, so that a big file is never held whole; the same checks
// and messages.
class TCitacDatoteke {
  public:
    explicit TCitacDatoteke(const std::string& put);
    ~TCitacDatoteke();
    TCitacDatoteke(const TCitacDatoteke&) = delete;
    TCitacDatoteke& operator=(const TCitacDatoteke&) = delete;

    // Up to n bytes into `u`; 0 at the end of the file.
    std::size_t Citaj(char* u, std::size_t n);
    // The size the file had when it was opened.
    std::size_t Velicina() const { return velicina_; }

  private:
    std::string put_;
    int fd_ = -1;
    std::size_t velicina_ = 0;
};

} // namespace trabion
