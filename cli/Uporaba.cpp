/*
 * Builds the usage text: fixed lines for the single-beam and batch forms, with the single-beam
 * output and project-data options taken from their tables and wrapped to a width, so a new table
 * entry appears without the text being edited.
 */
#include "cli/Uporaba.h"

#include "cli/OpcijePodataka.h"
#include "izlaz/IzlazneOpcije.h"

#include <vector>

namespace trabion {

namespace {

// "Uporaba: trabion-cli " is 21 characters long, like the hand-written continuation indent, so the
// wrapped options line up under them.
constexpr std::size_t Uvlaka = 21, SirinaReda = 90;

// The words on lines of at most SirinaReda characters, each line indented by Uvlaka.
std::string Redovi(const std::vector<std::string>& rijeci) {
    const std::string uvlaka(Uvlaka, ' ');
    std::string s, red = uvlaka;
    for (const std::string& r : rijeci) {
        // A new line starts only when the current one already holds a word, so a word wider than
        // the line still gets a line of its own. For example, with 80 characters on the line, a
        // 10-character word needs 80 + 1 + 10 = 91 > 90 and moves down.
        if (red.size() > Uvlaka && red.size() + 1 + r.size() > SirinaReda) {
            (s += red) += '\n';
            red = uvlaka;
        }
        if (red.size() > Uvlaka)
            red += ' ';
        red += r;
    }
    // The last line is always emitted; an empty list yields a single line holding only the indent.
    return (s += red) += '\n';
}

} // namespace

std::string Uporaba() {
    std::vector<std::string> opcije;
    for (const IzlaznaOpcija& o : IzlazneOpcije())
        opcije.push_back("[" + std::string(o.ime) + " F]");
    opcije.push_back("[--papir A4 | A3 | A2 | A1]");
    for (const TOpcijaPodatka& o : OpcijePodataka())
        opcije.push_back("[" + std::string(o.ime) + " TEKST]");
    return "Uporaba: trabion-cli [POLJE=VRIJEDNOST ...] [--ulaz DATOTEKA.json|DATOTEKA.trabion]\n"
           "                     [--pozicija OZNAKA|N] [--teret \"G|Q sila|dio IZNOS a [b]\" ...]\n"
           "                     [--json] [--decimal . | ,]\n" +
           Redovi(opcije) +
           "       trabion-cli --projekt DATOTEKA.trabion | --ulaz-csv DATOTEKA.csv\n"
           "                     [--json] [--csv F] [--izlaz MAPA --formati dxf,ifc,docx,...]\n"
           "                     [--ifc-projekt F] [--docx-projekt F] [--pdf-projekt F]\n"
           "                     [--pdf-nacrti F] [--decimal . | ,] [--papir A4 | A3 | A2 | A1]\n"
           "POLJE je ime polja ulaza (Oznaka, Presjek, Lsv, ... BrojGornjih).\n"
           "--teret dodaje opterećenje: stalno (G) ili promjenjivo (Q), silu IZNOS kN na a m od\n"
           "lijevog ležaja ili opterećenje IZNOS kN/m na dijelu od a do b m; može se ponoviti,\n"
           "a zamjenjuje opterećenja iz --ulaz.\n"
           "--naziv, --gradjevina, --investitor, --projektant i --broj-projekta su podaci\n"
           "projekta kojima počinje izvještaj; zamjenjuju one iz projekta u --ulaz.\n"
           "Iz projekta (.trabion) --pozicija bira poziciju po oznaci ili rednom broju (bez nje "
           "prvu).\n"
           "--projekt i --ulaz-csv proračunavaju sve pozicije; bez --json ispisuju tablicu "
           "rezultata.\n";
}

} // namespace trabion
