#pragma once
// Installs the geometry library's windows (f_MaxiMin, f_Pts_Repet) and sends
// its message boxes to the platform's dialog service. Call once at start-up.
namespace vlm::geo {
void Instala_Ventanas_Qt();
}
