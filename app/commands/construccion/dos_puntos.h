#pragma once
// The two-point input of the interactive commands (each click of a pair
// taken into Dos_Ptos, the pair ended with its final segment) and the small
// routines of the steps that work on a polyline's end or on a picked
// segment (which end is nearer, the order of a segment's ends).
#include <cstdint>

namespace vlm::ordenes {

// The polyline and segment state of the join, extend and triangle steps.
struct Extremos_Pol {
    std::int32_t Pol_Activa = 0;       // the polyline picked first
    std::int16_t Pol_Extremo[2] = {0, 0};  // [0] -1: its first vertex is the end used; 0 its last
    std::int16_t Goma_Doble = 0;       // 1 once the triangle being created has two points
    std::int32_t Seg_Ini = 0, Seg_Fin = 0;  // vertex positions of the picked segment
    std::int32_t Seg_Pto1 = 0, Seg_Pto2 = 0, Seg_Pto1_Fijo = 0, Seg_Pto2_Fijo = 0;
};
Extremos_Pol& extremos();
void Extremos_Reinicia();

// Fills the engine's Dos_puntos_inicia hook (the plain pair otherwise).
void Instala_Dos_Puntos();

}  // namespace vlm::ordenes

// Takes one point of the pair at world (X, Y): -1 when it completed the
// pair, 0 when it was a first point (or on an error). A point of the pair is
// the snapped existing point, else a new point while point creation is on,
// else the free position (point number 0).
int Dos_puntos_inicia(double X, double Y);
// Ends a pair: Borrar -1 erases the rubber line (exclusive-or) and clears
// ON; 0 draws the final segment, only while a pair is open and the input
// runs.
void Dos_puntos_haz(int Borrar);
// Pol_Extremo[0] for Pol_Activa: -1 when (X, Y) is nearer its first vertex
// than its last; equal distances give the last.
void Pol_Extremo_Cercano(double X, double Y);
// Seg_Ini becomes the end of the segment nearer to (X, Y); equal distances
// keep the order.
void Vertices_Ordena_Cercania(std::int32_t pol, double X, double Y);
