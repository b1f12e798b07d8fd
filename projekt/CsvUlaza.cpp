/*
 * Reads a spreadsheet of beams. The header row chooses the separator and may only name input
 * fields or the loads column, each once. Every later non-blank record is matched column by column
 * to those names and read through CitajPolja over the defaults. A row that fails keeps its message
 * in the row instead of throwing. TCitacCsv moves one cursor forward through the text, so the
 * header has to be read before any rows. The quoting helpers at the end go the other way, wrapping
 * a field only when it needs it.
 */
#include "projekt/CsvUlaza.h"

#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"
#include "projekt/CitanjePolja.h"
#include "projekt/Tereti.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace trabion {

namespace {

// Reads the records of the text one at a time; a quoted field may hold separators, doubled
// quotes and line breaks.
class TCitacCsv {
  public:
    TCitacCsv(std::string_view tekst, char separator) : tekst_(tekst), separator_(separator) {}

    bool Kraj() const { return i_ >= tekst_.size(); }
    std::size_t Linija() const { return linija_; }

    // The fields of the next record; false in `ispravan` for a quote that is never closed or
    // text after a closing quote.
    std::vector<std::string> Slog(bool& ispravan) {
        // Starts with one empty field, so an empty line yields {""}, which PrazanSlog treats as
        // blank.
        std::vector<std::string> polja(1);
        ispravan = true;
        bool navodnici = false, bioNavodnik = false;
        for (; i_ < tekst_.size(); ++i_) {
            const char c = tekst_[i_];
            if (navodnici) {
                if (c == '"' && i_ + 1 < tekst_.size() && tekst_[i_ + 1] == '"') {
                    polja.back() += '"';
                    ++i_;
                } else if (c == '"') {
                    navodnici = false;
                    bioNavodnik = true;
                } else {
                    // A line break inside quotes stays in the field but still advances linija_, so
                    // the next record's starting line accounts for it.
                    linija_ += c == '\n';
                    polja.back() += c;
                }
            } else if (c == separator_) {
                polja.emplace_back();
                bioNavodnik = false;
            } else if (c == '\n' || c == '\r') {
                // "\r\n" is consumed as one break; a lone '\r' also ends the record.
                if (c == '\r' && i_ + 1 < tekst_.size() && tekst_[i_ + 1] == '\n')
                    ++i_;
                ++i_;
                ++linija_;
                return polja;
            } else if (c == '"' && polja.back().empty() && !bioNavodnik) {
                // Quoting begins only while the field is still empty and has not just been closed,
                // so a quote in mid-field is kept as a plain character.
                navodnici = true;
            } else {
                // Text after a closing quote, as in "a"b, marks the record invalid but is still
                // appended.
                ispravan = ispravan && !bioNavodnik;
                polja.back() += c;
            }
        }
        // Reaching the end of the text while still inside quotes means the quote was never closed.
        ispravan = ispravan && !navodnici;
        return polja;
    }

  private:
    std::string_view tekst_;
    char separator_;
    std::size_t i_ = 0;
    std::size_t linija_ = 1;
};

char SeparatorZaglavlja(std::string_view tekst) {
    const std::string_view prvi = tekst.substr(0, tekst.find_first_of("\r\n"));
    // Only the header line decides: any ';' in it selects ';' for the whole file, otherwise ','.
    return prvi.find(';') != std::string_view::npos ? ';' : ',';
}

// The column of the extra loads, each as --teret types it, separated by '|'.
constexpr const char* StupacTereta = "tereti";

bool PrazanSlog(const std::vector<std::string>& polja) {
    // A record holding only spaces and tabs counts as blank; a line with a separator has two
    // fields and is not blank.
    return polja.size() == 1 && polja[0].find_first_not_of(" \t") == std::string::npos;
}

} // namespace

void CitajCsvUlaza(std::string_view tekst, const std::function<void(const TRedCsv&)>& red) {
    if (tekst.starts_with(BomUtf8))
        tekst.remove_prefix(BomUtf8.size());
    TCitacCsv citac(tekst, SeparatorZaglavlja(tekst));
    bool ispravan = true;
    const std::vector<std::string> zaglavlje = citac.Slog(ispravan);
    if (!ispravan || PrazanSlog(zaglavlje))
        throw GreskaUlaza("Red 1: tablica nema ispravan prvi red s imenima polja.");
    std::set<std::string> imena;
    for (const std::string& ime : zaglavlje) {
        // Names are trimmed before lookup, so " Oznaka " matches the field.
        if (!NadjiPolje(Obrezi(ime)) && Obrezi(ime) != StupacTereta)
            throw GreskaUlaza("Red 1: stupac \"" + ime + "\" nije polje ulaza.");
        if (!imena.insert(Obrezi(ime)).second)
            throw GreskaUlaza("Red 1: stupac \"" + ime + "\" navodi se dvaput.");
    }

    TUlaz zadani;
    ZadaniUlaz(zadani);
    while (!citac.Kraj()) {
        TRedCsv r;
        // Taken before Slog, so it is the line where the record starts, even when quotes make it
        // span several lines.
        r.Red = citac.Linija();
        const std::vector<std::string> slog = citac.Slog(ispravan);
        if (PrazanSlog(slog))
            continue;
        r.Ulaz = zadani;
        std::map<std::string, std::string> polja;
        // Fields beyond the header are dropped here; the count mismatch is reported below.
        for (std::size_t i = 0; i < slog.size() && i < zaglavlje.size(); ++i)
            polja[Obrezi(zaglavlje[i])] = slog[i];
        // The mark is copied even into rows that fail, so the caller can name the beam.
        if (const auto oznaka = polja.find("Oznaka"); oznaka != polja.end())
            r.Ulaz.Oznaka = Obrezi(oznaka->second);
        if (!ispravan)
            r.Greska = "neispravni navodnici.";
        else if (slog.size() != zaglavlje.size())
            r.Greska = "red ima " + std::to_string(slog.size()) + " polja, a zaglavlje " +
                       std::to_string(zaglavlje.size()) + ".";
        else {
            try {
                TUlaz osnova = zadani;
                // The loads column is not an input field, so it is parsed into the base on its own
                // and removed before CitajPolja checks the names.
                if (const auto tereti = polja.find(StupacTereta); tereti != polja.end()) {
                    osnova.tereti = TeretiIzTeksta(tereti->second);
                    polja.erase(tereti);
                }
                r.Ulaz = CitajPolja(polja, osnova);
            } catch (const GreskaUlaza& e) {
                r.Greska = e.what();
            }
        }
        red(r);
    }
}

void UPoljeCsv(std::string& s, std::size_t pocetak, char separator) {
    // one pass over the text, not a search of the four characters at each of its own
    if (std::none_of(s.begin() + std::ptrdiff_t(pocetak), s.end(), [separator](char c) {
            return c == separator || c == '"' || c == '\n' || c == '\r';
        }))
        return;
    // Copied because s is cut back to pocetak and then rebuilt from this copy.
    const std::string tekst = s.substr(pocetak);
    s.resize(pocetak);
    s += '"';
    for (const char c : tekst) {
        if (c == '"')
            s += '"';
        s += c;
    }
    s += '"';
}

std::string PoljeCsv(std::string_view tekst, char separator) {
    std::string s(tekst);
    UPoljeCsv(s, 0, separator);
    return s;
}

} // namespace trabion
