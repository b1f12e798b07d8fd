#include "drawing/ShemaOpterecenja.h"

#include "drawing/Boje.h"
#include "drawing/Primitivi.h"
#include "engine/Kombinacije.h"
#include "engine/PoprecnaSila.h"
#include "engine/Statika.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace trabion {

namespace {

constexpr TBoja BojaStalnog = RGB(0, 0, 160);
constexpr TBoja BojaPromjenjivog = RGB(192, 0, 0);
constexpr TBoja BojaJednolikog = RGB(225, 225, 240);
constexpr TBoja BojaMomenta = RGB(210, 230, 255);
constexpr TBoja BojaSile = RGB(255, 225, 210);
constexpr int Tekst = 16;

// Metres along the effective span -> drawing units.
struct TOs {
    double L;
    int X(double x) const { return 80 + Zaokruzi(x / L * (SirinaSheme - 160)); }
};

TBoja BojaDjelovanja(TDjelovanje d) {
    return d == TDjelovanje::G ? BojaStalnog : BojaPromjenjivog;
}

void Strelica(TRisac& d, int x, int yVrh, int yDno) {
    d.Linija(x, yVrh, x, yDno);
    d.PostaviIspunu(true, d.Boja);
    d.Poligon({{x, yDno}, {x - 6, yDno - 14}, {x + 6, yDno - 14}});
    d.PostaviIspunu(false, 0);
}

// A diagram as a filled outline around its axis at y0: each value `mjerilo` units per unit
// above the axis.
void Dijagram(TRisac& d, const TOs& os, const std::vector<double>& xs,
              const std::vector<double>& vrijednosti, int y0, double mjerilo, TBoja ispuna) {
    std::vector<TTocka> obris{{os.X(xs.front()), y0}};
    for (std::size_t i = 0; i < xs.size(); ++i)
        obris.push_back({os.X(xs[i]), y0 - Zaokruzi(vrijednosti[i] * mjerilo)});
    obris.push_back({os.X(xs.back()), y0});
    d.PostaviOlovku(Crna, 1, "DIJAGRAM", false);
    d.PostaviIspunu(true, ispuna);
    d.Poligon(obris);
    d.PostaviIspunu(false, 0);
    d.Linija(os.X(0), y0, os.X(os.L), y0);
}

// Rows of labels: a label that would cover one already placed moves to the next row, so that
// loads standing close together keep their labels readable. Past the last row they overlap.
struct TRedoviNatpisa {
    struct TDio {
        int x1, x2;
    };
    int y = 0;     // of the first row
    int korak = 0; // from one row to the next
    std::vector<std::vector<TDio>> redovi;

    int Y(std::size_t red) const { return y + int(red) * korak; }
};

TRedoviNatpisa RedoviNatpisa(int y, int korak, std::size_t redova) {
    return {y, korak, std::vector<std::vector<TRedoviNatpisa::TDio>>(redova)};
}

void ZauzmiURedu(TRedoviNatpisa& r, std::size_t red, int x1, int x2) {
    r.redovi[red].push_back({x1, x2});
}

// The first row free over [x1, x2], taken.
std::size_t Zauzmi(TRedoviNatpisa& r, int x1, int x2) {
    const auto pokriva = [&](std::size_t red) {
        return std::any_of(r.redovi[red].begin(), r.redovi[red].end(),
                           [&](const TRedoviNatpisa::TDio& d) { return x1 < d.x2 && d.x1 < x2; });
    };
    std::size_t red = 0;
    while (red + 1 < r.redovi.size() && pokriva(red))
        ++red;
    ZauzmiURedu(r, red, x1, x2);
    return red;
}

// Half the width of a label of `tekst` at height h (Arial's digits are about 0.56 h wide), with
// a little space on each side.
int PolaSirine(const std::string& tekst, int h) {
    return Zaokruzi(0.3 * h * double(tekst.size())) + 3;
}

// A centred label in the first row free around x.
void Natpis(TRisac& d, TRedoviNatpisa& redovi, int x, const std::string& tekst, TBoja boja) {
    const int pola = PolaSirine(tekst, Tekst);
    d.Tekst(x, redovi.Y(Zauzmi(redovi, x - pola, x + pola)), tekst, 1, Tekst, false, false, boja);
}

} // namespace

void CrtajShemuOpterecenja(TRisac& d, const TUlaz& U, const TRez& R, char separator) {
    const auto F = [separator](double v, int n) { return FormatBroja(n, v, separator); };
    const TOs os{R.Leff};
    const TRaspon gsn = RasponKombinacije(U, R, 1.35, 1.5);

    // Sections where the diagrams change their course, and a fine grid between them.
    std::vector<double> xs{0, R.Leff};
    std::vector<double> sile;
    for (const TTeretRaspona& t : gsn.tereti) {
        xs.push_back(t.x1);
        xs.push_back(t.x2);
        if (t.Sila)
            sile.push_back(t.x1);
    }
    xs.push_back(R.ai + R.xMEd);
    for (int i = 1; i < 200; ++i)
        xs.push_back(R.Leff * i / 200);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    // beam and supports
    const int yGreda = 300;
    d.PostaviOlovku(Crna, 3, "GREDA", false);
    d.Linija(os.X(0), yGreda, os.X(R.Leff), yGreda);
    d.PostaviOlovku(Crna, 1, "GREDA", false);
    for (const double x : {0.0, R.Leff})
        d.Poligon({{os.X(x), yGreda}, {os.X(x) - 15, yGreda + 26}, {os.X(x) + 15, yGreda + 26}});
    // the support faces, where the positions of the loads are measured from
    for (const double x : {R.ai, R.Leff - R.ai})
        d.Linija(os.X(x), yGreda - 8, os.X(x), yGreda + 8);

    // the uniform loads over the whole span
    if (R.gUk + U.q > 0) {
        d.PostaviOlovku(BojaStalnog, 1, "OPTERECENJE", false);
        d.PostaviIspunu(true, BojaJednolikog);
        d.Pravokutnik(os.X(0), 60, os.X(R.Leff), 85);
        d.PostaviIspunu(false, 0);
        d.Tekst(SirinaSheme / 2, 45, "g = " + F(R.gUk, 2) + " kN/m   q = " + F(U.q, 2) + " kN/m", 1,
                Tekst, false, false, Crna);
    }

    // the extra loads: part loads as blocks, forces as arrows onto the beam, each on the first of
    // five levels where neither it nor its label covers one placed before
    std::vector<double> kote{0, U.Lsv};
    constexpr std::size_t Razina = 5;
    TRedoviNatpisa razine = RedoviNatpisa(130, 30, Razina);
    for (const TTeret& t : U.tereti) {
        const bool sila = t.Vrsta == TVrstaTereta::Sila;
        const std::string natpis = std::string(t.Djelovanje == TDjelovanje::G ? "G " : "Q ") +
                                   F(t.Iznos, 2) + (sila ? " kN" : " kN/m");
        d.PostaviOlovku(BojaDjelovanja(t.Djelovanje), 2, "OPTERECENJE", false);
        kote.push_back(t.a);
        const double b = sila ? t.a : t.b.value_or(t.a);
        if (!sila)
            kote.push_back(b);
        const int x1 = os.X(R.ai + t.a), x2 = os.X(R.ai + b);
        const int pola = PolaSirine(natpis, Tekst);
        const std::size_t razina =
            Zauzmi(razine, std::min(x1, (x1 + x2) / 2 - pola), std::max(x2, (x1 + x2) / 2 + pola));
        const int yVrh = razine.Y(razina);
        // a shaft may cross a label below it, which still reads, where labels side by side
        // would not
        if (sila)
            Strelica(d, x1, yVrh, yGreda - 2);
        else
            d.Pravokutnik(x1, yVrh, x2, yVrh + 22);
        d.Tekst((x1 + x2) / 2, yVrh - 12, natpis, 1, Tekst, false, false,
                BojaDjelovanja(t.Djelovanje));
    }

    // positions along the clear span from the left support face, as a chain of dimensions; a
    // text too long for its stretch goes below the line
    std::sort(kote.begin(), kote.end());
    kote.erase(std::unique(kote.begin(), kote.end()), kote.end());
    const int yKote = yGreda + 60;
    TRedoviNatpisa ispodKota = RedoviNatpisa(yKote + 13, 16, 2);
    for (std::size_t i = 1; i < kote.size(); ++i) {
        const int x1 = os.X(R.ai + kote[i - 1]), x2 = os.X(R.ai + kote[i]);
        const std::string mjera = F(kote[i] - kote[i - 1], 2);
        const int pola = PolaSirine(mjera, 14);
        if (2 * pola <= x2 - x1) {
            KotaH(d, x1, x2, yKote, mjera, 14);
            continue;
        }
        KotaH(d, x1, x2, yKote, "", 14);
        const int x = (x1 + x2) / 2;
        d.Tekst(x, ispodKota.Y(Zauzmi(ispodKota, x - pola, x + pola)), mjera, 1, 14, false, false,
                Crna);
    }

    // ULS moment diagram, drawn on the tension side
    std::vector<double> M;
    for (const double x : xs)
        M.push_back(MomentURasponu(gsn, x));
    const int yM = 420;
    const double mjeriloM = R.MEd > 0 ? -180.0 / R.MEd : 0;
    Dijagram(d, os, xs, M, yM, mjeriloM, BojaMomenta);
    d.Tekst(os.X(R.ai + R.xMEd), yM + 200, "MEd = " + F(R.MEd, 2) + " kNm", 1, Tekst, true, false,
            Crna);
    // further rows inside the diagram
    TRedoviNatpisa redoviMomenta = RedoviNatpisa(yM - 12, 28, 3);
    for (const double x : sile)
        Natpis(d, redoviMomenta, os.X(x), F(MomentURasponu(gsn, x), 2), Crna);

    // shear envelope: toward the left support in the left half, toward the right one (negative)
    // in the right half; at a force the value on the support's side
    const TOvojnicePoprecne o = OvojnicePoprecne(gsn);
    auto ovojnica = [&](double x) {
        return x <= R.Leff / 2 ? SilaU(o.lijevo, x) : -SilaU(o.desno, R.Leff - x);
    };
    std::vector<double> V;
    for (const double x : xs)
        V.push_back(ovojnica(x));
    const int yV = 760;
    const double najvecaV = std::max(R.RA, R.RB);
    Dijagram(d, os, xs, V, yV, najvecaV > 0 ? 110.0 / najvecaV : 0, BojaSile);
    d.Tekst(os.X(0), yV - Zaokruzi(110.0 * R.RA / najvecaV) - 12, F(R.RA, 2), 0, Tekst, false,
            false, Crna);
    const int yRB = yV + Zaokruzi(110.0 * R.RB / najvecaV) + 14;
    const std::string rb = F(-R.RB, 2);
    d.Tekst(os.X(R.Leff), yRB, rb, 2, Tekst, false, false, Crna);
    std::vector<double> oznake = sile;
    oznake.push_back(R.ai + R.xMEd);
    std::sort(oznake.begin(), oznake.end());
    constexpr std::size_t RedovaSile = 3;
    TRedoviNatpisa redoviSile = RedoviNatpisa(yV + 125, -18, RedovaSile);
    // the right reaction's value in the rows it stands across
    for (std::size_t r = 0; r < RedovaSile; ++r)
        if (std::abs(redoviSile.Y(r) - yRB) < Tekst)
            ZauzmiURedu(redoviSile, r, os.X(R.Leff) - 2 * PolaSirine(rb, Tekst), os.X(R.Leff));
    for (const double x : oznake)
        Natpis(d, redoviSile, os.X(x), F(ovojnica(x), 2), Crna);
    d.Tekst(40, yM, "M", 1, Tekst, true, false, Crna);
    d.Tekst(40, yV, "V", 1, Tekst, true, false, Crna);
}

TSnimljenaSlika SlikaOpterecenja(const TUlaz& U, const TRez& R, char separator) {
    TSnimajuciRisac d(SirinaSheme, VisinaSheme);
    d.ObrisiPozadinu(SirinaSheme, VisinaSheme);
    CrtajShemuOpterecenja(d, U, R, separator);
    return d.Slika;
}

} // namespace trabion
