/*
 * Lays out and draws the beam's reinforcement sheet: the title, a scaled elevation with supports,
 * stirrups and bars, the bar shapes, section A-A and the schedules. RasporedNacrta computes every
 * coordinate and scale once, and its X, Y and Vidljivo map beam centimetres to sheet units,
 * compressing a broken-out middle. TCrtanje holds references to the drawer, input, results and
 * layout, plus bar depths from RasporedSipki; each of its members draws one part. The metafile and
 * DXF exports run the same CrtajNacrt and differ only in their drawer.
 */
#include "drawing/Nacrt.h"

#include "drawing/Boje.h"
#include "drawing/DxfRisac.h"
#include "drawing/IskazNacrt.h"
#include "drawing/Primitivi.h"
#include "engine/Iskaz.h"
#include "engine/Tablice.h"
#include "engine/Trajnost.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace trabion {

namespace {

constexpr TBoja BojaBetona = RGB(245, 245, 245);

// A bar whose straight part lies at y1, with legs ending at y2 at both ends.
void UOblik(TRisac& d, int x1, int x2, int y1, int y2) {
    // The points run up one leg, along the straight part and down the other leg; the legs point up
    // when y2 lies above y1 on the sheet.
    d.Polilinija({{x1, y2}, {x1, y1}, {x2, y1}, {x2, y2}});
}

// A plain black text of the sheet.
void Natpis(TRisac& d, int x, int y, const std::string& tekst, int poravnanje, int visina,
            bool podebljano = false) {
    d.Tekst(x, y, tekst, poravnanje, visina, podebljano, false, Crna);
}

// Position 3 on the elevation marks the stirrup nearest to `cilj` (the first on a tie).
double SponaOznake(const TRez& R, double cilj) {
    // front() needs at least one stirrup, which the caller checks. The strict comparison keeps the
    // first of two equally near stirrups.
    double najbliza = R.xSpona.front();
    for (double xs : R.xSpona)
        if (std::abs(xs - cilj) < std::abs(najbliza - cilj))
            najbliza = xs;
    return najbliza;
}

// Holds only references, so the objects it names must outlive it. Crtanje fills y1, y2 and yGor
// after construction.
struct TCrtanje {
    TRisac& d;
    const TUlaz& U;
    const TRez& R;
    const TRasporedNacrta& L;
    const TVisineNacrta& V;
    char sep;
    double c;            // cover, cm
    double y1, y2, yGor; // bar depths below the top face, cm
    std::string F(int n, double v) const { return FormatBroja(n, v, sep); }

    void Naslov();
    void Pogled();
    void Oslonci();
    void Greda();
    void Spone();
    void Sipke();
    void PresjekAA();
    void OznakePogleda();
    void KoteZona();
    void KotaUkupno();
    void Prekid();
    void Oblici();
};

// The filled beam comes before the stirrups and bars so its fill doesn't cover them, and the break
// zigzags come last, over everything.
void TCrtanje::Pogled() {
    Oslonci();
    Greda();
    Spone();
    Sipke();
    PresjekAA();
    OznakePogleda();
    KoteZona();
    KotaUkupno();
    if (L.Prekinuto())
        Prekid();
}

void TCrtanje::Naslov() {
    d.PostaviOlovku(Crna, 1, "TEKST", false);
    Natpis(d, L.SirinaLista / 2, L.YNaslova, "NACRT ARMATURE GREDE  " + U.Oznaka, 1, V.Naslov,
           true);
    Natpis(d, L.SirinaLista / 2, L.YNaslova + 32,
           NazivPresjeka(U.Presjek) + "  {crta}  " + RazrediBetona.at(U.RazredBetona) + ", " +
               OznakaCelika(U) + "  {crta}  c = " + F(0, U.cnom) + " mm  {crta}  mjere u cm",
           1, V.th);
}

void TCrtanje::Oslonci() {
    // Both supports hang below the beam's bottom face, each bsup wide, outlined in black and then
    // hatched in their own colour.
    const int yb = L.YDolje + L.VisinaOslonca;
    const int lijevi[4] = {L.X(0), L.YDolje, L.X(U.bsup), yb};
    const int desni[4] = {L.X(R.Lgrede - U.bsup), L.YDolje, L.X(R.Lgrede), yb};
    d.PostaviOlovku(Crna, 1, "OSLONCI", false);
    d.Pravokutnik(lijevi[0], lijevi[1], lijevi[2], lijevi[3]);
    d.Pravokutnik(desni[0], desni[1], desni[2], desni[3]);
    d.PostaviOlovku(BojaSrafure, 1, "OSLONCI", false);
    d.Srafura(lijevi[0], lijevi[1], lijevi[2], lijevi[3], 8);
    d.Srafura(desni[0], desni[1], desni[2], desni[3], 8);
}

void TCrtanje::Greda() {
    d.PostaviOlovku(Crna, 2, "BETON", false);
    // Fill is switched off right after the beam so that later rectangles stay open.
    d.PostaviIspunu(true, BojaBetona);
    d.Pravokutnik(L.X(0), L.Y(0), L.X(R.Lgrede), L.Y(U.h));
    d.PostaviIspunu(false, Bijela);
    // A nonzero Presjek draws the slab's lower edge at depth hf and labels it at mid-flange, 6
    // units inside the beam's end.
    if (U.Presjek != 0) {
        d.PostaviOlovku(BojaKote, 1, "BETON", true);
        d.Linija(L.X(0), L.Y(U.hf), L.X(R.Lgrede), L.Y(U.hf));
        d.Tekst(L.X(R.Lgrede) - 6, L.Y(U.hf / 2), "ploča", 2, V.Ploca, false, false, BojaKote);
    }
}

void TCrtanje::Spone() {
    d.PostaviOlovku(BojaArmature, 1, "ARMATURA", false);
    for (double xs : R.xSpona)
        if (!L.Prekinuto() || xs <= L.PrekidOd || xs >= L.PrekidDo)
            d.Linija(L.X(xs), L.Y(c), L.X(xs), L.Y(U.h - c));
}

void TCrtanje::Sipke() {
    // The inset between nested bars is the bottom-bar diameter in cm at sheet scale plus 2, and at
    // least 4: fi 16 at scale 2 gives round(3.2) + 2 = 5.
    const int w = std::max(4, Zaokruzi(R.fiDonja / 10.0 * L.MjeriloPogleda) + 2);
    const int xl = L.X(c);
    const int xd = L.X(R.Lgrede - c);
    d.PostaviOlovku(BojaArmature, 3, "ARMATURA", false);
    // The top bar nests w inside the bottom one, with its legs down to depth c plus position 2's
    // leg B. The bottom bar's legs rise to the cover, and a second bottom row is inset by 2w.
    UOblik(d, xl + w, xd - w, L.Y(yGor), L.Y(c + R.Pozicije[1].B));
    d.PostaviOlovku(BojaArmature, 4, "ARMATURA", false);
    UOblik(d, xl, xd, L.Y(y1), L.Y(c));
    if (R.nRed2 > 0)
        UOblik(d, xl + 2 * w, xd - 2 * w, L.Y(y2), L.Y(c));
}

void TCrtanje::PresjekAA() {
    // The section mark stands at the beam's middle as Vidljivo places it, with ticks stopping 6
    // units short of both faces.
    const int xA = L.X(L.Vidljivo(R.Lgrede / 2, R.Lgrede));
    const int crta = V.th + 4;
    const int slovo = V.Oznake - 2;
    d.PostaviOlovku(Crna, 3, "OZNAKE", false);
    d.Linija(xA, L.Y(0) - crta, xA, L.Y(0) - 6);
    d.Linija(xA, L.Y(U.h) + 6, xA, L.Y(U.h) + crta);
    d.PostaviOlovku(Crna, 1, "OZNAKE", false);
    Natpis(d, xA + 8, L.Y(0) - slovo, "A", 0, V.Oznake, true);
    Natpis(d, xA + 8, L.Y(U.h) + slovo, "A", 0, V.Oznake, true);
}

void TCrtanje::OznakePogleda() {
    const int th = V.Oznake;
    const int yM = L.YGore - th - 22;
    const int pomak = Zaokruzi(0.75 * th); // the circle is centred on the leader
    const auto mjesto = [&](double v) { return L.X(L.Vidljivo(v, R.Lgrede)); };
    const auto vodilica = [&](int x, int ya, int yb) {
        d.PostaviOlovku(BojaOznake, 1, "OZNAKE", false);
        d.Linija(x, ya, x, yb);
    };

    // The top-bar leader stands at 22% of the length and the bottom-bar leader at 36%, apart from
    // the stirrup label taken near 66%.
    int xP = mjesto(0.22 * R.Lgrede);
    const std::string gornje =
        std::to_string(R.nGornja) + FiTekst(R.fiGornja) + "   L = " + F(0, R.Pozicije[1].Duljina);
    const int xSpone =
        R.xSpona.empty() ? 0 : L.X(SponaOznake(R, L.Vidljivo(0.66 * R.Lgrede, R.Lgrede)));
    // When non-overlapping labels are on, the top label flips to its leader's left if its
    // estimated width (th times SirinaTeksta plus margins) would reach the stirrup label.
    const bool lijevo = L.OznakeBezPreklapanja && !R.xSpona.empty() &&
                        xP + pomak + 6 + th * SirinaTeksta(gornje) + pomak > xSpone - pomak;
    vodilica(xP, L.Y(yGor), yM);
    OznakaPozicije(d, xP - pomak, yM - th + 2, 2, gornje, th, lijevo);

    if (!R.xSpona.empty()) {
        xP = xSpone;
        vodilica(xP, L.Y(c), yM);
        OznakaPozicije(d, xP - pomak, yM - th + 2, 3,
                       FiTekst(R.fiSpone) + "   " + std::to_string(R.nSpona) +
                           " kom   L = " + F(0, R.Pozicije[2].Duljina),
                       th);
    }

    xP = mjesto(0.36 * R.Lgrede);
    vodilica(xP, L.Y(y1), L.YOznakeDolje - th + 2);
    OznakaPozicije(d, xP - pomak, L.YOznakeDolje, 1,
                   std::to_string(R.nDonja) + FiTekst(R.fiDonja) +
                       "   L = " + F(0, R.Pozicije[0].Duljina),
                   th);
}

void TCrtanje::KoteZona() {
    const bool zone = R.LZona > 0;
    // With support zones the dimension line has five segments, otherwise three. For example, L
    // 600, bsup 30 and LZona 100 give 30, 100, 380, 100, 30.
    const std::vector<double> t = zone
                                      ? std::vector<double>{0,
                                                            U.bsup,
                                                            U.bsup + R.LZona,
                                                            R.Lgrede - U.bsup - R.LZona,
                                                            R.Lgrede - U.bsup,
                                                            R.Lgrede}
                                      : std::vector<double>{0, U.bsup, R.Lgrede - U.bsup, R.Lgrede};
    const std::size_t n = t.size() - 1; // segments
    for (std::size_t i = 0; i < n; ++i) {
        const int xa = L.X(t[i]);
        const int xb = L.X(t[i + 1]);
        KotaH(d, xa, xb, L.YKoteZona, F(1, t[i + 1] - t[i]), V.Kote);
        d.PostaviOlovku(BojaOznake, 1, "OZNAKE", false);
        if (i == 0 || i == n - 1)
            continue; // the supports carry no spacing
        // With zones only the middle segment uses sSredina and the end zones use sLezaj; without
        // zones the single inner segment uses sSredina.
        const bool srednji = zone ? i == 2 : true;
        const double s = srednji ? R.sSredina : R.sLezaj;
        d.Tekst((xa + xb) / 2, L.YKoteZona + V.Kote / 2 + 8, FiTekst(R.fiSpone) + "/" + F(1, s), 1,
                V.Kote, false, false, BojaOznake);
    }
}

void TCrtanje::KotaUkupno() {
    // Lsv is multiplied by 100 so that it prints in centimetres like the other figures.
    KotaH(d, L.X(0), L.X(R.Lgrede), L.YKoteUkupno,
          "L = " + F(1, R.Lgrede) + "   (svijetli raspon " + F(1, 100 * U.Lsv) + ", ležajevi " +
              F(1, U.bsup) + ")",
          V.Kote);
}

// Two zigzag lines across the beam where its middle is left out.
void TCrtanje::Prekid() {
    // Each zigzag reaches th past both faces and sits z inside its edge of the gap, with the kink
    // at mid-depth.
    const int yt = L.Y(0) - V.th;
    const int yb = L.Y(U.h) + V.th;
    const int ym = (yt + yb) / 2;
    const int z = V.th / 3;
    d.PostaviOlovku(Crna, 1, "BETON", false);
    for (const int x : {L.X(L.PrekidOd) + z, L.X(L.PrekidDo) - z})
        d.Polilinija(
            {{x, yt}, {x, ym - 2 * z}, {x + z, ym - z}, {x - z, ym + z}, {x, ym + 2 * z}, {x, yb}});
}

void TCrtanje::Oblici() {
    const int th = V.th;
    const int x0 = L.XOblika;
    d.PostaviOlovku(Crna, 1, "TEKST", false);
    Natpis(d, x0 + 40, L.YOblika, "OBLIK ARMATURE", 0, V.Dio, true);

    const auto oznaka = [&](int y, int broj, const TPozicija& P, const std::string& dodatak) {
        OznakaPozicije(d, x0 + 40, y, broj,
                       std::to_string(P.Komada) + FiTekst(P.Promjer) + "   L = " + F(0, P.Duljina) +
                           " cm" + dodatak,
                       V.Oznake);
    };
    const auto armatura = [&] { d.PostaviOlovku(BojaArmature, 3, "ARMATURA", false); };
    const auto kotiranje = [&] { d.PostaviOlovku(Crna, 1, "TEKST", false); };

    // Position 1: legs up.
    {
        const TPozicija& P = R.Pozicije[0];
        oznaka(L.YPoz1, 1, P, "");
        const int a = Zaokruzi(P.A * L.MjeriloSipki);
        const int b = Zaokruzi(P.B * L.MjeriloSipki);
        const int yt = L.YPoz1 + th + 16;
        const int yb = yt + b;
        armatura();
        // Position 1 lies straight at yb with its legs up to yt; B is written beside both legs and
        // A below the bar.
        UOblik(d, x0 + 80, x0 + 80 + a, yb, yt);
        kotiranje();
        Natpis(d, x0 + 74, (yt + yb) / 2, F(0, P.B), 2, V.Kote);
        Natpis(d, x0 + 80 + a + 6, (yt + yb) / 2, F(0, P.B), 0, V.Kote);
        Natpis(d, x0 + (80 + 80 + a) / 2, yb + th / 2 + 6, F(0, P.A), 1, V.Kote);
    }
    // Position 2: legs down.
    {
        const TPozicija& P = R.Pozicije[1];
        oznaka(L.YPoz2, 2, P, "");
        const int a = Zaokruzi(P.A * L.MjeriloSipki);
        const int b = Zaokruzi(P.B * L.MjeriloSipki);
        const int yt = L.YPoz2 + 2 * th + 24;
        const int yb = yt + b;
        armatura();
        // Position 2 is drawn turned over, straight at yt with its legs down to yb, and A is
        // written above.
        UOblik(d, x0 + 80, x0 + 80 + a, yt, yb);
        kotiranje();
        Natpis(d, x0 + (80 + 80 + a) / 2, yt - th / 2 - 6, F(0, P.A), 1, V.Kote);
        Natpis(d, x0 + 74, (yt + yb) / 2, F(0, P.B), 2, V.Kote);
        Natpis(d, x0 + 80 + a + 6, (yt + yb) / 2, F(0, P.B), 0, V.Kote);
    }
    // Position 3: the closed stirrup with its two 135° hooks at the top-left corner.
    {
        const TPozicija& P = R.Pozicije[2];
        // When the end zones are denser than the middle, the label lists both groups with their
        // spacings; otherwise it gives only the middle spacing.
        const std::string raspodjela =
            R.sLezaj < R.sSredina
                ? "   (2{x}" + std::to_string(R.nSponaZona) + " kom /" + F(1, R.sLezaj) + " + " +
                      std::to_string(R.nSponaSredina) + " kom /" + F(1, R.sSredina) + ")"
                : "   (/" + F(1, R.sSredina) + ")";
        oznaka(L.YPoz3, 3, P, raspodjela);
        const int a = Zaokruzi(P.A * L.MjeriloSpone);
        const int b = Zaokruzi(P.B * L.MjeriloSpone);
        const int x1 = x0 + 120;
        const int yt = L.YPoz3 + th + 22;
        const int yb = yt + b;
        // The hook lines are 0.7 of C, capped at half of A, at stirrup scale, and start 6 units
        // from the corner along each side.
        const int k = Zaokruzi(0.7 * L.MjeriloSpone * std::min(P.C, P.A / 2));
        armatura();
        d.Pravokutnik(x1, yt, x1 + a, yb);
        d.Linija(x1, yt + 6, x1 + k, yt + 6 + k);
        d.Linija(x1 + 6, yt, x1 + 6 + k, yt + k);
        kotiranje();
        Natpis(d, (x1 + x1 + a) / 2, yb + th / 2 + 6, F(0, P.A), 1, V.Kote);
        Natpis(d, x1 + a + 8, (yt + yb) / 2, F(0, P.B), 0, V.Kote);
        Natpis(d, x1 + a + 60, yt + th / 2, "kuke 2 {x} " + F(0, P.C) + " (135°)", 0, V.Biljeska);
    }
}

TCrtanje Crtanje(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L,
                 const TVisineNacrta& v, char separator) {
    // The cover is cnom over 10 (mm to cm). The bar depths start at zero until RasporedSipki sets
    // them, and the x arrays it returns are discarded.
    TCrtanje c{d, U, R, L, v, separator, U.cnom / 10, 0, 0, 0};
    TNizD x1, x2, xGor;
    RasporedSipki(U, R, c.y1, c.y2, c.yGor, x1, x2, xGor);
    return c;
}

} // namespace

int TRasporedNacrta::X(double v) const {
    // Past the break, a point shifts left by the omitted length and right by the gap. With X0 80,
    // scale 2, break 200 to 500 and gap 40, v = 600 gives 720; a point inside the break, such as v
    // = 300, gives 500.
    if (Prekinuto() && v >= PrekidDo)
        return X0Pogleda + Zaokruzi((v - (PrekidDo - PrekidOd)) * MjeriloPogleda) + RazmakPrekida;
    if (Prekinuto() && v > PrekidOd) // a place left out is drawn in the middle of the gap
        return X0Pogleda + Zaokruzi(PrekidOd * MjeriloPogleda) + RazmakPrekida / 2;
    return X0Pogleda + Zaokruzi(v * MjeriloPogleda);
}
double TRasporedNacrta::Vidljivo(double v, double Lgrede) const {
    if (!Prekinuto())
        return v;
    // kept a fifth of an end's length clear of the break lines
    const double pola = Lgrede / 2;
    // Each half is squeezed to 80% of its visible end: with Lgrede 1000 and the break starting at
    // 200, the middle point 500 maps to 160.
    if (v <= pola)
        return v * 0.8 * PrekidOd / pola;
    return Lgrede - (Lgrede - v) * 0.8 * (Lgrede - PrekidDo) / pola;
}
int TRasporedNacrta::Y(double w) const {
    return YGore + Zaokruzi(w * MjeriloPogleda);
}

TRasporedNacrta RasporedNacrta(const TUlaz& U, const TRez& R) {
    constexpr int th = VisinaTekstaNacrta;
    TRasporedNacrta L;
    // The beam fills at most 1240 of the 1400 units, at no more than 4 units per cm. A 620 cm beam
    // gets scale 2.0, and a 200 cm beam gets 4 and is centred at X0 300.
    const double s = std::min(1240.0 / R.Lgrede, 4.0);
    L.SirinaLista = 1400;
    L.MjeriloPogleda = s;
    L.X0Pogleda = Zaokruzi((1400 - 160 - R.Lgrede * s) / 2) + 80;
    L.YNaslova = 32;
    L.YGore = 2 * th + 95 + 20;
    L.YDolje = Zaokruzi(s * U.h) + L.YGore;
    L.VisinaOslonca = std::max(20, Zaokruzi(std::min(0.8 * U.h, 30.0) * s));
    L.YOznakeDolje = L.YDolje + L.VisinaOslonca + th + 14;
    L.YKoteZona = L.YOznakeDolje + th + 34;
    L.YKoteUkupno = L.YKoteZona + 2 * th + 30;
    L.YOblika = L.YKoteUkupno + th + 50;
    L.YPoz1 = L.YOblika + th + 30;
    // Position 1's length A is fitted into 680 units, never larger than the elevation's scale; the
    // stirrup's height B is fitted into 200 units, at most 4.
    L.MjeriloSipki = std::min((Zaokruzi(0.6 * 1400) - 160) / R.Pozicije[0].A, s);
    L.MjeriloSpone = std::min(200 / R.Pozicije[2].B, 4.0);
    L.VisinaPoz1 = Zaokruzi(R.Pozicije[0].B * L.MjeriloSipki) + 2 * th + 42;
    L.VisinaPoz2 = Zaokruzi(R.Pozicije[1].B * L.MjeriloSipki) + 2 * th + 54;
    L.VisinaPoz3 = Zaokruzi(R.Pozicije[2].B * L.MjeriloSpone) + 3 * th + 42;
    L.YPoz2 = L.YPoz1 + L.VisinaPoz1;
    L.YPoz3 = L.YPoz2 + L.VisinaPoz2;
    L.OkvirPresjeka = {860, L.YOblika - 10, 1390, L.YOblika + 470};
    // The tables start 40 units below whichever ends lower, the shape blocks or the section frame.
    L.YTablice = std::max(L.YPoz3 + L.VisinaPoz3, L.OkvirPresjeka.Dolje) + 40;
    L.VisinaReda = th + 16;
    // The sheet's height allows BrojPozicija + 5 rows, matching the bar schedule's row count, plus
    // the title gap.
    L.VisinaLista = (R.BrojPozicija + 5) * L.VisinaReda + L.YTablice + th + 70;
    return L;
}

void CrtajNacrt(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L,
                char separator) {
    const TVisineNacrta v;
    TCrtanje c = Crtanje(d, U, R, L, v, separator);
    c.Naslov();
    c.Pogled();
    c.Oblici();
    CrtajPresjek(d, L.OkvirPresjeka, U, R, "PRESJEK A-A", v.th, separator);
    CrtajIskaze(d, U, R, L, separator);
}

void CrtajPogled(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L,
                 const TVisineNacrta& v, char separator) {
    // The temporary TCrtanje lives until the end of this expression, so its references stay valid
    // while Pogled runs.
    Crtanje(d, U, R, L, v, separator).Pogled();
}

void CrtajOblike(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L,
                 const TVisineNacrta& v, char separator) {
    Crtanje(d, U, R, L, v, separator).Oblici();
}

TSnimljenaSlika MetafileNacrta(const TUlaz& U, const TRez& R, char separator) {
    const TRasporedNacrta L = RasporedNacrta(U, R);
    TSnimajuciRisac d(L.SirinaLista, L.VisinaLista);
    // The background is cleared to the full sheet size before anything is drawn.
    d.ObrisiPozadinu(L.SirinaLista, L.VisinaLista);
    CrtajNacrt(d, U, R, L, separator);
    return std::move(d.Slika);
}

void IzvozDxf(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    const TRasporedNacrta L = RasporedNacrta(U, R);
    TDxfRisac d(L.VisinaLista, MjeriloDxf);
    CrtajNacrt(d, U, R, L, separator);
    d.Spremi(put);
}

} // namespace trabion
