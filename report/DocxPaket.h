// The .docx package as it is written: each picture zipped as it comes, the document part's body
// deflated block by block, the other parts and the archive's directory at the end. The archive and
// the deflated document part wait in unnamed temporary files (in memory where none can be made),
// so that a report of any length is held in memory one page at a time.
#pragma once

#include "foundation/PrivremeniTok.h"
#include "foundation/ZipPisac.h"
#include "report/Docx.h"

#include <string>
#include <string_view>

namespace trabion {

class TDocxPaket {
  public:
    TDocxPaket();

    // Picture `id` of the document, its file's bytes.
    void Slika(const TDocxDokument& doc, int id, std::string_view podaci);
    // The body's next element.
    void Blok(const TDocxDokument& doc, const TDocxBlok& b);
    // The rest of the package, then the file whole or not at all (GreskaDatoteke on failure).
    // Once only.
    void Spremi(const TDocxDokument& doc, const std::string& put);

  private:
    TPrivremeniTok arhiva_;
    TPrivremeniTok dokument_; // the document part, deflated
    TZipPisac zip_;
    TSazimanje xml_;
    bool spremljen_ = false;
    bool zavrsen_ = false; // the archive complete in arhiva_
};

} // namespace trabion
