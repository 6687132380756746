/*
 * Provides the drawing and mouse handling shared by the icon buttons. Derived classes fill in
 * rectangles, texts and colours in twips and call aplica(), and paintEvent converts them to
 * pixels. Mouse moves, releases and leaving the widget pass through evalua, which compares the
 * position with control and calls the derived highlight hooks. A press suspends that tracking
 * until the release, which evaluates the position first and then reports the choice if the pointer
 * is still inside.
 */
#include "libs/Vlm4_Ico1/boton_icono.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/teclas/teclas.h"

namespace vlm::ico {

std::int32_t color_cara_boton() { return vlm::sis::color_de_qcolor(QApplication::palette().color(QPalette::Button)); }
std::int32_t color_texto_boton() {
    return vlm::sis::color_de_qcolor(QApplication::palette().color(QPalette::ButtonText));
}

BotonIcono::BotonIcono(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    colores_ = vlm::Lee_Esquema_Colores();
    control = QRectF(0, 0, 360, 360);
}

int BotonIcono::px(double twips) const { return vlm::sis::pixeles(this, twips); }

double BotonIcono::ancho_texto(const QString& t) const {
    // What the drawn glyphs cover, which the last one's bearing can make a
    // pixel wider than the advance.
    const QFontMetrics fm = fontMetrics();
    const int w = std::max(fm.horizontalAdvance(t), fm.boundingRect(QRect(0, 0, 1 << 16, 1 << 16), 0, t).width());
    // The result returns to twips so that layouts can add it to their own measures: 40 pixels at
    // 15 twips each give 600.
    return w * vlm::sis::twips_por_pixel(this);
}

int BotonIcono::Caption_Formato() const {
    return static_cast<int>(caption_alineacion | Qt::AlignVCenter) | (caption_partido ? Qt::TextWordWrap : 0);
}

// An empty path or a file that cannot be loaded leaves a null pixmap, which paintEvent skips.
void BotonIcono::carga_imagen(const std::string& ruta) {
    imagen = ruta.empty() ? QPixmap() : QPixmap(QString::fromStdString(ruta));
}

void BotonIcono::aplica() {
    // At least one pixel is kept, since a layout may ask for no width, as a type 7 rule does with
    // AnchoB at 0.
    resize(std::max(1, px(control.width())), std::max(1, px(control.height())));
    update();
}

// Paints from back to front: surface, shape, picture, texts and arrows. Each text first fills its
// own rectangle with caption_fondo, covering whatever lies below it.
void BotonIcono::paintEvent(QPaintEvent*) {
    QPainter p(this);
    auto r = [this](const QRectF& t) { return QRectF(px(t.x()), px(t.y()), px(t.width()), px(t.height())); };
    p.fillRect(rect(), vlm::sis::qcolor_de(superficie));
    if (Shape1.visible) {
        QPainterPath path;
        path.addRoundedRect(r(Shape1.r), 3, 3);
        p.fillPath(path, vlm::sis::qcolor_de(relleno_solido ? forma_relleno : forma_fondo));
        if (borde) {
            p.setPen(vlm::sis::qcolor_de(borde_color));
            p.drawPath(path);
        }
    }
    if (Image1.visible && !imagen.isNull()) p.drawPixmap(r(Image1.r).toRect(), imagen);
    auto texto = [&](const Elemento& e, const QString& t, std::int32_t fondo, std::int32_t color, int formato) {
        if (!e.visible || t.isEmpty()) return;
        QRectF q = r(e.r);
        p.fillRect(q, vlm::sis::qcolor_de(fondo));
        p.setPen(vlm::sis::qcolor_de(color));
        p.drawText(q, formato, t);
    };
    texto(Label1, caption, caption_fondo, caption_color, Caption_Formato());
    texto(labkey, key_texto, caption_fondo, caption_color, Qt::AlignLeft | Qt::AlignVCenter);
    // The texts leave a coloured pen set; without this the arrows would get an outline in that
    // colour.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (flecha_derecha.visible) {
        QRectF q = r(flecha_derecha.r);
        p.drawPolygon(QPolygonF({q.topLeft() + QPointF(q.width() * .3, q.height() * .2),
                                 q.topLeft() + QPointF(q.width() * .3, q.height() * .8),
                                 q.topLeft() + QPointF(q.width() * .75, q.height() * .5)}));
    }
    if (flecha_abajo.visible) {
        QRectF q = r(flecha_abajo.r);
        p.drawPolygon(QPolygonF({q.topLeft() + QPointF(q.width() * .2, q.height() * .3),
                                 q.topLeft() + QPointF(q.width() * .8, q.height() * .3),
                                 q.topLeft() + QPointF(q.width() * .5, q.height() * .75)}));
    }
}

// Positions are in twips and the edges count as inside: on a control 360 wide, 360 is in and 361
// is out. MouseOut goes out for either result, before dentro_ and señalado are updated. The
// highlight hook runs only on entering, whereas emite_dentro() repeats for each evaluation inside,
// and señala_no() and Fuera for each one outside.
void BotonIcono::evalua(int boton, int mayus, double x, double y) {
    if (!hover_activo()) return;
    emit MouseOut(boton, mayus, static_cast<float>(x), static_cast<float>(y));
    dentro_ = false;
    if (x >= 0 && x <= control.width() && y >= 0 && y <= control.height()) {
        if (!señalado) {
            señala_si();
            señalado = true;
        }
        dentro_ = true;
        emite_dentro();
    } else {
        señala_no();
        señalado = false;
        emit Fuera();
    }
    update();
}

namespace {
// Combines the buttons as bits, so left and right together give 3. Moves pass the set of held
// buttons; press and release pass the one that changed.
int boton_vb(Qt::MouseButtons b) {
    int s = 0;
    if (b & Qt::LeftButton) s |= 1;
    if (b & Qt::RightButton) s |= 2;
    if (b & Qt::MiddleButton) s |= 4;
    return s;
}
}  // namespace

void BotonIcono::mouseMoveEvent(QMouseEvent* e) {
    if (pulsado) return;
    double t = vlm::sis::twips_por_pixel(this);
    evalua(boton_vb(e->buttons()), vlm::platform::Estado_Mayus(e->modifiers()), e->position().x() * t,
           e->position().y() * t);
}

// The point (-1, -1) is outside a control of any size, so evalua takes its leaving branch. During
// a press this is skipped, because the release evaluates the real position.
void BotonIcono::leaveEvent(QEvent*) {
    // The pointer left without a move outside being seen: end the hover.
    if (!pulsado && señalado) evalua(0, 0, -1, -1);
}

void BotonIcono::mousePressEvent(QMouseEvent* e) {
    if (!activo()) return;
    double t = vlm::sis::twips_por_pixel(this);
    emit MouseDown(boton_vb(e->button()), vlm::platform::Estado_Mayus(e->modifiers()),
                   static_cast<float>(e->position().x() * t), static_cast<float>(e->position().y() * t));
    pulsado = true;
    // The derived class drops its highlight and clears señalado here, so the release can highlight
    // the button again.
    al_pulsar();
    update();
}

void BotonIcono::mouseReleaseEvent(QMouseEvent* e) {
    if (!activo()) return;
    // Must be cleared even when the release falls outside, or mouseMoveEvent would go on ignoring
    // the pointer.
    pulsado = false;
    double t = vlm::sis::twips_por_pixel(this);
    evalua(boton_vb(e->button()), vlm::platform::Estado_Mayus(e->modifiers()), e->position().x() * t,
           e->position().y() * t);
    // A press dragged off the button and let go elsewhere chooses nothing.
    if (!rect().contains(e->position().toPoint())) return;
    // Click is emitted on this same object afterwards, so a directly connected slot for the choice
    // must not delete the button; deleteLater() is the way to do that.
    emite_tocado(e->button(), info());
    emit Click();
}

}  // namespace vlm::ico
