#pragma once
// The command engine reaches the services of its providers through one
// object: each provider's service is one part of it, so
// fachada_motor().Zoom_dibuja and servicio_vista().Zoom_dibuja are the same
// hook, filled once by the view.
#include "app/core/servicios/edicion.h"
#include "app/core/servicios/obra_lineal.h"
#include "app/core/servicios/seleccion.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"

namespace vlm {

struct Fachada_Motor : Servicio_Ventana,
                       Servicio_Vista,
                       Servicio_Terreno,
                       Servicio_Seleccion,
                       Servicio_Edicion,
                       Servicio_Obra_Lineal {};

Fachada_Motor& fachada_motor();

}  // namespace vlm
