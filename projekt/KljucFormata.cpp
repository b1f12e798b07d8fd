// What tells a project file apart from a JSON object of input fields: its top-level key "format",
// found without reading the rest.
#include "engine/PoljaUlaza.h"
#include "projekt/BlokoviDatoteke.h"
#include "projekt/DatotekaProjekta.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace trabion {

namespace {

using Json = nlohmann::ordered_json;

// Stops at the top-level key "format", or at one neither kind of file has: whatever follows, such
// a file is refused at that key, as the object of input fields it starts as.
struct TCitacFormata {
    bool Nadjen = false;
    bool Stani = false;
    int dubina = 0;

    bool Dalje() const { return !Nadjen && !Stani; }
    bool null() { return Dalje(); }
    bool boolean(bool) { return Dalje(); }
    bool number_integer(int64_t) { return Dalje(); }
    bool number_unsigned(uint64_t) { return Dalje(); }
    bool number_float(double, const std::string&) { return Dalje(); }
    bool binary(Json::binary_t&) { return Dalje(); }
    bool string(std::string&) { return Dalje(); }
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
        if (dubina != 1)
            return true;
        Nadjen = k == "format";
        Stani = !KljucProjekta(k) && k != "tereti" && !NadjiPolje(k);
        return Dalje();
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }
};

} // namespace

bool ImaKljucFormata(std::string_view tekst) {
    TCitacFormata citac;
    Json::sax_parse(tekst.data(), tekst.data() + tekst.size(), &citac);
    return citac.Nadjen;
}

bool ImaKljucFormataDatoteke(const std::string& put) {
    TCitacFormata citac;
    TBlokovi blokovi(put);
    Json::sax_parse(TZnakBloka{&blokovi}, TZnakBloka{}, &citac);
    return citac.Nadjen;
}

} // namespace trabion
