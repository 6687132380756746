/*
 * Reports one window's wheel turns as a signal by sitting on that window as an event filter. The
 * host names the window first and enables the capture second; enabling without a window fails. A
 * map shared by the controls, keyed by window, refuses a second control on the same window, so
 * each way out of a capture (switching off, changing window, the window or the control being
 * destroyed) also has to clear its entry.
 */
#include "libs/Vlm4_MWheel1/MWheel0.h"

#include <QHash>
#include <QWheelEvent>
#include <algorithm>

namespace {
// Which control captures which window: one window, one control.
QHash<QObject*, MWheel0*>& capturas() {
    static QHash<QObject*, MWheel0*> h;
    return h;
}
}  // namespace

MWheel0::MWheel0(QWidget* parent) : QWidget(parent) { setFixedSize(32, 32); }

// Without this the shared map would keep a pointer to a control that is gone, and the window would
// stay refused to others.
MWheel0::~MWheel0() { DisableWheel1(); }

void MWheel0::setHWndCapture1(QWidget* w) {
    // Moving the capture to another window while on would leave the old one
    // filtered: release it first.
    if (activa_ && w != captura_) DisableWheel1();
    captura_ = w;
}

bool MWheel0::EnableWheel1() {
    if (!captura_) return false;
    if (activa_ && capturada_ == captura_) return true;
    auto it = capturas().find(captura_.data());
    if (it != capturas().end() && it.value() != this) return false;
    activa_ = true;
    capturada_ = captura_;
    capturas().insert(captura_.data(), this);
    captura_->installEventFilter(this);
    // The window may go first: its entry goes with it.
    QObject* w = captura_.data();
    connect(w, &QObject::destroyed, this, [this, w] {
        // The QPointers to the window are already null when destroyed is emitted, so the entry is
        // found by the raw pointer, which serves only as a key.
        if (capturas().value(w) == this) capturas().remove(w);
        activa_ = false;
    });
    return true;
}

void MWheel0::DisableWheel1() {
    if (!activa_) return;
    if (capturada_) {
        capturada_->removeEventFilter(this);
        disconnect(capturada_, &QObject::destroyed, this, nullptr);
        capturas().remove(capturada_.data());
    }
    capturada_ = nullptr;
    activa_ = false;
}

bool MWheel0::eventFilter(QObject* o, QEvent* e) {
    if (o == capturada_ && e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        // The bits add up: left button with the Shift key gives 1 + 4 = 5.
        int s = 0;
        Qt::MouseButtons b = w->buttons();
        if (b & Qt::LeftButton) s |= 1;
        if (b & Qt::RightButton) s |= 2;
        if (w->modifiers() & Qt::ShiftModifier) s |= 4;
        if (w->modifiers() & Qt::ControlModifier) s |= 8;
        if (b & Qt::MiddleButton) s |= 16;
        if (b & Qt::XButton1) s |= 32;
        if (b & Qt::XButton2) s |= 64;
        int d = std::clamp(w->angleDelta().y(), -32768, 32767);
        QPointF g = w->globalPosition();
        emit WheelScroll1(s, d, static_cast<float>(g.x()), static_cast<float>(g.y()));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void MWheel0::resizeEvent(QResizeEvent*) {
    if (width() != 32 || height() != 32) setFixedSize(32, 32);
}
