// The package's parts around the document: styles, footer, content types and relationships,
// the pictures' names, and the list of parts in archive order.
#include "report/Docx.h"

#include "report/DocxXml.h"
#include "report/Izgled.h"

namespace trabion {

using namespace izgled;
using namespace docx;

// Builds the styles part. Its defaults set the font for all four script slots, the size, the
// language and the paragraph spacing. It then defines a Normal paragraph style and one style per
// entry of StiloviNaslova, each based on Normal.
std::string DocxStylesXml() {
    pugi::xml_document d = Dokument();
    pugi::xml_node root = d.append_child("w:styles");
    root.append_attribute("xmlns:w") = ns::W;
    pugi::xml_node defs = root.append_child("w:docDefaults");
    pugi::xml_node rpr = defs.append_child("w:rPrDefault").append_child("w:rPr");
    pugi::xml_node fonts = rpr.append_child("w:rFonts");
    for (const char* a : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"})
        fonts.append_attribute(a) = Pismo;
    // w:sz counts half-points, so the point size is doubled before int() truncates it: 11 pt gives
    // "22" and 10.5 pt gives "21".
    Val(rpr, "w:sz", std::to_string(int(VelicinaSlova * 2)));
    Val(rpr, "w:szCs", std::to_string(int(VelicinaSlova * 2)));
    Val(rpr, "w:lang", "hr-HR");
    pugi::xml_node sp =
        defs.append_child("w:pPrDefault").append_child("w:pPr").append_child("w:spacing");
    // With lineRule "auto", w:line counts 240ths of a single line, so Prored is read in that unit
    // while RazmakNakon is in twentieths of a point.
    sp.append_attribute("w:after") = RazmakNakon;
    sp.append_attribute("w:line") = Prored;
    sp.append_attribute("w:lineRule") = "auto";

    pugi::xml_node normal = root.append_child("w:style");
    normal.append_attribute("w:type") = "paragraph";
    // Being the default, Normal applies to every paragraph that has no w:pStyle, and the body
    // writer emits w:pStyle only for heading styles.
    normal.append_attribute("w:default") = 1;
    normal.append_attribute("w:styleId") = "Normal";
    Val(normal, "w:name", "Normal");
    normal.append_child("w:qFormat");
    // Each heading keeps with the next paragraph and keeps its lines together. Because of w:next,
    // the paragraph typed after a heading in Word returns to Normal.
    for (const TStilNaslova& s : StiloviNaslova) {
        pugi::xml_node st = root.append_child("w:style");
        st.append_attribute("w:type") = "paragraph";
        st.append_attribute("w:styleId") = s.Id;
        Val(st, "w:name", s.Ime);
        Val(st, "w:basedOn", "Normal");
        Val(st, "w:next", "Normal");
        st.append_child("w:qFormat");
        pugi::xml_node ppr = st.append_child("w:pPr");
        ppr.append_child("w:keepNext");
        ppr.append_child("w:keepLines");
        pugi::xml_node spc = ppr.append_child("w:spacing");
        spc.append_attribute("w:before") = s.Prije;
        spc.append_attribute("w:after") = s.Poslije;
        // A negative Razina leaves the style without an outline level, so it stays out of the
        // document's outline.
        if (s.Razina >= 0)
            Val(ppr, "w:outlineLvl", std::to_string(s.Razina));
        pugi::xml_node r = st.append_child("w:rPr");
        r.append_child("w:b");
        Val(r, "w:color", Hex(BojaNaslova));
        // s.Velicina goes into w:sz unchanged, so it is already in half-points, unlike
        // VelicinaSlova, which is doubled above.
        Val(r, "w:sz", std::to_string(s.Velicina));
        Val(r, "w:szCs", std::to_string(s.Velicina));
    }
    return Xml(d);
}

// One centred paragraph: "stranica ", the PAGE field, " od ", the NUMPAGES field.
std::string DocxFooterXml() {
    // The footer part holds a single paragraph whose runs and fields are in the footer's size.
    pugi::xml_document d = Dokument();
    pugi::xml_node root = d.append_child("w:ftr");
    root.append_attribute("xmlns:w") = ns::W;
    root.append_attribute("xmlns:r") = ns::R;
    pugi::xml_node p = root.append_child("w:p");
    pugi::xml_node ppr = p.append_child("w:pPr");
    // A zero space after overrides the default RazmakNakon, so the footer paragraph adds no space
    // below itself.
    ppr.append_child("w:spacing").append_attribute("w:after") = 0;
    Val(ppr, "w:jc", "center");
    const std::string velicina = std::to_string(int(VelicinaPodnozja * 2));
    // Each text run preserves spaces, otherwise the trailing space of "stranica " and both spaces
    // of " od " would be dropped.
    const auto tekst = [&](pugi::xml_node roditelj, const char* t) {
        pugi::xml_node r = roditelj.append_child("w:r");
        pugi::xml_node rpr = r.append_child("w:rPr");
        Val(rpr, "w:sz", velicina);
        Val(rpr, "w:szCs", velicina);
        pugi::xml_node wt = r.append_child("w:t");
        wt.append_attribute("xml:space") = "preserve";
        wt.text() = t;
    };
    // The field is written with its result as a nested run, because a w:fldSimple with no run
    // would show nothing until it is updated.
    const auto polje = [&](const char* naredba) {
        pugi::xml_node f = p.append_child("w:fldSimple");
        f.append_attribute("w:instr") = naredba;
        tekst(f, "1"); // shown until the reader updates the field
    };
    tekst(p, "stranica ");
    polje(" PAGE ");
    tekst(p, " od ");
    polje(" NUMPAGES ");
    return Xml(d);
}

namespace {

// Builds the content types. Extensions cover the relationships, plain XML and both picture kinds a
// TDocxSlika can have. Overrides name the document and styles parts, plus the footer only when
// podnozje is set, matching whether DocxDijelovi adds that part.
std::string ContentTypes(bool podnozje) {
    pugi::xml_document d = Dokument();
    pugi::xml_node t = d.append_child("Types");
    t.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    const auto def = [&](const char* ext, const char* tip) {
        pugi::xml_node n = t.append_child("Default");
        n.append_attribute("Extension") = ext;
        n.append_attribute("ContentType") = tip;
    };
    def("rels", "application/vnd.openxmlformats-package.relationships+xml");
    // Any .xml part without an Override falls back to application/xml.
    def("xml", "application/xml");
    def("emf", "image/x-emf");
    def("png", "image/png");
    const auto over = [&](const char* dio, const char* tip) {
        pugi::xml_node n = t.append_child("Override");
        n.append_attribute("PartName") = dio;
        n.append_attribute("ContentType") = tip;
    };
    over("/word/document.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    over("/word/styles.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    if (podnozje)
        over("/word/footer1.xml",
             "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    return Xml(d);
}

// One relationship: its id, its type URI and its target relative to the part that owns it.
struct TVeza {
    std::string Id, Tip, Cilj;
};

// Builds a relationships part with one Relationship per entry, in the given order.
std::string Veze(const std::vector<TVeza>& veze) {
    pugi::xml_document d = Dokument();
    pugi::xml_node root = d.append_child("Relationships");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    for (const TVeza& v : veze) {
        pugi::xml_node n = root.append_child("Relationship");
        n.append_attribute("Id") = v.Id.c_str();
        n.append_attribute("Type") = v.Tip.c_str();
        n.append_attribute("Target") = v.Cilj.c_str();
    }
    return Xml(d);
}

} // namespace

// Picture ids are 0-based but names are 1-based: id 0 with Nastavak "png" gives
// "word/media/slika1.png". The id must index doc.Slike.
std::string DocxImeSlike(const TDocxDokument& doc, int id) {
    return "word/media/slika" + std::to_string(id + 1) + "." + doc.Slike[size_t(id)].Nastavak;
}

std::vector<std::pair<std::string, std::string>> DocxDijelovi(const TDocxDokument& doc) {
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // The styles relationship is always present. Its id is only referenced by this part's own
    // list.
    std::vector<TVeza> vezeDokumenta = {{"rIdStilovi", rel + "styles", "styles.xml"}};
    // The archive order is content types, package relationships, styles, then the optional footer,
    // and the document's relationships last. The document part and the pictures are not in this
    // list and are zipped separately.
    std::vector<std::pair<std::string, std::string>> dijelovi = {
        {"[Content_Types].xml", ContentTypes(doc.BrojeviStranica)},
        {"_rels/.rels", Veze({{"rId1", rel + "officeDocument", "word/document.xml"}})},
        {"word/styles.xml", DocxStylesXml()},
    };
    if (doc.BrojeviStranica) {
        // IdPodnozja is the id the section's w:footerReference uses, so the footer relationship
        // and the reference must share it.
        vezeDokumenta.push_back({IdPodnozja, rel + "footer", "footer1.xml"});
        dijelovi.emplace_back("word/footer1.xml", DocxFooterXml());
    }
    // Picture i gets id "rIdSlika{i+1}", the same id its w:drawing embeds. The target is relative
    // to word/, so substr(5) turns "word/media/slika1.png" into "media/slika1.png".
    for (size_t i = 0; i < doc.Slike.size(); ++i)
        vezeDokumenta.push_back({"rIdSlika" + std::to_string(i + 1), rel + "image",
                                 DocxImeSlike(doc, int(i)).substr(5)}); // after "word/"
    // The document's relationships are built last, once every picture has been added to them.
    dijelovi.emplace_back("word/_rels/document.xml.rels", Veze(vezeDokumenta));
    return dijelovi;
}

} // namespace trabion
