#include "cli/UlaznaDatoteka.h"

#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"
#include "foundation/CitanjeDatoteke.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/Tereti.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace trabion {

namespace {

using Json = nlohmann::ordered_json;

// JSON values become the text the field would be typed as; the extra loads are read into
// `osnova`.
std::map<std::string, std::string> PoljaObjekta(const std::string& tekst, const std::string& put,
                                                TUlaz& osnova) {
    // the keys of each object being read, innermost last; the last key of the file's object;
    // the loads' objects so far
    std::vector<std::set<std::string>> kljucevi;
    std::string kljucVrha;
    std::size_t tereti = 0;
    const auto provjera = [&](int dubina, Json::parse_event_t dogadjaj, Json& vrijednost) {
        using Dogadjaj = Json::parse_event_t;
        const bool uTeretima = kljucVrha == "tereti";
        if (dogadjaj == Dogadjaj::object_start) {
            kljucevi.emplace_back();
            tereti += uTeretima && dubina == 2;
        } else if (dogadjaj == Dogadjaj::object_end) {
            kljucevi.pop_back();
        } else if (dogadjaj == Dogadjaj::key) {
            const std::string kljuc = vrijednost.get<std::string>();
            if (!kljucevi.back().insert(kljuc).second) {
                if (dubina == 1)
                    throw GreskaUlaza("Polje " + ZaPoruku(kljuc) +
                                      " je navedeno dvaput u datoteci " + put + ".");
                if (uTeretima && dubina == 3)
                    OdbijDvaput(tereti - 1, kljuc);
            }
            if (dubina == 1)
                kljucVrha = kljuc;
        }
        return true;
    };
    Json j;
    try {
        j = Json::parse(tekst, provjera);
    } catch (const Json::exception&) {
        throw GreskaUlaza("Datoteka " + put + " nije ispravan JSON.");
    }
    // The parser takes a NUL byte for the end of the text: what follows is trailing data.
    if (tekst.find('\0') != std::string::npos)
        throw GreskaUlaza("Datoteka " + put + " nije ispravan JSON.");
    if (!j.is_object())
        throw GreskaUlaza("Datoteka " + put + " mora sadržavati JSON objekt.");

    const auto neispravna = [&](const std::string& ime) {
        return GreskaUlaza("Neispravna vrijednost polja " + ZaPoruku(ime) + " u datoteci " + put +
                           ".");
    };
    std::map<std::string, std::string> polja;
    for (const auto& [ime, v] : j.items()) {
        if (ime == "tereti") {
            if (!v.is_array())
                throw neispravna(ime);
            osnova.tereti = TeretiIzJsona(v, true);
        } else if (v.is_string()) {
            polja[ime] = v.get<std::string>();
        } else if (v.is_boolean()) {
            polja[ime] = v.get<bool>() ? "true" : "false";
        } else if (v.is_number_unsigned()) {
            polja[ime] = std::to_string(v.get<uint64_t>());
        } else if (v.is_number_integer()) {
            polja[ime] = std::to_string(v.get<int64_t>());
        } else if (v.is_number()) {
            polja[ime] = v.dump(); // shortest text that reads back to the same double
        } else {
            throw neispravna(ime);
        }
    }
    return polja;
}

const TUlaz& OdabranaPozicija(const TProjekt& projekt, const std::string& put,
                              const std::optional<std::string>& pozicija) {
    const auto& pozicije = projekt.Pozicije;
    if (pozicije.empty())
        throw GreskaUlaza("Projekt u datoteci " + put + " nema nijednu poziciju.");
    if (!pozicija)
        return pozicije.front().Ulaz;
    if (const int i = IndeksOznake(projekt, *pozicija); i >= 0)
        return pozicije[std::size_t(i)].Ulaz;
    const std::string& n = *pozicija;
    if (!n.empty() && n.size() < 10 &&
        std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const auto broj = std::stoul(n);
        if (broj >= 1 && broj <= pozicije.size())
            return pozicije[broj - 1].Ulaz;
    }
    throw GreskaUlaza("U projektu nema pozicije " + ZaPoruku(n) + ".");
}

} // namespace

TUlaznaDatoteka CitajUlaznuDatoteku(const std::string& put,
                                    const std::optional<std::string>& pozicija) {
    const std::string tekst = ProcitajDatoteku(put);
    TUlaznaDatoteka d;
    // A project is read, and its errors placed, by the project's own reader.
    if (ImaKljucFormata(tekst)) {
        const TProjekt projekt = CitajProjekt(tekst);
        d.Osnova = OdabranaPozicija(projekt, put, pozicija);
        d.Podaci = projekt.Podaci;
        return d;
    }
    if (pozicija)
        throw GreskaUlaza("Opcija --pozicija traži projekt, a datoteka " + put + " to nije.");
    ZadaniUlaz(d.Osnova);
    d.Polja = PoljaObjekta(tekst, put, d.Osnova);
    return d;
}

} // namespace trabion
