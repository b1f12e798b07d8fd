// The opening entities of the model and the concrete beam.
#include "engine/Tablice.h"
#include "ifc/DijeloviModela.h"

namespace trabion {

namespace {

// Flange overhangs towards -Y and +Y, mm.
struct TPrepusti {
    double Lijevo = 0;
    double Desno = 0;
};

// Input widths are multiplied by 10 to give mm. Section 1 has flanges on both sides: with beffZad
// > 0 each overhang is half the excess width, e.g. beff 80 and bw 30 give 250 mm each side;
// otherwise the sides take beff1 and beff2. Section 2 overhangs only towards -Y. Any other section
// has no overhangs.
TPrepusti Prepusti(const TUlaz& U, const TRez& R) {
    switch (U.Presjek) {
    case 1:
        if (U.beffZad > 0) {
            const double o = (R.beff - U.bw) / 2 * 10;
            return {o, o};
        }
        return {R.beff1 * 10, R.beff2 * 10};
    case 2:
        return {(R.beff - U.bw) * 10, 0};
    default:
        return {};
    }
}

// A point of the section outline, mm: u across (model Y), v up (model Z).
struct TTocka2D {
    double u = 0;
    double v = 0;
};

// The section outline, without the closing point.
std::vector<TTocka2D> ObrisPresjeka(const TUlaz& U, const TRez& R) {
    // Half the web width, the height and the flange thickness, all in mm. For example, bw 30, h 60
    // and hfRac 15 give 150, 600 and 150.
    const double b2 = U.bw * 10 / 2;
    const double H = U.h * 10;
    const double F = R.hfRac * 10;
    const TPrepusti o = Prepusti(U, R);
    switch (U.Presjek) {
    case 1:
        // The T outline runs counter-clockwise. It goes up the web's right side, out under the
        // right flange, across the top, and back under the left flange.
        return {{-b2, 0},
                {b2, 0},
                {b2, H - F},
                {b2 + o.Desno, H - F},
                {b2 + o.Desno, H},
                {-b2 - o.Lijevo, H},
                {-b2 - o.Lijevo, H - F},
                {-b2, H - F}};
    case 2:
        // The flange here is on the -Y side only, since o.Desno is 0 for section 2.
        return {{-b2, 0},    {b2, 0}, {b2, H}, {-b2 - o.Lijevo, H}, {-b2 - o.Lijevo, H - F},
                {-b2, H - F}};
    default:
        // Any other section is the plain web rectangle.
        return {{-b2, 0}, {b2, 0}, {b2, H}, {-b2, H}};
    }
}

} // namespace

// Every entity here refers only to numbers that Dodaj has already returned, so the order of these
// calls is what lets each reference be filled in.
TOsnova PocetniEntiteti(TIfcPisac& P, std::string_view naziv) {
    TOsnova O;
    // Lengths are in millimetres, so every coordinate, depth and radius in the model is written in
    // mm, while areas and volumes are in square and cubic metres.
    const std::vector<int32_t> jedinice = {P.Dodaj("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)"),
                                           P.Dodaj("IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)"),
                                           P.Dodaj("IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)"),
                                           P.Dodaj("IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)")};
    const int32_t jediniceModela = P.Dodaj("IFCUNITASSIGNMENT((" + IfcRefs(jedinice) + "))");
    // The origin and the three directions are shared by the placements written after them,
    // including those of the beam.
    O.Ishodiste = Tocka3D(P, 0, 0, 0);
    O.SmjerZ = P.Dodaj("IFCDIRECTION((0.,0.,1.))");
    O.SmjerX = P.Dodaj("IFCDIRECTION((1.,0.,0.))");
    O.SmjerY = P.Dodaj("IFCDIRECTION((0.,1.,0.))");
    // With both axes given as $, this placement takes the default axes at the origin.
    O.Smjestaj = P.Dodaj("IFCAXIS2PLACEMENT3D(" + IfcRef(O.Ishodiste) + ",$,$)");
    const int32_t kontekst = P.Dodaj("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05," +
                                     IfcRef(O.Smjestaj) + ",$)");
    O.Tijelo = P.Dodaj("IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*," +
                       IfcRef(kontekst) + ",$,.MODEL_VIEW.,$)");
    // IfcObjekt gives the project a fresh global identifier, and its name is `naziv` as given.
    const int32_t projekt =
        P.Dodaj(IfcObjekt("IFCPROJECT", IfcTekst(naziv) + ",$,$,$,$,(" + IfcRef(kontekst) + ")," +
                                            IfcRef(jediniceModela)));

    // This is the common tail ",#n)" of the three local placements below. Site, building and
    // storey therefore each sit at the origin of their parent, in the chain site → building →
    // storey.
    const std::string smjestaj = "," + IfcRef(O.Smjestaj) + ")";
    const int32_t polozajLokacije = P.Dodaj("IFCLOCALPLACEMENT($" + smjestaj);
    const int32_t lokacija = P.Dodaj(IfcObjekt(
        "IFCSITE", "'Lokacija',$,$," + IfcRef(polozajLokacije) + ",$,$,.ELEMENT.,$,$,$,$,$"));
    const int32_t polozajGradjevine =
        P.Dodaj("IFCLOCALPLACEMENT(" + IfcRef(polozajLokacije) + smjestaj);
    const int32_t gradjevina =
        P.Dodaj(IfcObjekt("IFCBUILDING", IfcTekst("Građevina") + ",$,$," +
                                             IfcRef(polozajGradjevine) + ",$,$,.ELEMENT.,$,$,$"));
    O.PolozajEtaze = P.Dodaj("IFCLOCALPLACEMENT(" + IfcRef(polozajGradjevine) + smjestaj);
    O.Etaza =
        P.Dodaj(IfcObjekt("IFCBUILDINGSTOREY", IfcTekst("Etaža") + ",$,$," +
                                                   IfcRef(O.PolozajEtaze) + ",$,$,.ELEMENT.,0."));
    // Writes one IFCRELAGGREGATES that makes `dio` a part of `cjelina`. The three calls below
    // build the tree project → site → building → storey.
    const auto sklop = [&P](int32_t cjelina, int32_t dio) {
        P.Dodaj(IfcObjekt("IFCRELAGGREGATES", "$,$," + IfcRef(cjelina) + ",(" + IfcRef(dio) + ")"));
    };
    sklop(projekt, lokacija);
    sklop(lokacija, gradjevina);
    sklop(gradjevina, O.Etaza);

    // Writes the colour, then the shading with its transparency, then the surface style. Only the
    // style's number is returned.
    const auto stil = [&P](std::string_view ime, std::string_view boja,
                           std::string_view prozirnost) {
        const int32_t rgb = P.Dodaj("IFCCOLOURRGB($," + std::string(boja) + ")");
        const int32_t sjencanje =
            P.Dodaj("IFCSURFACESTYLESHADING(" + IfcRef(rgb) + "," + std::string(prozirnost) + ")");
        return P.Dodaj("IFCSURFACESTYLE(" + IfcTekst(ime) + ",.BOTH.,(" + IfcRef(sjencanje) + "))");
    };
    // Concrete grey and 60 % transparent, steel red and opaque.
    O.StilBetona = stil("Beton", "0.75,0.75,0.75", "0.6");
    O.StilCelika = stil("Armatura", "0.75,0.1,0.1", "0.");
    return O;
}

// The profile is the section outline, and it is extruded along the beam for R.Lgrede × 10 mm. For
// example, Lgrede 500 gives a depth of "5000.0000".
TGredaIfc GredaIfc(TIfcPisac& P, const TOsnova& O, const TUlaz& U, const TRez& R,
                   int32_t smjestaj) {
    std::vector<TTocka2D> obris = ObrisPresjeka(U, R);
    obris.push_back(obris.front()); // closes the outline with a point entity of its own
    // Each outline point is its own IFCCARTESIANPOINT, so the polyline lists one reference per
    // point, the closing one included.
    std::vector<int32_t> tocke;
    for (const TTocka2D& t : obris)
        tocke.push_back(Tocka2D(P, t.u, t.v));
    const int32_t crta = P.Dodaj("IFCPOLYLINE((" + IfcRefs(tocke) + "))");
    const std::string naziv = NazivPresjeka(U.Presjek);
    const int32_t profil = P.Dodaj("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.," + IfcTekst(naziv) + "," +
                                   IfcRef(crta) + ")");
    // Local Z along the beam (model X), local X across (model Y): the profile's (u, v) become
    // model (Y, Z).
    const int32_t okvir = P.Dodaj("IFCAXIS2PLACEMENT3D(" + IfcRef(O.Ishodiste) + "," +
                                  IfcRef(O.SmjerX) + "," + IfcRef(O.SmjerY) + ")");
    // SmjerZ is read in the frame `okvir`, where local Z is model X, so the solid runs along the
    // global X axis from the origin.
    const int32_t tijelo = P.Dodaj("IFCEXTRUDEDAREASOLID(" + IfcRef(profil) + "," + IfcRef(okvir) +
                                   "," + IfcRef(O.SmjerZ) + "," + IfcBroj(R.Lgrede * 10) + ")");
    // The concrete style is attached through this styled item, which nothing else refers to.
    P.Dodaj("IFCSTYLEDITEM(" + IfcRef(tijelo) + ",(" + IfcRef(O.StilBetona) + "),$)");
    const int32_t prikaz = P.Dodaj("IFCSHAPEREPRESENTATION(" + IfcRef(O.Tijelo) +
                                   ",'Body','SweptSolid',(" + IfcRef(tijelo) + "))");
    const int32_t oblik = P.Dodaj("IFCPRODUCTDEFINITIONSHAPE($,$,(" + IfcRef(prikaz) + "))");
    TGredaIfc G;
    // The beam is placed inside the storey's placement at `smjestaj`. The bars are later placed
    // relative to G.Polozaj, so this placement must exist before them.
    G.Polozaj =
        P.Dodaj("IFCLOCALPLACEMENT(" + IfcRef(O.PolozajEtaze) + "," + IfcRef(smjestaj) + ")");
    const std::string oznaka = IfcTekst(U.Oznaka);
    // The mark is both the Name and the Tag. If U.RazredBetona is not found, RazrediBetona.at
    // throws std::out_of_range before anything is written for the IFCBEAM.
    G.Greda = P.Dodaj(IfcObjekt(
        "IFCBEAM", oznaka + "," +
                       IfcTekst("Trabion, " + naziv + ", " + RazrediBetona.at(U.RazredBetona)) +
                       ",$," + IfcRef(G.Polozaj) + "," + IfcRef(oblik) + "," + oznaka + ",.BEAM."));
    return G;
}

} // namespace trabion
