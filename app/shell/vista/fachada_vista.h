#pragma once
// The drawing view's side of the command engine's facade: the context menu
// of the right button, the window-pick rectangle, the grabbing hand of a pan
// and the keypad zoom steps.
namespace vlm {

class Vista_Caja;

void Instala_Fachada_Vista(Vista_Caja& vista);

}  // namespace vlm
