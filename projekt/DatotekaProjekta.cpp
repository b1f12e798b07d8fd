/*
 * Turns a project into the text of its project file and writes that text to disk. TekstProjekta
 * builds one JSON object per position through JsonUlaza and raises the version to the highest any
 * position needs. It raises the version to 2 when any project text besides the name is set. It
 * then dumps the object with two-space indentation.
 */
#include "projekt/DatotekaProjekta.h"

#include "foundation/ZapisDatoteke.h"
#include "projekt/JsonUlaza.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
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
    // the name always; the texts version 1 did not know only when given
    const TPodaciProjekta& d = projekt.Podaci;
    // Skips the name, which version 1 knew. For example, a project whose positions need only
    // version 1 but has an investitor set is written as version 2.
    const auto novi = std::span(KljuceviPodataka).subspan(1);
    if (std::any_of(novi.begin(), novi.end(),
                    [&](const TKljucPodatka& k) { return !(d.*k.Clan).empty(); }))
        verzija = std::max(verzija, 2);
    Json j = Json::object();
    j["format"] = FormatProjekta;
    j["verzija"] = verzija;
    j[KljuceviPodataka[0].Kljuc] = d.*KljuceviPodataka[0].Clan;
    for (const TKljucPodatka& k : novi)
        if (!(d.*k.Clan).empty())
            j[k.Kljuc] = d.*k.Clan;
    j["pozicije"] = std::move(pozicije);
    // Text that is not valid UTF-8 is replaced instead of throwing, and the trailing newline ends
    // the file.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

void SpremiProjekt(const TProjekt& projekt, const std::string& put) {
    ZapisiDatoteku(put, TekstProjekta(projekt));
}

} // namespace trabion
