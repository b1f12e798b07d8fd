/*
 * Builds the JSON of a position's extra loads from parser events. Pocni opens an array or object,
 * Kljuc sets the key, Vrijednost adds a value and Zavrsi closes the innermost one. gradnja_ points
 * at the open containers, with the list itself at the bottom. Procitaj turns the closed list into
 * loads.
 */
#include "projekt/GradnjaTereta.h"

#include "projekt/Tereti.h"

namespace trabion {

namespace {

nlohmann::ordered_json JsonVrijednosti(const TVrijednost& v) {
    switch (v.tip) {
    case TVrijednost::Tip::DaNe:
        return v.daNe;
    case TVrijednost::Tip::Broj:
        // When cijeli holds a value, it is written in place of broj, so the number stays an
        // integer in the JSON.
        return v.cijeli ? nlohmann::ordered_json(*v.cijeli) : nlohmann::ordered_json(v.broj);
    case TVrijednost::Tip::Tekst:
        return *v.tekst;
    default:
        return nullptr;
    }
}

} // namespace

TGradnjaTereta::Json* TGradnjaTereta::Dodaj(Json vrijednost) {
    Json& vrh = *gradnja_.back();
    if (vrh.is_array()) {
        vrh.push_back(std::move(vrijednost));
        return &vrh.back();
    }
    // the parser keeps only the last of a key given twice: the load's own object must tell
    if (gradnja_.size() == 2 && vrh.contains(kljuc_) && !dvaput_)
        dvaput_.emplace(tereti_.size() - 1, kljuc_);
    return &(vrh[kljuc_] = std::move(vrijednost));
}

void TGradnjaTereta::Pocni(bool objekt) {
    Json prazno = objekt ? Json::object() : Json::array();
    if (gradnja_.empty()) {
        tereti_ = std::move(prazno);
        gradnja_.push_back(&tereti_);
        dvaput_.reset();
    } else {
        gradnja_.push_back(Dodaj(std::move(prazno)));
    }
}

void TGradnjaTereta::Vrijednost(const TVrijednost& v) {
    Dodaj(JsonVrijednosti(v));
}

bool TGradnjaTereta::Zavrsi() {
    gradnja_.pop_back();
    return gradnja_.empty();
}

std::vector<TTeret> TGradnjaTereta::Procitaj() {
    // tereti_ is emptied before OdbijDvaput or TeretiIzJsona can throw, so a failed reading leaves
    // no list behind.
    const Json tereti = std::exchange(tereti_, nullptr);
    if (dvaput_)
        OdbijDvaput(dvaput_->first, dvaput_->second);
    return TeretiIzJsona(tereti, false);
}

} // namespace trabion
