// The commands on the whole project: every position designed, then one sheet per position into a
// folder, one IFC model with every beam, or one report.
#include "app/Cekanje.h"
#include "app/Datoteke.h"
#include "app/Prozor.h"
#include "app/UlaznaPloca.h"
#include "izlaz/IzlazProjekta.h"
#include "izlaz/qt/IzlazCrteza.h"
#include "izlaz/qt/IzlazDocx.h"
#include "izlaz/qt/IzlazPdf.h"

#include <algorithm>
#include <filesystem>

namespace trabion {

namespace {

// The positions that have no design to write, one a line, with the reason.
QString Izostavljene(const TProjekt& projekt) {
    QString popis;
    for (const TPozicijaProjekta& P : projekt.Pozicije)
        if (!ImaProracun(P))
            popis +=
                QStringLiteral("\n%1: %2")
                    .arg(QString::fromStdString(P.Ulaz.Oznaka), QString::fromStdString(P.Poruka));
    // With every position designed the result is empty, so a message that ends with it gains no
    // heading.
    return popis.isEmpty() ? popis : QStringLiteral("\n\nBez proračuna, izostavljene:") + popis;
}

} // namespace

// Asks for the project's data starting from the current values; nothing changes if the dialog is
// cancelled or PromijeniPodatke returns false, and otherwise the form's copy and the title follow.
void TProzor::PodaciProjektaClick() {
    const auto podaci = Dijalozi.PodaciProjekta(Dok.Projekt.Podaci);
    if (!podaci || !PromijeniPodatke(Dok, *podaci))
        return;
    Forma->PodaciProjekta = Dok.Projekt.Podaci;
    OsvjeziNaslov();
}

// Stores the panel first, and if that fails nothing is designed and the command stops. Each
// position is then designed in turn under one wait indicator and the document is shown again, so
// each project command writes fresh results.
bool TProzor::ProracunajProjekt() {
    if (!PohraniPanel(true))
        return false;
    {
        TCekanje cekanje;
        for (TPozicijaProjekta& P : Dok.Projekt.Pozicije)
            ProracunajPoziciju(P);
    }
    PrikaziDokument();
    return true;
}

// Asks for a folder rather than a file, since each designed position gets its own files.
void TProzor::NacrtiProjektaClick() {
    if (!ProracunajProjekt())
        return;
    const auto mapa = Dijalozi.OdaberiMapu(QStringLiteral("Izvoz nacrta projekta u DXF"));
    if (!mapa)
        return;
    std::vector<std::string> greske;
    {
        TCekanje cekanje;
        greske = PisiDatotekeProjekta(Dok.Projekt, mapa->toStdString(),
                                      {OpcijaFormata("dxf"), OpcijaFormata("dxf-mjerilo")},
                                      {Forma->DecimalniSeparator()});
    }
    // one file a designed position, one message a file that failed
    const auto zapisano =
        std::count_if(Dok.Projekt.Pozicije.begin(), Dok.Projekt.Pozicije.end(), ImaProracun) -
        std::ptrdiff_t(greske.size());
    // Failures are shown first, each on its own line; the count is still reported afterwards.
    if (!greske.empty()) {
        QStringList poruke;
        for (const std::string& g : greske)
            poruke << QString::fromStdString(g);
        Greska(poruke.join(u'\n'));
    }
    // For example, five designed positions and one failure report 4 saved files, followed by any
    // omitted positions.
    Obavijest(QStringLiteral("Nacrta spremljenih u mapu %1: %2.").arg(*mapa).arg(zapisano) +
              Izostavljene(Dok.Projekt));
}

// Designs, then asks for the paper and then the file; cancelling either dialog writes nothing. The
// whole project goes into one PDF named after the project's file.
void TProzor::NacrtiProjektaPdfClick() {
    if (!ProracunajProjekt())
        return;
    const auto papir = OdaberiPapir(Dijalozi, QStringLiteral("Nacrti projekta u PDF"));
    if (!papir)
        return;
    const auto put = Dijalozi.Spremi(
        QStringLiteral("Nacrti projekta u PDF"), QStringLiteral("PDF (*.pdf)|*.pdf"),
        ImeProjekta() + QStringLiteral("_nacrti.pdf"), QStringLiteral("pdf"));
    if (!put)
        return;
    // The wait indicator is inside the try block, so it is gone before the error message appears.
    try {
        TCekanje cekanje;
        PisiPdfNacrtaProjekta(Dok.Projekt, put->toStdString(), Forma->DecimalniSeparator(), *papir);
    } catch (const std::exception& e) {
        Greska(QStringLiteral("Greška pri izvozu nacrta projekta u PDF: ") +
               QString::fromUtf8(e.what()));
        return;
    }
    Obavijest(QStringLiteral("Nacrti projekta su spremljeni u PDF:\n") + *put +
              Izostavljene(Dok.Projekt));
}

// The stem of the project's files: its file's name, "projekt" before it has one.
QString TProzor::ImeProjekta() const {
    // For example, a project saved as most.trabion gives most, so the files offered are
    // most_nacrti.pdf or most.ifc.
    return Dok.Put.empty() ? QStringLiteral("projekt")
                           : QString::fromStdString(std::filesystem::path(Dok.Put).stem().string());
}

// Writes one model holding every designed beam; the default name is the project's stem with .ifc.
void TProzor::ModelProjektaClick() {
    if (!ProracunajProjekt())
        return;
    const QString ime = ImeProjekta() + QStringLiteral(".ifc");
    const auto put =
        Dijalozi.Spremi(QStringLiteral("Izvoz modela projekta u IFC"),
                        QStringLiteral("IFC model (*.ifc)|*.ifc"), ime, QStringLiteral("ifc"));
    if (!put)
        return;
    try {
        TCekanje cekanje;
        IzvozIfcProjekta(Dok.Projekt, put->toStdString(), Forma->DecimalniSeparator());
    } catch (const std::exception& e) {
        Greska(QStringLiteral("Greška pri izvozu u IFC: ") + QString::fromUtf8(e.what()));
        return;
    }
    Obavijest(QStringLiteral("Model projekta s armaturom spremljen je u IFC4:\n") + *put +
              Izostavljene(Dok.Projekt));
}

// Unlike the other project exports, the default path lies in the project's folder through
// ImeUMapiProjekta, and the written file is opened; if no program can open it, the message only
// says where it is. No list of omitted positions is shown here.
void TProzor::IzvjestajProjektaClick() {
    if (!ProracunajProjekt())
        return;
    const auto put = Dijalozi.Spremi(
        QStringLiteral("Ispis projekta u Word"), QStringLiteral("Word dokument (*.docx)|*.docx"),
        ImeUMapiProjekta(Dok.Put, ImeProjekta() + QStringLiteral("_izvjestaj.docx")),
        QStringLiteral("docx"));
    if (!put)
        return;
    try {
        TCekanje cekanje;
        PisiDocxProjekta(Dok.Projekt, put->toStdString(), Forma->DecimalniSeparator());
    } catch (const std::exception& e) {
        Greska(QStringLiteral("Greška pri ispisu u Word: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (!Dijalozi.Otvori(*put))
        Obavijest(QStringLiteral("Izvještaj projekta je spremljen, ali ga nijedan program "
                                 "ne može otvoriti:\n") +
                  *put);
}

// Same steps as the Word report but to PDF, with a confirmation that lists the omitted positions
// instead of opening the file.
void TProzor::IzvjestajProjektaPdfClick() {
    if (!ProracunajProjekt())
        return;
    const auto put =
        Dijalozi.Spremi(QStringLiteral("Ispis projekta u PDF"), QStringLiteral("PDF (*.pdf)|*.pdf"),
                        ImeProjekta() + QStringLiteral("_izvjestaj.pdf"), QStringLiteral("pdf"));
    if (!put)
        return;
    try {
        TCekanje cekanje;
        PisiPdfProjekta(Dok.Projekt, put->toStdString(), Forma->DecimalniSeparator());
    } catch (const std::exception& e) {
        Greska(QStringLiteral("Greška pri izvozu izvještaja projekta u PDF: ") +
               QString::fromUtf8(e.what()));
        return;
    }
    Obavijest(QStringLiteral("Izvještaj projekta je spremljen u PDF:\n") + *put +
              Izostavljene(Dok.Projekt));
}

} // namespace trabion
