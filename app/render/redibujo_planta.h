#pragma once
// The full redraw of the plan view: which renderers run, and in which fixed
// order (later kinds over earlier ones), from the drawing's display switches.
// It draws nothing itself; every renderer is reached through its hook, so
// the painters of the other kinds join as they are installed.
#include <cstdint>

#include "platform/gdi/gdi.h"

namespace vlm::render {

// The whole current drawing on `caja` (the view by default). NoBorrar
// draws over what is there instead of clearing first.
void Dibuja_Entidades(platform::Superficie& caja, bool NoBorrar = false);
void Dibuja_Entidades(bool NoBorrar = false);
// Layers whose colour equals the area's background: how many. Their records
// keep their colour: the painters turn it to the contrast colour as they draw.
std::int32_t Color_control_por_capa(const platform::Superficie& caja);

// Installs the full redraw (Dibuja_Entidades), the colour bands and the fast
// contours behind the plan-view service.
void Instala_Redibujo_Planta();

}  // namespace vlm::render
