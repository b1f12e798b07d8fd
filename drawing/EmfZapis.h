// The low-level writer of enhanced metafiles ([MS-EMF]): one method per record type, little-endian
// bytes, object handles, the running bounds, and the header and EOF that close the file. It
// knows nothing of drawers; TEmfRisac (EmfRisac.h) decides what to write.
#pragma once

#include "drawing/Risac.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trabion {

// Record types of [MS-EMF] 2.1.1 that we write.
enum class TEmr : uint32_t {
    Header = 1,
    Polygon = 3,
    Polyline = 4,
    SetWindowExtEx = 9,
    SetViewportExtEx = 11,
    Eof = 14,
    SetMapMode = 17,
    SetBkMode = 18,
    SetTextAlign = 22,
    SetTextColor = 24,
    MoveToEx = 27,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    LineTo = 54,
    ExtCreateFontIndirectW = 82,
    ExtTextOutW = 84,
    ExtCreatePen = 95,
};

// Constants of [MS-EMF] and [MS-WMF] used by the writer's callers.
namespace emf {
constexpr uint32_t MM_ANISOTROPIC = 8;
constexpr uint32_t TRANSPARENT = 1;
constexpr uint32_t TA_LEFT_TOP = 0;
constexpr uint32_t PS_SOLID = 0;
constexpr uint32_t PS_DASH = 1;
constexpr uint32_t PS_ENDCAP_FLAT = 0x200;
constexpr uint32_t PS_GEOMETRIC = 0x10000;
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t GM_COMPATIBLE = 1;
// Stock objects (ENHMETA_STOCK_OBJECT | index).
constexpr uint32_t WHITE_BRUSH = 0x80000000;
constexpr uint32_t NULL_BRUSH = 0x80000005;
constexpr uint32_t NULL_PEN = 0x80000008;
constexpr uint32_t SYSTEM_FONT = 0x8000000D;
// The reference device: a 96 dpi screen of 1920 x 1440 pixels, 508 x 381 mm.
constexpr int TockePoInchu = 96;
constexpr int UredjajSirina = 1920;
constexpr int UredjajVisina = 1440;
constexpr int UredjajMmSirina = 508;
constexpr int UredjajMmVisina = 381;
} // namespace emf

// A rectangle with inclusive edges (RectL).
struct TEmfPravokutnik {
    int32_t Lijevo = 0;
    int32_t Gore = 0;
    int32_t Desno = -1;
    int32_t Dolje = -1;
    bool Prazan() const { return Desno < Lijevo || Dolje < Gore; }
};

// LogFont of [MS-WMF] 2.2.1.2; the face name is ASCII (at most 31 characters).
struct TEmfFont {
    int32_t Visina = 0; // negative: em height in logical units
    int32_t Sirina = 0;
    int32_t Escapement = 0;
    int32_t Orijentacija = 0;
    int32_t Tezina = 400;
    uint8_t Kurziv = 0;
    uint8_t Podcrtano = 0;
    uint8_t Precrtano = 0;
    uint8_t Znakovi = 1; // DEFAULT_CHARSET
    uint8_t IzlaznaPreciznost = 0;
    uint8_t PreciznostRezanja = 0;
    uint8_t Kvaliteta = 4; // ANTIALIASED_QUALITY
    uint8_t KorakIObitelj = 0;
    std::string Ime = "Arial";
};

class TEmfZapis {
  public:
    // The picture is sirina x visina pixels of the reference device; `podjela` logical units
    // make one pixel (the caller sets the mapping mode to match). Bounds are collected in
    // pixels from the logical bounds that each drawing record is given.
    TEmfZapis(int sirina, int visina, int podjela);

    void SetMapMode(uint32_t mod);
    void SetWindowExtEx(int32_t cx, int32_t cy);
    void SetViewportExtEx(int32_t cx, int32_t cy);
    void SetBkMode(uint32_t mod);
    void SetTextAlign(uint32_t poravnanje);
    void SetTextColor(TBoja boja);

    // Object records return the handle they were given: the lowest free index from 1 up.
    uint32_t CreatePen(uint32_t stil, int32_t sirina, TBoja boja);
    uint32_t ExtCreatePen(uint32_t stil, uint32_t sirina, TBoja boja);
    uint32_t CreateBrushIndirect(uint32_t stil, TBoja boja);
    uint32_t ExtCreateFontIndirectW(const TEmfFont& font);
    void SelectObject(uint32_t indeks);
    void DeleteObject(uint32_t indeks);

    // Drawing records: `granice` are the logical bounds of what the record paints.
    void MoveToEx(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y, const TEmfPravokutnik& granice);
    void Polyline(const std::vector<TTocka>& tocke, const TEmfPravokutnik& granice);
    void Polygon(const std::vector<TTocka>& tocke, const TEmfPravokutnik& granice);
    void Ellipse(const TEmfPravokutnik& okvir, const TEmfPravokutnik& granice);
    void Rectangle(const TEmfPravokutnik& okvir, const TEmfPravokutnik& granice);
    void RoundRect(const TEmfPravokutnik& okvir, int32_t sirinaKuta, int32_t visinaKuta,
                   const TEmfPravokutnik& granice);
    // Text at the reference point with one advance per UTF-16 code unit (logical units).
    void ExtTextOutW(int32_t x, int32_t y, const std::u16string& tekst,
                     const std::vector<int32_t>& pomaci, const TEmfPravokutnik& granice);

    // Appends EMR_EOF, puts the header in front and returns the whole file. The writer is
    // spent afterwards.
    std::vector<uint8_t> Zavrsi();

    int BrojZapisa() const { return brojZapisa_; }

  private:
    void Pocni(TEmr tip);
    void Zatvori();
    void U32(uint32_t v);
    void I32(int32_t v);
    void Pravokutnik(const TEmfPravokutnik& p);
    // EMR_POLYLINE and EMR_POLYGON share their layout: bounds, count, points.
    void Tocke(TEmr tip, const std::vector<TTocka>& tocke, const TEmfPravokutnik& granice);
    TEmfPravokutnik Granice(const TEmfPravokutnik& logicke);
    uint32_t NoviIndeks();

    int sirina_;
    int visina_;
    int podjela_;
    std::vector<uint8_t> zapisi_; // every record after the header
    std::size_t pocetakZapisa_ = 0;
    int brojZapisa_ = 0;
    std::vector<bool> zauzeto_{true}; // index 0 is reserved for the metafile itself
    TEmfPravokutnik granice_;         // device pixels
};

} // namespace trabion
