/*
 * Writes an input as a JSON object by walking PoljaRedomZapisa and reading each field through its
 * member pointer. It also finds the project-file version that the input needs. In project scope a
 * later-version field at its default is left out. VerzijaUlaza counts only the fields not left
 * out, so the written file and its version agree.
 */
#include "projekt/JsonUlaza.h"

#include "engine/PoljaUlaza.h"
#include "projekt/Tereti.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace trabion {

namespace {

// A field of a later version is left out of a project while it keeps its default.
bool Izostavljeno(const TPoljeUlaza& p, const TUlaz& U, OpsegUlaza opseg) {
    return opseg == OpsegUlaza::PoljaProjekta && p.Verzija > 1 &&
           std::visit(
               [&](auto clan) {
                   using T = std::remove_cvref_t<decltype(U.*clan)>;
                   // std::get needs the default stored in the member's own type.
                   return U.*clan == std::get<T>(p.Zadano);
               },
               p.Clan);
}

} // namespace

nlohmann::ordered_json JsonUlaza(const TUlaz& U, OpsegUlaza opseg) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const TPoljeUlaza* p : PoljaRedomZapisa()) {
        if (Izostavljeno(*p, U, opseg))
            continue;
        std::visit(
            [&](auto clan) {
                using T = std::remove_cvref_t<decltype(U.*clan)>;
                // A char field is written as a one-letter text rather than as its code.
                if constexpr (std::is_same_v<T, char>)
                    j[p->Ime] = std::string(1, U.*clan);
                else
                    j[p->Ime] = U.*clan;
            },
            p->Clan);
    }
    // The design's full JSON always has "tereti"; a project position has it only when there are
    // loads.
    if (opseg == OpsegUlaza::SvaPolja || !U.tereti.empty()) {
        nlohmann::ordered_json tereti = nlohmann::ordered_json::array();
        for (const TTeret& t : U.tereti)
            tereti.push_back(JsonTereta(t));
        j["tereti"] = std::move(tereti);
    }
    return j;
}

int VerzijaUlaza(const TUlaz& U) {
    // Any extra load already needs VerzijaTereta.
    int verzija = U.tereti.empty() ? 1 : VerzijaTereta;
    for (const TPoljeUlaza* p : PoljaRedomZapisa())
        if (!Izostavljeno(*p, U, OpsegUlaza::PoljaProjekta))
            verzija = std::max(verzija, p->Verzija);
    return verzija;
}

} // namespace trabion
