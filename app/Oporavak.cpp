/*
 * Writes and finds recovery copies of projects. Each copy is a header line, then the
 * percent-encoded path of the project's file, then the project text, stored under a random name in
 * a given folder. A lock file beside each copy marks it as held by a running window, so
 * NadjiOporavke returns only copies whose lock it could take, each still holding that lock.
 * TKopijaOporavka creates its copy on the first Spremi, replaces it through QSaveFile on later
 * calls, and can take over a found copy through Preuzmi.
 */
#include "app/Oporavak.h"

#include "app/Dokument.h"
#include "foundation/ZapisDatoteke.h"
#include "projekt/DatotekaProjekta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace trabion {

namespace {

// The first line of every copy; the project's file follows percent-encoded, so that no name
// can break the line.
const QByteArray Zaglavlje = "TRABION-OPORAVAK 1\n";
const QString UzorakKopije = QStringLiteral("oporavak-*.trabion");

std::shared_ptr<QLockFile> BravaKopije(const QString& kopija) {
    auto brava = std::make_shared<QLockFile>(kopija + QStringLiteral(".lock"));
    // Held while the window runs, however long: only a lock left by a process that is gone
    // is stale.
    brava->setStaleLockTime(0);
    return brava;
}

// Reads the copy into `o`; on failure `o.Greska` says why.
void Procitaj(TOporavak& o) {
    QFile datoteka(o.Put);
    if (!datoteka.open(QIODevice::ReadOnly)) {
        o.Greska = datoteka.errorString();
        return;
    }
    const QByteArray sadrzaj = datoteka.readAll();
    // The path line ends at the first newline after the header; a file with another header or
    // without that newline is rejected.
    const qsizetype kraj = sadrzaj.indexOf('\n', Zaglavlje.size());
    if (!sadrzaj.startsWith(Zaglavlje) || kraj < 0) {
        o.Greska = QStringLiteral("nije kopija za oporavak.");
        return;
    }
    // An empty path line gives an empty Izvornik, which PitanjeOporavka shows under the new
    // project's name.
    o.Izvornik = QUrl::fromPercentEncoding(sadrzaj.mid(Zaglavlje.size(), kraj - Zaglavlje.size()));
    try {
        // A copy whose project fails to read is still returned with Greska set, so the caller can
        // offer to delete it.
        o.Projekt = CitajProjekt(std::string_view(sadrzaj).substr(std::size_t(kraj) + 1));
    } catch (const std::exception& e) {
        o.Greska = QString::fromUtf8(e.what());
    }
}

} // namespace

QString MapaOporavka() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::vector<TOporavak> NadjiOporavke(const QString& mapa) {
    std::vector<TOporavak> nadjeni;
    for (const QFileInfo& kopija :
         QDir(mapa).entryInfoList({UzorakKopije}, QDir::Files, QDir::Time | QDir::Reversed)) {
        TOporavak o;
        o.Put = kopija.filePath();
        o.Vrijeme = kopija.lastModified();
        o.Brava = BravaKopije(o.Put);
        // Locked by a running window: its work, not ours.
        if (!o.Brava->tryLock(0))
            continue;
        Procitaj(o);
        nadjeni.push_back(std::move(o));
    }
    return nadjeni;
}

// The file is removed before the lock is released, so another window cannot take the copy in
// between.
void ObrisiOporavak(TOporavak& oporavak) {
    QFile::remove(oporavak.Put);
    oporavak.Brava.reset();
}

QString PitanjeOporavka(const TOporavak& oporavak) {
    const QString ime = oporavak.Izvornik.isEmpty() ? QString::fromUtf8(ImeNovogProjekta)
                                                    : QFileInfo(oporavak.Izvornik).fileName();
    return QStringLiteral("Pronađena je nespremljena verzija projekta %1 (spremljena %2). "
                          "Vratiti je?")
        .arg(ime, oporavak.Vrijeme.toString(QStringLiteral("dd.MM.yyyy. 'u' HH:mm")));
}

QString PitanjeBrisanja(const TOporavak& oporavak) {
    return QStringLiteral("Kopija za oporavak \"%1\" ne može se pročitati: %2\nObrisati je?")
        .arg(QDir::toNativeSeparators(oporavak.Put), oporavak.Greska);
}

TKopijaOporavka::TKopijaOporavka(QString mapa) : Mapa(std::move(mapa)) {}

void TKopijaOporavka::Spremi(const std::string& tekst, const QString& izvornik) {
    // The folder, name and lock are made once, on the first save; later saves rewrite the same
    // file.
    if (PutKopije.isEmpty()) {
        if (!QDir().mkpath(Mapa))
            throw GreskaDatoteke("Mapa \"" + Mapa.toStdString() + "\" se ne može napraviti.");
        const QString put =
            QDir(Mapa).filePath(QStringLiteral("oporavak-%1.trabion")
                                    .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        auto brava = BravaKopije(put);
        // Failing to lock the new name is reported as an error saying the lock file cannot be
        // written.
        if (!brava->tryLock(0))
            throw GreskaDatoteke("Datoteka \"" + put.toStdString() +
                                 ".lock\" se ne može zapisati.");
        PutKopije = put;
        Brava = std::move(brava);
    }
    QSaveFile datoteka(PutKopije);
    const QByteArray sadrzaj =
        Zaglavlje + QUrl::toPercentEncoding(izvornik) + '\n' + QByteArray::fromStdString(tekst);
    if (!datoteka.open(QIODevice::WriteOnly) || datoteka.write(sadrzaj) != sadrzaj.size() ||
        !datoteka.commit())
        throw GreskaDatoteke("Datoteka \"" + PutKopije.toStdString() +
                             "\" se ne može zapisati: " + datoteka.errorString().toStdString());
}

void TKopijaOporavka::Obrisi() {
    if (!PutKopije.isEmpty())
        QFile::remove(PutKopije);
    PutKopije.clear();
    Brava.reset();
}

// Drops this window's own copy, then takes over the found copy's path and lock, so later saves
// overwrite the recovered file.
void TKopijaOporavka::Preuzmi(TOporavak& oporavak) {
    Obrisi();
    PutKopije = oporavak.Put;
    Brava = std::move(oporavak.Brava);
}

} // namespace trabion
