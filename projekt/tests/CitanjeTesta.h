// Reading a project text back in the tests.
#pragma once

#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "projekt/DatotekaProjekta.h"

#include <string>

namespace trabion::test {

// The default beam's input.
inline TUlaz Zadani() {
    TUlaz U;
    ZadaniUlaz(U);
    return U;
}

// The reader's message for the text, or "(pročitano)" when it reads.
inline std::string Poruka(const std::string& tekst) {
    try {
        CitajProjekt(tekst);
    } catch (const GreskaUlaza& e) {
        return e.what();
    }
    return "(pročitano)";
}

} // namespace trabion::test
