#pragma once
// What the linear work in hand has of its parts, read from the drawings
// store: the setting-out plan and the longitudinal drawing by their names,
// the grade line, the typical sections. The code that builds on a part asks
// these first; Obra_Lineal_Falta says which parts are missing.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::roads {

// Polyline n of the current drawing is the axis of the current linear work
// (a work numbered 0 becomes work 1 first).
bool Pol_Es_Eje(std::int32_t n);
// A vertex of polyline n of the current drawing carries a Kv label ("KV="
// in any case); a polyline of one vertex or none never does.
bool Pol_Tiene_KV(std::int32_t n);

// Drawing d of the store is the setting-out plan "Replanteo Eje n" of the
// current axis n (trailing blanks aside).
bool Clo_Es_Replanteo(std::int32_t d);
// Drawing d is the longitudinal drawing "Rasante Eje n"; a drawing still
// under the older name "Rasante Obra Lineal" takes the new one first.
bool Clo_Es_Rasante(std::int32_t d);

// The store index of the longitudinal drawing of the current axis, 0 when
// none. Its first grade line (type -400, 2 vertices or more) gives pol, its
// length in chainage and whether a vertex code carries "Kv"; with no grade
// line the three keep what the caller passed.
std::int32_t Clo_Busca_Rasante(std::int32_t& pol, double& longitud, bool& kv);
// The typical-section grade lines (type -500, 4 vertices or more, in
// "SECCION" drawings) of the whole store: their count, and the name of the
// drawing of each, in store order (a drawing with two is named twice).
std::int32_t Clo_Secc_Hay();
std::vector<std::string> Secciones_Tipo_Proyecto();
// The work has its setting-out plan, its longitudinal drawing and typical
// sections, and the current drawing is not the setting-out plan.
bool Clo_Hay_Obra();

// Empty when the current work has its axis, its terrain, a grade line and a
// typical section; else the message naming every part missing, one a line.
std::string Obra_Lineal_Falta();

}  // namespace vlm::roads
