// Records the design engine shares with the drawings, the report, the IFC model and the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trabion {

// Growable array of doubles (bar positions, stirrup positions).
using TNizD = std::vector<double>;

// Uncracked transformed section.
struct TNeraspucan {
    double A = 0;  // cm², transformed area
    double yc = 0; // cm, centroid depth below the top face
    double I = 0;  // cm⁴, about the centroid
    double S = 0;  // cm³, first moment of the reinforcement about the centroid
};

// Cracked transformed section.
struct TRaspucan {
    double x = 0; // cm, neutral-axis depth
    double I = 0; // cm⁴, about the neutral axis
    double S = 0; // cm³, first moment of the reinforcement about the neutral axis
};

// One bar mark of the bar schedule.
struct TPozicija {
    int32_t Broj = 0;    // position number
    int32_t Promjer = 0; // mm
    int32_t Komada = 0;  // pieces
    uint8_t Oblik = 0;   // 1 = U-bar, 2 = closed stirrup with two hooks
    double A = 0;        // cm
    double B = 0;        // cm
    double C = 0;        // cm
    double Duljina = 0;  // cm, cut length of one piece
    std::string Naziv;
};

enum class TDjelovanje : uint8_t { G, Q };       // permanent or variable
enum class TVrstaTereta : uint8_t { Sila, Dio }; // a force or a uniform load over part of the span

// An extra load on the beam, downward. Positions along the clear span from the left support face.
struct TTeret {
    TDjelovanje Djelovanje = TDjelovanje::G;
    TVrstaTereta Vrsta = TVrstaTereta::Sila;
    double Iznos = 0; // kN for a force, kN/m for a part load
    double a = 0;     // m, the force, or where the part load starts
    // m, where a part load ends; empty for a force (a reader keeps a given one so that the rules
    // can refuse it)
    std::optional<double> b;
};

// What the reports and the sheets tell of the job a beam belongs to; every text optional (UTF-8,
// empty when not given).
struct TPodaciProjekta {
    std::string Naziv;        // the project's name
    std::string Gradjevina;   // the building
    std::string Investitor;   // the client
    std::string Projektant;   // the designer
    std::string BrojProjekta; // the project's number
    bool operator==(const TPodaciProjekta&) const = default;
};

// Design input. Texts are UTF-8.
struct TUlaz {
    std::string Oznaka;  // position mark
    uint8_t Presjek = 0; // 0 rectangular, 1 T, 2 half-T
    double Lsv = 0;      // m, clear span
    double bsup = 0;     // cm, support width
    double bw = 0;       // cm, web width
    double h = 0;        // cm, section height
    double hf = 0;       // cm, slab thickness
    double RazmakL = 0;  // cm, clear distance to the rib on the left
    double RazmakD = 0;  // cm, clear distance to the rib on the right
    double beffZad = 0;  // cm, given effective width; 0 = computed
    double g = 0;        // kN/m, additional permanent load
    double q = 0;        // kN/m, imposed load
    bool VlastitaTezina = false;
    double psi2 = 0;          // quasi-permanent factor
    int32_t RazredBetona = 0; // index into RazrediBetona
    double fyk = 0;           // MPa
    double Es = 0;            // GPa
    double gamaC = 0;
    double gamaS = 0;
    double alfaCC = 0;
    double cnom = 0;         // mm, nominal cover
    double dg = 0;           // mm, largest aggregate
    double wmax = 0;         // mm, allowed crack width
    double ProgibL = 0;      // span divisor of the deflection limit
    double RH = 0;           // %
    double t0 = 0;           // days
    char KlasaCementa = 'N'; // 'S', 'N' or 'R'
    double phiZad = 0;       // given creep coefficient; 0 = computed
    int32_t BrojDonjih = 0;  // given bottom bar count; 0 = automatic
    int32_t BrojGornjih = 0; // given top bar count; 0 = automatic

    // durability and fire, at their defaults already: a reader that fills only the older fields
    // (the window) still gives a valid input
    std::string RazredIzlozenosti;  // exposure class, "" = none (no durability check)
    double Dcdev = 10;              // mm, allowance for deviation Δc_dev
    double VijekUporabe = 50;       // years, design working life (50 or 100)
    double Pozar = 0;               // minutes of fire resistance R, 0 = none
    std::string RazredCelika = "B"; // ductility class of the reinforcement "A", "B" or "C"

    // extra loads, at most 50
    std::vector<TTeret> tereti;
};

// Design result; ProracunGrede rebuilds it from scratch.
struct TRez {
    // geometry, loads, materials, actions
    double Leff = 0;    // m
    double ai = 0;      // m
    double Lgrede = 0;  // cm
    double l0 = 0;      // cm
    double beff1 = 0;   // cm
    double beff2 = 0;   // cm
    double beff = 0;    // cm
    double b = 0;       // cm
    double hfRac = 0;   // cm
    double Ac = 0;      // cm²
    double u = 0;       // cm
    double h0 = 0;      // mm
    double gVl = 0;     // kN/m
    double gUk = 0;     // kN/m
    double fck = 0;     // MPa
    double fcd = 0;     // kN/cm²
    double fyd = 0;     // kN/cm²
    double fcm = 0;     // MPa
    double fctm = 0;    // MPa
    double fctk005 = 0; // MPa
    double fctd = 0;    // MPa
    double Ecm = 0;     // GPa
    double nu1 = 0;
    double pEd = 0;    // kN/m
    double MEd = 0;    // kNm
    double VEd = 0;    // kN
    double VEdLez = 0; // kN
    double VEdRed = 0; // kN
    double Mk = 0;     // kNm
    double Mqp = 0;    // kNm
    // ULS reactions (kN), where MEd acts (m from the left support face), and the midspan
    // deflection of the quasi-permanent moment diagram for unit EI over Mqp·l0²
    double RA = 0;
    double RB = 0;
    double xMEd = 0;
    double KProgiba = 0;
    // depths and bending
    double d = 0;    // cm
    double a = 0;    // cm
    double d2 = 0;   // cm
    double dGor = 0; // cm
    double muEd = 0;
    double omega = 0;
    double x = 0;  // cm
    double zM = 0; // cm
    double xi = 0;
    bool BlokUPloci = false;
    bool DonjaNeStane = false;
    bool GornjaNeStane = false;
    double Ff = 0; // kN
    double Mf = 0; // kNcm
    double muEdW = 0;
    bool Dvostruko = false;
    double Mlim = 0;    // kNcm
    double sigmaS2 = 0; // kN/cm²
    double epsS2 = 0;
    double As2Tlak = 0; // cm²
    double As1 = 0;     // cm²
    double AsMin = 0;   // cm²
    double AsMax = 0;   // cm²
    double AsReq = 0;   // cm²
    // bottom and top bars
    int32_t nDonja = 0;
    int32_t fiDonja = 0; // mm
    int32_t nRed1 = 0;
    int32_t nRed2 = 0;
    int32_t fiMax = 0;  // mm
    double AsDonja = 0; // cm²
    double MEdS = 0;    // kNm
    double muS = 0;
    double omegaS = 0;
    double AsLezaj = 0; // cm²
    double As2Req = 0;  // cm²
    int32_t nGornja = 0;
    int32_t fiGornja = 0; // mm
    double AsGornja = 0;  // cm²
    // shear and stirrups
    int32_t fiSpone = 0; // mm
    int32_t nKrakova = 0;
    double Asw = 0; // cm²
    double zV = 0;  // cm
    double k = 0;
    double rhoL = 0;
    double vMin = 0; // MPa
    double CRdc = 0;
    double VRdc1 = 0;   // kN
    double VRdcMin = 0; // kN
    double VRdc = 0;    // kN
    double cotTheta = 0;
    double theta = 0;  // degrees
    double VRdMax = 0; // kN
    double rhoWMin = 0;
    double slMax = 0;   // cm
    double sRhoMin = 0; // cm
    double sReq = 0;    // cm
    bool MinPoprecna = false;
    double sLezaj = 0;      // cm
    double sSredina = 0;    // cm
    double LZona = 0;       // cm
    double VRdsSredina = 0; // kN
    int32_t nSponaZona = 0;
    int32_t nSponaSredina = 0;
    int32_t nSpona = 0;
    TNizD xSpona; // cm from the outer face of the left support
    // anchorage
    double FE = 0;           // kN
    double sigmaSd = 0;      // kN/cm²
    double fbd = 0;          // MPa
    double lbRqd = 0;        // mm
    double lbMin = 0;        // mm
    double lbdRavno = 0;     // mm
    double lbd = 0;          // mm
    double lRaspolozivo = 0; // mm
    double pLezaj = 0;       // MPa
    double alfa5 = 0;
    bool Kuka = false;
    double hVilice = 0; // cm
    // creep and shrinkage
    double phi0 = 0;
    double phi = 0;
    double t0Kor = 0; // days
    double phiRH = 0;
    double betaFcm = 0;
    double betaT0 = 0;
    double kh = 0;
    double betaRH = 0;
    double epsCd0 = 0;
    double epsCd = 0;
    double epsCa = 0;
    double epsCs = 0;
    // serviceability
    double EcEff = 0; // GPa
    double alfaE = 0;
    double alfaEEff = 0;
    TNeraspucan SekI;
    TNeraspucan SekIEff;
    TRaspucan SekII;
    TRaspucan SekIIEff;
    double Mcr = 0;      // kNm
    double sigmaC = 0;   // MPa
    double sigmaS = 0;   // MPa
    double sigmaCqp = 0; // MPa
    double sigmaSqp = 0; // MPa
    bool Raspucan = false;
    double hcef = 0;  // cm
    double AcEff = 0; // cm²
    double rhoPEff = 0;
    double c = 0;      // mm
    double sSipki = 0; // mm
    double epsSmCm = 0;
    double srMax = 0; // mm
    double wk = 0;    // mm
    double rI = 0;    // 1/cm
    double rII = 0;   // 1/cm
    double zeta = 0;
    double rM = 0;        // 1/cm
    double rCsI = 0;      // 1/cm
    double rCsII = 0;     // 1/cm
    double rCs = 0;       // 1/cm
    double rTot = 0;      // 1/cm
    double Progib = 0;    // cm
    double ProgibDop = 0; // cm

    // durability and fire resistance (zero where not asked)
    std::string OznakaCelika;         // steel grade label, e.g. "B500B"
    int32_t KonstrukcijskiRazred = 0; // structural class 1 to 6
    double cMinDur = 0;               // mm
    double cNomPotrebni = 0;          // mm, cover to the stirrups the exposure needs
    double aPozar = 0;                // mm, axis distance of the bottom bars (mean of two rows)
    double aPozarPotrebni = 0;        // mm, required axis distance, corner bars included

    // schedule, quantities, verdicts, warnings
    int32_t BrojPozicija = 0;
    std::array<TPozicija, 6> Pozicije;
    double Vbeton = 0;       // m³
    double Oplata = 0;       // m²
    double MasaArmature = 0; // kg
    bool SavijanjeOK = false;
    bool PoprecnaOK = false;
    bool SidrenjeOK = false;
    bool NaprezanjaOK = false;
    bool PukotineOK = false;
    bool ProgibOK = false;
    bool TrajnostOK = false; // true when no exposure class is given
    bool PozarOK = false;    // true when no fire rating is given

    std::string Upozorenja; // "- " lines joined by CR LF
};

} // namespace trabion
