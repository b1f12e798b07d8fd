/*
 * Runs a batch of positions read from a project file or a CSV file, streaming one output line per
 * position and gathering the project-wide files. CitajOpcijuSerije fills TOpcijeSerije from the
 * command line, and ProvjeriOpcijeSerije checks that the options fit together. ProracunajSeriju
 * hands the reader two callbacks that drive a TSerija: pocni makes the --izlaz folder and then
 * calls Pocni, and pozicija calls Pozicija. Zavrsi runs only when the reader returns without
 * throwing. Errors go to standard error as they come, and the exit status keeps the highest one
 * seen.
 */
#include "cli/Serija.h"

#include "engine/Greska.h"
#include "foundation/CitanjeDatoteke.h"
#include "foundation/PrivremeniTok.h"
#include "foundation/RazlogSustava.h"
#include "foundation/ZapisDatoteke.h"
#include "ifc/IfcProjekta.h"
#include "izlaz/IzlazProjekta.h"
#include "izlaz/Json.h"
#include "izlaz/ModulQt.h"
#include "projekt/CsvUlaza.h"
#include "projekt/Serija.h"
#include "projekt/TablicaRezultata.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

namespace trabion {

// Each option maps to a string member. --formati has no member, so clan stays null and its value
// is parsed into Formati instead. Any other arg returns false before vrijednost is called, so an
// unknown option consumes no value.
bool CitajOpcijuSerije(const std::string& arg, const std::function<std::string()>& vrijednost,
                       std::optional<TOpcijeSerije>& opcije) {
    std::string TOpcijeSerije::*clan = nullptr;
    if (arg == "--projekt")
        clan = &TOpcijeSerije::Projekt;
    else if (arg == "--ulaz-csv")
        clan = &TOpcijeSerije::Csv;
    else if (arg == "--csv")
        clan = &TOpcijeSerije::Tablica;
    else if (arg == "--izlaz")
        clan = &TOpcijeSerije::Mapa;
    else if (arg == "--ifc-projekt")
        clan = &TOpcijeSerije::IfcProjekta;
    else if (arg == "--docx-projekt")
        clan = &TOpcijeSerije::DocxProjekta;
    else if (arg == "--pdf-projekt")
        clan = &TOpcijeSerije::PdfProjekta;
    else if (arg == "--pdf-nacrti")
        clan = &TOpcijeSerije::PdfNacrta;
    else if (arg != "--formati")
        return false;
    // The first batch option creates the record, so the optional stays empty only when no batch
    // option was given.
    if (!opcije)
        opcije.emplace();
    if (clan) {
        opcije.value().*clan = vrijednost();
    } else {
        // ImaFormate records that --formati appeared, whatever the list holds.
        // ProvjeriOpcijeSerije checks this flag, not the list's size.
        opcije->Formati = CitajFormate(vrijednost());
        opcije->ImaFormate = true;
    }
    return true;
}

void ProvjeriOpcijeSerije(const TOpcijeSerije& o) {
    // Both empty or both given compare equal and throw, so exactly one input is accepted.
    if (o.Projekt.empty() == o.Csv.empty())
        throw GreskaUlaza(
            "Navedite jedno od --projekt DATOTEKA.trabion i --ulaz-csv DATOTEKA.csv.");
    // Equality catches each mismatch. For example, --izlaz without --formati gives empty() false
    // and ImaFormate false, which are equal, so it throws.
    if (o.Mapa.empty() == o.ImaFormate)
        throw GreskaUlaza("Opcije --izlaz i --formati idu zajedno.");
}

namespace {

// The project reports, drawn with Qt: functions of trabion-cli's Qt module.
using TPisiProjekt = void (*)(const TProjekt& projekt, const std::string& put, char separator);
using TPisiNacrteProjekta = void (*)(const TProjekt& projekt, const std::string& put,
                                     char separator, TPapir papir);

// Everything written while the positions stream by.
class TSerija {
  public:
    // postavke is copied because Pocni later fills its podaci. o is kept only as a reference.
    TSerija(const TOpcijeSerije& o, bool json, const TPostavkeIzlaza& postavke)
        : o_(o), json_(json), postavke_(postavke) {}

    // The preview's mark width sizes the console table's mark column. Until Pocni runs, the
    // default SirinaOznake applies.
    void Pocni(const TPregledSerije& pregled) {
        sirinaOznake_ = pregled.SirinaOznake;
        if (!json_)
            std::cout << ZaglavljeTablice(sirinaOznake_) << '\n';
        if (!o_.Tablica.empty()) { // the mark tells a spreadsheet on Windows that the text is UTF-8
            // The rows wait in an unnamed temporary file, so that the table is never held whole
            // and its file still appears whole or not at all.
            tablica_.emplace();
            ((red_ = BomUtf8) += ZaglavljeCsv(postavke_.separator)) += "\r\n";
            tablica_->Dodaj(red_);
        }
        // The IFC project is built in memory across the positions and saved only in Zavrsi.
        if (!o_.IfcProjekta.empty())
            ifc_ = std::make_unique<TIfcProjekta>(pregled.Podaci.Naziv);
        // Both copies are needed: projekt_ feeds the project reports, and postavke_.podaci goes
        // with every call that writes a position's files under --izlaz.
        projekt_.Podaci = pregled.Podaci;
        postavke_.podaci = pregled.Podaci;
    }

    // An invalid input is reported with status 2 and a failed design with status 1, but the line
    // is still written. This way standard output gets one line per position whatever its state.
    void Pozicija(const TPozicijaProjekta& P, const std::string& gdje) {
        if (P.Stanje == StanjePozicije::NeispravanUlaz)
            Greska(2, gdje + ": " + PorukaPozicije(P));
        else if (P.Stanje == StanjePozicije::GreskaProracuna)
            Greska(1, gdje + ": " + PorukaPozicije(P));
        // linija_ is cleared rather than recreated, so its buffer is reused from one position to
        // the next.
        linija_.clear();
        if (!json_)
            DodajRedTablice(linija_, P, postavke_.separator, sirinaOznake_);
        else if (ImaProracun(P))
            DodajJsonLiniju(linija_, P.Ulaz, P.Rez);
        else // line N stays position N
            linija_ = JsonGreske(P.Ulaz.Oznaka, PorukaPozicije(P));
        linija_ += '\n';
        std::cout << linija_;
        // Every position gets a CSV row, failed ones included, just as it gets a console line.
        if (!o_.Tablica.empty()) {
            red_.clear();
            DodajRedCsv(red_, P, postavke_.separator);
            red_ += "\r\n";
            tablica_->Dodaj(red_);
        }
        if (Izvjestaj()) // the report's title page and the sheets' N/M need every position
            projekt_.Pozicije.push_back(P);
        // A position without a result stops here. It is still kept for the report, but it gets no
        // IFC beam and no files under --izlaz.
        if (!ImaProracun(P))
            return;
        if (ifc_)
            ifc_->DodajGredu(P.Ulaz, P.Rez, postavke_.separator);
        // Each file that fails is reported against its position with status 1 and does not stop
        // the batch. imena_ is passed to every call, so whatever it keeps carries across
        // positions.
        if (!o_.Mapa.empty())
            for (const std::string& g :
                 PisiDatotekePozicije(P.Ulaz, P.Rez, o_.Mapa, o_.Formati, postavke_, imena_))
                Greska(1, gdje + ": " + g);
    }

    // The project-wide files, once every position is through.
    void Zavrsi() {
        // Each project-wide file is written inside Zapisi, so one failing output is reported and
        // the later ones are still attempted.
        if (!o_.Tablica.empty())
            Zapisi("Greška pri spremanju tablice rezultata: ", [&] {
                // ZapisiDatoteku has the callback fill a TDioSadrzaja from the temporary file. A
                // system error while reading it becomes a GreskaDatoteke with the system's reason,
                // which Zapisi prints with its prefix.
                ZapisiDatoteku(o_.Tablica, [&](const TDioSadrzaja& dio) {
                    try {
                        tablica_->Citaj(dio);
                    } catch (const std::system_error& e) {
                        throw GreskaDatoteke("Privremena datoteka tablice se ne može zapisati: " +
                                             RazlogSustava(e.code().value()));
                    }
                });
            });
        if (ifc_)
            Zapisi("Greška pri izvozu projekta u IFC: ", [&] { ifc_->Spremi(o_.IfcProjekta); });
        if (!o_.DocxProjekta.empty())
            Zapisi("Greška pri izvozu izvještaja projekta u Word: ", [&] {
                // The Qt module is resolved only here, so Qt is loaded only when a project report
                // is asked for. A missing module or function throws and is reported like a failed
                // write.
                FunkcijaModula<TPisiProjekt>("PisiDocxProjekta")(projekt_, o_.DocxProjekta,
                                                                 postavke_.separator);
            });
        if (!o_.PdfProjekta.empty())
            Zapisi("Greška pri izvozu izvještaja projekta u PDF: ", [&] {
                FunkcijaModula<TPisiProjekt>("PisiPdfProjekta")(projekt_, o_.PdfProjekta,
                                                                postavke_.separator);
            });
        if (!o_.PdfNacrta.empty())
            Zapisi("Greška pri izvozu nacrta projekta u PDF: ", [&] {
                FunkcijaModula<TPisiNacrteProjekta>("PisiPdfNacrtaProjekta")(
                    projekt_, o_.PdfNacrta, postavke_.separator, postavke_.papir);
            });
    }

    // status_ keeps the maximum, so a 2 for invalid input outranks any 1 for a failed design or
    // file, whatever order they come in.
    void Greska(int status, const std::string& poruka) {
        std::cerr << poruka << '\n';
        status_ = std::max(status_, status);
    }

    int Status() const { return status_; }

  private:
    // A failed design's message gets the shared prefix, while an invalid input's message is used
    // as it is.
    static std::string PorukaPozicije(const TPozicijaProjekta& P) {
        return P.Stanje == StanjePozicije::GreskaProracuna ? PrefiksGreskeProracuna + P.Poruka
                                                           : P.Poruka;
    }

    // Positions are kept in projekt_ only while this is true. Otherwise projekt_ stays empty
    // however long the batch is.
    bool Izvjestaj() const {
        return !o_.DocxProjekta.empty() || !o_.PdfProjekta.empty() || !o_.PdfNacrta.empty();
    }

    // Any std::exception thrown by pisi becomes one message with the prefix and status 1.
    // Exceptions of other types pass through.
    template <class F> void Zapisi(const char* prefiks, F pisi) {
        try {
            pisi();
        } catch (const std::exception& e) {
            Greska(1, prefiks + std::string(e.what()));
        }
    }

    const TOpcijeSerije& o_;
    bool json_;
    TPostavkeIzlaza postavke_;
    // This is engaged only when --csv is given, and Pocni is what creates it. Pozicija and Zavrsi
    // therefore rely on Pocni having run first.
    std::optional<TPrivremeniTok> tablica_;
    // the table row and the JSON line being written, their room kept from one to the next
    std::string red_, linija_;
    std::unique_ptr<TIfcProjekta> ifc_;
    TProjekt projekt_; // the positions, when a project report is asked for
    TImenaDatoteka imena_;
    // This is the mark column's width, taken from the preview in Pocni.
    std::size_t sirinaOznake_ = SirinaOznake;
    int status_ = 0;
};

} // namespace

// Unsynced streams let std::cout buffer the per-position lines. All output in this file goes
// through std::cout and std::cerr.
int ProracunajSeriju(const TOpcijeSerije& o, bool json, const TPostavkeIzlaza& postavke) {
    std::ios::sync_with_stdio(false);
    TSerija serija(o, json, postavke);
    // The folder of --izlaz that cannot be made, told apart from the input that cannot be read.
    struct GreskaMape : GreskaDatoteke {
        using GreskaDatoteke::GreskaDatoteke;
    };
    // the folder of --izlaz only once the file proved valid
    const auto pocni = [&](const TPregledSerije& pregled) {
        // With an error_code, a failure is reported through greska rather than thrown, and is then
        // rethrown as GreskaMape. A folder that already exists leaves greska clear.
        std::error_code greska;
        if (!o.Mapa.empty())
            std::filesystem::create_directories(std::filesystem::path(o.Mapa), greska);
        if (greska)
            throw GreskaMape("Mapa \"" + o.Mapa +
                             "\" se ne može stvoriti: " + RazlogSustava(greska.value()));
        serija.Pocni(pregled);
    };
    const auto pozicija = [&](const TPozicijaProjekta& P, const std::string& gdje) {
        serija.Pozicija(P, gdje);
    };
    // GreskaMape derives from GreskaDatoteke, so it must be caught before it. Otherwise a folder
    // that cannot be made would get status 2 instead of 1.
    try {
        if (o.Projekt.empty())
            ProracunajCsv(ProcitajDatoteku(o.Csv), pocni, pozicija);
        else
            ProracunajDatotekuProjekta(o.Projekt, pocni, pozicija);
    } catch (const GreskaUlaza& e) {
        serija.Greska(2, e.what()); // the file is not valid: nothing is written
        return serija.Status();
    } catch (const GreskaMape& e) {
        serija.Greska(1, e.what());
        return serija.Status();
    } catch (const GreskaDatoteke& e) { // the input file cannot be read
        serija.Greska(2, e.what());
        return serija.Status();
    }
    // This is reached only when the reader did not throw. After any of the caught errors, none of
    // the project-wide files is written.
    serija.Zavrsi();
    return serija.Status();
}

} // namespace trabion
