// The .docx package: the parts zipped in memory, then written whole or not at all.
#include "report/Docx.h"

#include "foundation/ZapisDatoteke.h"

#include <memory>
#include <stdexcept>
#include <zip.h>

namespace trabion {

namespace {

// Fixed modification time, so the same report gives the same bytes.
constexpr time_t VrijemeDijelova = 1577836800; // 2020-01-01

// libzip deflates at level 9 by default; 6 packs the sheet picture in a third of the time for a
// file a few per cent larger.
constexpr zip_uint32_t RazinaSazimanja = 6;

[[noreturn]] void Greska(const char* sto, zip_error_t* e) {
    const std::string poruka =
        std::string("Paket .docx se ne može složiti (") + sto + "): " + zip_error_strerror(e);
    zip_error_fini(e);
    throw std::runtime_error(poruka);
}

} // namespace

std::string DocxPaket(const TDocxDokument& doc) {
    // libzip reads the part buffers only in zip_close: they live until the end of this scope.
    const auto dijelovi = DocxDijelovi(doc);

    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* izvor = zip_source_buffer_create(nullptr, 0, 0, &e);
    if (!izvor)
        Greska("spremnik", &e);
    zip_t* z = zip_open_from_source(izvor, ZIP_TRUNCATE, &e);
    if (!z) {
        zip_source_free(izvor);
        Greska("otvaranje", &e);
    }
    zip_source_keep(izvor); // the archive's bytes are read back after zip_close
    const auto odustani = [&](const char* sto) {
        zip_error_set(&e, zip_error_code_zip(zip_get_error(z)),
                      zip_error_code_system(zip_get_error(z)));
        zip_discard(z);
        zip_source_free(izvor);
        Greska(sto, &e);
    };
    for (const auto& [ime, sadrzaj] : dijelovi) {
        zip_source_t* s = zip_source_buffer(z, sadrzaj.data(), sadrzaj.size(), 0);
        if (!s)
            odustani(ime.c_str());
        const zip_int64_t i = zip_file_add(z, ime.c_str(), s, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            zip_source_free(s);
            odustani(ime.c_str());
        }
        if (zip_file_set_mtime(z, zip_uint64_t(i), VrijemeDijelova, 0) < 0 ||
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, RazinaSazimanja) < 0)
            odustani(ime.c_str());
    }
    if (zip_close(z) < 0)
        odustani("zatvaranje");

    std::string paket;
    zip_stat_t st;
    if (zip_source_stat(izvor, &st) < 0 || zip_source_open(izvor) < 0) {
        zip_error_set(&e, zip_error_code_zip(zip_source_error(izvor)), 0);
        zip_source_free(izvor);
        Greska("čitanje", &e);
    }
    paket.resize(size_t(st.size));
    const zip_int64_t procitano = zip_source_read(izvor, paket.data(), st.size);
    zip_source_close(izvor);
    zip_source_free(izvor);
    if (procitano != zip_int64_t(st.size)) {
        zip_error_set(&e, ZIP_ER_READ, 0);
        Greska("čitanje", &e);
    }
    zip_error_fini(&e);
    return paket;
}

void TDocxWord::Spremi(const std::string& put) const {
    ZapisiDatoteku(put, DocxPaket(doc_));
}

} // namespace trabion
