// Bar positions in the section and the bar schedule.
#include "Primjeri.h"

#include "engine/Iskaz.h"

#include <gtest/gtest.h>

using namespace trabion;
using test::Proracunaj;
using test::Zadani;

// RasporedSipki returns through its output parameters: the depths of the two bottom rows and the
// top row, and the horizontal positions in each. The three bottom bars sit at 4.4, 15 and 25.6,
// spaced 10.6 apart and symmetric about 15, the middle of the 30 cm web.
TEST(RasporedSipki, ZadanaGreda) {
    const TUlaz U = Zadani();
    const TRez R = Proracunaj(U);
    double y1, y2, yGor;
    TNizD x1, x2, xGor;
    RasporedSipki(U, R, y1, y2, yGor, x1, x2, xGor);
    EXPECT_NEAR(y1, 45.6, 1e-12);
    EXPECT_DOUBLE_EQ(y1, R.d); // one row: the design depth
    EXPECT_NEAR(yGor, 3.9, 1e-12);
    ASSERT_EQ(x1.size(), 3u);
    EXPECT_NEAR(x1[0], 4.4, 1e-12);
    EXPECT_NEAR(x1[1], 15.0, 1e-12);
    EXPECT_NEAR(x1[2], 25.6, 1e-12);
    EXPECT_TRUE(x2.empty());
    // The second row is empty here, yet its depth is still given. The test expects it one 2.2 cm
    // bar and one 2.2 cm gap above the first row.
    EXPECT_NEAR(y2, 45.6 - 2.2 - 2.2, 1e-12);
    ASSERT_EQ(xGor.size(), 2u);
    // The top bars are symmetric too: 26.1 = 30 − 3.9.
    EXPECT_NEAR(xGor[0], 3.9, 1e-12);
    EXPECT_NEAR(xGor[1], 26.1, 1e-12);
}

// These inputs force a second row of three bars. The row depths, weighted by bar count, must
// average to the design depth R.d, so the drawn bars and the design agree.
TEST(RasporedSipki, DvaRedaDajuProjektnuDubinu) {
    const TUlaz U = Zadani([](TUlaz& U) {
        U.bsup = 15;
        U.g = 60;
    });
    const TRez R = Proracunaj(U);
    ASSERT_EQ(R.nRed2, 3);
    double y1, y2, yGor;
    TNizD x1, x2, xGor;
    RasporedSipki(U, R, y1, y2, yGor, x1, x2, xGor);
    EXPECT_NEAR((R.nRed1 * y1 + R.nRed2 * y2) / (R.nRed1 + R.nRed2), R.d, 1e-12);
    EXPECT_EQ(x2.size(), 3u);
}

// x2 and xGor start filled, to show that each call clears the outputs rather than appending to
// them. A lone bar goes to the web's middle, 15 of 30.
TEST(RasporedSipki, JednaSipkaUSrediniRebra) {
    const TUlaz U = Zadani();
    TRez R;
    R.fiSpone = 8;
    R.fiDonja = 16;
    R.nRed1 = 1;
    R.nGornja = 0;
    double y1, y2, yGor;
    TNizD x1, x2 = {1, 2}, xGor = {3};
    RasporedSipki(U, R, y1, y2, yGor, x1, x2, xGor);
    ASSERT_EQ(x1.size(), 1u);
    EXPECT_EQ(x1[0], 15);
    EXPECT_TRUE(x2.empty());
    EXPECT_TRUE(xGor.empty());
}

// Positions come in order: bottom bars, top bars, stirrups. For shape 1 the length is A + 2·B, as
// in 555 + 2·45 = 645 and 551 + 2·43 = 637. For the stirrup it is 2·(A + B) + 2·C = 2·(25 + 45) +
// 2·8 = 156.
TEST(IskazArmature, ZadanaGreda) {
    const TRez R = Proracunaj(Zadani());
    const TPozicija& p1 = R.Pozicije[0];
    EXPECT_EQ(p1.Broj, 1);
    EXPECT_EQ(p1.Promjer, 22);
    EXPECT_EQ(p1.Komada, 3);
    EXPECT_EQ(p1.Oblik, 1);
    EXPECT_EQ(p1.A, 555);
    EXPECT_EQ(p1.B, 45);
    EXPECT_EQ(p1.Duljina, 645);
    EXPECT_EQ(p1.Naziv, "donja armatura");
    const TPozicija& p2 = R.Pozicije[1];
    EXPECT_EQ(p2.A, 551);
    EXPECT_EQ(p2.B, 43);
    EXPECT_EQ(p2.Duljina, 637);
    EXPECT_EQ(p2.Naziv, "gornja armatura");
    const TPozicija& p3 = R.Pozicije[2];
    EXPECT_EQ(p3.Komada, 17);
    EXPECT_EQ(p3.Oblik, 2);
    EXPECT_EQ(p3.A, 25);
    EXPECT_EQ(p3.B, 45);
    EXPECT_EQ(p3.C, 8);
    EXPECT_EQ(p3.Duljina, 156);
    EXPECT_EQ(p3.Naziv, "spone");
    EXPECT_NEAR(R.MasaArmature, 79.58, 5e-3);
    EXPECT_DOUBLE_EQ(R.Vbeton, 0.504);
    EXPECT_DOUBLE_EQ(R.Oplata, 4.5);
}

namespace {

TRez ZaIskaz(double Lgrede, int fiSpone) {
    TRez R;
    R.Lgrede = Lgrede;
    R.fiDonja = 20;
    R.nDonja = 2;
    R.fiGornja = 12;
    R.nGornja = 2;
    R.fiSpone = fiSpone;
    R.nSpona = 1;
    return R;
}

} // namespace

// Halves of a centimetre go to the even number; cut lengths go up unless within 1e-6.
TEST(IskazArmature, Zaokruzivanja) {
    TUlaz U = Zadani();
    U.cnom = 25;
    // As the comments show, A is Lgrede − 5. Halves go to the even centimetre, so 550.5 becomes
    // 550 and 551.5 becomes 552.
    TRez R = ZaIskaz(555.5, 8); // A = 550.5
    IskazArmature(U, R);
    EXPECT_EQ(R.Pozicije[0].A, 550);
    R = ZaIskaz(556.5, 8); // A = 551.5
    IskazArmature(U, R);
    EXPECT_EQ(R.Pozicije[0].A, 552);

    // A web this close to 25 gives a stirrup of 146.000000001 cm. That is within 1e-6 of 146, so
    // it is not rounded up. With 25.005 the length is 146.01, which goes up to 147.
    U.bw = 25.0000000005; // stirrup 2·(20 + 45) + 2·8 = 146.000000001
    R = ZaIskaz(600, 8);
    IskazArmature(U, R);
    EXPECT_EQ(R.Pozicije[2].Duljina, 146);
    U.bw = 25.005;
    IskazArmature(U, R);
    EXPECT_EQ(R.Pozicije[2].Duljina, 147);
    U.bw = 30;
    // The hook C is 10φ, so 12 mm stirrups give 12 cm, where 8 mm ones give the default 8.
    R = ZaIskaz(600, 12); // hook of 12 mm stirrups: 10φ = 12 cm
    IskazArmature(U, R);
    EXPECT_EQ(R.Pozicije[2].C, 12);
}

TEST(IskazArmature, BetonSamoIspodPloce) {
    // With hf 49 the expected figures count only 1 cm of web below the flange. The volume is 30 ×
    // 1 × 560 cm³, divided by 1e6 to give m³. The formwork takes both 1 cm sides plus the 30 cm
    // bottom.
    const TUlaz U = Zadani([](TUlaz& U) { U.hf = 49; });
    TRez R = ZaIskaz(560, 8);
    IskazArmature(U, R);
    EXPECT_DOUBLE_EQ(R.Vbeton, 30 * 1 * 560 / 1e6);
    EXPECT_DOUBLE_EQ(R.Oplata, (2 * 1 + 30) * 100 * 5.0 / 10000);
}
