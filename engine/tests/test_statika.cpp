// Statics of a span against closed forms and against the moment diagram integrated numerically.
#include "engine/Statika.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace trabion;

namespace {

TTeretRaspona Sila(double P, double x, bool promjenjivo = false) {
    return {true, P, x, x, promjenjivo};
}
TTeretRaspona Dio(double w, double x1, double x2, bool promjenjivo = false) {
    return {false, w, x1, x2, promjenjivo};
}

struct SlucajStatike {
    const char* ime;
    TRaspon S;
    double RA, RB, M, x, K;
};

void PrintTo(const SlucajStatike& s, std::ostream* os) {
    *os << s.ime;
}

// Mixed: uniform 10 kN/m, 60 kN at 1.5 m and 20 kN/m over 3 to 5 m of a 6 m span. The shear
// falls to zero between the force and the part load, at 1.5 + V(1.5⁺)/10.
constexpr double RAMjesovito = 30 + 60 * 4.5 / 6 + 40 * 2.0 / 6;
constexpr double xMjesovito = 1.5 + (RAMjesovito - 10 * 1.5 - 60) / 10;
constexpr double MMjesovito =
    RAMjesovito * xMjesovito - 10 * xMjesovito * xMjesovito / 2 - 60 * (xMjesovito - 1.5);

class StatikaRaspona : public ::testing::TestWithParam<SlucajStatike> {};

// Midspan deflection for unit EI by the unit-load method, Simpson's rule.
double ProgibIntegracijom(const TRaspon& S) {
    constexpr int n = 60000;
    const double h = S.L / n;
    double zbroj = 0;
    for (int i = 0; i <= n; ++i) {
        const double x = i * h;
        const double m = (x <= S.L / 2 ? x : S.L - x) / 2.0; // moment of a unit midspan force
        const double tezina = i == 0 || i == n ? 1 : (i % 2 ? 4 : 2);
        zbroj += tezina * MomentURasponu(S, x) * m;
    }
    return zbroj * h / 3.0;
}

} // namespace

TEST_P(StatikaRaspona, ReakcijeNajveciMomentIKoeficijentProgiba) {
    const SlucajStatike& s = GetParam();
    const TReakcije R = Reakcije(s.S);
    EXPECT_NEAR(R.RA, s.RA, 1e-9);
    EXPECT_NEAR(R.RB, s.RB, 1e-9);
    const TNajveciMoment m = NajveciMoment(s.S);
    EXPECT_NEAR(m.M, s.M, 1e-9);
    EXPECT_NEAR(m.x, s.x, 1e-9);
    EXPECT_NEAR(KoeficijentProgiba(s.S, m.M), s.K, 1e-12);
    EXPECT_NEAR(KoeficijentProgiba(s.S, m.M), ProgibIntegracijom(s.S) / (m.M * s.S.L * s.S.L),
                1e-7);
    // no section carries more than the largest moment
    for (int i = 0; i <= 600; ++i)
        EXPECT_LE(MomentURasponu(s.S, s.S.L * i / 600), m.M + 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Primjeri, StatikaRaspona,
    ::testing::Values(
        // PL/4, P/2, 1/12
        SlucajStatike{"SredisnjaSila", {6, {Sila(100, 3)}}, 50, 50, 150, 3, 1.0 / 12.0},
        // P·2/3 and P/3, P·L/3·2/3; K = (3L² − 4a²)/(48·L·(L − a)) at a = L/3
        SlucajStatike{"SilaUTrecini", {6, {Sila(90, 2)}}, 60, 30, 120, 2, 23.0 / 288.0},
        // 30 kN with its resultant at 2.5 m; V = 0 at 1 + 17.5/10; K from the integral of
        // a(3L² − 4a²)/48 over the loaded part
        SlucajStatike{"DioRaspona",
                      {6, {Dio(10, 1, 4)}},
                      17.5,
                      12.5,
                      17.5 * 2.75 - 10 * 1.75 * 1.75 / 2,
                      2.75,
                      (10.0 * (610.0 - 53.0) / 48.0) / ((17.5 * 2.75 - 10 * 1.75 * 1.75 / 2) * 36)},
        SlucajStatike{"JednolikoPoCijelom", {5, {Dio(8, 0, 5)}}, 20, 20, 25, 2.5, 5.0 / 48.0},
        // the shear stays zero between the forces: the leftmost place
        SlucajStatike{
            "DvijeJednakeSile", {6, {Sila(50, 2), Sila(50, 4)}}, 50, 50, 100, 2, 23.0 / 216.0},
        SlucajStatike{"Mjesovito",
                      {6, {Dio(10, 0, 6), Sila(60, 1.5), Dio(20, 3, 5, true)}},
                      RAMjesovito,
                      30 + 15 + 40 * 4.0 / 6,
                      MMjesovito,
                      xMjesovito,
                      // superposition of the three closed forms
                      ((5.0 * 10 * 1296 / 384) + 60 * 1.5 * (108 - 9) / 48 +
                       20 * ((2 * 405.0 - 53.0) / 48 - 405.0 / 48)) /
                          (MMjesovito * 36)}),
    [](const auto& info) { return std::string(info.param.ime); });

TEST(StatikaRaspona, ZrcaljeniRasponImaZamijenjeneReakcije) {
    const TRaspon S{6, {Dio(10, 0, 6), Sila(60, 1.5), Dio(20, 3, 5, true)}};
    const TReakcije R = Reakcije(S);
    const TReakcije Z = Reakcije(Zrcaljeni(S));
    EXPECT_NEAR(Z.RA, R.RB, 1e-12);
    EXPECT_NEAR(Z.RB, R.RA, 1e-12);
    EXPECT_NEAR(MomentURasponu(Zrcaljeni(S), 6 - 2.2), MomentURasponu(S, 2.2), 1e-12);
}

// 6 m span: permanent 10 kN/m over the whole span, a variable 30 kN at 2 m and a variable
// 12 kN/m over 1 to 5 m (reaction share 24 kN, its own shear zero at 3 m).
namespace {

const TRaspon Ovojnicki{6, {Dio(10, 0, 6), Sila(30, 2, true), Dio(12, 1, 5, true)}};

struct Tocka {
    double x;
    double lijevo;  // toward the left support
    double desno;   // toward the right support, x from the right support line
    double sveSile; // V(x) just left of x with every load present
};

} // namespace

TEST(OvojnicaSile, PromjenjivoSamoGdjePovecavaSiluPremaLezaju) {
    const TTokSile L = OvojnicaSile(Ovojnicki);
    const TTokSile D = OvojnicaSile(Zrcaljeni(Ovojnicki));
    const TTokSile V = TokSile(Ovojnicki);
    // Past the force the variable force would lower the shear toward the left support: left
    // out. Toward the right support the force (at 4 m from it) raises it by 30·2/6 = 10 kN.
    for (const Tocka& t :
         {Tocka{0.5, 25 + 20 + 24, 25 + 10 + 24, 25 + 20 + 24},
          Tocka{2, 10 + 20 + 12, 10 + 10 + 12, 10 + 20 + 12},
          Tocka{2.5, 5 + 0 + 6, 5 + 10 + 6, 5 + 20 - 30 + 6}, Tocka{3, 0, 0 + 10 + 0, 20 - 30 + 0},
          Tocka{4.5, -15, -15, -15 + 20 - 30 - 18}}) {
        EXPECT_NEAR(SilaU(L, t.x), t.lijevo, 1e-12) << t.x;
        EXPECT_NEAR(SilaU(D, t.x), t.desno, 1e-12) << t.x;
        EXPECT_NEAR(SilaU(V, t.x), t.sveSile, 1e-12) << t.x;
        EXPECT_NEAR(SilaLijevoOd(Ovojnicki, t.x), t.sveSile, 1e-12) << t.x;
    }
    // the force at 2 m stands before the section at 2.5 m and is not subtracted
    EXPECT_NEAR(SilaU(L, 2.5, 2.5), 5 + 20 + 6, 1e-12);
}

TEST(OvojnicaSile, KrajPrekoracenja) {
    const TTokSile L = OvojnicaSile(Ovojnicki);
    struct Slucaj {
        double Vlim, xOd, xDo, kraj;
    };
    for (const Slucaj& s : {
             // before the part load: 74 − 10·x = 66
             Slucaj{66, 0.5, 3, 0.8},
             // within the part load: 64 − 22·(x − 1) = 50
             Slucaj{50, 0.5, 3, 1 + 14.0 / 22.0},
             // at the force: 42 on its support side, 22 past it
             Slucaj{30, 0.5, 3, 2},
             // past the force: 22 − 22·(x − 2) = 11
             Slucaj{11, 0.5, 3, 2.5},
             // still above at the end of the range
             Slucaj{11, 0.5, 2.2, 2.2},
             // the range starts past the force
             Slucaj{11, 2.2, 3, 2.5},
         })
        EXPECT_NEAR(KrajPrekoracenja(L, s.Vlim, s.xOd, s.xDo), s.kraj, 1e-12) << s.Vlim;
}

// A heavy force between the face and d: counted in full at d, subtracted past it.
TEST(OvojnicaSile, SilaIzmeduLicaIDNijeOduzeta) {
    const TTokSile T = OvojnicaSile({6, {Dio(10, 0, 6), Sila(100, 0.3)}});
    EXPECT_NEAR(SilaU(T, 0.5, 0.5), 30 + 95 - 5, 1e-12);
    EXPECT_NEAR(SilaU(T, 0.5), 30 + 95 - 5 - 100, 1e-12);
    // past d only 25 − 10·x is left: the zone ends at d for a limit above 20 kN
    EXPECT_NEAR(KrajPrekoracenja(T, 40, 0.5, 3), 0.5, 1e-12);
    EXPECT_NEAR(KrajPrekoracenja(T, 10, 0.5, 3), 1.5, 1e-12);
}

// The changes by place, ties by their number (a load's start or force 2·load, a part load's end
// 2·load + 1), with loads neither in order nor ending in order.
TEST(PoredakPromjena, PoMjestuPaPoBroju) {
    const TRaspon S{6, {Dio(10, 0, 6), Sila(30, 4), Dio(12, 1, 4), Sila(20, 1)}};
    EXPECT_EQ(PoredakPromjena(S), (TPoredakPromjena{0, 4, 6, 2, 5, 1}));
}

// The envelope toward the right support read from the left span's order backwards is that of
// the mirrored span: loads out of order, ties, and variable part loads whose ends move past
// other changes (a 8 kN/m variable load over 0.5 to 4 m ends at 0.5 + 17.5/8 toward the left
// support, past the force at 2 m; toward the right one at 6 − 4 + 10.5/8).
TEST(OvojnicaSile, DesnaIzIstogPoretkaKaoZrcaljenog) {
    const TRaspon rasponi[] = {
        Ovojnicki,
        {6,
         {Sila(30, 2), Dio(8, 0.5, 4, true), Dio(10, 0, 6), Dio(12, 1, 5, true),
          Sila(15, 2.6875, true), Sila(25, 4, true), Dio(6, 3, 3.5)}},
        {5, {Dio(20, 2, 5, true), Sila(40, 1), Dio(20, 0, 3, true)}},
    };
    for (const TRaspon& S : rasponi) {
        const TPoredakPromjena poredak = PoredakPromjena(S);
        const TTokSile lijevo = OvojnicaSile(S, poredak);
        const TTokSile desno = OvojnicaSileDesno(S, poredak);
        const TTokSile zrcaljeni = OvojnicaSile(Zrcaljeni(S));
        const auto poX = [](const TPromjenaSile& a, const TPromjenaSile& b) { return a.x < b.x; };
        EXPECT_TRUE(std::is_sorted(lijevo.promjene.begin(), lijevo.promjene.end(), poX));
        ASSERT_EQ(desno.promjene.size(), zrcaljeni.promjene.size());
        EXPECT_EQ(desno.V0, zrcaljeni.V0);
        for (std::size_t i = 0; i < desno.promjene.size(); ++i)
            EXPECT_EQ(desno.promjene[i].x, zrcaljeni.promjene[i].x) << i;
        for (int k = 0; k <= 120; ++k) {
            const double x = S.L * k / 120;
            EXPECT_NEAR(SilaU(desno, x), SilaU(zrcaljeni, x), 1e-9) << x;
            EXPECT_NEAR(SilaU(desno, x, x), SilaU(zrcaljeni, x, x), 1e-9) << x;
        }
        // the envelope toward the left support of the mirrored span read the same way is the
        // left one
        const TTokSile natrag = OvojnicaSileDesno(Zrcaljeni(S), PoredakPromjena(Zrcaljeni(S)));
        for (int k = 0; k <= 120; ++k) {
            const double x = S.L * k / 120;
            EXPECT_NEAR(SilaU(natrag, x), SilaU(lijevo, x), 1e-9) << x;
        }
    }
}
