// The document part: the body's paragraphs, runs and pictures, and its section (page size,
// margins, footer).
#include "report/Docx.h"

#include "markup/Tekst.h"
#include "report/DocxXml.h"
#include "report/Izgled.h"
#include "report/Jedinice.h"

#include <string_view>

namespace trabion {

namespace {

using namespace izgled;
using namespace docx;

// Only styles known to StilNaslova get an id. Normal and any unknown style give nullptr, so the
// paragraph falls back to the default Normal.
const char* StilId(int stil) {
    const TStilNaslova* s = StilNaslova(stil);
    return s ? s->Id : nullptr;
}

// Left and any other value give nullptr, so no w:jc is written and the paragraph keeps its default
// alignment.
const char* Poravnanje(int p) {
    return p == wd::AlignCenter ? "center" : p == wd::AlignRight ? "right" : nullptr;
}

// Writes the document part from doc_, which supplies the tables and pictures that blocks refer to.
// It holds only a reference, so it must not outlive the document.
class TPisacDokumenta {
  public:
    explicit TPisacDokumenta(const TDocxDokument& doc) : doc_(doc) {}

    // The part with no block in its body: the root, the body and the section.
    pugi::xml_document Okvir() const {
        pugi::xml_document d = Dokument();
        pugi::xml_node root = d.append_child("w:document");
        root.append_attribute("xmlns:w") = ns::W;
        root.append_attribute("xmlns:r") = ns::R;
        root.append_attribute("xmlns:wp") = ns::WP;
        root.append_attribute("xmlns:a") = ns::A;
        root.append_attribute("xmlns:pic") = ns::PIC;
        pugi::xml_node body = root.append_child("w:body");
        // The section is the body's only child here, so the text can be split at "<w:body>" and
        // blocks inserted before the section.
        pugi::xml_node sect = body.append_child("w:sectPr");
        // The footer reference appears only when pages are numbered, and its id must match the
        // footer relationship.
        if (doc_.BrojeviStranica) {
            pugi::xml_node f = sect.append_child("w:footerReference");
            f.append_attribute("w:type") = "default";
            f.append_attribute("r:id") = IdPodnozja;
        }
        pugi::xml_node pg = sect.append_child("w:pgSz");
        pg.append_attribute("w:w") = SirinaStranice;
        pg.append_attribute("w:h") = VisinaStranice;
        pugi::xml_node mar = sect.append_child("w:pgMar");
        for (const char* m : {"w:top", "w:right", "w:bottom", "w:left"})
            mar.append_attribute(m) = Margina;
        mar.append_attribute("w:header") = Podnozje;
        mar.append_attribute("w:footer") = Podnozje;
        mar.append_attribute("w:gutter") = 0;
        return d;
    }

    // One body element as text, the same bytes it has inside the whole part.
    void Blok(const TDocxBlok& b, const TDioSadrzaja& dio) {
        // A table block is looked up through doc_.Tablica, which subtracts PrvaTablica, so the
        // table must still be held in Tablice.
        if (b.Tablica >= 0)
            return TablicaXml(
                doc_.Tablica(b.Tablica),
                [this](pugi::xml_node tc, const TDocxOdlomak& o) { Odlomak(tc, o, true); }, dio);
        pugi::xml_document d;
        // The paragraph is built in its own document and only its w:p element is printed, so no
        // XML declaration comes out with it.
        Odlomak(d, b.Odlomak, false);
        Ispisi(d.first_child(), dio);
    }

  private:
    const TDocxDokument& doc_;

    void Odlomak(pugi::xml_node roditelj, const TDocxOdlomak& o, bool uCeliji) {
        pugi::xml_node p = roditelj.append_child("w:p");
        const char* stil = StilId(o.Stil);
        const char* jc = Poravnanje(o.Poravnanje);
        // w:pPr is written only when it has content. Cell paragraphs always get RazmakUCeliji
        // above and below, in place of the default spacing. Children follow the schema's sequence:
        // pStyle, then spacing, then jc.
        if (stil || jc || uCeliji) {
            pugi::xml_node ppr = p.append_child("w:pPr");
            if (stil)
                Val(ppr, "w:pStyle", stil);
            if (uCeliji) {
                pugi::xml_node sp = ppr.append_child("w:spacing");
                sp.append_attribute("w:before") = RazmakUCeliji;
                sp.append_attribute("w:after") = RazmakUCeliji;
            }
            if (jc)
                Val(ppr, "w:jc", jc);
        }
        for (const TDocxDio& dio : o.Dijelovi)
            Dio(p, dio);
    }

    void Dio(pugi::xml_node p, const TDocxDio& dio) {
        // A picture run and a page-break run carry no text or formatting of the part.
        if (dio.Slika >= 0) {
            Slika(p.append_child("w:r"), dio.Slika);
            return;
        }
        if (dio.PrijelomStranice) {
            p.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
            return;
        }
        pugi::xml_node r = p.append_child("w:r");
        // w:rPr is written only when some formatting is set. Its children keep the schema's order:
        // b, i, color, vertAlign.
        if (dio.Bold || dio.Italic || PravaBoja(dio.Boja) || dio.Subscript || dio.Superscript) {
            pugi::xml_node rpr = r.append_child("w:rPr");
            if (dio.Bold)
                rpr.append_child("w:b");
            if (dio.Italic)
                rpr.append_child("w:i");
            if (PravaBoja(dio.Boja))
                Val(rpr, "w:color", Hex(dio.Boja));
            if (dio.Subscript || dio.Superscript)
                Val(rpr, "w:vertAlign", dio.Subscript ? "subscript" : "superscript");
        }
        // a tab has an element of its own; other control characters have no place in XML
        std::u16string komad;
        // Writes the text gathered since the last tab as a single w:t, and does nothing when none
        // was gathered.
        const auto zavrsi = [&] {
            if (komad.empty())
                return;
            pugi::xml_node t = r.append_child("w:t");
            t.append_attribute("xml:space") = "preserve";
            t.text() = Utf8IzUtf16(komad).c_str();
            komad.clear();
        };
        for (char16_t c : dio.Tekst) {
            if (c == u'\t') {
                zavrsi();
                r.append_child("w:tab");
            } else if (c >= 0x20 && c != 0xFFFE && c != 0xFFFF) {
                komad += c;
            }
        }
        zavrsi();
    }

    // Writes a picture as an inline drawing, with its size converted from points to EMUs and given
    // both in wp:extent and a:ext.
    void Slika(pugi::xml_node r, int id) {
        const TDocxSlika& s = doc_.Slike[size_t(id)];
        const std::string cx = std::to_string(jedinice::EmuIzTocaka(s.Sirina));
        const std::string cy = std::to_string(jedinice::EmuIzTocaka(s.Visina));
        const std::string ime = "Slika " + std::to_string(id + 1);
        pugi::xml_node inl = r.append_child("w:drawing").append_child("wp:inline");
        for (const char* a : {"distT", "distB", "distL", "distR"})
            inl.append_attribute(a) = 0;
        pugi::xml_node ext = inl.append_child("wp:extent");
        ext.append_attribute("cx") = cx.c_str();
        ext.append_attribute("cy") = cy.c_str();
        pugi::xml_node eff = inl.append_child("wp:effectExtent");
        for (const char* a : {"l", "t", "r", "b"})
            eff.append_attribute(a) = 0;
        pugi::xml_node pr = inl.append_child("wp:docPr");
        // Drawing ids and names use id+1, so each picture gets a distinct 1-based number.
        pr.append_attribute("id") = id + 1;
        pr.append_attribute("name") = ime.c_str();
        inl.append_child("wp:cNvGraphicFramePr")
            .append_child("a:graphicFrameLocks")
            .append_attribute("noChangeAspect") = 1;
        pugi::xml_node gd = inl.append_child("a:graphic").append_child("a:graphicData");
        gd.append_attribute("uri") = ns::PIC;
        pugi::xml_node pic = gd.append_child("pic:pic");
        pugi::xml_node nv = pic.append_child("pic:nvPicPr");
        pugi::xml_node cnv = nv.append_child("pic:cNvPr");
        cnv.append_attribute("id") = id + 1;
        cnv.append_attribute("name") = ime.c_str();
        nv.append_child("pic:cNvPicPr");
        pugi::xml_node fill = pic.append_child("pic:blipFill");
        // The embed id "rIdSlika{id+1}" is the relationship DocxDijelovi gives this picture.
        fill.append_child("a:blip").append_attribute("r:embed") =
            ("rIdSlika" + std::to_string(id + 1)).c_str();
        fill.append_child("a:stretch").append_child("a:fillRect");
        pugi::xml_node sp = pic.append_child("pic:spPr");
        pugi::xml_node xfrm = sp.append_child("a:xfrm");
        pugi::xml_node off = xfrm.append_child("a:off");
        off.append_attribute("x") = 0;
        off.append_attribute("y") = 0;
        pugi::xml_node e2 = xfrm.append_child("a:ext");
        e2.append_attribute("cx") = cx.c_str();
        e2.append_attribute("cy") = cy.c_str();
        pugi::xml_node geom = sp.append_child("a:prstGeom");
        geom.append_attribute("prst") = "rect";
        geom.append_child("a:avLst");
    }
};

// The part's text around its blocks: up to the body's opening tag, and from the section on.
std::pair<std::string, std::string> OkvirTeksta(const TDocxDokument& doc) {
    // Serialises the empty frame and splits it just after "<w:body>". The first half ends with the
    // open body tag, and the second starts with the section, which must come after all blocks.
    const std::string xml = Xml(TPisacDokumenta(doc).Okvir());
    constexpr std::string_view Tijelo = "<w:body>";
    const size_t p = xml.find(Tijelo) + Tijelo.size();
    return {xml.substr(0, p), xml.substr(p)};
}

} // namespace

std::string DocxPocetakDokumenta() {
    // The start is built from an empty document because the text before the body does not depend
    // on it. This lets it be written before any document exists.
    return OkvirTeksta(TDocxDokument{}).first;
}

// A new writer for each block: nothing carries over from one block to the next.
void DocxBlok(const TDocxDokument& doc, const TDocxBlok& b, const TDioSadrzaja& dio) {
    TPisacDokumenta(doc).Blok(b, dio);
}

std::string DocxKrajDokumenta(const TDocxDokument& doc) {
    // The end is built from the real document, so page numbering set after the typing still adds
    // the footer reference.
    return OkvirTeksta(doc).second;
}

// The whole part is the start, every block of the body, and the end.
std::string DocxDocumentXml(const TDocxDokument& doc) {
    std::string xml = DocxPocetakDokumenta();
    for (const TDocxBlok& b : doc.Tijelo)
        DocxBlok(doc, b, [&](std::string_view dio) { xml += dio; });
    return xml + DocxKrajDokumenta(doc);
}

} // namespace trabion
