#pragma once
// The box-cut pass of the current axis as the earthwork compensation runs it:
// the guards on the plan drawing and its axis, the typical sections that
// apply by chainage, the box-cut of every cross-section of the axis, the
// volumes listed, the layers tidied and the cross-sections' terrain layer
// switched on.
#include <string>

namespace vlm::movimiento {

// What a pass hands back: the volume summary of the axis, the total cut and
// fill (m3) and fill minus cut. Left as they were when a guard stops the pass
// (an empty summary: nothing was computed).
struct Pasada_Cajeo {
    std::string Resumen;
    double Vol_Desmonte = 0, Vol_Terraplen = 0, Vol_Diferencia = 0;
};

// The pass on the current plan drawing, with the kind text of the box-cut
// ("T4"). dialogo_hecho: the caller already ran the linear works' volume
// dialog (otherwise the box-cut's results list is shown first); callado: the
// summary is not shown. The plan drawing that was current is current again
// and fitted in the view.
// Errors: "Cajeo - Error nº ".
void Cajeo(const std::string& tipo, Pasada_Cajeo& salida, bool dialogo_hecho, bool callado);

}  // namespace vlm::movimiento
