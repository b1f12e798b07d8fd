/*
 * Turns typed text into input values (trimmed choices, one-letter cement class, numbers with '.'
 * or ',' as separator, whole bar counts) and validates a whole TUlaz, throwing GreskaUlaza at the
 * first broken rule. ProvjeriUlaz runs the basic rules first, then ProvjeriGranice's narrower
 * ranges, then the extra loads. Because of that order a value like fyk = -5 gets the "greater than
 * 0" message before any range message. The field name passed with an error, and for a load its
 * index and column, tell the caller which field to focus. Typed text repeated in messages is cut
 * by UTF-8 characters through ZaPoruku.
 */
#include "engine/Ulaz.h"

#include "engine/Greska.h"
#include "engine/Propisi.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

namespace trabion {

std::string Obrezi(std::string_view tekst) {
    // Comparing as unsigned char keeps UTF-8 bytes (all ≥ 0x80) while dropping blanks and ASCII
    // control bytes; an all-blank text gives "".
    while (!tekst.empty() && static_cast<unsigned char>(tekst.front()) <= ' ')
        tekst.remove_prefix(1);
    while (!tekst.empty() && static_cast<unsigned char>(tekst.back()) <= ' ')
        tekst.remove_suffix(1);
    return std::string(tekst);
}

char ProcitajKlasuCementa(std::string_view tekst) {
    const std::string t = Obrezi(tekst);
    // Anything but exactly one byte gives 0, e.g. "NR", "" or a two-byte UTF-8 letter.
    if (t.size() != 1)
        return 0;
    // Only ASCII lower case is shifted, e.g. 'r' gives 'R'; any other byte is returned unchanged.
    return t[0] >= 'a' && t[0] <= 'z' ? char(t[0] - 'a' + 'A') : t[0];
}

std::string ProcitajIzbor(std::string_view tekst) {
    std::string t = Obrezi(tekst);
    for (char& c : t)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return t;
}

std::optional<double> ProcitajBroj(const std::string& tekst) {
    std::string s = Obrezi(tekst);

    // optional sign, digits with at most one decimal separator ('.' or ','), optional exponent
    std::size_t i = 0;
    bool minus = false;
    // The sign is consumed here and re-applied at the end, so from_chars always starts at pocetak
    // on unsigned digits.
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        minus = s[i++] == '-';
    const std::size_t pocetak = i;
    int znamenki = 0;
    bool separator = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++znamenki;
        } else if ((s[i] == '.' || s[i] == ',') && !separator) {
            separator = true;
            // from_chars only knows '.', so a comma is rewritten in the local copy, e.g. "2,5" is
            // parsed as "2.5"; a second separator ends the loop.
            s[i] = '.';
        } else {
            break;
        }
    }
    // A sign or separator with no digit, such as "-" or ",", is not a number.
    if (znamenki == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t eksponent = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        // An exponent needs at least one digit: "1e" and "1e+" are refused.
        if (i == eksponent)
            return std::nullopt;
    }
    // Any text left after the number, e.g. "12 kN", refuses the whole input.
    if (i != s.size())
        return std::nullopt;

    double v = 0;
    const auto [kraj, greska] = std::from_chars(s.data() + pocetak, s.data() + s.size(), v);
    // Any from_chars error, including a value out of the double range such as "1e999", gives
    // nullopt.
    if (greska != std::errc() || kraj != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return minus ? -v : v;
}

std::string PorukaNeispravanBroj(const std::string& tekst, const std::string& natpis) {
    return "Neispravan broj: \"" + ZaPoruku(tekst) + "\" (" + natpis + ")";
}

int32_t BrojSipki(double procitano, const char* polje) {
    // NaN fails n == procitano and is refused like 2.5; only whole values pass.
    const double n = std::trunc(procitano);
    if (n != procitano)
        throw GreskaUlaza("Broj šipki mora biti cijeli broj.", polje);
    // Clamping before the cast keeps the conversion inside int32_t, e.g. 1e12 becomes INT32_MAX,
    // which ProvjeriUlaz then refuses with the 999 limit.
    if (n >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (n <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(n);
}

// Every byte but the continuation bytes starts a character.
std::size_t BrojZnakova(std::string_view tekst) {
    std::size_t n = 0;
    for (const char c : tekst)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string_view PrviZnakovi(std::string_view tekst, std::size_t n) {
    std::size_t znakova = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i)
        if ((static_cast<unsigned char>(tekst[i]) & 0xC0) != 0x80 && ++znakova > n)
            return tekst.substr(0, i);
    return tekst;
}

std::string ZaPoruku(std::string_view vrijednost) {
    const std::string_view prvi = PrviZnakovi(vrijednost, NajviseZnakovaUPoruci);
    // The view is shorter only when the text had more than NajviseZnakovaUPoruci characters, so
    // only then is "…" appended.
    return prvi.size() < vrijednost.size() ? std::string(prvi) + "…" : std::string(vrijednost);
}

namespace {

// C0, DEL and C1: the characters that move the cursor, end a line or start a terminal's escape.
bool ImaKontrolniZnak(std::string_view tekst) {
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        // In UTF-8 a C1 character is 0xC2 followed by 0x80 to 0x9F; the bound on i + 1 keeps a
        // trailing 0xC2 from reading past the end.
        const bool c1 = c == 0xC2 && i + 1 < tekst.size() &&
                        static_cast<unsigned char>(tekst[i + 1]) <= 0x9F &&
                        static_cast<unsigned char>(tekst[i + 1]) >= 0x80;
        if (c < 0x20 || c == 0x7F || c1)
            return true;
    }
    return false;
}

// The extra loads: first their count, then each load's fields in the order of its table row.
void ProvjeriTerete(const TUlaz& U) {
    // The count is checked before any field, so an over-long list fails with one message about the
    // count.
    if (U.tereti.size() > NajviseTereta)
        throw GreskaUlaza("Opterećenja može biti najviše " + std::to_string(NajviseTereta) + ".",
                          "tereti");
    for (std::size_t i = 0; i < U.tereti.size(); ++i) {
        const TTeret& t = U.tereti[i];
        // Messages number loads from 1 while Teret keeps the 0-based index; PoljeTereta names the
        // column for focus.
        auto odbij = [&](const char* polje, const char* poruka) {
            GreskaUlaza e("Opterećenje " + std::to_string(i + 1) + ": " + poruka, "tereti");
            e.Teret = int(i);
            e.PoljeTereta = polje;
            throw e;
        };
        // The checks follow the table row's columns, so the first bad column of the first bad load
        // is the one reported.
        if (t.Djelovanje != TDjelovanje::G && t.Djelovanje != TDjelovanje::Q)
            odbij("djelovanje", "djelovanje mora biti G ili Q.");
        const bool sila = t.Vrsta == TVrstaTereta::Sila;
        if (!sila && t.Vrsta != TVrstaTereta::Dio)
            odbij("vrsta", "vrsta mora biti sila ili dio.");
        // Written as a negated range so that NaN is refused too.
        if (!(t.Iznos > 0 && t.Iznos <= 100000))
            odbij("iznos", "iznos mora biti veći od 0 i najviše 100 000.");
        // Relies on U.Lsv, which the earlier rules have already required to be at least 1 m.
        if (!(t.a >= 0 && t.a <= U.Lsv))
            odbij("a", "položaj a mora biti između 0 i svijetlog raspona Lsv.");
        if (sila && t.b)
            odbij("b", "za silu se ne zadaje kraj b.");
        if (!sila && !t.b)
            odbij("b", "zadajte kraj b opterećenja na dijelu raspona.");
        // Reached only when b is present, because the previous rule throws for a part load without
        // it.
        if (!sila && !(*t.b > t.a && *t.b <= U.Lsv))
            odbij("b", "kraj b mora biti veći od a i najviše svijetli raspon Lsv.");
    }
}

// Inclusive range; false for NaN.
bool Izmedju(double v, double od, double doUkljucivo) {
    return v >= od && v <= doUkljucivo;
}

template <class T, class E, std::size_t N>
bool JedanOd(const T& v, const std::array<E, N>& dopusteni) {
    return std::find(dopusteni.begin(), dopusteni.end(), v) != dopusteni.end();
}

// Limits that keep every accepted input inside the range the design's formulas are meant for:
// without them absurd materials pass every check or end in the arithmetic guard.
template <class Odbij> void ProvjeriGranice(const TUlaz& U, const Odbij& odbijPolje) {
    // Reached only after the basic rules passed, so these only narrow values already known
    // positive, e.g. fyk = 700 is refused here with the focus on "fyk".
    odbijPolje("Granica popuštanja fyk mora biti između 400 i 600 MPa, a modul Es između 150 i "
               "250 GPa.",
               {{!Izmedju(U.fyk, 400, 600), "fyk"}, {!Izmedju(U.Es, 150, 250), "Es"}});
    odbijPolje("Koeficijenti gama_c i gama_s moraju biti između 1,0 i 2,0, a alfa_cc između 0,8 i "
               "1,0.",
               {{!Izmedju(U.gamaC, 1, 2), "gamaC"},
                {!Izmedju(U.gamaS, 1, 2), "gamaS"},
                {!Izmedju(U.alfaCC, 0.8, 1), "alfaCC"}});
    odbijPolje("Zrno agregata mora biti između 4 i 63 mm.", {{!Izmedju(U.dg, 4, 63), "dg"}});
    // RH must also be below 100 from the basic rule, so together RH lies in [20, 100).
    odbijPolje(
        "Starost betona t0 mora biti između 1 i 36500 dana, RH najmanje 20 %, a zadani "
        "koeficijent puzanja najviše 10.",
        {{!Izmedju(U.t0, 1, 36500), "t0"}, {!(U.RH >= 20), "RH"}, {U.phiZad > 10, "phiZad"}});
    odbijPolje("Zadana beff može biti najviše 2000 cm, a g i q najviše 10000 kN/m.",
               {{U.beffZad > 2000, "beffZad"}, {U.g > 10000, "g"}, {U.q > 10000, "q"}});
    odbijPolje("Dopuštena širina pukotina mora biti između 0,05 i 1 mm, a granica progiba između "
               "L/100 i L/10000.",
               {{!Izmedju(U.wmax, 0.05, 1), "wmax"}, {!Izmedju(U.ProgibL, 100, 10000), "ProgibL"}});
    odbijPolje("Svijetli raspon mora biti najmanje 1 m.", {{U.Lsv < 1, "Lsv"}});

    // An empty class is allowed and means no durability check; any other text must be found by
    // IndeksIzlozenosti.
    odbijPolje("Razred izloženosti mora biti X0, XC1 do XC4, XD1 do XD3 ili XS1 do XS3 (prazno "
               "bez provjere trajnosti).",
               {{!U.RazredIzlozenosti.empty() && IndeksIzlozenosti(U.RazredIzlozenosti) < 0,
                 "RazredIzlozenosti"}});
    odbijPolje("Odstupanje zaštitnog sloja Δc,dev mora biti između 0 i 20 mm.",
               {{!Izmedju(U.Dcdev, 0, 20), "Dcdev"}});
    odbijPolje("Proračunski vijek uporabe mora biti 50 ili 100 godina.",
               {{U.VijekUporabe != 50 && U.VijekUporabe != 100, "VijekUporabe"}});
    odbijPolje("Požarna otpornost mora biti 0, 30, 60, 90, 120, 180 ili 240 minuta.",
               {{!JedanOd(U.Pozar, PozarneOtpornosti), "Pozar"}});
    // Compared as string_view so the match is by content against the entries of RazrediCelika.
    odbijPolje("Razred duktilnosti čelika mora biti A, B ili C.",
               {{!JedanOd(std::string_view(U.RazredCelika), RazrediCelika), "RazredCelika"}});
}

} // namespace

void ProvjeriUlaz(const TUlaz& U) {
    auto odbij = [](const char* poruka) { throw GreskaUlaza(poruka); };
    const bool sPlocom = U.Presjek != 0;

    // 0 means automatic choice; a count of exactly 1 or a negative one is refused.
    if (U.BrojDonjih < 0 || U.BrojDonjih == 1 || U.BrojGornjih < 0 || U.BrojGornjih == 1)
        odbij("Broj šipki mora biti 0 (automatski odabir) ili najmanje 2.");
    // A typo of a few zeros would otherwise ask every drawing and file for that many bars.
    if (U.BrojDonjih > 999 || U.BrojGornjih > 999)
        odbij("Broj šipki može biti najviše 999.");
    // The negated conjunction also refuses NaN in any of the four values.
    if (!(U.Lsv > 0 && U.bsup > 0 && U.bw >= 15 && U.h >= 20))
        odbij("Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm.");
    // Presjek 1 and 2 carry a slab; e.g. h = 40 cm with hf = 32 cm leaves 8 cm of web and is
    // refused.
    if (sPlocom && !(U.hf > 0 && U.h - U.hf >= 10))
        odbij("Debljina ploče hf mora biti veća od 0 i barem 10 cm manja od h.");
    if (sPlocom && U.beffZad == 0 && U.RazmakL <= 0)
        odbij("Zadajte svijetli razmak do susjednog rebra ili beff.");
    // Only the T section (1) needs the right-hand spacing; the half-T needs the left one alone.
    if (U.Presjek == 1 && U.beffZad == 0 && U.RazmakD <= 0)
        odbij("Zadajte svijetli razmak do susjednog rebra desno ili beff.");
    if (sPlocom && U.beffZad > 0 && U.beffZad <= U.bw)
        odbij("Zadana beff mora biti veća od bw.");
    if (U.cnom < 15 || U.cnom > 80)
        odbij("Zaštitni sloj treba biti između 15 i 80 mm.");
    // g + q may be zero when extra loads are given, but neither may be negative.
    if (U.g < 0 || U.q < 0 || (U.g + U.q <= 0 && U.tereti.empty()))
        odbij("Opterećenje mora biti pozitivno.");
    if (!(U.RH > 0 && U.RH < 100 && U.t0 > 0))
        odbij("RH mora biti između 0 i 100 %, a t0 veći od 0.");
    if (!(U.wmax > 0 && U.ProgibL > 0))
        odbij("wmax i granica progiba moraju biti pozitivni.");

    // The first of a rule's fields that breaks it gets the focus.
    auto odbijPolje = [](const char* poruka,
                         std::initializer_list<std::pair<bool, const char*>> polja) {
        for (const auto& [krivo, ime] : polja)
            if (krivo)
                throw GreskaUlaza(poruka, ime);
    };
    odbijPolje("Koeficijenti gama_c i gama_s moraju biti veći od 0, a alfa_cc između 0 i 1.",
               {{!(U.gamaC > 0), "gamaC"},
                {!(U.gamaS > 0), "gamaS"},
                {!(U.alfaCC > 0 && U.alfaCC <= 1), "alfaCC"}});
    odbijPolje("Koeficijent psi2 mora biti između 0 i 1.",
               {{!(U.psi2 >= 0 && U.psi2 <= 1), "psi2"}});
    odbijPolje("Zrno agregata mora biti veće od 0, a zadani koeficijent puzanja i beff ne smiju "
               "biti negativni.",
               {{!(U.dg > 0), "dg"}, {U.phiZad < 0, "phiZad"}, {U.beffZad < 0, "beffZad"}});
    if (!(U.fyk > 0 && U.Es > 0))
        odbij("Granica popuštanja fyk i modul Es moraju biti veći od 0.");
    odbijPolje("Provjerite geometriju: raspon najviše 50 m, ležaj i visina najviše 500 cm, bw "
               "najviše 600 cm.",
               {{U.Lsv > 50, "Lsv"}, {U.bsup > 500, "bsup"}, {U.h > 500, "h"}, {U.bw > 600, "bw"}});
    odbijPolje("Oznaka pozicije može imati najviše 100 znakova.",
               {{BrojZnakova(U.Oznaka) > 100, "Oznaka"}});
    odbijPolje("Oznaka pozicije ne smije sadržavati kontrolne znakove.",
               {{ImaKontrolniZnak(U.Oznaka), "Oznaka"}});
    odbijPolje("Klasa cementa mora biti S, N ili R.",
               {{U.KlasaCementa != 'S' && U.KlasaCementa != 'N' && U.KlasaCementa != 'R',
                 "KlasaCementa"}});

    // The range limits come after the basic rules and before the loads; the loads' positions use
    // the already checked Lsv.
    ProvjeriGranice(U, odbijPolje);
    ProvjeriTerete(U);
}

} // namespace trabion
