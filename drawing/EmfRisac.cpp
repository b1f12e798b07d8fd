/*
 * Turns each drawing call into EMF records written through TEmfZapis, in logical units PodjelaEmf
 * times finer than a pixel. Pen and brush are cached: a new object is created only when the wanted
 * one differs from the selected one, and the new one is selected before the old one is deleted, so
 * nothing selected is ever deleted. Each text makes, uses and deletes its own font. Zavrsi swaps
 * in stock objects to delete the drawer's last pen and brush, then closes the file. EmfSlike and
 * SpremiEmf replay a recorded picture onto a fresh drawer.
 */
#include "drawing/EmfRisac.h"

#include "foundation/ZapisDatoteke.h"
#include "markup/Tekst.h"

#include <algorithm>
#include <cmath>

namespace trabion {

namespace {

constexpr uint32_t CrnaOlovka = 0x80000007; // stock BLACK_PEN

// The middle of pixel v, in logical units.
int32_t Sredina(int v) {
    // Pixel 3 spans logical units 48 to 63; its middle is 3 * 16 + 8 = 56.
    return v * PodjelaEmf + PodjelaEmf / 2;
}

TTocka Sredina(TTocka t) {
    return {Sredina(t.x), Sredina(t.y)};
}

} // namespace

TEmfRisac::TEmfRisac(int sirina, int visina, const TMjerenjeTeksta& mjerenje)
    : zapis_(sirina, visina, PodjelaEmf), mjerenje_(mjerenje) {
    // A window of sirina * PodjelaEmf against a viewport of sirina makes PodjelaEmf logical units
    // per pixel in each direction.
    zapis_.SetMapMode(emf::MM_ANISOTROPIC);
    zapis_.SetWindowExtEx(sirina * PodjelaEmf, visina * PodjelaEmf);
    zapis_.SetViewportExtEx(sirina, visina);
    zapis_.SetBkMode(emf::TRANSPARENT);
    zapis_.SetTextAlign(emf::TA_LEFT_TOP);
}

void TEmfRisac::PrimijeniOlovku() {
    // A width of 0 still draws one pixel: max(0, 1) * 16 = 16 logical units.
    const TOlovka nova{Boja, std::max(Debljina, 1) * PodjelaEmf, Crtkano};
    // An unchanged pen writes no records at all.
    if (olovka_ == nova)
        return;
    // GDI keeps dashes only on geometric pens once the width exceeds one logical unit.
    const uint32_t indeks =
        nova.Crtkano ? zapis_.ExtCreatePen(emf::PS_GEOMETRIC | emf::PS_DASH | emf::PS_ENDCAP_FLAT,
                                           static_cast<uint32_t>(nova.Debljina), nova.Boja)
                     : zapis_.CreatePen(emf::PS_SOLID, nova.Debljina, nova.Boja);
    // The old pen is deleted only after the new one replaces it in the selection.
    zapis_.SelectObject(indeks);
    if (olovka_)
        zapis_.DeleteObject(indeksOlovke_);
    olovka_ = nova;
    indeksOlovke_ = indeks;
}

void TEmfRisac::OdaberiStandardnuOlovku(uint32_t stock) {
    zapis_.SelectObject(stock);
    if (olovka_)
        zapis_.DeleteObject(indeksOlovke_);
    olovka_.reset();
}

void TEmfRisac::PrimijeniKist(bool ispuna) {
    if (!ispuna) {
        // indeksKista_ also holds stock brushes, so a run of unfilled shapes selects NULL_BRUSH
        // only once.
        if (indeksKista_ != emf::NULL_BRUSH)
            OdaberiStandardniKist(emf::NULL_BRUSH);
        return;
    }
    // A solid brush of the same colour is reused.
    if (kist_ == BojaIspune)
        return;
    const uint32_t indeks = zapis_.CreateBrushIndirect(emf::BS_SOLID, BojaIspune);
    zapis_.SelectObject(indeks);
    if (kist_)
        zapis_.DeleteObject(indeksKista_);
    kist_ = BojaIspune;
    indeksKista_ = indeks;
}

void TEmfRisac::OdaberiStandardniKist(uint32_t stock) {
    zapis_.SelectObject(stock);
    if (kist_)
        zapis_.DeleteObject(indeksKista_);
    kist_.reset();
    indeksKista_ = stock;
}

TEmfPravokutnik TEmfRisac::GraniceTocaka(const std::vector<TTocka>& logicke) const {
    // Half the pen width plus one unit, so the bounds cover the stroke: a 2-pixel pen (32 units)
    // gives 17. With a stock pen it assumes one pixel, giving 9. Needs at least one point.
    const int32_t pola = (olovka_ ? olovka_->Debljina : PodjelaEmf) / 2 + 1;
    TEmfPravokutnik g{logicke[0].x, logicke[0].y, logicke[0].x, logicke[0].y};
    for (const TTocka& t : logicke) {
        g.Lijevo = std::min(g.Lijevo, t.x);
        g.Gore = std::min(g.Gore, t.y);
        g.Desno = std::max(g.Desno, t.x);
        g.Dolje = std::max(g.Dolje, t.y);
    }
    // The point (56, 56) with a 32-unit pen gives the box 39..73 on both axes.
    return {g.Lijevo - pola, g.Gore - pola, g.Desno + pola, g.Dolje + pola};
}

void TEmfRisac::Linija(int x1, int y1, int x2, int y2) {
    PrimijeniOlovku();
    const TTocka a = Sredina(TTocka{x1, y1});
    const TTocka b = Sredina(TTocka{x2, y2});
    zapis_.MoveToEx(a.x, a.y);
    zapis_.LineTo(b.x, b.y, GraniceTocaka({a, b}));
}

void TEmfRisac::Polilinija(const std::vector<TTocka>& tocke) {
    // An empty list writes nothing, not even a pen change.
    if (tocke.empty())
        return;
    PrimijeniOlovku();
    std::vector<TTocka> l;
    l.reserve(tocke.size());
    for (const TTocka& t : tocke)
        l.push_back(Sredina(t));
    zapis_.Polyline(l, GraniceTocaka(l));
}

void TEmfRisac::Poligon(const std::vector<TTocka>& tocke) {
    if (tocke.empty())
        return;
    PrimijeniOlovku();
    PrimijeniKist(Ispuna);
    std::vector<TTocka> l;
    l.reserve(tocke.size());
    for (const TTocka& t : tocke)
        l.push_back(Sredina(t));
    zapis_.Polygon(l, GraniceTocaka(l));
}

// The bounding box runs from (x - r, y - r) to (x + r + 1, y + r + 1) with the right and
// bottom edges excluded: the outline passes through the middles of pixels x - r and x + r.
void TEmfRisac::Krug(int x, int y, int r) {
    PrimijeniOlovku();
    PrimijeniKist(Ispuna);
    const TEmfPravokutnik okvir{Sredina(x - r), Sredina(y - r), Sredina(x + r), Sredina(y + r)};
    zapis_.Ellipse(okvir, GraniceTocaka({{okvir.Lijevo, okvir.Gore}, {okvir.Desno, okvir.Dolje}}));
}

void TEmfRisac::ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) {
    PrimijeniOlovku();
    // Rounded rectangles are never filled, whatever Ispuna says.
    PrimijeniKist(false);
    const TEmfPravokutnik okvir{Sredina(std::min(x1, x2)), Sredina(std::min(y1, y2)),
                                Sredina(std::max(x1, x2)), Sredina(std::max(y1, y2))};
    // Corner ellipse sizes are diameters: r = 3 gives 2 * 3 * 16 = 96 logical units.
    zapis_.RoundRect(okvir, 2 * r * PodjelaEmf, 2 * r * PodjelaEmf,
                     GraniceTocaka({{okvir.Lijevo, okvir.Gore}, {okvir.Desno, okvir.Dolje}}));
}

void TEmfRisac::Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina,
                      bool podebljano, bool okomito, TBoja boja) {
    // Empty text writes no records and changes no state.
    if (tekst.empty())
        return;
    const std::u16string u = PretvoriTekst(tekst);
    const TVelicinaTeksta v = VelicinaTeksta(mjerenje_.Izmjeri(u, visina, podebljano));
    const TTocka o = IshodisteTeksta(x, y, Poravnanje, okomito, v);

    // Advances rounded on their running sum, so that the whole text keeps its measured width.
    const std::vector<double> pomaci = mjerenje_.Pomaci(u, visina, podebljano);
    std::vector<int32_t> dx(pomaci.size());
    double zbroj = 0;
    int64_t prethodni = 0;
    for (std::size_t i = 0; i < pomaci.size(); ++i) {
        zbroj += pomaci[i];
        // Advances 5.3, 5.3, 5.3 give running sums 85, 170, 254 (rounded from 84.8, 169.6, 254.4),
        // so dx is 85, 85, 84 and totals round(15.9 * 16).
        const auto sada = static_cast<int64_t>(std::llround(zbroj * PodjelaEmf));
        dx[i] = static_cast<int32_t>(sada - prethodni);
        prethodni = sada;
    }

    // The text's box in its own direction starts at o; a vertical text runs upward from o.
    const int32_t lx = o.x * PodjelaEmf;
    const int32_t ly = o.y * PodjelaEmf;
    // Inclusive edges, hence the -1; a vertical text's box is v.cy wide and v.cx tall above o.
    const TEmfPravokutnik okvir =
        okomito ? TEmfPravokutnik{lx, ly - v.cx * PodjelaEmf, lx + v.cy * PodjelaEmf - 1, ly}
                : TEmfPravokutnik{lx, ly, lx + v.cx * PodjelaEmf - 1, ly + v.cy * PodjelaEmf - 1};

    TEmfFont font;
    font.Visina = -visina * PodjelaEmf;
    // 900 tenths of a degree turns the baseline to run upward.
    font.Escapement = okomito ? 900 : 0;
    font.Orijentacija = font.Escapement;
    font.Tezina = podebljano ? 700 : 400;

    // The colour record is written only when the colour changes.
    if (bojaTeksta_ != boja) {
        zapis_.SetTextColor(boja);
        bojaTeksta_ = boja;
    }
    const uint32_t indeks = zapis_.ExtCreateFontIndirectW(font);
    zapis_.SelectObject(indeks);
    zapis_.ExtTextOutW(lx, ly, u, dx, okvir);
    // The font is swapped for a stock one before deletion, so its handle is free for the next
    // text.
    zapis_.SelectObject(emf::SYSTEM_FONT);
    zapis_.DeleteObject(indeks);
}

void TEmfRisac::ObrisiPozadinu(int sirina, int visina) {
    // The null pen leaves no outline; resetting olovka_ makes the next stroke create a pen again.
    OdaberiStandardnuOlovku(emf::NULL_PEN);
    OdaberiStandardniKist(emf::WHITE_BRUSH);
    // The box overhangs the picture by one pixel; TEmfZapis::Zavrsi clips the header bounds back
    // to the picture.
    const TEmfPravokutnik okvir{0, 0, (sirina + 1) * PodjelaEmf, (visina + 1) * PodjelaEmf};
    zapis_.Rectangle(okvir, okvir);
}

std::vector<uint8_t> TEmfRisac::Zavrsi() {
    // After this no pen or brush of the drawer's own is left undeleted.
    if (olovka_)
        OdaberiStandardnuOlovku(CrnaOlovka);
    if (kist_)
        OdaberiStandardniKist(emf::WHITE_BRUSH);
    return zapis_.Zavrsi();
}

std::vector<uint8_t> EmfSlike(const TSnimljenaSlika& slika, const TMjerenjeTeksta& mjerenje) {
    TEmfRisac d(slika.Sirina, slika.Visina, mjerenje);
    slika.Reproduciraj(d);
    return d.Zavrsi();
}

void SpremiEmf(const TSnimljenaSlika& slika, const TMjerenjeTeksta& mjerenje,
               const std::string& put) {
    const std::vector<uint8_t> b = EmfSlike(slika, mjerenje);
    ZapisiDatoteku(put, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

} // namespace trabion
