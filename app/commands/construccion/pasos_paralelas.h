#pragma once
// The second click of the parallels to a picked segment: "Paralela_Segm"
// draws a two-vertex parallel to the segment through each further click,
// "Paralela_Poli" the parallel to the whole polyline through the click and
// ends. The first click (the segment pick) fixes the segment's ends in
// extremos() and starts the two-point input from the pointer.
namespace vlm::ordenes {

void Instala_Pasos_Paralelas();

}  // namespace vlm::ordenes
