#pragma once
// The road-design program's axis, grade-line and cross-section files into
// the drawings of the project, and the import command that reads the three
// and makes the imported road a linear work. Each file is read and checked
// whole before any drawing changes: a damaged one is refused with a message
// and the project stays as it was.
#include <cstdint>
#include <string>

namespace vlm {

// The open dialog in the folder last used for that kind of file ("EJE",
// "TRA", "RAS"); `nombre` the name offered, then the path chosen ("" when
// cancelled), whose folder is remembered.
void Fichero_Elige(std::string& nombre, const std::string& clase, const std::string& titulo,
                   const std::string& filtro);

// An axis file into a plan drawing (the current one when it is an empty
// plan, else a new one): the element points on "Ptos_Especiales" and the
// axis in plan (-3200) through its start, the curve vertices coded "R= L="
// and its end, on "Alineacion". `ruta` is emptied when the file gives no
// point or is refused; `tipo_curva` becomes "Clo" or "Cir" when a curve
// vertex is coded ("Clo" is never replaced).
void Aplitop_Leer_Eje(std::string& ruta, std::string& tipo_curva);

// A grade-line file: with `dibujo` 0 into a new longitudinal drawing
// "Rasante Eje 1", else into the current drawing; one point per vertex at
// (chainage, elevation) coded "Kv=" and the parabolic grade line (-2).
// False when the file was refused or gave no vertex.
bool Aplitop_Leer_Ras(const std::string& ruta, std::int32_t dibujo);

// A cross-section file into the current plan drawing: a point per line, a
// polyline per section, the perimeter (-200); with `con_eje` placed along
// the axis that is the drawing's last polyline, else in the plane of
// chainage and offset with a straight axis along X. The interval and the
// two widths are widened to what the file holds (the smaller width given
// back as its size). False when the file was refused or gave no point.
bool Aplitop_Leer_TRA(const std::string& ruta, bool con_eje, double& intervalo, double& mayor, double& menor);

// The import command: which files to read and which typical section to
// attach, then the axis, the cross-sections (a new project, its terrain
// model and the linear work on the imported axis) and the grade line.
void Aplitop_Propiedades();

}  // namespace vlm
