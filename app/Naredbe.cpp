// The design run, the results pages and the export commands of the selected position.
#include "app/UlaznaPloca.h"

#include "app/Cekanje.h"
#include "app/Datoteke.h"
#include "app/SazetakNaEkranu.h"
#include "app/SlikaStranice.h"
#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/ShemaOpterecenja.h"
#include "engine/ProracunGrede.h"
#include "engine/Sazetak.h"
#include "ifc/IzvozIfc.h"
#include "projekt/Projekt.h"

#include <QPlainTextEdit>
#include <functional>

namespace trabion {

namespace {

// Turns an exception's message, read as UTF-8, into the text shown in messages.
QString Tekst(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// Designs the current input into Rez, redraws the pages and tells NakonProracuna of success; an
// exception from the design skips the rest, so NakonProracuna is not called with true.
void TUlaznaPloca::Proracun() {
    ProracunajGredu(Ulaz, Rez);
    PrikaziProracun();
    if (NakonProracuna)
        NakonProracuna(true);
}

void TUlaznaPloca::PrikaziProracun() {
    // Dropped before the new pictures are made, so a throw from any of the three drawings leaves
    // no picture of the previous run.
    MfPresjek.reset();
    MfNacrt.reset();
    MfOpterecenje.reset();
    // Painted when the handler returns, with whatever this run leaves (the prompt if it fails).
    SlikaPresjek->update();
    SlikaNacrt->update();
    SlikaOpterecenje->update();
    MfPresjek = MetafilePresjeka(Ulaz, Rez, Separator);
    MfNacrt = MetafileNacrta(Ulaz, Rez, Separator);
    MfOpterecenje = SlikaOpterecenja(Ulaz, Rez, Separator);
    PrikaziRezultate();
}

void TUlaznaPloca::OcistiStranice() {
    MfPresjek.reset();
    MfNacrt.reset();
    MfOpterecenje.reset();
    MemoRezultati->clear();
    SlikaPresjek->update();
    SlikaNacrt->update();
    SlikaOpterecenje->update();
}

void TUlaznaPloca::PrikaziRezultate() {
    PrikaziSazetak(*MemoRezultati, SazetakRezultata(Ulaz, Rez, Separator));
}

// A failed read or a failed design is reported to NakonProracuna with false; a successful run
// reports true from inside Proracun.
void TUlaznaPloca::BtnProracunajClick() {
    if (!CitajUlaz()) {
        if (NakonProracuna)
            NakonProracuna(false);
        return;
    }
    QString greska;
    {
        // The wait indicator lives only in this block, so it ends before the error message
        // appears.
        TCekanje cekanje;
        try {
            Proracun();
        } catch (const std::exception& e) {
            greska = Tekst(e);
        }
    }
    if (greska.isNull())
        return;
    Greska(QString::fromUtf8(PrefiksGreskeProracuna) + greska +
           QStringLiteral("\nProvjerite ulazne podatke."));
    if (NakonProracuna)
        NakonProracuna(false);
}

// Shared by the single-file exports: read, design, ask for a path named after the beam's label
// plus NastavakImena, write, then confirm. A cancelled dialog ends quietly; any exception from the
// design or the writing is shown after PrefiksGreske.
void TUlaznaPloca::Izvoz(const TIzvoz& izvoz) {
    if (!CitajUlaz())
        return;
    try {
        Proracun();
        const QString ime =
            QString::fromStdString(ImeZaDatoteku(Ulaz.Oznaka)) + izvoz.NastavakImena;
        const auto put = Dijalozi.Spremi(izvoz.Naslov, izvoz.Filtar, ime, izvoz.Nastavak);
        if (!put)
            return;
        izvoz.Izvezi(put->toStdString());
        Obavijest(izvoz.PorukaUspjeha(*put));
    } catch (const std::exception& e) {
        Greska(izvoz.PrefiksGreske + Tekst(e));
    }
}

void TUlaznaPloca::BtnDxfClick() {
    // The DXF writer uses the Ulaz and Rez of the run that Izvoz has just made.
    Izvoz({QStringLiteral("_nacrt.dxf"), QStringLiteral("Izvoz nacrta armature"),
           QStringLiteral("AutoCAD DXF (*.dxf)|*.dxf"), QStringLiteral("dxf"),
           [this](const std::string& put) { IzvozDxf(Ulaz, Rez, put, Separator); },
           [](const QString& put) {
               return QStringLiteral("Nacrt je spremljen u DXF:\n") + put +
                      QStringLiteral("\n\nList je u milimetrima (širina 350 mm), slojevi: BETON, "
                                     "ARMATURA, KOTE, TEKST, OZNAKE, TABLICA.");
           },
           QStringLiteral("Greška pri izvozu u DXF: ")});
}

// Follows the same path as the DXF export, writing one beam's model with its reinforcement.
void TUlaznaPloca::BtnIfcClick() {
    Izvoz({QStringLiteral(".ifc"), QStringLiteral("Izvoz 3D modela"),
           QStringLiteral("IFC model (*.ifc)|*.ifc"), QStringLiteral("ifc"),
           [this](const std::string& put) { IzvozIfc(Ulaz, Rez, put, Separator); },
           [](const QString& put) {
               return QStringLiteral("Model grede s armaturom spremljen je u IFC4:\n") + put;
           },
           QStringLiteral("Greška pri izvozu u IFC: ")});
}

} // namespace trabion
