#pragma once
// The typical sections of an axis brought ready for the box-cut: their
// polylines (-500) given the same number of vertices on each side of the
// axis with temporary filler points ("Ins-" and a number), those points
// removed again. Each walks the drawings store and leaves current the
// drawing that was current.
#include <cstdint>

// True (-1) when the last equalising found typical sections that differed.
extern std::int16_t Sec_Tipo_Igualadas;

// Every typical-section polyline ordered left to right and cleared of
// walls; when their left or right vertex counts differ, the shorter ones
// padded with filler points 1 mm apart beside vertex 2 (left) and vertex
// N - 1 (right). Errors: "Sec_Tipo_Iguala_Vertices - Error nº ".
void Sec_Tipo_Iguala_Vertices();

// The filler points (code containing "Ins-") deleted from every
// typical-section drawing; the points the user had selected stay.
// Errors: "Sec_Tipo_Quita_Ins - Error nº ".
void Sec_Tipo_Quita_Ins();
