#pragma once
// UTM on WGS 84 to the millimetre, for the exchange with geographic
// formats (KML): Krüger's series to the sixth order in the third
// flattening, as the geodesy libraries compute it, good to a few nanometres
// inside a zone. The geographic point editor and the KML files both use it;
// the drawing's own conversion (utm.h) keeps its closed series, which strays
// by a centimetre or two.
#include <cstdint>

namespace vlm {

// Grid to longitude and latitude in decimal degrees; a negative zone is the
// southern hemisphere (false northing 10 000 000 m).
void UTM_a_Geo_Precisa(double X, double Y, double& lon, double& lat, std::int16_t zona) noexcept;
// Longitude and latitude to grid in the zone given (0: the longitude's
// own); the hemisphere follows the latitude's sign.
void Geo_a_UTM_Precisa(double lon, double lat, double& X, double& Y, std::int16_t zona) noexcept;
// The zone of a longitude, 1..60.
std::int16_t Huso_de_Longitud(double lon) noexcept;
// The same series in zone `huso` (central meridian 6 huso - 183 degrees, so
// zone 0 lies at -183) with no false northing: a southern latitude gives a
// negative northing.
void Geo_a_TM_Huso(double lon, double lat, int huso, double& X, double& Y) noexcept;

}  // namespace vlm
