#pragma once
// Area and perimeter labels of polylines: one picked closed polyline, or
// every closed polyline of the layers that are on (numbered S1, S2 ...).
#include <cstdint>
#include <string>

// Labels polyline p with the label kind ("S", "P", "SP", "3D") at the height
// the dialog gives, proposing its shortest side / 20.
void Acotar_Poli_Una(std::int32_t p, const std::string& tipo);
// Labels the selected polylines, or else the closed ones of area above 0 on
// layers that are on after `inicio`, numbered in list order; `alto` 0 asks
// the height ("Auto") and redraws, a caller's height is used as given.
void Acotar_Poli_Todas(std::int32_t inicio, double direccion, double alto);

namespace vlm {
// The proposed label height of polyline p: its shortest plan side / 20 with
// two decimals; 0 when p has fewer than 2 vertices.
double Altura_Propuesta_Rotulo(std::int32_t p);
}  // namespace vlm
