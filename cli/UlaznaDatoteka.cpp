#include "cli/UlaznaDatoteka.h"

#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"
#include "projekt/BlokoviDatoteke.h"
#include "projekt/CitanjePolja.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/Tereti.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

namespace trabion {

namespace {

using Json = nlohmann::ordered_json;

// The events of the file's object: each scalar field kept as the text it would be typed as, the
// extra loads built as a tree, any other value only passed over, so that a big value costs no
// memory. Errors of the file's syntax and keys given twice are found as the parser meets them;
// the values' errors wait for the end of the file, the first of them in the file's order. A field
// of no such name ends the reading at its value unless a value's error came before it, so that a
// big value in it is not read through.
class TCitacPolja {
  public:
    explicit TCitacPolja(const std::string& put) : put_(put) {}

    std::map<std::string, std::string> Polja;
    std::vector<TTeret> Tereti;
    bool Objekt = false; // the file holds an object
    std::optional<GreskaUlaza> Greska;

    bool null() { return Vrijednost(Json()); }
    bool boolean(bool b) { return Vrijednost(b); }
    bool number_integer(int64_t n) { return Vrijednost(n); }
    bool number_unsigned(uint64_t n) { return Vrijednost(n); }
    bool number_float(double x, const std::string&) { return Vrijednost(x); }
    bool string(std::string& t) { return Vrijednost(t); }
    bool binary(Json::binary_t&) { return Vrijednost(Json()); }

    bool start_object(std::size_t) {
        if (otvoreno_ == 0)
            Objekt = true;
        if (UTeretima() && otvoreno_ == 2) { // a load's own object
            ++tereta_;
            kljuceviTereta_.clear();
        }
        return Pocni(Json::object());
    }
    bool start_array(std::size_t) { return Pocni(Json::array()); }
    bool end_object() { return Zavrsi(); }
    bool end_array() { return Zavrsi(); }

    bool key(std::string& kljuc) {
        if (otvoreno_ == 1) {
            if (!kljuceviVrha_.insert(kljuc).second)
                throw GreskaUlaza("Polje " + ZaPoruku(kljuc) + " je navedeno dvaput u datoteci " +
                                  put_ + ".");
            kljucVrha_ = kljuc;
            nepoznat_ = !Greska && !UTeretima() && !NadjiPolje(kljuc);
        } else if (UTeretima() && otvoreno_ == 3 && !kljuceviTereta_.insert(kljuc).second) {
            OdbijDvaput(tereta_ - 1, kljuc);
        }
        if (!gradnja_.empty())
            kljucGradnje_ = kljuc;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception&) {
        throw GreskaUlaza("Datoteka " + put_ + " nije ispravan JSON.");
    }

  private:
    bool UTeretima() const { return kljucVrha_ == "tereti"; }

    // A scalar, or the start of an array or object (Pocni).
    bool Vrijednost(Json v) {
        if (!gradnja_.empty()) {
            Dodaj(std::move(v));
        } else if (otvoreno_ == 1 && UTeretima()) {
            Neispravna();
        } else if (otvoreno_ == 1 && !Greska) {
            std::string& polje = Polja[kljucVrha_];
            if (v.is_string())
                polje = v.get<std::string>();
            else if (v.is_boolean())
                polje = v.get<bool>() ? "true" : "false";
            else if (v.is_number_unsigned())
                polje = std::to_string(v.get<uint64_t>());
            else if (v.is_number_integer())
                polje = std::to_string(v.get<int64_t>());
            else if (v.is_number())
                polje = v.dump(); // shortest text that reads back to the same double
            else
                Neispravna();
        }
        if (otvoreno_ == 1 && nepoznat_)
            OdbijNepoznato();
        return true;
    }

    Json* Dodaj(Json v) {
        Json& vrh = *gradnja_.back();
        if (vrh.is_array()) {
            vrh.push_back(std::move(v));
            return &vrh.back();
        }
        return &(vrh[kljucGradnje_] = std::move(v));
    }

    bool Pocni(Json prazno) {
        if (!gradnja_.empty()) {
            gradnja_.push_back(Dodaj(std::move(prazno)));
        } else if (otvoreno_ == 1 && UTeretima() && prazno.is_array()) {
            tereti_ = std::move(prazno);
            gradnja_.push_back(&tereti_);
        } else if (otvoreno_ == 1) {
            Neispravna(); // passed over
            if (nepoznat_)
                OdbijNepoznato();
        }
        ++otvoreno_;
        return true;
    }

    bool Zavrsi() {
        --otvoreno_;
        if (!gradnja_.empty())
            gradnja_.pop_back();
        if (otvoreno_ == 1 && UTeretima() && !Greska) {
            try {
                Tereti = TeretiIzJsona(tereti_, true);
            } catch (const GreskaUlaza& e) {
                Greska = e;
            }
            tereti_ = nullptr;
        }
        return true;
    }

    // The value of a field of no such name just met, with the message the field would get at the
    // end of the file.
    void OdbijNepoznato() const {
        if (Greska)
            throw *Greska;
        ProvjeriImePolja(kljucVrha_);
    }

    void Neispravna() {
        if (!Greska)
            Greska = GreskaUlaza("Neispravna vrijednost polja " + ZaPoruku(kljucVrha_) +
                                 " u datoteci " + put_ + ".");
    }

    const std::string& put_;
    int otvoreno_ = 0; // arrays and objects open
    std::set<std::string> kljuceviVrha_, kljuceviTereta_;
    std::string kljucVrha_;
    bool nepoznat_ = false;  // the field of kljucVrha_ has no such name, and no error came before
    std::size_t tereta_ = 0; // the loads' objects so far
    Json tereti_;
    std::vector<Json*> gradnja_; // the loads' tree as it is built, the innermost value last
    std::string kljucGradnje_;
};

// JSON values become the text the field would be typed as; the extra loads are read into
// `osnova`.
std::map<std::string, std::string> PoljaObjekta(const std::string& put, TUlaz& osnova) {
    TCitacPolja citac(put);
    TBlokovi blokovi(put);
    Json::sax_parse(TZnakBloka{&blokovi}, TZnakBloka{}, &citac);
    // The parser takes a NUL byte for the end of the text: what follows is trailing data.
    if (blokovi.ZadnjiNul())
        throw GreskaUlaza("Datoteka " + put + " nije ispravan JSON.");
    if (!citac.Objekt)
        throw GreskaUlaza("Datoteka " + put + " mora sadržavati JSON objekt.");
    if (citac.Greska)
        throw *citac.Greska;
    osnova.tereti = std::move(citac.Tereti);
    return std::move(citac.Polja);
}

const TUlaz& OdabranaPozicija(const TProjekt& projekt, const std::string& put,
                              const std::optional<std::string>& pozicija) {
    const auto& pozicije = projekt.Pozicije;
    if (pozicije.empty())
        throw GreskaUlaza("Projekt u datoteci " + put + " nema nijednu poziciju.");
    if (!pozicija)
        return pozicije.front().Ulaz;
    if (const int i = IndeksOznake(projekt, *pozicija); i >= 0)
        return pozicije[std::size_t(i)].Ulaz;
    const std::string& n = *pozicija;
    if (!n.empty() && n.size() < 10 &&
        std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const auto broj = std::stoul(n);
        if (broj >= 1 && broj <= pozicije.size())
            return pozicije[broj - 1].Ulaz;
    }
    throw GreskaUlaza("U projektu nema pozicije " + ZaPoruku(n) + ".");
}

} // namespace

TUlaznaDatoteka CitajUlaznuDatoteku(const std::string& put,
                                    const std::optional<std::string>& pozicija) {
    TUlaznaDatoteka d;
    // A project is read, and its errors placed, by the project's own reader.
    if (ImaKljucFormataDatoteke(put)) {
        const TProjekt projekt = UcitajProjekt(put);
        d.Osnova = OdabranaPozicija(projekt, put, pozicija);
        d.Podaci = projekt.Podaci;
        return d;
    }
    if (pozicija)
        throw GreskaUlaza("Opcija --pozicija traži projekt, a datoteka " + put + " to nije.");
    ZadaniUlaz(d.Osnova);
    d.Polja = PoljaObjekta(put, d.Osnova);
    return d;
}

} // namespace trabion
