#pragma once
// Process-wide state of the layers above the services (the command engine's
// tables, the renderers' switches, the view's tools, their own hook tables)
// put back with the services. A module that keeps such state registers its
// reset once, beside the state, at static initialisation:
//     const bool reinicio = vlm::Reinicio_Registra(&Estado_Planta_Reinicia);
// Servicios_Reinicia runs every reset registered, so a test that starts from
// it starts from what a fresh process holds, whoever added the state.

namespace vlm {

// Adds a reset to those Servicios_Reinicia runs; true, for the registering
// constant. A reset registered twice runs once.
bool Reinicio_Registra(void (*reinicia)());

}  // namespace vlm
