/*
 * Builds the JSON record of one design: the input under "ulaz" and the design results under "rez".
 * Keys are kept in insertion order by nlohmann::ordered_json. Section properties become nested
 * objects and the bar positions become an array, through small helpers. JsonLinija prints a record
 * on a single line, which is how one design becomes one JSON line.
 */
#include "cli/Json.h"

#include "projekt/JsonUlaza.h"

namespace trabion {

namespace {

using Json = nlohmann::ordered_json;

// The uncracked overload writes four values. The cracked one below writes three, with x in place
// of A and yc. Overload resolution by type decides which shape each section gets.
Json JsonSekcije(const TNeraspucan& s) {
    return {{"A", s.A}, {"yc", s.yc}, {"I", s.I}, {"S", s.S}};
}

Json JsonSekcije(const TRaspucan& s) {
    return {{"x", s.x}, {"I", s.I}, {"S", s.S}};
}

// All six slots of the fixed array are written, in order, whether or not a slot holds a bar.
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

// For ordered_json, object_t is a vector of key-value pairs. The order of these emplace_back calls
// is therefore the order of the keys in the output. A key added twice would appear twice, since
// nothing here searches for it.
Json JsonProracuna(const TUlaz& U, const TRez& R) {
    // Appended in order without operator[]'s search: each key comes once.
    Json::object_t r;
    // The 162 keys below fit within 200, so the vector never reallocates while it is filled.
    r.reserve(200);
    r.emplace_back("Leff", R.Leff);
    r.emplace_back("ai", R.ai);
    r.emplace_back("Lgrede", R.Lgrede);
    r.emplace_back("l0", R.l0);
    r.emplace_back("beff1", R.beff1);
    r.emplace_back("beff2", R.beff2);
    r.emplace_back("beff", R.beff);
    r.emplace_back("b", R.b);
    r.emplace_back("hfRac", R.hfRac);
    r.emplace_back("Ac", R.Ac);
    r.emplace_back("u", R.u);
    r.emplace_back("h0", R.h0);
    r.emplace_back("gVl", R.gVl);
    r.emplace_back("gUk", R.gUk);
    r.emplace_back("fck", R.fck);
    r.emplace_back("fcd", R.fcd);
    r.emplace_back("fyd", R.fyd);
    r.emplace_back("fcm", R.fcm);
    r.emplace_back("fctm", R.fctm);
    r.emplace_back("fctk005", R.fctk005);
    r.emplace_back("fctd", R.fctd);
    r.emplace_back("Ecm", R.Ecm);
    r.emplace_back("nu1", R.nu1);
    r.emplace_back("pEd", R.pEd);
    r.emplace_back("MEd", R.MEd);
    r.emplace_back("VEd", R.VEd);
    r.emplace_back("VEdLez", R.VEdLez);
    r.emplace_back("VEdRed", R.VEdRed);
    r.emplace_back("Mk", R.Mk);
    r.emplace_back("Mqp", R.Mqp);
    r.emplace_back("d", R.d);
    r.emplace_back("a", R.a);
    r.emplace_back("d2", R.d2);
    r.emplace_back("dGor", R.dGor);
    r.emplace_back("muEd", R.muEd);
    r.emplace_back("omega", R.omega);
    r.emplace_back("x", R.x);
    r.emplace_back("zM", R.zM);
    r.emplace_back("xi", R.xi);
    r.emplace_back("BlokUPloci", R.BlokUPloci);
    r.emplace_back("DonjaNeStane", R.DonjaNeStane);
    r.emplace_back("GornjaNeStane", R.GornjaNeStane);
    r.emplace_back("Ff", R.Ff);
    r.emplace_back("Mf", R.Mf);
    r.emplace_back("muEdW", R.muEdW);
    r.emplace_back("Dvostruko", R.Dvostruko);
    r.emplace_back("Mlim", R.Mlim);
    r.emplace_back("sigmaS2", R.sigmaS2);
    r.emplace_back("epsS2", R.epsS2);
    r.emplace_back("As2Tlak", R.As2Tlak);
    r.emplace_back("As1", R.As1);
    r.emplace_back("AsMin", R.AsMin);
    r.emplace_back("AsMax", R.AsMax);
    r.emplace_back("AsReq", R.AsReq);
    r.emplace_back("nDonja", R.nDonja);
    r.emplace_back("fiDonja", R.fiDonja);
    r.emplace_back("nRed1", R.nRed1);
    r.emplace_back("nRed2", R.nRed2);
    r.emplace_back("fiMax", R.fiMax);
    r.emplace_back("AsDonja", R.AsDonja);
    r.emplace_back("MEdS", R.MEdS);
    r.emplace_back("muS", R.muS);
    r.emplace_back("omegaS", R.omegaS);
    r.emplace_back("AsLezaj", R.AsLezaj);
    r.emplace_back("As2Req", R.As2Req);
    r.emplace_back("nGornja", R.nGornja);
    r.emplace_back("fiGornja", R.fiGornja);
    r.emplace_back("AsGornja", R.AsGornja);
    r.emplace_back("fiSpone", R.fiSpone);
    r.emplace_back("nKrakova", R.nKrakova);
    r.emplace_back("Asw", R.Asw);
    r.emplace_back("zV", R.zV);
    r.emplace_back("k", R.k);
    r.emplace_back("rhoL", R.rhoL);
    r.emplace_back("vMin", R.vMin);
    r.emplace_back("CRdc", R.CRdc);
    r.emplace_back("VRdc1", R.VRdc1);
    r.emplace_back("VRdcMin", R.VRdcMin);
    r.emplace_back("VRdc", R.VRdc);
    r.emplace_back("cotTheta", R.cotTheta);
    r.emplace_back("theta", R.theta);
    r.emplace_back("VRdMax", R.VRdMax);
    r.emplace_back("rhoWMin", R.rhoWMin);
    r.emplace_back("slMax", R.slMax);
    r.emplace_back("sRhoMin", R.sRhoMin);
    r.emplace_back("sReq", R.sReq);
    r.emplace_back("MinPoprecna", R.MinPoprecna);
    r.emplace_back("sLezaj", R.sLezaj);
    r.emplace_back("sSredina", R.sSredina);
    r.emplace_back("LZona", R.LZona);
    r.emplace_back("VRdsSredina", R.VRdsSredina);
    r.emplace_back("nSponaZona", R.nSponaZona);
    r.emplace_back("nSponaSredina", R.nSponaSredina);
    r.emplace_back("nSpona", R.nSpona);
    r.emplace_back("xSpona", R.xSpona);
    r.emplace_back("FE", R.FE);
    r.emplace_back("sigmaSd", R.sigmaSd);
    r.emplace_back("fbd", R.fbd);
    r.emplace_back("lbRqd", R.lbRqd);
    r.emplace_back("lbMin", R.lbMin);
    r.emplace_back("lbdRavno", R.lbdRavno);
    r.emplace_back("lbd", R.lbd);
    r.emplace_back("lRaspolozivo", R.lRaspolozivo);
    r.emplace_back("pLezaj", R.pLezaj);
    r.emplace_back("alfa5", R.alfa5);
    r.emplace_back("Kuka", R.Kuka);
    r.emplace_back("hVilice", R.hVilice);
    r.emplace_back("phi0", R.phi0);
    r.emplace_back("phi", R.phi);
    r.emplace_back("t0Kor", R.t0Kor);
    r.emplace_back("phiRH", R.phiRH);
    r.emplace_back("betaFcm", R.betaFcm);
    r.emplace_back("betaT0", R.betaT0);
    r.emplace_back("kh", R.kh);
    r.emplace_back("betaRH", R.betaRH);
    r.emplace_back("epsCd0", R.epsCd0);
    r.emplace_back("epsCd", R.epsCd);
    r.emplace_back("epsCa", R.epsCa);
    r.emplace_back("epsCs", R.epsCs);
    r.emplace_back("EcEff", R.EcEff);
    r.emplace_back("alfaE", R.alfaE);
    r.emplace_back("alfaEEff", R.alfaEEff);
    // Four section states: uncracked and cracked, each as is and as effective. Each goes through
    // the overload that matches its type.
    r.emplace_back("SekI", JsonSekcije(R.SekI));
    r.emplace_back("SekIEff", JsonSekcije(R.SekIEff));
    r.emplace_back("SekII", JsonSekcije(R.SekII));
    r.emplace_back("SekIIEff", JsonSekcije(R.SekIIEff));
    r.emplace_back("Mcr", R.Mcr);
    r.emplace_back("sigmaC", R.sigmaC);
    r.emplace_back("sigmaS", R.sigmaS);
    r.emplace_back("sigmaCqp", R.sigmaCqp);
    r.emplace_back("sigmaSqp", R.sigmaSqp);
    r.emplace_back("Raspucan", R.Raspucan);
    r.emplace_back("hcef", R.hcef);
    r.emplace_back("AcEff", R.AcEff);
    r.emplace_back("rhoPEff", R.rhoPEff);
    r.emplace_back("c", R.c);
    r.emplace_back("sSipki", R.sSipki);
    r.emplace_back("epsSmCm", R.epsSmCm);
    r.emplace_back("srMax", R.srMax);
    r.emplace_back("wk", R.wk);
    r.emplace_back("rI", R.rI);
    r.emplace_back("rII", R.rII);
    r.emplace_back("zeta", R.zeta);
    r.emplace_back("rM", R.rM);
    r.emplace_back("rCsI", R.rCsI);
    r.emplace_back("rCsII", R.rCsII);
    r.emplace_back("rCs", R.rCs);
    r.emplace_back("rTot", R.rTot);
    r.emplace_back("Progib", R.Progib);
    r.emplace_back("ProgibDop", R.ProgibDop);
    r.emplace_back("BrojPozicija", R.BrojPozicija);
    // The bar positions become an array of six objects, with their fields in the same fixed order.
    r.emplace_back("Pozicije", JsonPozicija(R.Pozicije));
    r.emplace_back("Vbeton", R.Vbeton);
    r.emplace_back("Oplata", R.Oplata);
    r.emplace_back("MasaArmature", R.MasaArmature);
    r.emplace_back("SavijanjeOK", R.SavijanjeOK);
    r.emplace_back("PoprecnaOK", R.PoprecnaOK);
    r.emplace_back("SidrenjeOK", R.SidrenjeOK);
    r.emplace_back("NaprezanjaOK", R.NaprezanjaOK);
    r.emplace_back("PukotineOK", R.PukotineOK);
    r.emplace_back("ProgibOK", R.ProgibOK);
    r.emplace_back("Upozorenja", R.Upozorenja);
    // The outer object is built the same way, with ulaz first and rez second. rez is placed as an
    // empty object and the finished vector is then moved into it, so the 162 pairs are not copied.
    Json j = Json::object();
    auto& o = j.get_ref<Json::object_t&>();
    o.emplace_back("ulaz", JsonUlaza(U));
    o.emplace_back("rez", Json::object());
    o.back().second.get_ref<Json::object_t&>() = std::move(r);
    return j;
}

std::string JsonLinija(const TUlaz& U, const TRez& R) {
    // An indent of -1 prints with no newlines, so each record is exactly one line. ensure_ascii is
    // false, so non-ASCII text stays UTF-8. The replace handler substitutes U+FFFD for invalid
    // UTF-8 bytes instead of throwing, so one bad label cannot stop the line.
    return JsonProracuna(U, R).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace trabion
