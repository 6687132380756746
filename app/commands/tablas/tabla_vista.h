#pragma once
// The branches of the view and interface commands that need nothing of the
// main window: undo and redo, the entity counts, the extremes report, and
// the code that does nothing. The zoom, pan and panel commands are the
// main window's (app/shell); rows whose worker is not in the program yet
// stay out.
namespace vlm::ordenes {

void Instala_Ordenes_Vista();

}  // namespace vlm::ordenes
