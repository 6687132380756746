/*
 * Runs the drawing area's life as a widget: it lends its surfaces and callbacks to the shared view
 * service, turns Qt mouse, wheel and key events into calls on the command hooks or the zoom
 * functions, and composes the picture on screen. Overlays are read from shared state at each paint
 * and drawn over the stored image, so a change to one needs an update() and no redraw of the plan.
 * Instala() has to run before size or show events lead to a redraw. A drag pan shifts the finished
 * image on screen, and the view's origin moves once, at the release.
 */
#include "app/shell/vista/vista_caja.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/render/redibujo_planta.h"
#include "app/render/servicios_render.h"
#include "app/render/vista_planta.h"
#include "app/services/anula.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/vista/marcas_vista.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/vista/reja.h"
#include "app/shell/vista/vista_3d_ventana.h"
#include "app/shell/vista/vista_zoom.h"

namespace vlm {

namespace gdi = platform;

namespace {

std::int32_t color_gdi(const QColor& c) { return gdi::RGB(c.red(), c.green(), c.blue()); }

// The bits add up, so Ctrl with Alt gives 2 | 4 = 6; test one modifier with &, not with ==.
int shift_de(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Takes a mask because a move can come with several buttons down: left and right together give 3,
// which matches neither 1 nor 2 in an equality test.
int boton_de(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// The box belongs to `padre` and starts hidden; coloca_cajas() shows and places it. It sets its
// own arrow cursor because a child without one takes its parent's, here the cross.
QLineEdit* caja_entrada(QWidget* padre, const char* nombre, const char* texto) {
    auto* c = new QLineEdit(QString::fromUtf8(texto), padre);
    c->setObjectName(nombre);
    QFont f("Courier New");
    f.setPointSizeF(9.75);
    f.setBold(true);
    c->setFont(f);
    c->setStyleSheet("background: white; color: black;");
    c->setCursor(Qt::ArrowCursor);
    c->setFixedWidth(90);
    c->hide();
    return c;
}

// Draws an overlay line in the exclusive-or pen over the image.
void linea_xor(QPainter& p, const Linea_Superpuesta& l, Qt::PenStyle estilo, const QPoint& d) {
    // White under exclusive-or inverts what lies below, so the line shows on light and dark alike.
    // The caller must have set that composition mode already, as it is not set here.
    if (!l.Visible) return;
    QPen pen(Qt::white, 2, estilo);
    p.setPen(pen);
    p.drawLine(QPoint(l.X1, l.Y1) + d, QPoint(l.X2, l.Y2) + d);
}

}  // namespace

Vista_Caja::Vista_Caja(QWidget* padre) : Caja_Dibujo(padre), draw2_(std::make_unique<gdi::Superficie_Imagen>(1, 1)) {
    setObjectName("draw");
    // Without tracking, Qt reports moves only while a button is held, and Raton_Mueve would miss
    // the plain hover.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    TxtDist = caja_entrada(this, "TxtDist", "Dist");
    txtAng = caja_entrada(this, "txtAng", "Ang");
    // The filter lets this area see Enter, Esc and Space before the line edits do; see
    // eventFilter().
    TxtDist->installEventFilter(this);
    txtAng->installEventFilter(this);
    Imagen().BackColor = 0;
}

Vista_Caja::~Vista_Caja() {
    // An area that was never installed put no hooks in the service, so it must not clear those of
    // another.
    if (!instalada_) return;
    render::Redibujo_Aplazado_Abandona();  // its tiles are put back on this area's picture
    auto& v = servicio_vista();
    // The hooks that point at this area go with it.
    if (v.draw == &Superficie_()) v.draw = nullptr;
    if (v.imagen == draw2_.get()) v.imagen = nullptr;
    v.Borra_Imagen_Vista = nullptr;
    v.Borra_Area = nullptr;
    v.Area_Dibujo_Tamaño = nullptr;
    v.Oculta_Marcador = nullptr;
    v.Reja_Dibuja = nullptr;
}

// The area's background is its palette's: a colour chosen for it is the one
// the next redraw clears the picture to, not only after a clearing of the area.
void Vista_Caja::changeEvent(QEvent* e) {
    Caja_Dibujo::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) Imagen().BackColor = color_gdi(palette().color(QPalette::Window));
}

void Vista_Caja::Instala() {
    auto& v = servicio_vista();
    v.draw = &Superficie_();
    v.imagen = draw2_.get();
    auto borra = [this] {
        Imagen().BackColor = color_gdi(palette().color(QPalette::Window));
        Imagen().Cls();
        update();
    };
    v.Borra_Imagen_Vista = borra;
    v.Borra_Area = borra;
    v.Area_Dibujo_Tamaño = [this](float& w, float& h) {
        w = static_cast<float>(width());
        h = static_cast<float>(height());
    };
    v.Oculta_Marcador = [this] {
        Superposiciones.shaPol.Visible = false;
        update();
    };
    // Reja_Activa is read at each call, so switching the grid takes effect at the next drawing
    // without installing again.
    v.Reja_Dibuja = [](gdi::Superficie& caja) {
        if (Reja_Activa) ::Reja_Dibuja(caja);
    };
    auto& s = servicios_vista_dibujo();
    // The zoom functions send 1 for the hand pan, 2 and 3 for the two click zooms, 4 for the
    // window zoom and 0 when a pan ends outside the hand mode, which falls to the default cross.
    s.Puntero_Pon = [this](std::int32_t c) {
        switch (c) {
            case 1: setCursor(Qt::OpenHandCursor); break;
            case 2:
            case 3: setCursor(Qt::PointingHandCursor); break;
            case 4: setCursor(Qt::CrossCursor); break;
            default: setCursor(Qt::CrossCursor); break;
        }
    };
    s.Tecla_Abajo = [this](std::int16_t codigo, std::int16_t shift) {
        if (Tecla_Abajo) Tecla_Abajo(codigo, shift);
    };
    Instala_Indicadores_3D(this);
    // From here on redibuja_luego() accepts requests and the destructor withdraws the hooks.
    instalada_ = true;
}

void Vista_Caja::Rueda(int, int delta, float xp, float yp) {
    const QPoint p = mapFromGlobal(QPoint(static_cast<int>(xp), static_cast<int>(yp)));
    // Cleared before the turn is passed on, since VScroll1_Change() would otherwise turn menu
    // pages instead of zooming. With the relay resting at 5000, a delta of 120 makes it 4995,
    // which zooms by mode 1 about the pointer and returns the relay to 5000.
    Estado_Vista.Raton_En_Barra = false;
    Rueda_Gira(delta, static_cast<float>(p.x()), static_cast<float>(p.y()));
    update();
}

void Vista_Caja::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // While a new picture is being drawn, the one it shows meanwhile (kept
    // from before a resize: the room it lacks shows the background).
    const QImage* provisional = render::Imagen_Provisional();
    const QImage& img = provisional ? *provisional : Imagen().Imagen();
    if (arrastre_.isNull()) {
        // When the image covers the whole exposed part, the background fill is not needed. An
        // image 700 wide in an area 800 wide takes the other branch, and the last 100 columns keep
        // the fill.
        if (img.rect().contains(e->rect())) {
            p.drawImage(e->rect(), img, e->rect());
        } else {
            p.fillRect(e->rect(), palette().color(QPalette::Window));
            p.drawImage(e->rect().topLeft(), img, e->rect());
        }
    } else {
        // While a drag pan runs the image moves with the pointer; the rest
        // of the area shows the background until the release redraws.
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.drawImage(arrastre_, img);
    }
    // Painted before the exclusive-or overlays, so those invert the axes and ring too. It restores
    // the painter's state on return.
    Pinta_Indicadores_3D(p);
    const auto& s = Superposiciones;
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    linea_xor(p, s.LineH, Qt::DashDotDotLine, {});
    linea_xor(p, s.LineV, Qt::DashDotDotLine, {});
    linea_xor(p, s.lineTri1, Qt::SolidLine, {});
    linea_xor(p, s.lineTri0, Qt::SolidLine, {});
    linea_xor(p, s.lineTri2, Qt::SolidLine, {});
    if (s.shaPol.Visible) {
        const QRectF r(s.shaPol.Left, s.shaPol.Top, s.shaPol.Width, s.shaPol.Height);
        const auto c = s.shaPol.FillColor;
        // Exclusive-or still applies here: the fill colour is combined with the picture, and a
        // black one leaves it unchanged.
        p.fillRect(r, QColor(gdi::Rojo_de(c), gdi::Verde_de(c), gdi::Azul_de(c)));
        p.setPen(QPen(Qt::white, 1, s.shaPol.BorderStyle == 3 ? Qt::DotLine : Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    // The snap marker over the found point.
    if (const auto& m = vlm::cercania::Cercania.shpCercano; m.Visible) {
        // Back to plain painting, so that the marker keeps its own border colour instead of mixing
        // with the picture.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const auto c = m.BorderColor;
        p.setPen(QPen(QColor(gdi::Rojo_de(c), gdi::Verde_de(c), gdi::Azul_de(c)), m.BorderWidth));
        p.setBrush(m.Hueco ? QBrush(Qt::NoBrush) : QBrush(Qt::red));
        p.drawRect(QRectF(m.Left, m.Top, m.Width, m.Height));
    }
    // The side dimension of the marked polyline: dotted white lines, two
    // inverting ticks and the length, white on black.
    const auto& mp = vlm::cercania::Marca_Pol;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    for (const auto& l : mp.LinC)
        if (l.Visible) p.drawLine(QLineF(l.X1, l.Y1, l.X2, l.Y2));
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const auto& c : mp.ShpC)
        if (c.Visible) p.drawEllipse(QRectF(c.Left, c.Top, c.Width, c.Height));
    if (mp.labTxt.Visible) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QString t = QString::fromStdString(mp.labTxt.Caption);
        // The 4 extra pixels leave 2 at each side of the centred text: a caption 40 wide gets a
        // box 44 wide.
        const QRectF r(mp.labTxt.Left, mp.labTxt.Top, p.fontMetrics().horizontalAdvance(t) + 4,
                       p.fontMetrics().height());
        p.fillRect(r, Qt::black);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, t);
    }
    // The dynamic input's boxes are widgets of their own: hidden or shown
    // by a command or a key rather than a pointer's move, they follow once
    // this paint is over (a child shown or hidden within it would paint again).
    if (TxtDist->isHidden() == s.TxtDist.Visible || txtAng->isHidden() == s.txtAng.Visible)
        QTimer::singleShot(0, this, [this] { coloca_cajas(); });
}

// Brings the two input boxes in line with the overlay state. Left and Top there are a box's
// centre, so with the width of 90 a Left of 200 puts its edge at 155.
void Vista_Caja::coloca_cajas() {
    const auto& s = Superposiciones;
    auto pon = [](QLineEdit* c, const Texto_Superpuesto& t) {
        if (t.Visible != c->isVisible()) c->setVisible(t.Visible);
        if (!t.Visible) return;
        c->move(static_cast<int>(t.Left) - c->width() / 2, static_cast<int>(t.Top) - c->height() / 2);
        // A box with the focus holds what the user is typing, so its text is left alone;
        // eventFilter() copies it back on Enter.
        if (!c->hasFocus() && c->text().toStdString() != t.Text) c->setText(QString::fromStdString(t.Text));
    };
    pon(TxtDist, s.TxtDist);
    pon(txtAng, s.txtAng);
}

void Vista_Caja::resizeEvent(QResizeEvent* e) {
    Caja_Dibujo::resizeEvent(e);
    // Keeps the backing surface at least 1 x 1 when the area collapses to nothing.
    draw2_->Redimensiona(std::max(width(), 1), std::max(height(), 1));
    auto& z = Dibujo_Actual.Zm;
    // A collapsed area leaves the last usable size in the view. The height is stored divided by
    // the vertical exaggeration: 600 pixels at 2 give 300, and a value of zero or less counts as
    // 1.
    if (width() > 1 && height() > 1) {
        z.DrawX = width();
        z.DrawY = height() / (z.Def_Vert > 0 ? z.Def_Vert : 1);
    }
    redibuja_luego();
}

void Vista_Caja::showEvent(QShowEvent* e) {
    Caja_Dibujo::showEvent(e);
    redibuja_luego();
}

void Vista_Caja::redibuja_luego() {
    // One redraw for a burst of size changes, once the area is shown.
    if (!instalada_ || redibujo_pendiente_) return;
    redibujo_pendiente_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before drawing, so a size change that arrives during the redraw can queue
        // another one.
        redibujo_pendiente_ = false;
        // Nothing is lost by giving up on a hidden area, as showEvent() asks again.
        if (!isVisible() || width() < 2 || height() < 2) return;
        // A view never fitted, or fitted to an area without size, is fitted now.
        const auto& z = Dibujo_Actual.Zm;
        // The negated test catches 0, the -1 of a view never set, and NaN. Passing true fits
        // without painting, so the picture is drawn once, by the call below.
        if (!(z.EE > 0)) Zoom_dibuja(2, true);
        Dibuja_Vista();
    });
}

Evento_Raton Vista_Caja::evento(QMouseEvent* e) const {
    Evento_Raton r;
    // Qt gives no single button for a move, so the held ones are taken. A press or release uses
    // the button that caused it, which on release is no longer among those held.
    r.boton = boton_de(e->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button()));
    r.shift = shift_de(e->modifiers());
    r.x = static_cast<float>(e->position().x());
    r.y = static_cast<float>(e->position().y());
    r.pantalla = e->globalPosition().toPoint();
    return r;
}

void Vista_Caja::mousePressEvent(QMouseEvent* e) {
    const Evento_Raton r = evento(e);
    // Kept for zooms that carry no position of their own: VScroll1_Change() zooms about this
    // point.
    Estado_Vista.Raton_X = r.x, Estado_Vista.Raton_Y = r.y;
    Estado_Vista.Raton_En_Barra = false;
    if (Raton_Abajo && Raton_Abajo(r)) return;
    auto& d = Estado_Orden.Desplaza;
    const bool mano = d.Zoom != 0;
    // In the hand mode any button starts the pan. Ctrl is tested as a bit, so Ctrl + Shift + left
    // (shift 3) starts it as well.
    if (mano || r.boton == 4 || (r.boton == 1 && (r.shift & 2))) {
        Pan_Arranca(r.pantalla);
        if (mano) setCursor(Qt::ClosedHandCursor);
    }
}

void Vista_Caja::Pan_Arranca(QPoint pantalla) {
    auto& d = Estado_Orden.Desplaza;
    d.X1 = pantalla.x();
    d.Y1 = pantalla.y();
    d.ON = VTrue;
    arrastrando_ = true;
    arrastre_ = {0, 0};
}

void Vista_Caja::Pan_Mueve(QPoint pantalla) {
    if (!arrastrando_) return;
    // The image follows the pointer; nothing is redrawn until the release.
    const auto& d = Estado_Orden.Desplaza;
    // Measured from the start and not from the last move, so skipped events add no error: from
    // (400, 300) to (430, 290) the offset is (30, -10).
    arrastre_ = pantalla - QPoint(d.X1, d.Y1);
    update();
}

void Vista_Caja::Pan_Termina(QPoint pantalla) {
    if (!arrastrando_) return;
    arrastrando_ = false;
    // The offset goes back to zero before the view is shifted and redrawn; otherwise the new
    // picture would be painted displaced by the drag a second time.
    arrastre_ = {0, 0};
    // Works out the whole drag from the start point stored in Pan_Arranca(). A release on that
    // same point changes nothing and redraws nothing.
    DRAW_DESPLAZA(pantalla.x(), pantalla.y());
    update();
}

void Vista_Caja::mouseMoveEvent(QMouseEvent* e) {
    const Evento_Raton r = evento(e);
    Estado_Vista.Raton_X = r.x, Estado_Vista.Raton_Y = r.y;
    Estado_Vista.Raton_En_Barra = false;
    // A running pan takes the move before the hook, so the command engine sees none until the
    // release.
    if (arrastrando_) {
        Pan_Mueve(r.pantalla);
        return;
    }
    if (Raton_Mueve && Raton_Mueve(r)) {
        coloca_cajas();
        update();
        return;
    }
}

void Vista_Caja::mouseReleaseEvent(QMouseEvent* e) {
    const Evento_Raton r = evento(e);
    if (arrastrando_) {
        Pan_Termina(r.pantalla);
        return;
    }
    if (Raton_Arriba && Raton_Arriba(r)) {
        coloca_cajas();
        update();
        return;
    }
    // The mode is not reset here, so each further left click zooms again: 1 divides the zoom
    // factor by 1.3, showing less of the drawing, and 2 multiplies it.
    const auto modo = Estado_Orden.Zoom_Modo;
    if ((modo == 1 || modo == 2) && r.boton == 1) Zoom_por(r.x, r.y, modo);
}

bool Vista_Caja::eventFilter(QObject* o, QEvent* e) {
    if ((o == TxtDist || o == txtAng) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        std::int16_t ascii = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ascii = 13;
        else if (k->key() == Qt::Key_Escape) ascii = 27;
        else if (k->key() == Qt::Key_Space) ascii = 32;
        else return false;
        const bool angulo = o == txtAng;
        switch (Entrada_Tecla(angulo, ascii)) {
            case Accion_Entrada::Enter:
                // Both texts are stored before the hook runs, so that it finds the typed values in
                // the overlay state.
                Superposiciones.TxtDist.Text = TxtDist->text().toStdString();
                Superposiciones.txtAng.Text = txtAng->text().toStdString();
                if (Entrada_Tomada) Entrada_Tomada();
                // Takes the focus off the box, after which coloca_cajas() may write its text
                // again.
                if (window()) window()->setFocus();
                return true;
            case Accion_Entrada::Esc:
                if (Tecla_Abajo) Tecla_Abajo(27, 0);
                return true;
            case Accion_Entrada::Otra_Caja: {
                QLineEdit* otra = angulo ? TxtDist : txtAng;
                // With everything selected, the next key typed replaces the old value.
                otra->selectAll();
                otra->raise();
                otra->setFocus();
                return true;
            }
            // Returning false hands the key on to the line edit as ordinary typing.
            default: return false;
        }
    }
    return Caja_Dibujo::eventFilter(o, e);
}

}  // namespace vlm
