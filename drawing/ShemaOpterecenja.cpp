#include "drawing/ShemaOpterecenja.h"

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

constexpr TBoja Crna = RGB(0, 0, 0);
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

// Labels in rows, so that values of loads standing close together do not cover one another.
class TRedoviNatpisa {
  public:
    explicit TRedoviNatpisa(int redova) : Redovi(std::size_t(redova)) {}
    // The first row where x1..x2 keeps clear of what is already there (the last row when none
    // is), which then holds it too.
    int Red(int x1, int x2) {
        std::size_t r = 0;
        while (r + 1 < Redovi.size() &&
               std::any_of(Redovi[r].begin(), Redovi[r].end(),
                           [&](const auto& z) { return x1 < z.second && z.first < x2; }))
            ++r;
        Redovi[r].emplace_back(x1, x2);
        return int(r);
    }
    // A text centred at x, with a little air either side.
    int Red(int x, const std::string& tekst) {
        const int pola = SirinaNatpisa(tekst) / 2 + 6;
        return Red(x - pola, x + pola);
    }
    // An estimate on the safe side for the drawing's sans-serif texts.
    static int SirinaNatpisa(const std::string& tekst) {
        return int(tekst.size()) * Tekst * 6 / 10;
    }

  private:
    std::vector<std::vector<std::pair<int, int>>> Redovi;
};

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

    // the extra loads: part loads as blocks, forces as arrows onto the beam, each on the first
    // of four levels where it and its value stay clear of the loads already drawn
    std::vector<double> kote{0, U.Lsv};
    TRedoviNatpisa razine(4);
    for (const TTeret& t : U.tereti) {
        const std::string naziv = std::string(t.Djelovanje == TDjelovanje::G ? "G " : "Q ") +
                                  F(t.Iznos, 2) + (t.Vrsta == TVrstaTereta::Sila ? " kN" : " kN/m");
        d.PostaviOlovku(BojaDjelovanja(t.Djelovanje), 2, "OPTERECENJE", false);
        kote.push_back(t.a);
        if (t.Vrsta == TVrstaTereta::Sila) {
            const int x = os.X(R.ai + t.a);
            const int yVrh = 130 + 40 * razine.Red(x, naziv);
            Strelica(d, x, yVrh, yGreda - 2);
            d.Tekst(x, yVrh - 12, naziv, 1, Tekst, false, false, BojaDjelovanja(t.Djelovanje));
        } else {
            const double b = t.b.value_or(t.a);
            kote.push_back(b);
            const int x1 = os.X(R.ai + t.a), x2 = os.X(R.ai + b);
            const int pola = TRedoviNatpisa::SirinaNatpisa(naziv) / 2 + 6;
            const int yVrh = 130 + 40 * razine.Red(std::min(x1, (x1 + x2) / 2 - pola),
                                                   std::max(x2, (x1 + x2) / 2 + pola));
            d.Pravokutnik(x1, yVrh, x2, yVrh + 22);
            d.Tekst((x1 + x2) / 2, yVrh - 12, naziv, 1, Tekst, false, false,
                    BojaDjelovanja(t.Djelovanje));
        }
    }

    // positions along the clear span from the left support face, as a chain of dimensions
    std::sort(kote.begin(), kote.end());
    kote.erase(std::unique(kote.begin(), kote.end()), kote.end());
    for (std::size_t i = 1; i < kote.size(); ++i)
        KotaH(d, os.X(R.ai + kote[i - 1]), os.X(R.ai + kote[i]), yGreda + 48,
              F(kote[i] - kote[i - 1], 2), 14);

    // ULS moment diagram, drawn on the tension side
    std::vector<double> M;
    for (const double x : xs)
        M.push_back(MomentURasponu(gsn, x));
    const int yM = 420;
    const double mjeriloM = R.MEd > 0 ? -180.0 / R.MEd : 0;
    Dijagram(d, os, xs, M, yM, mjeriloM, BojaMomenta);
    d.Tekst(os.X(R.ai + R.xMEd), yM + 200, "MEd = " + F(R.MEd, 2) + " kNm", 1, Tekst, true, false,
            Crna);
    // the values at the forces above the axis, in up to three rows below the dimensions
    TRedoviNatpisa redoviM(3);
    for (const double x : sile) {
        const std::string m = F(MomentURasponu(gsn, x), 2);
        d.Tekst(os.X(x), yM - 12 - 16 * redoviM.Red(os.X(x), m), m, 1, Tekst, false, false, Crna);
    }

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
    d.Tekst(os.X(R.Leff), yV + Zaokruzi(110.0 * R.RB / najvecaV) + 14, F(-R.RB, 2), 2, Tekst, false,
            false, Crna);
    // the place of MEd too, unless a force stands there and shows that value already
    std::vector<double> oznake = sile;
    const double xMEd = R.ai + R.xMEd;
    if (std::none_of(sile.begin(), sile.end(),
                     [&](double x) { return std::abs(x - xMEd) <= 1e-9 * R.Leff; }))
        oznake.push_back(xMEd);
    TRedoviNatpisa redoviV(3);
    for (const double x : oznake) {
        const std::string v = F(ovojnica(x), 2);
        d.Tekst(os.X(x), yV + 125 - 16 * redoviV.Red(os.X(x), v), v, 1, Tekst, false, false, Crna);
    }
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
