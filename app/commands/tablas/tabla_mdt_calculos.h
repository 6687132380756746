#pragma once
// The dispatcher's branches and mouse steps of the terrain computations:
// the model's perimeter, its orders, deleting triangles by a polyline,
// inserting points and draping polylines, the maximum-slope line, the
// stockpile, deleting 3D objects and the stake-out report.
namespace vlm::ordenes {

void Instala_Ordenes_MDT_Calculos();

}  // namespace vlm::ordenes
