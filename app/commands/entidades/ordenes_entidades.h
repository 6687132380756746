#pragma once
// The entity editing commands of the main window that have no table of their
// own subject: the point commands (codes 2132, names 2135, station marks
// 2136, increments 2117 and 2118, deletion by elevations 2128, survey bases
// 2119), the polyline vertex commands (joining 2237, a vertex at an end
// 2236, a vertex in a segment 2235, deleting a segment 2222), the kind and
// crossing commands on a picked polyline (crossing points 3161, arc 2255,
// circle 2254, circular fit 2256, hatches 3072 to 3077, fill 3071), the
// area and perimeter labels (2525, 2526, 2527, 5301, 2538), the text
// commands (the dialog 2342, deleting 2361, 2362, 2363, scaling 2381, moving 2371, turning
// 2372, stretching 2373 and their second-group codes, mirroring 2574, 2575, aligning 2576, 2577), with the click steps
// they run, the fixed zoom window 1816, the ESRI ASCII grid import (1314
// whole, 1315 limited by a polyline), contour lines to polylines 2742 and
// their report 2741, and the text pick under the mouse.
namespace vlm::ordenes {

// Called once at start-up by the composition root, after the engine.
void Instala_Ordenes_Entidades();

}  // namespace vlm::ordenes
