#include "report/Docx.h"

#include "report/DocxPaket.h"
#include "report/Jedinice.h"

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
// (0.01 mm) or a PNG's pixels at 96 dpi. The bytes are not taken.
TDocxSlika UcitajSliku(const std::string& podaci) {
    TDocxSlika s;
    if (podaci.size() >= 88 && Le32(podaci, 0) == 1 && podaci.compare(40, 4, " EMF") == 0) {
        const auto frame = [&](size_t p) { return double(int32_t(Le32(podaci, p))); };
        s.Nastavak = "emf";
        s.Sirina = jedinice::TockeIzStotinkiMm(frame(32) - frame(24));
        s.Visina = jedinice::TockeIzStotinkiMm(frame(36) - frame(28));
    } else if (podaci.size() >= 24 && podaci.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        s.Nastavak = "png";
        s.Sirina = jedinice::TockeIzPiksela(Be32(podaci, 16));
        s.Visina = jedinice::TockeIzPiksela(Be32(podaci, 20));
    }
    if (s.Nastavak.empty() || !(s.Sirina > 0) || !(s.Visina > 0))
        throw std::runtime_error("Slika nije ispravna EMF ili PNG datoteka.");
    return s;
}

} // namespace

TDocxWord::TDocxWord() = default;
TDocxWord::~TDocxWord() = default;

void TDocxWord::DocumentsAdd() {
    doc_ = TDocxDokument{};
    doc_.Tijelo.emplace_back();
    paket_ = usput_ ? std::make_unique<TDocxPaket>() : nullptr;
    Otvori();
}

TDocxTablica& TDocxWord::Tablica(int id) {
    ProvjeriTablicu(id);
    return doc_.Tablice[size_t(id - doc_.PrvaTablica)];
}

TDocxSlika& TDocxWord::Slika(int id) {
    Provjeri(id >= 0 && id < int(doc_.Slike.size()), "Slika ne postoji.");
    return doc_.Slike[size_t(id)];
}

TDocxOdlomak& TDocxWord::Tekuci() {
    Otvoren();
    const TOdabir& o = Odabir();
    if (o.Tablica >= 0)
        return Tablica(o.Tablica).Celija(o.Redak, o.Stupac).back();
    return doc_.Tijelo.back().Odlomak;
}

void TDocxWord::Style(int stil) {
    ProvjeriStil(stil);
    Tekuci().Stil = stil;
}

// A line break typed into Word ends the paragraph, CR LF counting as one.
void TDocxWord::TypeText(const std::u16string& tekst) {
    size_t pocetak = 0;
    for (;;) {
        const size_t kraj = tekst.find_first_of(u"\r\n", pocetak);
        TDocxDio dio;
        static_cast<TZnakovi&>(dio) = ZnakoviTeksta();
        dio.Tekst = tekst.substr(pocetak, kraj - pocetak);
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
    const TOdabir& o = Odabir();
    if (o.Tablica >= 0) {
        Tablica(o.Tablica).Celija(o.Redak, o.Stupac).push_back(std::move(novi));
        return;
    }
    doc_.Tijelo.push_back(TDocxBlok{-1, std::move(novi)});
}

void TDocxWord::ParagraphFormatAlignment(int poravnanje) {
    ProvjeriPoravnanje(poravnanje);
    Tekuci().Poravnanje = poravnanje;
}

int TDocxWord::InlineShapesAddPicture(const TSlikaDokumenta& slika, bool linkToFile,
                                      bool saveWithDocument) {
    ProvjeriUgradnju(linkToFile, saveWithDocument);
    const auto* datoteka = dynamic_cast<const TSlikaDatoteke*>(&slika);
    Provjeri(datoteka != nullptr, "Dokument .docx prima samo sliku EMF ili PNG.");
    TDocxOdlomak& odlomak = Tekuci();
    doc_.Slike.push_back(UcitajSliku(datoteka->Podaci));
    TDocxDio dio;
    dio.Slika = int(doc_.Slike.size()) - 1;
    if (paket_)
        paket_->Slika(doc_, dio.Slika, datoteka->Podaci);
    else
        doc_.Slike.back().Podaci = datoteka->Podaci;
    odlomak.Dijelovi.push_back(dio);
    return dio.Slika;
}

void TDocxWord::EndKey(int jedinica) {
    NaKraj(jedinica);
}

// As Word does: the break gets a paragraph of its own and typing goes on in the next one.
void TDocxWord::InsertBreak(int vrsta) {
    ProvjeriPrijelom(vrsta);
    TDocxDio dio;
    dio.PrijelomStranice = true;
    Tekuci().Dijelovi.push_back(dio);
    TypeParagraph();
    if (paket_ && Odabir().Tablica < 0)
        IspisiStranice();
}

// Typing goes on only in the body's last paragraph and in tables: what is before that paragraph
// is written out, with every table so far.
void TDocxWord::IspisiStranice() {
    const auto zadnji = doc_.Tijelo.end() - 1;
    for (auto b = doc_.Tijelo.begin(); b != zadnji; ++b)
        paket_->Blok(doc_, *b);
    doc_.Tijelo.erase(doc_.Tijelo.begin(), zadnji);
    doc_.PrvaTablica += int(doc_.Tablice.size());
    doc_.Tablice.clear();
    ZaboraviTablice(doc_.PrvaTablica);
}

void TDocxWord::Spremi(const std::string& put) {
    std::unique_ptr<TDocxPaket> cijeli;
    if (!paket_) {
        cijeli = std::make_unique<TDocxPaket>();
        for (size_t i = 0; i < doc_.Slike.size(); ++i)
            cijeli->Slika(doc_, int(i), doc_.Slike[i].Podaci);
    }
    TDocxPaket& paket = paket_ ? *paket_ : *cijeli;
    for (const TDocxBlok& b : doc_.Tijelo)
        paket.Blok(doc_, b);
    paket.Spremi(doc_, put);
}

void TDocxWord::LockAspectRatio(int slika, int v) {
    Slika(slika).ZakljucanOmjer = v != 0;
}

void TDocxWord::Width(int slika, double tocke) {
    ProvjeriSirinu(tocke);
    TDocxSlika& s = Slika(slika);
    if (s.ZakljucanOmjer)
        s.Visina *= tocke / s.Sirina;
    s.Sirina = tocke;
}

// The report adds tables only at an empty paragraph; the table goes in before it, so that
// paragraph follows the table, as in Word.
int TDocxWord::TablesAdd(int, int redaka, int stupaca) {
    const int id = NovaTablica(redaka, stupaca);
    TDocxTablica t;
    t.Redaka = redaka;
    t.Stupaca = stupaca;
    t.Celije.assign(size_t(redaka) * size_t(stupaca), std::vector<TDocxOdlomak>(1));
    for (auto& celija : t.Celije)
        celija.front().Stil = Tekuci().Stil;
    t.Raspon.assign(t.Celije.size(), 1);
    t.Sjencanje.assign(size_t(redaka), -1);
    doc_.Tablice.push_back(std::move(t));
    doc_.Tijelo.insert(doc_.Tijelo.end() - 1, TDocxBlok{id, {}});
    return id;
}

void TDocxWord::BordersEnable(int tablica, bool v) {
    Tablica(tablica).Okviri = v;
}

void TDocxWord::ShadingBackgroundPatternColor(int tablica, int redak, int32_t boja) {
    ProvjeriRedak(tablica, redak);
    Tablica(tablica).Sjencanje[size_t(redak - 1)] = boja;
}

void TDocxWord::CellSelect(int tablica, int redak, int stupac) {
    Tablica(tablica);
    OdaberiCeliju(tablica, redak, stupac);
}

// As in Word, the merged cell holds the paragraphs of the cells it covers that have any text.
void TDocxWord::CellMerge(int tablica, int redak, int stupac, int doRedka, int doStupca) {
    SpojiCelije(tablica, redak, stupac, doRedka, doStupca);
    TDocxTablica& t = Tablica(tablica);
    std::vector<TDocxOdlomak>& spojena = t.Celija(redak, stupac);
    for (int j = stupac + 1; j <= doStupca; ++j) {
        std::vector<TDocxOdlomak>& pokrivena = t.Celija(redak, j);
        for (TDocxOdlomak& o : pokrivena)
            if (!o.Dijelovi.empty())
                spojena.push_back(std::move(o));
        pokrivena.assign(1, TDocxOdlomak{});
        t.Raspon[TDocxTablica::Indeks(redak, j, t.Stupaca)] = 0;
    }
    t.Raspon[TDocxTablica::Indeks(redak, stupac, t.Stupaca)] = doStupca - stupac + 1;
}

void TDocxWord::ColumnsAutoFit(int tablica) {
    Tablica(tablica).AutoFit = true;
}

} // namespace trabion
