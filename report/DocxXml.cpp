// The XML parts of the .docx package: document, styles, relationships and content types.
#include "report/Docx.h"

#include "markup/SirinaZnakova.h"
#include "markup/Tekst.h"
#include "report/Izgled.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <pugixml.hpp>
#include <sstream>

namespace trabion {

namespace {

namespace ns {
constexpr const char* W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* WP = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* A = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture";
} // namespace ns

using namespace izgled;

constexpr double OmjerIndeksa = 0.65; // sub- and superscripts are set smaller
constexpr const char* IdPodnozja = "rIdPodnozje";

std::string Xml(const pugi::xml_document& d) {
    std::ostringstream s;
    d.save(s, "", pugi::format_raw);
    return s.str();
}

pugi::xml_document Dokument() {
    pugi::xml_document d;
    pugi::xml_node decl = d.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    return d;
}

// Adds <name w:val="val"/>.
pugi::xml_node Val(pugi::xml_node roditelj, const char* ime, const std::string& val) {
    pugi::xml_node n = roditelj.append_child(ime);
    n.append_attribute("w:val") = val.c_str();
    return n;
}

std::string Hex(int32_t bgr) {
    char s[7];
    std::snprintf(s, sizeof s, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return s;
}

// A real colour, not one of Word's special values (automatic and the like are negative).
bool Boja(int32_t c) {
    return c >= 0 && c <= 0xFFFFFF;
}

const char* StilId(int stil) {
    const TStilNaslova* s = StilNaslova(stil);
    return s ? s->Id : nullptr;
}

const char* Poravnanje(int p) {
    return p == wd::AlignCenter ? "center" : p == wd::AlignRight ? "right" : nullptr;
}

class TPisacDokumenta {
  public:
    explicit TPisacDokumenta(const TDocxDokument& doc) : doc_(doc) {}

    std::string Pisi() {
        pugi::xml_document d = Dokument();
        pugi::xml_node root = d.append_child("w:document");
        root.append_attribute("xmlns:w") = ns::W;
        root.append_attribute("xmlns:r") = ns::R;
        root.append_attribute("xmlns:wp") = ns::WP;
        root.append_attribute("xmlns:a") = ns::A;
        root.append_attribute("xmlns:pic") = ns::PIC;
        pugi::xml_node body = root.append_child("w:body");
        for (const TDocxBlok& b : doc_.Tijelo) {
            if (b.Tablica >= 0)
                Tablica(body, doc_.Tablice[size_t(b.Tablica)]);
            else
                Odlomak(body, b.Odlomak, false);
        }
        pugi::xml_node sect = body.append_child("w:sectPr");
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
        return Xml(d);
    }

  private:
    const TDocxDokument& doc_;

    void Odlomak(pugi::xml_node roditelj, const TDocxOdlomak& o, bool uCeliji) {
        pugi::xml_node p = roditelj.append_child("w:p");
        const char* stil = StilId(o.Stil);
        const char* jc = Poravnanje(o.Poravnanje);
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
        if (dio.Slika >= 0) {
            Slika(p.append_child("w:r"), dio.Slika);
            return;
        }
        if (dio.PrijelomStranice) {
            p.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
            return;
        }
        pugi::xml_node r = p.append_child("w:r");
        if (dio.Bold || dio.Italic || Boja(dio.Boja) || dio.Subscript || dio.Superscript) {
            pugi::xml_node rpr = r.append_child("w:rPr");
            if (dio.Bold)
                rpr.append_child("w:b");
            if (dio.Italic)
                rpr.append_child("w:i");
            if (Boja(dio.Boja))
                Val(rpr, "w:color", Hex(dio.Boja));
            if (dio.Subscript || dio.Superscript)
                Val(rpr, "w:vertAlign", dio.Subscript ? "subscript" : "superscript");
        }
        // a tab has an element of its own; other control characters have no place in XML
        std::u16string komad;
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

    void Slika(pugi::xml_node r, int id) {
        const TDocxSlika& s = doc_.Slike[size_t(id)];
        const std::string cx = std::to_string(std::llround(s.Sirina * 12700));
        const std::string cy = std::to_string(std::llround(s.Visina * 12700));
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

    void Tablica(pugi::xml_node body, const TDocxTablica& t) {
        const std::vector<int> sirine = SirineStupaca(t);
        pugi::xml_node tbl = body.append_child("w:tbl");
        pugi::xml_node pr = tbl.append_child("w:tblPr");
        pugi::xml_node w = pr.append_child("w:tblW");
        w.append_attribute("w:w") = std::accumulate(sirine.begin(), sirine.end(), 0);
        w.append_attribute("w:type") = "dxa";
        if (t.Okviri) {
            pugi::xml_node b = pr.append_child("w:tblBorders");
            for (const char* strana :
                 {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
                pugi::xml_node n = Val(b, strana, "single");
                n.append_attribute("w:sz") = DebljinaOkvira;
                n.append_attribute("w:space") = 0;
                n.append_attribute("w:color") = "auto";
            }
        }
        pr.append_child("w:tblLayout").append_attribute("w:type") = t.AutoFit ? "autofit" : "fixed";
        pugi::xml_node mar = pr.append_child("w:tblCellMar");
        for (const char* strana : {"w:left", "w:right"}) {
            pugi::xml_node m = mar.append_child(strana);
            m.append_attribute("w:w") = MarginaCelije;
            m.append_attribute("w:type") = "dxa";
        }
        pugi::xml_node grid = tbl.append_child("w:tblGrid");
        for (int s : sirine)
            grid.append_child("w:gridCol").append_attribute("w:w") = s;
        for (int i = 1; i <= t.Redaka; ++i) {
            pugi::xml_node tr = tbl.append_child("w:tr");
            for (int j = 1; j <= t.Stupaca; ++j) {
                pugi::xml_node tc = tr.append_child("w:tc");
                pugi::xml_node tcpr = tc.append_child("w:tcPr");
                pugi::xml_node tcw = tcpr.append_child("w:tcW");
                tcw.append_attribute("w:w") = sirine[size_t(j - 1)];
                tcw.append_attribute("w:type") = "dxa";
                const int32_t sjena = t.Sjencanje[size_t(i - 1)];
                if (Boja(sjena)) {
                    pugi::xml_node shd = Val(tcpr, "w:shd", "clear");
                    shd.append_attribute("w:color") = "auto";
                    shd.append_attribute("w:fill") = Hex(sjena).c_str();
                }
                for (const TDocxOdlomak& o : t.Celija(i, j))
                    Odlomak(tc, o, true);
            }
        }
    }
};

double SirinaOdlomka(const TDocxOdlomak& o) {
    double tocke = 0;
    for (const TDocxDio& dio : o.Dijelovi) {
        const double velicina =
            VelicinaSlova * (dio.Subscript || dio.Superscript ? OmjerIndeksa : 1.0);
        for (char16_t c : dio.Tekst)
            tocke += SirinaZnaka(c, dio.Bold) * velicina;
    }
    return tocke;
}

} // namespace

std::vector<int> SirineStupaca(const TDocxTablica& t) {
    const size_t n = size_t(t.Stupaca);
    if (!t.AutoFit)
        return std::vector<int>(n, SirinaTeksta / t.Stupaca);
    std::vector<double> prirodna(n, 0);
    for (int i = 1; i <= t.Redaka; ++i)
        for (int j = 1; j <= t.Stupaca; ++j)
            for (const TDocxOdlomak& o : t.Celija(i, j))
                prirodna[size_t(j - 1)] =
                    std::max(prirodna[size_t(j - 1)], SirinaOdlomka(o) * 20 + 2 * MarginaCelije +
                                                          40); // a little air against rounding
    // Columns that fit their share keep their width; the others share what is left in
    // proportion to their content.
    std::vector<bool> sirok(n, true);
    double ostatak = SirinaTeksta;
    for (bool promjena = true; promjena;) {
        promjena = false;
        size_t siroki = 0;
        for (size_t j = 0; j < n; ++j)
            siroki += sirok[j];
        if (siroki == 0)
            break;
        const double udio = ostatak / double(siroki);
        for (size_t j = 0; j < n; ++j) {
            if (sirok[j] && prirodna[j] <= udio) {
                sirok[j] = false;
                ostatak -= prirodna[j];
                promjena = true;
            }
        }
    }
    double zbrojSirokih = 0;
    for (size_t j = 0; j < n; ++j)
        if (sirok[j])
            zbrojSirokih += prirodna[j];
    std::vector<int> sirine(n);
    for (size_t j = 0; j < n; ++j)
        sirine[j] = int(std::lround(sirok[j] ? ostatak * prirodna[j] / zbrojSirokih : prirodna[j]));
    return sirine;
}

std::string DocxDocumentXml(const TDocxDokument& doc) {
    return TPisacDokumenta(doc).Pisi();
}

std::string DocxStylesXml() {
    pugi::xml_document d = Dokument();
    pugi::xml_node root = d.append_child("w:styles");
    root.append_attribute("xmlns:w") = ns::W;
    pugi::xml_node defs = root.append_child("w:docDefaults");
    pugi::xml_node rpr = defs.append_child("w:rPrDefault").append_child("w:rPr");
    pugi::xml_node fonts = rpr.append_child("w:rFonts");
    for (const char* a : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"})
        fonts.append_attribute(a) = Pismo;
    Val(rpr, "w:sz", std::to_string(int(VelicinaSlova * 2)));
    Val(rpr, "w:szCs", std::to_string(int(VelicinaSlova * 2)));
    Val(rpr, "w:lang", "hr-HR");
    pugi::xml_node sp =
        defs.append_child("w:pPrDefault").append_child("w:pPr").append_child("w:spacing");
    sp.append_attribute("w:after") = RazmakNakon;
    sp.append_attribute("w:line") = Prored;
    sp.append_attribute("w:lineRule") = "auto";

    pugi::xml_node normal = root.append_child("w:style");
    normal.append_attribute("w:type") = "paragraph";
    normal.append_attribute("w:default") = 1;
    normal.append_attribute("w:styleId") = "Normal";
    Val(normal, "w:name", "Normal");
    normal.append_child("w:qFormat");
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
        if (s.Razina >= 0)
            Val(ppr, "w:outlineLvl", std::to_string(s.Razina));
        pugi::xml_node r = st.append_child("w:rPr");
        r.append_child("w:b");
        Val(r, "w:color", Hex(BojaNaslova));
        Val(r, "w:sz", std::to_string(s.Velicina));
        Val(r, "w:szCs", std::to_string(s.Velicina));
    }
    return Xml(d);
}

// One centred paragraph: "stranica ", the PAGE field, " od ", the NUMPAGES field.
std::string DocxFooterXml() {
    pugi::xml_document d = Dokument();
    pugi::xml_node root = d.append_child("w:ftr");
    root.append_attribute("xmlns:w") = ns::W;
    root.append_attribute("xmlns:r") = ns::R;
    pugi::xml_node p = root.append_child("w:p");
    pugi::xml_node ppr = p.append_child("w:pPr");
    ppr.append_child("w:spacing").append_attribute("w:after") = 0;
    Val(ppr, "w:jc", "center");
    const std::string velicina = std::to_string(int(VelicinaPodnozja * 2));
    const auto tekst = [&](pugi::xml_node roditelj, const char* t) {
        pugi::xml_node r = roditelj.append_child("w:r");
        pugi::xml_node rpr = r.append_child("w:rPr");
        Val(rpr, "w:sz", velicina);
        Val(rpr, "w:szCs", velicina);
        pugi::xml_node wt = r.append_child("w:t");
        wt.append_attribute("xml:space") = "preserve";
        wt.text() = t;
    };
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

struct TVeza {
    std::string Id, Tip, Cilj;
};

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

// The package parts in the order they go into the archive: name and content.
std::vector<std::pair<std::string, std::string>> DocxDijelovi(const TDocxDokument& doc) {
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::vector<TVeza> vezeDokumenta = {{"rIdStilovi", rel + "styles", "styles.xml"}};
    std::vector<std::pair<std::string, std::string>> dijelovi = {
        {"[Content_Types].xml", ContentTypes(doc.BrojeviStranica)},
        {"_rels/.rels", Veze({{"rId1", rel + "officeDocument", "word/document.xml"}})},
        {"word/document.xml", DocxDocumentXml(doc)},
        {"word/styles.xml", DocxStylesXml()},
    };
    if (doc.BrojeviStranica) {
        vezeDokumenta.push_back({IdPodnozja, rel + "footer", "footer1.xml"});
        dijelovi.emplace_back("word/footer1.xml", DocxFooterXml());
    }
    for (size_t i = 0; i < doc.Slike.size(); ++i) {
        const std::string ime = "media/slika" + std::to_string(i + 1) + "." + doc.Slike[i].Nastavak;
        vezeDokumenta.push_back({"rIdSlika" + std::to_string(i + 1), rel + "image", ime});
        dijelovi.emplace_back("word/" + ime, doc.Slike[i].Podaci);
    }
    dijelovi.emplace_back("word/_rels/document.xml.rels", Veze(vezeDokumenta));
    return dijelovi;
}

} // namespace trabion
