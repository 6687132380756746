#pragma once
// UTM grid coordinates on the WGS84 ellipsoid and geographic coordinates in
// decimal degrees (east and north positive), by the closed series of
// Coticchia and Surace. Central meridian of a zone: 6 zone - 183 degrees.
// Neither routine changes its inputs, keeps state or throws: a step whose
// arithmetic fails leaves its value at 0 and the rest runs on. A coordinate
// that is not a number or infinite (or a longitude whose zone no 16-bit zone
// number can hold) is no position at all: both results are then kUTM_Sin_Valor
// (a quiet NaN; test with std::isnan), never made-up coordinates.
#include <cstdint>
#include <limits>

inline constexpr double kUTM_Sin_Valor = std::numeric_limits<double>::quiet_NaN();

// UTM to geographic; a negative zone means the southern hemisphere.
void UTM_a_Geo(double X, double Y, double& lambda, double& phi, std::int16_t zona) noexcept;
// Geographic to UTM; zone 0 means the zone of lambda; the hemisphere follows
// the sign of phi (-0.0 counts as north).
void Geo_a_UTM(double lambda, double phi, double& X, double& Y, std::int16_t zona) noexcept;
