/*
 * Writes a design's input and result as one compact JSON line, appending text straight to a string
 * instead of building an nlohmann tree. PoljaRezultata, PoljaSekcije and PoljaPozicije call a
 * visitor once per field with its name. TTekst is that visitor: it adds a comma between members
 * and picks a Pisi overload by the field's type, with nested TTekst objects for sections and
 * positions. Strings needing escapes and the loads still go through the library, so the text
 * matches its dump(-1). JsonGreske writes the error line wholly through the library.
 */
#include "izlaz/Json.h"

#include "engine/PoljaUlaza.h"
#include "foundation/BrojTekst.h"
#include "projekt/Tereti.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>
#include <vector>

namespace trabion {

namespace {

using Json = nlohmann::ordered_json;

// The fields of the result, in TRez's order, each passed to `v` under its JSON name.
template <class V> void PoljaRezultata(const TRez& R, V& v) {
    // The order of these calls is the key order of the "rez" object.
    v("Leff", R.Leff);
    v("ai", R.ai);
    v("Lgrede", R.Lgrede);
    v("l0", R.l0);
    v("beff1", R.beff1);
    v("beff2", R.beff2);
    v("beff", R.beff);
    v("b", R.b);
    v("hfRac", R.hfRac);
    v("Ac", R.Ac);
    v("u", R.u);
    v("h0", R.h0);
    v("gVl", R.gVl);
    v("gUk", R.gUk);
    v("fck", R.fck);
    v("fcd", R.fcd);
    v("fyd", R.fyd);
    v("fcm", R.fcm);
    v("fctm", R.fctm);
    v("fctk005", R.fctk005);
    v("fctd", R.fctd);
    v("Ecm", R.Ecm);
    v("nu1", R.nu1);
    v("pEd", R.pEd);
    v("MEd", R.MEd);
    v("VEd", R.VEd);
    v("VEdLez", R.VEdLez);
    v("VEdRed", R.VEdRed);
    v("Mk", R.Mk);
    v("Mqp", R.Mqp);
    v("RA", R.RA);
    v("RB", R.RB);
    v("xMEd", R.xMEd);
    v("KProgiba", R.KProgiba);
    v("d", R.d);
    v("a", R.a);
    v("d2", R.d2);
    v("dGor", R.dGor);
    v("muEd", R.muEd);
    v("omega", R.omega);
    v("x", R.x);
    v("zM", R.zM);
    v("xi", R.xi);
    v("BlokUPloci", R.BlokUPloci);
    v("DonjaNeStane", R.DonjaNeStane);
    v("GornjaNeStane", R.GornjaNeStane);
    v("Ff", R.Ff);
    v("Mf", R.Mf);
    v("muEdW", R.muEdW);
    v("Dvostruko", R.Dvostruko);
    v("Mlim", R.Mlim);
    v("sigmaS2", R.sigmaS2);
    v("epsS2", R.epsS2);
    v("As2Tlak", R.As2Tlak);
    v("As1", R.As1);
    v("AsMin", R.AsMin);
    v("AsMax", R.AsMax);
    v("AsReq", R.AsReq);
    v("nDonja", R.nDonja);
    v("fiDonja", R.fiDonja);
    v("nRed1", R.nRed1);
    v("nRed2", R.nRed2);
    v("fiMax", R.fiMax);
    v("AsDonja", R.AsDonja);
    v("MEdS", R.MEdS);
    v("muS", R.muS);
    v("omegaS", R.omegaS);
    v("AsLezaj", R.AsLezaj);
    v("As2Req", R.As2Req);
    v("nGornja", R.nGornja);
    v("fiGornja", R.fiGornja);
    v("AsGornja", R.AsGornja);
    v("fiSpone", R.fiSpone);
    v("nKrakova", R.nKrakova);
    v("Asw", R.Asw);
    v("zV", R.zV);
    v("k", R.k);
    v("rhoL", R.rhoL);
    v("vMin", R.vMin);
    v("CRdc", R.CRdc);
    v("VRdc1", R.VRdc1);
    v("VRdcMin", R.VRdcMin);
    v("VRdc", R.VRdc);
    v("cotTheta", R.cotTheta);
    v("theta", R.theta);
    v("VRdMax", R.VRdMax);
    v("rhoWMin", R.rhoWMin);
    v("slMax", R.slMax);
    v("sRhoMin", R.sRhoMin);
    v("sReq", R.sReq);
    v("MinPoprecna", R.MinPoprecna);
    v("sLezaj", R.sLezaj);
    v("sSredina", R.sSredina);
    v("LZona", R.LZona);
    v("VRdsSredina", R.VRdsSredina);
    v("nSponaZona", R.nSponaZona);
    v("nSponaSredina", R.nSponaSredina);
    v("nSpona", R.nSpona);
    v("xSpona", R.xSpona);
    v("FE", R.FE);
    v("sigmaSd", R.sigmaSd);
    v("fbd", R.fbd);
    v("lbRqd", R.lbRqd);
    v("lbMin", R.lbMin);
    v("lbdRavno", R.lbdRavno);
    v("lbd", R.lbd);
    v("lRaspolozivo", R.lRaspolozivo);
    v("pLezaj", R.pLezaj);
    v("alfa5", R.alfa5);
    v("Kuka", R.Kuka);
    v("hVilice", R.hVilice);
    v("phi0", R.phi0);
    v("phi", R.phi);
    v("t0Kor", R.t0Kor);
    v("phiRH", R.phiRH);
    v("betaFcm", R.betaFcm);
    v("betaT0", R.betaT0);
    v("kh", R.kh);
    v("betaRH", R.betaRH);
    v("epsCd0", R.epsCd0);
    v("epsCd", R.epsCd);
    v("epsCa", R.epsCa);
    v("epsCs", R.epsCs);
    v("EcEff", R.EcEff);
    v("alfaE", R.alfaE);
    v("alfaEEff", R.alfaEEff);
    v("SekI", R.SekI);
    v("SekIEff", R.SekIEff);
    v("SekII", R.SekII);
    v("SekIIEff", R.SekIIEff);
    v("Mcr", R.Mcr);
    v("sigmaC", R.sigmaC);
    v("sigmaS", R.sigmaS);
    v("sigmaCqp", R.sigmaCqp);
    v("sigmaSqp", R.sigmaSqp);
    v("Raspucan", R.Raspucan);
    v("hcef", R.hcef);
    v("AcEff", R.AcEff);
    v("rhoPEff", R.rhoPEff);
    v("c", R.c);
    v("sSipki", R.sSipki);
    v("epsSmCm", R.epsSmCm);
    v("srMax", R.srMax);
    v("wk", R.wk);
    v("rI", R.rI);
    v("rII", R.rII);
    v("zeta", R.zeta);
    v("rM", R.rM);
    v("rCsI", R.rCsI);
    v("rCsII", R.rCsII);
    v("rCs", R.rCs);
    v("rTot", R.rTot);
    v("Progib", R.Progib);
    v("ProgibDop", R.ProgibDop);
    v("OznakaCelika", R.OznakaCelika);
    v("KonstrukcijskiRazred", R.KonstrukcijskiRazred);
    v("cMinDur", R.cMinDur);
    v("cNomPotrebni", R.cNomPotrebni);
    v("aPozar", R.aPozar);
    v("aPozarPotrebni", R.aPozarPotrebni);
    v("BrojPozicija", R.BrojPozicija);
    v("Pozicije", R.Pozicije);
    v("Vbeton", R.Vbeton);
    v("Oplata", R.Oplata);
    v("MasaArmature", R.MasaArmature);
    v("SavijanjeOK", R.SavijanjeOK);
    v("PoprecnaOK", R.PoprecnaOK);
    v("SidrenjeOK", R.SidrenjeOK);
    v("NaprezanjaOK", R.NaprezanjaOK);
    v("PukotineOK", R.PukotineOK);
    v("ProgibOK", R.ProgibOK);
    v("TrajnostOK", R.TrajnostOK);
    v("PozarOK", R.PozarOK);
    v("Upozorenja", R.Upozorenja);
}

template <class V> void PoljaSekcije(const TNeraspucan& s, V& v) {
    v("A", s.A);
    v("yc", s.yc);
    v("I", s.I);
    v("S", s.S);
}

template <class V> void PoljaSekcije(const TRaspucan& s, V& v) {
    v("x", s.x);
    v("I", s.I);
    v("S", s.S);
}

template <class V> void PoljaPozicije(const TPozicija& p, V& v) {
    v("Broj", p.Broj);
    v("Promjer", p.Promjer);
    v("Komada", p.Komada);
    v("Oblik", p.Oblik);
    v("A", p.A);
    v("B", p.B);
    v("C", p.C);
    v("Duljina", p.Duljina);
    v("Naziv", p.Naziv);
}

// Writes an object's members as nlohmann-json's dump(-1) writes them (the input is dumped by the
// library): no blanks, numbers through the library's own number text, strings through the
// library itself. Written directly rather than through a tree: a batch writes one per position.
struct TTekst {
    // All nested writers append to the same string. prvi is per object, so the first member gets
    // no leading comma.
    std::string& s;
    bool prvi = true;

    // The name is written without escaping, so field names must be plain text with no quote or
    // backslash.
    template <class T> void operator()(std::string_view ime, const T& x) {
        if (!prvi)
            s += ',';
        prvi = false;
        ((s += '"') += ime) += "\":";
        Pisi(x);
    }

    void Pisi(double x) {
        // NaN and infinities become null, as the library's dump writes them.
        if (!std::isfinite(x)) {
            s += "null";
            return;
        }
        char broj[64];
        // by length: the pair of pointers would go through the string's general replace
        s.append(broj, std::size_t(CijeliIliKratki(broj, broj + sizeof broj, x) - broj));
    }

    // The library writes a whole number below 10^15 as its digits and ".0": its shortest digits
    // are the number's own, as no shorter decimal lies within half a unit of it. Nearly half the
    // numbers of a design are whole, so they are written without the library's search.
    static char* CijeliIliKratki(char* prvi, char* kraj, double x) {
        // Example: 560.0 is whole and below 10^15, so it becomes "560" + ".0", while 0.5 or 1e20
        // go to the library's shortest-digits routine. Below 10^15 the magnitude fits the uint64_t
        // conversion exactly.
        if (!(std::fabs(x) < 1e15 && std::trunc(x) == x))
            return nlohmann::detail::to_chars(prvi, kraj, x);
        if (std::signbit(x))
            *prvi++ = '-';
        prvi = std::to_chars(prvi, kraj, std::uint64_t(std::fabs(x))).ptr;
        *prvi++ = '.';
        *prvi++ = '0';
        return prvi;
    }
    void Pisi(int32_t x) { DodajCijeli(s, x); }
    // Widened to int so a byte is written as a number, not as a character.
    void Pisi(uint8_t x) { Pisi(int32_t(x)); }
    void Pisi(bool x) { s += x ? "true" : "false"; }
    // A char is written as a one-character string.
    void Pisi(char x) { Pisi(std::string_view(&x, 1)); }
    void Pisi(const std::string& x) { Pisi(std::string_view(x)); }
    // Anything outside the fast path is escaped by the library through Tekst.
    void Pisi(std::string_view x) {
        // printable ASCII without a quote or a backslash is written as it stands
        if (std::all_of(x.begin(), x.end(),
                        [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; }))
            ((s += '"') += x) += '"';
        else
            s += Tekst(std::string(x));
    }
    void Pisi(const std::vector<TTeret>& tereti) {
        s += '[';
        for (const TTeret& t : tereti) {
            // Comparing addresses with the first element puts a comma before every load but the
            // first. Each load's JSON comes from JsonTereta and is dumped compactly.
            if (&t != tereti.data())
                s += ',';
            s += Tekst(JsonTereta(t));
        }
        s += ']';
    }
    void Pisi(const TNizD& niz) {
        s += '[';
        for (std::size_t i = 0; i < niz.size(); ++i) {
            if (i)
                s += ',';
            Pisi(niz[i]);
        }
        s += ']';
    }
    // Picks this overload for any type that has a PoljaSekcije overload, TNeraspucan or TRaspucan.
    // The inner TTekst starts with its own prvi, so the section's first member gets no comma.
    template <class S>
    requires requires(const S& x, TTekst& t) { PoljaSekcije(x, t); }
    void Pisi(const S& sekcija) {
        s += '{';
        TTekst t{s};
        PoljaSekcije(sekcija, t);
        s += '}';
    }
    // All six positions are written in array order, each as an object of PoljaPozicije's fields.
    void Pisi(const std::array<TPozicija, 6>& pozicije) {
        s += '[';
        for (const TPozicija& p : pozicije) {
            if (&p != pozicije.data())
                s += ',';
            s += '{';
            TTekst t{s};
            PoljaPozicije(p, t);
            s += '}';
        }
        s += ']';
    }

    static std::string Tekst(const Json& j) {
        // A compact dump without ASCII escaping. Invalid UTF-8 is replaced with U+FFFD instead of
        // throwing.
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

} // namespace

// Produces {"ulaz":{…},"rez":{…}} with no line break. Each input field's Clan is a variant of
// member pointers; visit applies the right one to U, so the value reaches the matching Pisi
// overload. The loads are written as the input's last member.
void DodajJsonLiniju(std::string& s, const TUlaz& U, const TRez& R) {
    // the input as JsonUlaza(U, OpsegUlaza::SvaPolja) dumps, written without the tree
    s += "{\"ulaz\":{";
    TTekst ulaz{s};
    for (const TPoljeUlaza* p : PoljaRedomZapisa())
        std::visit([&](auto clan) { ulaz(p->Ime, U.*clan); }, p->Clan);
    ulaz("tereti", U.tereti);
    s += "},\"rez\":{";
    TTekst t{s};
    PoljaRezultata(R, t);
    s += "}}";
}

std::string JsonLinija(const TUlaz& U, const TRez& R) {
    std::string s;
    // Reserved up front so the string need not regrow while the line is appended.
    s.reserve(8192);
    DodajJsonLiniju(s, U, R);
    return s;
}

std::string JsonGreske(const std::string& oznaka, const std::string& greska) {
    // ordered_json keeps "oznaka" before "greska", the order written here.
    return TTekst::Tekst(Json{{"oznaka", oznaka}, {"greska", greska}});
}

} // namespace trabion
