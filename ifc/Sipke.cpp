// Every bar of the design as an IFCREINFORCINGBAR, then containment, materials and properties.
#include "engine/Iskaz.h"
#include "engine/Tablice.h"
#include "engine/Trajnost.h"
#include "foundation/BrojTekst.h"
#include "ifc/DijeloviModela.h"
#include "markup/Tekst.h"

#include <algorithm>

namespace trabion {

namespace {

// The standard property sets of the fire rating and of the durability, on the beam `greda`
// (a reference), each only when asked for.
void TrajnostIPozarIfc(TIfcPisac& P, const std::string& greda, const TUlaz& U, const TRez& R) {
    // Each call writes one property set and its own IFCRELDEFINESBYPROPERTIES. The fire set and
    // the durability set therefore stay separate entities, both attached to the same beam
    // reference.
    const auto skup = [&](std::string_view ime, const std::string& lista) {
        const int32_t n =
            P.Dodaj(IfcObjekt("IFCPROPERTYSET", IfcTekst(ime) + ",$,(" + lista + ")"));
        P.Dodaj(IfcObjekt("IFCRELDEFINESBYPROPERTIES", "$,$,(" + greda + ")," + IfcRef(n)));
    };
    // A fire rating of zero or less writes no set at all. The cast truncates, so a rating of 90
    // gives the label "R90".
    if (U.Pozar > 0) {
        std::string lista;
        DodajSvojstvo(P, lista, "FireRating",
                      IfcLabel("R" + std::to_string(static_cast<int>(U.Pozar))));
        skup("Pset_BeamCommon", lista);
    }
    // An empty exposure class skips the whole durability set, structural class and covers
    // included.
    if (!U.RazredIzlozenosti.empty()) {
        // covers in mm, the model's length unit: to the main bars and to the stirrups
        const auto duljina = [](double mm) {
            return "IFCPOSITIVELENGTHMEASURE(" + IfcBroj(mm) + ")";
        };
        std::string lista;
        DodajSvojstvo(P, lista, "ExposureClass", IfcLabel(U.RazredIzlozenosti));
        DodajSvojstvo(P, lista, "StructuralClass",
                      IfcLabel("S" + std::to_string(R.KonstrukcijskiRazred)));
        // The cover to the main bars is the nominal cover plus the stirrup diameter, both in mm.
        // For example, cnom 25 and fiSpone 8 give 33.
        DodajSvojstvo(P, lista, "ConcreteCover", duljina(U.cnom + R.fiSpone));
        DodajSvojstvo(P, lista, "ConcreteCoverAtLinks", duljina(U.cnom));
        skup("Pset_ConcreteElementGeneral", lista);
    }
}

} // namespace

// Writes one bar from the points in `put`. The chain is: points, then a polyline, then a swept
// disk with the steel style, then a body representation and product shape, then a placement under
// the beam's, then the IFCREINFORCINGBAR. It returns the bar's entity number. `put` is emptied at
// the end, so the caller can build the next bar in the same path.
int32_t DodajSipku(TIfcPisac& P, const TOsnova& O, const TGredaIfc& G, TPut& put,
                   const TVrstaSipke& vrsta) {
    // Each point is written as its own entity first, so the polyline refers only to numbers
    // already written.
    std::vector<int32_t> tocke;
    for (const TTocka3D& t : put)
        tocke.push_back(Tocka3D(P, t.x, t.y, t.z));
    const int32_t crta = P.Dodaj("IFCPOLYLINE((" + IfcRefs(tocke) + "))");
    // The disk radius is half the diameter in mm, so a 12 mm bar sweeps a radius of 6.0000.
    const int32_t tijelo = P.Dodaj("IFCSWEPTDISKSOLID(" + IfcRef(crta) + "," +
                                   IfcBroj(vrsta.Promjer / 2.0) + ",$,$,$)");
    // The styled item gives the solid the steel colour. Nothing else refers to it.
    P.Dodaj("IFCSTYLEDITEM(" + IfcRef(tijelo) + ",(" + IfcRef(O.StilCelika) + "),$)");
    const int32_t prikaz = P.Dodaj("IFCSHAPEREPRESENTATION(" + IfcRef(O.Tijelo) +
                                   ",'Body','AdvancedSweptSolid',(" + IfcRef(tijelo) + "))");
    const int32_t oblik = P.Dodaj("IFCPRODUCTDEFINITIONSHAPE($,$,(" + IfcRef(prikaz) + "))");
    // The bar is placed relative to the beam's placement, so its points are coordinates in the
    // beam's own system.
    const int32_t polozaj =
        P.Dodaj("IFCLOCALPLACEMENT(" + IfcRef(G.Polozaj) + "," + IfcRef(O.Smjestaj) + ")");
    const std::string oznaka = IfcTekst(vrsta.Oznaka);
    // Cross-section area in m², the model's area unit.
    const std::string povrsina = BrojSTockom(PovrsinaSipke(vrsta.Promjer) / 10000, 8);
    // IfcObjekt puts the identifier and owner history in front. The mark is used both as object
    // type and as tag, and vrsta.Tip fills the predefined type (.MAIN. or .LIGATURE.).
    const int32_t sipka = P.Dodaj(
        IfcObjekt("IFCREINFORCINGBAR",
                  IfcTekst(vrsta.Ime) + "," + IfcTekst(vrsta.Opis) + "," + oznaka + "," +
                      IfcRef(polozaj) + "," + IfcRef(oblik) + "," + oznaka + "," +
                      IfcTekst(vrsta.Celik) + "," + IfcBroj(vrsta.Promjer) + "," + povrsina + "," +
                      IfcBroj(vrsta.Duljina) + "," + std::string(vrsta.Tip) + ",.TEXTURED."));
    put.clear();
    return sipka;
}

std::vector<int32_t> SipkeIfc(TIfcPisac& P, const TOsnova& O, const TGredaIfc& G, const TUlaz& U,
                              const TRez& R) {
    // RasporedSipki fills these. y1, y2 and yGor are row depths in cm, measured down from the top
    // face, since the code later uses U.h - y as height. The x lists hold bar positions across the
    // section in cm from its left face.
    double y1 = 0, y2 = 0, yGor = 0;
    TNizD x1, x2, xGor;
    RasporedSipki(U, R, y1, y2, yGor, x1, x2, xGor);

    // Model coordinates in mm: X along the beam from its left end, Y across from the web's
    // centre plane, Z up from the bottom face. Section values are in cm.
    const double c = U.cnom / 10;
    // Lengths in cm are multiplied by 10 to give mm.
    const double L = R.Lgrede * 10;
    const double H = U.h * 10;
    // Turns a cross-section position in cm from the left face into mm from the web's centre plane.
    // With bw = 30 and x = 4 this gives (4 - 15) * 10 = -110.
    const auto Y = [&U](double x) { return (x - U.bw / 2) * 10; };
    const double fiD = R.fiDonja;
    const double fiG = R.fiGornja;
    const double fiS = R.fiSpone;
    const std::string celik = OznakaCelika(U);

    std::vector<int32_t> sipke;
    TPut put;
    // A U-bar opening upwards (or downwards) with its legs at xS and L - xS.
    const auto uSipka = [&](double xS, double y, double zKraj, double zSredina,
                            const TVrstaSipke& vrsta) {
        // The point order is a leg end, its bend, the other bend, the other leg end. The polyline
        // follows this order, so swapping points would cross the bar.
        DodajTocku(put, xS, y, zKraj);
        DodajTocku(put, xS, y, zSredina);
        DodajTocku(put, L - xS, y, zSredina);
        DodajTocku(put, L - xS, y, zKraj);
        sipke.push_back(DodajSipku(P, O, G, put, vrsta));
    };

    // Bottom bars run inside the end covers and are bent up to the top cover.
    const double xS = (c + PolumjerSipke(fiD)) * 10;
    // Both rows of bottom bars end their legs at this height below the top face, so only the x
    // offset keeps the second row's legs apart from the first.
    const double zTop = (U.h - c - PolumjerSipke(fiD)) * 10;
    const double duljinaDonje = R.Pozicije[0].Duljina * 10;
    const TVrstaSipke donja{
        "Poz 1", "Donja armatura, U-šipka", "1", R.fiDonja, duljinaDonje, ".MAIN.", celik};
    for (const double x : x1)
        uSipka(xS, Y(x), zTop, (U.h - y1) * 10, donja);
    // The second row's legs stand one bar diameter plus 5 mm further in.
    const TVrstaSipke drugiRed{
        "Poz 1", "Donja armatura (2. red), U-šipka", "1", R.fiDonja, duljinaDonje, ".MAIN.", celik};
    for (const double x : x2)
        uSipka(xS + fiD + 5, Y(x), zTop, (U.h - y2) * 10, drugiRed);

    // Top bars open downwards and nest inside the bottom bars' legs.
    const double xS3 = (c + fiD / 10 + PolumjerSipke(fiG)) * 10;
    // The top bars' leg length follows the B dimension of position 2, measured from the top face.
    const double zBot = (U.h - (c + R.Pozicije[1].B - PolumjerSipke(fiG))) * 10;
    const TVrstaSipke gornja{"Poz 2",    "Gornja armatura, U-šipka", "2",
                             R.fiGornja, R.Pozicije[1].Duljina * 10, ".MAIN.",
                             celik};
    for (const double x : xGor)
        uSipka(xS3, Y(x), zBot, (U.h - yGor) * 10, gornja);

    // Closed stirrups with two 45° hooks at the top-left corner.
    const double yL = (-U.bw / 2 + c + PolumjerSipke(fiS)) * 10;
    const double yR = -yL;
    const double zB = (c + PolumjerSipke(fiS)) * 10;
    const double zT = H - zB;
    // k is both the horizontal and the vertical run of each 45° hook. The factor 0.7 is close to
    // cos 45°, so each hook is about as long as the smaller of the two limits. For example, a
    // width of 200 mm and C = 8 cm give k = 0.7 * 80 = 56 mm.
    const double k = 0.7 * std::min((yR - yL) / 2, R.Pozicije[2].C * 10);
    const TVrstaSipke spona{"Poz 3",      "Spona", "3", R.fiSpone, R.Pozicije[2].Duljina * 10,
                            ".LIGATURE.", celik};
    // Each stirrup starts at the tip of the first hook and goes to the top-left corner. It then
    // runs down, across the bottom, up the right side, back along the top, and ends with the
    // second hook. The fiS offsets keep the overlapping start and end one diameter apart, so the
    // two ends do not sweep the same place.
    for (const double s : R.xSpona) {
        // Stirrup positions along the beam are in cm from its left end.
        const double X = s * 10;
        DodajTocku(put, X, yL + k, zT - k - fiS);
        DodajTocku(put, X, yL, zT - fiS);
        DodajTocku(put, X, yL, zB);
        DodajTocku(put, X, yR, zB);
        DodajTocku(put, X, yR, zT);
        DodajTocku(put, X, yL + fiS, zT);
        DodajTocku(put, X, yL + fiS + k, zT - k);
        sipke.push_back(DodajSipku(P, O, G, put, spona));
    }
    // The bars come in this order: first bottom row, second row, top bars, stirrups.
    // OdnosiISvojstva relates this whole list at once.
    return sipke;
}

// Needs the bar numbers from SipkeIfc. It writes the spatial containment of the beam and bars,
// then the two materials, then the design property set, and last the standard fire and durability
// sets.
void OdnosiISvojstva(TIfcPisac& P, const TOsnova& O, const TGredaIfc& G,
                     const std::vector<int32_t>& sipke, const TUlaz& U, const TRez& R,
                     char separator) {
    const std::string greda = IfcRef(G.Greda);
    const std::string listaSipki = IfcRefs(sipke);
    P.Dodaj(IfcObjekt("IFCRELCONTAINEDINSPATIALSTRUCTURE",
                      "$,$,(" + greda + "," + listaSipki + ")," + IfcRef(O.Etaza)));
    // An unknown concrete class makes `at` throw std::out_of_range. The containment relation is
    // already written by then.
    const std::string beton = RazrediBetona.at(U.RazredBetona);
    const int32_t materijalBetona = P.Dodaj("IFCMATERIAL(" + IfcTekst(beton) + ",$,'Concrete')");
    const std::string celik = OznakaCelika(U);
    const int32_t materijalCelika = P.Dodaj("IFCMATERIAL(" + IfcTekst(celik) + ",$,'Steel')");
    // Two associations: the beam to concrete, and every bar together to the single steel material.
    P.Dodaj(
        IfcObjekt("IFCRELASSOCIATESMATERIAL", "$,$,(" + greda + ")," + IfcRef(materijalBetona)));
    P.Dodaj(IfcObjekt("IFCRELASSOCIATESMATERIAL",
                      "$,$,(" + listaSipki + ")," + IfcRef(materijalCelika)));

    // The calls below fill `lista` with property references in call order, and that is the order
    // of the set.
    std::string lista;
    const auto svojstvo = [&](std::string_view ime, const std::string& vrijednost) {
        DodajSvojstvo(P, lista, ime, vrijednost);
    };
    // Builds a label from the bar count, the diameter text from FiTekst and a free description.
    const auto pozicija = [](int32_t n, int32_t fi, std::string_view ostalo) {
        return IfcLabel(std::to_string(n) + FiTekst(fi) + std::string(ostalo));
    };
    svojstvo("Presjek", IfcLabel(NazivPresjeka(U.Presjek)));
    svojstvo("Beton", IfcLabel(beton));
    svojstvo("Armatura", IfcLabel(celik));
    svojstvo("bw [cm]", IfcReal(U.bw));
    svojstvo("h [cm]", IfcReal(U.h));
    // Only a section with a flange (Presjek other than 0) has flange thickness and effective
    // width.
    if (U.Presjek != 0) {
        svojstvo("hf [cm]", IfcReal(U.hf));
        svojstvo("beff [cm]", IfcReal(R.beff));
    }
    svojstvo("Svijetli raspon [m]", IfcReal(U.Lsv));
    svojstvo("Računski raspon [m]", IfcReal(R.Leff));
    svojstvo("MEd [kNm]", IfcReal(R.MEd));
    svojstvo("VEd [kN]", IfcReal(R.VEd));
    svojstvo("Poz 1", pozicija(R.nDonja, R.fiDonja,
                               " U-šipka, L = " + BrojSTockom(R.Pozicije[0].Duljina, 0) + " cm"));
    svojstvo("Poz 2", pozicija(R.nGornja, R.fiGornja,
                               " U-šipka, L = " + BrojSTockom(R.Pozicije[1].Duljina, 0) + " cm"));
    // Only the stirrup spacings use the caller's decimal separator. The IfcReal values always keep
    // a point.
    svojstvo("Poz 3", pozicija(R.nSpona, R.fiSpone,
                               " spona, s = " + FormatBroja(1, R.sLezaj, separator) + "/" +
                                   FormatBroja(1, R.sSredina, separator) + " cm"));
    svojstvo("Armatura ukupno [kg]", IfcReal(R.MasaArmature));
    svojstvo("Progib [cm]", IfcReal(R.Progib));
    svojstvo("Širina pukotina [mm]", IfcReal(R.wk));
    const int32_t skup = P.Dodaj(IfcObjekt("IFCPROPERTYSET", "'Trabion',$,(" + lista + ")"));
    P.Dodaj(IfcObjekt("IFCRELDEFINESBYPROPERTIES", "$,$,(" + greda + ")," + IfcRef(skup)));
    TrajnostIPozarIfc(P, greda, U, R);
}

} // namespace trabion
