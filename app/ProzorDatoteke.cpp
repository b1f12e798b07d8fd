// The window's file commands: a new project, opening (also by drop), saving, the question
// before unsaved changes are dropped, and the recovery copy.
#include "app/NedavneDatoteke.h"
#include "app/Oporavak.h"
#include "app/Prozor.h"
#include "app/UlaznaPloca.h"
#include "engine/Greska.h"
#include "projekt/DatotekaProjekta.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>

namespace trabion {

namespace {

const QString FiltarProjekta = QStringLiteral("Trabion projekt (*.trabion)|*.trabion");
const QString NastavakProjekta = QStringLiteral("trabion");

} // namespace

bool TProzor::PitajSpremanje() {
    if (!Izmijenjen())
        return true;
    switch (Dijalozi.SpremitiPromjene(QStringLiteral("Spremiti promjene?"))) {
    case OdgovorSpremanja::Spremi:
        return Spremi();
    case OdgovorSpremanja::Odbaci:
        return true;
    case OdgovorSpremanja::Odustani:
        break;
    }
    return false;
}

bool TProzor::Novi() {
    if (!PitajSpremanje())
        return false;
    KopijaOporavka.Obrisi();
    Dok = NoviDokument();
    ProracunajSve(Dok.Projekt);
    ZaboraviKorake();
    PrikaziDokument();
    Forma->FokusNaOznaku();
    return true;
}

bool TProzor::Otvori() {
    if (!PitajSpremanje())
        return false;
    const auto put = Dijalozi.Odaberi(QStringLiteral("Otvori projekt"), FiltarProjekta);
    return put && OtvoriDatoteku(*put);
}

bool TProzor::OtvoriDatoteku(const QString& put) {
    TProjekt projekt;
    try {
        projekt = UcitajProjekt(put.toStdString());
    } catch (const std::exception& e) {
        // The project on screen stays, and with it the file a save would write.
        Greska(QStringLiteral("Projekt \"%1\" nije otvoren.\n%2")
                   .arg(QDir::toNativeSeparators(put), QString::fromUtf8(e.what())));
        return false;
    }
    KopijaOporavka.Obrisi();
    Dok = OtvoreniDokument(std::move(projekt), QFileInfo(put).absoluteFilePath().toStdString());
    ProracunajSve(Dok.Projekt);
    ZaboraviKorake();
    PrikaziDokument();
    ZapamtiNedavnu(QString::fromStdString(Dok.Put));
    OsvjeziNedavne();
    Forma->FokusNaOznaku();
    return true;
}

bool TProzor::Spremi() {
    if (Dok.Put.empty())
        return SpremiKao();
    return SpremiU(QString::fromStdString(Dok.Put));
}

bool TProzor::SpremiKao() {
    const QString ime = Dok.Put.empty() ? QStringLiteral("projekt.trabion")
                                        : QString::fromStdString(ImeDokumenta(Dok));
    const auto put =
        Dijalozi.Spremi(QStringLiteral("Spremi projekt"), FiltarProjekta, ime, NastavakProjekta);
    return put && SpremiU(*put);
}

bool TProzor::SpremiU(const QString& put) {
    if (!PohraniPanel(true))
        return false;
    const QByteArray tekst = QByteArray::fromStdString(TekstProjekta(Dok.Projekt));
    QSaveFile datoteka(put);
    if (!datoteka.open(QIODevice::WriteOnly) || datoteka.write(tekst) != tekst.size() ||
        !datoteka.commit()) {
        Greska(QStringLiteral("Projekt nije spremljen u \"%1\": %2")
                   .arg(QDir::toNativeSeparators(put), datoteka.errorString()));
        return false;
    }
    Dok.Put = QFileInfo(put).absoluteFilePath().toStdString();
    Forma->PutProjekta = Dok.Put;
    Dok.Izmijenjen = false;
    Koraci.setClean();
    KopijaOporavka.Obrisi();
    ZapamtiNedavnu(QString::fromStdString(Dok.Put));
    OsvjeziNedavne();
    OsvjeziNaslov();
    return true;
}

void TProzor::SpremiZaOporavak() {
    if (!Izmijenjen())
        return;
    // What is typed goes into the copy; the project itself stays as it is until the user acts.
    TProjekt kopija = Dok.Projekt;
    if (PanelNepohranjen) {
        try {
            Forma->CitajKontrole(kopija.Pozicije[Dok.Odabrana].Ulaz);
        } catch (const GreskaUlaza&) {
            // A half-typed number: the copy keeps the position as last stored.
        }
    }
    try {
        KopijaOporavka.Spremi(TekstProjekta(kopija), QString::fromStdString(Dok.Put));
    } catch (const std::exception& e) {
        // One notice, not one at every tick while the folder stays unwritable.
        if (!OporavakJavljen)
            Greska(QStringLiteral("Kopija za oporavak nije spremljena: ") +
                   QString::fromUtf8(e.what()));
        OporavakJavljen = true;
        return;
    }
    OporavakJavljen = false;
}

bool TProzor::PonudiOporavak() {
    for (TOporavak& oporavak : NadjiOporavke()) {
        if (!oporavak.Greska.isEmpty()) {
            if (Dijalozi.Pitaj(NaslovGreskePrograma, PitanjeBrisanja(oporavak), false))
                ObrisiOporavak(oporavak);
            continue;
        }
        // Enter restores: a reflex must not throw the work away.
        if (!Dijalozi.Pitaj(NaslovGreskePrograma, PitanjeOporavka(oporavak), true)) {
            ObrisiOporavak(oporavak);
            continue;
        }
        // One window takes one project; the copies not asked about yet wait for the next start.
        Dok = OtvoreniDokument(std::move(oporavak.Projekt), oporavak.Izvornik.toStdString());
        ProracunajSve(Dok.Projekt);
        ZaboraviKorake();
        // unsaved until it is saved, whatever is undone
        Koraci.resetClean();
        Dok.Izmijenjen = true;
        KopijaOporavka.Preuzmi(oporavak);
        PrikaziDokument();
        Forma->FokusNaOznaku();
        return true;
    }
    return false;
}

void TProzor::closeEvent(QCloseEvent* e) {
    if (!PitajSpremanje()) {
        e->ignore();
        return;
    }
    KopijaOporavka.Obrisi();
    e->accept();
}

void TProzor::dragEnterEvent(QDragEnterEvent* e) {
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        e->acceptProposedAction();
}

void TProzor::dropEvent(QDropEvent* e) {
    const QString put = e->mimeData()->urls().front().toLocalFile();
    e->acceptProposedAction();
    // The questions and messages come after the drop has ended, not inside the drag loop.
    QTimer::singleShot(0, this, [this, put] {
        if (PitajSpremanje())
            OtvoriDatoteku(put);
    });
}

} // namespace trabion
