#pragma once
// The side dimensions of one polyline: the plan length of every side, the
// azimuth of every side and the angle and point name at every inner vertex
// (every vertex of a closed polyline) as they are asked for, and for a
// closed polyline its plan area. Settings read: "Velmora Acotar Pol"
// ("Azimut", "Angulo", "1" is on).
#include <cstdint>
#include <string>

// Appends the layers "Polig_lados" (yellow) and "Polig_Angulos" (red), one
// more pair on every run, and the label texts on them; the current layer is
// left on the last of the two used. `todas` turns azimuths and angles on
// without reading the settings. A height of 0 becomes the shortest side / 15
// and is written back. A polyline beyond the count does nothing; one of
// fewer than three vertices says "Solo hay dos vertices". Angle labels are
// texts of type "8" (the arc from point 2 through the vertex's bisector,
// point 3). `nombre`, when not empty, numbers the area label.
// Errors: "Acotar Pol- Error nº ".
void Acotar_Pol(std::int32_t pol, double& alto, bool todas, const std::string& nombre);
