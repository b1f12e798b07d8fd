#include "drawing/NacrtMjerilo.h"

#include "drawing/Boje.h"
#include "drawing/DxfRisac.h"
#include "drawing/Primitivi.h"

#include <algorithm>
#include <ctime>

namespace trabion {

namespace {

constexpr int Razmak = 50;            // between the frame and the parts, and between parts
constexpr int RubLijevo = 200;        // ISO 5457: 20 mm on the binding side
constexpr int Rub = 100;              // and 10 mm on the others
constexpr int SirinaZaglavlja = 1800; // ISO 7200
constexpr int VisinaRedaZaglavlja = 100;
constexpr int RedovaZaglavlja = 4;
constexpr int NasloviDijela = 130;   // a part's title and its scale below it
constexpr int NajmanjaSredina = 650; // the bar shapes need about this much height
constexpr int RazmakPrekida = 60;
constexpr int MjerilaPogleda[] = {10, 20, 25, 50, 100};
// 1:25 and 1:50 only for a section too large for 1:20
constexpr int MjerilaPresjeka[] = {5, 10, 20, 25, 50};

// Paper units per centimetre of the beam at 1:mjerilo.
double UnitaPoCm(int mjerilo) {
    return 10.0 / mjerilo / JedinicaLista;
}

TVisineNacrta VisineLista() {
    TVisineNacrta v;
    v.th = VisinaTekstaLista(2.5);
    v.Naslov = VisinaTekstaLista(5);
    v.Dio = VisinaTekstaLista(3.5);
    v.Oznake = VisinaTekstaLista(3.5);
    v.Kote = VisinaTekstaLista(2.5);
    v.Biljeska = VisinaTekstaLista(2.5);
    v.Ploca = VisinaTekstaLista(2.5);
    return v;
}

TVisinePresjeka VisinePresjekaLista(const TVisineNacrta& v) {
    return {v.Naslov, v.Oznake, v.Kote, v.Biljeska};
}

// The elevation's rows from its top `vrh` down at s units per cm; returns its bottom.
int PogledOdozgo(TRasporedNacrta& P, const TVisineNacrta& v, const TUlaz& U, double s, int vrh) {
    P.MjeriloPogleda = s;
    // the marks above the beam: their leaders end 2 mark heights + 20 above it, the circles
    // reach 0.75 of a mark height higher
    P.YGore = vrh + NasloviDijela + 2 * v.Oznake + 20 + Zaokruzi(0.75 * v.Oznake) + 10;
    P.YDolje = Zaokruzi(s * U.h) + P.YGore;
    P.VisinaOslonca = std::max(20, Zaokruzi(std::min(0.8 * U.h, 30.0) * s));
    P.YOznakeDolje = P.YDolje + P.VisinaOslonca + v.Oznake + 14;
    P.YKoteZona = P.YOznakeDolje + v.Oznake + 34;
    P.YKoteUkupno = P.YKoteZona + 2 * v.Kote + 30;
    return P.YKoteUkupno + v.Kote;
}

struct TCelija {
    int Od, Do, Red;
    const char* Natpis;
};

// The title block's cells, in units from its left edge, row 0 at the top.
constexpr TCelija CelijeZaglavlja[] = {
    {0, 1200, 0, "Građevina"},    {1200, 1800, 0, "Broj projekta"}, {0, 900, 1, "Investitor"},
    {900, 1800, 1, "Projektant"}, {0, 1200, 2, "Sadržaj"},          {1200, 1800, 2, "Mjerilo"},
    {0, 750, 3, "Projekt"},       {750, 1200, 3, "Datum"},          {1200, 1400, 3, "List"},
    {1400, 1800, 3, "Program"},
};

void CrtajZaglavlje(TRisac& d, const TListMjerila& L, const TZaglavlje& z) {
    const TPravokutnik& p = L.Zaglavlje;
    const std::string vrijednosti[] = {
        z.Gradjevina,
        z.BrojProjekta,
        z.Investitor,
        z.Projektant,
        "Armaturni nacrt grede " + z.Oznaka,
        TekstMjerilaLista(L.MjeriloPogleda) + " / 1:" + std::to_string(L.MjeriloPresjeka),
        z.Projekt,
        z.Datum,
        std::to_string(z.List) + "/" + std::to_string(z.Listova),
        "Trabion " TRABION_VERZIJA,
    };
    const int natpis = VisinaTekstaLista(2.5);
    const int vrijednost = VisinaTekstaLista(3.5);
    d.PostaviIspunu(false, RGB(255, 255, 255));
    d.PostaviOlovku(Crna, 5, "TABLICA", false);
    d.Pravokutnik(p.Lijevo, p.Gore, p.Desno, p.Dolje);
    d.PostaviOlovku(Crna, 2, "TABLICA", false);
    for (int red = 1; red < RedovaZaglavlja; ++red)
        d.Linija(p.Lijevo, p.Gore + red * VisinaRedaZaglavlja, p.Desno,
                 p.Gore + red * VisinaRedaZaglavlja);
    for (std::size_t i = 0; i < std::size(CelijeZaglavlja); ++i) {
        const TCelija& c = CelijeZaglavlja[i];
        const int x = p.Lijevo + c.Od;
        const int y = p.Gore + c.Red * VisinaRedaZaglavlja;
        if (c.Od > 0)
            d.Linija(x, y, x, y + VisinaRedaZaglavlja);
        d.Tekst(x + 15, y + 22, c.Natpis, 0, natpis, false, false, Crna);
        d.Tekst(x + 15, y + 65, vrijednosti[i], 0, vrijednost, c.Red == 2 && c.Od == 0, false,
                Crna);
    }
}

} // namespace

int VisinaTekstaLista(double mm) {
    return Zaokruzi(mm / 0.72 / JedinicaLista);
}

std::string DatumLista() {
    const std::time_t sada = std::time(nullptr);
    std::tm t{};
    localtime_r(&sada, &t);
    return std::to_string(t.tm_mday) + ". " + std::to_string(t.tm_mon + 1) + ". " +
           std::to_string(t.tm_year + 1900) + ".";
}

TZaglavlje ZaglavljeGrede(const TUlaz& U, const TPodaciProjekta& podaci) {
    TZaglavlje z;
    z.Gradjevina = podaci.Gradjevina;
    z.Investitor = podaci.Investitor;
    z.Projektant = podaci.Projektant;
    z.BrojProjekta = podaci.BrojProjekta;
    z.Projekt = podaci.Naziv;
    z.Oznaka = U.Oznaka;
    z.Datum = DatumLista();
    return z;
}

std::string TekstMjerilaLista(int mjerilo) {
    return "M 1:" + std::to_string(mjerilo);
}

TListMjerila RasporedListaMjerila(const TUlaz& U, const TRez& R, TVelicinaPapira papir,
                                  char separator) {
    TListMjerila L;
    const bool uspravno = papir.Kraca <= 210;
    L.Sirina = Zaokruzi((uspravno ? papir.Kraca : papir.Dulja) / JedinicaLista);
    L.Visina = Zaokruzi((uspravno ? papir.Dulja : papir.Kraca) / JedinicaLista);
    L.Okvir = {RubLijevo, Rub, L.Sirina - Rub, L.Visina - Rub};
    L.Zaglavlje = {L.Okvir.Desno - SirinaZaglavlja,
                   L.Okvir.Dolje - RedovaZaglavlja * VisinaRedaZaglavlja, L.Okvir.Desno,
                   L.Okvir.Dolje};
    L.Visine = VisineLista();
    const TVisineNacrta& v = L.Visine;
    const int lijevo = L.Okvir.Lijevo + Razmak;
    const int desno = L.Okvir.Desno - Razmak;
    const int vrh = L.Okvir.Gore + Razmak;
    const int sirina = desno - lijevo;

    // The schedules: beside the title block where the bar schedule fits there, else above it;
    // the quantities table beside the bar schedule where it fits, else below it beside the title
    // block, else (on A4) left out, as on the unscaled sheet.
    TRasporedIskaza& A = L.Iskaz;
    A.th = v.Kote;
    A.Naslov = v.Dio;
    A.Biljeska = v.Biljeska;
    A.VisinaReda = v.Kote + 16;
    A.Sirina = 1.6;
    const TPromjeriIskaza P = PromjeriIskaza(R);
    const int sirinaA = A.Stupac(P.Stupci.back()) - A.Stupac(P.Stupci.front());
    const int sirinaB = SirinaIskazaBetona(A);
    const int naslov = v.Dio / 2; // from a table's title line to the top of its letters
    const int visinaA = A.Redovi(P.BrojPozicija + 5) + naslov;
    const int visinaB = A.Redovi(5) + naslov + (U.Presjek != 0 ? v.Kote + v.Biljeska : 0);
    const bool pokrajZaglavlja = sirinaA <= L.Zaglavlje.Lijevo - Razmak - lijevo;
    const int mjestoIskaza = pokrajZaglavlja ? L.Zaglavlje.Lijevo - Razmak - lijevo : sirina;
    const bool usporedo = sirinaA + Razmak + sirinaB <= mjestoIskaza;
    L.ImaBetona = usporedo || pokrajZaglavlja;
    const int visinaIskaza = usporedo      ? std::max(visinaA, visinaB)
                             : L.ImaBetona ? visinaA + Razmak + visinaB
                                           : visinaA;
    const int dnoIskaza = pokrajZaglavlja ? L.Okvir.Dolje - Razmak : L.Zaglavlje.Gore - Razmak;
    const int vrhIskaza = dnoIskaza - visinaIskaza;
    A.X = lijevo - A.Stupac(P.Stupci.front());
    A.Y = vrhIskaza + naslov;
    L.Beton = A;
    L.XBetona = usporedo ? lijevo + sirinaA + Razmak : lijevo;
    if (!usporedo)
        L.Beton.Y = A.Y + visinaA + Razmak;
    const int vrhDna = std::min(vrhIskaza, L.Zaglavlje.Gore);

    // The elevation: the largest scale at which the beam fits the width and leaves the bar
    // shapes their room; a beam too long at 1:100 is broken in the middle.
    TRasporedNacrta& E = L.Pogled;
    E.SirinaLista = L.Sirina;
    E.OznakeBezPreklapanja = true;
    L.YNaslovaPogleda = vrh + v.Naslov / 2;
    // the section's room at 1:20, but no more than a third of the paper's height
    const TVisinePresjeka vp = VisinePresjekaLista(v);
    const int sredina = std::max(
        NajmanjaSredina,
        std::min(NasloviDijela + VelicinaPresjeka(U, R, UnitaPoCm(20), vp, separator).Visina,
                 L.Visina / 3));
    const int granica = vrhDna - Razmak - sredina;
    L.MjeriloPogleda = MjerilaPogleda[std::size(MjerilaPogleda) - 1];
    for (int m : MjerilaPogleda) {
        TRasporedNacrta probni;
        if (R.Lgrede * UnitaPoCm(m) <= sirina &&
            PogledOdozgo(probni, v, U, UnitaPoCm(m), vrh) <= granica) {
            L.MjeriloPogleda = m;
            break;
        }
    }
    const double s = UnitaPoCm(L.MjeriloPogleda);
    const int dnoPogleda = PogledOdozgo(E, v, U, s, vrh);
    if (R.Lgrede * s > sirina) {
        E.X0Pogleda = lijevo;
        E.RazmakPrekida = RazmakPrekida;
        E.PrekidOd = (sirina - RazmakPrekida) / 2.0 / s;
        E.PrekidDo = R.Lgrede - E.PrekidOd;
    } else {
        E.X0Pogleda = lijevo + Zaokruzi((sirina - R.Lgrede * s) / 2);
    }

    // Between the elevation and the schedules: the bar shapes on the left, the section on the
    // right at the largest scale that fits.
    const int vrhSredine = dnoPogleda + Razmak;
    const int visinaSredine = vrhDna - Razmak - vrhSredine;
    L.MjeriloPresjeka = MjerilaPresjeka[std::size(MjerilaPresjeka) - 1];
    for (int m : MjerilaPresjeka) {
        const TVelicinaPresjeka p = VelicinaPresjeka(U, R, UnitaPoCm(m), vp, separator);
        if (p.Sirina <= 0.62 * sirina && NasloviDijela + p.Visina <= visinaSredine) {
            L.MjeriloPresjeka = m;
            break;
        }
    }
    const TVelicinaPresjeka p = VelicinaPresjeka(U, R, UnitaPoCm(L.MjeriloPresjeka), vp, separator);
    L.Presjek = {desno - p.Sirina, vrhSredine, desno, vrhSredine + NasloviDijela + p.Visina};

    E.XOblika = lijevo - 40;
    E.YOblika = vrhSredine + v.Dio / 2;
    E.YPoz1 = E.YOblika + v.Dio + 30;
    const TPozicija& P1 = R.Pozicije[0];
    const TPozicija& P2 = R.Pozicije[1];
    const TPozicija& P3 = R.Pozicije[2];
    E.MjeriloSpone = std::min(150 / P3.B, 4.0);
    const int th = v.th;
    const int stalno = (E.YPoz1 - vrhSredine) + 7 * th + 138 + Zaokruzi(P3.B * E.MjeriloSpone);
    const double poVisini = (visinaSredine - stalno) / (P1.B + P2.B);
    const double poSirini = (L.Presjek.Lijevo - Razmak - lijevo - 80 - 4 * th) / P1.A;
    E.MjeriloSipki = std::clamp(std::min(poVisini, poSirini), 0.05, 4.0);
    E.VisinaPoz1 = Zaokruzi(P1.B * E.MjeriloSipki) + 2 * th + 42;
    E.VisinaPoz2 = Zaokruzi(P2.B * E.MjeriloSipki) + 2 * th + 54;
    E.VisinaPoz3 = Zaokruzi(P3.B * E.MjeriloSpone) + 3 * th + 42;
    E.YPoz2 = E.YPoz1 + E.VisinaPoz1;
    E.YPoz3 = E.YPoz2 + E.VisinaPoz2;
    return L;
}

void CrtajListMjerila(TRisac& d, const TUlaz& U, const TRez& R, const TListMjerila& L,
                      const TZaglavlje& z, char separator) {
    const TVisineNacrta& v = L.Visine;
    d.ObrisiPozadinu(L.Sirina, L.Visina);
    d.PostaviIspunu(false, RGB(255, 255, 255));
    d.PostaviOlovku(Crna, 5, "TABLICA", false);
    d.Pravokutnik(L.Okvir.Lijevo, L.Okvir.Gore, L.Okvir.Desno, L.Okvir.Dolje);

    const auto naslovi = [&](int x, int y, const std::string& naslov, int mjerilo) {
        d.PostaviOlovku(Crna, 1, "TEKST", false);
        d.Tekst(x, y, naslov, 1, v.Naslov, true, false, Crna);
        d.Tekst(x, y + v.Naslov / 2 + 10 + v.Dio / 2, TekstMjerilaLista(mjerilo), 1, v.Dio, false,
                false, Crna);
    };
    naslovi((L.Okvir.Lijevo + L.Okvir.Desno) / 2, L.YNaslovaPogleda,
            "NACRT ARMATURE GREDE  " + U.Oznaka, L.MjeriloPogleda);
    CrtajPogled(d, U, R, L.Pogled, v, separator);
    CrtajOblike(d, U, R, L.Pogled, v, separator);

    const TPravokutnik& p = L.Presjek;
    naslovi((p.Lijevo + p.Desno) / 2, p.Gore + v.Naslov / 2, "PRESJEK A-A", L.MjeriloPresjeka);
    CrtajPresjek(d, {p.Lijevo, p.Gore + NasloviDijela, p.Desno, p.Dolje}, U, R, "",
                 VisinePresjekaLista(v), UnitaPoCm(L.MjeriloPresjeka), separator);

    CrtajIskazArmature(d, U, R, L.Iskaz, separator);
    if (L.ImaBetona)
        CrtajIskazBetona(d, U, R, L.XBetona, L.Beton, separator);
    CrtajZaglavlje(d, L, z);
}

void SpremiDxfMjerila(const TUlaz& U, const TRez& R, const TZaglavlje& z, TPapir papir,
                      const std::string& put, char separator) {
    const TListMjerila L = RasporedListaMjerila(U, R, MilimetriPapira(papir), separator);
    TDxfRisac d(L.Visina, JedinicaLista);
    d.Sirina = L.Sirina;
    CrtajListMjerila(d, U, R, L, z, separator);
    d.Spremi(put);
}

} // namespace trabion
