#include "report/DocxPaket.h"

#include <stdexcept>

namespace trabion {

TDocxPaket::TDocxPaket()
    : zip_([this](std::string_view dio) { arhiva_.Dodaj(dio); }),
      xml_([this](std::string_view dio) { dokument_.Dodaj(dio); }) {
    xml_.Dodaj(DocxPocetakDokumenta());
}

void TDocxPaket::Slika(const TDocxDokument& doc, int id, std::string_view podaci) {
    zip_.Dodaj(DocxImeSlike(doc, id), podaci);
}

void TDocxPaket::Blok(const TDocxDokument& doc, const TDocxBlok& b) {
    if (spremljen_)
        throw std::logic_error("Paket .docx je već spremljen.");
    DocxBlok(doc, b, [this](std::string_view dio) { xml_.Dodaj(dio); });
}

void TDocxPaket::Spremi(const TDocxDokument& doc, const std::string& put) {
    if (spremljen_)
        throw std::logic_error("Paket .docx je već spremljen.");
    spremljen_ = true;
    xml_.Dodaj(DocxKrajDokumenta(doc));
    xml_.Zavrsi();
    // The archive is completed while the file is written, so that a temporary file that failed is
    // the saved file's failure; a second way of writing only reads it again.
    ZapisiDatoteku(put, [&](const TDioSadrzaja& dio) {
        if (!zavrsen_) {
            zip_.DodajSazeto("word/document.xml", xml_,
                             [&](const TDioSadrzaja& d) { dokument_.Citaj(d); });
            for (const auto& [ime, sadrzaj] : DocxDijelovi(doc))
                zip_.Dodaj(ime, sadrzaj);
            zip_.Zavrsi();
            zavrsen_ = true;
        }
        arhiva_.Citaj(dio);
    });
}

} // namespace trabion
