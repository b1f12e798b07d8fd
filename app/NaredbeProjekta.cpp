// The commands on the whole project: every position designed, then one sheet per position into a
// folder, or one IFC model with every beam.
#include "app/Cekanje.h"
#include "app/FormMain.h"
#include "app/Prozor.h"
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
    Dijalozi.Poruka(VrstaPoruke::Obavijest, QStringLiteral("Obavijest"),
                    QStringLiteral("Nacrta spremljenih u mapu %1: %2.").arg(*mapa).arg(zapisano) +
                        Izostavljene(Dok.Projekt));
}

void TProzor::ModelProjektaClick() {
    if (!ProracunajProjekt())
        return;
    const QString ime =
        Dok.Put.empty() ? QStringLiteral("projekt.ifc")
                        : QString::fromStdString(std::filesystem::path(Dok.Put).stem().string()) +
                              QStringLiteral(".ifc");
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
    Dijalozi.Poruka(VrstaPoruke::Obavijest, QStringLiteral("Obavijest"),
                    QStringLiteral("Model projekta s armaturom spremljen je u IFC4:\n") + *put +
                        Izostavljene(Dok.Projekt));
}

} // namespace trabion
