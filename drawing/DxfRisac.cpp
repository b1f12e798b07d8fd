/*
 * TDxfRisac records drawing calls as DXF code/value line pairs in Linije. It works in screen
 * coordinates, flipping y against Visina and scaling by Mjerilo. Each drawing call appends one
 * entity, using the Sloj, Crtkano, Boja and Debljina in force at that moment. LinijeDatoteke wraps
 * the recorded entities in a fixed header, tables, empty blocks and an end marker, without
 * changing Linije, so Pisi, Sadrzaj and Spremi can run repeatedly and between drawing calls.
 */
#include "drawing/DxfRisac.h"

#include "foundation/ZapisDatoteke.h"
#include "markup/Tekst.h"

#include <algorithm>
#include <sstream>

namespace trabion {

// The marking red gives ACI 1, the dimension and hatch greys give 8, and every other colour, black
// included, gives 7.
int AciBoja(TBoja boja) {
    if (boja == RGB(192, 0, 0))
        return 1;
    if (boja == RGB(80, 80, 80) || boja == RGB(128, 128, 128))
        return 8;
    return 7;
}

namespace {

// The group list of a DXF file: code line, value line.
class TGrupe {
  public:
    explicit TGrupe(std::vector<std::string>& linije) : linije_(linije) {}
    // Each call appends exactly two lines, keeping the list an alternating sequence of code and
    // value that the file layout depends on.
    void operator()(int kod, std::string_view vrijednost) {
        linije_.push_back(std::to_string(kod));
        linije_.emplace_back(vrijednost);
    }

  private:
    std::vector<std::string>& linije_;
};

// A DXF group value is one line: line breaks become blanks.
std::string BezPrijeloma(std::string s) {
    std::replace(s.begin(), s.end(), '\r', ' ');
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

} // namespace

TDxfRisac::TDxfRisac(int32_t visina, double mjerilo) : Visina(visina), Mjerilo(mjerilo) {}

void TDxfRisac::Grupa(int kod, std::string_view vrijednost) {
    TGrupe{Linije}(kod, vrijednost);
}

// An entity with no layer set goes to layer "0", which the layer table always declares.
std::string TDxfRisac::SlojIliNula() const {
    return Sloj.empty() ? std::string("0") : Sloj;
}

std::string TDxfRisac::DxfX(int x) const {
    return BrojSTockom(x * Mjerilo, 3);
}
// DXF y grows upward, so y is measured down from Visina; for example Visina 1000, y 200 and
// Mjerilo 0.1 give "80.000".
std::string TDxfRisac::DxfY(int y) const {
    return BrojSTockom((Visina - y) * Mjerilo, 3);
}
std::string TDxfRisac::DxfMjera(double v) const {
    return BrojSTockom(v * Mjerilo, 3);
}

double TDxfRisac::DxfDebljina() const {
    return Debljina < 3 ? 0.0 : Debljina * Mjerilo * 0.6;
}

void TDxfRisac::ZaglavljeEntiteta(std::string_view tip) {
    Grupa(0, tip);
    Grupa(8, SlojIliNula());
    // DASHED is declared in the LTYPE table written by LinijeDatoteke.
    if (Crtkano)
        Grupa(6, "DASHED");
    Grupa(62, std::to_string(AciBoja(Boja)));
}

// POLYLINE up to its vertices: closed or open, with a constant width when above 0.
void TDxfRisac::ZaglavljePolilinije(bool zatvorena, double sirina, int decimala) {
    ZaglavljeEntiteta("POLYLINE");
    Grupa(66, "1");
    Grupa(70, zatvorena ? "1" : "0");
    if (sirina > 0) {
        Grupa(40, BrojSTockom(sirina, decimala));
        Grupa(41, BrojSTockom(sirina, decimala));
    }
    // The POLYLINE's own point is a dummy origin; the shape comes from the VERTEX entities that
    // follow, which every caller closes with SEQEND.
    Grupa(10, "0.0");
    Grupa(20, "0.0");
    Grupa(30, "0.0");
}

void TDxfRisac::Vrh(double x, double y, double bulge) {
    Grupa(0, "VERTEX");
    Grupa(8, SlojIliNula());
    Grupa(10, BrojSTockom(x, 3));
    Grupa(20, BrojSTockom(y, 3));
    Grupa(30, "0.0");
    if (bulge != 0)
        Grupa(42, BrojSTockom(bulge, 6));
}

void TDxfRisac::VrhTocke(int x, int y, double bulge) {
    Vrh(x * Mjerilo, (Visina - y) * Mjerilo, bulge);
}

// A LINE has no width, so a thick stroke becomes a two-vertex POLYLINE instead.
void TDxfRisac::Linija(int x1, int y1, int x2, int y2) {
    const double w = DxfDebljina();
    if (w > 0) {
        ZaglavljePolilinije(false, w, 3);
        VrhTocke(x1, y1, 0);
        VrhTocke(x2, y2, 0);
        Grupa(0, "SEQEND");
    } else {
        ZaglavljeEntiteta("LINE");
        Grupa(10, DxfX(x1));
        Grupa(20, DxfY(y1));
        Grupa(30, "0.0");
        Grupa(11, DxfX(x2));
        Grupa(21, DxfY(y2));
        Grupa(31, "0.0");
    }
}

void TDxfRisac::Polilinija(const std::vector<TTocka>& tocke) {
    ZaglavljePolilinije(false, DxfDebljina(), 3);
    for (const TTocka& t : tocke)
        VrhTocke(t.x, t.y, 0);
    Grupa(0, "SEQEND");
}

void TDxfRisac::Poligon(const std::vector<TTocka>& tocke) {
    // Polygons always get width 0, whatever Debljina is, so no 40/41 groups are written.
    ZaglavljePolilinije(true, 0, 3);
    for (const TTocka& t : tocke)
        VrhTocke(t.x, t.y, 0);
    Grupa(0, "SEQEND");
}

void TDxfRisac::Krug(int x, int y, int r) {
    const double X = x * Mjerilo;
    const double Y = (Visina - y) * Mjerilo;
    const double R = r * Mjerilo;
    // A white fill counts as no fill and gives a plain CIRCLE outline; each bulge of 1.0 makes a
    // half circle to the next vertex, and the closed flag draws the second half back.
    if (Ispuna && BojaIspune != RGB(255, 255, 255)) {
        // A filled disc: two half-circle arcs of radius R/2 and width R.
        ZaglavljePolilinije(true, R, 4);
        Vrh(X - R / 2, Y, 1.0);
        Vrh(X + R / 2, Y, 1.0);
        Grupa(0, "SEQEND");
    } else {
        ZaglavljeEntiteta("CIRCLE");
        Grupa(10, DxfX(x));
        Grupa(20, DxfY(y));
        Grupa(30, "0.0");
        Grupa(40, BrojSTockom(R, 3));
    }
}

void TDxfRisac::ZaobljeniPravokutnik(int x1, int y1, int x2, int y2, int r) {
    const double xL = std::min(x1, x2) * Mjerilo;
    const double xR = std::max(x1, x2) * Mjerilo;
    // After the flip, the larger screen y becomes the lower edge yB.
    const double yB = (Visina - std::max(y1, y2)) * Mjerilo;
    const double yT = (Visina - std::min(y1, y2)) * Mjerilo;
    const double R = r * Mjerilo;
    constexpr double b = 0.414213562; // tan 22.5°: the bulge of a quarter circle
    // Vertices go counterclockwise: each straight edge ends at a vertex whose positive bulge turns
    // the next segment into the corner arc.
    ZaglavljePolilinije(true, DxfDebljina(), 3);
    Vrh(xL + R, yB, 0);
    Vrh(xR - R, yB, b);
    Vrh(xR, yB + R, 0);
    Vrh(xR, yT - R, b);
    Vrh(xR - R, yT, 0);
    Vrh(xL + R, yT, b);
    Vrh(xL, yT - R, 0);
    Vrh(xL, yB + R, b);
    Grupa(0, "SEQEND");
}

// Text ignores Boja and Crtkano and uses its own boja argument; with no layer set it goes to TEKST
// rather than "0".
void TDxfRisac::Tekst(int x, int y, const std::string& tekst, int Poravnanje, int visina,
                      bool /*podebljano*/, bool okomito, TBoja boja) {
    if (tekst.empty())
        return;
    Grupa(0, "TEXT");
    Grupa(8, Sloj.empty() ? std::string("TEKST") : Sloj);
    Grupa(62, std::to_string(AciBoja(boja)));
    Grupa(10, DxfX(x));
    Grupa(20, DxfY(y));
    Grupa(30, "0.0");
    // The height is 0.72 of visina; for example visina 20 with Mjerilo 0.1 gives "1.440".
    Grupa(40, DxfMjera(0.72 * visina));
    Grupa(1, BezPrijeloma(TekstZaDxf(tekst)));
    if (okomito)
        Grupa(50, "90.0");
    Grupa(7, "ARIAL");
    // Poravnanje is written unchanged as the horizontal justification, and 73 = 2 sets middle
    // vertical alignment. Justified text is placed by the second point, so groups 11/21 repeat the
    // insertion point.
    Grupa(72, std::to_string(Poravnanje));
    Grupa(73, "2");
    Grupa(11, DxfX(x));
    Grupa(21, DxfY(y));
    Grupa(31, "0.0");
}

std::vector<std::string> TDxfRisac::LinijeDatoteke() const {
    std::vector<std::string> l;
    // The extra 160 lines roughly cover the fixed sections written around the entities.
    l.reserve(Linije.size() + 160);
    TGrupe g{l};
    // 1. Header.
    g(0, "SECTION");
    g(2, "HEADER");
    g(9, "$ACADVER");
    g(1, "AC1009");
    g(9, "$DWGCODEPAGE");
    g(3, "ANSI_1250");
    g(9, "$INSBASE");
    g(10, "0.0");
    g(20, "0.0");
    g(30, "0.0");
    g(9, "$EXTMIN");
    g(10, "0.0");
    g(20, "0.0");
    g(30, "0.0");
    g(9, "$EXTMAX");
    // The drawing extents run from the origin to Sirina × Visina, after scaling.
    g(10, BrojSTockom(Sirina * Mjerilo, 1));
    g(20, BrojSTockom(Visina * Mjerilo, 1));
    g(30, "0.0");
    g(0, "ENDSEC");
    // 2. Tables.
    g(0, "SECTION");
    g(2, "TABLES");
    // 3. Linetypes.
    g(0, "TABLE");
    g(2, "LTYPE");
    // The count 2 matches the CONTINUOUS and DASHED entries below.
    g(70, "2");
    g(0, "LTYPE");
    g(2, "CONTINUOUS");
    g(70, "0");
    g(3, "Solid line");
    g(72, "65");
    g(73, "0");
    g(40, "0.0");
    g(0, "LTYPE");
    g(2, "DASHED");
    g(70, "0");
    g(3, "__ __ __");
    g(72, "65");
    g(73, "2");
    g(40, "4.0");
    g(49, "3.0");
    g(49, "-1.0");
    g(0, "ENDTAB");
    // 4. Layers.
    struct TSloj {
        const char* ime;
        const char* boja;
    };
    static constexpr TSloj slojevi[] = {{"0", "7"},       {"BETON", "7"},  {"ARMATURA", "5"},
                                        {"KOTE", "8"},    {"TEKST", "7"},  {"OZNAKE", "1"},
                                        {"TABLICA", "7"}, {"OSLONCI", "8"}};
    g(0, "TABLE");
    g(2, "LAYER");
    // The count 8 must match the number of entries in slojevi.
    g(70, "8");
    for (const TSloj& s : slojevi) {
        g(0, "LAYER");
        g(2, s.ime);
        g(70, "0");
        g(62, s.boja);
        g(6, "CONTINUOUS");
    }
    g(0, "ENDTAB");
    // 5. Text style.
    g(0, "TABLE");
    g(2, "STYLE");
    g(70, "1");
    g(0, "STYLE");
    g(2, "ARIAL");
    g(70, "0");
    g(40, "0.0");
    g(41, "1.0");
    g(50, "0.0");
    g(71, "0");
    g(42, "2.5");
    g(3, "arial.ttf");
    g(4, "");
    g(0, "ENDTAB");
    g(0, "ENDSEC");
    // 6. Blocks, empty.
    g(0, "SECTION");
    g(2, "BLOCKS");
    g(0, "ENDSEC");
    // 7. Entities.
    g(0, "SECTION");
    g(2, "ENTITIES");
    // The recorded entities are copied verbatim between the ENTITIES header and its ENDSEC.
    l.insert(l.end(), Linije.begin(), Linije.end());
    g(0, "ENDSEC");
    // 8. End of file.
    g(0, "EOF");
    return l;
}

void TDxfRisac::Pisi(std::ostream& out) const {
    for (const std::string& linija : LinijeDatoteke())
        out << linija << "\r\n";
}

std::string TDxfRisac::Sadrzaj() const {
    std::ostringstream out;
    Pisi(out);
    return std::move(out).str();
}

void TDxfRisac::Spremi(const std::string& put) const {
    ZapisiDatoteku(put, Sadrzaj());
}

} // namespace trabion
