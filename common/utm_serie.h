#pragma once
// The closed transverse Mercator series of Coticchia and Surace on one
// ellipsoid (second eccentricity, meridian arc in J2, J4, J6), as the
// system's UTM routines compute it. Scale 0.9996 on the central meridian
// 6 huso - 183 degrees, false easting 500000 m and NO false northing: a
// southern latitude gives a negative northing, and the callers add the
// 10000000 m of the southern hemisphere. `pi` is the value the caller has
// always used for degrees and radians. A step whose arithmetic fails
// (division by zero, overflow, log of 0) leaves 0 and the rest runs on, so
// the results are always finite.
namespace vlm::utm {

struct Elipsoide {
    double a, b;  // semi-major and semi-minor axes, metres
};
inline constexpr Elipsoide kWGS84{6378137.0, 6356752.314245};
inline constexpr Elipsoide kHayford{6378388.0, 6356911.94613};  // International 1924

// Grid (X east, Y north) to longitude and latitude in decimal degrees.
void Serie_a_Geograficas(const Elipsoide& e, double pi, double X, double Y, int huso, double& lon,
                         double& lat) noexcept;
// Longitude and latitude in decimal degrees to grid, in zone `huso`.
void Serie_a_UTM(const Elipsoide& e, double pi, double lon, double lat, int huso, double& X, double& Y) noexcept;

}  // namespace vlm::utm
