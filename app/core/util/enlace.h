#pragma once
// What the error report reads of the rest of the main program, given to it
// at start-up (the utilities sit below the drawing model and the main
// window), and the edition label. The current drawing's parts and the
// window's hooks are in the services (app/core/servicios).
#include <cstdint>
#include <functional>
#include <string>

#include "types/records.h"

namespace vlm {

// What the error report reads of the drawings store and the main window.
struct EstadoPrograma {
    bool almacen_dimensionado = false;  // Dibujos.D has elements
    std::int32_t N = 0;                 // Dibujos.N
    std::int32_t ubound_D = -1;         // upper bound of Dibujos.D
    std::int32_t a = 0;                 // current drawing
    std::string nombre_actual;          // Dibujos.D(a).Nombre
    std::string titulo_ventana;         // caption of the main window
    std::string etiqueta_version;       // caption of LabVersion
};
// Set by the main window at start-up; unset, the report leaves these out.
void set_proveedor_estado(std::function<EstadoPrograma()> proveedor);
EstadoPrograma estado_programa();  // empty values when there is no provider

// The edition label, "2026" (Edicion_Texto of the main window).
std::string Edicion();
void set_Edicion(std::string e);

}  // namespace vlm
