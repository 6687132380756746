#pragma once
// Where a stored drawing's entities lie. A drawing's stored view (Pr.Zm) is
// the view it was last shown in: the drawings the program makes (sections,
// longitudinals, formats) and the shipped templates store it empty until
// they are opened, so nothing that means "where the drawing is" may read it.
#include "types/records.h"

struct Caja_Dibujo {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    bool hay = false;  // the drawing holds something to place
    double ancho() const { return MaxX - MinX; }
    double alto() const { return MaxY - MinY; }
};

#include <array>
#include <utility>

// The corners a text covers: its insertion point, its top (its height along
// its angle) and its end (0.7 of its height per character, square to it).
// The zoom to extents and the drawing's extent take texts by this one box.
std::array<std::pair<double, double>, 3> Esquinas_Texto(const T_Texto& t);

// The box of the record's points (which hold every polyline vertex) and of
// the texts that hold something, each by its corners; read through the
// record's entities, so a lent record gives the current drawing's. Numbers
// that are not finite take no part. Nothing: hay false.
Caja_Dibujo Extension_Dibujo(const u_Velmora1& r);
