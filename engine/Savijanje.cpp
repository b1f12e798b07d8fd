// ULS bending of the midspan section and the choice of the bottom and top bars.
#include "engine/Savijanje.h"

#include "engine/Tablice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace trabion {

namespace {

constexpr double muLim = 0.2952; // 0.8·0.45·(1 − 0.4·0.45), limit depth x = 0.45·d

// omega = 1 − sqrt(1 − 2μ), with the block capped at the full depth beyond μ = 0.5.
double Omega(double mu) {
    return mu >= 0.5 ? 1.0 : 1.0 - std::sqrt(1.0 - 2.0 * mu);
}

} // namespace

void Savijanje(const TUlaz& U, TRez& R) {
    R.Ff = 0;
    R.Mf = 0;
    R.muEdW = 0;
    R.As2Tlak = 0;
    R.Mlim = 0;
    R.sigmaS2 = 0;
    R.epsS2 = 0;
    R.Dvostruko = false;

    const double MEd = 100.0 * R.MEd; // kNcm
    R.muEd = MEd / ((R.d * R.d) * R.b * R.fcd);
    R.omega = Omega(R.muEd);

    const bool granaT = U.Presjek != 0 && R.omega * R.d > R.hfRac;
    R.BlokUPloci = !granaT;

    double bc = R.b;
    if (!granaT) {
        if (R.muEd <= muLim) {
            R.As1 = R.omega * bc * R.d * R.fcd / R.fyd;
            R.x = R.omega * R.d / 0.8;
        } else {
            R.Dvostruko = true;
        }
    } else {
        bc = U.bw;
        R.Ff = (R.b - U.bw) * R.hfRac * R.fcd;
        R.Mf = R.Ff * (R.d - R.hfRac / 2.0);
        R.muEdW = (MEd - R.Mf) / ((R.d * R.d) * U.bw * R.fcd);
        if (R.muEdW <= muLim) {
            R.omega = 1.0 - std::sqrt(1.0 - 2.0 * R.muEdW);
            R.As1 = (R.omega * U.bw * R.d * R.fcd + R.Ff) / R.fyd;
            R.x = R.omega * R.d / 0.8;
        } else {
            R.Dvostruko = true;
        }
    }

    if (R.Dvostruko) {
        R.x = 0.45 * R.d;
        R.omega = 0.36;
        R.Mlim = muLim * bc * (R.d * R.d) * R.fcd + R.Mf;
        R.epsS2 = 0.0035 * (R.x - R.d2) / R.x;
        R.sigmaS2 = std::min(100.0 * U.Es * R.epsS2, R.fyd);
        if (!(R.sigmaS2 > 0))
            R.sigmaS2 = 0.001; // top bars at or below the neutral axis
        R.As2Tlak = (MEd - R.Mlim) / ((R.d - R.d2) * R.sigmaS2);
        R.As1 = (0.36 * bc * R.d * R.fcd + R.Ff + R.As2Tlak * R.sigmaS2) / R.fyd;
    }

    R.xi = R.x / R.d;
    R.zM = MEd / (R.As1 * R.fyd);
}

namespace {

// A whole bar count from a floor or ceil, bounded so that the conversion stays defined.
int BrojKomada(double cijeli) {
    if (!(cijeli <= 1.0e9))
        return 1000000000;
    return cijeli >= -1.0e9 ? static_cast<int>(cijeli) : -1000000000;
}

// What the row of every diameter shares: the width inside the stirrup legs (cm) and the clear
// spacing the aggregate asks for (mm).
struct SirinaReda {
    double w;
    double zrno;
};

SirinaReda Sirina(const TUlaz& U, const TRez& R) {
    return {U.bw - 2.0 * U.cnom / 10.0 - 2.0 * R.fiSpone / 10.0, U.dg + 5.0};
}

// EN 1992-1-1 8.2(2): clear spacing max(φ; dg + 5; 20) mm, bars inside the stirrup legs.
int SipkiURedu(const SirinaReda& r, int fi) {
    const double s = std::max(std::max(double(fi), r.zrno), 20.0) / 10.0;
    return BrojKomada(std::floor((r.w + s) / (s + fi / 10.0) + 1e-9));
}

// The areas of the table's diameters, each read as often as a choice runs.
const std::array<double, Promjeri.size()> PovrsinePromjera = [] {
    std::array<double, Promjeri.size()> a{};
    for (std::size_t k = 0; k < Promjeri.size(); ++k)
        a[k] = PovrsinaSipke(Promjeri[k]);
    return a;
}();

// The bars per row of every diameter of the table for one rib, cover, aggregate and stirrup.
struct RedoviPromjera {
    double bw = 0;
    double cnom = 0;
    double dg = 0;
    int fiSpone = 0;
    bool izracunato = false;
    std::array<int, Promjeri.size()> n{};
};

// Every pass of the design's loops asks the same counts of both choices, and the stirrup takes
// only a few diameters: the set of each stirrup is kept and worked out anew only when an input
// differs.
const std::array<int, Promjeri.size()>& SipkiURedovima(const TUlaz& U, const TRez& R) {
    thread_local std::array<RedoviPromjera, PromjeriSpona.size()> zadnji;
    thread_local std::size_t sljedeci = 0;
    for (const RedoviPromjera& r : zadnji)
        if (r.izracunato && r.bw == U.bw && r.cnom == U.cnom && r.dg == U.dg &&
            r.fiSpone == R.fiSpone)
            return r.n;
    RedoviPromjera& r = zadnji[sljedeci];
    sljedeci = (sljedeci + 1) % zadnji.size();
    const SirinaReda sirina = Sirina(U, R);
    r = {U.bw, U.cnom, U.dg, R.fiSpone, true, {}};
    for (std::size_t k = 0; k < Promjeri.size(); ++k)
        r.n[k] = SipkiURedu(sirina, Promjeri[k]);
    return r.n;
}

} // namespace

int SipkiURedu(const TUlaz& U, const TRez& R, int fi) {
    return SipkiURedu(Sirina(U, R), fi);
}

namespace {

// Bars in the lowest and in the second row.
struct Redovi {
    int r1 = 0;
    int r2 = 0;
};

int Ceil(double x) {
    return BrojKomada(std::ceil(x));
}

} // namespace

double TezinaDonje(int n, int redova, double As) {
    return (1.0 + 0.05 * std::max(0, n - 5)) * ((1.0 + 0.15 * (redova - 1)) * As);
}

void OdaberiDonju(const TUlaz& U, TRez& R) {
    R.nDonja = 0;
    const bool zadano = U.BrojDonjih > 0;
    int zadnjiKojiStane = 0;
    double najbolje = 1e30;
    const auto& redovi = SipkiURedovima(U, R);

    for (std::size_t k = 0; k < Promjeri.size(); ++k) {
        const int fi = Promjeri[k];
        if (fi > R.fiMax)
            continue;
        const double A1 = PovrsinePromjera[k];
        const int nr = redovi[k];
        if (nr < 1)
            continue;
        int n = zadano ? U.BrojDonjih : std::max(2, Ceil(R.AsReq / A1 - 1e-9));
        Redovi red;
        if (n <= nr) {
            red = {n, 0};
        } else {
            if (n > 2 * nr)
                continue;
            red = {nr, n - nr};
            if (!zadano && red.r2 == 1) {
                red.r2 = 2;
                n = nr + 2;
            }
        }
        const double As = n * A1;
        bool uzmi = false;
        if (zadano) {
            zadnjiKojiStane = fi;
            uzmi = !(R.AsReq - 1e-9 > As);
        } else {
            const double tezina = TezinaDonje(n, red.r2 > 0 ? 2 : 1, As);
            if (najbolje - 1e-9 > tezina) {
                najbolje = tezina;
                uzmi = true;
            }
        }
        if (uzmi) {
            R.nDonja = n;
            R.fiDonja = fi;
            R.nRed1 = red.r1;
            R.nRed2 = red.r2;
            R.AsDonja = As;
            if (zadano)
                break;
        }
    }

    R.DonjaNeStane = R.nDonja == 0;
    if (!R.DonjaNeStane)
        return;

    if (zadano && zadnjiKojiStane > 0) {
        R.fiDonja = zadnjiKojiStane;
        R.nDonja = U.BrojDonjih;
        const int nr = SipkiURedu(U, R, R.fiDonja);
        if (R.nDonja <= nr) {
            R.nRed1 = R.nDonja;
            R.nRed2 = 0;
        } else {
            R.nRed1 = nr;
            R.nRed2 = R.nDonja - nr;
        }
        R.AsDonja = R.nDonja * PovrsinaSipke(R.fiDonja);
        DodajUpozorenje(R, "Zadani broj šipki donje armature (" + std::to_string(U.BrojDonjih) +
                               ") nije dovoljan ni s najvećim promjerom koji stane – povećajte "
                               "broj šipki ili stavite 0.");
        return;
    }

    R.fiDonja = R.fiMax;
    if (zadano) {
        R.nDonja = U.BrojDonjih;
    } else {
        // Capped at two full rows: more bars than fit could never be placed.
        const int potrebno = std::max(4, Ceil(R.AsReq / PovrsinaSipke(R.fiMax)));
        R.nDonja = std::min(potrebno, std::max(4, 2 * SipkiURedu(U, R, R.fiMax)));
    }
    R.nRed1 = (R.nDonja + 1) / 2;
    R.nRed2 = R.nDonja - R.nRed1;
    R.AsDonja = R.nDonja * PovrsinaSipke(R.fiMax);
    DodajUpozorenje(R, "Donja armatura ne stane u širinu rebra – povećajte presjek!");
}

// Partial restraint assumed at the supports: MEd,s = 0.15·MEd.
void LezajniMoment(const TUlaz& U, TRez& R) {
    R.MEdS = 0.15 * R.MEd;
    R.muS = 100.0 * R.MEdS / ((R.dGor * R.dGor) * U.bw * R.fcd);
    R.omegaS = Omega(R.muS);
    R.AsLezaj = R.omegaS * U.bw * R.dGor * R.fcd / R.fyd;
}

void OdaberiGornju(const TUlaz& U, TRez& R) {
    R.nGornja = 0;
    R.GornjaNeStane = false;
    const bool zadano = U.BrojGornjih > 0;
    int zadnjiKojiStane = 0;
    double najbolje = 1e30;
    const auto& redovi = SipkiURedovima(U, R);

    for (std::size_t k = 0; k < Promjeri.size(); ++k) {
        const int fi = Promjeri[k];
        const double A1 = PovrsinePromjera[k];
        const int nr = redovi[k];
        const int n = zadano ? U.BrojGornjih : std::max(2, Ceil(R.As2Req / A1 - 1e-9));
        if (n > nr)
            continue;
        const double As = n * A1;
        bool uzmi = false;
        if (zadano) {
            zadnjiKojiStane = fi;
            uzmi = !(R.As2Req - 1e-9 > As);
        } else if (najbolje - 1e-9 > As) {
            najbolje = As;
            uzmi = true;
        }
        if (uzmi) {
            R.nGornja = n;
            R.fiGornja = fi;
            R.AsGornja = As;
            if (zadano)
                break;
        }
    }
    if (R.nGornja > 0)
        return;

    R.GornjaNeStane = true;
    if (zadano && zadnjiKojiStane > 0) {
        R.fiGornja = zadnjiKojiStane;
        R.nGornja = U.BrojGornjih;
        DodajUpozorenje(R, "Zadani broj šipki gornje armature (" + std::to_string(U.BrojGornjih) +
                               ") nije dovoljan – povećajte broj šipki ili stavite 0.");
    } else {
        R.fiGornja = 28;
        if (zadano) {
            R.nGornja = U.BrojGornjih;
        } else {
            // Capped at one full row, like the search itself.
            const int potrebno = std::max(2, Ceil(R.As2Req / PovrsinaSipke(28)));
            R.nGornja = std::min(potrebno, std::max(2, SipkiURedu(U, R, 28)));
        }
        DodajUpozorenje(R, "Gornja armatura ne stane u jedan red – povećajte presjek!");
    }
    R.AsGornja = R.nGornja * PovrsinaSipke(R.fiGornja);
}

} // namespace trabion
