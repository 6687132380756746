#pragma once
// Editing of the terrain model and of the points it is built from: triangle
// deletion by point, vertex and line, selections moved between triangles,
// polylines and points, the colouring by closed polylines kept per layer,
// subdivision of long sides, heights taken from texts, the point filter by
// distance, point selection by window and polygon, and the deletion of the
// points inside or outside a polyline.
#include <cstdint>
#include <vector>
#include <string>

// ---- Triangle deletion ----------------------------------------------------

// Removes the triangles using point p and renumbers the indices above it.
void MDT_elimina_con_pto(std::int32_t p);
// Removes the triangles using point p.
void Tri_elimina_por_vertice(std::int32_t p);
// Removes the triangles one of whose sides meets the segment.
void Tri_elimina_por_alineación(double X1, double Y1, double X2, double Y2);

// ---- Selections -------------------------------------------------------------

// The triangle selection becomes the triangles whose sides the line crosses
// (unchanged when none).
void Tri_Cambia_por_Alineación(double X1, double Y1, double X2, double Y2);
// The point selection widened by the vertices of the selected polylines, in
// ascending order, once each (a polyline selection longer than the drawing's
// polylines is dropped instead).
void Sel_añade_Vertices_Pol();
// Adds the points inside (dentro) or outside the rectangle / the rotated
// window, marking them on the drawing area; with a_marcar they go there
// instead, in index order, for the caller to mark (Marca_Puntos_Ventana).
void Selecciona_Puntos_Ventana(double X1, double Y1, double X2, double Y2, bool dentro,
                               std::vector<std::int32_t>* a_marcar = nullptr);
// The window's mark of each point, in turn: a box of half side
// Lado_Marca_Ventana(Dibujo_Actual.Pun.Tamaño), filled with the selection's
// blue and outlined in white; the area is left with the transparent fill.
void Marca_Puntos_Ventana(const std::vector<std::int32_t>& puntos);
std::int32_t Lado_Marca_Ventana(std::int32_t tamaño);
void Selecciona_Puntos_VentanaG(const double (&Xv)[4], const double (&Yv)[4], bool dentro, bool perfil);

// ---- Colouring by closed polylines, per layer -------------------------------

void Tri_desac_por_pol(std::int32_t capa);
void Tri_mira_por_pol(std::int32_t capa);

// Forces the segment between two model points into the model as a break
// line; the contours are dropped (drawn straight from the triangles).
void Calcula_MDT_rotura(std::int32_t Pto1, std::int32_t Pto2);

// ---- Points and model -------------------------------------------------------

// Cuts the sides at least the asked length long at their middle, in passes.
void MDT_Subdidvidir();
// The heights of the points from the texts beside them, at the offset that
// the example point and text show.
void Calcula_Cota(std::int32_t punto, std::int32_t texto);
// Of the active points closer than the distance keeps one; the others are
// deleted or moved to a new layer that is off (a_capa).
void Filtra_Puntos(double distancia, bool a_capa);
// Deletes the points of layers that are on inside (or outside) polyline k,
// keeping its vertices.
void Puntos_Elimina_Interior_Pol(std::int32_t k, bool dentro);

namespace vlm::terreno {

// The part of the heights from texts after the offsets and tolerance are
// known: the number of heights taken.
std::int32_t Cotas_de_Textos(double dx, double dy, double tolerancia);
// The number a height text gives, false when it gives none ("l" prefix,
// "\o\l" prefix or a decimal separator, as the command reads them).
bool Cota_de_Texto(std::string& texto, double& cota);

}  // namespace vlm::terreno
