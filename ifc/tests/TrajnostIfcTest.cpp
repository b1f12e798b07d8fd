// The fire rating and durability property sets and the steel grade in the model.
#include "Entiteti.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "ifc/IzvozIfc.h"

#include <gtest/gtest.h>

#include <functional>

namespace trabion {
namespace {

using test::BezGuida;
using test::Entiteti;
using test::Reference;
using test::SaKljucem;

// Starts from ZadaniUlaz's input, applies the change and runs ProracunGrede. Derived values such
// as the steel grade and the cover therefore come from the design, not from a record edited by
// hand.
std::map<int, std::string> Model(const std::function<void(TUlaz&)>& izmjena) {
    TUlaz U;
    ZadaniUlaz(U);
    izmjena(U);
    TRez R;
    ProracunGrede(U, R);
    return Entiteti(ModelGrede(U, R, '.'));
}

// The property set of that name: its single values and the beam it is related to.
std::vector<std::string> Svojstva(const std::map<int, std::string>& e, const std::string& ime) {
    std::vector<std::string> redovi;
    for (const int s : SaKljucem(e, "IFCPROPERTYSET")) {
        // find(...) != 0 skips every set whose text does not begin with that name, so only the
        // named set's values are gathered. A missing set gives an empty vector.
        if (BezGuida(e.at(s)).find("IFCPROPERTYSET('G',$,'" + ime + "'") != 0)
            continue;
        for (const int v : Reference(e.at(s)))
            redovi.push_back(e.at(v));
        // The relation linking the set to the beam #46 must be the very next entity.
        const std::string veza = BezGuida(e.at(s + 1));
        EXPECT_EQ(veza, "IFCRELDEFINESBYPROPERTIES('G',$,$,$,(#46),#" + std::to_string(s) + ")");
    }
    return redovi;
}

// With exposure, fire resistance, concrete class and steel given, the model gains Pset_BeamCommon
// and Pset_ConcreteElementGeneral. ConcreteCover 53 is 8 more than the 45 reported at the links,
// which is cnom.
TEST(TrajnostIfc, SkupoviSvojstavaKadSuZadani) {
    const auto e = Model([](TUlaz& U) {
        U.RazredIzlozenosti = "XD1";
        U.RazredBetona = 4;
        U.cnom = 45;
        U.Pozar = 120;
        U.fyk = 550;
        U.RazredCelika = "C";
    });
    EXPECT_EQ(
        Svojstva(e, "Pset_BeamCommon"),
        (std::vector<std::string>{"IFCPROPERTYSINGLEVALUE('FireRating',$,IFCLABEL('R120'),$)"}));
    EXPECT_EQ(Svojstva(e, "Pset_ConcreteElementGeneral"),
              (std::vector<std::string>{
                  "IFCPROPERTYSINGLEVALUE('ExposureClass',$,IFCLABEL('XD1'),$)",
                  "IFCPROPERTYSINGLEVALUE('StructuralClass',$,IFCLABEL('S3'),$)",
                  "IFCPROPERTYSINGLEVALUE('ConcreteCover',$,IFCPOSITIVELENGTHMEASURE(53.0000),$)",
                  "IFCPROPERTYSINGLEVALUE('ConcreteCoverAtLinks',$,IFCPOSITIVELENGTHMEASURE(45."
                  "0000),$)"}));
    std::vector<std::string> materijali;
    for (const int m : SaKljucem(e, "IFCMATERIAL"))
        materijali.push_back(e.at(m));
    // fyk 550 with class "C" gives the grade B550C, both for the steel material and for every bar.
    EXPECT_EQ(materijali, (std::vector<std::string>{"IFCMATERIAL('C40/50',$,'Concrete')",
                                                    "IFCMATERIAL('B550C',$,'Steel')"}));
    for (const int s : SaKljucem(e, "IFCREINFORCINGBAR"))
        EXPECT_NE(e.at(s).find(",'B550C',"), std::string::npos);
}

// A service life alone adds neither set, leaving only the beam's own property set.
TEST(TrajnostIfc, BezSkupovaKadNisuZadani) {
    const auto e = Model([](TUlaz& U) { U.VijekUporabe = 100; });
    EXPECT_EQ(SaKljucem(e, "IFCPROPERTYSET").size(), 1u);
}

} // namespace
} // namespace trabion
