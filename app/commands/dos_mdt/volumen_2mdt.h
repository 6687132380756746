#pragma once
// The volume between two terrain models from the cross-sections a run of
// "Volumen de dos MDT" has just added: each section's cut and fill areas
// marked in it and written into its header, the average-end volumes, and the
// listing as a new document drawing.
#include <cstdint>

// Measures polylines p1 (initial terrain) and p2 (final terrain) of the
// current section drawing, outlines the cut and the fill on the layers
// "Desmonte" and "Terraplen" (colours of the settings "Color Desmonte" and
// "Color Terraplen" of "Transv. Terreno"; pure red and pure blue when none
// is stored) and labels them "Des= " and
// "Terr= " with text height alto (0 means 2).
void Superf_dos_Pol0(std::int32_t p1, std::int32_t p2, double alto, double& desmonte, double& terraplen);

// Measures the section drawings after store index primero whose header class
// is the active axis; h_planta is the plan label height of the run.
void Volumen_2MDT(std::int32_t primero, double h_planta);
