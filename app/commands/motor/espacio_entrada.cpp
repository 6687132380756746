/*
 * Turns a space on the drawing area into the next box to focus: with the three boxes shown and the
 * command box empty, four presses give the command box with "@", distance, distance again, then
 * angle.
 */
#include "app/commands/motor/espacio_entrada.h"

#include "common/texto.h"

namespace vlm::ordenes {

Foco_Espacio Espacio_Dibujo(int KeyAscii, std::int16_t& Paso_Entrada, std::string& texto_orden,
                            const Cajas_Espacio& cajas) {
    // Done before the key test, so any key pressed while the distance box is hidden restarts the
    // cycle.
    if (!cajas.distancia_visible) Paso_Entrada = 0;
    if (KeyAscii != 32) return Foco_Espacio::Ninguno;
    if (Paso_Entrada == 3) {
        if (!cajas.angulo_visible) return Foco_Espacio::Ninguno;
        Paso_Entrada = 1;
        return Foco_Espacio::Angulo;
    }
    if (Paso_Entrada == 2) {
        if (!cajas.distancia_visible) return Foco_Espacio::Ninguno;
        Paso_Entrada = 3;
        return Foco_Espacio::Distancia;
    }
    if (!cajas.orden_visible) return Foco_Espacio::Ninguno;
    std::string t = vlm::Trim(texto_orden);
    if (t.empty()) t = "@";
    else if (t == "@") t.clear();
    texto_orden = t;
    if (t.empty() && cajas.distancia_visible) {
        Paso_Entrada = 2;
        return Foco_Espacio::Distancia;
    }
    return Foco_Espacio::Orden;
}

}  // namespace vlm::ordenes
