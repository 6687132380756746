#pragma once
// The DXF exports of the program: the current drawing (commands 1411 2D and
// 1412 3D) with its points, polylines, circles and arcs, contours,
// triangles, texts, blocks and slope arrows, and the quick profile (the
// profile window's "DXF" key). The DXF library forms every group and owns
// the file; this side chooses what goes, in which order, and leaves the
// project as it found it.
#include <cstdint>
#include <string>

namespace vlm::dxf_exporta {

// The save dialog "Guardar DXF:" from the last DXF folder; "" when cancelled.
std::string Elige_Dxf();

// Centre, radius and DXF angles (degrees counter-clockwise from east, of the
// first and third point) of the circle through three points; points on a
// line give centre (0, 0), radius 100000 and the angles as they were.
void Arco_3P_Dxf(double& xc, double& yc, double x1, double y1, double x2, double y2, double x3, double y3, double& r,
                 double& ang1, double& ang2);

// The current drawing written as a DXF file; TresD is the caller's first
// choice and comes back as the window's.
void DXF_exporta(bool& TresD);

// The quick profile as one polyline, chainage along X and height along Y.
void DXF_exporta_Perfil();

void Instala_Ordenes_Dxf();

}  // namespace vlm::dxf_exporta
