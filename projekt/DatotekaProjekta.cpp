#include "projekt/DatotekaProjekta.h"

#include "foundation/ZapisDatoteke.h"
#include "projekt/JsonUlaza.h"

#include <algorithm>
#include <utility>

namespace trabion {

using Json = nlohmann::ordered_json;

std::string TekstProjekta(const TProjekt& projekt) {
    Json pozicije = Json::array();
    int verzija = 1;
    for (const TPozicijaProjekta& P : projekt.Pozicije) {
        pozicije.push_back(JsonUlaza(P.Ulaz));
        verzija = std::max(verzija, VerzijaUlaza(P.Ulaz));
    }
    // the texts version 1 did not know, each written only when given
    const TPodaciProjekta& d = projekt.Podaci;
    const std::pair<const char*, const std::string*> noviPodaci[] = {
        {"gradjevina", &d.Gradjevina},
        {"investitor", &d.Investitor},
        {"projektant", &d.Projektant},
        {"brojProjekta", &d.BrojProjekta}};
    for (const auto& [kljuc, tekst] : noviPodaci)
        if (!tekst->empty())
            verzija = std::max(verzija, 2);
    Json j = Json::object();
    j["format"] = FormatProjekta;
    j["verzija"] = verzija;
    j["naziv"] = d.Naziv;
    for (const auto& [kljuc, tekst] : noviPodaci)
        if (!tekst->empty())
            j[kljuc] = *tekst;
    j["pozicije"] = std::move(pozicije);
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

void SpremiProjekt(const TProjekt& projekt, const std::string& put) {
    ZapisiDatoteku(put, TekstProjekta(projekt));
}

} // namespace trabion
