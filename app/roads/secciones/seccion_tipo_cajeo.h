#pragma once
// The box-cut of a linear work's cross-sections: the typical section of a
// "SECCION" drawing (its -500 polyline) placed at the grade height of each
// "PERFIL" drawing of the axis, its side slopes fitted to the terrain line
// (polyline 1), the topsoil cleared and the cut and fill areas measured.
#include <cstdint>
#include <string>
#include <vector>

#include "app/roads/secciones/ajuste_seccion.h"

namespace vlm::secciones {

// Clearing depth of the linear work: text 120 of the project data record
// once it holds values, else the setting "Desbroce" (0.30 m when unset).
double Desbroce_Profundidad();

// The four side slopes (V/H) of the current linear work, as its record holds them.
Taludes Taludes_Obra();

// The terrain line of the current drawing: the vertices of polyline 1
// without consecutive repeats.
Linea Terreno_Actual();

// The typical section of drawing numero: its first -500 polyline, left to
// right; empty when the drawing is no "SECCION" or has none.
Linea Seccion_Tipo_de(std::int32_t numero);

// The typical section of drawing numero placed into the current
// cross-section at grade z: the drawing is rebuilt as the cleared terrain
// line (polyline 1, codes "Dsbr" and "Ds"), the clearing strip (type -63 on
// a layer "Desbroce") and its outline, and the placed section (type -505,
// its points coded and described "Rasante"); the lines of outside objects
// (-72) stay, as two-vertex polylines on a layer "BIM". The header gets the cut and
// fill areas, and in Otro "Seccion" with the side letters followed, with a
// clearing depth, by the topsoil area. The section is then measured and
// labelled (Superf_Sec_Tipo: cut and fill regions, frame, the block of areas
// and volumes) and its crown's crossfalls are added as texts. The kinds "T2"
// and "T4" switch the terrain's layer off; "TL" hides nothing. False when
// nothing was placed (no typical section of 4 vertices, or no terrain line).
// Errors: "Sec_Tipo_Inserta - Error nº ".
bool Sec_Tipo_Inserta(std::int32_t numero, double z, const std::string& tipo = "TL");

// The topsoil area a header's Otro holds ("SeccionTD" and the number, or
// the number alone); 0 when none.
double Area_Vegetal(const std::string& otro);

// The first "SECCION" drawing of the store with a typical section; 0 when none.
std::int32_t Seccion_Tipo_Primera();

// What the box-cut left in one cross-section: its store index, the reach
// (absolute X) and height of both ends of the placed section, the grade
// height at the axis, the typical-section drawing its chainage took (0: the
// one the plan is given) and the placed section itself (offsets and
// absolute heights, superelevation included); the setting-out plan is drawn
// from these.
struct Cajeo_Seccion {
    std::int32_t Dibujo = 0;
    double Ancho_Izq = 0, Ancho_Dch = 0, Z_Izq = 0, Z_Dch = 0, ZTerr = 0;
    std::int32_t Seccion = 0;
    Linea Colocada;
    bool operator==(const Cajeo_Seccion&) const = default;
};

// Every cross-section of the current axis that has its grade height
// (header Otro beginning "Seccion") boxed with the typical section the
// chainage table gives its chainage (Seccion_de_Pk), numero where the table
// gives none or one without a typical section, each
// stored back with only its layers 0 and 1 counted before (a second run
// leaves no layers of the first); the drawing current on entry stays
// current. The accumulated volumes start again from the work's origin
// chainage. One entry per section boxed, in store order.
std::vector<Cajeo_Seccion> Sec_Tipo_Cajea_Eje(std::int32_t numero, const std::string& tipo = "TL");

}  // namespace vlm::secciones
