// The DXF drawer: every drawing call becomes DXF entity text of AutoCAD Release 12
// ("AC1009"); Spremi writes the whole file (header, tables, blocks, entities, EOF) in
// Windows-1250 with CR LF line ends.
#pragma once

#include "drawing/Risac.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace trabion {

// AutoCAD colour index: RGB(192, 0, 0) -> 1; RGB(80, 80, 80), RGB(128, 128, 128) -> 8; else 7.
int AciBoja(TBoja boja);

class TDxfRisac : public TRisac {
  public:
    // visina: drawing height in drawing units (y is flipped against it);
    // mjerilo: millimetres per drawing unit (0.25 for the sheet).
    TDxfRisac(int32_t visina, double mjerilo);

    std::vector<std::string> Linije; // ENTITIES lines so far (Windows-1250 bytes, no line ends)
    int32_t Visina;
    double Mjerilo;
    int32_t Sirina = 1400; // drawing width in drawing units, for the file's extents

    void Linija(int x1, int y1, int x2, int y2) override;
    void Polilinija(const std::vector<TTocka>& tocke) override;
    void Poligon(const std::vector<TTocka>& tocke) override;
    void Krug(int x, int y, int r) override;
    void ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) override;
    void Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina, bool podebljano,
               bool okomito, TBoja boja) override;

    // Every line of the file (header, tables, blocks, entities, EOF), without line ends.
    std::vector<std::string> LinijeDatoteke() const;
    // The whole file as written: every line ends in CR LF; Windows-1250 bytes, no BOM.
    void Pisi(std::ostream& out) const;
    std::string Sadrzaj() const;
    // Writes the file whole or not at all (temporary file in the same folder, then renamed over
    // the target). Throws GreskaDatoteke naming the file and the system's reason.
    void Spremi(const std::string& put) const;

  private:
    void Grupa(int kod, std::string_view vrijednost);
    void ZaglavljeEntiteta(std::string_view tip);
    void ZaglavljePolilinije(bool zatvorena, double sirina, int decimala);
    void Vrh(double x, double y, double bulge);
    void VrhTocke(int x, int y, double bulge);
    std::string SlojIliNula() const;
    std::string DxfX(int x) const;
    std::string DxfY(int y) const;
    std::string DxfMjera(double v) const;
    double DxfDebljina() const;
};

} // namespace trabion
