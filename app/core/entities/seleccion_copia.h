#pragma once
// Moving, copying and mirroring the selection of the current drawing: the
// points the selection carries (the selected points and every vertex of a
// selected polyline, each once) and the selected texts. The move and the
// copy go by the drag displacement (Insercion.X, Insercion.Y, set by the
// preview or by the click). Polylines and triangles follow their points by
// index.
#include <cstdint>
#include <string>
#include <vector>

// Marks the points the selection carries; count grows by their number. The
// mark of a point is the number its copy will take (point count + k, in
// index order), 0 unmarked; element 0 unused.
void Marca_seleccion_puntos_y_Pol(std::int32_t& count);
const std::vector<std::int32_t>& Marcas_Seleccion();
// Every mark cleared (after the points were moved).
void Marcas_Seleccion_Vacia();

// Appends a copy of the marked points (empty name, same z, code and layer),
// of the selected polylines (on the copies of their vertices, colour by
// layer) and of the selected texts, displaced; the displacement becomes 0.
// Errors: "Copiar_seleccion_ya - Error nº ".
void Copiar_seleccion_ya();
// Displaces the marked points and the selected texts, then ends the command
// keeping the selection (the displacement becomes 0). A failing step is
// skipped.
void Mover_seleccion_ya();

// Mirrors the selection about an axis: empty modo, the line (X, Y)-(X2, Y2)
// (the two clicks); "X" / "Y" the vertical / horizontal line through
// (X, Y); "XP" / "YP" the same, the mirrored copies then raised by the slope
// in percent asked ("Indica la pendiente(%) de la simetria en X" / "indica
// ... en Y"; an empty answer ends it). With copia a copy stays where the
// selection was: with an empty modo the selection itself is mirrored, with
// an axis mode the copies are. An axis of two equal points changes nothing.
// The selected texts' reference points are mirrored in every mode. Errors:
// "Simetria_seleccion " + modo + " - Error nº ".
void Simetria_seleccion(bool copia, const std::string& modo, double X, double Y, double X2 = 0, double Y2 = 0);

// Merges each of the given points that lies on another point (X, Y and Z
// within `tolerancia`) into that point: polylines and triangles take the
// point that stays and the merged one is deleted. Only these points can go;
// the drawing's other repeated points and the user's settings of the
// repeated-point clean-up are left as they are. Returns how many went.
std::int32_t Une_Puntos_Repetidos(const std::vector<std::int32_t>& puntos, double tolerancia);

// The rotation of the selection about a centre: the working copy of the
// carried points' and the selected texts' coordinates is kept first, then
// each call turns them from that copy by the angle between the direction to
// the start point (Xs, Ys) and the direction to (X, Y), draws the preview
// over the saved picture and puts the kept coordinates back, so a cancelled
// turn leaves the drawing as it was; with `fin` the last angle is applied for
// good (positions and the texts' angles) and the copy goes.
void Seleccion_Memoriza(double Xc, double Yc, double Xs, double Ys);
void Seleccion_girar(double X, double Y, bool fin);
