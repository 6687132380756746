#pragma once
// The polyline windows of Vlm4_Pol_edit (the focus window and the vertex
// editor) as the main window's polyline tool window: opened on the drawing's
// points, their events answered by the focusing handlers (enfoque.h). Also
// the commands that start them by a click on a polyline (2242 focus, 2241
// vertex editor).
namespace vlm::cercania {

void Instala_Editor_Polilineas();

}  // namespace vlm::cercania
