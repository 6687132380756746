#pragma once
// The CAD document written as a DXF file (R12, the records the DXF writer
// has): layers with their colour and on/off, text styles with their font,
// block definitions with attribute definitions, and the model space's points,
// lines, polylines (2D with elevation and bulges, 3D, closed), arcs, circles,
// texts in their style, 3D faces and block references with their attributes.
// Hatches of one outline go as the later releases write them, which readers
// of R12 files take; polyface meshes are left out. The file appears whole or not at all; a failure throws.
#include <string>

#include "platform/cad/documento_cad.h"

namespace vlm::cad {

void Guarda_Documento_Dxf(const Document& doc, const std::string& ruta);

}  // namespace vlm::cad
