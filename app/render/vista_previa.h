#pragma once
// The dotted preview of the polylines attached to dragged points: the
// segments whose two ends are selected follow the drag whole, those with one
// selected end stretch from it to the fixed one, and circles defined by
// dragged points are drawn through their moved points. The two lists are
// Tramos_Sel_Ambos and Tramos_Sel_Uno (polilineas.h), built when the drag
// starts; the drag vector is the display offset (Insercion).
#include "platform/gdi/gdi.h"

namespace vlm::render {

// Both lists on `caja` (circles on the view), dotted, width 1; nothing while
// an abort is pending. An element whose points are not points of the
// drawing is left out.
void Vista_Previa_Dibuja(platform::Superficie& caja);
// Both lists emptied.
void Vista_Previa_Borra();

}  // namespace vlm::render
