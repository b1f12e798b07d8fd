#include "report/Docx.h"

#include <stdexcept>

namespace trabion {

namespace {

uint32_t Le32(const std::string& d, size_t p) {
    return uint32_t(uint8_t(d[p])) | uint32_t(uint8_t(d[p + 1])) << 8 |
           uint32_t(uint8_t(d[p + 2])) << 16 | uint32_t(uint8_t(d[p + 3])) << 24;
}
uint32_t Be32(const std::string& d, size_t p) {
    return uint32_t(uint8_t(d[p])) << 24 | uint32_t(uint8_t(d[p + 1])) << 16 |
           uint32_t(uint8_t(d[p + 2])) << 8 | uint32_t(uint8_t(d[p + 3]));
}

// The kind and natural size (points) of a picture file, from its header: an EMF's frame
// (0.01 mm) or a PNG's pixels at 96 dpi.
TDocxSlika UcitajSliku(const std::string& podaci) {
    TDocxSlika s;
    if (podaci.size() >= 88 && Le32(podaci, 0) == 1 && podaci.compare(40, 4, " EMF") == 0) {
        const auto frame = [&](size_t p) { return double(int32_t(Le32(podaci, p))); };
        s.Nastavak = "emf";
        s.Sirina = (frame(32) - frame(24)) / 100.0 / 25.4 * 72.0;
        s.Visina = (frame(36) - frame(28)) / 100.0 / 25.4 * 72.0;
    } else if (podaci.size() >= 24 && podaci.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        s.Nastavak = "png";
        s.Sirina = Be32(podaci, 16) * 0.75;
        s.Visina = Be32(podaci, 20) * 0.75;
    }
    if (s.Nastavak.empty() || !(s.Sirina > 0) || !(s.Visina > 0))
        throw std::runtime_error("Slika nije ispravna EMF ili PNG datoteka.");
    s.Podaci = podaci;
    return s;
}

void Provjeri(bool uvjet, const char* poruka) {
    if (!uvjet)
        throw std::runtime_error(poruka);
}

} // namespace

void TDocxWord::DocumentsAdd() {
    doc_ = TDocxDokument{};
    doc_.Tijelo.emplace_back();
    font_ = TDocxDio{};
    tablica_ = -1;
    otvoren_ = true;
}

TDocxTablica& TDocxWord::Tablica(int id) {
    Provjeri(id >= 0 && id < int(doc_.Tablice.size()), "Tablica ne postoji.");
    return doc_.Tablice[size_t(id)];
}

TDocxSlika& TDocxWord::Slika(int id) {
    Provjeri(id >= 0 && id < int(doc_.Slike.size()), "Slika ne postoji.");
    return doc_.Slike[size_t(id)];
}

TDocxOdlomak& TDocxWord::Tekuci() {
    Provjeri(otvoren_, "Dokument nije otvoren.");
    if (tablica_ >= 0)
        return Tablica(tablica_).Celija(redak_, stupac_).back();
    return doc_.Tijelo.back().Odlomak;
}

void TDocxWord::Style(int stil) {
    Provjeri(stil == wd::StyleNormal || stil == wd::StyleHeading1 || stil == wd::StyleHeading2 ||
                 stil == wd::StyleTitle,
             "Nepoznati stil odlomka.");
    Tekuci().Stil = stil;
}

void TDocxWord::FontBold(TFontCilj cilj, bool v) {
    if (cilj.Tablica >= 0) {
        TDocxTablica& t = Tablica(cilj.Tablica);
        Provjeri(cilj.Redak >= 1 && cilj.Redak <= t.Redaka, "Redak tablice ne postoji.");
        t.Podebljan[size_t(cilj.Redak - 1)] = v;
        return;
    }
    font_.Bold = v;
}

// Only the selection's italic, position and colour are ever set; a row's would need per-row
// formatting the builder does not keep.
void TDocxWord::FontItalic(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Kurziv retka tablice nije podržan.");
    font_.Italic = v;
}
void TDocxWord::FontSubscript(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Indeks retka tablice nije podržan.");
    font_.PostaviSubscript(v);
}
void TDocxWord::FontSuperscript(TFontCilj cilj, bool v) {
    Provjeri(cilj.Tablica < 0, "Eksponent retka tablice nije podržan.");
    font_.PostaviSuperscript(v);
}
void TDocxWord::FontColor(TFontCilj cilj, int32_t boja) {
    Provjeri(cilj.Tablica < 0, "Boja retka tablice nije podržana.");
    font_.Boja = boja;
}

// A line break typed into Word ends the paragraph, CR LF counting as one.
void TDocxWord::TypeText(const std::u16string& tekst) {
    size_t pocetak = 0;
    for (;;) {
        const size_t kraj = tekst.find_first_of(u"\r\n", pocetak);
        TDocxDio dio = font_;
        dio.Tekst = tekst.substr(pocetak, kraj - pocetak);
        if (tablica_ >= 0 && Tablica(tablica_).Podebljan[size_t(redak_ - 1)])
            dio.Bold = true;
        if (!dio.Tekst.empty())
            Tekuci().Dijelovi.push_back(std::move(dio));
        if (kraj == std::u16string::npos)
            return;
        TypeParagraph();
        pocetak = kraj + (tekst.compare(kraj, 2, u"\r\n") == 0 ? 2 : 1);
    }
}

// The new paragraph keeps the alignment; after a title or heading it is Normal, as Word's
// built-in styles say.
void TDocxWord::TypeParagraph() {
    TDocxOdlomak novi;
    novi.Stil = wd::StyleNormal;
    novi.Poravnanje = Tekuci().Poravnanje;
    if (tablica_ >= 0) {
        Tablica(tablica_).Celija(redak_, stupac_).push_back(std::move(novi));
        return;
    }
    doc_.Tijelo.push_back(TDocxBlok{-1, std::move(novi)});
}

void TDocxWord::ParagraphFormatAlignment(int poravnanje) {
    Provjeri(poravnanje >= wd::AlignLeft && poravnanje <= wd::AlignRight,
             "Nepoznato poravnanje odlomka.");
    Tekuci().Poravnanje = poravnanje;
}

int TDocxWord::InlineShapesAddPicture(const TSlikaDokumenta& slika, bool linkToFile,
                                      bool saveWithDocument) {
    Provjeri(!linkToFile && saveWithDocument, "Slika se može samo ugraditi u dokument.");
    const auto* datoteka = dynamic_cast<const TSlikaDatoteke*>(&slika);
    Provjeri(datoteka != nullptr, "Dokument .docx prima samo sliku EMF ili PNG.");
    TDocxOdlomak& odlomak = Tekuci();
    doc_.Slike.push_back(UcitajSliku(datoteka->Podaci));
    TDocxDio dio;
    dio.Slika = int(doc_.Slike.size()) - 1;
    odlomak.Dijelovi.push_back(dio);
    return dio.Slika;
}

int TDocxWord::SelectionRange() {
    Provjeri(otvoren_, "Dokument nije otvoren.");
    Provjeri(tablica_ < 0, "Tablica unutar tablice nije podržana.");
    return 0;
}

void TDocxWord::EndKey(int jedinica) {
    Provjeri(jedinica == wd::Story, "Podržan je samo skok na kraj dokumenta.");
    Provjeri(otvoren_, "Dokument nije otvoren.");
    tablica_ = -1;
}

// As Word does: the break gets a paragraph of its own and typing goes on in the next one.
void TDocxWord::InsertBreak(int vrsta) {
    Provjeri(vrsta == wd::PageBreak, "Podržan je samo prijelom stranice.");
    TDocxDio dio;
    dio.PrijelomStranice = true;
    Tekuci().Dijelovi.push_back(dio);
    TypeParagraph();
}

void TDocxWord::LockAspectRatio(int slika, int v) {
    Slika(slika).ZakljucanOmjer = v != 0;
}

void TDocxWord::Width(int slika, double tocke) {
    Provjeri(tocke > 0, "Širina slike mora biti pozitivna.");
    TDocxSlika& s = Slika(slika);
    if (s.ZakljucanOmjer)
        s.Visina *= tocke / s.Sirina;
    s.Sirina = tocke;
}

// The report adds tables only at an empty paragraph; the table goes in before it, so that
// paragraph follows the table, as in Word.
int TDocxWord::TablesAdd(int, int redaka, int stupaca) {
    Provjeri(otvoren_ && tablica_ < 0, "Tablica se može umetnuti samo u tijelo dokumenta.");
    Provjeri(redaka >= 1 && stupaca >= 1 && redaka <= 32767 && stupaca <= 63,
             "Neispravan broj redaka ili stupaca tablice.");
    TDocxTablica t;
    t.Redaka = redaka;
    t.Stupaca = stupaca;
    t.Celije.assign(size_t(redaka) * size_t(stupaca), std::vector<TDocxOdlomak>(1));
    for (auto& celija : t.Celije)
        celija.front().Stil = Tekuci().Stil;
    t.Podebljan.assign(size_t(redaka), false);
    t.Sjencanje.assign(size_t(redaka), -1);
    doc_.Tablice.push_back(std::move(t));
    const int id = int(doc_.Tablice.size()) - 1;
    doc_.Tijelo.insert(doc_.Tijelo.end() - 1, TDocxBlok{id, {}});
    return id;
}

void TDocxWord::BordersEnable(int tablica, bool v) {
    Tablica(tablica).Okviri = v;
}

void TDocxWord::ShadingBackgroundPatternColor(int tablica, int redak, int32_t boja) {
    TDocxTablica& t = Tablica(tablica);
    Provjeri(redak >= 1 && redak <= t.Redaka, "Redak tablice ne postoji.");
    t.Sjencanje[size_t(redak - 1)] = boja;
}

void TDocxWord::CellSelect(int tablica, int redak, int stupac) {
    TDocxTablica& t = Tablica(tablica);
    Provjeri(redak >= 1 && redak <= t.Redaka && stupac >= 1 && stupac <= t.Stupaca,
             "Ćelija tablice ne postoji.");
    tablica_ = tablica;
    redak_ = redak;
    stupac_ = stupac;
}

void TDocxWord::ColumnsAutoFit(int tablica) {
    Tablica(tablica).AutoFit = true;
}

} // namespace trabion
