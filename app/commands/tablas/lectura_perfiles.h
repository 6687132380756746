#pragma once
// Terrain profiles read from text files into new drawings of the project:
// one cross-section drawing per section of a *.tra file (4215), one
// longitudinal drawing from a *.lon file (4216); and the cross-sections of
// the current axis gathered into one plan drawing "Perfiles" of 3D
// polylines (4217); and the terrain longitudinal of the current axis's
// cross-sections written to a *.lon file (4412).

// Asks for a *.tra file and makes its sections; a file with lines that
// cannot be read makes nothing and says which lines.
void Transversales_Lee();
// Asks for a *.lon file and makes its longitudinal drawing.
void Longitudinal_Lee();
// Every cross-section of the current axis as a 3D polyline of a new plan
// drawing: X its offset, Y the section's chainage, Z its height.
void Perfiles_a_3D();
// Writes the chainage and the terrain height at the axis of every
// cross-section of the current axis, in store order, to a chosen *.lon file
// (the file Longitudinal_Lee reads); a file is written whole or not at all.
void Exporta_Lon();
