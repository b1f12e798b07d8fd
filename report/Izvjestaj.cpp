#include "report/Izvjestaj.h"

#include "engine/Tablice.h"
#include "engine/Trajnost.h"
#include "markup/Tekst.h"
#include "projekt/TablicaRezultata.h"
#include "report/Docx.h"
#include "report/IzvjestajDijelovi.h"

#include <vector>

namespace trabion {

namespace {

// The given texts of the project's data, one line each ("Investitor: Grad Zagreb"), typed as
// the user wrote them: no markup, so that "T_1" or "{a}" stay as they are. The name only where
// it is not the title already.
void PisiPodatkeProjekta(TWordVeza& W, const TPodaciProjekta& podaci, bool sNazivom) {
    const std::pair<const char*, const std::string*> redovi[] = {
        {"Projekt", sNazivom ? &podaci.Naziv : nullptr},
        {"Građevina", &podaci.Gradjevina},
        {"Investitor", &podaci.Investitor},
        {"Projektant", &podaci.Projektant},
        {"Broj projekta", &podaci.BrojProjekta}};
    for (const auto& [oznaka, tekst] : redovi) {
        if (!tekst || tekst->empty())
            continue;
        W.WordSel.Style(wd::StyleNormal);
        W.WordSel.TypeText(Cp1250UWide(std::string(oznaka) + ": " + *tekst));
        W.WordSel.TypeParagraph();
    }
}

// The content of one report, typed at the selection; the project's data open it.
void PisiIzvjestaj(TWordVeza& W, const TUlaz& U, const TRez& R, const TSlikePozicije& slike,
                   const TPodaciProjekta& podaci) {
    TSadrzaj S{W, U, R};
    PisiUvod(S, slike.Presjek, podaci);
    PisiOpterecenje(S, slike.Opterecenje);
    PisiSavijanje(S);
    PisiPoprecnuSilu(S);
    PisiSidrenje(S);
    PisiUporabljivost(S);
    PisiTrajnostIPozar(S);
    PisiSazetak(S);
    PisiNacrtIIskaz(S, slike.Nacrt);
}

// A position with no design has its state and message in the Poz 1 cell: it moves to the
// first empty cell after the mark, merged with the empty cells up to the bars' last column,
// so that a long message spans the row rather than wrapping in one column.
TSpojeneCelije PorukaPreko(std::vector<std::string>& red, int redak) {
    constexpr size_t Poruka = 3; // Poz 1
    size_t od = 1;
    while (od < Poruka && !red[od].empty())
        ++od;
    std::swap(red[od], red[Poruka]);
    return {redak, int(od) + 1, int(PrvaProvjera)};
}

// The steel and concrete of the positions that have a design.
void PisiUkupno(TWordVeza& W, const TProjekt& projekt) {
    double masa = 0;
    double beton = 0;
    for (const TPozicijaProjekta& P : projekt.Pozicije) {
        if (!ImaProracun(P))
            continue;
        masa += P.Rez.MasaArmature;
        beton += P.Rez.Vbeton;
    }
    PisiRedFormule(W, "Ukupna masa armature B500B:", BrojTekst(masa, 1, W.Separator) + " kg");
    PisiRedFormule(W, "Ukupni obujam betona:", "V = " + BrojTekst(beton, 3, W.Separator) + " m^3");
}

// Opens the document, types the content and switches screen updating back on, also when the
// content stops with an error (which then goes on).
template <class F> void UWord(TWordPozadina& word, char separator, F pisi) {
    TWordVeza W = OtvoriWord(word, separator);
    try {
        pisi(W);
    } catch (...) {
        W.WordApp.ScreenUpdating(true);
        throw;
    }
    W.WordApp.ScreenUpdating(true);
}

} // namespace

void IzvjestajUWord(TWordPozadina& word, const TUlaz& U, const TRez& R, const TSlikePozicije& slike,
                    char separator, const TPodaciProjekta& podaci) {
    UWord(word, separator, [&](TWordVeza& W) { PisiIzvjestaj(W, U, R, slike, podaci); });
}

void PisiIzvjestajDocx(const TUlaz& U, const TRez& R, const TSlikePozicije& slike,
                       const std::string& put, char separator, const TPodaciProjekta& podaci) {
    TDocxWord word;
    IzvjestajUWord(word, U, R, slike, separator, podaci);
    word.Spremi(put);
}

void IzvjestajProjektaPoPozicijama(TWordPozadina& word, const TProjekt& projekt,
                                   const std::string& datum, const TIzvorSlika& slike,
                                   char separator) {
    UWord(word, separator, [&](TWordVeza& W) {
        PisiNaslov(W, projekt.Podaci.Naziv.empty() ? "Projekt" : projekt.Podaci.Naziv, 0);
        PisiPodatkeProjekta(W, projekt.Podaci, false);
        PisiOdlomak(W, "Datum: " + datum, false);
        // Twelve columns do not fit the page's width at the report's font: the bars and the
        // verdicts go in two tables, each row led by the position's mark.
        std::vector<std::vector<std::string>> redovi = {NasloviStupaca()};
        std::vector<TSpojeneCelije> poruke;
        for (const TPozicijaProjekta& P : projekt.Pozicije) {
            redovi.push_back(CelijeReda(P, separator));
            if (!ImaProracun(P))
                poruke.push_back(PorukaPreko(redovi.back(), int(redovi.size())));
        }
        const auto tablica = [&](size_t od, size_t doStupca,
                                 const std::vector<TSpojeneCelije>& spojene) {
            std::vector<std::string> celije;
            for (const std::vector<std::string>& red : redovi) {
                celije.push_back(red.front());
                celije.insert(celije.end(), red.begin() + long(od), red.begin() + long(doStupca));
            }
            PisiTablicu(W, celije, int(redovi.size()), int(doStupca - od) + 1, 99, spojene);
        };
        tablica(1, PrvaProvjera, poruke);
        tablica(PrvaProvjera, redovi.front().size(), {});
        PisiUkupno(W, projekt);
        for (size_t i = 0; i < projekt.Pozicije.size(); ++i) {
            const TPozicijaProjekta& P = projekt.Pozicije[i];
            if (!ImaProracun(P))
                continue;
            W.WordSel.InsertBreak(wd::PageBreak);
            PisiIzvjestaj(W, P.Ulaz, P.Rez, slike(i),
                          {}); // the title page holds the project's data
        }
    });
}

void IzvjestajProjektaUWord(TWordPozadina& word, const TProjekt& projekt, const std::string& datum,
                            const std::vector<TSlikePozicije>& slike, char separator) {
    IzvjestajProjektaPoPozicijama(
        word, projekt, datum,
        [&](size_t i) { return i < slike.size() ? slike[i] : TSlikePozicije{}; }, separator);
}

void PisiIzvjestajProjektaDocx(const TProjekt& projekt, const std::string& datum,
                               const TIzvorSlika& slike, const std::string& put, char separator) {
    TDocxWord word;
    word.PisiUsput();
    IzvjestajProjektaPoPozicijama(word, projekt, datum, slike, separator);
    word.NumerirajStranice();
    word.Spremi(put);
}

std::vector<std::string>
DvaStupca(std::initializer_list<std::pair<std::string, std::string>> redovi) {
    std::vector<std::string> celije;
    for (const auto& [lijevo, desno] : redovi) {
        celije.push_back(lijevo);
        celije.push_back(desno);
    }
    return celije;
}

void PisiUvod(TSadrzaj& S, const TSlikaDokumenta* slikaPresjeka, const TPodaciProjekta& podaci) {
    const TUlaz& U = S.U;
    const TRez& R = S.R;
    const std::string presjek = NazivPresjeka(U.Presjek);

    S.Naslov("Proračun Trabion " + U.Oznaka, 0);
    PisiPodatkeProjekta(S.W, podaci, true);
    S.Odlomak(
        "Prosta greda, " + presjek +
        (U.tereti.empty() ? ", jednoliko opterećenje." : ", jednoliko i dodatna opterećenja.") +
        " Proračun prema HRN EN 1992-1-1.");
    S.Naslov("1. Ulazni podaci", 1);
    const std::string ploca =
        U.Presjek == 0 ? "–" : "h_f = " + S.B(U.hf, 1) + " cm;  b_eff = " + S.B(R.beff, 1) + " cm";
    const std::string beton = std::string(RazrediBetona.at(size_t(U.RazredBetona))) +
                              ";  {gama}_c = " + S.B(U.gamaC, 2) +
                              ";  {alfa}_cc = " + S.B(U.alfaCC, 2);
    const std::vector<std::string> ulaz = DvaStupca({
        {"Veličina", "Vrijednost"},
        {"Svijetli raspon", "L_sv = " + S.B(U.Lsv, 2) + " m"},
        {"Širina ležaja", "b_sup = " + S.B(U.bsup, 1) + " cm"},
        {"Presjek", presjek},
        {"Rebro", "b_w/h = " + S.B(U.bw, 1) + "/" + S.B(U.h, 1) + " cm"},
        {"Ploča", ploca},
        {"Dodatno stalno opterećenje", "g = " + S.B(U.g, 2) + " kN/m"},
        {"Uporabno opterećenje", "q = " + S.B(U.q, 2) + " kN/m;  {psi}_2 = " + S.B(U.psi2, 2)},
        {"Beton", beton},
        {"Armatura",
         OznakaCelika(U) + ";  f_yk = " + S.B(U.fyk, 0) + " MPa;  {gama}_s = " + S.B(U.gamaS, 2)},
        {"Zaštitni sloj", "c_nom = " + S.B(U.cnom, 0) + " mm"},
        {"Najveće zrno agregata", "d_g = " + S.B(U.dg, 0) + " mm"},
        {"Dopuštena širina pukotina", "w_max = " + S.B(U.wmax, 2) + " mm"},
        {"Dopušteni progib", "L/" + S.B(U.ProgibL, 0)},
        {"Puzanje i skupljanje", "RH = " + S.B(U.RH, 0) + " %;  t_0 = " + S.B(U.t0, 0) +
                                     " dana;  cement " + std::string(1, U.KlasaCementa)},
    });
    PisiTablicu(S.W, ulaz, int(ulaz.size() / 2), 2, 99);

    S.Naslov("2. Poprečni presjek", 1);
    UmetniSliku(S.W, slikaPresjeka, 300);
    S.Formula("Računski raspon:",
              "L_eff = L_sv + 2{dot}min(b_sup/2; h/2) = " + S.B(R.Leff, 3) + " m");
    if (U.Presjek != 0) {
        S.Formula("Sudjelujuća širina (5.3.2.1):",
                  "l_0 = " + S.B(R.l0, 1) +
                      " cm;   b_eff,i = min(0,2{dot}b_i + 0,1{dot}l_0; 0,2{dot}l_0; b_i)");
        if (U.beffZad > 0)
            S.Formula("b_eff = " + S.B(R.beff, 1) + " cm (zadano)");
        else if (U.Presjek == 1)
            S.Formula("b_eff,1 = " + S.B(R.beff1, 1) + " cm;   b_eff,2 = " + S.B(R.beff2, 1) +
                      " cm;   b_eff = b_w + b_eff,1 + b_eff,2 = " + S.B(R.beff, 1) + " cm");
        else if (U.Presjek == 2)
            S.Formula("b_eff,1 = " + S.B(R.beff1, 1) +
                      " cm;   b_eff = b_w + b_eff,1 = " + S.B(R.beff, 1) + " cm");
    }
    S.Formula("Ploština presjeka:", "A_c = " + S.B(R.Ac, 0) + " cm^2");
}

} // namespace trabion
