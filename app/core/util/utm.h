#pragma once
// UTM grid coordinates on the WGS84 ellipsoid and geographic coordinates in
// decimal degrees (east and north positive), by the closed series of
// Coticchia and Surace. Central meridian of a zone: 6 zone - 183 degrees.
// Neither routine changes its inputs, keeps state or throws: a step whose
// arithmetic fails leaves its value at 0 and the rest runs on.
#include <cstdint>

// UTM to geographic; a negative zone means the southern hemisphere.
void UTM_a_Geo(double X, double Y, double& lambda, double& phi, std::int16_t zona) noexcept;
// Geographic to UTM; zone 0 means the zone of lambda; the hemisphere follows
// the sign of phi (-0.0 counts as north).
void Geo_a_UTM(double lambda, double phi, double& X, double& Y, std::int16_t zona) noexcept;
