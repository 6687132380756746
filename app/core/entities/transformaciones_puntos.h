#pragma once
// The drawing's points transformed by numbers typed in a property list:
// everything scaled about a base point, a range of points turned about a
// base point, the drawing stretched in Y, a range of points translated, and
// everything translated so that a base point lands on given coordinates.
// Polylines and triangles follow their points; each says below what happens
// to the texts. A cancelled dialog changes nothing.
#include <cstdint>
#include <string>
#include <vector>

// "Escalar todo:": factor (0 does nothing), base X, Y, Z; every point and
// text scaled about the base (z becomes factor · (z − Z)), text heights too.
void Escala_puntos_propiedades();
// "Giro de Puntos:": the points from "Nº Inical:" to "Nº Final:" (bounded to
// the drawing) turned about the base by the angle (grads, clockwise); every
// text turned too, its angle with it.
void Giro_puntos_propiedades();
// "Escalar en Y:": every Y (points and texts) becomes a · (Y − lowest Y),
// text heights a times; a of 0 does nothing.
void Escalar_en_Y();
// "Traslación de Puntos:": the range of points moved by the increments;
// texts stay.
void Traslación_puntos_propiedades();
// "Traslación Seleccion:": the points the selection carries (each once) and
// the selected texts moved by the increments; the command then ends, the
// selection cleared. Nothing selected: its message and no dialog.
void Translación_Sel_puntos();
// "Quitar Deformacion en Y:": the Y stretch d taken off (every Y becomes
// (Y − lowest Y) / d, text heights too), then everything moved so that point
// `indice` lands on the true X, Y typed (not when within 0.001 m). A d of 0
// is reported and changes nothing.
void Quitar_Deformacion_Y(std::int32_t indice);
// "Traslación Forzada a un Punto:": the base (point `indice`, or a position
// picked away from any point when below 1, at X, Y, Z) goes to the typed
// coordinates, every point and text with it.
void Translación_Forzada(std::int32_t indice, double X, double Y, double Z);

// Every point renumbered in ascending order of its "X", "Y" or "Z", its name,
// code, description and layer with it; polyline vertices and triangle
// corners renumbered so they join the same places. Unless `callado`, says
// "Puntos ordenados correctamente en " and the key. Another key is an error,
// reported, with nothing changed.
void ordenar_puntos(const std::string& clave, bool callado);
// The order ordenar_puntos(clave) gives points whose key is v[1..n]:
// orden[i] (sized n + 1) the former number of the point that goes to i.
// Made on workers under the same busy state, with the window's events let
// through and Esc asking the same question; false, orden unset, when
// stopped. For points not yet in the drawing, built once in their order.
bool Orden_de_Puntos(const std::string& clave, const double* v, std::int32_t n, std::vector<std::int32_t>& orden);
// X and Y, or Y and Z, exchanged in every point.
void CambiarY_por_X();
void CambiarY_por_Z();
