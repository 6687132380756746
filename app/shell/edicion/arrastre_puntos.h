#pragma once
// Moving existing geometry with the mouse and placing blocks: the drag of
// one point with the triangles and polyline segments that use it, the move
// of a whole polyline by two clicks, a block reference made at a click and
// the insertion mark of a block being inserted.
//
// A drag never redraws the drawing per pointer move: its start draws the
// affected entities once in the background colour, keeps that picture, and
// every move puts the picture back and draws only the listed entities at
// their new places. The polyline move does the same once its first point is
// taken.
#include <cstdint>
#include <string>
#include <vector>

struct t_Arrastre {
    std::int32_t Arrastre_Punto = 0;   // the point being dragged; 0 none
    double Punto_X0 = 0, Punto_Y0 = 0;  // its place before the drag, for a cancel
    std::int32_t Arrastre_Bloque = 0;  // 1: the dragged point inserts a block
    // Lists of the drag, rebuilt by every Entidades_Mover (0-based here;
    // the counts are their sizes).
    std::vector<std::int32_t> Arrastre_Tri;  // triangles with the point as a vertex
    std::vector<std::int32_t> Arrastre_Pol;  // polylines redrawn whole
    std::vector<std::int32_t> Arrastre_SegA, Arrastre_SegB;  // segments: first and second point
    std::vector<std::int16_t> Arrastre_SegCapa;              // the segment's polyline's layer
    // The polyline move.
    std::int32_t Pol_Movida = 0;
    std::vector<double> Pol_Movida_X, Pol_Movida_Y;  // vertex k at element k - 1
    bool Pol_Movida_Fondo = false;  // its background picture is kept: moves redraw only it
    // Block insertion.
    std::string Bloque_Codigo;  // "**name[/scale[/rotation]]" given to the block point
    double Bloque_Previa_X = 0, Bloque_Previa_Y = 0;
};
extern t_Arrastre Arrastre;

// The point under (X, Y) (or the selected vertex or point marked under the
// pointer, which the grip move passes with 0, 0) starts moving: step
// "MoverPunto", then Mover_1P. The two marks are cleared in every case.
void Pto_cercano_Mover(double X, double Y);
// The move of point a starts: undo level, the pair at the point, step
// "seleccion_mover_Pto", the drag prepared. Nothing for a point beyond
// the drawing.
void Mover_1P(std::int32_t a);
// The drag lists of point a, the erase pass and the kept background.
void Entidades_Mover(std::int32_t a);
// One pointer move of the drag: the point to (X, Y), the background put
// back and the listed entities (and the point's block) drawn.
void Arrastre_Mueve(double X, double Y);

// The polyline move: step "Muevela_Poli" on polyline pol, its vertices kept.
void Pol_Mover_Inicia(std::int32_t pol);
// The first point was taken: the polyline and what hangs on its points are
// drawn in the background colour and the picture kept.
void Pol_Mover_Fondo();
// Every vertex point of Pol_Movida at its start position plus the pair's
// offset (X2 - X1, Y2 - Y1); elevations stay. fin -1 redraws and ends the
// command; 0 only shows the move.
void Pol_Mover_Haz(std::int16_t fin);

// A block reference point at (X, Y) (at the nearest point's exact position
// when one is near) with code Bloque_Codigo on the layer "Formatos"; the
// command ends.
void Bloque_Inserta_Punto(double X, double Y);
// Point slot 0 becomes the insertion mark "Bloque" at (X, Y); the command ends.
void Bloque_Marca_Insercion(double X, double Y);

namespace vlm {
// The cancel's share: the dragged point and its block mark back to 0; the
// snap's indexes learn the points moved.
void Arrastre_Anula();
// A drag given up: the dragged point (with `punto`) and a polyline being
// moved back at the places they had when the drag began.
void Arrastre_Repon(bool punto);
void Arrastre_Reinicia();
}  // namespace vlm
