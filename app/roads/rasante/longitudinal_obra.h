#pragma once
// The longitudinal drawing "Rasante Eje n" of the current linear work,
// rebuilt from its cross-sections: chainage along X, height along Y; the
// terrain line, the grade line (in earthwork mode), the singular points with
// their names, the cuts of 3D solids, a kept grade alignment and, under the
// profile, the superelevation and curvature diagrams. Eight fixed layers.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::roads {

// A cut of a 3D solid along the axis (chainage, height of its two ends).
struct Corte_Solido {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::int32_t Color = 0;
};

// What the linear work in hand runs as: earthwork mode shows the grade line
// and the superelevation; the solid cuts the longitudinal solid cut left;
// the typical-sections work file to load (its full path and name) and the
// gallery file last chosen for the work; the modified terrain asked for in
// the earthwork dialog, done and cleared after the earthworks.
struct T_Modo_Obra {
    bool Cubica = false;
    bool Terreno_Modificado = false;
    std::vector<Corte_Solido> Cortes;
    std::string Seccion_Tipo_Fichero, Seccion_Tipo_Nombre, Seccion_Tipo_Elegida;
};
T_Modo_Obra& Modo_Obra();

// Rebuilds the longitudinal drawing in the store (appended when missing;
// the view is fitted when it is first shown). Nothing while no axis is
// computed or the axis has no cross-section. The sections are taken in
// chainage order. The store index of the drawing, 0 when nothing was done.
std::int32_t Clo_Crea_Lon_Rasante();

}  // namespace vlm::roads
