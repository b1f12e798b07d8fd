#include "cli/Json.h"

#include "projekt/JsonUlaza.h"

namespace trabion {

namespace {

using Json = nlohmann::ordered_json;

Json JsonSekcije(const TNeraspucan& s) {
    return {{"A", s.A}, {"yc", s.yc}, {"I", s.I}, {"S", s.S}};
}

Json JsonSekcije(const TRaspucan& s) {
    return {{"x", s.x}, {"I", s.I}, {"S", s.S}};
}

Json JsonPozicija(const std::array<TPozicija, 6>& pozicije) {
    Json lista = Json::array();
    for (const TPozicija& p : pozicije)
        lista.push_back({{"Broj", p.Broj},
                         {"Promjer", p.Promjer},
                         {"Komada", p.Komada},
                         {"Oblik", p.Oblik},
                         {"A", p.A},
                         {"B", p.B},
                         {"C", p.C},
                         {"Duljina", p.Duljina},
                         {"Naziv", p.Naziv}});
    return lista;
}

} // namespace

Json JsonProracuna(const TUlaz& U, const TRez& R) {
    const Json u = JsonUlaza(U);
    Json r;
    r["Leff"] = R.Leff;
    r["ai"] = R.ai;
    r["Lgrede"] = R.Lgrede;
    r["l0"] = R.l0;
    r["beff1"] = R.beff1;
    r["beff2"] = R.beff2;
    r["beff"] = R.beff;
    r["b"] = R.b;
    r["hfRac"] = R.hfRac;
    r["Ac"] = R.Ac;
    r["u"] = R.u;
    r["h0"] = R.h0;
    r["gVl"] = R.gVl;
    r["gUk"] = R.gUk;
    r["fck"] = R.fck;
    r["fcd"] = R.fcd;
    r["fyd"] = R.fyd;
    r["fcm"] = R.fcm;
    r["fctm"] = R.fctm;
    r["fctk005"] = R.fctk005;
    r["fctd"] = R.fctd;
    r["Ecm"] = R.Ecm;
    r["nu1"] = R.nu1;
    r["pEd"] = R.pEd;
    r["MEd"] = R.MEd;
    r["VEd"] = R.VEd;
    r["VEdLez"] = R.VEdLez;
    r["VEdRed"] = R.VEdRed;
    r["Mk"] = R.Mk;
    r["Mqp"] = R.Mqp;
    r["d"] = R.d;
    r["a"] = R.a;
    r["d2"] = R.d2;
    r["dGor"] = R.dGor;
    r["muEd"] = R.muEd;
    r["omega"] = R.omega;
    r["x"] = R.x;
    r["zM"] = R.zM;
    r["xi"] = R.xi;
    r["BlokUPloci"] = R.BlokUPloci;
    r["DonjaNeStane"] = R.DonjaNeStane;
    r["GornjaNeStane"] = R.GornjaNeStane;
    r["Ff"] = R.Ff;
    r["Mf"] = R.Mf;
    r["muEdW"] = R.muEdW;
    r["Dvostruko"] = R.Dvostruko;
    r["Mlim"] = R.Mlim;
    r["sigmaS2"] = R.sigmaS2;
    r["epsS2"] = R.epsS2;
    r["As2Tlak"] = R.As2Tlak;
    r["As1"] = R.As1;
    r["AsMin"] = R.AsMin;
    r["AsMax"] = R.AsMax;
    r["AsReq"] = R.AsReq;
    r["nDonja"] = R.nDonja;
    r["fiDonja"] = R.fiDonja;
    r["nRed1"] = R.nRed1;
    r["nRed2"] = R.nRed2;
    r["fiMax"] = R.fiMax;
    r["AsDonja"] = R.AsDonja;
    r["MEdS"] = R.MEdS;
    r["muS"] = R.muS;
    r["omegaS"] = R.omegaS;
    r["AsLezaj"] = R.AsLezaj;
    r["As2Req"] = R.As2Req;
    r["nGornja"] = R.nGornja;
    r["fiGornja"] = R.fiGornja;
    r["AsGornja"] = R.AsGornja;
    r["fiSpone"] = R.fiSpone;
    r["nKrakova"] = R.nKrakova;
    r["Asw"] = R.Asw;
    r["zV"] = R.zV;
    r["k"] = R.k;
    r["rhoL"] = R.rhoL;
    r["vMin"] = R.vMin;
    r["CRdc"] = R.CRdc;
    r["VRdc1"] = R.VRdc1;
    r["VRdcMin"] = R.VRdcMin;
    r["VRdc"] = R.VRdc;
    r["cotTheta"] = R.cotTheta;
    r["theta"] = R.theta;
    r["VRdMax"] = R.VRdMax;
    r["rhoWMin"] = R.rhoWMin;
    r["slMax"] = R.slMax;
    r["sRhoMin"] = R.sRhoMin;
    r["sReq"] = R.sReq;
    r["MinPoprecna"] = R.MinPoprecna;
    r["sLezaj"] = R.sLezaj;
    r["sSredina"] = R.sSredina;
    r["LZona"] = R.LZona;
    r["VRdsSredina"] = R.VRdsSredina;
    r["nSponaZona"] = R.nSponaZona;
    r["nSponaSredina"] = R.nSponaSredina;
    r["nSpona"] = R.nSpona;
    r["xSpona"] = R.xSpona;
    r["FE"] = R.FE;
    r["sigmaSd"] = R.sigmaSd;
    r["fbd"] = R.fbd;
    r["lbRqd"] = R.lbRqd;
    r["lbMin"] = R.lbMin;
    r["lbdRavno"] = R.lbdRavno;
    r["lbd"] = R.lbd;
    r["lRaspolozivo"] = R.lRaspolozivo;
    r["pLezaj"] = R.pLezaj;
    r["alfa5"] = R.alfa5;
    r["Kuka"] = R.Kuka;
    r["hVilice"] = R.hVilice;
    r["phi0"] = R.phi0;
    r["phi"] = R.phi;
    r["t0Kor"] = R.t0Kor;
    r["phiRH"] = R.phiRH;
    r["betaFcm"] = R.betaFcm;
    r["betaT0"] = R.betaT0;
    r["kh"] = R.kh;
    r["betaRH"] = R.betaRH;
    r["epsCd0"] = R.epsCd0;
    r["epsCd"] = R.epsCd;
    r["epsCa"] = R.epsCa;
    r["epsCs"] = R.epsCs;
    r["EcEff"] = R.EcEff;
    r["alfaE"] = R.alfaE;
    r["alfaEEff"] = R.alfaEEff;
    r["SekI"] = JsonSekcije(R.SekI);
    r["SekIEff"] = JsonSekcije(R.SekIEff);
    r["SekII"] = JsonSekcije(R.SekII);
    r["SekIIEff"] = JsonSekcije(R.SekIIEff);
    r["Mcr"] = R.Mcr;
    r["sigmaC"] = R.sigmaC;
    r["sigmaS"] = R.sigmaS;
    r["sigmaCqp"] = R.sigmaCqp;
    r["sigmaSqp"] = R.sigmaSqp;
    r["Raspucan"] = R.Raspucan;
    r["hcef"] = R.hcef;
    r["AcEff"] = R.AcEff;
    r["rhoPEff"] = R.rhoPEff;
    r["c"] = R.c;
    r["sSipki"] = R.sSipki;
    r["epsSmCm"] = R.epsSmCm;
    r["srMax"] = R.srMax;
    r["wk"] = R.wk;
    r["rI"] = R.rI;
    r["rII"] = R.rII;
    r["zeta"] = R.zeta;
    r["rM"] = R.rM;
    r["rCsI"] = R.rCsI;
    r["rCsII"] = R.rCsII;
    r["rCs"] = R.rCs;
    r["rTot"] = R.rTot;
    r["Progib"] = R.Progib;
    r["ProgibDop"] = R.ProgibDop;
    r["BrojPozicija"] = R.BrojPozicija;
    r["Pozicije"] = JsonPozicija(R.Pozicije);
    r["Vbeton"] = R.Vbeton;
    r["Oplata"] = R.Oplata;
    r["MasaArmature"] = R.MasaArmature;
    r["SavijanjeOK"] = R.SavijanjeOK;
    r["PoprecnaOK"] = R.PoprecnaOK;
    r["SidrenjeOK"] = R.SidrenjeOK;
    r["NaprezanjaOK"] = R.NaprezanjaOK;
    r["PukotineOK"] = R.PukotineOK;
    r["ProgibOK"] = R.ProgibOK;
    r["Upozorenja"] = R.Upozorenja;
    return {{"ulaz", u}, {"rez", r}};
}

} // namespace trabion
