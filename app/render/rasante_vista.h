#pragma once
// The grade-line part of the polyline drawing. A polyline whose code marks
// it as having parabolic vertical curves (-2) gets its curves computed from
// its vertices' "Kv=" codes and drawn over it in red, 4 pixels wide; grade
// lines (-400, -2) get leader labels at their vertices (thinned to one per
// 135 pixels) and at their curves' tangent points, and every segment longer
// than 54 pixels its grade in percent, as grade alignments (-401) do. The
// labels go through text record 0 and are not stored.

namespace vlm::render {
// Fills the polyline painter's grade-line hook.
void Instala_Rasante_Vista();
}  // namespace vlm::render
