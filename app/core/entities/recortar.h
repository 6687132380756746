#pragma once
// Clipping by a closed polyline: every other polyline on a layer that is on
// is cut where it crosses the clipping polyline and keeps only its stretches
// outside; the points inside (on layers that are on, not the clipping
// polyline's own vertices) are deleted; each crossing is a point of the
// drawing ("Rec", "Recortado" when new) that the clipping polyline then
// passes through.
//
// Each stretch between crossings is kept or dropped by its own midpoint; a
// stretch along the outline (its ends and midpoint within 5 mm of one edge)
// goes with the inside, and a polyline that meets the outline with nothing
// outside goes whole.
//
// One run keeps its own sets of crossing points and of points to delete: no
// existing point's code or description changes. Crossings are decided by the
// geometry library's exact predicates; inside tests use one centimetre grid
// with its origin at the clipping polyline's first vertex, in 64 bits, for
// the points and for the stretches that end at a point it deletes; a
// stretch whose ends both stay is decided exactly (non-zero winding). The clipping polyline's edges and the
// drawing's points are filed in grids once per run, so each segment and each
// crossing looks only at what lies near it. An abort puts the drawing back
// as it was before the run.
#include <cstdint>
#include <vector>

#include "types/varray.h"

namespace vlm {

// A crossing of segment A-B with the polyline X(1..n), Y(1..n) (Z heights
// along the polyline), at parameter t of A-B, on polyline edge `lado`
// (from vertex lado to lado + 1).
struct Cruce_Pol {
    double X = 0, Y = 0, Z = 0, t = 0;
    std::int32_t lado = 0;
};

// The crossings of A-B with the edges of a polyline, from A, a crossing
// within `fusion` (in X and in Y) of the previous one dropped. A crossing
// within 0.01 of an end of A-B is that end. Exact decision, parametric point.
class Aristas_Rejilla {
public:
    Aristas_Rejilla(const std::vector<double>& X, const std::vector<double>& Y, const std::vector<double>& Z);
    std::vector<Cruce_Pol> Cortes(double X1, double Y1, double X2, double Y2, double fusion) const;
    std::size_t Lados() const { return x_.empty() ? 0 : x_.size() - 1; }
    // True when (X, Y) lies within `tol` of some edge.
    bool Cerca(double X, double Y, double tol) const;
    // True when one edge lies within `tol` of A, of B and of their midpoint:
    // the stretch A-B runs along that edge. Two edges meeting at a vertex
    // are not one: a short stretch across the vertex is no stretch along.
    bool A_lo_Largo(double X1, double Y1, double X2, double Y2, double tol) const;
    // Where (X, Y) lies in the ring of the edges (closed back to the first
    // vertex) by the non-zero winding rule, decided exactly: 0 outside,
    // 1 inside, 2 on an edge.
    int Dentro(double X, double Y) const;

private:
    std::vector<double> x_, y_, z_;
    double x0_ = 0, y0_ = 0, celda_ = 1;
    std::int32_t nx_ = 1, ny_ = 1;
    std::vector<std::uint32_t> inicio_, lados_;
    mutable std::vector<std::uint32_t> marca_;
    mutable std::uint32_t sello_ = 0;
};

}  // namespace vlm

// Clips by polyline `pol` (plan, or with tres_d the 3D variant: crossing
// heights from the clipping polyline, the cut polyline's vertices on the
// boundary reused). On return `pol` holds the number of polylines; the
// clipping polyline's own new index goes to `recortadora` when given.
// Not closed: "La polilinea nº <n> no está cerrada " and nothing changes.
void Recorta_Elimina_Interior_Pol(std::int32_t& pol, bool tres_d, std::int32_t* recortadora = nullptr);
// True when (X, Y) lies inside the closed polyline pol (outline included).
bool Pto_Dentro_de_Pol(double X, double Y, std::int32_t pol);
// Command 5401's worker: clips by p and redraws.
void Poli_Recorta(std::int32_t p);

// ---- Trimming at a cutting polyline -------------------------------------------------

// True when point q is a vertex of a polyline other than pol.
bool Punto_en_Otra_Polilinea(std::int32_t pol, std::int32_t q);
// Trims polyline P at cutting polyline B around the pick (X, Y) on P's
// segment from vertex s to s + 1: the part between the crossings nearest to
// the pick on either side goes (or from the one crossing to P's end), each
// crossing becomes a new point, and crossings on both sides split P in two.
// Points of dropped vertices that nothing else uses are deleted. B never
// changes.
void Recortar(std::int32_t B, std::int32_t P, double X, double Y, std::int32_t s);

// ---- Regions from lines --------------------------------------------------------------

// Makes the closed region polyline (type -54, current layer) of the face of
// the visible polylines' lines that holds (X, Y): points at the same place
// are one node, the lines are split where they cross, touch or overlap (a
// stretch drawn twice is one edge), dangling ends and bridges are left out, and the face
// is walked edge by edge (the bounded face of the arrangement, as a
// polygonizer gives it). A figure inside touching the outline at one point
// is walked into and out of there, so the region's one ring leaves it out;
// a figure inside apart from the outline is no part of it. Crossing points made for the
// search stay only when the region uses them (they get the code "X");
// existing points keep their codes. Returns the new polyline, 0 when no
// closed region holds the point ("No encuentro una región cerrada desde el
// punto indicado").
std::int32_t Contorno(double X, double Y);
