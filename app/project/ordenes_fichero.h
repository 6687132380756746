#pragma once
// The work-file commands: save, open, recent files, import from other work
// files, export of one drawing, new project.
#include <cstdint>
#include <string>

// Saves the project (usar_ruta: write straight to the project's own file
// when it has one). True when the file was written.
bool Guarda_Velmora(bool usar_ruta);

// Loads the work file at ruta; sin_dibujar leaves the view, the profile
// window and the undo store alone before loading. A damaged file is told and
// leaves the open project as it was.
void Carga_Velmora(const std::string& ruta, bool sin_dibujar);
// The open command.
void Leer_Velmora();
// Opens entry Num1 (1 to 3) of the recent-file list.
void Leer_ultimo_fichero(std::int16_t Num1);

// What to take from another work file, asked in "Importar de Velmora (Vel):":
// "D" one drawing, "C" a folder of drawings, "T" everything; empty when the
// dialog was not accepted.
std::string Propiedades_Importar_Velmora();
// Import: "D" one drawing, "C" a folder of drawings, "T" everything.
void Añade_Velmora_Leer(const std::string& letra);
// Appends every drawing of Fichero1 but its "DATOS1" record.
void Añade_Velmora_Todo(const std::string& Fichero1, bool NoPintes);

// Export of the current drawing alone.
void Dib_Exportar();
void Propiedades_Exportat_Velmora(const std::string& clase, const std::string& nombre_dibujo,
                                  std::string& nombre, std::int32_t& galeria);

// New project. Nuevo_fichero: flag in true selects the longer warning; out
// true when the user cancelled (nothing changed).
void Nuevo_fichero(bool& flag);
void Nuevo_FF();

namespace vlm {

// Whether the project differs from what was last saved, opened or started.
// The store is fingerprinted after the current drawing is stored back; a
// project never fingerprinted counts as changed when it holds points or more
// than one drawing.
bool Proyecto_Con_Cambios();
// Takes the fingerprint of the project as it is now (after save, open, new).
void Proyecto_Marca_Guardado();
// The project in memory is not what is saved (a recovered copy).
void Proyecto_Sin_Guardar();

// Asks "¿Quieres guardar los cambios?" when there are unsaved changes. False
// when the command must stop: Cancel, or Yes and then a cancelled or failed save.
// Yes saves with Guarda_Velmora(usar_ruta).
bool Pregunta_Guardar_Con(const std::string& titulo, const std::string& texto, bool usar_ruta);
bool Pregunta_Guardar(const std::string& titulo, const std::string& texto = "¿Quieres guardar los cambios?");

// Folder of the typical sections the user exports into the gallery.
std::string Carpeta_Galeria_Usuario();

}  // namespace vlm
