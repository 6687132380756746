#pragma once
// The polyline vertex editor of Vlm4_Pol_edit as the main window's polyline
// tool window: opened on the drawing's points, its events answered by the
// focusing handlers (enfoque.h). Also the command that starts it by a click
// on a polyline (2241).
namespace vlm::cercania {

void Instala_Editor_Polilineas();

}  // namespace vlm::cercania
