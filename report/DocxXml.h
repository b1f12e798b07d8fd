// What the XML parts of the .docx package share: the namespaces, the part with its declaration,
// the one-value elements, the colours as Word writes them, and the tables of the body.
#pragma once

#include "foundation/ZapisDatoteke.h"
#include "report/Docx.h"

#include <cstdint>
#include <functional>
#include <pugixml.hpp>
#include <string>

namespace trabion::docx {

namespace ns {
inline constexpr const char* W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* R =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* WP =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* A = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture";
} // namespace ns

// The relationship of the document to its footer.
inline constexpr const char* IdPodnozja = "rIdPodnozje";

// The part as text, without indentation.
std::string Xml(const pugi::xml_document& d);
// A node as text, without indentation, in pieces to `dio`.
void Ispisi(pugi::xml_node n, const TDioSadrzaja& dio);
// An empty part with its XML declaration.
pugi::xml_document Dokument();
// Adds <name w:val="val"/>.
pugi::xml_node Val(pugi::xml_node roditelj, const char* ime, const std::string& val);
// A colour 0x00BBGGRR as RRGGBB.
std::string Hex(int32_t bgr);

// The table as text, in pieces to `dio`, one row at a time, so that a long table is never held
// whole; each paragraph of its cells through `odlomak`.
void TablicaXml(const TDocxTablica& t,
                const std::function<void(pugi::xml_node, const TDocxOdlomak&)>& odlomak,
                const TDioSadrzaja& dio);

} // namespace trabion::docx
