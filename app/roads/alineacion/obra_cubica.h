#pragma once
// The linear work built end to end, and its earthwork run: the typical
// sections taken from the gallery "Secciones Tipo" of the program folder,
// the first grade line, the cross-sections, the longitudinal drawing and the
// box-cut.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlm::roads {

// The driver after the dialog: the axis of polyline pol computed, in
// earthwork mode the grade line reloaded, the cross-sections cut, the
// longitudinal drawing rebuilt and, in earthwork mode with typical sections
// and a longitudinal drawing, the box-cut. False when pol is no polyline.
bool Clo_CREAR(std::int32_t pol);

// The work-file viewer on a folder of the program folder: indice comes back
// as the chosen file's place in the folder's list (-1 when cancelled) and
// archivo as its full path.
void Clo_Visor(const std::string& carpeta, std::int32_t& indice, const std::string& titulo,
               const std::string& etiqueta, std::string& archivo, bool visor);
// The full paths of the typical-section files of the gallery "Secciones
// Tipo", in the order the viewer numbers them.
std::vector<std::string> Secciones_Tipo_Galeria();
// Removes every typical-section drawing from the store; the index the
// current drawing moved to.
std::int32_t Clo_Secciones_Elimina();
// The gallery pick of the linear-works dialog: the project's typical
// sections replaced by the file's (loaded first: a file that cannot be read
// leaves them as they were). The drawing current before stays current.
bool Clo_Elige_Una_Secc();
// A typical-section file as the user types it: a relative name is the
// program folder's (where the gallery "Secciones Tipo" lies) or, failing
// that, the gallery's own; ".vel" may be left out. As typed when no such
// file exists.
std::string Seccion_Tipo_Ruta(const std::string& escrita);
// Command 5114: the file's typical sections added to the project, the first
// of them shown.
bool Clo_Seccion_Tipo();
// The crown widths and heights of the first typical-section drawing, kept
// in the settings.
bool Clo_Secc_Anchos();

// The linear-works dialog in earthwork mode on axis polyline pol of the
// current drawing (0: the current work's); closed with its earthwork button
// its values are stored (the work's parameters, superelevation, modified
// terrain, typical-section file). False when it was closed any other way:
// nothing changed.
bool Obra_Lineal_Ventana_Cubica(std::int32_t pol);
// Commands 5113 and 5102: the linear-works dialog in earthwork mode on the current
// axis, then Clo_Cubica and `despues` (the steps the commands add on the
// finished work). A run that reports a failure, or that the user stops,
// leaves the project as it found it. Without an axis in the drawing, or
// when a part is still missing after the run, the message names it.
void Clo_Obra_Lineal_Cubica(const std::function<void()>& despues = {});
// The typical sections brought in when the project has none, the first grade
// line when there is none, and the driver run in earthwork mode.
void Clo_Cubica();

// The linear work of a platform on polyline n of the current drawing: the
// polyline marked as a platform's axis (a station interval not above 1
// becomes 10) and the driver run on it.
void Clo_Obra_Explanada(std::int32_t n);

// Registers 5114 and 5118, the platform's work on a picked polyline (5113
// and 5102 run Clo_Obra_Lineal_Cubica from the earthworks).
void Instala_Ordenes_Cubica();

}  // namespace vlm::roads
