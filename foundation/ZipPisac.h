// A zip archive written entry by entry as each comes, to a sink that never has to seek: every
// entry's CRC and sizes are known before its local header is written, so the archive needs no data
// descriptors. ZIP64 records are written only where a size, an offset or the count of entries
// passes what the classic fields hold. Entries are deflated as libzip packed them (level 6, raw
// deflate, memory level 9), so the same content keeps the same compressed bytes.
#pragma once

#include "foundation/ZapisDatoteke.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trabion {

// One entry's content deflated as it comes, each compressed piece passed on to `izlaz`; counts the
// CRC-32 and both sizes its headers need.
class TSazimanje {
  public:
    explicit TSazimanje(TDioSadrzaja izlaz);
    ~TSazimanje();
    TSazimanje(const TSazimanje&) = delete;
    TSazimanje& operator=(const TSazimanje&) = delete;

    void Dodaj(std::string_view podaci);
    // Ends the deflate stream; nothing may be added after but a new stream.
    void Zavrsi();
    // A new stream to the same output, reusing the old one's memory.
    void Ispocetka();

    uint32_t Crc() const { return crc_; }
    uint64_t Velicina() const { return velicina_; }
    uint64_t Sazeto() const { return sazeto_; }

  private:
    struct TStanje;
    std::unique_ptr<TStanje> z_;
    TDioSadrzaja izlaz_;
    uint32_t crc_ = 0;
    uint64_t velicina_ = 0;
    uint64_t sazeto_ = 0;

    void Tjeraj(int flush);
};

class TZipPisac {
  public:
    // Each piece of the archive goes to `izlaz`, in order.
    explicit TZipPisac(TDioSadrzaja izlaz);

    // An entry whose content is at hand: deflated in memory, then written.
    void Dodaj(std::string_view ime, std::string_view sadrzaj);
    // An entry deflated ahead by `s` (ended): `sazeto` passes its compressed bytes in turn.
    void DodajSazeto(std::string_view ime, const TSazimanje& s, const TIzvorSadrzaja& sazeto);
    // The central directory; nothing may be added after.
    void Zavrsi();

  private:
    struct TUnos {
        std::string Ime;
        uint32_t Crc;
        uint64_t Velicina, Sazeto, Pomak;
    };
    TDioSadrzaja izlaz_;
    uint64_t pomak_ = 0;
    std::vector<TUnos> unosi_;
    std::string sazeto_;   // the entry being added
    TSazimanje sazimanje_; // into sazeto_; one for all entries, as a new one costs 400 kB

    void Pisi(std::string_view dio);
};

} // namespace trabion
