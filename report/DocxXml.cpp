/*
 * Turns pugixml trees into unindented text, either whole as a string or streamed in pieces to a
 * callback, and builds the common pieces of a .docx XML part: a document with its declaration,
 * single-attribute w:val elements and Word's RRGGBB colours.
 */
#include "report/DocxXml.h"

#include <cstdio>
#include <sstream>

namespace trabion::docx {

std::string Xml(const pugi::xml_document& d) {
    std::ostringstream s;
    d.save(s, "", pugi::format_raw);
    return s.str();
}

void Ispisi(pugi::xml_node n, const TDioSadrzaja& dio) {
    struct TPisac : pugi::xml_writer {
        const TDioSadrzaja& dio;
        explicit TPisac(const TDioSadrzaja& d) : dio(d) {}
        // pugixml may call this several times for one node; each chunk goes straight to `dio`, so
        // the text is never gathered whole.
        void write(const void* podaci, size_t n) override {
            dio({static_cast<const char*>(podaci), n});
        }
    } pisac(dio);
    n.print(pisac, "", pugi::format_raw);
}

pugi::xml_document Dokument() {
    pugi::xml_document d;
    pugi::xml_node decl = d.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    return d;
}

pugi::xml_node Val(pugi::xml_node roditelj, const char* ime, const std::string& val) {
    pugi::xml_node n = roditelj.append_child(ime);
    n.append_attribute("w:val") = val.c_str();
    return n;
}

std::string Hex(int32_t bgr) {
    char s[7];
    // The red low byte comes first, e.g. 0x64381F gives "1F3864"; the seven chars hold six digits
    // and the terminator.
    std::snprintf(s, sizeof s, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return s;
}

} // namespace trabion::docx
