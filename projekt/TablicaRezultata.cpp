#include "projekt/TablicaRezultata.h"

#include "engine/Tablice.h"
#include "engine/Ulaz.h"
#include "foundation/BrojTekst.h"
#include "projekt/CsvUlaza.h"

#include <algorithm>
#include <array>
#include <utility>

namespace trabion {

namespace {

constexpr std::array<const char*, 6> Provjere = {"Savijanje",  "Poprečna", "Sidrenje",
                                                 "Naprezanja", "Pukotine", "Progib"};

std::string Presjek(const TUlaz& U, char decimalni) {
    return std::string(KratkiNazivPresjeka(U.Presjek)) + " " + FormatBroja(1, U.bw, decimalni) +
           "/" + FormatBroja(1, U.h, decimalni);
}

// Pads to `sirina` characters; a longer text is kept whole.
void Dodaj(std::string& red, std::string_view tekst, std::size_t sirina, bool desno = false) {
    const std::size_t znakova = BrojZnakova(tekst);
    const std::size_t praznina = sirina > znakova ? sirina - znakova : 0;
    if (desno)
        red.append(praznina, ' ');
    red += tekst;
    if (!desno)
        red.append(praznina, ' ');
}

// Drops the blanks at the end of the row begun at `pocetak`.
void BezPraznina(std::string& red, std::size_t pocetak) {
    const std::size_t zadnji = red.find_last_not_of(' ');
    red.erase(zadnji == std::string::npos || zadnji < pocetak ? pocetak : zadnji + 1);
}

// The message of a position with no design, cut to this many characters in the table.
constexpr std::size_t DuljinaPoruke = 60;

std::string Skraceno(std::string_view tekst, std::size_t znakova) {
    if (BrojZnakova(tekst) <= znakova)
        return std::string(tekst);
    return std::string(PrviZnakovi(tekst, znakova - 1)) + "…";
}

std::string StanjeIPoruka(const TPozicijaProjekta& P, std::size_t znakova) {
    std::string s = NazivStanja(P.Stanje);
    return P.Poruka.empty() ? s : s + ": " + Skraceno(P.Poruka, znakova);
}

// A spreadsheet reads a cell starting with one of these as a formula.
std::string BezFormule(const std::string& tekst) {
    return !tekst.empty() && std::string_view("=+-@").find(tekst.front()) != std::string_view::npos
               ? "'" + tekst
               : tekst;
}

constexpr std::size_t SirinaPresjeka = 18, SirinaRaspona = 8, SirinaSipki = 10, SirinaSpona = 16;

} // namespace

std::string SipkeDonje(const TRez& R, std::string_view fi) {
    return std::to_string(R.nDonja) + std::string(fi) + std::to_string(R.fiDonja);
}

std::string SipkeGornje(const TRez& R, std::string_view fi) {
    return std::to_string(R.nGornja) + std::string(fi) + std::to_string(R.fiGornja);
}

std::string Spone(const TRez& R, char decimalni, std::string_view fi) {
    // the sign leads here: no blank before it
    std::string s = std::string(fi.substr(fi.front() == ' ')) + std::to_string(R.fiSpone) + "/";
    if (R.LZona > 0)
        s += FormatBroja(1, R.sLezaj, decimalni) + "/";
    return s + FormatBroja(1, R.sSredina, decimalni);
}

std::size_t SirinaStupcaOznake(std::string_view oznaka) {
    return std::max(SirinaOznake, BrojZnakova(oznaka) + 1);
}

std::string ZaglavljeTablice(std::size_t sirinaOznake) {
    std::string s;
    Dodaj(s, "Oznaka", sirinaOznake);
    Dodaj(s, "Presjek", SirinaPresjeka);
    Dodaj(s, "Lsv [m]", SirinaRaspona, true);
    s += "  ";
    Dodaj(s, "Poz 1", SirinaSipki);
    Dodaj(s, "Poz 2", SirinaSipki);
    Dodaj(s, "Poz 3", SirinaSpona);
    for (const char* p : Provjere)
        Dodaj(s, p, 12);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::string RedTablice(const TPozicijaProjekta& P, char decimalni, std::size_t sirinaOznake) {
    std::string s;
    DodajRedTablice(s, P, decimalni, sirinaOznake);
    return s;
}

void DodajRedTablice(std::string& s, const TPozicijaProjekta& P, char decimalni,
                     std::size_t sirinaOznake) {
    const TUlaz& U = P.Ulaz;
    const std::size_t pocetak = s.size();
    Dodaj(s, U.Oznaka, sirinaOznake);
    if (BrojZnakova(U.Oznaka) >= sirinaOznake) // a longer mark keeps a blank before the next column
        s += ' ';
    const bool ulaz = P.Stanje != StanjePozicije::NeispravanUlaz;
    Dodaj(s, ulaz ? Presjek(U, decimalni) : "", SirinaPresjeka);
    Dodaj(s, ulaz ? FiksniBroj(U.Lsv, 2, decimalni) : "", SirinaRaspona, true);
    s += "  ";
    if (!ImaProracun(P)) {
        s += StanjeIPoruka(P, DuljinaPoruke);
        return;
    }
    Dodaj(s, SipkeDonje(P.Rez), SirinaSipki);
    Dodaj(s, SipkeGornje(P.Rez), SirinaSipki);
    Dodaj(s, Spone(P.Rez, decimalni), SirinaSpona);
    for (const bool ok : OcjeneProvjera(P.Rez))
        Dodaj(s, ok ? "da" : "NE", 12);
    BezPraznina(s, pocetak);
}

std::vector<std::string> NasloviStupaca() {
    std::vector<std::string> s = {"Oznaka", "Presjek", "Lsv [m]", "Poz 1", "Poz 2", "Poz 3"};
    s.insert(s.end(), Provjere.begin(), Provjere.end());
    return s;
}

std::vector<std::string> CelijeReda(const TPozicijaProjekta& P, char decimalni) {
    const TUlaz& U = P.Ulaz;
    const bool ulaz = P.Stanje != StanjePozicije::NeispravanUlaz;
    std::vector<std::string> s = {U.Oznaka, ulaz ? Presjek(U, decimalni) : "",
                                  ulaz ? FiksniBroj(U.Lsv, 2, decimalni) : ""};
    if (!ImaProracun(P)) {
        s.push_back(StanjeIPoruka(P, std::string::npos));
        s.resize(NasloviStupaca().size());
        return s;
    }
    // the report's own sign: "3{fi}22" reads 3Ø22 there
    s.insert(s.end(), {SipkeDonje(P.Rez, "{fi}"), SipkeGornje(P.Rez, "{fi}"),
                       Spone(P.Rez, decimalni, "{fi}")});
    for (const bool ok : OcjeneProvjera(P.Rez))
        s.push_back(ok ? "da" : "NE");
    return s;
}

char SeparatorCsv(char decimalni) {
    return decimalni == ',' ? ';' : ',';
}

std::string ZaglavljeCsv(char decimalni) {
    const char z = SeparatorCsv(decimalni);
    std::string s = "Oznaka";
    for (const char* stupac :
         {"Presjek", "bw [cm]", "h [cm]", "Lsv [m]", "MEd [kNm]", "VEd [kN]", "Poz 1", "Poz 2",
          "Poz 3", "Armatura [kg]", "wk [mm]", "Progib [cm]"})
        (s += z) += stupac;
    for (const char* p : Provjere)
        (s += z) += p;
    for (const char* stupac : {"Stanje", "Poruka"})
        (s += z) += stupac;
    return s;
}

std::string RedCsv(const TPozicijaProjekta& P, char decimalni) {
    std::string s;
    DodajRedCsv(s, P, decimalni);
    return s;
}

void DodajRedCsv(std::string& s, const TPozicijaProjekta& P, char decimalni) {
    const char z = SeparatorCsv(decimalni);
    const TUlaz& U = P.Ulaz;
    const TRez& R = P.Rez;
    const bool ima = ImaProracun(P);
    s += PoljeCsv(BezFormule(U.Oznaka), z);
    const auto polje = [&](std::string_view tekst) { (s += z) += PoljeCsv(tekst, z); };
    const auto broj = [&](double v, int decimala) {
        s += z;
        if (ima)
            s += FiksniBroj(v, decimala, decimalni);
    };
    const bool ulaz = P.Stanje != StanjePozicije::NeispravanUlaz;
    polje(ulaz ? KratkiNazivPresjeka(U.Presjek) : "");
    for (const auto& [v, decimala] : {std::pair{U.bw, 2}, {U.h, 2}, {U.Lsv, 3}})
        polje(ulaz ? FormatBroja(decimala, v, decimalni) : "");
    broj(R.MEd, 2);
    broj(R.VEd, 2);
    polje(ima ? SipkeDonje(R) : "");
    polje(ima ? SipkeGornje(R) : "");
    polje(ima ? Spone(R, decimalni) : "");
    broj(R.MasaArmature, 1);
    broj(R.wk, 3);
    broj(R.Progib, 2);
    for (const bool ok : OcjeneProvjera(R))
        polje(!ima ? "" : ok ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA");
    polje(NazivStanja(P.Stanje));
    polje(P.Poruka);
}

} // namespace trabion
