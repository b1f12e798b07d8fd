// A position's extra loads in a project file, built from the parser's events as they come into
// the JSON list they stand for, and read as loads once that list closes.
#pragma once

#include "engine/Zapisi.h"
#include "projekt/VrijednostPolja.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trabion {

class TGradnjaTereta {
  public:
    // Whether a list of loads is open.
    bool Gradi() const { return !gradnja_.empty(); }
    // The list itself when none is open, else an array or object inside it.
    void Pocni(bool objekt);
    void Kljuc(const std::string& ime) { kljuc_ = ime; }
    void Vrijednost(const TVrijednost& v);
    // Closes the innermost array or object: true when that was the list.
    bool Zavrsi();
    // The loads of the closed list; GreskaUlaza as TeretiIzJsona and OdbijDvaput give it.
    std::vector<TTeret> Procitaj();

  private:
    using Json = nlohmann::ordered_json;
    Json* Dodaj(Json vrijednost);

    Json tereti_;
    std::vector<Json*> gradnja_; // the innermost array or object last
    std::string kljuc_;          // the key just read
    // the first key given twice in a load's own object: the load's index and the key
    std::optional<std::pair<std::size_t, std::string>> dvaput_;
};

} // namespace trabion
