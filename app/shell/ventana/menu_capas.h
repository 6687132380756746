#pragma once
// Gives the layer list of the main window what its context menu "Capas"
// runs above the list's own layer: commands by number through the
// dispatcher, the undo levels, the rename and the layer editor.
class F_vlm;

namespace vlm::ventana {

void Instala_Menu_Capas(F_vlm& w);

}  // namespace vlm::ventana
