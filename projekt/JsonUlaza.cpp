#include "projekt/JsonUlaza.h"

#include "engine/PoljaUlaza.h"

#include <type_traits>

namespace trabion {

nlohmann::ordered_json JsonUlaza(const TUlaz& U) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const TPoljeUlaza* p : PoljaRedomZapisa())
        std::visit(
            [&](auto clan) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(U.*clan)>, char>)
                    j[p->Ime] = std::string(1, U.*clan);
                else
                    j[p->Ime] = U.*clan;
            },
            p->Clan);
    return j;
}

} // namespace trabion
