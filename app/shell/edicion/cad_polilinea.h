#pragma once
// A polyline sent to the CAD program (command 7202, "Cad_pol_pegar"): the
// picked polyline is drawn into the CAD's drawing through the CAD link's
// bridge, on its layer. The drawing is never changed.
#include <cstdint>

namespace vlm::edicion {

// The command's step: checks, then the CAD link.
void Cad_Exportar_Pol(std::int32_t n);

void Instala_Cad_Polilinea();

}  // namespace vlm::edicion
