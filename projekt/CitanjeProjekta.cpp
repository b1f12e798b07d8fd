#include "projekt/DatotekaProjekta.h"

#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"
#include "foundation/CitanjeDatoteke.h"
#include "projekt/BlokoviDatoteke.h"
#include "projekt/CitanjeJsona.h"
#include "projekt/GradnjaTereta.h"
#include "projekt/OtisciOznaka.h"
#include "projekt/VrijednostPolja.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace trabion {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Odbij(const std::string& poruka) {
    throw GreskaUlaza(poruka);
}

std::string NijeProjekt() {
    return std::string("Datoteka nije projekt Trabiona (format mora biti \"") + FormatProjekta +
           "\").";
}

class TCitac;

// The two ways of reading the text into a reader's events: the fast one (CitanjeJsona.h), which
// may stop at what it does not take, and the library's, which reads any text to its end or to
// its message.
struct TCitanja {
    std::function<bool(TCitac&)> Brzo;
    std::function<void(TCitac&)> Knjiznica;
};

// The events of the JSON parser, turned into positions as they come. Depth 1 is the file's
// object, 2 the list of positions, 3 a position, deeper levels the list of extra loads being
// built or a value being skipped.
class TCitac {
  public:
    using Pozivatelj = std::function<void(const TUlaz&, std::size_t)>;

    // `mjesto` gives "redak R, stupac S" of a byte of the text.
    using Mjesto = std::function<std::string(std::size_t)>;
    // `citanja` hand the whole text to a reader's events, again when a mark's repeat is confirmed.
    TCitac(const TCitanja& citanja, Mjesto mjesto, const Pozivatelj& pozicija)
        : Citanja(citanja), MjestoUTekstu(std::move(mjesto)), Pozicija(pozicija) {
        ZadaniUlaz(Zadano);
    }

    // Reads the text into a reader that `postavi` sets up, the fast way, and where that stops,
    // again the library's way into a new reader, so that a message and its place are the
    // library's. The new reader hands `pozicija` the positions again from the first.
    template <class Postavi>
    static TPodaciProjekta Procitaj(const TCitanja& citanja, const Mjesto& mjesto,
                                    const Pozivatelj& pozicija, const Postavi& postavi) {
        {
            TCitac c(citanja, mjesto, pozicija);
            postavi(c);
            if (citanja.Brzo(c))
                return c.Podaci;
        }
        TCitac c(citanja, mjesto, pozicija);
        postavi(c);
        citanja.Knjiznica(c);
        return c.Podaci;
    }

    TPodaciProjekta Podaci;
    OznakeProvjerene Provjerene = OznakeProvjerene::Ne;

    bool null() { return Vrijednost({}); }
    bool boolean(bool b) {
        TVrijednost v;
        v.tip = TVrijednost::Tip::DaNe;
        v.daNe = b;
        return Vrijednost(v);
    }
    bool number_integer(int64_t n) {
        TVrijednost v;
        v.tip = TVrijednost::Tip::Broj;
        v.broj = double(n);
        v.cijeli = n;
        return Vrijednost(v);
    }
    bool number_unsigned(uint64_t n) {
        TVrijednost v;
        v.tip = TVrijednost::Tip::Broj;
        v.broj = double(n);
        if (n <= uint64_t(std::numeric_limits<int64_t>::max()))
            v.cijeli = int64_t(n);
        return Vrijednost(v);
    }
    bool number_float(double x, const std::string&) {
        TVrijednost v;
        v.tip = TVrijednost::Tip::Broj;
        v.broj = x;
        // Whole numbers written with a fraction or exponent ("2.0", "1e2") count as whole.
        if (std::isfinite(x) && std::trunc(x) == x && std::fabs(x) <= 0x1p53)
            v.cijeli = int64_t(x);
        return Vrijednost(v);
    }
    bool string(std::string& s) {
        TVrijednost v;
        v.tip = TVrijednost::Tip::Tekst;
        v.tekst = &s;
        return Vrijednost(v);
    }
    bool binary(nlohmann::json::binary_t&) { return Vrijednost({}); }

    bool start_object(std::size_t) {
        if (Tereti.Gradi())
            return PocniUTeretima(true);
        switch (Dubina) {
        case 0:
            Dubina = 1;
            return true;
        case 2:
            PocniPoziciju();
            Dubina = 3;
            return true;
        default:
            return PocniSlozenu();
        }
    }
    bool start_array(std::size_t) {
        if (Tereti.Gradi() || (Dubina == 3 && KljucTereti))
            return PocniUTeretima(false);
        if (Dubina == 1 && KljucKorijena == Pozicije) {
            Dubina = 2;
            return true;
        }
        return PocniSlozenu();
    }
    bool end_object() {
        if (Tereti.Gradi())
            return ZavrsiUTeretima();
        if (Dubina == 1)
            ZavrsiKorijen();
        else if (Dubina == 3)
            ZavrsiPoziciju();
        --Dubina;
        return true;
    }
    bool end_array() {
        if (Tereti.Gradi())
            return ZavrsiUTeretima();
        --Dubina;
        return true;
    }

    bool key(std::string& ime) {
        if (Tereti.Gradi())
            Tereti.Kljuc(ime);
        else if (Dubina == 1)
            KljucKorijenaJe(ime);
        else if (Dubina == 3)
            KljucPozicijeJe(ime);
        return true;
    }

    bool parse_error(std::size_t polozaj, const std::string&, const nlohmann::detail::exception&) {
        // The parser counts the characters read, the offending one last.
        Neispravno(polozaj > 0 ? polozaj - 1 : 0);
    }

    // The text is not JSON from byte i on.
    [[noreturn]] void Neispravno(std::size_t i) const {
        const std::string gdje = "(" + MjestoUTekstu(i) + ").";
        Odbij(Gotovo ? "Iza kraja projekta u datoteci ima još teksta " + gdje
                     : "Datoteka nije ispravan JSON " + gdje);
    }

  private:
    // The keys of the project's data (KljuceviPodataka) follow, from PrviPodatak on.
    enum KljucVrha {
        Format,
        Verzija,
        Pozicije,
        PrviPodatak,
        BrojKljucevaVrha = PrviPodatak + int(KljuceviPodataka.size()),
        NemaKljuca = -1
    };
    static constexpr std::array<const char*, PrviPodatak> KljuceviVrha = {"format", "verzija",
                                                                          "pozicije"};

    static const char* ImeKljuca(int k) {
        return k < PrviPodatak ? KljuceviVrha[std::size_t(k)]
                               : KljuceviPodataka[std::size_t(k - PrviPodatak)].Kljuc;
    }

    bool Vrijednost(const TVrijednost& v) {
        if (Tereti.Gradi()) {
            Tereti.Vrijednost(v);
            return true;
        }
        if (Dubina == 0)
            Odbij(NijeProjekt());
        if (Dubina == 1)
            VrijednostKorijena(v);
        else if (Dubina == 2)
            Odbij("Pozicija " + std::to_string(Broj + 1) + " nije JSON objekt.");
        else if (Dubina == 3)
            VrijednostUPoziciji(v);
        return true;
    }

    // An object or array where a scalar stands: the value's type is wrong.
    bool PocniSlozenu() {
        TVrijednost v;
        v.tip = TVrijednost::Tip::Slozena;
        Vrijednost(v);
        ++Dubina;
        return true;
    }

  public:
    static int KljucVrha(std::string_view ime) {
        int kljuc = NemaKljuca;
        for (int k = 0; k < BrojKljucevaVrha; ++k)
            if (ime == ImeKljuca(k))
                kljuc = k;
        return kljuc;
    }

  private:
    void KljucKorijenaJe(const std::string& ime) {
        KljucKorijena = KljucVrha(ime);
        if (KljucKorijena == NemaKljuca)
            Odbij("Nepoznat ključ \"" + ZaPoruku(ime) + "\" u datoteci projekta.");
        if (VideniKljucevi & (1u << KljucKorijena))
            Odbij("Ključ \"" + ime + "\" je naveden dvaput.");
        VideniKljucevi |= 1u << KljucKorijena;
    }

    void VrijednostKorijena(const TVrijednost& v) {
        switch (KljucKorijena) {
        case Format:
            if (v.tip != TVrijednost::Tip::Tekst || *v.tekst != FormatProjekta)
                Odbij(NijeProjekt());
            break;
        case Verzija:
            if (v.tip == TVrijednost::Tip::Broj && v.broj > VerzijaProjekta)
                Odbij("Datoteku je spremila novija verzija Trabiona (verzija " +
                      (v.cijeli ? std::to_string(*v.cijeli) : nlohmann::json(v.broj).dump()) +
                      ").");
            if (v.tip != TVrijednost::Tip::Broj || !v.cijeli || *v.cijeli < 1)
                Odbij("Ključ \"verzija\" mora biti cijeli broj veći od 0.");
            break;
        case Pozicije:
            Odbij("Ključ \"pozicije\" mora biti popis pozicija (JSON niz).");
        default: {
            const TKljucPodatka& k = KljuceviPodataka[std::size_t(KljucKorijena - PrviPodatak)];
            if (v.tip != TVrijednost::Tip::Tekst)
                Odbij("Ključ \"" + std::string(k.Kljuc) + "\" mora biti tekst.");
            Podaci.*k.Clan = *v.tekst;
        }
        }
        PredajCekajuce();
    }

    void PocniPoziciju() {
        ++Broj;
        U = Zadano;
        PoljaPozicije.assign(PoljaUlaza().size(), false);
        Sljedece = 0;
        Polje = nullptr;
        OznakaPoznata = true;
        Greska.clear();
        KljucTereti = TeretiProcitani = false;
    }

    bool PocniUTeretima(bool objekt) {
        Tereti.Pocni(objekt);
        ++Dubina;
        return true;
    }

    bool ZavrsiUTeretima() {
        --Dubina;
        if (Tereti.Zavrsi()) {
            try {
                U.tereti = Tereti.Procitaj();
            } catch (const GreskaUlaza& e) {
                ZapamtiGresku(e.what());
            }
        }
        return true;
    }

    void KljucPozicijeJe(const std::string& ime) {
        Polje = nullptr;
        KljucTereti = ime == "tereti";
        if (KljucTereti) {
            if (TeretiProcitani)
                ZapamtiGresku("polje tereti je navedeno dvaput.");
            TeretiProcitani = true;
            return;
        }
        // Files keep TUlaz's order, so the field after the last one is tried first.
        const auto& polja = PoljaRedomZapisa();
        const bool redom = Sljedece < polja.size() && ime == polja[Sljedece]->Ime;
        const TPoljeUlaza* p = redom ? polja[Sljedece] : NadjiPolje(ime);
        if (!p) {
            ZapamtiGresku("nepoznato polje \"" + ZaPoruku(ime) + "\".");
            return;
        }
        Sljedece = redom
                       ? Sljedece + 1
                       : std::size_t(std::find(polja.begin(), polja.end(), p) - polja.begin()) + 1;
        if (PoljaPozicije[IndeksPolja(*p)])
            ZapamtiGresku("polje " + ime + " je navedeno dvaput.");
        PoljaPozicije[IndeksPolja(*p)] = true;
        Polje = p;
    }

    void VrijednostUPoziciji(const TVrijednost& v) {
        if (KljucTereti)
            ZapamtiGresku("polje tereti mora biti popis opterećenja (JSON niz).");
        if (!Polje)
            return;
        // After an error only the mark is still taken, for the message.
        const bool oznaka = Polje->Vrsta == VrstaPolja::Tekst;
        if (!Greska.empty() && !oznaka)
            return;
        if (const auto vrijednost = VrijednostIzDatoteke(*Polje, v)) {
            UpisiVrijednost(*Polje, *vrijednost, U);
        } else {
            if (oznaka)
                OznakaPoznata = false;
            ZapamtiGresku("polje " + std::string(Polje->Ime) + " mora biti " +
                          OpisVrste(Polje->Vrsta) + ".");
        }
    }

    void ZapamtiGresku(std::string poruka) {
        if (Greska.empty())
            Greska = std::move(poruka);
    }

    void ZavrsiPoziciju() {
        if (Trazena) {
            if (Broj == DoBroja)
                throw TNadjena{0};
            if (U.Oznaka == *Trazena)
                throw TNadjena{Broj};
            return;
        }
        if (!Greska.empty())
            Odbij(OpisPozicije() + ": " + Greska);
        if (Provjerene == OznakeProvjerene::Ne && Oznake.Dodaj(U.Oznaka))
            if (const std::size_t prva = PrvaSOznakom(U.Oznaka))
                Odbij(OpisPozicije() + ": oznaku već ima pozicija " + std::to_string(prva) + ".");
        if (ZaglavljeProvjereno())
            Pozicija(U, Broj);
        else
            Cekaju.emplace_back(U, Broj);
    }

    // The first of the positions before this one that has the mark, read again; 0 when the
    // fingerprints only happened to match.
    std::size_t PrvaSOznakom(const std::string& oznaka) const {
        try {
            Procitaj(Citanja, MjestoUTekstu, Pozicija, [&](TCitac& trazi) {
                trazi.Trazena = &oznaka;
                trazi.DoBroja = Broj;
            });
        } catch (const TNadjena& n) {
            return n.Broj;
        }
        return 0;
    }

    std::string OpisPozicije() const {
        std::string opis = "Pozicija " + std::to_string(Broj);
        if (OznakaPoznata && !U.Oznaka.empty())
            opis += " (" + ZaPoruku(U.Oznaka) + ")";
        return opis;
    }

    bool ZaglavljeProvjereno() const {
        return (VideniKljucevi & (1u << Format)) && (VideniKljucevi & (1u << Verzija));
    }

    // Positions that came before the format and the version are passed on once both are known.
    void PredajCekajuce() {
        if (!ZaglavljeProvjereno())
            return;
        for (const auto& [ulaz, broj] : Cekaju)
            Pozicija(ulaz, broj);
        Cekaju.clear();
    }

    void ZavrsiKorijen() {
        if (!(VideniKljucevi & (1u << Format)))
            Odbij(NijeProjekt());
        if (!(VideniKljucevi & (1u << Verzija)))
            Odbij("U datoteci nedostaje ključ \"verzija\".");
        Gotovo = true;
    }

    const TCitanja& Citanja;
    Mjesto MjestoUTekstu;
    const Pozivatelj& Pozicija;
    // A reading again that looks for the first position with the mark `Trazena` before DoBroja,
    // and stops with it.
    struct TNadjena {
        std::size_t Broj;
    };
    const std::string* Trazena = nullptr;
    std::size_t DoBroja = 0;
    TUlaz Zadano;
    int Dubina = 0;
    bool Gotovo = false;
    int KljucKorijena = NemaKljuca;
    unsigned VideniKljucevi = 0;
    std::vector<std::pair<TUlaz, std::size_t>> Cekaju;
    TOtisciOznaka Oznake;
    // the position being read
    std::size_t Broj = 0;
    TUlaz U;
    std::vector<bool> PoljaPozicije; // by place in the field table: the fields already read
    std::size_t Sljedece = 0;
    const TPoljeUlaza* Polje = nullptr;
    bool OznakaPoznata = true;
    std::string Greska; // the position's first error, thrown at its end once the mark is known
    // the position's extra loads: their key just read, already read, and their list as it is
    // built
    bool KljucTereti = false;
    bool TeretiProcitani = false;
    TGradnjaTereta Tereti;
};

} // namespace

namespace {

// The lines of a text read in pieces, up to byte `Do`.
struct TBrojacRedaka {
    std::size_t Do;
    std::size_t Procitano = 0;
    std::size_t Redaka = 0;
    std::size_t PocetakReda = 0; // the byte after the last line end

    void Dodaj(std::string_view dio) {
        dio = dio.substr(0, std::min(dio.size(), Do - std::min(Do, Procitano)));
        Redaka += std::size_t(std::count(dio.begin(), dio.end(), '\n'));
        if (const auto zadnji = dio.rfind('\n'); zadnji != std::string_view::npos)
            PocetakReda = Procitano + zadnji + 1;
        Procitano += dio.size();
    }

    // The byte `Do`, or the end when the text is shorter.
    std::string Mjesto() const {
        return "redak " + std::to_string(1 + Redaka) + ", stupac " +
               std::to_string(std::min(Do, Procitano) - PocetakReda + 1);
    }
};

} // namespace

bool KljucProjekta(std::string_view ime) {
    return TCitac::KljucVrha(ime) != -1;
}

std::string RedakIStupac(std::string_view tekst, std::size_t i) {
    TBrojacRedaka brojac{i};
    brojac.Dodaj(tekst);
    return brojac.Mjesto();
}

namespace {

// The positions of the text read through `citanja`, each handed to `pozicija` once, though the
// text be read again the library's way after the fast reading stopped.
TPodaciProjekta CitajSve(const TCitanja& citanja, const TCitac::Mjesto& mjesto,
                         const TCitac::Pozivatelj& pozicija, OznakeProvjerene provjerene) {
    std::size_t predanih = 0;
    const TCitac::Pozivatelj jednom = [&](const TUlaz& U, std::size_t broj) {
        if (broj <= predanih)
            return;
        predanih = broj;
        pozicija(U, broj);
    };
    return TCitac::Procitaj(citanja, mjesto, jednom,
                            [provjerene](TCitac& c) { c.Provjerene = provjerene; });
}

} // namespace

TPodaciProjekta CitajPozicije(std::string_view tekst,
                              const std::function<void(const TUlaz&, std::size_t)>& pozicija,
                              OznakeProvjerene provjerene) {
    const TCitanja citanja{[tekst](TCitac& c) {
                               auto dio = [tekst, dano = false]() mutable {
                                   return std::exchange(dano, true) ? std::string_view() : tekst;
                               };
                               return CitajJson(dio, c);
                           },
                           [tekst](TCitac& c) {
                               Json::sax_parse(tekst.data(), tekst.data() + tekst.size(), &c);
                               // The parser takes a NUL byte for the end of the text; after a whole
                               // project it is more text.
                               if (const auto nul = tekst.find('\0'); nul != std::string_view::npos)
                                   c.Neispravno(nul);
                           }};
    return CitajSve(
        citanja, [tekst](std::size_t i) { return RedakIStupac(tekst, i); }, pozicija, provjerene);
}

TProjekt CitajProjekt(std::string_view tekst) {
    TProjekt projekt;
    projekt.Podaci = CitajPozicije(
        tekst, [&](const TUlaz& U, std::size_t) { projekt.Pozicije.push_back(NovaPozicija(U)); });
    return projekt;
}

TPodaciProjekta
CitajPozicijeDatoteke(const std::string& put,
                      const std::function<void(const TUlaz&, std::size_t)>& pozicija,
                      OznakeProvjerene provjerene) {
    const TCitanja citanja{[&put](TCitac& c) {
                               TBlokovi blokovi(put);
                               auto dio = [&blokovi] { return blokovi.Dio(); };
                               return CitajJson(dio, c);
                           },
                           [&put](TCitac& c) {
                               TBlokovi blokovi(put);
                               Json::sax_parse(TZnakBloka{&blokovi}, TZnakBloka{}, &c);
                               // The parser takes a NUL byte for the end of the text; after a
                               // whole project it is more text.
                               if (blokovi.ZadnjiNul())
                                   c.Neispravno(blokovi.Predano() - 1);
                           }};
    // A message's place is counted only when there is one, reading the file again.
    return CitajSve(
        citanja,
        [&put](std::size_t i) {
            TBrojacRedaka brojac{i};
            TCitacDatoteke ponovo(put);
            std::array<char, 1 << 16> blok;
            while (brojac.Procitano < i)
                if (const std::size_t n = ponovo.Citaj(blok.data(), blok.size()))
                    brojac.Dodaj({blok.data(), n});
                else
                    break;
            return brojac.Mjesto();
        },
        pozicija, provjerene);
}

TProjekt UcitajProjekt(const std::string& put) {
    TProjekt projekt;
    projekt.Podaci = CitajPozicijeDatoteke(
        put, [&](const TUlaz& U, std::size_t) { projekt.Pozicije.push_back(NovaPozicija(U)); });
    return projekt;
}

} // namespace trabion
