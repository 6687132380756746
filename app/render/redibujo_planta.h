#pragma once
// The full redraw of the plan view: which renderers run, and in which fixed
// order (later kinds over earlier ones), from the drawing's display switches.
// It draws nothing itself; every renderer is reached through its hook, so
// the painters of the other kinds join as they are installed.
#include <cstdint>
#include <functional>

#include "platform/gdi/gdi.h"

class QImage;
namespace vlm::platform {
class Superficie_Imagen;
}

namespace vlm::render {

// The whole current drawing on `caja` (the view by default). NoBorrar
// draws over what is there instead of clearing first.
void Dibuja_Entidades(platform::Superficie& caja, bool NoBorrar = false);
void Dibuja_Entidades(bool NoBorrar = false);
// Layers whose colour equals the area's background: how many. Their records
// keep their colour: the painters turn it to the contrast colour as they draw.
std::int32_t Color_control_por_capa(const platform::Superficie& caja);

// Every full redraw of the view keeps showing the picture the view showed
// (moved by a pan asked for it) until the new one is finished: never the
// cleared background or a picture half drawn, though the painters refresh
// the view and let events through as they go.
// The redraw after a pan. Pan_Pedido(dx, dy) before a full redraw of the
// view says the view moved by (dx, dy) pixels: the kept picture is shown
// moved (the strip it leaves in the background colour). That redraw, of a
// drawing large enough for the tiles, then returns at once; its passes
// run on this thread between events, what their tiles need gathered in
// slices of a few milliseconds with the events between them, the tiles on
// the workers from what was gathered. Any redraw started meanwhile
// abandons it; the final picture is the full redraw's.
// Small drawings, the 3D view and other surfaces draw in full at once.
void Pan_Pedido(std::int32_t dx, std::int32_t dy);
// A request no redraw took (redraws suppressed) is dropped.
void Pan_Pedido_Anula();
// The next full redraw of the view, of a drawing large enough for the
// tiles, runs as the redraw after a pan that did not move ("Redibujar").
void Redibujo_Conserva_Imagen();
bool Redibujo_Aplazado_En_Curso();
// What the view shows while a redraw of it runs (nullptr when none runs).
const QImage* Imagen_Provisional();
// Stops it (the view keeps what was drawn).
void Redibujo_Aplazado_Abandona();
// Runs f at the end of the running redraw put off (never if abandoned), or
// now when none runs.
void Tras_Redibujo(std::function<void()> f);
// Lets events through until it has ended; false when it has not after ms.
bool Redibujo_Aplazado_Espera(int ms = 60000);

// While it lives, the view shows `imagen` (by default what it shows now)
// in place of its own picture, which may be cleared and drawn meanwhile;
// at its end the view shows its picture (the outermost only). Every full
// redraw of the view keeps one; a step that empties the drawing shown and
// draws another in its place keeps one across both, so that the view never
// shows the empty drawing.
class Conserva_Vista {
public:
    Conserva_Vista();
    Conserva_Vista(platform::Superficie_Imagen* caja, const QImage& imagen);
    ~Conserva_Vista();
    Conserva_Vista(const Conserva_Vista&) = delete;
    Conserva_Vista& operator=(const Conserva_Vista&) = delete;

private:
    const bool cuenta_;  // a redraw of the view (another surface's keeps nothing)
    platform::Superficie_Imagen* caja_ = nullptr;
};

// Installs the full redraw (Dibuja_Entidades), the colour bands and the fast
// contours behind the plan-view service.
void Instala_Redibujo_Planta();

}  // namespace vlm::render
