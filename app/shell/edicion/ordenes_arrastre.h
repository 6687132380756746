#pragma once
// The commands and mouse steps of the point drag, the polyline move, block
// placement, point elevations and layers, the vertex list, the distance
// report, coordinate labels, the angular dimension and the construction
// table: their dispatcher branches, their rows in the step tables and the
// engine hooks they fill.
namespace vlm {
void Instala_Ordenes_Arrastre();
}
