#pragma once
// The properties dialog of one polyline: its number, kind, vertices, plan
// area and perimeters, layer, colour and open or closed state, with the
// kind, layer, colour and state changed on acceptance and its points
// optionally moved to its layer.
#include <cstdint>

// Shows the dialog for polyline p and applies what the user accepted; the
// caller redraws. A kind the list does not name (axes of linear works,
// platforms, pipes, 3D solids) is kept unless the user picks another.
void Propiedades_Polilíneas1(std::int32_t& p);
// n: the vertex entries of p whose point lies on another layer than p's
// (an entry counts each time it occurs). No polylines: n is left alone.
void Poli_estan_Puntos_a_su_Capa(std::int32_t p, std::int32_t& n);
// The points of p's vertices go to p's layer.
void Poli_Puntos_a_su_Capa(std::int32_t p);

namespace vlm {
// Plan area (absolute), horizontal and 3D perimeter along the vertex list;
// all 0 for fewer than 3 vertex entries.
void Polilinea_Superficie_Perimetros(std::int32_t p, double& area, double& horizontal, double& geometrico);
// The list position (1..12) of the kinds list that a type code opens with.
std::int32_t Posicion_Tipo_Polilinea(std::int32_t codigo);
}  // namespace vlm
