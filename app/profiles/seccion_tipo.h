#pragma once
// Typical-section and grade polylines brought into the form the templates
// need: running from left to right, and checked as a template on request.
// The chainage text of the vertical-curve tools.
#include <cstdint>
#include <string>

// Reverses polyline p's vertex list when its first point lies right of its
// last. With comprobar -1 it then checks the template (points on both sides
// of X 0, at least 4 vertices): each failure shows its message and sets p
// to 0. Errors: "Pol_ordena_Izq_Dch - Error nº ".
void Pol_ordena_Izq_Dch(std::int32_t& p, std::int16_t comprobar);
void Pol_ordena_Izq_Dch_Taludes(std::int32_t& p, std::int16_t comprobar);
// Moves the points of vertical walls towards +X, so that no two consecutive
// vertices share an X: after a vertex, up to four that share its X move by
// 3, 6, 9 and 12 mm, pass after pass until none is left; the count moved is
// reported once ("Cajear sección tipo"). A vertex on the wall's own first
// point stays. Errors: "Pol_quita_paderes - Error nº ".
void Pol_quita_paderes(std::int32_t p);

// "PK " + kilometres + "+" + three digits of metres, and the fraction with
// three decimals when there is one (1234.5 gives PK 1+234.500).
std::string Texto_PK(double pk, std::int16_t forma = 0);
