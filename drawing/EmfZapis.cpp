#include "drawing/EmfZapis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace trabion {

namespace {

constexpr uint32_t PotpisEmf = 0x464D4520; // " EMF"
constexpr uint32_t VerzijaEmf = 0x00010000;
constexpr uint32_t VelicinaZaglavlja = 108; // Header + HeaderExtension1 + HeaderExtension2
constexpr uint32_t VelicinaEof = 20;
constexpr std::size_t VelicinaFonta = 12 + 320; // EMR_EXTCREATEFONTINDIRECTW with LogFontPanose

void Stavi32(std::vector<uint8_t>& b, std::size_t na, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[na + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Floor division, so that negative logical coordinates map to the pixel they lie in.
int32_t PodijeliDolje(int32_t a, int32_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// 0.01 mm across a whole number of pixels of the 96 dpi device.
int32_t StotinkeMm(int piksela) {
    return static_cast<int32_t>(std::lround(piksela * 2540.0 / emf::TockePoInchu));
}

} // namespace

TEmfZapis::TEmfZapis(int sirina, int visina, int podjela)
    : sirina_(sirina), visina_(visina), podjela_(podjela) {
    if (sirina <= 0 || visina <= 0 || podjela <= 0)
        throw std::invalid_argument("TEmfZapis: the picture needs a positive size and scale");
}

void TEmfZapis::Pocni(TEmr tip) {
    pocetakZapisa_ = zapisi_.size();
    U32(static_cast<uint32_t>(tip));
    U32(0); // size, set by Zatvori
}

void TEmfZapis::Zatvori() {
    while ((zapisi_.size() - pocetakZapisa_) % 4 != 0)
        zapisi_.push_back(0);
    Stavi32(zapisi_, pocetakZapisa_ + 4, static_cast<uint32_t>(zapisi_.size() - pocetakZapisa_));
    ++brojZapisa_;
}

void TEmfZapis::U32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        zapisi_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void TEmfZapis::I32(int32_t v) {
    U32(static_cast<uint32_t>(v));
}

void TEmfZapis::Pravokutnik(const TEmfPravokutnik& p) {
    I32(p.Lijevo);
    I32(p.Gore);
    I32(p.Desno);
    I32(p.Dolje);
}

// Records carry their bounds in device pixels, like the header that collects them.
TEmfPravokutnik TEmfZapis::Granice(const TEmfPravokutnik& logicke) {
    TEmfPravokutnik p;
    if (!logicke.Prazan()) {
        p = {PodijeliDolje(logicke.Lijevo, podjela_), PodijeliDolje(logicke.Gore, podjela_),
             PodijeliDolje(logicke.Desno, podjela_), PodijeliDolje(logicke.Dolje, podjela_)};
        if (granice_.Prazan()) {
            granice_ = p;
        } else {
            granice_.Lijevo = std::min(granice_.Lijevo, p.Lijevo);
            granice_.Gore = std::min(granice_.Gore, p.Gore);
            granice_.Desno = std::max(granice_.Desno, p.Desno);
            granice_.Dolje = std::max(granice_.Dolje, p.Dolje);
        }
    }
    return p;
}

uint32_t TEmfZapis::NoviIndeks() {
    const auto slobodan = std::find(zauzeto_.begin() + 1, zauzeto_.end(), false);
    const auto indeks = static_cast<uint32_t>(slobodan - zauzeto_.begin());
    if (slobodan == zauzeto_.end())
        zauzeto_.push_back(true);
    else
        *slobodan = true;
    return indeks;
}

void TEmfZapis::SetMapMode(uint32_t mod) {
    Pocni(TEmr::SetMapMode);
    U32(mod);
    Zatvori();
}

void TEmfZapis::SetWindowExtEx(int32_t cx, int32_t cy) {
    Pocni(TEmr::SetWindowExtEx);
    I32(cx);
    I32(cy);
    Zatvori();
}

void TEmfZapis::SetViewportExtEx(int32_t cx, int32_t cy) {
    Pocni(TEmr::SetViewportExtEx);
    I32(cx);
    I32(cy);
    Zatvori();
}

void TEmfZapis::SetBkMode(uint32_t mod) {
    Pocni(TEmr::SetBkMode);
    U32(mod);
    Zatvori();
}

void TEmfZapis::SetTextAlign(uint32_t poravnanje) {
    Pocni(TEmr::SetTextAlign);
    U32(poravnanje);
    Zatvori();
}

void TEmfZapis::SetTextColor(TBoja boja) {
    Pocni(TEmr::SetTextColor);
    U32(boja);
    Zatvori();
}

uint32_t TEmfZapis::CreatePen(uint32_t stil, int32_t sirina, TBoja boja) {
    const uint32_t indeks = NoviIndeks();
    Pocni(TEmr::CreatePen);
    U32(indeks);
    U32(stil);
    I32(sirina); // LogPen.Width is a PointL whose y is unused
    I32(0);
    U32(boja);
    Zatvori();
    return indeks;
}

uint32_t TEmfZapis::ExtCreatePen(uint32_t stil, uint32_t sirina, TBoja boja) {
    const uint32_t indeks = NoviIndeks();
    Pocni(TEmr::ExtCreatePen);
    U32(indeks);
    U32(0); // offBmi, cbBmi, offBits, cbBits: no pattern bitmap
    U32(0);
    U32(0);
    U32(0);
    U32(stil);
    U32(sirina);
    U32(emf::BS_SOLID);
    U32(boja);
    U32(0); // hatch
    U32(0); // no style entries
    Zatvori();
    return indeks;
}

uint32_t TEmfZapis::CreateBrushIndirect(uint32_t stil, TBoja boja) {
    const uint32_t indeks = NoviIndeks();
    Pocni(TEmr::CreateBrushIndirect);
    U32(indeks);
    U32(stil);
    U32(boja);
    U32(0); // hatch
    Zatvori();
    return indeks;
}

uint32_t TEmfZapis::ExtCreateFontIndirectW(const TEmfFont& f) {
    const uint32_t indeks = NoviIndeks();
    Pocni(TEmr::ExtCreateFontIndirectW);
    U32(indeks);
    I32(f.Visina);
    I32(f.Sirina);
    I32(f.Escapement);
    I32(f.Orijentacija);
    I32(f.Tezina);
    for (uint8_t b : {f.Kurziv, f.Podcrtano, f.Precrtano, f.Znakovi, f.IzlaznaPreciznost,
                      f.PreciznostRezanja, f.Kvaliteta, f.KorakIObitelj})
        zapisi_.push_back(b);
    constexpr std::size_t Lica = 32; // FaceName: 32 UTF-16 units, NUL-terminated
    for (std::size_t i = 0; i < Lica; ++i) {
        const char16_t z = i + 1 < Lica && i < f.Ime.size() ? char16_t(f.Ime[i]) : u'\0';
        zapisi_.push_back(static_cast<uint8_t>(z & 0xFF));
        zapisi_.push_back(static_cast<uint8_t>(z >> 8));
    }
    // The rest of a LogFontPanose, zero: readers that expect the full structure find it, and
    // [MS-EMF] has one of this size read as the plain LogFont above.
    zapisi_.resize(zapisi_.size() + (VelicinaFonta - 12 - 92), 0);
    Zatvori();
    return indeks;
}

void TEmfZapis::SelectObject(uint32_t indeks) {
    Pocni(TEmr::SelectObject);
    U32(indeks);
    Zatvori();
}

void TEmfZapis::DeleteObject(uint32_t indeks) {
    if (indeks == 0 || indeks >= zauzeto_.size() || !zauzeto_[indeks])
        throw std::logic_error("TEmfZapis: deleting an object that does not exist");
    Pocni(TEmr::DeleteObject);
    U32(indeks);
    Zatvori();
    zauzeto_[indeks] = false;
}

void TEmfZapis::MoveToEx(int32_t x, int32_t y) {
    Pocni(TEmr::MoveToEx);
    I32(x);
    I32(y);
    Zatvori();
}

void TEmfZapis::LineTo(int32_t x, int32_t y, const TEmfPravokutnik& granice) {
    Pocni(TEmr::LineTo);
    Granice(granice); // the record has no bounds field, but the header must cover it
    I32(x);
    I32(y);
    Zatvori();
}

void TEmfZapis::Tocke(TEmr tip, const std::vector<TTocka>& tocke, const TEmfPravokutnik& granice) {
    Pocni(tip);
    Pravokutnik(Granice(granice));
    U32(static_cast<uint32_t>(tocke.size()));
    for (const TTocka& t : tocke) {
        I32(t.x);
        I32(t.y);
    }
    Zatvori();
}

void TEmfZapis::Polyline(const std::vector<TTocka>& tocke, const TEmfPravokutnik& granice) {
    Tocke(TEmr::Polyline, tocke, granice);
}

void TEmfZapis::Polygon(const std::vector<TTocka>& tocke, const TEmfPravokutnik& granice) {
    Tocke(TEmr::Polygon, tocke, granice);
}

void TEmfZapis::Ellipse(const TEmfPravokutnik& okvir, const TEmfPravokutnik& granice) {
    Pocni(TEmr::Ellipse);
    Granice(granice); // the record has no bounds field, but the header must cover it
    Pravokutnik(okvir);
    Zatvori();
}

void TEmfZapis::Rectangle(const TEmfPravokutnik& okvir, const TEmfPravokutnik& granice) {
    Pocni(TEmr::Rectangle);
    Granice(granice); // the record has no bounds field, but the header must cover it
    Pravokutnik(okvir);
    Zatvori();
}

void TEmfZapis::RoundRect(const TEmfPravokutnik& okvir, int32_t sirinaKuta, int32_t visinaKuta,
                          const TEmfPravokutnik& granice) {
    Pocni(TEmr::RoundRect);
    Granice(granice); // the record has no bounds field, but the header must cover it
    Pravokutnik(okvir);
    I32(sirinaKuta);
    I32(visinaKuta);
    Zatvori();
}

void TEmfZapis::ExtTextOutW(int32_t x, int32_t y, const std::u16string& tekst,
                            const std::vector<int32_t>& pomaci, const TEmfPravokutnik& granice) {
    if (pomaci.size() != tekst.size())
        throw std::invalid_argument("TEmfZapis: one advance per UTF-16 unit is needed");
    const auto n = static_cast<uint32_t>(tekst.size());
    constexpr uint32_t Fiksni = 76; // up to and including EmrText.offDx
    const uint32_t tekstBajtova = (2 * n + 3) / 4 * 4;
    Pocni(TEmr::ExtTextOutW);
    Pravokutnik(Granice(granice));
    U32(emf::GM_COMPATIBLE);
    // exScale, eyScale: 0.01 mm per logical unit, as GDI records them in compatible mode.
    const float mjerilo = 2540.0f / emf::TockePoInchu / static_cast<float>(podjela_);
    uint32_t bitovi = 0;
    std::memcpy(&bitovi, &mjerilo, 4);
    U32(bitovi);
    U32(bitovi);
    I32(x); // EmrText: reference point
    I32(y);
    U32(n);
    U32(Fiksni);                // offString
    U32(0);                     // options: no opaque box, no clipping
    Pravokutnik(granice);       // the text box, logical units (unused without those options)
    U32(Fiksni + tekstBajtova); // offDx
    for (char16_t z : tekst) {
        zapisi_.push_back(static_cast<uint8_t>(z & 0xFF));
        zapisi_.push_back(static_cast<uint8_t>(z >> 8));
    }
    while ((zapisi_.size() - pocetakZapisa_) % 4 != 0)
        zapisi_.push_back(0);
    for (int32_t d : pomaci)
        I32(d);
    Zatvori();
}

std::vector<uint8_t> TEmfZapis::Zavrsi() {
    Pocni(TEmr::Eof);
    U32(0);           // nPalEntries
    U32(16);          // offPalEntries
    U32(VelicinaEof); // SizeLast
    Zatvori();

    // The bounds never reach past the picture: the background rectangle overhangs by a unit.
    TEmfPravokutnik b = granice_;
    if (!b.Prazan()) {
        b.Lijevo = std::max(b.Lijevo, 0);
        b.Gore = std::max(b.Gore, 0);
        b.Desno = std::min(b.Desno, sirina_ - 1);
        b.Dolje = std::min(b.Dolje, visina_ - 1);
        if (b.Prazan())
            b = TEmfPravokutnik{};
    }

    std::vector<uint8_t> d(VelicinaZaglavlja, 0);
    std::size_t p = 0;
    auto stavi = [&](uint32_t v) {
        Stavi32(d, p, v);
        p += 4;
    };
    stavi(static_cast<uint32_t>(TEmr::Header));
    stavi(VelicinaZaglavlja);
    for (int32_t v : {b.Lijevo, b.Gore, b.Desno, b.Dolje})
        stavi(static_cast<uint32_t>(v));
    for (int32_t v : {0, 0, StotinkeMm(sirina_) - 1, StotinkeMm(visina_) - 1})
        stavi(static_cast<uint32_t>(v));
    stavi(PotpisEmf);
    stavi(VerzijaEmf);
    stavi(static_cast<uint32_t>(VelicinaZaglavlja + zapisi_.size()));
    stavi(static_cast<uint32_t>(brojZapisa_ + 1)); // the header counts too
    stavi(static_cast<uint32_t>(zauzeto_.size())); // nHandles (u16) and the reserved u16
    stavi(0);                                      // nDescription
    stavi(0);                                      // offDescription
    stavi(0);                                      // nPalEntries
    stavi(emf::UredjajSirina);
    stavi(emf::UredjajVisina);
    stavi(emf::UredjajMmSirina);
    stavi(emf::UredjajMmVisina);
    stavi(0); // cbPixelFormat
    stavi(0); // offPixelFormat
    stavi(0); // bOpenGL
    stavi(emf::UredjajMmSirina * 1000);
    stavi(emf::UredjajMmVisina * 1000);

    d.insert(d.end(), zapisi_.begin(), zapisi_.end());
    zapisi_.clear();
    return d;
}

} // namespace trabion
