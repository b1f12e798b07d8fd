/*
 * Turns a --formati list into output options, names each output file from a stem, and writes a
 * project's designed positions into one folder. PisiDatotekeProjekta numbers the sheets among the
 * designed positions. It passes one TImenaDatoteka to PisiDatotekePozicije for every position, so
 * stems are chosen against the names earlier positions took. Write failures are collected as
 * messages rather than stopping the run. IzvozIfcProjekta instead gathers every designed beam into
 * one model and saves it once.
 */
#include "izlaz/IzlazProjekta.h"

#include "engine/Greska.h"
#include "ifc/IfcProjekta.h"

#include <algorithm>
#include <filesystem>

namespace trabion {

// Option names begin with "--", so substr(2) compares "dxf" with the tail of "--dxf".
const IzlaznaOpcija* OpcijaFormata(std::string_view format) {
    for (const IzlaznaOpcija& o : IzlazneOpcije())
        if (o.ime.substr(2) == format)
            return &o;
    return nullptr;
}

std::vector<const IzlaznaOpcija*> CitajFormate(std::string_view popis) {
    std::vector<const IzlaznaOpcija*> formati;
    // The loop runs while od <= size, so an empty list or a trailing comma yields an empty name,
    // which matches no option and throws. Example "dxf,ifc": "dxf" runs up to the comma at 3, then
    // od = 4 and "ifc" runs to the end at 7; od = 8 ends the loop.
    for (std::size_t od = 0; od <= popis.size();) {
        const std::size_t zarez = std::min(popis.find(',', od), popis.size());
        const std::string_view ime = popis.substr(od, zarez - od);
        const IzlaznaOpcija* o = OpcijaFormata(ime);
        if (!o)
            throw GreskaUlaza("Nepoznat format: \"" + std::string(ime) + "\".");
        formati.push_back(o);
        od = zarez + 1;
    }
    return formati;
}

std::string ImeIzlaza(const IzlaznaOpcija& opcija, std::string_view stem) {
    const std::string_view format = opcija.ime.substr(2);
    // A dash splits the format into extension and suffix. With stem POZ_1, "png-nacrt" gives
    // "POZ_1_nacrt.png" and "dxf" gives "POZ_1.dxf".
    const std::size_t crtica = format.find('-');
    if (crtica == std::string_view::npos)
        return std::string(stem) + "." + std::string(format);
    return std::string(stem) + "_" + std::string(format.substr(crtica + 1)) + "." +
           std::string(format.substr(0, crtica));
}

std::vector<std::string> PisiDatotekePozicije(const TUlaz& U, const TRez& R,
                                              const std::string& mapa,
                                              const std::vector<const IzlaznaOpcija*>& formati,
                                              const TPostavkeIzlaza& postavke,
                                              TImenaDatoteka& imena) {
    // With an empty stem the names are just the endings (".dxf", "_mjerilo.dxf"), and Jedinstveno
    // checks the candidate stem against them.
    std::vector<std::string> nastavci;
    for (const IzlaznaOpcija* o : formati)
        nastavci.push_back(ImeIzlaza(*o, ""));
    const std::string stem = imena.Jedinstveno(U.Oznaka, nastavci);
    // The path is built from char8_t, so the folder's bytes are read as UTF-8 rather than in the
    // narrow native encoding.
    const std::filesystem::path folder(std::u8string(mapa.begin(), mapa.end()));
    std::vector<std::string> greske;
    for (const IzlaznaOpcija* o : formati) {
        const std::string ime = ImeIzlaza(*o, stem);
        const std::u8string put = (folder / std::u8string(ime.begin(), ime.end())).u8string();
        // One failing writer does not stop the others; its message keeps the option's prefix.
        try {
            PisiIzlaz(*o, U, R, std::string(put.begin(), put.end()), postavke);
        } catch (const std::exception& e) {
            greske.push_back(std::string(o->prefiks) + e.what());
        }
    }
    return greske;
}

std::vector<std::string> PisiDatotekeProjekta(const TProjekt& projekt, const std::string& mapa,
                                              const std::vector<const IzlaznaOpcija*>& formati,
                                              const TPostavkeIzlaza& postavke) {
    TImenaDatoteka imena;
    std::vector<std::string> greske;
    // the sheets are numbered N/M among the designed positions
    TPostavkeIzlaza lista = postavke;
    lista.podaci = projekt.Podaci;
    // list counts up from 0 and listova is the number of designed positions, so sheets run 1/M …
    // M/M, with undesigned positions skipped before the increment.
    lista.list = 0;
    lista.listova = int(std::count_if(projekt.Pozicije.begin(), projekt.Pozicije.end(),
                                      [](const TPozicijaProjekta& P) { return ImaProracun(P); }));
    for (const TPozicijaProjekta& P : projekt.Pozicije) {
        if (!ImaProracun(P))
            continue;
        ++lista.list;
        for (std::string& g : PisiDatotekePozicije(P.Ulaz, P.Rez, mapa, formati, lista, imena))
            greske.push_back(P.Ulaz.Oznaka + ": " + std::move(g));
    }
    return greske;
}

void IzvozIfcProjekta(const TProjekt& projekt, const std::string& put, char separator) {
    TIfcProjekta model(projekt.Podaci.Naziv);
    for (const TPozicijaProjekta& P : projekt.Pozicije)
        if (ImaProracun(P))
            model.DodajGredu(P.Ulaz, P.Rez, separator);
    model.Spremi(put);
}

} // namespace trabion
