#pragma once
// The terrain modified by the linear works: a copy of the current plan (the
// surveyed ground) into which the setting-out plans of the axes ("Replanteo
// Eje " + axis: the finished road as points, break lines and terrain model)
// are merged, each cut in along its perimeter, so that the result holds the
// ground outside the works and the design inside them, with its own terrain
// model and contours. The result has no axis of its own: the axis polylines
// it copied (types -3098 to -3000) become plain ones.
namespace vlm::movimiento {

// The current axis's setting-out plan merged into a copy of the current plan
// drawing, kept as "Terreno Modificado Eje " + axis (replaced in place when
// it exists, else appended) and left current. Without a setting-out plan of
// the axis, or outside a plan drawing, it says so and changes nothing.
// Clears the linear works' modified-terrain request.
// Errors: "Clo_Modificado - Error nº ".
void Clo_Modificado();

// Every setting-out plan of the store merged, in store order, into one copy
// of the current plan drawing, kept as "Terreno Modificado Ejes" and left
// current. Nothing, and nothing said, when the current drawing holds no
// axis polyline of the current axis.
// Errors: "Clo_Modificados - Error nº ".
void Clo_Modificados();

// Registers 5113 (the linear works' earthworks, then the modified terrain
// when its dialog asked for it) and 5181 (the modified terrain of all axes).
void Instala_Ordenes_Terreno_Modificado();

}  // namespace vlm::movimiento
