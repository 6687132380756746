#pragma once
// The one point-in-polygon test of the main program. Coordinates go to a
// centimetre grid relative to a local origin (the polygon's first corner),
// as 64-bit integers with one rounding rule (nearest, halves to even), and
// the test is the exact non-zero winding rule of the geometry library's
// predicates. Every caller that asks "is this point inside this outline"
// uses it, so two commands never disagree about the same point.
//
// Points on the outline (after rounding) count as inside: the one
// consistent rule for the edge.
#include <cstdint>
#include <string>
#include <vector>

#include "types/varray.h"

namespace vlm {

// Grid value of a coordinate: round((v - origen) * 100), halves to even.
// Throws VbError 6 "Overflow" when the result does not fit in 62 bits
// (including NaN and infinities).
std::int64_t Rejilla_cm(double v, double origen);

// A polygon prepared once on the grid, then probed many times. The sides
// are filed by horizontal bands, so a probe looks only at the sides that
// cross its band (about constant for outlines of ordinary shape, however
// many vertices they have); the answer is the same as the plain winding
// test over every side.
class Poligono_Rejilla {
public:
    Poligono_Rejilla() = default;
    // Corners (xs[i], ys[i]), i = 0..n-1, closed back to the first. The
    // origin is the first corner. Throws like Rejilla_cm.
    Poligono_Rejilla(const double* xs, const double* ys, std::size_t n);
    // Fewer than 3 corners give no region: valido() is false.
    bool valido() const { return x_.size() >= 3; }
    // True when (X, Y) lies inside or on the outline. Throws like Rejilla_cm.
    bool Contiene(double X, double Y) const;
    double X0() const { return x0_; }
    double Y0() const { return y0_; }

private:
    void prepara_bandas();
    std::size_t banda(std::int64_t y) const;

    double x0_ = 0, y0_ = 0;
    std::vector<std::int64_t> x_, y_;
    std::int64_t ymin_ = 0, ymax_ = 0;
    std::size_t nbandas_ = 0;
    std::vector<std::uint32_t> inicio_;  // sides of band b: lados_[inicio_[b] .. inicio_[b + 1])
    std::vector<std::uint32_t> lados_;   // side i joins corner i and corner i + 1 (closing side last)
};

}  // namespace vlm

// True when (Xp, Yp) lies inside the closed polyline Xv(1..nV), Yv(1..nV)
// whose vertex nV repeats vertex 1 (only 1..nV-1 are used), on the grid and
// by the rule of Poligono_Rejilla (callers probing one outline many times
// prepare a Poligono_Rejilla instead). Fallo becomes true (it is never
// cleared) when no region can be made (fewer than 2 corners); two corners
// make an empty one. Either way the result is false. Errors are reported
// ("Pto en Poligono en  - Error nº ") and give false.
bool Pto_en_Poligono(const VArray<double>& Xv, const VArray<double>& Yv, std::int32_t nV, double Xp, double Yp,
                     bool& Fallo);

// Index of the first layer 1..nocap of the current drawing named exactly
// Nombre (case-sensitive), 0 when none. Layer 0 never matches.
std::int32_t Capa_Indice(const std::string& Nombre);
