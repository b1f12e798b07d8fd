// The extra loads of a position as every input gives them: a typed text ("G sila 50 2,0",
// "Q dio 10 1 4" — the command line, a cell of the CSV input) and a JSON object (--ulaz, the
// project file). Every reading error names the load by its number from 1 ("Opterećenje 3: …") and
// carries its index and field, as the input rules do, for the window to focus its cell.
#pragma once

#include "engine/Zapisi.h"

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trabion {

// The project-file version that knows the extra loads.
inline constexpr int VerzijaTereta = 2;

// The words, trimmed and in either case; nullopt for any other text.
std::optional<TDjelovanje> ProcitajDjelovanje(std::string_view tekst);
std::optional<TVrstaTereta> ProcitajVrstuTereta(std::string_view tekst);

// GreskaUlaza("Opterećenje i+1: poruka") for the field `polje` of load i (0-based).
[[noreturn]] void OdbijTeret(std::size_t i, const char* polje, const std::string& poruka);
// A typed number of the field `polje` of load i; OdbijTeret for a text that is not a number.
double BrojTereta(const std::string& tekst, std::size_t i, const char* polje);

// Load i as typed: action, kind, amount and a, and b for a part load ('.' or ',' in the numbers),
// separated by blanks. A b given for a force is kept for the rules to refuse.
TTeret TeretIzTeksta(std::string_view tekst, std::size_t i);
// The loads of one text, separated by '|' (a cell of the CSV input); a blank text holds none.
std::vector<TTeret> TeretiIzTeksta(std::string_view tekst);

// The loads of a JSON array of objects {"djelovanje", "vrsta", "iznos", "a"[, "b"]}: the first
// four must be there, nothing else may; numbers are JSON numbers, and where `tekstBroja` also the
// text that would be typed. Duplicated keys are for the parser to find (OdbijDvaput).
std::vector<TTeret> TeretiIzJsona(const nlohmann::ordered_json& niz, bool tekstBroja);
// The message for a key given twice in load i's object.
[[noreturn]] void OdbijDvaput(std::size_t i, const std::string& kljuc);

// The load as the JSON files write it ("b" only where it was given).
nlohmann::ordered_json JsonTereta(const TTeret& t);

} // namespace trabion
