/*
 * Builds a single-beam model in memory and writes IFC files. Each file is the header, then the
 * DATA lines each ended by CR LF, then the closing lines. Saving goes through ZapisiDatoteke,
 * whole or not at all, with the file's name and local time in the header.
 */
#include "ifc/IzvozIfc.h"

#include "foundation/ZapisDatoteke.h"
#include "ifc/DijeloviModela.h"

#include <filesystem>

namespace trabion {

TIfcPisac ModelGrede(const TUlaz& U, const TRez& R, char separator) {
    TIfcPisac P;
    const TOsnova O = PocetniEntiteti(P, "Trabion " + U.Oznaka);
    // The one beam is placed at the origin placement.
    GredaSaSipkama(P, O, U, R, O.Smjestaj, separator);
    return P;
}

void GredaSaSipkama(TIfcPisac& P, const TOsnova& O, const TUlaz& U, const TRez& R, int32_t smjestaj,
                    char separator) {
    // The beam must come first, because the bars are placed relative to G.Polozaj. The relations
    // and properties need the bar numbers, so they come last.
    const TGredaIfc G = GredaIfc(P, O, U, R, smjestaj);
    const std::vector<int32_t> sipke = SipkeIfc(P, O, G, U, R);
    OdnosiISvojstva(P, O, G, sipke, U, R, separator);
}

std::string ZaglavljeIfc(std::string_view imeDatoteke, std::string_view vrijeme) {
    std::string s;
    const auto red = [&s](std::string_view tekst) { (s += tekst) += KrajRedaIfc; };
    red("ISO-10303-21;");
    red("HEADER;");
    red("FILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');");
    // The file name is escaped by IfcTekst, while the time stamp is inserted as it is.
    red("FILE_NAME(" + IfcTekst(imeDatoteke) + ",'" + std::string(vrijeme) +
        "',(''),(''),'Trabion','Trabion (" TRABION_OPIS_IZGRADNJE ")','');");
    red("FILE_SCHEMA(('IFC4'));");
    red("ENDSEC;");
    red("DATA;");
    return s;
}

void PisiIfc(std::ostream& izlaz, const TIfcPisac& P, std::string_view imeDatoteke,
             std::string_view vrijeme) {
    izlaz << ZaglavljeIfc(imeDatoteke, vrijeme);
    // Kept lines carry no line end, so one is added to each here.
    for (const std::string& r : P.Redovi())
        izlaz << r << KrajRedaIfc;
    izlaz << KrajIfc;
}

std::string VrijemeIfc(const std::tm& t) {
    char s[32];
    // strftime returns the number of characters written, 0 if they do not fit. The 19-character
    // stamp fits in 32.
    return {s, std::strftime(s, sizeof s, "%Y-%m-%dT%H:%M:%S", &t)};
}

namespace {

std::tm LokalnoVrijeme() {
    const std::time_t sada = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    // The two functions take their arguments in opposite order: the Windows one puts the result
    // first, the POSIX one puts it last.
    localtime_s(&t, &sada);
#else
    localtime_r(&sada, &t);
#endif
    return t;
}

} // namespace

std::string ZaglavljeSpremanjaIfc(const std::string& put) {
    // The path bytes are read as UTF-8, and only the file name, without its folders, goes into the
    // header.
    const std::filesystem::path cilj(std::u8string(put.begin(), put.end()));
    const std::u8string ime = cilj.filename().u8string();
    return ZaglavljeIfc(std::string(ime.begin(), ime.end()), VrijemeIfc(LokalnoVrijeme()));
}

void SpremiIfc(const TIfcPisac& P, const std::string& put) {
    ZapisiDatoteku(put, [&](const TDioSadrzaja& dodaj) {
        dodaj(ZaglavljeSpremanjaIfc(put));
        for (const std::string& r : P.Redovi()) {
            dodaj(r);
            dodaj(KrajRedaIfc);
        }
        dodaj(KrajIfc);
    });
}

void IzvozIfc(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiIfc(ModelGrede(U, R, separator), put);
}

} // namespace trabion
