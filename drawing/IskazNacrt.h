// The two schedules at the foot of the sheet: the bar schedule "ISKAZ ARMATURE (B500B)" with a
// column of lengths per bar diameter, and the quantities table "ISKAZ BETONA I OPLATE".
#pragma once

#include "drawing/Risac.h"
#include "engine/Zapisi.h"

#include <vector>

namespace trabion {

struct TRasporedNacrta;

// The bar schedule's sums: one entry per distinct diameter, ascending.
struct TPromjeriIskaza {
    int BrojPozicija = 0;     // rows of positions (BrojPozicija of the design, at most 6)
    std::vector<int> D;       // mm
    std::vector<double> S;    // m, total length of the bars of D[k]
    std::vector<double> Masa; // kg, MasaSipke(D[k]) * S[k]
    double M = 0;             // kg, total steel mass
    std::vector<int> Stupci;  // x of the column edges C0 ... C(5 + nD)
};

TPromjeriIskaza PromjeriIskaza(const TRez& R);

// Draws both tables below L.YTablice (the quantities table only where it fits the sheet).
void CrtajIskaze(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedNacrta& L,
                 char separator);

// Where and how large the tables are drawn: the columns of PromjeriIskaza (and the quantities
// table's) times Sirina, shifted by X; the titles at Y, the rows below them.
struct TRasporedIskaza {
    int X = 0;
    int Y = 0;
    int VisinaReda = 0;
    int th = 18;       // cell texts, and the gap below the title
    int Naslov = 22;   // titles
    int Biljeska = 15; // the note under the quantities table
    double Sirina = 1;

    int Stupac(int x) const; // a column edge of PromjeriIskaza
    int Redovi(int n) const; // the top of row n (0: the header)
};

void CrtajIskazArmature(TRisac& d, const TUlaz& U, const TRez& R, const TRasporedIskaza& r,
                        char separator);
// The quantities table with its left edge at x (the tables' Y and rows of r).
void CrtajIskazBetona(TRisac& d, const TUlaz& U, const TRez& R, int x, const TRasporedIskaza& r,
                      char separator);
int SirinaIskazaBetona(const TRasporedIskaza& r);

} // namespace trabion
