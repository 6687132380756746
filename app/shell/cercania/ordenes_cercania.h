#pragma once
// The snapping, marking, drawing-aid, focusing and CAD-release routines
// handed to the command engine: its hooks, the command branches that run
// them (drawing aids 1862 .. 1869, the point finder 2143, the CAD releases
// 7111 .. 7149) and the click steps of the commands that pick a polyline or
// a point for them; and the full redraw made to check the snap's indexes and
// to put the marks back at rest.
namespace vlm::cercania {

void Instala_Cercania();
// The side-length option of the marked polyline shown as the latched state
// of the buttons of its command (1867) on the bars.
void Acotar_Lado_Pol_Pon();

}  // namespace vlm::cercania
