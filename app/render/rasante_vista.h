#pragma once
// The grade-line part of the polyline drawing: a polyline whose code marks
// it as having parabolic vertical curves (-2) gets its curves computed from
// its vertices' "Kv=" codes and drawn over it in red, 4 pixels wide.

namespace vlm::render {
// Fills the polyline painter's grade-line hook.
void Instala_Rasante_Vista();
}  // namespace vlm::render
