#pragma once
// The space key on the drawing area: it moves the focus between the command
// box and the two input boxes that follow the cursor (distance, angle), and
// an empty command box gets "@", the prefix of relative coordinates.
#include <cstdint>
#include <string>

namespace vlm::ordenes {

// Which box gets the focus after a key on the drawing area.
enum class Foco_Espacio { Ninguno, Orden, Distancia, Angulo };

// What the boxes show when the key is pressed.
struct Cajas_Espacio {
    bool orden_visible = false;      // txtSts
    bool distancia_visible = false;  // TxtDist
    bool angulo_visible = false;     // txtAng
};

// KeyAscii of the key pressed on the drawing area. `Paso_Entrada` (0 none, 1
// the angle box, 2 the distance box from the command box, 3 the distance box
// a second time) is kept by the window between presses. `texto_orden` is the
// command box's text, changed in place when the command box is reached (then
// the caret goes after its last character).
Foco_Espacio Espacio_Dibujo(int KeyAscii, std::int16_t& Paso_Entrada, std::string& texto_orden,
                            const Cajas_Espacio& cajas);

}  // namespace vlm::ordenes
