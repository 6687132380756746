#pragma once
// The terrain-model triangles on a drawing surface: filled by the display
// style (one fixed colour, earthwork classes, height classes, optionally
// shaded by tilt) and by the layer of the enclosing closed polyline, and as
// the wireframe of their edges. Both work on all triangles (mode 0) or on the
// drag's list (mode 1 draws, 2 erases in the background colour), add the
// display offset (Insercion) to every point, skip triangles lying wholly more
// than 50 pixels beyond an edge of the surface (except during the PDF output,
// to which every fill and stroke is repeated) and outside the clipping box.
// A triangle whose vertices are not points of the drawing is skipped and the
// model marked for repair; the drawing goes on.
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "types/varray.h"

namespace vlm::render {

// The renderer's shared state of the triangle drawing.
struct t_Triangulos_Vista {
    bool MDT_Color_Pol = false;            // colour by the layer of the enclosing polyline
    bool MDT_Color_Pol_Recalcula = false;  // the triangle layers must be computed again
    std::int32_t Tri_Lista_N = 0;          // triangles of modes 1 and 2: Tri_Lista(1..N)
    VArray<std::int32_t> Tri_Lista;
    bool Tri_Color_Guardar = false;        // record the colours for the CAD export
    VArray<std::int32_t> Tri_Color_Export, Tri_Color_Capa;  // 0..NoTri
    bool MDT_Sombreado = false;            // shade the style colours by tilt
};
extern t_Triangulos_Vista Triangulos_Vista;

// The clipping box of the terrain-model display (set by the box command).
struct t_Caja_Recorte {
    bool Activa = false;
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, MinZ = 0, MaxZ = 0;
};
extern t_Caja_Recorte Caja_Recorte;

// Both back to start (tests).
void Triangulos_Vista_Reinicia();

// Filled triangles. NumPolCerradas receives the number of area polylines when
// the triangle layers are computed in this call. Failures are reported as
// "Dibuja Triangulos  - Error nº ...".
void Dibuja_Triangulos(platform::Superficie& caja, std::int32_t& NumPolCerradas, std::int16_t Modo);
// The edges, in ColorTriangulos (light green when unset); an edge shared by
// two triangles is drawn once.
void Dibuja_Triangulos_Lineas(platform::Superficie& caja, std::int16_t Modo);

}  // namespace vlm::render
