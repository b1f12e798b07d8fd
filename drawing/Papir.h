// The paper sizes a sheet is printed on.
#pragma once

#include <optional>
#include <string_view>

namespace trabion {

enum class TPapir { A4, A3, A2, A1 };

// "A4", "A3", "A2" or "A1"; nullopt for anything else.
inline std::optional<TPapir> CitajPapir(std::string_view ime) {
    if (ime == "A4")
        return TPapir::A4;
    if (ime == "A3")
        return TPapir::A3;
    if (ime == "A2")
        return TPapir::A2;
    if (ime == "A1")
        return TPapir::A1;
    return std::nullopt;
}

// The paper's sides in millimetres (ISO 216), the longer first.
struct TVelicinaPapira {
    int Dulja = 0;
    int Kraca = 0;
};

inline TVelicinaPapira MilimetriPapira(TPapir papir) {
    switch (papir) {
    case TPapir::A4:
        return {297, 210};
    case TPapir::A2:
        return {594, 420};
    case TPapir::A1:
        return {841, 594};
    case TPapir::A3:
        break;
    }
    return {420, 297};
}

} // namespace trabion
