// Bar positions in the section, the bar schedule and the quantities.
#include "engine/Iskaz.h"

#include "engine/Tablice.h"

#include <algorithm>
#include <cmath>

namespace trabion {

namespace {

// Outer bars touch the stirrup legs; a single bar sits in the middle of the web.
void PolozajiURedu(TNizD& x, int n, int fi, double c, double w, double bw) {
    x.assign(std::max(n, 0), 0.0);
    if (n == 1) {
        x[0] = bw / 2.0;
        return;
    }
    const double prvi = c + w + PolumjerSipke(fi);
    const double zadnji = bw - prvi;
    for (int i = 0; i < n; ++i)
        x[i] = prvi + (zadnji - prvi) * i / (n - 1);
}

// Nearest whole centimetre, halves to the even neighbour.
double Zaokruzi(double x) {
    return std::nearbyint(x);
}

} // namespace

void RasporedSipki(const TUlaz& U, const TRez& R, double& y1, double& y2, double& yGor, TNizD& x1,
                   TNizD& x2, TNizD& xGor) {
    const double c = U.cnom / 10.0;
    const double w = R.fiSpone / 10.0;
    y1 = U.h - (w + c + PolumjerSipke(R.fiDonja));
    const double sv = std::max(std::max(double(R.fiDonja), 20.0), U.dg + 5.0) / 10.0;
    y2 = y1 - (R.fiDonja / 10.0 + sv);
    yGor = w + c + PolumjerSipke(R.fiGornja);
    PolozajiURedu(x1, R.nRed1, R.fiDonja, c, w, U.bw);
    PolozajiURedu(x2, R.nRed2, R.fiDonja, c, w, U.bw);
    PolozajiURedu(xGor, R.nGornja, R.fiGornja, c, w, U.bw);
}

void IskazArmature(const TUlaz& U, TRez& R) {
    const double c = U.cnom / 10.0;
    R.BrojPozicija = 3;

    TPozicija& p1 = R.Pozicije[0];
    p1.Broj = 1;
    p1.Promjer = R.fiDonja;
    p1.Komada = R.nDonja;
    p1.Oblik = 1;
    p1.A = Zaokruzi(R.Lgrede - 2.0 * c);
    p1.B = Zaokruzi(U.h - 2.0 * c);
    p1.C = 0;
    p1.Duljina = p1.A + 2.0 * p1.B;
    p1.Naziv = "donja armatura";

    // The top bar nests inside the bends of the bottom bar.
    TPozicija& p2 = R.Pozicije[1];
    p2.Broj = 2;
    p2.Promjer = R.fiGornja;
    p2.Komada = R.nGornja;
    p2.Oblik = 1;
    p2.A = Zaokruzi(R.Lgrede - 2.0 * c - 2.0 * R.fiDonja / 10.0);
    p2.B = Zaokruzi(U.h - 2.0 * c - R.fiDonja / 10.0);
    p2.C = 0;
    p2.Duljina = p2.A + 2.0 * p2.B;
    p2.Naziv = "gornja armatura";

    TPozicija& p3 = R.Pozicije[2];
    p3.Broj = 3;
    p3.Promjer = R.fiSpone;
    p3.Komada = R.nSpona;
    p3.Oblik = 2;
    p3.A = U.bw - 2.0 * c;
    p3.B = U.h - 2.0 * c;
    p3.C = std::max(double(R.fiSpone), 7.0); // hook: 10 stirrup diameters, at least 70 mm
    p3.Duljina = 2.0 * (p3.A + p3.B) + 2.0 * p3.C;
    p3.Naziv = "spone";

    R.MasaArmature = 0;
    for (int i = 0; i < R.BrojPozicija; ++i) {
        TPozicija& p = R.Pozicije[i];
        p.Duljina = std::ceil(p.Duljina - 1e-6); // cut lengths in whole cm, rounded up
        R.MasaArmature += MasaSipke(p.Promjer) * p.Komada * p.Duljina / 100.0;
    }

    const double hRebra = U.Presjek == 0 ? U.h : U.h - U.hf;
    R.Vbeton = U.bw * hRebra * R.Lgrede / 1e6;
    R.Oplata = (2.0 * hRebra + U.bw) * 100.0 * U.Lsv / 10000.0;
}

} // namespace trabion
