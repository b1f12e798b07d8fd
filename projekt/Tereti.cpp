/*
 * Reads a position's extra loads from a typed text, from '|'-separated texts in one cell, or from
 * a JSON array, and writes one load back as JSON. Each reading fills a TTeret in the same order:
 * action, kind, amount, a, then b if given. Every bad field ends in OdbijTeret, which throws a
 * GreskaUlaza that carries the load's 0-based index and the field's name, while its message counts
 * loads from 1.
 */
#include "projekt/Tereti.h"

#include "engine/Greska.h"
#include "engine/Ulaz.h"

#include <array>
#include <bitset>
#include <nlohmann/json.hpp>

namespace trabion {

namespace {

// The keys of a load's object, in the order of the load's fields.
enum KljucTereta { Djelovanje, Vrsta, Iznos, PocetakA, KrajB, BrojKljuceva };
// Indexed by KljucTereta; the keys before KrajB are required and "b" is optional.
constexpr std::array<const char*, BrojKljuceva> KljuceviTereta = {"djelovanje", "vrsta", "iznos",
                                                                  "a", "b"};

TDjelovanje DjelovanjeTereta(std::optional<TDjelovanje> d, std::size_t i) {
    // OdbijTeret never returns, so *d is read only when the action was recognised.
    if (!d)
        OdbijTeret(i, "djelovanje", "djelovanje mora biti G ili Q.");
    return *d;
}

TVrstaTereta VrstaTereta(std::optional<TVrstaTereta> v, std::size_t i) {
    if (!v)
        OdbijTeret(i, "vrsta", "vrsta mora biti sila ili dio.");
    return *v;
}

} // namespace

double BrojTereta(const std::string& tekst, std::size_t i, const char* polje) {
    const auto broj = ProcitajBroj(tekst);
    if (!broj)
        OdbijTeret(i, polje, PorukaNeispravanBroj(tekst, polje));
    return *broj;
}

std::optional<TDjelovanje> ProcitajDjelovanje(std::string_view tekst) {
    const std::string t = ProcitajIzbor(tekst);
    if (t == "G")
        return TDjelovanje::G;
    if (t == "Q")
        return TDjelovanje::Q;
    return std::nullopt;
}

std::optional<TVrstaTereta> ProcitajVrstuTereta(std::string_view tekst) {
    const std::string t = ProcitajIzbor(tekst);
    if (t == "SILA")
        return TVrstaTereta::Sila;
    if (t == "DIO")
        return TVrstaTereta::Dio;
    return std::nullopt;
}

void OdbijTeret(std::size_t i, const char* polje, const std::string& poruka) {
    // e.g. i = 2 gives "Opterećenje 3: …" with Teret = 2.
    GreskaUlaza e("Opterećenje " + std::to_string(i + 1) + ": " + poruka, "tereti");
    e.Teret = int(i);
    e.PoljeTereta = polje;
    throw e;
}

TTeret TeretIzTeksta(std::string_view tekst, std::size_t i) {
    std::vector<std::string> rijeci;
    // Splits on blanks and tabs; runs of them make no empty words.
    for (std::size_t k = 0; k < tekst.size();) {
        const auto pocetak = tekst.find_first_not_of(" \t", k);
        if (pocetak == std::string_view::npos)
            break;
        // find_first_of gives npos for the last word; min turns it into the end of the text.
        const auto kraj = std::min(tekst.find_first_of(" \t", pocetak), tekst.size());
        rijeci.emplace_back(tekst.substr(pocetak, kraj - pocetak));
        k = kraj;
    }
    // Exactly four words, or five for a b; any other count, including an empty text, is refused
    // and the trimmed text is quoted.
    if (rijeci.size() < 4 || rijeci.size() > 5)
        OdbijTeret(i, "",
                   "\"" + ZaPoruku(Obrezi(tekst)) +
                       "\" nije opterećenje: zadajte djelovanje (G ili Q), vrstu (sila ili dio), "
                       "iznos, a i za opterećenje na dijelu b, npr. \"G sila 50 2,0\".");
    TTeret t;
    t.Djelovanje = DjelovanjeTereta(ProcitajDjelovanje(rijeci[0]), i);
    t.Vrsta = VrstaTereta(ProcitajVrstuTereta(rijeci[1]), i);
    t.Iznos = BrojTereta(rijeci[2], i, "iznos");
    t.a = BrojTereta(rijeci[3], i, "a");
    // A fifth word is read as b whatever the kind.
    if (rijeci.size() == 5)
        t.b = BrojTereta(rijeci[4], i, "b");
    return t;
}

std::vector<TTeret> TeretiIzTeksta(std::string_view tekst) {
    std::vector<TTeret> tereti;
    // Only a blank text gives no loads; inside a non-blank one, an empty piece such as the one
    // after a final '|' is refused as having no words.
    if (Obrezi(tekst).empty())
        return tereti;
    for (std::size_t pocetak = 0;;) {
        const auto kraj = std::min(tekst.find('|', pocetak), tekst.size());
        // The number of loads read so far is the new load's index.
        tereti.push_back(TeretIzTeksta(tekst.substr(pocetak, kraj - pocetak), tereti.size()));
        if (kraj == tekst.size())
            return tereti;
        pocetak = kraj + 1;
    }
}

std::vector<TTeret> TeretiIzJsona(const nlohmann::ordered_json& niz, bool tekstBroja) {
    if (!niz.is_array())
        throw GreskaUlaza("Polje tereti mora biti popis opterećenja (JSON niz).", "tereti");
    std::vector<TTeret> tereti;
    for (const nlohmann::ordered_json& o : niz) {
        const std::size_t i = tereti.size();
        if (!o.is_object())
            OdbijTeret(i, "", "nije JSON objekt.");
        std::bitset<BrojKljuceva> zadani;
        // Each key must be one of the five; any other is refused and the first it meets is named.
        for (const auto& [kljuc, v] : o.items()) {
            std::size_t k = 0;
            while (k < BrojKljuceva && kljuc != KljuceviTereta[k])
                ++k;
            if (k == BrojKljuceva)
                OdbijTeret(i, "", "nepoznato polje \"" + ZaPoruku(kljuc) + "\".");
            zadani.set(k);
        }
        // A missing required key is reported under its own field, e.g. no "iznos" gives field
        // "iznos".
        for (std::size_t k = 0; k < KrajB; ++k)
            if (!zadani.test(k))
                OdbijTeret(i, KljuceviTereta[k],
                           std::string("nedostaje polje ") + KljuceviTereta[k] + ".");

        const auto rijec = [&](const char* kljuc) {
            const nlohmann::ordered_json& v = o.at(kljuc);
            // A value that is not a string becomes an empty text, left for ProcitajDjelovanje or
            // ProcitajVrstuTereta to judge.
            return v.is_string() ? v.get<std::string>() : std::string();
        };
        const auto broj = [&](const char* kljuc) {
            const nlohmann::ordered_json& v = o.at(kljuc);
            if (v.is_number())
                return v.get<double>();
            // A string such as "2,5" is accepted only when `tekstBroja` is set, and is then read
            // as typed text.
            if (tekstBroja && v.is_string())
                return BrojTereta(v.get<std::string>(), i, kljuc);
            OdbijTeret(i, kljuc, std::string("polje ") + kljuc + " mora biti broj.");
        };
        TTeret t;
        t.Djelovanje = DjelovanjeTereta(ProcitajDjelovanje(rijec("djelovanje")), i);
        t.Vrsta = VrstaTereta(ProcitajVrstuTereta(rijec("vrsta")), i);
        t.Iznos = broj("iznos");
        t.a = broj("a");
        // b is set only when its key was present.
        if (zadani.test(KrajB))
            t.b = broj("b");
        tereti.push_back(t);
    }
    return tereti;
}

void OdbijDvaput(std::size_t i, const std::string& kljuc) {
    OdbijTeret(i, "", "polje " + ZaPoruku(kljuc) + " je navedeno dvaput.");
}

nlohmann::ordered_json JsonTereta(const TTeret& t) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["djelovanje"] = t.Djelovanje == TDjelovanje::G ? "G" : "Q";
    j["vrsta"] = t.Vrsta == TVrstaTereta::Sila ? "sila" : "dio";
    j["iznos"] = t.Iznos;
    j["a"] = t.a;
    // "b" is written only when it is set.
    if (t.b)
        j["b"] = *t.b;
    return j;
}

} // namespace trabion
