// trabion-cli: the design of one beam from the command line, and every file output of it.
#include "cli/CitanjeArgumenata.h"
#include "cli/IzlazneOpcije.h"
#include "cli/Json.h"
#include "engine/Greska.h"
#include "engine/ProracunGrede.h"
#include "engine/Sazetak.h"

#include <clocale>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace trabion;

namespace {

constexpr const char* Uporaba =
    "Uporaba: trabion-cli [POLJE=VRIJEDNOST ...] [--ulaz DATOTEKA.json] [--json] [--decimal . | "
    ",]\n"
    "                     [--dxf F] [--ifc F] [--docx F] [--emf-presjek F] [--emf-nacrt F]\n"
    "                     [--png-presjek F] [--png-nacrt F] [--svg-presjek F] [--svg-nacrt F]\n"
    "                     [--pdf-presjek F] [--pdf-nacrt F] [--papir A4 | A3 | A2]\n"
    "POLJE je ime polja ulaza (Oznaka, Presjek, Lsv, ... BrojGornjih).\n";

struct Argumenti {
    std::map<std::string, std::string> polja;
    bool json = false;
    TPostavkeIzlaza postavke;
    std::vector<std::pair<const IzlaznaOpcija*, std::string>> izlazi;
};

// JSON values become the text the field would be typed as.
void UcitajJson(const std::string& put, std::map<std::string, std::string>& polja) {
    std::ifstream f(put);
    if (!f)
        throw GreskaUlaza("Ne mogu otvoriti datoteku " + put + ".");
    nlohmann::json j;
    try {
        f >> j;
    } catch (const nlohmann::json::exception&) {
        throw GreskaUlaza("Datoteka " + put + " nije ispravan JSON.");
    }
    if (!j.is_object())
        throw GreskaUlaza("Datoteka " + put + " mora sadržavati JSON objekt.");
    for (const auto& [ime, v] : j.items()) {
        if (v.is_string())
            polja[ime] = v.get<std::string>();
        else if (v.is_boolean())
            polja[ime] = v.get<bool>() ? "true" : "false";
        else if (v.is_number_integer())
            polja[ime] = std::to_string(v.get<long long>());
        else if (v.is_number())
            polja[ime] = v.dump(); // shortest text that reads back to the same double
        else
            throw GreskaUlaza("Neispravna vrijednost polja " + ime + " u datoteci " + put + ".");
    }
}

Argumenti CitajArgumente(int argc, char** argv) {
    Argumenti a;
    if (const char* s = std::localeconv()->decimal_point; s && (*s == ',' || *s == '.'))
        a.postavke.separator = *s;
    std::map<std::string, std::string> zadana;
    std::string ulaz;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto vrijednost = [&]() -> std::string {
            if (i + 1 >= argc)
                throw GreskaUlaza("Opcija " + arg + " traži vrijednost.");
            return argv[++i];
        };
        if (arg == "--json") {
            a.json = true;
        } else if (arg == "--decimal") {
            const std::string s = vrijednost();
            if (s != "." && s != ",")
                throw GreskaUlaza("Opcija --decimal prima '.' ili ','.");
            a.postavke.separator = s[0];
        } else if (arg == "--papir") {
            const auto papir = CitajPapir(vrijednost());
            if (!papir)
                throw GreskaUlaza("Opcija --papir prima A4, A3 ili A2.");
            a.postavke.papir = *papir;
        } else if (arg == "--ulaz") {
            ulaz = vrijednost();
        } else if (arg.rfind("--", 0) == 0) {
            const IzlaznaOpcija* nadjena = nullptr;
            for (const IzlaznaOpcija& o : IzlazneOpcije())
                if (o.ime == arg)
                    nadjena = &o;
            if (!nadjena)
                throw GreskaUlaza("Nepoznata opcija: " + arg);
            a.izlazi.emplace_back(nadjena, vrijednost());
        } else if (const auto jednako = arg.find('='); jednako != std::string::npos) {
            zadana[arg.substr(0, jednako)] = arg.substr(jednako + 1);
        } else {
            throw GreskaUlaza("Nepoznat argument: " + arg);
        }
    }
    if (!ulaz.empty())
        UcitajJson(ulaz, a.polja);
    for (auto& [ime, v] : zadana)
        a.polja[ime] = v;
    return a;
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Uporaba;
            return 0;
        }
    }

    TUlaz U;
    Argumenti a;
    try {
        a = CitajArgumente(argc, argv);
        U = CitajPolja(a.polja);
    } catch (const GreskaUlaza& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }

    TRez R;
    try {
        ProracunGrede(U, R);
    } catch (const std::exception& e) {
        std::cerr << "Greška u proračunu: " << e.what() << '\n';
        return 1;
    }

    if (a.json) {
        std::cout << JsonProracuna(U, R).dump(-1, ' ', false,
                                              nlohmann::json::error_handler_t::replace)
                  << '\n';
    } else {
        for (const std::string& linija : SazetakRezultata(U, R, a.postavke.separator))
            std::cout << linija << '\n';
    }

    for (const auto& [opcija, put] : a.izlazi) {
        try {
            PisiIzlaz(*opcija, U, R, put, a.postavke);
        } catch (const std::exception& e) {
            std::cerr << opcija->prefiks << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}
