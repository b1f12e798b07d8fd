#include "projekt/JsonUlaza.h"

#include "engine/PoljaUlaza.h"

#include <type_traits>

namespace trabion {

nlohmann::ordered_json JsonUlaza(const TUlaz& U, OpsegUlaza opseg) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const TPoljeUlaza* p : PoljaRedomZapisa())
        std::visit(
            [&](auto clan) {
                using T = std::remove_cvref_t<decltype(U.*clan)>;
                if (opseg == OpsegUlaza::PoljaProjekta && p->Verzija > 1 &&
                    U.*clan == std::get<T>(p->Zadano))
                    return;
                if constexpr (std::is_same_v<T, char>)
                    j[p->Ime] = std::string(1, U.*clan);
                else
                    j[p->Ime] = U.*clan;
            },
            p->Clan);
    return j;
}

} // namespace trabion
