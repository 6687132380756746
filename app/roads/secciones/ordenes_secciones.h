#pragma once
// The typical-section and earthwork commands of the linear works: 4211 the
// grade line picked in the longitudinal drawing and projected onto the
// cross-sections, 4212 a polyline picked in a typical-section drawing made
// its typical section, 5119 the box-cut properties, 5113 the earthworks of
// the current axis (grade projected, sections boxed, volumes listed).
#include <cstdint>
#include <string>
#include <vector>

#include "app/roads/secciones/seccion_tipo_cajeo.h"

namespace vlm::secciones {

// Moves the polyline at position desde to position a (1 <= a < desde <=
// count), those between moving one place back; anything else changes nothing.
void Pol_Pon_Posicion(std::int32_t desde, std::int32_t a);

// The axis number of the current longitudinal drawing "Rasante Eje " + n;
// 0 when its name carries none.
std::int32_t Rasante_Eje_Numero();

// Polyline p of the current longitudinal drawing made its only grade line
// (-400, left to right) and projected onto the cross-sections of its axis:
// header ZTerr the grade height at the station, Otro "Seccion". The count
// of sections given a height; -1 when refused (told unless callado).
// Errors: "Perfil_Proyecta - Error nº ".
std::int32_t Perfil_Proyecta(std::int32_t p, bool callado);

// What the projection of an axis's grade line did: the grade height written
// into the sections, no grade line found, or a failure (reported).
enum class Proyeccion { Proyectada, Sin_Rasante, Fallo };

// The grade line of the current axis, the first -400 polyline of the first
// longitudinal drawing "Rasante Eje " + axis that holds one, projected by
// Perfil_Proyecta (quietly) onto that axis's cross-sections; the drawing
// current on entry current again and the view redrawn. modo: the stations'
// lines are not drawn (the projection draws none).
// Errors: "Proyecta_Rasante <step>- Error nº ".
Proyeccion Proyecta_Rasante(bool modo);

// Polyline p of the current typical-section drawing, after the box-cut
// properties were accepted, made its typical section (-500, first polyline,
// left to right); p becomes 1, or 0 when refused or the properties were not
// accepted. Errors: "Cajeo_Define_Seccion - Error nº ".
void Cajeo_Define_Seccion(std::int32_t& p);

// The box-cut of the current axis ("Cajear sección tipo"): with its
// cross-sections, a typical-section drawing and its longitudinal drawing
// "Rasante Eje " + axis present, the typical sections given equal vertex
// counts, the grade line projected onto the sections and each section boxed
// (tipo: "TL", "T2" or "T4"), the setting-out plan of the boxed sections
// drawn and triangulated; the filler points removed again; the drawing
// current on entry current again. ok false, after its message, when a part
// is missing, the longitudinal drawing included grade line; ok false,
// without one, when the user stopped the finished work's triangulation
// (the build's question counts the stop in Paradas_Dadas()).
struct Resultado_Cajea {
    bool ok = false;
    std::vector<Cajeo_Seccion> secciones;
};
// Errors: "Sec_Tipo_Cajea <step>  - Error nº ".
Resultado_Cajea Sec_Tipo_Cajea(const std::string& tipo);


// The earthworks of the current axis, as the linear works' earthwork command
// runs them after its dialog: nothing without a longitudinal drawing of the
// axis; the typical sections assigned to its chainages (Secion_Tipo_por_Pk,
// whose editor shows only when kv and callado are both 0; a cancel stops
// here), the box-cut with the section of each chainage, then the volumes
// listed in the document "Volúmenes Eje " + axis, their summary given back
// for the command to show. False when the box-cut did not run.
bool Movimiento_Tierras(std::string& resumen, std::int16_t kv, std::int16_t callado);

// Registers 4211, 4212, 5113 and 5119.
void Instala_Ordenes_Secciones();

}  // namespace vlm::secciones
