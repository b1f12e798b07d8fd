/*
 * Supplies beam inputs and design results for tests. It offers random valid inputs drawn through
 * caller-given generators, the default input with an optional change, designs computed by the
 * engine, and result records filled by hand. The hand-filled variants start from ZadaniPrimjer and
 * override only the fields where they differ, so a change there reaches every variant built on it.
 */
#include "testsupport/Primjeri.h"

#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

namespace trabion::test {

TUlaz SlucajnaGreda(const std::function<double(double, double)>& u,
                    const std::function<int(int, int)>& i) {
    // Starting from the default means every field not drawn below keeps its default value.
    TUlaz U = Zadani();
    U.Presjek = uint8_t(i(0, 2));
    U.Lsv = u(1, 15);
    U.bsup = u(10, 60);
    U.bw = u(15, 200);
    U.h = u(20, 150);
    // The bound uses the h drawn just before; since h is at least 20, the upper bound is at least
    // 10 and stays above 5.
    U.hf = u(5, U.h - 10);
    U.RazmakL = u(0.1, 800);
    U.RazmakD = u(0.1, 800);
    // In about one case in four an explicit effective width is drawn, always at least 1 more than
    // bw; otherwise it is 0.
    U.beffZad = i(0, 3) == 0 ? U.bw + u(1, 300) : 0;
    U.g = u(0, 80);
    U.q = u(0.1, 50);
    U.VlastitaTezina = i(0, 1) == 1;
    U.psi2 = u(0, 1);
    U.RazredBetona = i(0, 6);
    U.cnom = u(15, 80);
    U.dg = u(8, 32);
    U.wmax = u(0.1, 0.4);
    U.ProgibL = u(100, 500);
    U.RH = u(20, 99);
    U.t0 = u(1, 365);
    // i(0, 2) picks one of the three characters of the literal.
    U.KlasaCementa = "SNR"[i(0, 2)];
    U.phiZad = i(0, 3) == 0 ? u(0.5, 4) : 0;
    U.BrojDonjih = i(0, 3) == 0 ? i(2, 20) : 0;
    U.BrojGornjih = i(0, 3) == 0 ? i(2, 10) : 0;
    return U;
}

TUlaz Zadani(const std::function<void(TUlaz&)>& izmjena) {
    TUlaz U;
    ZadaniUlaz(U);
    // An empty function is skipped, so Zadani() is just the default input.
    if (izmjena)
        izmjena(U);
    return U;
}

TRez Proracunaj(const TUlaz& U) {
    TRez R;
    ProracunGrede(U, R);
    return R;
}

TProracun ZadaniProracun() {
    TProracun p;
    ZadaniUlaz(p.U);
    ProracunGrede(p.U, p.R);
    return p;
}

void ZadaniPrimjer(TUlaz& U, TRez& R) {
    ZadaniUlaz(U);
    // Resetting R first means every field not assigned below keeps its default value, not a value
    // left from earlier use. The widths give 196 = 83 + 83 + the 30 cm web.
    R = TRez{};
    R.beff1 = 83;
    R.beff2 = 83;
    R.beff = 196;
    R.hfRac = 20;
    R.nDonja = 3;
    R.fiDonja = 22;
    R.nRed1 = 3;
    R.nRed2 = 0;
    R.nGornja = 2;
    R.fiGornja = 12;
    R.fiSpone = 8;
    R.sLezaj = 30;
    R.sSredina = 30;
    R.Pozicije[2].C = 8;
}

void PravokutniPrimjer(TUlaz& U, TRez& R) {
    ZadaniPrimjer(U, R);
    U.Presjek = 0;
    U.h = 60;
    // With no flange, the effective width equals the 30 cm web.
    R.beff1 = R.beff2 = 0;
    R.beff = 30;
    R.hfRac = 0;
    R.sLezaj = 10;
    R.sSredina = 20;
}

void TPrimjer60(TUlaz& U, TRez& R) {
    ZadaniPrimjer(U, R);
    U.h = 60;
    U.hf = 15;
    R.beff1 = R.beff2 = 60;
    R.beff = 150;
    R.hfRac = 15;
}

void PoluTPrimjer(TUlaz& U, TRez& R) {
    ZadaniPrimjer(U, R);
    U.Presjek = 2;
    R.beff1 = 83;
    R.beff2 = 0;
    // There is only one overhang: 113 = 83 + 30.
    R.beff = 113;
}

void PrimjerNacrta(TUlaz& U, TRez& R) {
    ZadaniUlaz(U);
    U.Presjek = 1;
    U.Lsv = 6.0;
    U.bsup = 25;
    U.bw = 30;
    U.h = 60;
    U.hf = 20;
    U.cnom = 25;
    U.RazredBetona = 1;
    R = TRez{};
    // The beam length is 650 = the 600 cm clear span plus two 25 cm supports; beff 150 = 60 + 60 +
    // bw 30.
    R.Lgrede = 650;
    R.beff1 = R.beff2 = 60;
    R.beff = 150;
    R.hfRac = 20;
    R.nDonja = 4;
    R.fiDonja = 16;
    R.nRed1 = 4;
    R.nRed2 = 0;
    R.nGornja = 2;
    R.fiGornja = 12;
    R.fiSpone = 8;
    R.sLezaj = 10;
    R.sSredina = 20;
    R.LZona = 90;
    R.nSponaZona = 9;
    R.nSponaSredina = 16;
    R.nSpona = 34;
    // The stirrup positions are 9 at 30..110 every 10 in the left 90 cm zone, 16 at 145..445 every
    // 20 in the middle, and 9 at 540..620 every 10 on the right. That makes 34 in all, matching
    // nSpona.
    for (int i = 0; i < 9; ++i)
        R.xSpona.push_back(30 + 10 * i);
    for (int i = 0; i < 16; ++i)
        R.xSpona.push_back(145 + 20 * i);
    for (int i = 8; i >= 0; --i)
        R.xSpona.push_back(620 - 10 * i);
    R.BrojPozicija = 3;
    R.Pozicije[0] = {1, 16, 4, 1, 645, 55, 0, 755, "donja armatura"};
    R.Pozicije[1] = {2, 12, 2, 1, 642, 53, 0, 748, "gornja armatura"};
    R.Pozicije[2] = {3, 8, 34, 2, 25, 55, 8, 176, "spone"};
    R.Vbeton = 0.78;
    R.Oplata = 6.6;
}

TRez RezultatTGrede() {
    TRez R;
    R.Leff = 5.3;
    R.l0 = 530;
    R.beff1 = 83;
    R.beff2 = 83;
    R.beff = 196;
    R.b = 196;
    R.Ac = 4820;
    R.gVl = 2.25;
    R.gUk = 32.25;
    // The values agree with pEd · Leff² / 8 = 58.5375 · 5.3² / 8 = 205.54 and pEd · Leff / 2 =
    // 155.12.
    R.pEd = 58.5375;
    R.MEd = 205.54;
    R.VEd = 155.12;
    R.Mk = 148.35;
    R.Mqp = 123.77;
    R.fck = 20;
    R.fcd = 1.3333;
    R.fyd = 43.478;
    R.d = 45.6;
    R.a = 4.4;
    R.x = 2.2;
    R.BlokUPloci = true;
    R.AsReq = 10.57;
    R.As1 = 10.57;
    // 3 Ø22 give 3 · π · 2.2² / 4 = 11.40 and 2 Ø12 give 2.2619, each at or just above its
    // required area.
    R.AsDonja = 11.40;
    R.AsMax = 192.8;
    R.nDonja = 3;
    R.fiDonja = 22;
    R.nRed1 = 3;
    R.As2Req = 2.26;
    R.AsGornja = 2.2619;
    R.nGornja = 2;
    R.fiGornja = 12;
    R.fiSpone = 8;
    R.nKrakova = 2;
    R.sLezaj = 15;
    R.sSredina = 30;
    R.LZona = 120;
    R.nSpona = 25;
    R.Raspucan = true;
    R.c = 33;
    R.sSipki = 86;
    R.sigmaC = 6.2;
    R.sigmaCqp = 2.8;
    R.sigmaS = 297;
    R.epsCs = 0.000345;
    R.wk = 0.249;
    R.Progib = 1.34;
    R.BrojPozicija = 3;
    R.Pozicije[0] = {1, 22, 3, 1, 555, 45, 0, 645, "donja armatura"};
    R.Pozicije[1] = {2, 12, 2, 1, 551, 43, 0, 637, "gornja armatura"};
    R.Pozicije[2] = {3, 8, 17, 2, 25, 45, 10, 156, "spone"};
    R.Vbeton = 0.504;
    R.Oplata = 4.5;
    R.SavijanjeOK = R.PoprecnaOK = R.SidrenjeOK = R.NaprezanjaOK = R.PukotineOK = R.ProgibOK = true;
    return R;
}

// Sets every field SlucajnaGreda draws, with the exact digits of that case, so the same design is
// rebuilt; rounding them would give a different beam. Other fields keep whatever U held.
void NajsporijaGreda(TUlaz& U) {
    U.Presjek = 1;
    U.Lsv = 9.0414863047190011;
    U.bsup = 14.941288265399635;
    U.bw = 163.93811712623574;
    U.h = 22.787541761063039;
    U.hf = 10.13701161245495;
    U.RazmakL = 236.69275666612666;
    U.RazmakD = 765.82338724357544;
    U.beffZad = 281.3197135378141;
    U.g = 15.515409652143717;
    U.q = 46.201947715948336;
    U.VlastitaTezina = true;
    U.psi2 = 0.30032480321824551;
    U.RazredBetona = 2;
    U.cnom = 19.017079788027331;
    U.dg = 8.305358337238431;
    U.wmax = 0.21735685921739789;
    U.ProgibL = 101.21446792036295;
    U.RH = 32.486518930643797;
    U.t0 = 210.27280418761075;
    U.KlasaCementa = 'R';
    U.phiZad = 0;
    U.BrojDonjih = 0;
    U.BrojGornjih = 0;
}

} // namespace trabion::test
