/*
 * Builds the sums behind the bar schedule and draws that schedule together with the concrete and
 * formwork quantities table. PromjeriIskaza groups the design's positions by diameter, sums their
 * lengths and masses, and lays out the column edges. Both drawing functions call it and scale
 * those edges through TRasporedIskaza, whose Y and row height place the title and every row.
 * CrtajIskaze draws the bar schedule first, then places the quantities table 60 units to its
 * right, or leaves it out when it would pass the sheet's width.
 */
#include "drawing/IskazNacrt.h"

#include "drawing/Boje.h"
#include "drawing/Nacrt.h"
#include "drawing/Primitivi.h"
#include "engine/Tablice.h"
#include "engine/Trajnost.h"
#include "foundation/BrojTekst.h"

#include <algorithm>
#include <string>

namespace trabion {

namespace {

constexpr TBoja BojaZaglavlja = RGB(224, 224, 224);
constexpr int SirinaKolicina = 480; // the quantities table
constexpr int SirinaStavke = 300;

// Cell helpers shared by both tables: RH is the row height, th the text height and sep the decimal
// separator handed to FiksniBroj.
struct TTablica {
    TRisac& d;
    int RH;
    int th;
    char sep;

    std::string Broj(double v, int decimala) const { return FiksniBroj(v, decimala, sep); }

    // Poravnanje 0 left, 2 right, anything else centred; 8 units clear of the cell's edge.
    void TekstUCeliji(int x1, int x2, int vrh, int poravnanje, bool podebljano,
                      const std::string& tekst) const {
        // Any alignment other than 0 or 2 is centred and passed on as 1, so the drawer only
        // receives 0, 1 or 2; every text is anchored at its row's vertical middle.
        const int x = poravnanje == 0 ? x1 + 8 : poravnanje == 2 ? x2 - 8 : (x1 + x2) / 2;
        d.Tekst(x, vrh + RH / 2, tekst, poravnanje == 0 || poravnanje == 2 ? poravnanje : 1, th,
                podebljano, false, Crna);
    }

    void Olovka() const { d.PostaviOlovku(Crna, 1, "TABLICA", false); }

    // Fills one whole row with the header grey, then turns fill off again; without the reset every
    // later rectangle would be filled too.
    void SjenaReda(int x1, int x2, int vrh) const {
        d.PostaviIspunu(true, BojaZaglavlja);
        d.Pravokutnik(x1, vrh, x2, vrh + RH);
        d.PostaviIspunu(false, Bijela);
    }
};

// Every shape code other than 0 and 1 is labelled as a stirrup.
std::string NazivOblika(uint8_t oblik) {
    switch (oblik) {
    case 0:
        return "ravna";
    case 1:
        return "U-šipka";
    default:
        return "spona";
    }
}

} // namespace

TPromjeriIskaza PromjeriIskaza(const TRez& R) {
    TPromjeriIskaza P;
    // Clamping keeps the loops from indexing past Pozicije when BrojPozicija exceeds its size, and
    // turns a negative count into no rows.
    P.BrojPozicija = std::clamp<int>(R.BrojPozicija, 0, static_cast<int>(R.Pozicije.size()));
    const int n = P.BrojPozicija;
    // Distinct diameters are collected in first-seen order and then sorted ascending, so the
    // column order does not depend on the order of the positions.
    for (int i = 0; i < n; ++i) {
        const int d = R.Pozicije[i].Promjer;
        if (std::find(P.D.begin(), P.D.end(), d) == P.D.end())
            P.D.push_back(d);
    }
    // An exchange sort, as the columns have always been ordered.
    for (std::size_t i = 0; i + 1 < P.D.size(); ++i)
        for (std::size_t j = i + 1; j < P.D.size(); ++j)
            if (P.D[j] < P.D[i])
                std::swap(P.D[i], P.D[j]);

    // S has one slot per diameter, and each position adds pieces times length over 100 to its own
    // slot: 4 pieces of 500 add 20.
    P.S.assign(P.D.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        const TPozicija& poz = R.Pozicije[i];
        const auto k = std::find(P.D.begin(), P.D.end(), poz.Promjer) - P.D.begin();
        P.S[k] += poz.Komada * poz.Duljina / 100;
    }
    for (std::size_t k = 0; k < P.D.size(); ++k) {
        P.Masa.push_back(MasaSipke(P.D[k]) * P.S[k]);
        P.M += P.Masa.back();
    }
    // Six fixed edges bound Poz, Oblik, diameter, length and count. Each diameter then adds a
    // column 110 wide, so two diameters end the edges at 620 and 730.
    P.Stupci = {40, 110, 260, 340, 440, 510};
    for (std::size_t k = 1; k <= P.D.size(); ++k)
        P.Stupci.push_back(510 + 110 * static_cast<int>(k));
    return P;
}

int TRasporedIskaza::Stupac(int x) const {
    return X + Zaokruzi(x * Sirina);
}

int TRasporedIskaza::Redovi(int n) const {
    // Rows begin th + 10 below the title's Y, which keeps the title clear of the header row.
    return Y + th + 10 + n * VisinaReda;
}

int SirinaIskazaBetona(const TRasporedIskaza& r) {
    return Zaokruzi(SirinaKolicina * r.Sirina);
}

void CrtajIskazArmature(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedIskaza& r,
                        char separator) {
    const int th = r.th;
    const TTablica t{d, r.VisinaReda, th, separator};
    // C[5 + k] to C[6 + k] bounds the column of diameter D[k], and Cn is the table's right edge.
    const TPromjeriIskaza P = PromjeriIskaza(R);
    std::vector<int> C;
    for (int x : P.Stupci)
        C.push_back(r.Stupac(x));
    const int Cn = C.back();
    const int nD = static_cast<int>(P.D.size());
    const int nPoz = P.BrojPozicija;
    const int y0 = r.Redovi(0);
    const auto red = [&](int i) { return r.Redovi(i); };
    const int RH = r.VisinaReda;

    // Bar schedule.
    t.Olovka();
    d.Tekst(C[0], r.Y, "ISKAZ ARMATURE (" + OznakaCelika(U) + ")", 0, r.Naslov, true, false, Crna);
    t.SjenaReda(C[0], Cn, red(0));
    const char* zaglavlje[] = {"Poz", "Oblik", "{fi} [mm]", "L [m]", "kom"};
    for (int j = 0; j < 5; ++j)
        t.TekstUCeliji(C[j], C[j + 1], red(0), 1, true, zaglavlje[j]);
    for (int k = 0; k < nD; ++k)
        t.TekstUCeliji(C[5 + k], C[6 + k], red(0), 1, true, FiTekst(P.D[k]) + " [m]");

    for (int i = 0; i < nPoz; ++i) {
        const TPozicija& poz = R.Pozicije[i];
        const int vrh = red(i + 1);
        t.TekstUCeliji(C[0], C[1], vrh, 1, false, std::to_string(poz.Broj));
        t.TekstUCeliji(C[1], C[2], vrh, 1, false, NazivOblika(poz.Oblik));
        t.TekstUCeliji(C[2], C[3], vrh, 1, false, std::to_string(poz.Promjer));
        t.TekstUCeliji(C[3], C[4], vrh, 2, false, t.Broj(poz.Duljina / 100, 2));
        t.TekstUCeliji(C[4], C[5], vrh, 2, false, std::to_string(poz.Komada));
        // A position's total length goes only into its own diameter's column; the row's other
        // diameter cells stay empty.
        const auto k = std::find(P.D.begin(), P.D.end(), poz.Promjer) - P.D.begin();
        t.TekstUCeliji(C[5 + k], C[6 + k], vrh, 2, false,
                       t.Broj(poz.Komada * poz.Duljina / 100, 2));
    }

    // Total rows, one at a time: the label, then its value in every diameter column.
    const auto zbroj = [&](int vrh, const char* naziv, bool podebljano, auto vrijednost) {
        t.TekstUCeliji(C[0], C[5], vrh, 2, podebljano, naziv);
        for (int k = 0; k < nD; ++k)
            t.TekstUCeliji(C[5 + k], C[6 + k], vrh, 2, podebljano, vrijednost(k));
    };
    // Three total rows follow the positions (length, unit mass with three decimals, mass), then
    // the shaded grand total at row nPoz + 4.
    const int ukupno = red(nPoz + 1);
    zbroj(ukupno, "Ukupna duljina [m]", true, [&](int k) { return t.Broj(P.S[k], 2); });
    zbroj(ukupno + RH, "Jedinična masa [kg/m]", false,
          [&](int k) { return t.Broj(MasaSipke(P.D[k]), 3); });
    zbroj(ukupno + 2 * RH, "Masa [kg]", true, [&](int k) { return t.Broj(P.Masa[k], 1); });
    const int zadnji = ukupno + 3 * RH;
    t.Olovka();
    t.SjenaReda(C[0], Cn, zadnji);
    t.TekstUCeliji(C[0], C[5], zadnji, 2, true, "UKUPNO ARMATURE [kg]");
    t.TekstUCeliji(C[5], Cn, zadnji, 2, true, t.Broj(P.M, 1));

    t.Olovka();
    // Rows 0 to nPoz + 4 need nPoz + 6 horizontal lines. The grid is drawn last so that it lies
    // over the shaded rows.
    const int nRedova = nPoz + 5;
    for (int i = 0; i <= nRedova; ++i)
        d.Linija(C[0], red(i), Cn, red(i));
    for (int x : {C[0], C[5], Cn})
        d.Linija(x, y0, x, red(nRedova));
    // The inner fixed-column lines stop at the first total row, because the total labels span C[0]
    // to C[5].
    for (int j = 1; j <= 4; ++j)
        d.Linija(C[j], y0, C[j], red(nPoz + 1));
    // Lines between diameter columns stop above the grand total, whose value spans C[5] to Cn;
    // with one diameter there are none.
    for (int j = 6; j <= 4 + nD; ++j)
        d.Linija(C[j], y0, C[j], red(nRedova - 1));
}

void CrtajIskazBetona(TRisac& d, const TUlaz& U, const TRez& R, int xT, const TRasporedIskaza& r,
                      char separator) {
    const int th = r.th;
    const TTablica t{d, r.VisinaReda, th, separator};
    const TPromjeriIskaza P = PromjeriIskaza(R);
    const int y0 = r.Redovi(0);
    const auto red = [&](int i) { return r.Redovi(i); };
    const int xV = xT + Zaokruzi(SirinaStavke * r.Sirina);
    const int xK = xT + SirinaIskazaBetona(r);
    t.Olovka();
    d.Tekst(xT, r.Y, "ISKAZ BETONA I OPLATE", 0, r.Naslov, true, false, Crna);
    t.SjenaReda(xT, xK, red(0));
    t.TekstUCeliji(xT, xV, red(0), 0, true, "Stavka");
    t.TekstUCeliji(xV, xK, red(0), 2, true, "Količina");

    // A nonzero Presjek labels the concrete as the web's only and adds the note under the table.
    const std::string beton = std::string("Beton ") + RazrediBetona.at(U.RazredBetona) +
                              (U.Presjek != 0 ? " (rebro)" : "");
    // The steel-per-volume cell stays empty when Vbeton is not positive, which avoids dividing by
    // zero.
    const struct {
        std::string stavka, kolicina;
    } redovi[] = {
        {beton, t.Broj(R.Vbeton, 3) + " m{3}"},
        {"Oplata", t.Broj(R.Oplata, 2) + " m{2}"},
        {"Armatura " + OznakaCelika(U), t.Broj(P.M, 1) + " kg"},
        {"Utrošak armature", R.Vbeton > 0 ? t.Broj(P.M / R.Vbeton, 0) + " kg/m{3}" : ""},
    };
    for (int i = 0; i < 4; ++i) {
        t.TekstUCeliji(xT, xV, red(i + 1), 0, false, redovi[i].stavka);
        t.TekstUCeliji(xV, xK, red(i + 1), 2, false, redovi[i].kolicina);
    }

    t.Olovka();
    for (int i = 0; i <= 5; ++i)
        d.Linija(xT, red(i), xK, red(i));
    for (int x : {xT, xV, xK})
        d.Linija(x, y0, x, red(5));
    if (U.Presjek != 0)
        d.Tekst(xT, red(5) + th, "Beton i oplata ploče obračunavaju se uz ploču.", 0, r.Biljeska,
                false, false, Crna);
}

void CrtajIskaze(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L,
                 char separator) {
    TRasporedIskaza r;
    r.Y = L.YTablice;
    r.VisinaReda = L.VisinaReda;
    CrtajIskazArmature(d, U, R, r, separator);
    // the quantities table only where it fits beside the bar schedule
    const int xT = r.Stupac(PromjeriIskaza(R).Stupci.back()) + 60;
    if (xT + SirinaIskazaBetona(r) > L.SirinaLista)
        return;
    CrtajIskazBetona(d, U, R, xT, r, separator);
}

} // namespace trabion
