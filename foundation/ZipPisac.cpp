/*
 * Builds a ZIP archive as a stream of bytes. TSazimanje deflates an entry's content while keeping
 * its CRC-32, raw size and compressed size. TZipPisac writes each entry's local header and
 * compressed bytes, then the central directory in Zavrsi. Dodaj compresses an entry whole into
 * memory, while DodajSazeto takes compressed bytes from a source that is checked against the sizes
 * TSazimanje counted. Each write goes through Pisi, which advances pomak_, the offset that the
 * headers record.
 */
#include "foundation/ZipPisac.h"

#include <algorithm>
#include <stdexcept>
#include <zlib.h>

namespace trabion {

namespace {

constexpr uint32_t Max32 = 0xFFFFFFFF; // a classic field holding it points to the ZIP64 extra
constexpr uint16_t Max16 = 0xFFFF;

// Every entry carries the same time, 1 January 2020, 00:00, so that the same content gives the
// same bytes.
constexpr uint16_t VrijemeDos = 0;
constexpr uint16_t DatumDos = (2020 - 1980) << 9 | 1 << 5 | 1;

constexpr uint16_t ZastavicaUtf8 = 1 << 11;
constexpr uint16_t Deflate = 8;
constexpr uint16_t Verzija = 20;
constexpr uint16_t VerzijaZip64 = 45;
constexpr uint16_t NapravioUnix = 3 << 8 | VerzijaZip64;
constexpr uint32_t PravaDatoteke = 0100644u << 16;

// Writes the low `bajtova` bytes of v, least significant first: Le16 of 0x1234 appends 0x34 and
// then 0x12.
void Le(std::string& s, uint64_t v, int bajtova) {
    for (int i = 0; i < bajtova; ++i)
        s += char(v >> (8 * i) & 0xFF);
}
void Le16(std::string& s, uint64_t v) {
    Le(s, v, 2);
}
void Le32(std::string& s, uint64_t v) {
    Le(s, v, 4);
}
void Le64(std::string& s, uint64_t v) {
    Le(s, v, 8);
}

// A value equal to Max32 also becomes Max32, which matches the >= tests that add the ZIP64 extra
// field, so the sentinel is never read as a real size.
uint32_t Klasicno(uint64_t v) {
    return v >= Max32 ? Max32 : uint32_t(v);
}

} // namespace

struct TSazimanje::TStanje {
    z_stream z{};
};

TSazimanje::TSazimanje(TDioSadrzaja izlaz)
    : z_(std::make_unique<TStanje>()), izlaz_(std::move(izlaz)) {
    // Negative window bits give raw deflate with no zlib header or trailer, the form a ZIP entry
    // stores.
    if (deflateInit2(&z_->z, 6, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    crc_ = uint32_t(crc32(0, nullptr, 0));
}

TSazimanje::~TSazimanje() {
    deflateEnd(&z_->z);
}

void TSazimanje::Tjeraj(int flush) {
    unsigned char izlaz[1 << 16];
    int r;
    // A full output buffer may mean more output is pending, so deflate runs again; with Z_FINISH
    // it continues until the stream end is written.
    do {
        z_->z.next_out = izlaz;
        z_->z.avail_out = sizeof izlaz;
        r = deflate(&z_->z, flush);
        if (r == Z_STREAM_ERROR)
            throw std::runtime_error("Sažimanje nije uspjelo.");
        const size_t n = sizeof izlaz - z_->z.avail_out;
        // This running count is the compressed size recorded in the headers.
        sazeto_ += n;
        if (n > 0)
            izlaz_({reinterpret_cast<const char*>(izlaz), n});
    } while (z_->z.avail_out == 0 || (flush == Z_FINISH && r != Z_STREAM_END));
}

void TSazimanje::Dodaj(std::string_view podaci) {
    velicina_ += podaci.size();
    while (!podaci.empty()) {
        // zlib counts in unsigned int: a piece of more than 4 GB goes in parts
        const size_t n = std::min<size_t>(podaci.size(), 1u << 30);
        const auto* p = reinterpret_cast<const Bytef*>(podaci.data());
        // The CRC is taken over the raw input, in the same parts that are fed to deflate.
        crc_ = uint32_t(crc32(crc_, p, uInt(n)));
        z_->z.next_in = const_cast<Bytef*>(p);
        z_->z.avail_in = uInt(n);
        Tjeraj(Z_NO_FLUSH);
        podaci.remove_prefix(n);
    }
}

void TSazimanje::Zavrsi() {
    Tjeraj(Z_FINISH);
}

// Lets one compressor serve entry after entry. The counters restart along with the stream, or the
// next entry's CRC and sizes would include the previous one's.
void TSazimanje::Ispocetka() {
    if (deflateReset(&z_->z) != Z_OK)
        throw std::runtime_error("Sažimanje nije uspjelo.");
    crc_ = uint32_t(crc32(0, nullptr, 0));
    velicina_ = 0;
    sazeto_ = 0;
}

TZipPisac::TZipPisac(TDioSadrzaja izlaz)
    : izlaz_(std::move(izlaz)), sazimanje_([this](std::string_view dio) { sazeto_ += dio; }) {}

void TZipPisac::Pisi(std::string_view dio) {
    izlaz_(dio);
    pomak_ += dio.size();
}

void TZipPisac::Dodaj(std::string_view ime, std::string_view sadrzaj) {
    // sazeto_ is cleared first because the compressor only appends to it.
    sazeto_.clear();
    sazimanje_.Ispocetka();
    sazimanje_.Dodaj(sadrzaj);
    sazimanje_.Zavrsi();
    DodajSazeto(ime, sazimanje_, [&](const TDioSadrzaja& dio) { dio(sazeto_); });
}

void TZipPisac::DodajSazeto(std::string_view ime, const TSazimanje& s,
                            const TIzvorSadrzaja& sazeto) {
    // The entry's offset is pomak_ before its header is written, which is where the local header
    // starts.
    const TUnos u{std::string(ime), s.Crc(), s.Velicina(), s.Sazeto(), pomak_};
    // The local header needs ZIP64 only for the sizes; offsets appear only in the central
    // directory, which Zavrsi decides on separately.
    const bool zip64 = u.Velicina >= Max32 || u.Sazeto >= Max32;
    std::string h;
    Le32(h, 0x04034b50);
    Le16(h, zip64 ? VerzijaZip64 : Verzija);
    Le16(h, ZastavicaUtf8);
    Le16(h, Deflate);
    Le16(h, VrijemeDos);
    Le16(h, DatumDos);
    Le32(h, u.Crc);
    Le32(h, zip64 ? Max32 : u.Sazeto);
    Le32(h, zip64 ? Max32 : u.Velicina);
    Le16(h, u.Ime.size());
    // 20 bytes of extra: a tag, a length of 16, and the two 8-byte sizes.
    Le16(h, zip64 ? 20 : 0);
    h += u.Ime;
    if (zip64) {
        Le16(h, 1);
        Le16(h, 16);
        Le64(h, u.Velicina);
        Le64(h, u.Sazeto);
    }
    Pisi(h);
    uint64_t napisano = 0;
    sazeto([&](std::string_view dio) {
        Pisi(dio);
        napisano += dio.size();
    });
    // The source must give exactly the byte count the compressor measured; otherwise this throws
    // and the entry is left out of the directory.
    if (napisano != u.Sazeto)
        throw std::runtime_error("Sažeti sadržaj stavke \"" + u.Ime + "\" nije potpun.");
    unosi_.push_back(u);
}

void TZipPisac::Zavrsi() {
    // The central directory starts where the last entry ended.
    const uint64_t pocetak = pomak_;
    for (const TUnos& u : unosi_) {
        std::string dodatak;
        // Only the values that overflowed go into the extra field, in this order.
        if (u.Velicina >= Max32)
            Le64(dodatak, u.Velicina);
        if (u.Sazeto >= Max32)
            Le64(dodatak, u.Sazeto);
        if (u.Pomak >= Max32)
            Le64(dodatak, u.Pomak);
        std::string h;
        Le32(h, 0x02014b50);
        Le16(h, NapravioUnix);
        Le16(h, dodatak.empty() ? Verzija : VerzijaZip64);
        Le16(h, ZastavicaUtf8);
        Le16(h, Deflate);
        Le16(h, VrijemeDos);
        Le16(h, DatumDos);
        Le32(h, u.Crc);
        Le32(h, Klasicno(u.Sazeto));
        Le32(h, Klasicno(u.Velicina));
        Le16(h, u.Ime.size());
        Le16(h, dodatak.empty() ? 0 : dodatak.size() + 4);
        Le16(h, 0); // comment
        Le16(h, 0); // disk
        Le16(h, 0); // internal attributes
        Le32(h, PravaDatoteke);
        Le32(h, Klasicno(u.Pomak));
        h += u.Ime;
        if (!dodatak.empty()) {
            Le16(h, 1);
            Le16(h, dodatak.size());
            h += dodatak;
        }
        Pisi(h);
    }
    const uint64_t velicina = pomak_ - pocetak;
    const uint64_t unosa = unosi_.size();
    std::string k;
    // For example, 65535 entries fill the 16-bit count, so the ZIP64 end record and its locator
    // come first; zapis64 is the offset the locator points to.
    if (unosa >= Max16 || velicina >= Max32 || pocetak >= Max32) {
        const uint64_t zapis64 = pomak_;
        Le32(k, 0x06064b50);
        Le64(k, 44); // the record's size after this field
        Le16(k, NapravioUnix);
        Le16(k, VerzijaZip64);
        Le32(k, 0);
        Le32(k, 0);
        Le64(k, unosa);
        Le64(k, unosa);
        Le64(k, velicina);
        Le64(k, pocetak);
        Le32(k, 0x07064b50);
        Le32(k, 0);
        Le64(k, zapis64);
        Le32(k, 1);
    }
    Le32(k, 0x06054b50);
    Le16(k, 0);
    Le16(k, 0);
    // When a value overflows, the classic record holds the sentinel and readers take the real
    // value from the ZIP64 record.
    Le16(k, unosa >= Max16 ? Max16 : unosa);
    Le16(k, unosa >= Max16 ? Max16 : unosa);
    Le32(k, Klasicno(velicina));
    Le32(k, Klasicno(pocetak));
    Le16(k, 0); // comment
    Pisi(k);
}

} // namespace trabion
