#pragma once
// A DXF file that a CAD saved, read into the CAD document: the drawing
// limits, layers with their colour and on/off (a negative colour is a layer
// switched off), text styles with their font, block definitions with their
// attribute definitions, and the model space's points, lines, lightweight
// polylines (closed, bulges), old-style polylines (2D with elevation and
// bulges, 3D, polyface meshes), arcs, circles, texts in their style, 3D faces
// and block references with the attributes that follow them; a multiline
// text comes in as a text with its formatting codes. Any other kind
// is kept by name and layer; paper-space entities are left out. A damaged
// file throws vlm::VbError naming the line, and no document is handed back.
#include <memory>
#include <string>
#include <string_view>

#include "platform/cad/documento_cad.h"

namespace vlm::cad {

// The file's bytes read as the document named `nombre`.
std::unique_ptr<Document> Lee_Texto_Documento_Dxf(std::string_view bytes, const std::string& nombre);
// The file at `ruta`, its document named by the file's name.
std::unique_ptr<Document> Lee_Documento_Dxf(const std::string& ruta);

}  // namespace vlm::cad
