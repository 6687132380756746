#pragma once
// The grade line of the current linear work: the section list (chainage and
// terrain height at the axis of each cross-section), the grade vertex list
// that mirrors the grade polyline (type -400) of the longitudinal drawing
// "Rasante Eje n", the first grade line made when there is none, the check
// of an edited one, and the grade height at any chainage with the parabolic
// vertical curve of each vertex whose text carries "Kv=".
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::roads {

struct T_Rasante_Obra {
    // Sections, in chainage order.
    std::vector<double> Sec_PK, Sec_Z;
    // Grade vertices: chainage, height, text (vertex label with its Kv).
    std::vector<double> Ras_PK, Ras_Z;
    std::vector<std::string> Ras_Texto;
    // Grade height at each station of the computed axis (its samples).
    std::vector<double> Cota_Estacion;
    bool operator==(const T_Rasante_Obra&) const = default;
};

T_Rasante_Obra& Rasante_Obra();
void Rasante_Obra_Reinicia();

// Height at chainage x of the grade line through the vertices: each inner
// vertex whose text reads a Kv above 0 has its parabola (acuerdos_verticales.h),
// straight grades between them, the end grades extended. 0 without vertices.
double Cota_Rasante(const T_Rasante_Obra& r, double x);

// The first grade vertex list from a terrain line (chainages X, heights Z,
// 0-based, chainage order): vertices from the chainage origin every quarter
// of the line's end chainage, one more at the end when the last falls short,
// heights on the terrain, inner ones 2 m up (even) or down (odd); and the
// station heights. Nothing when the work has no typical section or its
// longitudinal drawing already has a grade line.
void Clo_Rasante(const std::vector<double>& X, const std::vector<double>& Z);
// Makes the first grade line when the work has typical sections and a
// longitudinal drawing without one, then rebuilds that drawing.
void Clo_Crea_Rasante();
// Reloads the grade vertex list from the grade line of the longitudinal
// drawing; igual tells whether nothing differed (false without a typical
// section or a grade line; untouched while no axis is computed).
void Clo_Rasante_Comprueba(bool& igual);
// The grade height of every station of the computed axis.
void Rasante_Cotas_Estaciones();

}  // namespace vlm::roads
