// Dialogs that the tests answer: every message is kept, the save dialog returns a set answer.
#pragma once

#include "app/Dijalozi.h"

#include <QPrinter>

#include <functional>
#include <vector>

namespace trabion {

struct TLazniDijalozi : TDijalozi {
    struct TPoruka {
        VrstaPoruke Vrsta;
        QString Naslov;
        QString Tekst;
    };
    struct TPitanje {
        QString Naslov;
        QString Filtar;
        QString Ime;
        QString Nastavak;
    };

    std::vector<TPoruka> Poruke;
    std::vector<TPitanje> Pitanja;
    std::optional<QString> Odgovor; // the save dialog's answer; nullopt cancels
    std::function<void()> DokPita;  // runs while the save dialog is up
    std::vector<QString> Otvoreno;
    bool MozeOtvoriti = true;
    std::optional<QString> Odabrano; // the open dialog's answer
    OdgovorSpremanja Spremanje = OdgovorSpremanja::Odustani;
    bool Da = false;                       // the answer to every yes/no question
    std::vector<QString> Upitano;          // every question, in order
    std::optional<int> Stavka;             // the choice of a list; nullopt cancels
    std::optional<QString> IspisUPdf;      // the print dialog's answer; nullopt cancels
    std::optional<QString> Mapa;           // the folder dialog's answer; nullopt cancels
    std::optional<TPostavke> NovePostavke; // the settings dialog's answer; nullopt cancels
    std::vector<TPostavke> PrikazanePostavke;
    struct TPrikaz {
        QString Naslov;
        QString Html;
    };
    std::vector<TPrikaz> Prikazano;
    std::optional<TPodaciProjekta> Podaci; // the project data dialog's answer; nullopt cancels
    std::vector<TPodaciProjekta> PokazaniPodaci; // what that dialog was opened with

    void Poruka(VrstaPoruke vrsta, const QString& naslov, const QString& tekst) override {
        Poruke.push_back({vrsta, naslov, tekst});
    }
    std::optional<QString> Spremi(const QString& naslov, const QString& filtar, const QString& ime,
                                  const QString& nastavak) override {
        Pitanja.push_back({naslov, filtar, ime, nastavak});
        if (DokPita)
            DokPita();
        return Odgovor;
    }
    bool Otvori(const QString& put) override {
        Otvoreno.push_back(put);
        return MozeOtvoriti;
    }
    std::optional<QString> Odaberi(const QString&, const QString&) override { return Odabrano; }
    OdgovorSpremanja SpremitiPromjene(const QString& pitanje) override {
        Upitano.push_back(pitanje);
        return Spremanje;
    }
    bool Pitaj(const QString&, const QString& pitanje, bool) override {
        Upitano.push_back(pitanje);
        return Da;
    }
    std::optional<int> OdaberiStavku(const QString&, const QString& pitanje, const QStringList&,
                                     int) override {
        Upitano.push_back(pitanje);
        return Stavka;
    }
    std::optional<QString> OdaberiMapu(const QString&) override { return Mapa; }
    std::optional<TPostavke> Postavke(const TPostavke& trenutne) override {
        PrikazanePostavke.push_back(trenutne);
        return NovePostavke;
    }
    void Prikazi(const QString& naslov, const QString& html) override {
        Prikazano.push_back({naslov, html});
    }
    std::optional<TPodaciProjekta> PodaciProjekta(const TPodaciProjekta& podaci) override {
        PokazaniPodaci.push_back(podaci);
        return Podaci;
    }
    // Prints into IspisUPdf as a PDF when it is set, as the print dialog's "print to file" does.
    bool Ispis(QPrinter& pisac) override {
        if (!IspisUPdf)
            return false;
        pisac.setOutputFormat(QPrinter::PdfFormat);
        pisac.setOutputFileName(*IspisUPdf);
        return true;
    }
};

} // namespace trabion
