#include "cli/UlaznaDatoteka.h"

#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"
#include "foundation/CitanjeDatoteke.h"
#include "projekt/DatotekaProjekta.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace trabion {

namespace {

using Json = nlohmann::json;

// JSON values become the text the field would be typed as.
std::map<std::string, std::string> PoljaObjekta(const std::string& tekst, const std::string& put) {
    std::set<std::string> kljucevi;
    const auto provjera = [&](int dubina, Json::parse_event_t dogadjaj, Json& vrijednost) {
        if (dogadjaj == Json::parse_event_t::key && dubina == 1 &&
            !kljucevi.insert(vrijednost.get<std::string>()).second)
            throw GreskaUlaza("Polje " + ZaPoruku(vrijednost.get<std::string>()) +
                              " je navedeno dvaput u datoteci " + put + ".");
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

    std::map<std::string, std::string> polja;
    for (const auto& [ime, v] : j.items()) {
        if (v.is_string())
            polja[ime] = v.get<std::string>();
        else if (v.is_boolean())
            polja[ime] = v.get<bool>() ? "true" : "false";
        else if (v.is_number_unsigned())
            polja[ime] = std::to_string(v.get<uint64_t>());
        else if (v.is_number_integer())
            polja[ime] = std::to_string(v.get<int64_t>());
        else if (v.is_number())
            polja[ime] = v.dump(); // shortest text that reads back to the same double
        else
            throw GreskaUlaza("Neispravna vrijednost polja " + ZaPoruku(ime) + " u datoteci " +
                              put + ".");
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
        d.Osnova = OdabranaPozicija(CitajProjekt(tekst), put, pozicija);
        return d;
    }
    if (pozicija)
        throw GreskaUlaza("Opcija --pozicija traži projekt, a datoteka " + put + " to nije.");
    d.Polja = PoljaObjekta(tekst, put);
    ZadaniUlaz(d.Osnova);
    return d;
}

} // namespace trabion
