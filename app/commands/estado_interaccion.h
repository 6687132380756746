#pragma once
// The interaction state the prompts and the command box share with the
// command engine: the running command's step name, the pending prompt, the
// two-point input, the typed point and the flags around a typed entry. Kept
// in one place; the engine reads and writes the same record.
#include <string>

#include "types/records.h"

namespace vlm::ordenes {

struct Estado_Interaccion {
    std::string Orden_Actual;          // running command and step ("Pto_1", "Pto_4" ...)
    std::string Indicacion_Pendiente;  // prompt of the next step
    T_Dos_Puntos Dos_Puntos;           // X1, Y1 base point; ON a first point was given
    double Punto_Tecleado_X = 0, Punto_Tecleado_Y = 0;
    bool Entrada_Tecleada = false;
    bool Ventana_Pendiente = false;
    bool Snap_Punto = false;
    std::string Icono_Actual;          // icon file the hint shows (empty: none)
};

Estado_Interaccion& interaccion();
void Interaccion_Reinicia();

}  // namespace vlm::ordenes
