// Our enhanced metafile: a drawer that turns every call into EMF records for a 96 dpi reference
// device, and the recorded picture saved as a real .emf file (Word and LibreOffice open it).
//
// One drawing unit is one pixel of the reference device, but the records use a finer logical
// unit (an anisotropic mapping of PodjelaEmf logical units per pixel), so that circles and round
// corners stay smooth when the picture is enlarged. Points are mapped to the middle of their
// pixel, as the screen draws a one-pixel pen.
#pragma once

#include "drawing/EmfZapis.h"
#include "drawing/MjerenjeTeksta.h"
#include "drawing/Risac.h"
#include "drawing/SnimljenaSlika.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trabion {

constexpr int PodjelaEmf = 16; // logical units per pixel

class TEmfRisac : public TRisac {
  public:
    // A picture of sirina x visina drawing units; texts are measured (for their anchoring and
    // their character spacing) with `mjerenje`, which must outlive the drawer.
    TEmfRisac(int sirina, int visina, const TMjerenjeTeksta& mjerenje);

    void Linija(int x1, int y1, int x2, int y2) override;
    void Polilinija(const std::vector<TTocka>& tocke) override;
    void Poligon(const std::vector<TTocka>& tocke) override;
    void Krug(int x, int y, int r) override;
    void ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) override;
    void Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina, bool podebljano,
               bool okomito, TBoja boja) override;
    void ObrisiPozadinu(int sirina, int visina) override;

    // Releases the drawer's objects and returns the whole file; the drawer is spent afterwards.
    std::vector<uint8_t> Zavrsi();

  private:
    struct TOlovka {
        TBoja Boja;
        int32_t Debljina;
        bool Crtkano;
        bool operator==(const TOlovka&) const = default;
    };
    void PrimijeniOlovku();
    void PrimijeniKist(bool ispuna);
    void OdaberiStandardnuOlovku(uint32_t stock);
    void OdaberiStandardniKist(uint32_t stock);
    // Logical bounds of the points drawn with the current pen.
    TEmfPravokutnik GraniceTocaka(const std::vector<TTocka>& logicke) const;

    TEmfZapis zapis_;
    const TMjerenjeTeksta& mjerenje_;
    std::optional<TOlovka> olovka_; // the pen of our own that is selected, if any
    uint32_t indeksOlovke_ = 0;
    std::optional<TBoja> kist_; // the colour of our own solid brush, when that is selected
    uint32_t indeksKista_ = 0;  // the selected brush, ours or a stock one; 0 before the first
    std::optional<TBoja> bojaTeksta_;
};

// The picture as an .emf file: its calls replayed onto a TEmfRisac of its logical size.
std::vector<uint8_t> EmfSlike(const TSnimljenaSlika& slika, const TMjerenjeTeksta& mjerenje);

// Written whole or not at all; GreskaDatoteke names the file and the reason.
void SpremiEmf(const TSnimljenaSlika& slika, const TMjerenjeTeksta& mjerenje,
               const std::string& put);

} // namespace trabion
