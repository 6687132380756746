#pragma once
// The typical sections of an axis brought ready for the box-cut: their
// polylines (-500) given the same number of vertices on each side of the
// axis with temporary filler points ("Ins-" and a number), those points
// removed again, and the grade line of the axis projected onto its
// cross-sections. Each walks the drawings store and leaves current the
// drawing that was current.
#include <cstdint>

namespace vlm::perfiles {
// What the projection did: the grade height written into the sections,
// no grade line found, or a failure (reported).
enum class Proyeccion { Proyectada, Sin_Rasante, Fallo };
}  // namespace vlm::perfiles

// True (-1) when the last equalising found typical sections that differed.
extern std::int16_t Sec_Tipo_Igualadas;

// The grade line of the current axis (the first -400 polyline of the
// longitudinal "Rasante Eje " + axis) gives every cross-section of that axis
// its grade height at the station (header ZTerr), following the vertical
// curves of its Kv codes; the profile keeps it as its only grade line.
// modo: the stations' lines are not drawn (the projection draws none).
// Errors: "Proyecta_Rasante <step>- Error nº ".
vlm::perfiles::Proyeccion Proyecta_Rasante(bool modo);

// Every typical-section polyline ordered left to right and cleared of
// walls; when their left or right vertex counts differ, the shorter ones
// padded with filler points 1 mm apart beside vertex 2 (left) and vertex
// N - 1 (right). Errors: "Sec_Tipo_Iguala_Vertices - Error nº ".
void Sec_Tipo_Iguala_Vertices();

// The filler points (code containing "Ins-") deleted from every
// typical-section drawing; the points the user had selected stay.
// Errors: "Sec_Tipo_Quita_Ins - Error nº ".
void Sec_Tipo_Quita_Ins();
