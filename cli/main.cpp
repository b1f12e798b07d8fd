// trabion-cli: the design of one beam from the command line, and every file output of it.
#include "cli/OpcijePodataka.h"
#include "cli/Serija.h"
#include "cli/UlaznaDatoteka.h"
#include "cli/Uporaba.h"
#include "engine/Greska.h"
#include "engine/ProracunGrede.h"
#include "engine/Sazetak.h"
#include "engine/Tablice.h"
#include "foundation/ZapisDatoteke.h"
#include "izlaz/IzlazneOpcije.h"
#include "izlaz/Json.h"
#include "izlaz/ModulQt.h"
#include "projekt/CitanjePolja.h"
#include "projekt/Projekt.h"
#include "projekt/Tereti.h"

#include <clocale>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace trabion;

namespace {

// Everything the command line asks for, gathered before any design: polja are name=value fields
// that CitajPolja applies over osnova, izlazi are the file outputs in the order given with their
// paths, and a set serija sends the run down the batch path, where polja, osnova and izlazi stay
// unused.
struct Argumenti {
    std::map<std::string, std::string> polja;
    TUlaz osnova; // what the fields apply to
    bool json = false;
    TPostavkeIzlaza postavke;
    std::vector<std::pair<const IzlaznaOpcija*, std::string>> izlazi;
    std::optional<TOpcijeSerije> serija; // --projekt or --ulaz-csv
};

// Reads argv in one pass, then layers the sources: the --ulaz file (or the defaults) first, then
// name=value fields, --teret loads and data options over it, so the command line wins whatever its
// position relative to --ulaz. Any malformed argument throws GreskaUlaza.
Argumenti CitajArgumente(int argc, char** argv) {
    Argumenti a;
    // The locale set in main gives the default separator; only ',' or '.' is taken, and a
    // --decimal anywhere in argv overrides it. Under LC_ALL=C this is '.'.
    if (const char* s = std::localeconv()->decimal_point; s && (*s == ',' || *s == '.'))
        a.postavke.separator = *s;
    std::map<std::string, std::string> zadana;
    std::optional<std::string> ulaz;
    std::optional<std::string> pozicija;
    std::vector<TTeret> tereti; // --teret: they replace the loads of an --ulaz file
    std::vector<std::pair<const TOpcijaPodatka*, std::string>> podaci; // over the file's
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument as this option's value by advancing i, so the loop skips it;
        // an option given last throws instead of reading past argv.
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
                throw GreskaUlaza("Opcija --papir prima A4, A3, A2 ili A1.");
            a.postavke.papir = *papir;
        } else if (arg == "--ulaz") {
            ulaz = vrijednost();
        } else if (arg == "--pozicija") {
            pozicija = vrijednost();
        } else if (arg == "--teret") {
            tereti.push_back(TeretIzTeksta(vrijednost(), tereti.size()));
        } else if (const TOpcijaPodatka* o = OpcijaPodatka(arg)) {
            podaci.emplace_back(o, vrijednost());
        } else if (CitajOpcijuSerije(arg, vrijednost, a.serija)) {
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
    if (a.serija) {
        // A batch carries its own beams, so any single-beam input is an error rather than being
        // ignored; the check runs after all of argv is read, so option order does not matter.
        if (ulaz || pozicija || !zadana.empty() || !tereti.empty() || !a.izlazi.empty())
            throw GreskaUlaza("Uz --projekt i --ulaz-csv ne idu polja, --ulaz, --pozicija ni "
                              "izlazi jedne grede (za njih je --izlaz s --formati).");
        if (!podaci.empty())
            throw GreskaUlaza("Opcija " + std::string(podaci.front().first->ime) +
                              " ide samo uz jednu gredu; projekt nosi svoje podatke.");
        ProvjeriOpcijeSerije(*a.serija);
        return a;
    }
    // The file is read only now, after all of argv, which is why --pozicija may stand before or
    // after --ulaz.
    if (ulaz) {
        TUlaznaDatoteka d = CitajUlaznuDatoteku(*ulaz, pozicija);
        a.polja = std::move(d.Polja);
        a.osnova = std::move(d.Osnova);
        a.postavke.podaci = std::move(d.Podaci);
    } else {
        if (pozicija)
            throw GreskaUlaza("Opcija --pozicija traži projekt (--ulaz DATOTEKA.trabion).");
        ZadaniUlaz(a.osnova);
    }
    // Applied after the file's values, so each field given replaces the file's; --teret replaces
    // the file's whole list of loads, not single entries.
    for (auto& [ime, v] : zadana)
        a.polja[ime] = v;
    if (!tereti.empty())
        a.osnova.tereti = std::move(tereti);
    for (auto& [opcija, tekst] : podaci)
        a.postavke.podaci.*opcija->clan = std::move(tekst);
    return a;
}

} // namespace

int main(int argc, char** argv) {
    // Set before parsing so that localeconv in CitajArgumente sees the environment's decimal
    // point.
    std::setlocale(LC_ALL, "");
    ZadajArgv0(argv[0]);
    // --help or -h anywhere wins before any parsing, so usage is printed with status 0 even beside
    // arguments that would be rejected.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Uporaba();
            return 0;
        }
    }

    TUlaz U;
    Argumenti a;
    // Input problems, an unreadable --ulaz file included, exit with status 2 and one message line;
    // a batch returns its own status and skips everything below.
    try {
        a = CitajArgumente(argc, argv);
        if (a.serija)
            return ProracunajSeriju(*a.serija, a.json, a.postavke);
        U = CitajPolja(a.polja, a.osnova);
    } catch (const GreskaUlaza& e) {
        std::cerr << e.what() << '\n';
        return 2;
    } catch (const GreskaDatoteke& e) { // an --ulaz file that cannot be read is bad input too
        std::cerr << e.what() << '\n';
        return 2;
    }

    TRez R;
    // A failure inside the design exits with status 1, told apart from bad input (2).
    try {
        ProracunGrede(U, R);
    } catch (const std::exception& e) {
        std::cerr << PrefiksGreskeProracuna << e.what() << '\n';
        return 1;
    }

    // The summary or JSON reaches stdout before any file is written, so it is printed even when a
    // file output then fails.
    if (a.json) {
        std::cout << JsonLinija(U, R) << '\n';
    } else {
        for (const std::string& linija : SazetakRezultata(U, R, a.postavke.separator))
            std::cout << linija << '\n';
    }

    // Outputs are written in the order given; the first failure prints its prefix and message and
    // stops, leaving later files unwritten.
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
