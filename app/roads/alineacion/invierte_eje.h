#pragma once
// Reversing the direction of the current axis: its polyline in the plan is
// walked the other way and its grade lines are mirrored so that chainages run
// from the former end. The work's sections are not rebuilt here.

namespace vlm::roads {

void Clo_Invertir();

}  // namespace vlm::roads
