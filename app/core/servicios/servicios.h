#pragma once
// Every service that a lower layer asks of a higher one, one header per
// provider: the plan view (vista.h), the main window (ventana.h), long
// processes (proceso.h), the command engine (ordenes.h), the terrain model
// (terreno.h), the entity appenders (entidades.h), the listings of the
// linear works (informes.h), the CAD link (cad.h), the selection
// (seleccion.h), the construction and editing tools (edicion.h) and the
// linear works' steps (obra_lineal.h) and the quick profile window
// (perfil_rapido.h). The command engine reaches the ones it
// uses through one object (motor.h). Libraries never use them.
#include "app/core/servicios/cad.h"
#include "app/core/servicios/entidades.h"
#include "app/core/servicios/edicion.h"
#include "app/core/servicios/informes.h"
#include "app/core/servicios/motor.h"
#include "app/core/servicios/obra_lineal.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/seleccion.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"

namespace vlm {

// Every service back to its headless default (tests).
void Servicios_Reinicia();

}  // namespace vlm
