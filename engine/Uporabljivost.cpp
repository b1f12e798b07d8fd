// Serviceability: creep and shrinkage (EN 1992-1-1 3.1.4, Annex B), transformed sections,
// stresses (7.2), crack width (7.3.4) and long-term deflection (7.4.3).
#include "engine/Uporabljivost.h"

#include "engine/Propisi.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace trabion {

namespace {

struct ParametriCementa {
    double alfa;
    double alfaDs1;
    double alfaDs2;
};

ParametriCementa Cement(char klasa) {
    switch (std::toupper(static_cast<unsigned char>(klasa))) {
    case 'R':
        return {1, 6, 0.11};
    case 'S':
        return {-1, 3, 0.13};
    default:
        return {0, 4, 0.12};
    }
}

double Kub(double x) {
    return std::pow(x, 3);
}

// Table 3.3, interpolated; each bound belongs to the lower band.
double Kh(double h0) {
    if (h0 <= 100)
        return 1.0;
    if (h0 <= 200)
        return 1.0 - 0.0015 * (h0 - 100);
    if (h0 <= 300)
        return 0.85 - 0.001 * (h0 - 200);
    if (h0 <= 500)
        return 0.75 - 0.00025 * (h0 - 300);
    return 0.7;
}

} // namespace

void PuzanjeSkupljanje(const TUlaz& U, TRez& R) {
    R.h0 = 10.0 * 2.0 * R.Ac / R.u;
    const ParametriCementa cem = Cement(U.KlasaCementa);
    // B.9 without the temperature adjustment
    R.t0Kor = std::max(U.t0 * std::pow(9.0 / (2.0 + std::pow(U.t0, 1.2)) + 1.0, cem.alfa), 0.5);
    const double vlaga = (1.0 - U.RH / 100.0) / (0.1 * std::pow(R.h0, 1.0 / 3.0));
    if (R.fcm <= 35) {
        R.phiRH = 1.0 + vlaga;
    } else {
        const double alfa1 = std::pow(35.0 / R.fcm, 0.7);
        const double alfa2 = std::pow(35.0 / R.fcm, 0.2);
        R.phiRH = (1.0 + vlaga * alfa1) * alfa2;
    }
    R.betaFcm = 16.8 / std::sqrt(R.fcm);
    R.betaT0 = 1.0 / (0.1 + std::pow(R.t0Kor, 0.2));
    R.phi0 = R.phiRH * R.betaFcm * R.betaT0;
    R.phi = U.phiZad > 0 ? U.phiZad : R.phi0;

    R.kh = Kh(R.h0);
    R.betaRH = 1.55 * (1.0 - std::pow(U.RH / 100.0, 3));
    R.epsCd0 = 0.85 * (220.0 + 110.0 * cem.alfaDs1) * std::exp(-cem.alfaDs2 * R.fcm / 10.0) * 1e-6 *
               R.betaRH;
    R.epsCd = R.kh * R.epsCd0;
    R.epsCa = 2.5 * (R.fck - 10.0) * 1e-6;
    R.epsCs = R.epsCd + R.epsCa;
}

namespace {

// The concrete of the section alone: area, first and second moment about the top fibre. The same
// for both moduli, so worked out once.
struct BetonPresjeka {
    double A;
    double S;
    double I;
};

BetonPresjeka Beton(double b, double bw, double h, double hf) {
    return {bw * h + (b - bw) * hf, bw * (h * h) / 2.0 + (b - bw) * (hf * hf) / 2.0,
            bw * Kub(h) / 3.0 + (b - bw) * Kub(hf) / 3.0};
}

TNeraspucan NeraspucaniPresjek(const BetonPresjeka& beton, double As1, double d, double As2,
                               double d2, double alfaE) {
    TNeraspucan s;
    const double a = alfaE - 1.0; // the concrete the bars displace is already counted
    s.A = beton.A + (As1 + As2) * a;
    const double S0 = beton.S + (As1 * d + As2 * d2) * a;
    s.yc = S0 / s.A;
    const double I0 = beton.I + (As1 * (d * d) + As2 * (d2 * d2)) * a;
    s.I = I0 - (s.yc * s.yc) * s.A;
    s.S = As1 * (d - s.yc) - As2 * (s.yc - d2);
    return s;
}

} // namespace

TNeraspucan NeraspucaniPresjek(double b, double bw, double h, double hf, double As1, double d,
                               double As2, double d2, double alfaE) {
    return NeraspucaniPresjek(Beton(b, bw, h, hf), As1, d, As2, d2, alfaE);
}

TRaspucan RaspucaniPresjek(double b, double bw, double hf, double As1, double d, double As2,
                           double d2, double alfaE) {
    auto alfaGornje = [&](double x) { return x > d2 ? alfaE - 1.0 : alfaE; };
    // The factors that do not change with x, each rounded as the whole expression rounds it.
    const double bHf = b * hf;
    const double polaHf = hf / 2.0;
    const double alfaAs1 = alfaE * As1;
    const double alfaAs2Iznad = (alfaE - 1.0) * As2;
    const double alfaAs2Ispod = alfaE * As2;
    auto f = [&](double x) {
        const double Sc =
            x <= hf ? b * (x * x) / 2.0 : bw * ((x - hf) * (x - hf)) / 2.0 + bHf * (x - polaHf);
        return Sc + (x > d2 ? alfaAs2Iznad : alfaAs2Ispod) * (x - d2) - alfaAs1 * (d - x);
    };

    // 100 bisection steps. A step is a function of (lo, hi) alone, so once one leaves them
    // unchanged every later step does too: stopping there gives the same x as all 100.
    double lo = 0;
    double hi = d;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (f(mid) > 0) {
            if (hi == mid)
                break;
            hi = mid;
        } else {
            if (lo == mid)
                break;
            lo = mid;
        }
    }
    TRaspucan s;
    s.x = (lo + hi) / 2.0;
    const double x = s.x;
    const double Ic = x <= hf ? b * Kub(x) / 3.0
                              : b * Kub(hf) / 12.0 + b * hf * ((x - hf / 2.0) * (x - hf / 2.0)) +
                                    bw * Kub(x - hf) / 3.0;
    s.I = Ic + alfaE * As1 * ((d - x) * (d - x)) + alfaGornje(x) * As2 * ((x - d2) * (x - d2));
    s.S = As1 * (d - x) - As2 * (x - d2);
    return s;
}

void ProvjereGSU(const TUlaz& U, TRez& R) {
    R.EcEff = R.Ecm / (1.0 + R.phi);
    R.alfaE = U.Es / R.Ecm;
    R.alfaEEff = U.Es / R.EcEff;
    const BetonPresjeka beton = Beton(R.b, U.bw, U.h, R.hfRac);
    R.SekI = NeraspucaniPresjek(beton, R.AsDonja, R.d, R.AsGornja, R.d2, R.alfaE);
    R.SekIEff = NeraspucaniPresjek(beton, R.AsDonja, R.d, R.AsGornja, R.d2, R.alfaEEff);
    R.SekII = RaspucaniPresjek(R.b, U.bw, R.hfRac, R.AsDonja, R.d, R.AsGornja, R.d2, R.alfaE);
    R.SekIIEff = RaspucaniPresjek(R.b, U.bw, R.hfRac, R.AsDonja, R.d, R.AsGornja, R.d2, R.alfaEEff);

    R.Mcr = (R.fctm / 10.0) * R.SekI.I / (U.h - R.SekI.yc) / 100.0;
    R.Raspucan = R.Mqp > R.Mcr;

    // Stresses always from the cracked sections.
    R.sigmaC = 100.0 * R.Mk * R.SekII.x / R.SekII.I * 10.0;
    R.sigmaS = R.alfaE * 100.0 * R.Mk * (R.d - R.SekII.x) / R.SekII.I * 10.0;
    R.sigmaCqp = 100.0 * R.Mqp * R.SekIIEff.x / R.SekIIEff.I * 10.0;
    R.sigmaSqp = R.alfaEEff * 100.0 * R.Mqp * (R.d - R.SekIIEff.x) / R.SekIIEff.I * 10.0;
    // 0,6·fck is informative where the exposure does not ask for it (7.2(2)).
    R.NaprezanjaOK =
        (R.sigmaC <= 0.6 * R.fck || !TlacnoNaprezanjeOgraniceno(U.RazredIzlozenosti)) &&
        R.sigmaCqp <= 0.45 * R.fck && R.sigmaS <= 0.8 * U.fyk;

    R.hcef = std::min(std::min(2.5 * (U.h - R.d), (U.h - R.SekIIEff.x) / 3.0), U.h / 2.0);
    R.AcEff = U.bw * R.hcef;
    R.rhoPEff = R.AsDonja / R.AcEff;

    R.c = R.fiSpone + U.cnom;
    R.sSipki = R.nRed1 > 1 ? (10.0 * U.bw - 2.0 * R.c - R.fiDonja) / (R.nRed1 - 1) : 0.0;

    R.epsSmCm = 0;
    R.srMax = 0;
    R.wk = 0;
    if (R.Raspucan) {
        // k_t = 0.4, f_ct,eff = fctm, Es in MPa
        R.epsSmCm = std::max((R.sigmaSqp - 0.4 * R.fctm / R.rhoPEff * (1.0 + R.alfaE * R.rhoPEff)) /
                                 (1000.0 * U.Es),
                             0.6 * R.sigmaSqp / (1000.0 * U.Es));
        if (R.sSipki <= 5.0 * (R.c + R.fiDonja / 2.0))
            R.srMax = 3.4 * R.c + 0.17 * R.fiDonja / R.rhoPEff; // 0.425·k1·k2, k1 0.8, k2 0.5
        else
            R.srMax = 1.3 * (U.h - R.SekIIEff.x) * 10.0;
        R.wk = R.srMax * R.epsSmCm;
    }
    R.PukotineOK = R.wk <= U.wmax;

    R.rI = 100.0 * R.Mqp / (100.0 * R.EcEff * R.SekIEff.I);
    R.rII = 100.0 * R.Mqp / (100.0 * R.EcEff * R.SekIIEff.I);
    R.zeta = R.Raspucan ? 1.0 - 0.5 * ((R.Mcr / R.Mqp) * (R.Mcr / R.Mqp)) : 0.0; // β = 0.5
    R.rM = R.zeta * R.rII + (1.0 - R.zeta) * R.rI;
    R.rCsI = R.epsCs * R.alfaEEff * R.SekIEff.S / R.SekIEff.I;
    R.rCsII = R.epsCs * R.alfaEEff * R.SekIIEff.S / R.SekIIEff.I;
    R.rCs = R.zeta * R.rCsII + (1.0 - R.zeta) * R.rCsI;
    R.rTot = R.rM + R.rCs;
    if (U.tereti.empty()) {
        R.Progib = (5.0 / 48.0) * ((100.0 * R.Leff) * (100.0 * R.Leff)) * R.rTot;
    } else {
        // the shrinkage curvature keeps the uniform coefficient, as without extra loads
        const double l0 = 100.0 * R.Leff;
        R.Progib = R.KProgiba * (l0 * l0) * R.rM + (5.0 / 48.0) * (l0 * l0) * R.rCs;
    }
    R.ProgibDop = 100.0 * R.Leff / U.ProgibL;
    R.ProgibOK = R.Progib <= R.ProgibDop;
}

} // namespace trabion
