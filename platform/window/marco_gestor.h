#pragma once
// The frame the desktop's window manager will put around a window, asked of
// the manager before the window is shown, so that a window is placed once,
// frame and all, and never moved after it appears.
#include <QMargins>

#include <optional>

class QWidget;

namespace vlm::platform {

// The frame `w` (a window not yet on the screen) will be given: none for a
// window without frame (Qt::FramelessWindowHint); on X11 the running
// manager's answer to a request of frame extents for it; unknown where the
// platform has no such request or no manager answers within `espera_ms`.
// In the window's own pixels, whatever the desktop's scale.
std::optional<QMargins> Marco_Antes_De_Mostrar(QWidget& w, int espera_ms = 1000);

}  // namespace vlm::platform
