#include "projekt/DatotekaProjekta.h"

#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Tablice.h"
#include "foundation/CitanjeDatoteke.h"
#include "foundation/ZapisDatoteke.h"
#include "projekt/JsonUlaza.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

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

// One scalar of the file, or the start of an object or array where a scalar may stand.
struct TVrijednost {
    enum class Tip { Null, DaNe, Broj, Tekst, Slozena } tip = Tip::Null;
    bool daNe = false;
    double broj = 0;
    std::optional<int64_t> cijeli; // the number when it is whole and exactly representable
    const std::string* tekst = nullptr;
};

// What a field of each kind must be, for the message of a value of another type.
const char* OpisVrste(VrstaPolja v) {
    switch (v) {
    case VrstaPolja::Tekst:
        return "tekst";
    case VrstaPolja::Broj:
        return "broj";
    case VrstaPolja::CijeliBroj:
        return "cijeli broj";
    case VrstaPolja::DaNe:
        return "true ili false";
    case VrstaPolja::Presjek:
        return "0, 1 ili 2";
    case VrstaPolja::RazredBetona:
        return "cijeli broj od 0 do 6";
    case VrstaPolja::KlasaCementa:
        return "jedno slovo";
    case VrstaPolja::Izbor:
        return "tekst";
    }
    return "";
}

std::optional<int64_t> Cijeli(const TVrijednost& v, int64_t od, int64_t doUkljucivo) {
    if (v.tip != TVrijednost::Tip::Broj || !v.cijeli || *v.cijeli < od || *v.cijeli > doUkljucivo)
        return std::nullopt;
    return v.cijeli;
}

// Stores the value in the field's member; false when the value is not of the field's kind.
bool Upisi(const TPoljeUlaza& p, const TVrijednost& v, TUlaz& U) {
    using Tip = TVrijednost::Tip;
    switch (p.Vrsta) {
    case VrstaPolja::Tekst:
        if (v.tip != Tip::Tekst)
            return false;
        U.*std::get<std::string TUlaz::*>(p.Clan) = *v.tekst;
        return true;
    case VrstaPolja::Broj:
        if (v.tip != Tip::Broj || !std::isfinite(v.broj))
            return false;
        U.*BrojcaniClan(p) = v.broj;
        return true;
    case VrstaPolja::CijeliBroj:
    case VrstaPolja::RazredBetona: {
        const auto n = p.Vrsta == VrstaPolja::CijeliBroj
                           ? Cijeli(v, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max())
                           : Cijeli(v, 0, int64_t(RazrediBetona.size()) - 1);
        if (!n)
            return false;
        U.*std::get<int32_t TUlaz::*>(p.Clan) = int32_t(*n);
        return true;
    }
    case VrstaPolja::DaNe:
        if (v.tip != Tip::DaNe)
            return false;
        U.*std::get<bool TUlaz::*>(p.Clan) = v.daNe;
        return true;
    case VrstaPolja::Presjek: {
        const auto n = Cijeli(v, 0, 2);
        if (!n)
            return false;
        U.*std::get<uint8_t TUlaz::*>(p.Clan) = uint8_t(*n);
        return true;
    }
    case VrstaPolja::KlasaCementa:
        if (v.tip != Tip::Tekst || v.tekst->size() != 1)
            return false;
        U.*std::get<char TUlaz::*>(p.Clan) = (*v.tekst)[0];
        return true;
    case VrstaPolja::Izbor:
        if (v.tip != Tip::Tekst)
            return false;
        U.*std::get<std::string TUlaz::*>(p.Clan) = *v.tekst;
        return true;
    }
    return false;
}

// The events of the JSON parser, turned into positions as they come. Depth 1 is the file's
// object, 2 the list of positions, 3 a position, deeper levels a value being skipped.
class TCitac {
  public:
    using Pozivatelj = std::function<void(const TUlaz&, std::size_t)>;

    TCitac(std::string_view tekst, const Pozivatelj& pozicija) : Tekst(tekst), Pozicija(pozicija) {
        ZadaniUlaz(Zadano);
    }

    std::string Naziv;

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
        if (Dubina == 1 && KljucKorijena == Pozicije) {
            Dubina = 2;
            return true;
        }
        return PocniSlozenu();
    }
    bool end_object() {
        if (Dubina == 1)
            ZavrsiKorijen();
        else if (Dubina == 3)
            ZavrsiPoziciju();
        --Dubina;
        return true;
    }
    bool end_array() {
        --Dubina;
        return true;
    }

    bool key(std::string& ime) {
        if (Dubina == 1)
            KljucKorijenaJe(ime);
        else if (Dubina == 3)
            KljucPozicijeJe(ime);
        return true;
    }

    bool parse_error(std::size_t polozaj, const std::string&, const nlohmann::detail::exception&) {
        // The parser counts the characters read, the offending one last.
        const std::size_t i = std::min(polozaj > 0 ? polozaj - 1 : 0, Tekst.size());
        const std::string_view prije = Tekst.substr(0, i);
        const auto redak = 1 + std::count(prije.begin(), prije.end(), '\n');
        const auto zadnji = prije.rfind('\n');
        const auto stupac = i - (zadnji == std::string_view::npos ? 0 : zadnji + 1) + 1;
        const std::string gdje =
            "(redak " + std::to_string(redak) + ", stupac " + std::to_string(stupac) + ").";
        Odbij(Gotovo ? "Iza kraja projekta u datoteci ima još teksta " + gdje
                     : "Datoteka nije ispravan JSON " + gdje);
    }

  private:
    enum KljucVrha { Format, Verzija, NazivProjekta, Pozicije, BrojKljucevaVrha, NemaKljuca = -1 };
    static constexpr std::array<const char*, BrojKljucevaVrha> KljuceviVrha = {"format", "verzija",
                                                                               "naziv", "pozicije"};

    bool Vrijednost(const TVrijednost& v) {
        if (Dubina == 0)
            Odbij(NijeProjekt());
        if (Dubina == 1)
            VrijednostKorijena(v);
        else if (Dubina == 2)
            Odbij("Pozicija " + std::to_string(Broj + 1) + " nije JSON objekt.");
        else if (Dubina == 3)
            VrijednostPolja(v);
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

    void KljucKorijenaJe(const std::string& ime) {
        KljucKorijena = NemaKljuca;
        for (int k = 0; k < BrojKljucevaVrha; ++k)
            if (ime == KljuceviVrha[k])
                KljucKorijena = k;
        if (KljucKorijena == NemaKljuca)
            Odbij("Nepoznat ključ \"" + ime + "\" u datoteci projekta.");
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
        case NazivProjekta:
            if (v.tip != TVrijednost::Tip::Tekst)
                Odbij("Ključ \"naziv\" mora biti tekst.");
            Naziv = *v.tekst;
            break;
        default:
            Odbij("Ključ \"pozicije\" mora biti popis pozicija (JSON niz).");
        }
        PredajCekajuce();
    }

    void PocniPoziciju() {
        ++Broj;
        U = Zadano;
        PoljaPozicije = 0;
        Sljedece = 0;
        Polje = nullptr;
        OznakaPoznata = true;
        Greska.clear();
    }

    void KljucPozicijeJe(const std::string& ime) {
        Polje = nullptr;
        // Files keep TUlaz's order, so the field after the last one is tried first.
        const auto& polja = PoljaUlaza();
        const TPoljeUlaza* p = Sljedece < polja.size() && ime == polja[Sljedece].Ime
                                   ? &polja[Sljedece]
                                   : NadjiPolje(ime);
        if (!p) {
            ZapamtiGresku("nepoznato polje \"" + ime + "\".");
            return;
        }
        const auto indeks = std::size_t(p - polja.data());
        Sljedece = indeks + 1;
        if (PoljaPozicije & (uint64_t{1} << indeks))
            ZapamtiGresku("polje " + ime + " je navedeno dvaput.");
        PoljaPozicije |= uint64_t{1} << indeks;
        Polje = p;
    }

    void VrijednostPolja(const TVrijednost& v) {
        if (!Polje)
            return;
        // After an error only the mark is still taken, for the message.
        const bool oznaka = Polje->Vrsta == VrstaPolja::Tekst;
        if (!Greska.empty() && !oznaka)
            return;
        if (!Upisi(*Polje, v, U)) {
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
        if (!Greska.empty())
            Odbij(OpisPozicije() + ": " + Greska);
        const auto [it, nova] = Oznake.emplace(U.Oznaka, Broj);
        if (!nova)
            Odbij(OpisPozicije() + ": oznaku već ima pozicija " + std::to_string(it->second) + ".");
        if (ZaglavljeProvjereno())
            Pozicija(U, Broj);
        else
            Cekaju.emplace_back(U, Broj);
    }

    std::string OpisPozicije() const {
        std::string opis = "Pozicija " + std::to_string(Broj);
        if (OznakaPoznata && !U.Oznaka.empty())
            opis += " (" + U.Oznaka + ")";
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

    std::string_view Tekst;
    const Pozivatelj& Pozicija;
    TUlaz Zadano;
    int Dubina = 0;
    bool Gotovo = false;
    int KljucKorijena = NemaKljuca;
    unsigned VideniKljucevi = 0;
    std::vector<std::pair<TUlaz, std::size_t>> Cekaju;
    std::unordered_map<std::string, std::size_t> Oznake;
    // the position being read
    std::size_t Broj = 0;
    TUlaz U;
    uint64_t PoljaPozicije = 0; // one bit per field of PoljaUlaza
    std::size_t Sljedece = 0;
    const TPoljeUlaza* Polje = nullptr;
    bool OznakaPoznata = true;
    std::string Greska; // the position's first error, thrown at its end once the mark is known
};

} // namespace

std::string TekstProjekta(const TProjekt& projekt) {
    Json pozicije = Json::array();
    for (const TPozicijaProjekta& P : projekt.Pozicije)
        pozicije.push_back(JsonUlaza(P.Ulaz));
    Json j = Json::object();
    j["format"] = FormatProjekta;
    j["verzija"] = VerzijaProjekta;
    j["naziv"] = projekt.Naziv;
    j["pozicije"] = std::move(pozicije);
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

namespace {

// Stops at the value of the top-level "naziv".
struct TCitacNaziva {
    std::string Naziv;
    int dubina = 0;
    bool kljucNaziva = false;

    bool Dalje() {
        kljucNaziva = false;
        return true;
    }
    bool null() { return Dalje(); }
    bool boolean(bool) { return Dalje(); }
    bool number_integer(int64_t) { return Dalje(); }
    bool number_unsigned(uint64_t) { return Dalje(); }
    bool number_float(double, const std::string&) { return Dalje(); }
    bool binary(Json::binary_t&) { return Dalje(); }
    bool string(std::string& s) {
        if (kljucNaziva)
            Naziv = s;
        return !kljucNaziva;
    }
    bool start_object(std::size_t) {
        ++dubina;
        return Dalje();
    }
    bool end_object() {
        --dubina;
        return true;
    }
    bool start_array(std::size_t) {
        ++dubina;
        return Dalje();
    }
    bool end_array() {
        --dubina;
        return true;
    }
    bool key(std::string& k) {
        kljucNaziva = dubina == 1 && k == "naziv";
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }
};

} // namespace

std::string NazivProjekta(std::string_view tekst) {
    TCitacNaziva citac;
    Json::sax_parse(tekst.data(), tekst.data() + tekst.size(), &citac);
    return citac.Naziv;
}

std::string CitajPozicije(std::string_view tekst,
                          const std::function<void(const TUlaz&, std::size_t)>& pozicija) {
    TCitac citac(tekst, pozicija);
    Json::sax_parse(tekst.data(), tekst.data() + tekst.size(), &citac);
    return citac.Naziv;
}

TProjekt CitajProjekt(std::string_view tekst) {
    TProjekt projekt;
    projekt.Naziv = CitajPozicije(
        tekst, [&](const TUlaz& U, std::size_t) { projekt.Pozicije.push_back(NovaPozicija(U)); });
    return projekt;
}

void SpremiProjekt(const TProjekt& projekt, const std::string& put) {
    ZapisiDatoteku(put, TekstProjekta(projekt));
}

TProjekt UcitajProjekt(const std::string& put) {
    return CitajProjekt(ProcitajDatoteku(put));
}

} // namespace trabion
