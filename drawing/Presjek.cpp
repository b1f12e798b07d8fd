#include "drawing/Presjek.h"

#include "drawing/Boje.h"
#include "drawing/Primitivi.h"
#include "engine/Iskaz.h"
#include "engine/Tablice.h"
#include "engine/Trajnost.h"
#include "markup/SirinaZnakova.h"
#include "markup/Tekst.h"

#include <algorithm>
#include <cmath>

namespace trabion {

namespace {

constexpr TBoja BojaBetonaPresjeka = RGB(235, 235, 235);

// Section centimetres -> drawing units, as the fitting sets them.
struct TMjerilo {
    double s;
    int x0, y0;
    int X(double x) const { return x0 + Zaokruzi(x * s); }
    int Y(double y) const { return y0 + Zaokruzi(y * s); }
};

// The break line across the flange end at section x.
void Prekid(TRisac& d, const TMjerilo& m, double x, double hfRac) {
    const int xs = m.X(x);
    const int yt = m.Y(0) - 8;
    const int yb = m.Y(hfRac) + 8;
    const int ym = (yt + yb) / 2;
    d.PostaviOlovku(Crna, 1, "BETON", false);
    d.Polilinija(
        {{xs, yt}, {xs, ym - 6}, {xs + 6, ym - 3}, {xs - 6, ym + 3}, {xs, ym + 6}, {xs, yb}});
}

// What the drawing takes room for: the flanges as drawn, the marks' texts and the margins.
struct TObris {
    double LL = 0, LR = 0; // the flanges' widths, cm
    double dL = 0, dR = 0; // as drawn
    double W = 0;          // the drawn width, cm
    std::string tekstSpone, tekstGornje, tekstDonje;
    int lijevo = 0, gore = 0, dolje = 0;
    int oznake = 0; // from the section's right edge to the end of the widest mark's text
};

TObris Obris(const TUlaz& U, const TRez& R, int th, char separator) {
    const auto F1 = [separator](double v) { return FormatBroja(1, v, separator); };
    const double bw = U.bw;
    const double h = U.h;
    TObris o;
    double& LL = o.LL;
    double& LR = o.LR;
    // 1. Flange as drawn.
    if (U.Presjek == 1) {
        LL = R.beff1;
        LR = R.beff2;
        if (U.beffZad > 0)
            LL = LR = (R.beff - bw) / 2;
    } else if (U.Presjek == 2) {
        LL = R.beff - bw;
    }
    const double Lmax = std::max(0.6 * h, 0.8 * bw);
    o.dL = std::min(LL, Lmax);
    o.dR = std::min(LR, Lmax);
    o.W = o.dL + bw + o.dR;

    // The texts of the three position marks: the fitting leaves room for the widest.
    o.tekstSpone = FiTekst(R.fiSpone) + "/";
    if (R.sLezaj < R.sSredina)
        o.tekstSpone += F1(R.sLezaj) + " {crta} " + F1(R.sSredina);
    else
        o.tekstSpone += F1(R.sSredina);
    o.tekstGornje = std::to_string(R.nGornja) + FiTekst(R.fiGornja);
    o.tekstDonje = std::to_string(R.nDonja) + FiTekst(R.fiDonja);

    o.lijevo = 2 * th + 54;
    o.gore = Zaokruzi(1.6 * th) + th + 32;
    o.dolje = 2 * th + 40;
    // The mark texts start 30 + 2r + 6 units right of the section.
    o.oznake = 30 + 2 * Zaokruzi(0.75 * th) + 6 +
               static_cast<int>(
                   std::ceil(th * std::max({SirinaTeksta(o.tekstGornje), SirinaTeksta(o.tekstSpone),
                                            SirinaTeksta(o.tekstDonje)})));
    return o;
}

} // namespace

TVisinePresjeka VisinePresjeka(int th) {
    return {Zaokruzi(1.25 * th), th, th, Zaokruzi(0.85 * th)};
}

TVelicinaPresjeka VelicinaPresjeka(const TUlaz& U, const TRez& R, double mjerilo,
                                   const TVisinePresjeka& v, char separator) {
    const TObris o = Obris(U, R, v.th, separator);
    return {o.lijevo + static_cast<int>(std::ceil(o.W * mjerilo)) +
                std::max(8 * v.th, o.oznake + 7),
            o.gore + o.dolje + static_cast<int>(std::ceil(U.h * mjerilo))};
}

void CrtajPresjek(TRisac& d, const TPravokutnik& p, const TUlaz& U, const TRez& R,
                  const std::string& naslov, int th, char separator) {
    CrtajPresjek(d, p, U, R, naslov, VisinePresjeka(th), 0, separator);
}

void CrtajPresjek(TRisac& d, const TPravokutnik& p, const TUlaz& U, const TRez& R,
                  const std::string& naslov, const TVisinePresjeka& v, double mjerilo,
                  char separator) {
    const int th = v.th;
    const double bw = U.bw;
    const double h = U.h;
    const double c = U.cnom / 10;
    const double fs = R.fiSpone / 10.0;
    const double hf = R.hfRac;
    const auto F1 = [separator](double v) { return FormatBroja(1, v, separator); };

    double y1 = 0, y2 = 0, yGor = 0;
    TNizD x1, x2, xGor;
    RasporedSipki(U, R, y1, y2, yGor, x1, x2, xGor);

    const TObris o = Obris(U, R, th, separator);
    const double dL = o.dL, dR = o.dR, W = o.W;
    const bool rezL = dL + 0.000001 < o.LL;
    const bool rezR = dR + 0.000001 < o.LR;
    const std::string& tekstSpone = o.tekstSpone;
    const std::string& tekstGornje = o.tekstGornje;
    const std::string& tekstDonje = o.tekstDonje;

    // 2. Fitting, or the given scale centred the same way.
    const int lijevo = o.lijevo;
    const int gore = o.gore;
    const int aH = (p.Dolje - p.Gore) - gore - o.dolje;
    const auto smjesti = [&](int desno) {
        const int aW = (p.Desno - p.Lijevo) - lijevo - desno;
        TMjerilo m;
        m.s = mjerilo > 0 ? mjerilo : std::min(aW / W, aH / h);
        m.x0 = Zaokruzi((aW - W * m.s) / 2 + dL * m.s) + lijevo + p.Lijevo;
        m.y0 = Zaokruzi((aH - h * m.s) / 2) + gore + p.Gore;
        return m;
    };
    TMjerilo m = smjesti(8 * th);
    // When the widest mark text would run past the rectangle, the right margin takes all of it
    // and a blank of 6 (+1 for the rounding of the section's edge), and the section moves left;
    // pictures whose texts fit stay as they were.
    const int oznake = o.oznake;
    if (m.X(bw + dR) + oznake > p.Desno)
        m = smjesti(oznake + 6 + 1);

    // 3. Title.
    d.PostaviOlovku(Crna, 1, "TEKST", false);
    d.Tekst((p.Lijevo + p.Desno) / 2, p.Gore + Zaokruzi(0.8 * th), naslov, 1, v.Naslov, true, false,
            Crna);

    // 4. Concrete.
    std::vector<std::pair<double, double>> obris;
    if (U.Presjek == 1)
        obris = {{-dL, 0}, {bw + dR, 0}, {bw + dR, hf}, {bw, hf},
                 {bw, h},  {0, h},       {0, hf},       {-dL, hf}};
    else if (U.Presjek == 2)
        obris = {{-dL, 0}, {bw, 0}, {bw, h}, {0, h}, {0, hf}, {-dL, hf}};
    else
        obris = {{0, 0}, {bw, 0}, {bw, h}, {0, h}};
    std::vector<TTocka> tocke;
    for (const auto& [x, y] : obris)
        tocke.push_back({m.X(x), m.Y(y)});
    d.PostaviOlovku(Crna, 2, "BETON", false);
    d.PostaviIspunu(true, BojaBetonaPresjeka);
    d.Poligon(tocke);
    d.PostaviIspunu(false, Bijela);

    // 5. Break lines.
    if (rezL)
        Prekid(d, m, -dL, hf);
    if (rezR)
        Prekid(d, m, bw + dR, hf);

    // 6. Stirrup on its centre line, with the two 135° hooks at the top-left corner.
    d.PostaviOlovku(BojaArmature, std::max(2, Zaokruzi(fs * m.s)), "ARMATURA", false);
    // (The expressions keep this order of operations: a last-bit difference could move a point
    // by one unit where rnd meets a half.)
    d.ZaobljeniPravokutnik(m.X(c + fs / 2), m.Y(c + fs / 2), m.X(bw - c - fs / 2),
                           m.Y(h - c - fs / 2), Zaokruzi(2 * fs * m.s));
    const int k = Zaokruzi(std::min(R.Pozicije[2].C, bw / 5) * m.s * 0.6);
    {
        const int xa = m.X(c + fs / 2), ya = m.Y(c + fs / 2 + 2 * fs);
        d.Linija(xa, ya, xa + k, ya + k);
        const int xb = m.X(c + fs / 2 + 2 * fs), yb = m.Y(c + fs / 2);
        d.Linija(xb, yb, xb + k, yb + k);
    }

    // 7. Bars.
    d.PostaviOlovku(BojaArmature, 1, "ARMATURA", false);
    d.PostaviIspunu(true, BojaArmature);
    const int rD = std::max(3, Zaokruzi(PolumjerSipke(R.fiDonja) * m.s));
    for (double x : x1)
        d.Krug(m.X(x), m.Y(y1), rD);
    for (double x : x2)
        d.Krug(m.X(x), m.Y(y2), rD);
    const int rG = std::max(3, Zaokruzi(PolumjerSipke(R.fiGornja) * m.s));
    for (double x : xGor)
        d.Krug(m.X(x), m.Y(yGor), rG);
    d.PostaviIspunu(false, Bijela);

    // 8. Position marks in one column, with leaders ending at xm - 4.
    const int xm = m.X(bw + dR) + 30;
    {
        const int y = U.Presjek == 1 ? m.Y(0) - th : m.Y(yGor);
        d.PostaviOlovku(BojaOznake, 1, "OZNAKE", false);
        d.Linija(m.X(bw - c - fs - PolumjerSipke(R.fiGornja)), m.Y(yGor), xm - 4, y);
        OznakaPozicije(d, xm, y, 2, tekstGornje, th);
    }
    {
        const int y = m.Y(hf + 0.45 * (h - hf));
        d.PostaviOlovku(BojaOznake, 1, "OZNAKE", false);
        d.Linija(m.X(bw - c - fs / 2), y, xm - 4, y);
        OznakaPozicije(d, xm, y, 3, tekstSpone, th);
    }
    {
        const int y = m.Y(y1) + th / 2 + 6;
        d.PostaviOlovku(BojaOznake, 1, "OZNAKE", false);
        d.Linija(m.X(bw - c - fs - PolumjerSipke(R.fiDonja)), m.Y(y1), xm - 4, y);
        OznakaPozicije(d, xm, y, 1, tekstDonje, th);
    }

    // 9. Dimensions.
    KotaH(d, m.X(0), m.X(bw), m.Y(h) + th + 12, F1(bw), v.Kote);
    KotaV(d, m.X(-dL) - th - 30, m.Y(0), m.Y(h), F1(h), v.Kote);
    if (U.Presjek == 1 || U.Presjek == 2) {
        KotaV(d, m.X(-dL) - 10, m.Y(0), m.Y(hf), F1(hf), v.Kote);
        KotaH(d, m.X(-dL), m.X(bw + dR), m.Y(0) - th - 12, "beff = " + F1(R.beff), v.Kote);
    }

    // 10. Note line, with the pen of the last dimension.
    const auto razred = static_cast<std::size_t>(
        std::clamp<int32_t>(U.RazredBetona, 0, static_cast<int32_t>(RazrediBetona.size()) - 1));
    const std::string biljeska =
        std::string(RazrediBetona[razred]) + "  {crta}  " + OznakaCelika(U) +
        "  {crta}  c = " + FormatBroja(0, U.cnom, separator) + " mm  {crta}  mjere u cm";
    d.Tekst((p.Lijevo + p.Desno) / 2, p.Dolje - th / 2 - 4, biljeska, 1, v.Biljeska, false, false,
            Crna);
}

TSnimljenaSlika MetafilePresjeka(const TUlaz& U, const TRez& R, char separator) {
    TSnimajuciRisac d(SirinaSlikePresjeka, VisinaSlikePresjeka);
    d.ObrisiPozadinu(SirinaSlikePresjeka, VisinaSlikePresjeka);
    CrtajPresjek(d, {0, 0, SirinaSlikePresjeka, VisinaSlikePresjeka}, U, R, "PRESJEK A-A", 20,
                 separator);
    return std::move(d.Slika);
}

} // namespace trabion
