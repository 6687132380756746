#pragma once
// Automatic parabolic vertical curves on a grade line of a longitudinal
// drawing: the curves fitted when none is given, the vertices named by their
// chainage and edited, and in the full mode the grade-line alignment and the
// final grade line drawn on their own layers.
#include <cstdint>
#include <functional>
#include <vector>

namespace vlm::perfiles {

// The vertex editor: chainages, heights and Kv values (1-based), edited in
// place; false when the user cancelled.
using Editor_Vertices = std::function<bool(std::vector<double>& pk, std::vector<double>& z, std::vector<double>& Kv)>;

// The vertex step of the automatic vertical curves: Kv read from the codes,
// the codes rewritten ("Kv= " and the value without decimals, or empty) and
// each vertex named by its chainage ("PK 1+234.500"); then, unless the step
// is -1, the editor, whose values are written back ("Kv= " with 3
// decimals). A cancelled editor sets the step to 0 and writes nothing.
// Errors: "Acuerdo Parabólico Auto - Error nº ".
void Acuerdo_Parabolico_Auto(std::int32_t Pol, double& paso, std::vector<double>& Kv, const Editor_Vertices& editor);

// Polyline Pol of the current longitudinal drawing made its grade line (-400)
// and given parabolic curves: fitted when no vertex after the first carries
// a Kv, then edited. Completo: the polyline goes plain to layer
// "Rasante_Alineacion" with "V-1" and "V-n" on its ends, the final grade
// line is built on "Rasante_Final", the point labels are shown and the inner
// vertices coded "Kv= " with their Kv. A cancelled editor ends it there.
// Errors: "Acuerdo_Parabolico_automatico  - Error nº ".
void Acuerdo_Parabolico_automatico(std::int32_t Pol, double& paso, bool completo, const Editor_Vertices& editor);

}  // namespace vlm::perfiles
