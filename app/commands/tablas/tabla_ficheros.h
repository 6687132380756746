#pragma once
// The branches of the work-file commands: undo keys, new, open, recover and
// save of the work file, the autosave interval, export of one drawing,
// adding drawings of each kind to the project, printer set-up and the recent
// work files. Rows whose worker is not in the program yet stay out.
namespace vlm::ordenes {

void Instala_Ordenes_Ficheros();

}  // namespace vlm::ordenes
