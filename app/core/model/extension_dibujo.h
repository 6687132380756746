#pragma once
// Where a stored drawing's entities lie. A drawing's stored view (Pr.Zm) is
// the view it was last shown in: the drawings the program makes (sections,
// longitudinals, formats) and the shipped templates store it empty until
// they are opened, so nothing that means "where the drawing is" may read it.
#include "types/records.h"

struct Caja_Dibujo {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    double MinZ = 0, MaxZ = 0;  // of what counted with a height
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

// The extent itself, what the drawing shows counted once for the zoom and
// the printed sheets alike, is vlm::render::Extension_Dibujo
// (app/render/vista_planta.h): it needs the curves of the arc and circle
// records, the blocks and the photo, which this layer does not hold.
