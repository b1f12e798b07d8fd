// Extra loads through the design, the rules and the summary.
#include "Otisak.h"
#include "Primjeri.h"

#include "engine/Greska.h"
#include "engine/Kombinacije.h"
#include "engine/PoprecnaSila.h"
#include "engine/Sazetak.h"
#include "engine/Statika.h"
#include "engine/Ulaz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

using namespace trabion;
using test::Proracunaj;
using test::Zadani;

namespace {

// A point force of P at distance a; a force takes no end b, and ProvjeriUlaz rejects one that has
// it (SilaSKrajem).
TTeret Sila(TDjelovanje d, double P, double a) {
    return {d, TVrstaTereta::Sila, P, a, std::nullopt};
}
// A uniform load w over the part of the span from a to b.
TTeret Dio(TDjelovanje d, double w, double a, double b) {
    return {d, TVrstaTereta::Dio, w, a, b};
}
constexpr auto G = TDjelovanje::G;
constexpr auto Q = TDjelovanje::Q;

// A valid beam with one to twelve forces and part loads, drawn with a generator whose numbers are
// the same on every standard library.
TUlaz PonovljivaGredaSTeretima(std::mt19937& gen) {
    // std::mt19937's sequence is fixed by the standard, but the standard distributions are not.
    // Mapping raw outputs by hand, dividing by 2^32 into [a, b) and taking a modulo for integers,
    // keeps the beams identical on every library, so the fingerprint test below can pin exact
    // figures.
    auto u = [&](double a, double b) { return a + (b - a) * (double(gen()) / 4294967296.0); };
    auto i = [&](int a, int b) { return a + int(gen() % uint32_t(b - a + 1)); };
    TUlaz U = test::SlucajnaGreda(u, i);
    const int n = i(1, 12);
    for (int k = 0; k < n; ++k) {
        const TDjelovanje d = i(0, 1) == 0 ? G : Q;
        const double a = u(0, U.Lsv);
        if (i(0, 1) == 0) {
            U.tereti.push_back(Sila(d, u(1, 200), a));
        } else {
            const double w = u(1, 60);
            // The part load starts at a/2 and ends between halfway and the whole way from there to
            // Lsv, so b always exceeds its start and stays below Lsv. For example, Lsv = 5, a = 2
            // and a factor of 0.5 give the range 1 to 3.
            U.tereti.push_back(Dio(d, w, a / 2, a / 2 + u(0.5, 1) * (U.Lsv - a / 2)));
        }
    }
    return U;
}

} // namespace

// 100 kN at midspan and nothing else: PL/4, P/2, K = 1/12.
TEST(ProracunSTeretima, SamoSredisnjaSila) {
    const TUlaz U = Zadani([](TUlaz& U) {
        U.g = 0;
        U.q = 0;
        U.VlastitaTezina = false;
        U.tereti = {Sila(G, 100, 2.5)};
    });
    const TRez R = Proracunaj(U);
    EXPECT_EQ(R.pEd, 0);
    EXPECT_NEAR(R.MEd, 1.35 * 100 * 5.3 / 4, 1e-9);
    // xMEd is measured from the support face: 2.5 m in the clear span is the midspan, 2.65 m from
    // the support line.
    EXPECT_NEAR(R.xMEd, 2.5, 1e-12);
    EXPECT_NEAR(R.Mk, 100 * 5.3 / 4, 1e-9);
    EXPECT_NEAR(R.Mqp, 100 * 5.3 / 4, 1e-9);
    EXPECT_NEAR(R.RA, 67.5, 1e-9);
    EXPECT_NEAR(R.RB, 67.5, 1e-9);
    EXPECT_NEAR(R.VEd, 67.5, 1e-9);
    // no load between the faces and d: the shear is the reaction at both sections
    EXPECT_NEAR(R.VEdLez, 67.5, 1e-9);
    EXPECT_NEAR(R.VEdRed, 67.5, 1e-9);
    // FE is checked against half the shear at the face times cotθ.
    EXPECT_NEAR(R.FE, 0.5 * 67.5 * R.cotTheta, 1e-9);
    EXPECT_NEAR(R.KProgiba, 1.0 / 12.0, 1e-12);
    // Deflection is K·L²·rM plus the shrinkage term 5/48·L²·rCs, with L taken in cm, 530.
    EXPECT_NEAR(R.Progib, (1.0 / 12.0) * 530 * 530 * R.rM + (5.0 / 48.0) * 530 * 530 * R.rCs,
                1e-12);
}

// The default beam (uniform 58.5375 kN/m ULS over 5.3 m) with a permanent 50 kN at a = 2 m and a
// variable 10 kN/m from 1 to 4 m. Expected figures by superposition, the place where V = 0.
TEST(ProracunSTeretima, MjesovitoGiQ) {
    const TUlaz U = Zadani([](TUlaz& U) { U.tereti = {Sila(G, 50, 2.0), Dio(Q, 10, 1.0, 4.0)}; });
    const TRez R = Proracunaj(U);
    // RA = 58.5375·2.65 + 67.5·3.15/5.3 + 45·2.65/5.3
    EXPECT_NEAR(R.RA, 217.74229952830188, 1e-9);
    EXPECT_NEAR(R.RB, 205.0064504716981, 1e-9);
    // Zero tolerance: VEd is the larger reaction taken exactly, here RA.
    EXPECT_NEAR(R.VEd, R.RA, 0);
    // V(2.15⁺) = 9.38667 falls at 73.5375 kN/m: zero at 2.27765 m from the support line
    EXPECT_NEAR(R.xMEd, 2.1276447326643124, 1e-9);
    EXPECT_NEAR(R.MEd, 325.9502268912351, 1e-9);
    EXPECT_NEAR(R.Mk, 234.53716278130702, 1e-9);
    // quasi-permanent: the shear changes sign at the force
    EXPECT_NEAR(R.Mqp, 191.43182193396223, 1e-9);
    // Neither extra load lies within the 0.15 m between the support line and the face, or within d
    // beyond the face, so only the uniform load lowers the shear there.
    EXPECT_NEAR(R.VEdLez, R.RA - 58.5375 * 0.15, 1e-9);
    EXPECT_NEAR(R.VEdRed, R.RA - 58.5375 * (0.15 + R.d / 100), 1e-9);
    // A mix of a point force and uniform loads puts K between the point-load value 1/12 and the
    // uniform-load value 5/48.
    EXPECT_GT(R.KProgiba, 1.0 / 12.0);
    EXPECT_LT(R.KProgiba, 5.0 / 48.0);
    const double l02 = 530.0 * 530.0;
    EXPECT_NEAR(R.Progib, R.KProgiba * l02 * R.rM + (5.0 / 48.0) * l02 * R.rCs, 1e-12);
}

// A variable force at midspan counts toward both supports over the whole half span: the envelope
// is pEd·(L/2 − x) + 1.5·P/2 there, so the zone reaches further than the 155 cm of the uniform
// loads alone.
TEST(ProracunSTeretima, PromjenjivaSilaUSrediniProduljujeZonu) {
    auto izmjena = [](TUlaz& U) {
        U.Presjek = 0;
        U.Lsv = 6;
        U.g = 40;
        U.q = 25;
    };
    // The uniform loads alone give the 155 cm zone that the variable force must extend.
    ASSERT_EQ(Proracunaj(Zadani(izmjena)).LZona, 155);
    const TUlaz U = Zadani([&](TUlaz& U) {
        izmjena(U);
        U.tereti = {Sila(Q, 40, 3.0)};
    });
    const TRez R = Proracunaj(U);
    const double Vlim = std::max(R.VRdc, R.VRdsSredina);
    ASSERT_GT(Vlim, 30);
    // A 40 kN variable force at midspan adds 1.5·40/2 = 30 kN to the shear envelope on each half.
    // The zone ends where pEd·(Leff/2 − x) + 30 falls to the larger of VRdc and VRdsSredina. ai is
    // the distance from the support line to the face, in m.
    const double x = R.Leff / 2 - (Vlim - 30) / R.pEd;
    // The zone length is rounded up to 5 cm in cm from the face and capped at 300 cm.
    EXPECT_EQ(R.LZona, std::min(ZaokruziGore5(100 * (x - R.ai)), 300.0));
    EXPECT_GT(R.LZona, 155);
    EXPECT_NEAR(R.VEdLez, R.pEd * (R.Leff / 2 - R.ai) + 30, 1e-9);
    EXPECT_NEAR(R.VEdRed, R.pEd * (R.Leff / 2 - R.ai - R.d / 100) + 30, 1e-9);
}

// Forces between the support face and d are counted in full in VEdRed, permanent or variable.
TEST(ProracunSTeretima, SilaIzmeduLicaIDUlaziUVEdRed) {
    for (const TDjelovanje d : {G, Q}) {
        const TUlaz U = Zadani([&](TUlaz& U) { U.tereti = {Sila(d, 100, 0.2)}; });
        const TRez R = Proracunaj(U);
        // The force at 0.2 m must lie inside d from the face, or the test would not reach the case
        // it names.
        ASSERT_LT(0.2, R.d / 100);
        const double P = (d == G ? 1.35 : 1.5) * 100;
        // The force sits 0.15 + 0.2 = 0.35 m from the support line, so its share of RA is P·(5.3 −
        // 0.35)/5.3, with P factored 1.35 or 1.5.
        const double RA = 58.5375 * 2.65 + P * (5.3 - 0.35) / 5.3;
        EXPECT_NEAR(R.RA, RA, 1e-9);
        EXPECT_NEAR(R.VEdLez, RA - 58.5375 * 0.15, 1e-9);
        EXPECT_NEAR(R.VEdRed, RA - 58.5375 * (0.15 + R.d / 100), 1e-9);
    }
}

// A heavy force near the face: above the limit at d, below it once the force is passed, so the
// zone is d long.
TEST(ProracunSTeretima, TeskaSilaUzLiceDajeZonuOdD) {
    // 200 kN of permanent load 0.1 m from the face becomes 270 kN in the ultimate state.
    const TUlaz U = Zadani([](TUlaz& U) { U.tereti = {Sila(G, 200, 0.1)}; });
    const TRez R = Proracunaj(U);
    const double Vlim = std::max(R.VRdc, R.VRdsSredina);
    ASSERT_LT(R.sLezaj, R.sSredina);
    ASSERT_GT(R.VEdRed, Vlim);
    // The shear at d less the 270 kN force is below the limit, so the zone ends once the force is
    // passed and the length is d rounded up to 5 cm.
    ASSERT_LT(R.VEdRed - 270, Vlim);
    EXPECT_EQ(R.LZona, ZaokruziGore5(R.d));
}

// Without extra loads the new fields hold the uniform-load values.
TEST(ProracunSTeretima, BezTeretaNovaPolja) {
    // The first case is the default beam, the second a longer 7.3 m span.
    for (const auto& izmjena : {std::function<void(TUlaz&)>{},
                                std::function<void(TUlaz&)>([](TUlaz& U) { U.Lsv = 7.3; })}) {
        const TUlaz U = Zadani(izmjena);
        const TRez R = Proracunaj(U);
        EXPECT_EQ(R.RA, R.VEd);
        EXPECT_EQ(R.RB, R.VEd);
        // Exact equality: with uniform loads only, the maximum moment lies at exactly half the
        // clear span and K is exactly 5/48.
        EXPECT_EQ(R.xMEd, U.Lsv / 2);
        EXPECT_EQ(R.KProgiba, 5.0 / 48.0);
    }
}

// A combination's span taken from another's carries exactly the loads of one built anew, also
// where either of them drops some: q and g zero (no uniform load), psi2 = 0 (no variable load in
// the quasi-permanent combination), a beam with variable loads only.
TEST(RasponKombinacije, IzDrugeKombinacijeKaoNanovo) {
    // The loads mix G and Q forces with part loads, including a G load over the whole 5.3 m span.
    const auto sTeretima = [](TUlaz& U) {
        U.tereti = {Sila(G, 50, 2), Dio(Q, 10, 1, 4), Sila(Q, 20, 0.5), Dio(G, 5, 0, 5.3)};
    };
    const TUlaz grede[] = {
        Zadani(sTeretima),
        Zadani([&](TUlaz& U) {
            sTeretima(U);
            U.psi2 = 0;
        }),
        Zadani([&](TUlaz& U) {
            sTeretima(U);
            U.g = 0;
            U.q = 0;
            U.VlastitaTezina = false;
        }),
        Zadani([](TUlaz& U) {
            U.g = 0;
            U.q = 0;
            U.VlastitaTezina = false;
            U.psi2 = 0;
            U.tereti = {Sila(Q, 30, 1), Dio(Q, 4, 2, 3)};
        }),
    };
    struct Faktori {
        double G, Q;
    };
    for (const TUlaz& U : grede) {
        const TRez R = Proracunaj(U);
        // The three factor pairs are ultimate (1.35, 1.5), characteristic (1, 1) and
        // quasi-permanent (1, psi2). Each of the nine pairs builds a span once from another's span
        // and once anew, and the two must match in every member exactly.
        const Faktori kombinacije[] = {{1.35, 1.5}, {1.0, 1.0}, {1.0, U.psi2}};
        for (const Faktori od : kombinacije)
            for (const Faktori k : kombinacije) {
                const TRaspon nanovo = RasponKombinacije(U, R, k.G, k.Q);
                const TRaspon S =
                    RasponKombinacije(U, R, k.G, k.Q, RasponKombinacije(U, R, od.G, od.Q));
                ASSERT_EQ(S.L, nanovo.L);
                ASSERT_EQ(S.tereti.size(), nanovo.tereti.size()) << od.Q << " " << k.Q;
                for (std::size_t i = 0; i < S.tereti.size(); ++i) {
                    const TTeretRaspona& a = S.tereti[i];
                    const TTeretRaspona& b = nanovo.tereti[i];
                    EXPECT_EQ(a.Sila, b.Sila) << i;
                    EXPECT_EQ(a.Iznos, b.Iznos) << i;
                    EXPECT_EQ(a.x1, b.x1) << i;
                    EXPECT_EQ(a.x2, b.x2) << i;
                    EXPECT_EQ(a.Promjenjivo, b.Promjenjivo) << i;
                }
            }
    }
}

namespace {

// Uses the standard distributions, whose output varies between libraries; the test below checks
// only properties that any such beam must keep, not fixed figures.
TUlaz SlucajnaGredaSTeretima(std::mt19937& gen) {
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto i = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    TUlaz U = Zadani();
    U.Presjek = uint8_t(i(0, 2));
    U.Lsv = u(1, 12);
    U.bsup = u(15, 50);
    U.bw = u(20, 60);
    U.h = u(30, 120);
    // hf lies from 10 cm up to h − 15 cm, below the h − 10 limit of the slab rule.
    U.hf = u(10, U.h - 15);
    // Each of g and q is zero in about a third of the beams, and psi2 in about a quarter, to reach
    // the cases where load groups drop out.
    U.g = i(0, 2) == 0 ? 0 : u(0, 40);
    U.q = i(0, 2) == 0 ? 0 : u(0, 30);
    U.VlastitaTezina = i(0, 1) == 1;
    U.psi2 = i(0, 3) == 0 ? 0 : u(0, 1);
    U.tereti.resize(i(1, 50));
    for (TTeret& t : U.tereti) {
        t.Djelovanje = i(0, 1) ? Q : G;
        t.a = u(0, U.Lsv);
        if (i(0, 1)) {
            t.Vrsta = TVrstaTereta::Sila;
            t.Iznos = u(1, 80);
        } else {
            t.Vrsta = TVrstaTereta::Dio;
            t.Iznos = u(1, 30);
            // b can be drawn equal to a; ProvjeriUlaz rejects such a beam and the loop skips it.
            t.b = u(t.a, U.Lsv);
        }
    }
    return U;
}

} // namespace

// Random beams with up to 50 loads: finite figures, and the statics they rest on hold.
TEST(ProracunSTeretima, SlucajneGrede) {
    std::mt19937 gen(1919);
    int proracunato = 0;
    for (int n = 0; n < 1500; ++n) {
        const TUlaz U = SlucajnaGredaSTeretima(gen);
        try {
            ProvjeriUlaz(U);
        } catch (const GreskaUlaza&) {
            // Inputs that break a rule are skipped, and the EXPECT at the end requires more than
            // 1000 of the 1500 beams to be designed.
            continue;
        }
        const TRez R = Proracunaj(U);
        ++proracunato;
        for (double v : {R.MEd, R.Mk, R.Mqp, R.VEd, R.VEdLez, R.VEdRed, R.LZona, R.KProgiba,
                         R.Progib, R.wk, R.lbd, R.xMEd})
            ASSERT_TRUE(std::isfinite(v)) << n;
        const TRaspon gsn = RasponKombinacije(U, R, 1.35, 1.5);
        double ukupno = 0;
        for (const TTeretRaspona& t : gsn.tereti)
            ukupno += t.Sila ? t.Iznos : t.Iznos * (t.x2 - t.x1);
        ASSERT_NEAR(R.RA + R.RB, ukupno, 1e-9 * ukupno) << n;
        ASSERT_EQ(R.VEd, std::max(R.RA, R.RB)) << n;
        ASSERT_GE(R.xMEd, 0) << n;
        ASSERT_LE(R.xMEd, U.Lsv + 1e-12) << n;
        // MEd must be at least the moment at each of 101 evenly spaced points of Leff, within a
        // relative 1e-12.
        for (int k = 0; k <= 100; ++k)
            ASSERT_LE(MomentURasponu(gsn, R.Leff * k / 100), R.MEd * (1 + 1e-12)) << n;
        // the face carries no less than d, and no more than the larger reaction
        ASSERT_LE(R.VEdRed, R.VEdLez + 1e-9) << n;
        ASSERT_LE(R.VEdLez, R.VEd + 1e-9) << n;
        // LZona is in cm and Lsv in m, so 50·Lsv is half the clear span.
        ASSERT_LE(R.LZona, 50 * U.Lsv) << n;
        ASSERT_GT(R.KProgiba, 0) << n;
        ASSERT_LE(R.KProgiba, 0.125) << n;
    }
    EXPECT_GT(proracunato, 1000);
}

namespace {

// Like Pravilo, but also holds the zero-based index of the load the error must name, with −1 for
// none, and the name of that load's field.
struct PraviloTereta {
    const char* ime;
    // A plain function: a std::function compiled a wrapper for each lambda of the table.
    void (*izmjena)(TUlaz&);
    const char* poruka; // nullptr: accepted
    int teret = -1;
    const char* polje = "";
};

void PrintTo(const PraviloTereta& p, std::ostream* os) {
    *os << p.ime;
}

class PravilaTereta : public ::testing::TestWithParam<PraviloTereta> {};

void Neopterecena(TUlaz& U) {
    U.g = 0;
    U.q = 0;
}

} // namespace

TEST_P(PravilaTereta, PrvoPrekrsenoPraviloNavodiTeretIPolje) {
    const PraviloTereta& p = GetParam();
    const TUlaz U = Zadani(p.izmjena);
    if (!p.poruka) {
        EXPECT_NO_THROW(ProvjeriUlaz(U));
        return;
    }
    try {
        ProvjeriUlaz(U);
        FAIL() << "accepted";
    } catch (const GreskaUlaza& e) {
        EXPECT_STREQ(e.what(), p.poruka);
        EXPECT_EQ(e.Teret, p.teret);
        EXPECT_EQ(e.PoljeTereta, p.polje);
        // An error about one load, or about the loads as a whole, where the message starts with
        // "Opterećenja", must also name the field "tereti".
        const bool teretni = p.teret >= 0 || std::string(p.poruka).rfind("Opterećenja", 0) == 0;
        if (teretni) {
            EXPECT_EQ(e.Polje, "tereti");
        }
    }
}

constexpr const char* Iznos = "iznos mora biti veći od 0 i najviše 100 000.";

// Order of the checks: the limit of 50 loads comes before any load's own fields (BrojPrijePolja),
// and the older input rules before all load rules (PostojecaPravilaPrva). Within one load the
// amount comes before a and b (PoljaRedom), and loads are checked in list order (TeretiRedom).
// Messages number loads from 1 while the index is zero-based. Loads at a = 0 and a = Lsv and up to
// b = Lsv are accepted.
INSTANTIATE_TEST_SUITE_P(
    ProvjeriUlaz, PravilaTereta,
    ::testing::Values(
        PraviloTereta{"SamoSila",
                      [](TUlaz& U) {
                          Neopterecena(U);
                          U.tereti = {Sila(G, 10, 1)};
                      },
                      nullptr},
        PraviloTereta{"BezIkakvogOpterecenja", Neopterecena, "Opterećenje mora biti pozitivno."},
        PraviloTereta{"PedesetTereta", [](TUlaz& U) { U.tereti.assign(50, Dio(Q, 5, 0, 5)); },
                      nullptr},
        PraviloTereta{"PedesetJedanTeret", [](TUlaz& U) { U.tereti.assign(51, Sila(G, 10, 1)); },
                      "Opterećenja može biti najviše 50."},
        PraviloTereta{"BrojPrijePolja", [](TUlaz& U) { U.tereti.assign(51, Sila(G, 0, 1)); },
                      "Opterećenja može biti najviše 50."},
        PraviloTereta{"PostojecaPravilaPrva",
                      [](TUlaz& U) {
                          U.cnom = 10;
                          U.tereti = {Sila(G, 0, 1)};
                      },
                      "Zaštitni sloj treba biti između 15 i 80 mm."},
        PraviloTereta{"Djelovanje", [](TUlaz& U) { U.tereti = {Sila(TDjelovanje(2), 0, -1)}; },
                      "Opterećenje 1: djelovanje mora biti G ili Q.", 0, "djelovanje"},
        PraviloTereta{"Vrsta",
                      [](TUlaz& U) {
                          U.tereti = {Sila(G, 10, 1), Sila(Q, 0, -1)};
                          U.tereti[1].Vrsta = TVrstaTereta(5);
                      },
                      "Opterećenje 2: vrsta mora biti sila ili dio.", 1, "vrsta"},
        PraviloTereta{"IznosNula",
                      [](TUlaz& U) {
                          U.tereti = {Sila(G, 10, 1), Sila(G, 0, -1)};
                      },
                      "Opterećenje 2: iznos mora biti veći od 0 i najviše 100 000.", 1, "iznos"},
        PraviloTereta{"IznosNajveci", [](TUlaz& U) { U.tereti = {Sila(G, 100000, 1)}; }, nullptr},
        PraviloTereta{"IznosPrevelik", [](TUlaz& U) { U.tereti = {Dio(G, 100000.1, 1, 2)}; },
                      "Opterećenje 1: iznos mora biti veći od 0 i najviše 100 000.", 0, "iznos"},
        PraviloTereta{"IznosNijeBroj", [](TUlaz& U) { U.tereti = {Sila(Q, std::nan(""), 1)}; },
                      "Opterećenje 1: iznos mora biti veći od 0 i najviše 100 000.", 0, "iznos"},
        PraviloTereta{"NaLicima",
                      [](TUlaz& U) {
                          U.tereti = {Sila(G, 10, 0), Sila(Q, 10, 5), Dio(G, 5, 0, 5)};
                      },
                      nullptr},
        PraviloTereta{"IspredLica", [](TUlaz& U) { U.tereti = {Sila(G, 10, -0.01)}; },
                      "Opterećenje 1: položaj a mora biti između 0 i svijetlog raspona Lsv.", 0,
                      "a"},
        PraviloTereta{"IzaLica", [](TUlaz& U) { U.tereti = {Dio(G, 10, 5.01, 6)}; },
                      "Opterećenje 1: položaj a mora biti između 0 i svijetlog raspona Lsv.", 0,
                      "a"},
        PraviloTereta{"SilaSKrajem",
                      [](TUlaz& U) {
                          U.tereti = {Sila(G, 10, 1)};
                          U.tereti[0].b = 2;
                      },
                      "Opterećenje 1: za silu se ne zadaje kraj b.", 0, "b"},
        PraviloTereta{"DioBezKraja",
                      [](TUlaz& U) {
                          U.tereti = {Dio(G, 10, 1, 2)};
                          U.tereti[0].b.reset();
                      },
                      "Opterećenje 1: zadajte kraj b opterećenja na dijelu raspona.", 0, "b"},
        PraviloTereta{"KrajNaPocetku", [](TUlaz& U) { U.tereti = {Dio(G, 10, 2, 2)}; },
                      "Opterećenje 1: kraj b mora biti veći od a i najviše svijetli raspon Lsv.", 0,
                      "b"},
        PraviloTereta{"KrajIzaLica", [](TUlaz& U) { U.tereti = {Dio(Q, 10, 2, 5.01)}; },
                      "Opterećenje 1: kraj b mora biti veći od a i najviše svijetli raspon Lsv.", 0,
                      "b"},
        PraviloTereta{"PoljaRedom", [](TUlaz& U) { U.tereti = {Dio(G, 0, -1, 0)}; },
                      "Opterećenje 1: iznos mora biti veći od 0 i najviše 100 000.", 0, "iznos"},
        PraviloTereta{"TeretiRedom",
                      [](TUlaz& U) {
                          U.tereti = {Sila(G, 10, 1), Dio(G, 10, 3, 2), Sila(G, 0, 1)};
                      },
                      "Opterećenje 2: kraj b mora biti veći od a i najviše svijetli raspon Lsv.", 1,
                      "b"}),
    [](const auto& info) { return std::string(info.param.ime); });

// Random loaded beams are designed as before the design's passes reused their figures: every
// field of each result, bit for bit, against a fingerprint taken from that design.
TEST(ProracunSTeretima, SlucajneGredeIsteKaoPrije) {
    // The hand-mapped generator with seed 23 gives the same 1000 beams on every library. All
    // fields of each result, plus reactions, moment position and K, feed one hash, so a change in
    // any figure, down to one bit, changes the expected value.
    std::mt19937 gen(23);
    test::Otisak o;
    for (int n = 0; n < 1000; ++n) {
        const TUlaz U = PonovljivaGredaSTeretima(gen);
        // Every beam this generator makes must be valid input, so none is skipped and the hash
        // covers all 1000.
        ASSERT_NO_THROW(ProvjeriUlaz(U)) << n;
        const TRez R = Proracunaj(U);
        test::DodajRezultat(o, R);
        o.Sve(R.RA, R.RB, R.xMEd, R.KProgiba);
    }
    EXPECT_EQ(o.h, 0xa02fe21fe15fdc02ull);
}

// The loaded beam's summary has three more lines than the default beam's: one per load and one for
// the place of the maximum moment. They come right after the action effects and before the bending
// heading.
TEST(Sazetak, TeretiIMjestoNajvecegMomenta) {
    const TUlaz U = Zadani([](TUlaz& U) { U.tereti = {Sila(G, 50, 2.0), Dio(Q, 10, 1.0, 4.0)}; });
    const TRez R = Proracunaj(U);
    const auto l = SazetakRezultata(U, R, ',');
    const auto bez = SazetakRezultata(Zadani(), Proracunaj(Zadani()), ',');
    ASSERT_EQ(l.size(), bez.size() + 3);
    EXPECT_EQ(l[4].rfind("MEd = 325,95 kNm   VEd = 217,74 kN", 0), 0u);
    EXPECT_EQ(l[5], "Opterećenje 1: G sila 50,00 kN, a = 2,000 m");
    EXPECT_EQ(l[6], "Opterećenje 2: Q na dijelu 10,00 kN/m, a = 1,000 m, b = 4,000 m");
    EXPECT_EQ(l[7], "MEd = 325,95 kNm na x = 2,128 m");
    EXPECT_EQ(l[8], "");
    EXPECT_EQ(l[9], "SAVIJANJE (GSN)");
}
