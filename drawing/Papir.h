// The paper sizes a sheet is printed on.
#pragma once

#include <optional>
#include <string_view>

namespace trabion {

enum class TPapir { A4, A3, A2 };

// "A4", "A3" or "A2"; nullopt for anything else.
inline std::optional<TPapir> CitajPapir(std::string_view ime) {
    if (ime == "A4")
        return TPapir::A4;
    if (ime == "A3")
        return TPapir::A3;
    if (ime == "A2")
        return TPapir::A2;
    return std::nullopt;
}

} // namespace trabion
