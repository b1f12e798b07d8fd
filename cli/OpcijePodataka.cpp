/*
 * Keeps the project-data options in one static table, built on the first call, and finds an option
 * by exact name through a linear scan.
 */
#include "cli/OpcijePodataka.h"

namespace trabion {

const std::array<TOpcijaPodatka, 5>& OpcijePodataka() {
    static const std::array<TOpcijaPodatka, 5> opcije = {{
        {"--naziv", &TPodaciProjekta::Naziv},
        {"--gradjevina", &TPodaciProjekta::Gradjevina},
        {"--investitor", &TPodaciProjekta::Investitor},
        {"--projektant", &TPodaciProjekta::Projektant},
        {"--broj-projekta", &TPodaciProjekta::BrojProjekta},
    }};
    return opcije;
}

// Only whole names match, so a prefix such as "--naz" returns nullptr.
const TOpcijaPodatka* OpcijaPodatka(std::string_view ime) {
    for (const TOpcijaPodatka& o : OpcijePodataka())
        if (o.ime == ime)
            return &o;
    return nullptr;
}

} // namespace trabion
