// Shear design to EN 1992-1-1 6.2 and 9.2.2, and the placing of the stirrups.
#include "engine/PoprecnaSila.h"

#include "engine/Tablice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trabion {

double ZaokruziDolje25(double x) {
    // The 1e-9 keeps a multiple hit by rounding error on its step: 7.4999999999 / 2.5 rises past
    // 3, so it gives 7.5, not 5.0.
    return std::floor(x / 2.5 + 1e-9) * 2.5;
}

double ZaokruziGore5(double x) {
    // The 1e-9 stops a tiny excess from adding a step: 20.0000000001 gives 20, not 25.
    return std::ceil(x / 5.0 - 1e-9) * 5.0;
}

TOvojnicePoprecne OvojnicePoprecne(const TRaspon& gsn) {
    return OvojnicePoprecne(gsn, PoredakPromjena(gsn));
}

TOvojnicePoprecne OvojnicePoprecne(const TRaspon& gsn, const TPoredakPromjena& poredak) {
    return {OvojnicaSile(gsn, poredak), OvojnicaSileDesno(gsn, poredak)};
}

namespace {

// Forces between the support face and the section d from it are not subtracted: they count in
// full, with no reduction for loads near the support.
double SilaNaUdaljenostiD(const TTokSile& T, const TRez& R) {
    // ai plus d, turned from cm to m, measured from the support line.
    const double xd = R.ai + R.d / 100.0;
    return SilaU(T, xd, xd);
}

// The longer of the two ends' stretches from the face to the last section within half the
// clear span where the envelope exceeds Vlim, read as VEdRed reads it (m).
double DuljinaZone(const TOvojnicePoprecne& o, const TRez& R, double Vlim) {
    double duljina = 0;
    // An end counts only when its force at d exceeds Vlim; when neither does, the length stays 0.
    for (const TTokSile* T : {&o.lijevo, &o.desno})
        if (SilaNaUdaljenostiD(*T, R) > Vlim)
            duljina = std::max(duljina,
                               KrajPrekoracenja(*T, Vlim, R.ai + R.d / 100.0, R.Leff / 2.0) - R.ai);
    return duljina;
}

} // namespace

void PoprecnaSila(const TUlaz& U, TRez& R, const TOvojnicePoprecne* ovojnice) {
    R.nKrakova = 2;
    R.zV = 0.9 * R.d;
    if (ovojnice) {
        // At the support face, ai from the support line, the larger of the two ends' forces.
        R.VEdLez = std::max(SilaU(ovojnice->lijevo, R.ai), SilaU(ovojnice->desno, R.ai));
        R.VEdRed = std::max(SilaNaUdaljenostiD(ovojnice->lijevo, R),
                            SilaNaUdaljenostiD(ovojnice->desno, R));
    } else {
        // Without envelopes the shear falls linearly from VEd with slope pEd.
        R.VEdLez = R.VEd - R.pEd * R.ai;
        R.VEdRed = R.VEd - R.pEd * (R.ai + R.d / 100.0);
    }

    // VRd,c (6.2.2), d in cm, bw in cm
    R.CRdc = 0.18 / U.gamaC;
    // d in cm becomes mm: d = 45 gives 1 + sqrt(200/450) = 1.667.
    R.k = std::min(1.0 + std::sqrt(200.0 / (10.0 * R.d)), 2.0);
    R.rhoL = std::min(R.AsDonja / (U.bw * R.d), 0.02);
    R.vMin = 0.035 * std::pow(R.k, 1.5) * std::sqrt(R.fck);
    // MPa times cm² is 0.1 kN, hence the division by 10.
    R.VRdc1 = R.CRdc * R.k * std::pow(100.0 * R.rhoL * R.fck, 1.0 / 3.0) * U.bw * R.d / 10.0;
    R.VRdcMin = R.vMin * U.bw * R.d / 10.0;
    R.VRdc = std::max(R.VRdc1, R.VRdcMin);

    R.nu1 = 0.6 * (1.0 - R.fck / 250.0);

    // X = sin 2θ at which VRd,max equals VEd at the support face
    const double X = 2.0 * R.VEdLez / (U.bw * R.zV * R.nu1 * R.fcd);
    // sin(2·atan 0.4) = 0.8/1.16 = 0.69: up to that X, the flattest strut, cot θ = 2.5, still
    // suffices.
    if (std::sin(2.0 * std::atan(0.4)) >= X) {
        R.cotTheta = 2.5;
    } else if (X > 1.0) {
        R.cotTheta = 1.0;
        DodajUpozorenje(R, "VEd > VRd,max i za theta = 45° – potrebno je povećati presjek ili "
                           "razred betona!");
    } else {
        // For example, X = 0.8 gives asin 53.13°, θ = 26.57° and cot θ = 2.0.
        R.cotTheta = 1.0 / std::tan(std::asin(X) / 2.0);
    }
    R.theta = std::atan(1.0 / R.cotTheta) * 180.0 / std::numbers::pi;
    R.VRdMax = U.bw * R.zV * R.nu1 * R.fcd / (R.cotTheta + 1.0 / R.cotTheta);
    R.MinPoprecna = R.VEdRed <= R.VRdc;

    R.rhoWMin = 0.08 * std::sqrt(R.fck) / U.fyk;
    R.slMax = std::min(0.75 * R.d, 30.0);

    if (U.bw - 2.0 * U.cnom / 10.0 > std::min(0.75 * R.d, 60.0))
        DodajUpozorenje(R,
                        "Razmak krakova spona veći je od 0,75d – razmotrite četverorezne spone.");

    bool nadjen = false;
    // Diameters are tried in table order; the first giving a support spacing of at least 7.5 cm
    // stops the loop, and R keeps the values of the last one tried.
    for (int fiw : PromjeriSpona) {
        R.fiSpone = fiw;
        R.Asw = 2.0 * PovrsinaSipke(fiw);
        R.sRhoMin = R.Asw / (R.rhoWMin * U.bw);
        R.sSredina = ZaokruziDolje25(std::min(R.slMax, R.sRhoMin));
        if (R.MinPoprecna) {
            R.sReq = 0;
            R.sLezaj = R.sSredina;
        } else {
            R.sReq = R.Asw * R.zV * R.fyd * R.cotTheta / R.VEdRed;
            R.sLezaj = ZaokruziDolje25(std::min(R.sSredina, R.sReq));
        }
        if (R.sLezaj >= 7.5) {
            nadjen = true;
            break;
        }
    }
    if (!nadjen) {
        // No diameter fits: the last one's values stay and the spacing is floored at 5 cm, which
        // RazmakUzLezajNosi reports when it exceeds sReq.
        R.sLezaj = std::max(ZaokruziDolje25(R.sReq), 5.0);
        DodajUpozorenje(R, "Potreban razmak spona manji od 7,5 cm – povećajte presjek ili "
                           "koristite višerezne spone.");
    }

    R.VRdsSredina = R.Asw / R.sSredina * R.zV * R.fyd * R.cotTheta;

    const double Vlim = std::max(R.VRdc, R.VRdsSredina);
    // No denser zone is needed when the support spacing is no tighter than the middle one, or when
    // the middle stirrups or the concrete already carry VEd,red.
    if (R.sLezaj >= R.sSredina || R.VEdRed <= Vlim) {
        R.LZona = 0;
        R.sLezaj = R.sSredina;
    } else if (ovojnice) {
        // Capped at half the clear span, Lsv in m giving 50·Lsv cm.
        R.LZona = std::min(ZaokruziGore5(100.0 * DuljinaZone(*ovojnice, R, Vlim)), 50.0 * U.Lsv);
    } else {
        const double xm = (R.VEd - Vlim) / R.pEd; // m from the support line
        R.LZona = std::min(ZaokruziGore5(100.0 * (xm - R.ai)), 50.0 * U.Lsv);
    }
}

bool DijagonaleNose(const TRez& R) {
    return R.VRdMax + 1e-6 >= R.VEdLez;
}

bool RazmakUzLezajNosi(const TRez& R) {
    return !(R.sReq > 0 && R.sLezaj > R.sReq + 1e-9);
}

void RasporedSpona(const TUlaz& U, TRez& R) {
    const double pola = 50.0 * U.Lsv; // cm from the left support face
    TNizD polozaji;

    // The first stirrup stands 5 cm from the support face.
    double pos = 5.0;
    int uZoni = 0;
    while (pos <= R.LZona + 1e-6 && pos < pola) {
        polozaji.push_back(pos);
        ++uZoni;
        pos += R.sLezaj;
    }
    pos = polozaji.empty() ? 5.0 : polozaji.back() + R.sSredina;
    int uSredini = 0;
    // Stops half a spacing short of midspan, so the two mirrored halves do not crowd at the
    // middle.
    while (pos <= pola - R.sSredina / 2.0 + 1e-6) {
        polozaji.push_back(pos);
        ++uSredini;
        pos += R.sSredina;
    }

    const int m = static_cast<int>(polozaji.size());
    // One extra stirrup at midspan when the gap between the halves exceeds 1.2 spacings: half 250,
    // last stirrup at 235, spacing 20 gives a gap of 30 > 24.
    const bool uSredinuRaspona = m > 0 && 2.0 * (pola - polozaji.back()) > 1.2 * R.sSredina;
    const int ukupno = 2 * m + (uSredinuRaspona ? 1 : 0);

    R.xSpona.assign(ukupno, 0.0);
    for (int i = 0; i < m; ++i) {
        R.xSpona[i] = U.bsup + polozaji[i];
        // Mirrored from the far end, past both support widths: the left end at bsup, the right at
        // Lsv in cm plus bsup.
        R.xSpona[ukupno - 1 - i] = (100.0 * U.Lsv + U.bsup) - polozaji[i];
    }
    if (uSredinuRaspona)
        R.xSpona[m] = U.bsup + pola;

    R.nSponaZona = uZoni;
    R.nSponaSredina = 2 * uSredini + (uSredinuRaspona ? 1 : 0);
    R.nSpona = ukupno;
}

} // namespace trabion
