#pragma once
// The painting order of the 3D view: the terrain triangles by depth (near
// ones painted over far ones) and the solids (-71 polylines) among
// themselves. Keys are doubles; the order of equal keys is kept.
namespace vlm::render {

// Set by every new projection; the next paint in 3D sorts and clears it.
extern bool En3D_Ordenar;

// While the projection is lent: triangles by mean height * 100000 minus the
// screen distance / 100 from the screen point of (0, -100), ascending. The
// triangle selection and the per-triangle layers follow their triangles.
// A large model is sorted on threads, to the same order.
void En3d_Sort();
// Solids on layers that are on, by the plan distance from the view's middle
// pixel times (mean height - MinZ + 1); others keep their places.
void En3d_Sort_Solido();
// The triangles back in the order they had when the view opened (the sort
// is the view's painting order, never the model's), when the model shown
// still has as many; then the order is forgotten. Called as the view closes.
void En3D_Orden_Devuelve();
// Forgets that order: a view opened anew starts from the model as it is.
void En3D_Orden_Olvida();
// The paint's step: both sorts when the view is shown and a projection is new.
void En3D_Ordena_Si_Toca();

}  // namespace vlm::render
