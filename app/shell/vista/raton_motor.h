#pragma once
// The drawing area's mouse handed to the command engine's step machine
// (raton_dibujo.h), and the engine's view hooks that the area serves (click
// zoom, zoom window, cross-hair, rubber bands, point creation).
//
// A press that starts a pan (middle button, Ctrl + left, any button in the
// hand mode, outside the 3D orbit) is left to the view: its image follows the
// pointer and the view moves once at the release, so a pan costs one
// redraw. The wheel never goes through the engine.
namespace vlm {

class Vista_Caja;

// Sets the area's Raton_* hooks and fills the engine's hooks that are
// still empty. Calling again is harmless.
void Raton_Motor_Conecta(Vista_Caja& vista);

}  // namespace vlm
