#include "app/Oporavak.h"

#include "app/Dokument.h"
#include "foundation/ZapisDatoteke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace trabion {

namespace {

QString Mapa() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PutKopije() {
    return Mapa() + QStringLiteral("/oporavak.trabion");
}

// Where the copy belongs, in a file of its own: the copy stays a plain project file.
QString PutIzvornika() {
    return Mapa() + QStringLiteral("/oporavak.izvornik");
}

void Zapisi(const QString& put, const QByteArray& sadrzaj) {
    QSaveFile datoteka(put);
    if (!datoteka.open(QIODevice::WriteOnly) || datoteka.write(sadrzaj) != sadrzaj.size() ||
        !datoteka.commit())
        throw GreskaDatoteke("Datoteka \"" + put.toStdString() +
                             "\" se ne može zapisati: " + datoteka.errorString().toStdString());
}

} // namespace

void SpremiOporavak(const std::string& tekst, const QString& izvornik) {
    if (!QDir().mkpath(Mapa()))
        throw GreskaDatoteke("Mapa \"" + Mapa().toStdString() + "\" se ne može napraviti.");
    Zapisi(PutIzvornika(), izvornik.toUtf8());
    Zapisi(PutKopije(), QByteArray::fromStdString(tekst));
}

std::optional<TOporavak> NadjiOporavak() {
    const QFileInfo kopija(PutKopije());
    if (!kopija.isFile())
        return std::nullopt;
    QFile izvornik(PutIzvornika());
    const QString put =
        izvornik.open(QIODevice::ReadOnly) ? QString::fromUtf8(izvornik.readAll()) : QString();
    return TOporavak{kopija.filePath(), put, kopija.lastModified()};
}

void ObrisiOporavak() {
    QFile::remove(PutKopije());
    QFile::remove(PutIzvornika());
}

QString PitanjeOporavka(const TOporavak& oporavak) {
    const QString ime = oporavak.Izvornik.isEmpty() ? QString::fromUtf8(ImeNovogProjekta)
                                                    : QFileInfo(oporavak.Izvornik).fileName();
    return QStringLiteral("Pronađena je nespremljena verzija projekta %1 (spremljena %2). "
                          "Vratiti je?")
        .arg(ime, oporavak.Vrijeme.toString(QStringLiteral("dd.MM.yyyy. 'u' HH:mm")));
}

} // namespace trabion
