#pragma once
// The plan axis of an axis polyline of the current drawing: computed from
// its vertices, codes and the parameter set, kept until one of them changes,
// and drawn over the view (vertex polygon, station lines and labels, the
// axis line, offset lines, curve labels, marks of curves that do not fit).
#include <cstdint>

#include "app/roads/alineacion/eje.h"

namespace vlm::platform {
class Superficie;
}

namespace vlm::roads {

// The vertices of polyline pol of the current drawing (empty when it is no
// polyline) and whether it is closed.
std::vector<Vertice_Eje> Vertices_Polilinea(std::int32_t pol, bool& cerrado);

// The computed axis of polyline pol of the current drawing (an empty axis
// when pol is neither an axis polyline nor a platform's axis). The
// parameter set is loaded first; the computation runs again only when the
// vertices, their codes or the parameters changed since the last call for
// that polyline. `completo` also copies the result into Obra_Actual(), for
// the consumers that read it there.
const T_Obra& Eje_Calculado(std::int32_t pol, bool completo);
// How many computations have run (the redraw computes only on change).
std::int64_t Ejes_Calculados();
// Forgets every computed axis (a new drawing, the tests).
void Ejes_Olvida();

// Draws the axis of polyline pol on the surface at the current view;
// `resaltado` with thick lines. Nothing in the 3D view or for a polyline that
// is no axis.
void Clo_Pinta(platform::Superficie& s, std::int32_t pol, bool resaltado);
// Draws a computed axis of type code `tipo` (-3000 - k or -3200).
void Clo_Dibuja(platform::Superficie& s, const T_Obra& o, std::int32_t tipo, bool resaltado);

// Installs the axis painter into the polyline renderer and the highlight of
// a picked axis. Called once by the composition root.
void Instala_Alineacion();

}  // namespace vlm::roads
