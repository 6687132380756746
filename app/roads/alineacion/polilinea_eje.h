#pragma once
// The computed axis turned into ordinary drawing entities: one point per
// sample (its mark as code, "/" without one) joined into a polyline on the
// layer "Eje Clotoides", and the axis labels as texts; a plain polyline that
// follows the straights, arcs and clothoids without the linear work. And the
// curve fitting of a picked polyline's vertices from their codes.
#include <cstdint>
#include <functional>
#include <vector>

namespace vlm::roads {

// The first polyline on a layer that is on with type code tipo, 0 when none.
std::int32_t Pol_Busca_Tipo_Activa(std::int32_t tipo);
// The same with the result as 1/0 and the index in `Indice` (left as it was when none).
std::int32_t Pol_Busca_Tipo_Visible(std::int32_t& Indice, std::int32_t tipo);

// The alignment polyline of the current work's axis: polyline pol when it
// carries the work's code, else the first visible one that does (pol comes
// back as it); texts only with a label height above 0. Returns the new
// polyline's number, 0 when nothing was made.
std::int32_t Clo_Pol_Crea(std::int32_t& pol, double altura);

// The vertex table of a polyline's curves: m vertices, X and Y, and for
// the interior ones 2..m-1 the spiral length L, the interior angle (grads,
// 0 to 200) and the radius R, all 1-based. False when the user cancelled;
// else L and R as edited and the label height.
using Editor_Clotoides = std::function<bool(std::int32_t m, std::vector<double>& X, std::vector<double>& Y,
                                            std::vector<double>& L, std::vector<double>& Angulo,
                                            std::vector<double>& R, double& altura)>;

// The curves of polyline pol's interior vertices as their codes give them,
// or as the editor leaves them when there is one (its cancel leaves every
// code and type code as it was and pol as -1); rewritten in the fixed form,
// their other words kept. The polyline becomes the current work's axis (an
// axis of another work picked as one becomes an alignment). Standalone with
// some curve: the axis is computed, its alignment polyline made (its labels
// at the editor's height, when there was one) and the picked polyline keeps
// the vertex polygon's code -601.
void Clotoide_Acuerdos(std::int32_t& pol, bool standalone, bool eje_elegido, const Editor_Clotoides& editor = {});

}  // namespace vlm::roads
