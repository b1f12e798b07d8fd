// The commands on the whole project: every position designed, then one sheet per position into a
// folder, or one IFC model with every beam.
#include "app/Cekanje.h"
#include "app/Datoteke.h"
#include "app/UlaznaPloca.h"
#include "app/Prozor.h"
#include "cli/qt/IzlazDocx.h"
#include "cli/qt/IzlazPdf.h"
#include "drawing/Nacrt.h"
#include "ifc/IfcProjekta.h"
#include "projekt/ImeDatoteke.h"

#include <QDir>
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
    return popis.isEmpty() ? popis : QStringLiteral("\n\nBez proračuna, izostavljene:") + popis;
}

} // namespace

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

void TProzor::NacrtiProjektaClick() {
    if (!ProracunajProjekt())
        return;
    const auto mapa = Dijalozi.OdaberiMapu(QStringLiteral("Izvoz nacrta projekta u DXF"));
    if (!mapa)
        return;
    TImenaDatoteka imena;
    QStringList greske;
    int zapisano = 0;
    {
        TCekanje cekanje;
        for (const TPozicijaProjekta& P : Dok.Projekt.Pozicije) {
            if (!ImaProracun(P))
                continue;
            const QString put = QDir(*mapa).filePath(
                QString::fromStdString(imena.Jedinstveno(P.Ulaz.Oznaka)) + QStringLiteral(".dxf"));
            try {
                IzvozDxf(P.Ulaz, P.Rez, put.toStdString(), Forma->DecimalniSeparator());
                ++zapisano;
            } catch (const std::exception& e) {
                greske << QString::fromStdString(P.Ulaz.Oznaka) + QStringLiteral(": ") +
                              QString::fromUtf8(e.what());
            }
        }
    }
    if (!greske.isEmpty())
        Greska(QStringLiteral("Greška pri izvozu u DXF:\n") + greske.join(u'\n'));
    Obavijest(QStringLiteral("Nacrta spremljenih u mapu %1: %2.").arg(*mapa).arg(zapisano) +
              Izostavljene(Dok.Projekt));
}

// The stem of the project's files: its file's name, "projekt" before it has one.
QString TProzor::ImeProjekta() const {
    return Dok.Put.empty() ? QStringLiteral("projekt")
                           : QString::fromStdString(std::filesystem::path(Dok.Put).stem().string());
}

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
        TIfcProjekta model(Dok.Projekt.Naziv);
        for (const TPozicijaProjekta& P : Dok.Projekt.Pozicije)
            if (ImaProracun(P))
                model.DodajGredu(P.Ulaz, P.Rez, Forma->DecimalniSeparator());
        model.Spremi(put->toStdString());
    } catch (const std::exception& e) {
        Greska(QStringLiteral("Greška pri izvozu u IFC: ") + QString::fromUtf8(e.what()));
        return;
    }
    Obavijest(QStringLiteral("Model projekta s armaturom spremljen je u IFC4:\n") + *put +
              Izostavljene(Dok.Projekt));
}

void TProzor::IzvjestajProjektaClick() {
    if (!ProracunajProjekt())
        return;
    QString put;
    try {
        TCekanje cekanje;
        put = QString::fromStdString(PrivremenaMapa()) + ImeProjekta() +
              QStringLiteral("_izvjestaj.docx");
        PisiDocxProjekta(Dok.Projekt, put.toStdString(), Forma->DecimalniSeparator());
    } catch (const std::exception& e) {
        Greska(QStringLiteral("Greška pri ispisu u Word: ") + QString::fromUtf8(e.what()));
        return;
    }
    if (!Dijalozi.Otvori(put))
        Obavijest(QStringLiteral("Izvještaj projekta je spremljen, ali ga nijedan program "
                                 "ne može otvoriti:\n") +
                  put);
}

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
