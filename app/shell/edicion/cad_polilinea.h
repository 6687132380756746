#pragma once
// A polyline sent to the CAD program (command 7202, "Cad_pol_pegar"). This
// system has no link with a CAD program: the user is told so plainly, and is
// offered the nearest real thing, the polyline written as a 3D polyline of a
// DXF file that any CAD program opens. The drawing is never changed.
#include <cstdint>
#include <string>

namespace vlm::edicion {

// The DXF text (R12, ASCII) of polyline n of the current drawing: one
// POLYLINE with its 3D flag on the polyline's layer; empty when n names no
// polyline with a vertex.
std::string Dxf_Polilinea(std::int32_t n);

// The command's step: checks, the message, and the file when asked.
void Cad_Exportar_Pol(std::int32_t n);

void Instala_Cad_Polilinea();

}  // namespace vlm::edicion
