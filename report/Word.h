// The Word-like automation model the report types into: the application, document, selection,
// font, paragraph-format, inline-shape and table members the report uses, with Word's own
// argument values. Each member call goes to a back end (the .docx builder or the recorder), the
// way a late-bound automation call goes to Word.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace trabion {

// Word's constants as the report passes them.
namespace wd {
inline constexpr int StyleNormal = -1;
inline constexpr int StyleHeading1 = -2;
inline constexpr int StyleHeading2 = -3;
inline constexpr int StyleTitle = -63;
inline constexpr int32_t ColorGreen = 32768;            // RGB(0, 128, 0) as 0x00BBGGRR
inline constexpr int32_t ColorRed = 255;                // RGB(255, 0, 0)
inline constexpr int32_t ColorAutomatic = -16777216;    // wdColorAutomatic
inline constexpr int32_t ColorHeaderShading = 14277081; // RGB(217, 217, 217)
inline constexpr int AlignLeft = 0;
inline constexpr int AlignCenter = 1;
inline constexpr int AlignRight = 2;
inline constexpr int CollapseStart = 1;
inline constexpr int Story = 6;     // EndKey unit: the whole document
inline constexpr int PageBreak = 7; // InsertBreak type
inline constexpr int MsoTrue = -1;  // as LockAspectRatio takes it
} // namespace wd

// Character formatting of typed text, as the Font members set it.
struct TZnakovi {
    bool Bold = false;
    bool Italic = false;
    bool Subscript = false;
    bool Superscript = false;
    int32_t Boja = wd::ColorAutomatic;
    bool operator==(const TZnakovi&) const = default;

    // As in Word, a character is either lowered or raised: setting one clears the other.
    void PostaviSubscript(bool v) {
        Subscript = v;
        if (v)
            Superscript = false;
    }
    void PostaviSuperscript(bool v) {
        Superscript = v;
        if (v)
            Subscript = false;
    }
};

// A picture the caller hands over in memory, where Word takes a picture file. Each back end
// embeds the kind it knows and refuses the others: the .docx a picture file's bytes
// (TSlikaDatoteke), the PDF a form it can paint.
class TSlikaDokumenta {
  public:
    virtual ~TSlikaDokumenta() = default;
};

// The bytes of an .emf or .png file.
struct TSlikaDatoteke : TSlikaDokumenta {
    explicit TSlikaDatoteke(std::string podaci) : Podaci(std::move(podaci)) {}
    std::string Podaci;
};

// Whose font a Font member changes: the selection's (Tablica < 0) or one table row's range.
struct TFontCilj {
    int Tablica = -1;
    int Redak = 0;
};

// The receiving end of every member call. Objects a call returns (a range, an inline shape, a
// table) come back as handles that later calls pass in.
class TWordPozadina {
  public:
    virtual ~TWordPozadina() = default;

    // application
    virtual void Visible(bool v) = 0;
    virtual void DocumentsAdd() = 0;
    virtual void ScreenUpdating(bool v) = 0;
    // selection
    virtual void Style(int stil) = 0;
    virtual void FontBold(TFontCilj cilj, bool v) = 0;
    virtual void FontItalic(TFontCilj cilj, bool v) = 0;
    virtual void FontSubscript(TFontCilj cilj, bool v) = 0;
    virtual void FontSuperscript(TFontCilj cilj, bool v) = 0;
    virtual void FontColor(TFontCilj cilj, int32_t boja) = 0;
    virtual void TypeText(const std::u16string& tekst) = 0;
    virtual void TypeParagraph() = 0;
    virtual void ParagraphFormatAlignment(int poravnanje) = 0;
    virtual int InlineShapesAddPicture(const TSlikaDokumenta& slika, bool linkToFile,
                                       bool saveWithDocument) = 0;
    virtual int SelectionRange() = 0;
    virtual void Collapse(int smjer) = 0;
    virtual void EndKey(int jedinica) = 0;
    virtual void InsertBreak(int vrsta) = 0;
    // inline shape
    virtual void LockAspectRatio(int slika, int v) = 0;
    virtual void Width(int slika, double tocke) = 0;
    // document
    virtual int TablesAdd(int range, int redaka, int stupaca) = 0;
    // table
    virtual void BordersEnable(int tablica, bool v) = 0;
    virtual void ShadingBackgroundPatternColor(int tablica, int redak, int32_t boja) = 0;
    virtual void CellSelect(int tablica, int redak, int stupac) = 0;
    // Cell(redak, stupac).Merge(Cell(doRedka, doStupca)); the back ends merge along one row.
    virtual void CellMerge(int tablica, int redak, int stupac, int doRedka, int doStupca) = 0;
    virtual void ColumnsAutoFit(int tablica) = 0;
};

// The object model: small handles that read like the automation calls they stand for
// (WordSel.Font().Bold(true), table.Rows().Item(1).Shading().BackgroundPatternColor(...)).

class Font {
  public:
    Font(TWordPozadina& p, TFontCilj cilj) : p_(&p), cilj_(cilj) {}
    void Bold(bool v) { p_->FontBold(cilj_, v); }
    void Italic(bool v) { p_->FontItalic(cilj_, v); }
    void Subscript(bool v) { p_->FontSubscript(cilj_, v); }
    void Superscript(bool v) { p_->FontSuperscript(cilj_, v); }
    void Color(int32_t boja) { p_->FontColor(cilj_, boja); }

  private:
    TWordPozadina* p_;
    TFontCilj cilj_;
};

class ParagraphFormat {
  public:
    explicit ParagraphFormat(TWordPozadina& p) : p_(&p) {}
    void Alignment(int poravnanje) { p_->ParagraphFormatAlignment(poravnanje); }

  private:
    TWordPozadina* p_;
};

class InlineShape {
  public:
    InlineShape(TWordPozadina& p, int id) : p_(&p), id_(id) {}
    void LockAspectRatio(int v) { p_->LockAspectRatio(id_, v); }
    void Width(double tocke) { p_->Width(id_, tocke); }

  private:
    TWordPozadina* p_;
    int id_;
};

class InlineShapes {
  public:
    explicit InlineShapes(TWordPozadina& p) : p_(&p) {}
    InlineShape AddPicture(const TSlikaDokumenta& slika, bool linkToFile, bool saveWithDocument) {
        return {*p_, p_->InlineShapesAddPicture(slika, linkToFile, saveWithDocument)};
    }

  private:
    TWordPozadina* p_;
};

// A range: the selection's (passed to Tables.Add) or a table row's (for its font).
class Range {
  public:
    Range(TWordPozadina& p, int id, TFontCilj cilj) : p_(&p), id_(id), cilj_(cilj) {}
    class Font Font() const {
        return {*p_, cilj_};
    }
    int Id() const { return id_; }

  private:
    TWordPozadina* p_;
    int id_;
    TFontCilj cilj_;
};

class Selection {
  public:
    explicit Selection(TWordPozadina& p) : p_(&p) {}
    void Style(int stil) { p_->Style(stil); }
    class Font Font() {
        return {*p_, TFontCilj{}};
    }
    void TypeText(const std::u16string& tekst) { p_->TypeText(tekst); }
    void TypeParagraph() { p_->TypeParagraph(); }
    class ParagraphFormat ParagraphFormat() {
        return trabion::ParagraphFormat(*p_);
    }
    class InlineShapes InlineShapes() {
        return trabion::InlineShapes(*p_);
    }
    class Range Range() {
        return {*p_, p_->SelectionRange(), TFontCilj{}};
    }
    void Collapse(int smjer) { p_->Collapse(smjer); }
    void EndKey(int jedinica) { p_->EndKey(jedinica); }
    void InsertBreak(int vrsta) { p_->InsertBreak(vrsta); }

  private:
    TWordPozadina* p_;
};

class Table {
  public:
    Table(TWordPozadina& p, int id) : p_(&p), id_(id) {}

    struct TBorders {
        TWordPozadina* p;
        int t;
        void Enable(bool v) { p->BordersEnable(t, v); }
    };
    struct TShading {
        TWordPozadina* p;
        int t, r;
        void BackgroundPatternColor(int32_t boja) { p->ShadingBackgroundPatternColor(t, r, boja); }
    };
    struct TRow {
        TWordPozadina* p;
        int t, r;
        class Range Range() const {
            return {*p, -1, TFontCilj{t, r}};
        }
        TShading Shading() const { return {p, t, r}; }
    };
    struct TRows {
        TWordPozadina* p;
        int t;
        TRow Item(int redak) const { return {p, t, redak}; }
    };
    struct TCell {
        TWordPozadina* p;
        int t, r, s;
        void Select() { p->CellSelect(t, r, s); }
        void Merge(const TCell& mergeTo) { p->CellMerge(t, r, s, mergeTo.r, mergeTo.s); }
    };
    struct TColumns {
        TWordPozadina* p;
        int t;
        void AutoFit() { p->ColumnsAutoFit(t); }
    };

    TBorders Borders() { return {p_, id_}; }
    TRows Rows() { return {p_, id_}; }
    TCell Cell(int redak, int stupac) { return {p_, id_, redak, stupac}; }
    TColumns Columns() { return {p_, id_}; }

  private:
    TWordPozadina* p_;
    int id_;
};

class Tables {
  public:
    explicit Tables(TWordPozadina& p) : p_(&p) {}
    Table Add(const Range& range, int redaka, int stupaca) {
        return {*p_, p_->TablesAdd(range.Id(), redaka, stupaca)};
    }

  private:
    TWordPozadina* p_;
};

class Document {
  public:
    explicit Document(TWordPozadina& p) : p_(&p) {}
    class Tables Tables() {
        return trabion::Tables(*p_);
    }

  private:
    TWordPozadina* p_;
};

class Documents {
  public:
    explicit Documents(TWordPozadina& p) : p_(&p) {}
    Document Add() {
        p_->DocumentsAdd();
        return Document(*p_);
    }

  private:
    TWordPozadina* p_;
};

class Application {
  public:
    explicit Application(TWordPozadina& p) : p_(&p) {}
    void Visible(bool v) { p_->Visible(v); }
    class Documents Documents() {
        return trabion::Documents(*p_);
    }
    class Selection Selection() {
        return trabion::Selection(*p_);
    }
    void ScreenUpdating(bool v) { p_->ScreenUpdating(v); }

  private:
    TWordPozadina* p_;
};

} // namespace trabion
