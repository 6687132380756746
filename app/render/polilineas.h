#pragma once
// The polylines of the current drawing on the plan view, each drawn as its
// type code (element 0 of Ver) says: plain strokes in the layer's style,
// hatched and solid fills, terrain perimeters and islands, grade lines and
// plan axes with their tangent-point marks, arcs and circles given by
// points (also in the 3D view); copied to the PDF page while the output
// runs. Grade lines, typical sections and linear works get their own parts
// from servicios_render().Polilinea_Especial when those renderers are in.
//
// The painter repairs what it cannot draw as written (a layer index outside
// the table, code -700, a circle or arc code with the wrong vertex count, an
// open perimeter, a negative own colour) and otherwise leaves the model as
// it was: vertex counts are never shortened (bad vertices are left out and
// the polylines marked for repair), a highlight keeps the polyline's colour.
#include <cstdint>
#include <vector>

#include "app/core/model/estado.h"
#include "platform/gdi/gdi.h"

// Fills off (command 9202): codes of absolute value 50 to 69 are stroked and
// -71 shows its outline on the view.
extern bool Sin_Rellenos;
// A raster photo is shown; the photo slider's value widens the strokes.
extern bool Foto_Visible;
extern double SliderFoto;
// Vertices turned into screen points by the last drawing of the polylines.
extern std::int32_t Vertices_Dibujados;

// What the entity move drags: whole polylines; stretched segments (start and
// end point, layer); the base point, whose marker is erased.
extern t_Lista_Sel Arrastre_Polilineas;
struct t_Arrastre_Segmentos {
    std::int32_t n = 0;
    VArray<std::int32_t> Inicio, Fin;
    VArray<std::int16_t> Capa;
};
extern t_Arrastre_Segmentos Arrastre_Segmentos;
extern std::int32_t Arrastre_Punto_Base;

// p > 0: polyline p alone (1..NoPoli, else nothing); p < 0: polyline -p
// highlighted in white, 3 pixels wide. p = 0: Tipo 0 every polyline on a
// shown layer with two vertices or more; 3 the selected polylines (stops when
// an abort is asked); -3, -1, 1 the moving preview of a drag, 2 its erasing
// pass; any other only the closing vertex marks.
void Dibuja_Polilinea1(vlm::platform::Superficie& draw, std::int16_t Tipo, std::int32_t p);

namespace vlm::render {
// The screen points of polyline `pol` of the current drawing (number i), with
// the display offset: vertices naming no point are left out; a vertex
// beyond 32000 pixels is pulled back along its segment to 32000 pixels from
// its visible neighbour and then clamped. Returns the count and leaves
// `puntos` that long (its capacity is kept, so one buffer serves every
// polyline). A zero view scale leaves `puntos` as it was and returns 0.
std::int32_t Pol_Saca(const udt_Conexion& pol, std::vector<vlm::platform::POINTAPI>& puntos, std::int32_t i = 0);
// The same over the points of another point table (the block buffer).
std::int32_t Pol_Saca_de(const u_Puntos& P, const udt_Conexion& pol, std::vector<vlm::platform::POINTAPI>& puntos);

// Installs the polyline painters: servicio_vista().Dibuja_Polilinea1 and the
// block buffer's polylines (servicios_render().Dibuja_Polilinea_Bloque).
void Instala_Polilineas();
}  // namespace vlm::render
