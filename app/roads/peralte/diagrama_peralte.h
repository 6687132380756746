#pragma once
// Two views of the superelevation of the current linear work: its diagram
// along the chainage in a new longitudinal drawing, and the preview that
// tilts the typical section shown to the maximum superelevation on each
// side and back.
#include <cstdint>
#include <vector>

namespace vlm::roads {

// A new longitudinal drawing, made current: the base line at height 0 from
// the axis's origin chainage to its end (layer 1); the cross slope of the
// left half ("Izq", red) and of the right half ("Dch", green) along the
// chainage, 10 drawing units per percent; the curvature line ("Curv",
// black) 150 units up, its points coded with the singular points' labels;
// then the view fits it. Without a computed axis it says so and adds
// nothing. Errors: "Clo_Peraltes_Pinta - Error nº " (what was drawn stays).
void Clo_Peraltes_Pinta();

// One step of the preview: the side given to Clo_Peralte_Haz (0 right,
// -1 left), the two cross slopes, and whether a pause comes before it.
struct Paso_Peralte {
    std::int16_t lado = 0;
    double izq = 0, dch = 0;
    bool pausa = false;
    bool operator==(const Paso_Peralte&) const = default;
};
// The four sweeps for a maximum superelevation P (%): the right side from
// P/10 up to P, a pause, back down to P/10; the left side the same. The
// steps accumulate P/10 as they go, so a sweep may end one step short.
std::vector<Paso_Peralte> Peralte_Demo_Pasos(double P);

// The preview on the typical-section drawing shown, with the stored
// parameters: nothing when superelevation is off or its maximum is not
// above the crown. Every step turns the section from its own points,
// redraws and shows the picture at once; the points are as before at the
// end.
void Peralte_Demo();

}  // namespace vlm::roads
