#pragma once
// Points made by clicks while a construction runs (point creation, the
// vertices of a polyline being built), and their removal on undo, delete
// and cancel.
//
// The construction keeps the list of the points it made, with the position
// each one was made at; a point is removed only when it is the drawing's
// last point and is in that list for the polyline being built. Nothing is
// written into the points' saved information text, so a saved drawing
// carries no construction marks and a point another construction made, or
// one that was loaded, is never taken.
#include <cstdint>
#include <vector>

namespace vlm::ordenes {

struct Punto_Hecho {
    std::int32_t n = 0;     // point number when made
    std::int32_t pol = 0;   // the polyline it was made for (Pol_Actual)
    double X = 0, Y = 0;    // where it was made: a renumbered slot no longer matches
};

struct Construccion_Puntos {
    // The polyline being built; 0 none. A point made while it is 0 sets it
    // to the number of polylines plus one.
    std::int32_t Pol_Actual = 0;
    std::vector<Punto_Hecho> Hechos;
};

Construccion_Puntos& construccion();
// The construction ends: its list goes, Pol_Actual back to 0.
void Construccion_Reinicia();
// True when point n is the drawing's last point and was made by the
// running construction for Pol_Actual.
bool Punto_De_Construccion(std::int32_t n);

// Fills the engine's Puntos_crear hook when it is empty.
void Instala_Puntos_Construccion();

}  // namespace vlm::ordenes

// Makes one point at (X, Y) on the current layer (switched on if off; 0 or
// beyond the layers becomes the last layer) with the elevation of
// Pto_Cerno.Tipo_Z (0 zero, 1 the fixed z, 2 asked with the last answer as
// default, a cancel keeping it, 3 the terrain model's height, 0 outside
// it), draws it and adds it to the construction's list. The flag has no
// effect.
void Puntos_crear(double X, double Y, int flag);
// Removes point n when it is the last point and the construction made it;
// n outside the drawing asks for the points' repair.
void Puntos_quita(std::int32_t n);
// Removes the last point when the construction made it.
void Puntos_quita_ultimo();
// A light grey cross-hair through point n across the drawing area (dotted
// when its layer is on, dash-dot-dot when off); the next redraw removes it.
void Punto_Marca_Cruz(std::int32_t n);
