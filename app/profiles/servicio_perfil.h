#pragma once
// The main program's side of the profile library: the long-lived profile
// service the main window creates when it loads and keeps until it closes,
// and the insertion of a polyline of the current drawing into its terrain
// model as a break line, through a profile service of its own.
#include <cstdint>

#include "types/records.h"

class c_Perfil1;

namespace vlm::perfiles {

// The main window's profile service; created by Instala_Perfiles.
c_Perfil1& Perfil_Servicio();
// Creates the service and gives the profile library the program's event pump.
void Instala_Perfiles();
// Releases the service (the window's close, tests).
void Desinstala_Perfiles();

}  // namespace vlm::perfiles

// Inserts polyline p of the current drawing into its terrain model: the
// drawing is stored, handed to a fresh profile service as a record, the
// polyline inserted (draped on the model when proyectar is true) and the
// record loaded back as the current drawing. The status line shows
// "Insertando perímetro... " meanwhile.
void MDT_inserta_pol(std::int32_t p, VBool& proyectar);
