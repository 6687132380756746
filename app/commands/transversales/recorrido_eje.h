#pragma once
// The stepping of cross-sections along a plan axis and the geometry of each
// section line, apart from the drawing: which distances get a section, where
// a distance lies on the axis, the centre and ends of the section there, and
// how far along the axis a picked spot lies.
//
// Distances are plan lengths along the axis in the walking order (the vertex
// list as the caller gives it, already reversed for an inverted axis);
// azimuths are grads, clockwise from north.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::transversales {

// Two sections closer than this along the axis are one: a rounding remainder
// at the axis end makes no further section.
inline constexpr double kMismaDistancia = 0.001;

struct Punto_Eje {
    double X = 0, Y = 0;
    bool arroba = false;  // its point's code holds "@"
};

// A section along the axis: its distance t, the axis segment that holds it
// (seg: position in the list of the segment's end vertex, 1..n-1 for a list
// indexed from 0), the distance L of that end vertex and the segment's azimuth.
struct Seccion_Eje {
    double t = 0;
    std::size_t seg = 0;
    double L = 0;
    double az = 0;
    bool extra = false;  // a complementary section at an "@" vertex
};

// The sections every `paso` metres from the start, the last one at the axis
// end, plus (with `extras`) one at each vertex after the first whose point is
// marked "@" unless a section already lies there. Extras do not shift the
// spacing. Empty for fewer than two vertices or a spacing that is not above 0.
std::vector<Seccion_Eje> Secciones_Eje(const std::vector<Punto_Eje>& P, double paso, bool extras);

// Where distance t lies on the axis: the first segment of positive length
// whose end reaches t. False when t is negative, beyond the axis end or the
// axis has no length.
bool Situa_en_Eje(const std::vector<Punto_Eje>& P, double t, Seccion_Eje& s);

// The section line: centre on the axis, left end (x1, y1) Izq to the left of
// the walking direction and right end (x2, y2) Dch to its right.
struct Linea_Seccion {
    double Xe = 0, Ye = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
Linea_Seccion Geometria_Seccion(const std::vector<Punto_Eje>& P, const Seccion_Eje& s, double Izq, double Dch);

// The name of the section drawing at chainage pk: "PK " and its chainage text.
std::string Nombre_Seccion(double pk);

// Total plan length of the axis.
double Longitud_Eje(const std::vector<Punto_Eje>& P);

// Distance along the axis (in the order of P) of the foot of (x, y) on the
// segment from vertex k to k + 1 (k from 1), clamped to that segment. A k
// outside the axis gives a negative value.
double Distancia_Proyectada(const std::vector<Punto_Eje>& P, std::int32_t k, double x, double y);

}  // namespace vlm::transversales
