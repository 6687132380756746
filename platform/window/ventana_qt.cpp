#include "platform/window/ventana_qt.h"

#include "platform/window/marco_gestor.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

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

namespace {
// Made but not framed yet: a window manager frames a window only once it is
// on the screen, so until then its frame reads as its client area.
bool por_enmarcar(const QWidget& w) {
    return w.testAttribute(Qt::WA_WState_Created) && !w.isVisible() && w.frameGeometry() == w.geometry();
}

QMargins margenes(const QWidget& w) {
    const QRect f = w.frameGeometry(), g = w.geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The frame a window not framed yet will have: that of the windows on the
// screen (a window manager frames them alike), else the last one framed,
// else a maximised window's (its title bar, without side borders).
QMargins& marco_visto() {
    static QMargins m;
    return m;
}
QMargins marco_de_otra(const QWidget& w) {
    QMargins maximizada;
    for (const QWidget* o : QApplication::topLevelWidgets())
        if (o != &w && o->isVisible() && o->frameGeometry() != o->geometry()) {
            if (!(o->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return margenes(*o);
            maximizada = margenes(*o);
        }
    return marco_visto().isNull() ? maximizada : marco_visto();
}

// A window not framed yet is placed and sized by the frame it will have;
// once the window manager frames it, a place or size nobody changed
// meanwhile is made again with its own frame. Placed as a widget, its client
// area would stand where its frame was closed and take its frame's size: a
// title bar higher and a frame larger, round after round.
class Marco_Pedido : public QObject {
public:
    explicit Marco_Pedido(QWidget& w) : QObject(&w), w_(w) { w.installEventFilter(this); }
    static Marco_Pedido& de(QWidget& w) {
        for (QObject* o : w.children())
            if (auto* t = dynamic_cast<Marco_Pedido*>(o)) return *t;
        return *new Marco_Pedido(w);
    }
    // The frame as asked (a side not asked: -1 or none), and the client
    // area as given for it.
    std::optional<QPoint> sitio;
    int ancho = -1, alto = -1;
    QRect puesto;
    // The frame the window manager said it will give the window, asked once.
    bool preguntado = false;
    std::optional<QMargins> marco;
    bool eventFilter(QObject*, QEvent* e) override {
        const auto t = e->type();
        if (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Show && t != QEvent::WindowActivate &&
            t != QEvent::Paint)
            return false;
        // Framed once the frame stands around the client area: as the
        // window manager frames it, the two may be read half updated.
        const QRect f = w_.frameGeometry(), g = w_.geometry();
        if (f == g || !f.contains(g)) return false;
        w_.removeEventFilter(this);
        deleteLater();
        if (!(w_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) marco_visto() = margenes(w_);
        if (g.size() == puesto.size()) {
            const int a = ancho < 0 ? g.width() : std::max(0, ancho - (f.width() - g.width()));
            const int h = alto < 0 ? g.height() : std::max(0, alto - (f.height() - g.height()));
            if (a != g.width() || h != g.height()) w_.resize(a, h);
        }
        if (sitio && g.topLeft() == puesto.topLeft() && f.topLeft() != *sitio) w_.move(*sitio);
        return false;
    }

private:
    QWidget& w_;
};

// The frame a window not framed yet will have: the window manager's own
// answer where it gives one, else guessed from the other windows.
QMargins marco_previsto(QWidget& w) {
    auto& t = Marco_Pedido::de(w);
    if (!t.preguntado) {
        t.preguntado = true;
        t.marco = Marco_Antes_De_Mostrar(w);
    }
    return t.marco ? *t.marco : marco_de_otra(w);
}

QPoint marco_en(QWidget& w) {
    if (por_enmarcar(w))
        if (const auto& t = Marco_Pedido::de(w); t.sitio) return *t.sitio;
    if (!por_enmarcar(w)) return w.frameGeometry().topLeft();
    const QMargins m = marco_previsto(w);
    return w.geometry().topLeft() - QPoint(m.left(), m.top());
}

// The frame's top-left at p.
void mueve_marco(QWidget& w, QPoint p) {
    if (!por_enmarcar(w)) {
        w.move(p);
        return;
    }
    const QMargins m = marco_previsto(w);
    auto& t = Marco_Pedido::de(w);
    t.sitio = p;
    w.move(p + QPoint(m.left(), m.top()));
    t.puesto = w.geometry();
}

// The frame's size, a side at a time (the other kept as it stands).
void dimensiona(QWidget& w, int ancho, int alto) {
    if (!por_enmarcar(w)) {
        const QMargins m = margenes(w);
        w.resize(ancho < 0 ? w.width() : std::max(0, ancho - m.left() - m.right()),
                 alto < 0 ? w.height() : std::max(0, alto - m.top() - m.bottom()));
        return;
    }
    const QMargins m = marco_previsto(w);
    auto& t = Marco_Pedido::de(w);
    if (ancho >= 0) t.ancho = ancho;
    if (alto >= 0) t.alto = alto;
    w.resize(ancho < 0 ? w.width() : std::max(0, ancho - m.left() - m.right()),
             alto < 0 ? w.height() : std::max(0, alto - m.top() - m.bottom()));
    t.puesto = w.geometry();
}
}  // namespace

// move() places the frame; resize() sizes the client area, so the frame's
// extra width and height come off first.
void VentanaQt::SetTop(double twips) {
    crea(w_);
    mueve_marco(w_, QPoint(marco_en(w_).x(), px(twips, twips_por_pixel_y())));
}
void VentanaQt::SetLeft(double twips) {
    crea(w_);
    mueve_marco(w_, QPoint(px(twips, twips_por_pixel_x()), marco_en(w_).y()));
}
void VentanaQt::SetWidth(double twips) {
    crea(w_);
    dimensiona(w_, px(twips, twips_por_pixel_x()), -1);
}
void VentanaQt::SetHeight(double twips) {
    crea(w_);
    dimensiona(w_, -1, px(twips, twips_por_pixel_y()));
}

}  // namespace vlm::platform
