#include "drawing/Presjek.h"
#include "drawing/DxfRisac.h"
#include "markup/SirinaZnakova.h"
#include "markup/Tekst.h"
#include "testsupport/Primjeri.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace trabion;

namespace {

TSnimljenaSlika Presjek(const TUlaz& U, const TRez& R, char sep = '.') {
    TSnimajuciRisac d(760, 640);
    CrtajPresjek(d, {0, 0, 760, 640}, U, R, "PRESJEK A-A", 20, sep);
    return d.Slika;
}

std::vector<std::string> Opisi(const TSnimljenaSlika& s) {
    std::vector<std::string> o;
    for (const TPoziv& p : s.Pozivi)
        o.push_back(Opis(p));
    return o;
}

bool Ima(const TSnimljenaSlika& s, const std::string& opis) {
    const auto o = Opisi(s);
    return std::find(o.begin(), o.end(), opis) != o.end();
}

template <class T> std::vector<T> Svi(const TSnimljenaSlika& s) {
    std::vector<T> v;
    for (const TPoziv& p : s.Pozivi)
        if (const T* t = std::get_if<T>(&p.Oblik))
            v.push_back(*t);
    return v;
}

const TPoziv* NadjiPozivTeksta(const TSnimljenaSlika& s, const std::string& tekst) {
    for (const TPoziv& p : s.Pozivi)
        if (const auto* t = std::get_if<poziv::Tekst>(&p.Oblik); t && t->Sadrzaj == tekst)
            return &p;
    return nullptr;
}

} // namespace

TEST(CrtajPresjek, RectangularScreenPictureFitting) {
    TUlaz U;
    TRez R;
    test::PravokutniPrimjer(U, R);
    const TSnimljenaSlika s = Presjek(U, R);
    const auto o = Opisi(s);
    // Title first, then the concrete: x 228..466, y 84..560.
    ASSERT_GE(o.size(), 2u);
    EXPECT_EQ(o[0], "Tekst 380 16 p=1 h=25 bold RGB(0,0,0) \"PRESJEK A-A\"");
    EXPECT_EQ(o[1], "Poligon 228,84 466,84 466,560 228,560");
    EXPECT_EQ(s.Pozivi[1].Stanje,
              (TStanjeRisaca{RGB(0, 0, 0), 2, false, true, RGB(235, 235, 235), "BETON"}));
    EXPECT_EQ(s.Pozivi[0].Stanje.Sloj, "TEKST");
    // Stirrup on its centre line (c 2.5 + fs/2 0.4 = 2.9 cm in), pen rnd(0.8 s) = 6, corner
    // rnd(1.6 s) = 13; hooks k = rnd(min(8, 6) s 0.6) = 29.
    EXPECT_EQ(o[2], "ZaobljeniPravokutnik 251 107 443 537 13");
    EXPECT_EQ(s.Pozivi[2].Stanje.Debljina, 6);
    EXPECT_EQ(s.Pozivi[2].Stanje.Sloj, "ARMATURA");
    EXPECT_EQ(o[3], "Linija 251 120 280 149");
    EXPECT_EQ(o[4], "Linija 264 107 293 136");
    // Bars: 3 Ø22 at depth 55.6 (radius rnd(1.1 s) = 9), 2 Ø12 at 3.9 (radius 5).
    EXPECT_EQ(o[5], "Krug 263 525 9");
    EXPECT_EQ(o[6], "Krug 347 525 9");
    EXPECT_EQ(o[7], "Krug 431 525 9");
    EXPECT_EQ(o[8], "Krug 259 115 5");
    EXPECT_EQ(o[9], "Krug 435 115 5");
    EXPECT_EQ(s.Pozivi[5].Stanje.BojaIspune, RGB(32, 32, 32));
    // Marks in one column at xm = 466 + 30.
    EXPECT_EQ(o[10], "Linija 435 115 492 115");
    EXPECT_EQ(s.Pozivi[10].Stanje,
              (TStanjeRisaca{RGB(192, 0, 0), 1, false, false, RGB(255, 255, 255), "OZNAKE"}));
    EXPECT_EQ(o[11], "Krug 511 115 15");
    EXPECT_EQ(o[13], "Tekst 532 115 p=0 h=20 RGB(0,0,0) \"2{fi}12\"");
    EXPECT_EQ(o[14], "Linija 443 298 492 298");
    EXPECT_EQ(o[17], "Tekst 532 298 p=0 h=20 RGB(0,0,0) \"{fi}8/10 {crta} 20\"");
    EXPECT_EQ(o[18], "Linija 431 525 492 541");
    EXPECT_EQ(o[21], "Tekst 532 541 p=0 h=20 RGB(0,0,0) \"3{fi}22\"");
    // Dimensions: bw below, h on the left; no flange dimensions.
    EXPECT_EQ(o[22], "Linija 228 592 466 592");
    EXPECT_EQ(o[27], "Tekst 347 578 p=1 h=20 RGB(0,0,0) \"30\"");
    EXPECT_EQ(o[28], "Linija 178 84 178 560");
    EXPECT_EQ(o[33], "Tekst 164 322 p=1 h=20 okomito RGB(0,0,0) \"60\"");
    // The note, on the layer of the last dimension.
    ASSERT_EQ(o.size(), 35u);
    EXPECT_EQ(o[34], "Tekst 380 626 p=1 h=17 RGB(0,0,0) "
                     "\"C20/25  {crta}  B500B  {crta}  c = 25 mm  {crta}  mjere u cm\"");
    EXPECT_EQ(s.Pozivi[34].Stanje.Sloj, "KOTE");
    EXPECT_EQ(NadjiPozivTeksta(s, "beff = 30"), nullptr);
    EXPECT_TRUE(Svi<poziv::Polilinija>(s).empty());
}

TEST(CrtajPresjek, TSectionCutsAndBreaksTheFlange) {
    TUlaz U;
    TRez R;
    test::TPrimjer60(U, R);
    const TSnimljenaSlika s = Presjek(U, R);
    // Overhangs 60 -> drawn 36 (Lmax = 0.6 h); s = 506 / 102; x0 = 273, y0 = 173.
    const auto poligoni = Svi<poziv::Poligon>(s);
    ASSERT_EQ(poligoni.size(), 1u);
    EXPECT_EQ(poligoni[0].Tocke, (std::vector<TTocka>{{94, 173},
                                                      {600, 173},
                                                      {600, 247},
                                                      {422, 247},
                                                      {422, 471},
                                                      {273, 471},
                                                      {273, 247},
                                                      {94, 247}}));
    const auto prekidi = Svi<poziv::Polilinija>(s);
    ASSERT_EQ(prekidi.size(), 2u);
    // yt = 165, yb = 255, ym = 210.
    EXPECT_EQ(
        prekidi[0].Tocke,
        (std::vector<TTocka>{{94, 165}, {94, 204}, {100, 207}, {88, 213}, {94, 216}, {94, 255}}));
    EXPECT_EQ(prekidi[1].Tocke.front(), (TTocka{600, 165}));
    // The flange dimension spans the drawn flange but reads the real beff.
    EXPECT_TRUE(Ima(s, "Linija 94 141 600 141"));
    ASSERT_NE(NadjiPozivTeksta(s, "beff = 150"), nullptr);
    EXPECT_NE(NadjiPozivTeksta(s, "15"), nullptr); // flange thickness
    // Position 2 stands above the flange for a T.
    EXPECT_TRUE(Ima(s, "Tekst 666 153 p=0 h=20 RGB(0,0,0) \"2{fi}12\""));
}

TEST(CrtajPresjek, HalfTHasNoRightOverhang) {
    TUlaz U;
    TRez R;
    test::PoluTPrimjer(U, R);
    const TSnimljenaSlika s = Presjek(U, R);
    const auto poligoni = Svi<poziv::Poligon>(s);
    ASSERT_EQ(poligoni.size(), 1u);
    ASSERT_EQ(poligoni[0].Tocke.size(), 6u);
    // No right overhang: the top right corner is the web's.
    EXPECT_EQ(poligoni[0].Tocke[1].x, poligoni[0].Tocke[2].x);
    EXPECT_EQ(Svi<poziv::Polilinija>(s).size(), 1u); // 83 cm cut to 30: left break only
    EXPECT_EQ(Svi<poziv::Polilinija>(s)[0].Tocke[0].x, poligoni[0].Tocke[0].x);
    EXPECT_NE(NadjiPozivTeksta(s, "beff = 113"), nullptr);
    EXPECT_NE(NadjiPozivTeksta(s, "20"), nullptr);
    // Position 2 at the top bars' depth (not above the flange).
    const auto krugovi = Svi<poziv::Krug>(s);
    EXPECT_NE(NadjiPozivTeksta(s, "2{fi}12"), nullptr);
    EXPECT_EQ(std::get<poziv::Tekst>(NadjiPozivTeksta(s, "2{fi}12")->Oblik).y, krugovi[3].y);
}

TEST(CrtajPresjek, UncutFlangeHasNoBreakLine) {
    TUlaz U;
    TRez R;
    test::TPrimjer60(U, R);
    R.beff1 = R.beff2 = 20;
    R.beff = 70;
    EXPECT_TRUE(Svi<poziv::Polilinija>(Presjek(U, R)).empty());
    // A given effective width splits equally.
    U.beffZad = 170;
    R.beff = 170;
    EXPECT_EQ(Svi<poziv::Polilinija>(Presjek(U, R)).size(), 2u);
}

TEST(CrtajPresjek, EqualSpacingsGiveOneSpacing) {
    TUlaz U;
    TRez R;
    test::ZadaniPrimjer(U, R);
    R.sLezaj = R.sSredina = 17.5;
    const TSnimljenaSlika s = Presjek(U, R, ',');
    EXPECT_NE(NadjiPozivTeksta(s, "{fi}8/17,5"), nullptr);
    EXPECT_NE(NadjiPozivTeksta(s, "beff = 196"), nullptr);
}

TEST(CrtajPresjek, SecondRowAndThinBarsAndStirrup) {
    TUlaz U;
    TRez R;
    test::PravokutniPrimjer(U, R);
    R.nDonja = 5;
    R.nRed1 = 3;
    R.nRed2 = 2;
    R.fiDonja = 12;
    R.fiGornja = 12;
    R.fiSpone = 8;
    const TSnimljenaSlika veliki = Presjek(U, R);
    EXPECT_EQ(Svi<poziv::Krug>(veliki).size(), 5u + 2u + 3u); // 3 marks
    // On a small rectangle the bars keep a radius of 3 and the stirrup a pen of 2.
    TSnimajuciRisac d;
    CrtajPresjek(d, {0, 0, 300, 300}, U, R, "x", 10, '.');
    for (const TPoziv& p : d.Slika.Pozivi) {
        if (const auto* k = std::get_if<poziv::Krug>(&p.Oblik); k && p.Stanje.Sloj == "ARMATURA") {
            EXPECT_EQ(k->r, 3);
        }
        if (std::holds_alternative<poziv::ZaobljeniPravokutnik>(p.Oblik)) {
            EXPECT_EQ(p.Stanje.Debljina, 2);
        }
    }
}

namespace {

TTocka Pomakni(TTocka t, int dx, int dy) {
    return {t.x + dx, t.y + dy};
}

// The call moved by (dx, dy): every point of a shape and the anchor of a text.
TPoziv Pomaknut(TPoziv p, int dx, int dy) {
    std::visit(
        [&](auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, poziv::Linija>) {
                c.x1 += dx, c.x2 += dx, c.y1 += dy, c.y2 += dy;
            } else if constexpr (std::is_same_v<T, poziv::ZaobljeniPravokutnik>) {
                c.x1 += dx, c.x2 += dx, c.y1 += dy, c.y2 += dy;
            } else if constexpr (std::is_same_v<T, poziv::Polilinija> ||
                                 std::is_same_v<T, poziv::Poligon>) {
                for (TTocka& t : c.Tocke)
                    t = Pomakni(t, dx, dy);
            } else if constexpr (std::is_same_v<T, poziv::Krug> ||
                                 std::is_same_v<T, poziv::Tekst>) {
                c.x += dx, c.y += dy;
            }
        },
        p.Oblik);
    return p;
}

} // namespace

TEST(CrtajPresjek, ShiftedRectangleShiftsEveryCall) {
    using Primjer = void (*)(TUlaz&, TRez&);
    for (Primjer primjer : {Primjer{test::ZadaniPrimjer}, Primjer{test::PravokutniPrimjer},
                            Primjer{test::PoluTPrimjer}}) {
        TUlaz U;
        TRez R;
        primjer(U, R);
        TSnimajuciRisac uIshodistu, pomaknut;
        CrtajPresjek(uIshodistu, {0, 0, 760, 640}, U, R, "PRESJEK A-A", 18, '.');
        CrtajPresjek(pomaknut, {101, 203, 861, 843}, U, R, "PRESJEK A-A", 18, '.');
        const auto& a = uIshodistu.Slika.Pozivi;
        const auto& b = pomaknut.Slika.Pozivi;
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(Opis(b[i]), Opis(Pomaknut(a[i], 101, 203))) << i;
    }
}

TEST(MetafilePresjeka, PictureOfTheSection) {
    TUlaz U;
    TRez R;
    test::ZadaniPrimjer(U, R);
    const TSnimljenaSlika s = MetafilePresjeka(U, R, '.');
    EXPECT_EQ(s.Sirina, 760);
    EXPECT_EQ(s.Visina, 640);
    ASSERT_FALSE(s.Pozivi.empty());
    EXPECT_EQ(Opis(s.Pozivi[0]), "ObrisiPozadinu 760 640");
    const TSnimljenaSlika samo = Presjek(U, R);
    EXPECT_EQ(std::vector<TPoziv>(s.Pozivi.begin() + 1, s.Pozivi.end()), samo.Pozivi);
}

TEST(CrtajPresjek, ThroughTheDxfDrawer) {
    TUlaz U;
    TRez R;
    test::ZadaniPrimjer(U, R);
    TDxfRisac d(640, 0.25);
    CrtajPresjek(d, {0, 0, 760, 640}, U, R, "PRESJEK A-A", 20, '.');
    const auto& l = d.Linije;
    // The note is the last entity, on "KOTE", with the en dashes as '-'.
    const auto zadnji = std::find(l.rbegin(), l.rend(), "TEXT");
    ASSERT_NE(zadnji, l.rend());
    const auto i = static_cast<std::size_t>(l.rend() - zadnji) - 1;
    EXPECT_EQ(l[i + 2], "KOTE");
    EXPECT_EQ(l[i + 14], "C20/25  -  B500B  -  c = 25 mm  -  mjere u cm");
    EXPECT_NE(std::find(l.begin(), l.end(), "%%c8/30"), l.end());
}

// A wide T with two stirrup spacings: the mark texts would run past the right edge, so the
// section moves left until the widest ends inside, in the picture and in any rectangle.
TEST(CrtajPresjek, MarkTextsStayInsideAWideSection) {
    const TPravokutnik okviri[] = {{0, 0, 760, 640}, {700, 500, 1300, 1060}};
    for (const TPravokutnik& p : okviri) {
        const int th = p.Lijevo == 0 ? 20 : 18;
        SCOPED_TRACE(th);
        TUlaz U;
        TRez R;
        test::ZadaniPrimjer(U, R);
        const auto crtaj = [&] {
            TSnimajuciRisac d(p.Desno, p.Dolje);
            CrtajPresjek(d, p, U, R, "PRESJEK A-A", th, '.');
            return d.Slika;
        };
        const TSnimljenaSlika jedan = crtaj(); // "{fi}8/30" fits
        R.sLezaj = 17.5;
        const TSnimljenaSlika dva = crtaj();

        const TPoziv* spone = NadjiPozivTeksta(dva, "{fi}8/17.5 {crta} 30");
        ASSERT_NE(spone, nullptr);
        const auto& t = std::get<poziv::Tekst>(spone->Oblik);
        double sirina = 0;
        for (char16_t c : PretvoriTekst(t.Sadrzaj))
            sirina += SirinaZnaka(c, false) * th;
        EXPECT_LE(t.x + sirina, p.Desno);
        // the whole column of marks moved with the section
        const auto& t1 = std::get<poziv::Tekst>(NadjiPozivTeksta(jedan, "{fi}8/30")->Oblik);
        EXPECT_LT(t.x, t1.x);
        EXPECT_EQ(std::get<poziv::Tekst>(NadjiPozivTeksta(dva, "3{fi}22")->Oblik).x, t.x);
        EXPECT_LT(Svi<poziv::Poligon>(dva)[0].Tocke[1].x, Svi<poziv::Poligon>(jedan)[0].Tocke[1].x);
        // the text that fits ended inside without any move
        double sirina1 = 0;
        for (char16_t c : PretvoriTekst(t1.Sadrzaj))
            sirina1 += SirinaZnaka(c, false) * th;
        EXPECT_LE(t1.x + sirina1, p.Desno);
    }
}
