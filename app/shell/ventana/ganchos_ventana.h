#pragma once
// The hooks the main window's widgets answer for the engine, the point size
// step, the number prompt, the wheel over the bars and the 3D view: the scale
// list, the work file's folder, the command box, the drawing area's focus, the menu bar's lock and
// pages, the status panel "Dato", the screen pointer. Each hook holds the
// window weakly: once it is gone, the hook does nothing.
class F_vlm;

namespace vlm::ventana {

void Instala_Ganchos_Ventana(F_vlm& w);

}  // namespace vlm::ventana
