#pragma once
// Division of a closed outline into parcels by straight cuts all parallel to
// one direction, plain geometry (no drawing): each cut is placed where the
// area on its starting side reaches its target, by a Newton search on the
// area held inside a bracket (bisection when a step would leave it), with a
// cap on the steps. A cut that crosses the outline more than twice splits a
// parcel into pieces; each piece is a ring of its own.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::parcelas {

struct Vertice_Parcela {
    // Index (0-based) of the outline corner it is, or -1 for a crossing.
    std::int32_t esquina = -1;
    // For a crossing: index into Division::cruces.
    std::int32_t cruce = -1;
};

struct Cruce {
    double X = 0, Y = 0;
    std::int32_t corte = 0;  // 1-based cut number
    std::int32_t lado = 0;   // outline side (corner lado to lado + 1) it lies on
};

struct Division {
    // The parcels in sweep order (the last one is what remains); each ring
    // is open (its first vertex is not repeated), in the outline's turning
    // direction. One parcel may hold several rings (pieces).
    std::vector<std::vector<std::vector<Vertice_Parcela>>> parcelas;
    std::vector<Cruce> cruces;  // in order of creation: by cut, then along the outline
    std::vector<double> areas;  // area of each parcel
    bool completa = true;       // false when a cut could not meet its area
    std::int32_t pasos = 0;     // Newton steps taken in all
};

struct Peticion {
    bool por_area = false;  // false: N equal parts; true: up to N parcels of area A
    std::int32_t N = 2;
    double A = 0;
    // Azimuth (grads, clockwise from north) of the cuts.
    double azimut = 0;
    // true: the parcels start at the side of the outline nearest to the
    // corner (minX, minY) ("De Izquierda a Dcha"); false: (maxX, maxY).
    bool desde_minimo = true;
    std::int32_t tope_pasos = 100;  // Newton steps allowed per cut
    double tolerancia = 1e-7;       // m², the area a cut must meet
};

// Area of an open ring (any turning direction, positive).
double Area_Anillo(const std::vector<double>& xs, const std::vector<double>& ys);

// Divides the outline xs, ys (open ring, at least 3 corners, non-zero area).
// Throws std::invalid_argument for a request that cannot be met at all
// (N below 1, A not above 0, a degenerate outline).
Division Divide(const std::vector<double>& xs, const std::vector<double>& ys, const Peticion& p);

}  // namespace vlm::parcelas
