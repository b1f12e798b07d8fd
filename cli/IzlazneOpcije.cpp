#include "cli/IzlazneOpcije.h"

namespace trabion {

const std::vector<IzlaznaOpcija>& IzlazneOpcije() {
    static const std::vector<IzlaznaOpcija> opcije = {
    };
    return opcije;
}

} // namespace trabion
