#pragma once
// The edition label of the main program. What the utilities ask of the
// drawing model and the main window is in the services (app/core/servicios).
#include <string>

namespace vlm {

// The edition label, "2026" (Edicion_Texto of the main window).
std::string Edicion();
void set_Edicion(std::string e);

}  // namespace vlm
