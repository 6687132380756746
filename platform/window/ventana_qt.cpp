#include "platform/window/ventana_qt.h"

#include <QWidget>
#include <cmath>

namespace vlm::platform {

double VentanaQt::twips_por_pixel_x() const {
    int dpi = w_.logicalDpiX();
    return 1440.0 / (dpi > 0 ? dpi : 96);
}
double VentanaQt::twips_por_pixel_y() const {
    int dpi = w_.logicalDpiY();
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

namespace {
int px(double twips, double tpp) { return static_cast<int>(std::lround(twips / tpp)); }

// A window not shown yet has no frame of its own: a frame size asked for then
// would size its client area, and the window open larger by its frame, start
// after start, than it was closed with. It is placed through the system's
// window, made first, which knows its frame before it is shown.
void crea(QWidget& w) {
    if (w.isWindow() && !w.testAttribute(Qt::WA_WState_Created)) w.winId();
}
}  // namespace

int VentanaQt::WindowState() const {
    if (w_.isMinimized()) return 1;
    if (w_.isMaximized()) return 2;
    return 0;
}

void VentanaQt::SetWindowState(int estado) {
    if (estado == 2) w_.setWindowState((w_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else if (estado == 1) w_.setWindowState(w_.windowState() | Qt::WindowMinimized);
    else w_.setWindowState(w_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

double VentanaQt::Top() const { return w_.frameGeometry().y() * twips_por_pixel_y(); }
double VentanaQt::Left() const { return w_.frameGeometry().x() * twips_por_pixel_x(); }
double VentanaQt::Width() const { return w_.frameGeometry().width() * twips_por_pixel_x(); }
double VentanaQt::Height() const { return w_.frameGeometry().height() * twips_por_pixel_y(); }

// move() places the frame; resize() sizes the client area, so the frame's
// extra width and height come off first.
void VentanaQt::SetTop(double twips) {
    crea(w_);
    w_.move(w_.frameGeometry().x(), px(twips, twips_por_pixel_y()));
}
void VentanaQt::SetLeft(double twips) {
    crea(w_);
    w_.move(px(twips, twips_por_pixel_x()), w_.frameGeometry().y());
}
void VentanaQt::SetWidth(double twips) {
    crea(w_);
    int marco = w_.frameGeometry().width() - w_.width();
    w_.resize(std::max(0, px(twips, twips_por_pixel_x()) - marco), w_.height());
}
void VentanaQt::SetHeight(double twips) {
    crea(w_);
    int marco = w_.frameGeometry().height() - w_.height();
    w_.resize(w_.width(), std::max(0, px(twips, twips_por_pixel_y()) - marco));
}

}  // namespace vlm::platform
