// Reading the writer's DATA lines back in the tests: entities by number, their references and
// numbers, with the global identifiers masked.
#pragma once

#include "ifc/IfcPisac.h"

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace trabion::test {

// "IFCBEAM('3a...',$,..." -> "IFCBEAM('G',$,...": identifiers are new at every export.
inline std::string BezGuida(const std::string& tekst) {
    static const std::regex guid("'[0-3][0-9A-Za-z_$]{21}'");
    return std::regex_replace(tekst, guid, "'G'");
}

// Entity text (after "#n=", without ";") by number.
inline std::map<int, std::string> Entiteti(const TIfcPisac& P) {
    std::map<int, std::string> e;
    for (const std::string& red : P.Redovi()) {
        const auto jednako = red.find('=');
        e[std::stoi(red.substr(1, jednako - 1))] =
            red.substr(jednako + 1, red.size() - jednako - 2);
    }
    return e;
}

// Every "#n" in the entity text, in order.
inline std::vector<int> Reference(const std::string& tekst) {
    static const std::regex ref("#([0-9]+)");
    std::vector<int> r;
    for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), ref);
         it != std::sregex_iterator(); ++it)
        r.push_back(std::stoi((*it)[1]));
    return r;
}

// The numbers of an IFCCARTESIANPOINT.
inline std::vector<double> Koordinate(const std::string& tocka) {
    static const std::regex broj("-?[0-9]+\\.[0-9]*");
    std::vector<double> k;
    for (auto it = std::sregex_iterator(tocka.begin(), tocka.end(), broj);
         it != std::sregex_iterator(); ++it)
        k.push_back(std::stod(it->str()));
    return k;
}

// Numbers of the entities whose text starts with the keyword followed by '('.
inline std::vector<int> SaKljucem(const std::map<int, std::string>& e, const std::string& kljuc) {
    std::vector<int> r;
    for (const auto& [n, tekst] : e)
        if (tekst.starts_with(kljuc + "("))
            r.push_back(n);
    return r;
}

struct TTockaT {
    double x, y, z;
};

// The centre line of a reinforcing bar: bar -> product shape -> representation -> swept disk
// -> polyline -> points.
inline std::vector<TTockaT> PutSipke(const std::map<int, std::string>& e, int sipka) {
    const int oblik = Reference(e.at(sipka)).at(1);
    const int prikaz = Reference(e.at(oblik)).at(0);
    const int tijelo = Reference(e.at(prikaz)).at(1);
    const int crta = Reference(e.at(tijelo)).at(0);
    std::vector<TTockaT> put;
    for (const int t : Reference(e.at(crta))) {
        const std::vector<double> k = Koordinate(e.at(t));
        put.push_back({k.at(0), k.at(1), k.at(2)});
    }
    return put;
}

} // namespace trabion::test
