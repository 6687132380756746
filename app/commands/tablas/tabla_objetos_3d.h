#pragma once
// The dispatcher's branches and mouse steps of the 3D objects: solids and
// walls made from picked polylines, in plan or with the 3D view opened first,
// and buildings from the selected or picked closed polylines.
namespace vlm::ordenes {

void Instala_Ordenes_Objetos_3D();

}  // namespace vlm::ordenes
