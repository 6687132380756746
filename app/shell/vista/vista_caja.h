#pragma once
// The drawing area `draw` of the main window: a picture box whose persistent
// image is the plan view's surface (servicio_vista().draw), a backing copy
// of it (Draw2, servicio_vista().imagen), and the overlays of the pointer
// aids painted over the image. It installs the view's part of the plan-view
// service. The mouse over the area goes first to the hooks the command
// engine sets (Raton_*); when none takes an event, the view pans with the
// middle button (or Ctrl + left, or any button in the hand-pan mode) by
// moving its image until the release, and zooms about a click in the
// click-zoom modes. The logic lives in vista_zoom.h and ayudas_puntero.h.
#include <QLineEdit>
#include <QPoint>
#include <functional>
#include <memory>

#include "platform/gdi/gdi_qt.h"

namespace vlm {

// A mouse event of the drawing area as the command engine takes it: button
// 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt; pixels.
struct Evento_Raton {
    int boton = 0, shift = 0;
    float x = 0, y = 0;
    QPoint pantalla;  // screen pixels
};

class Vista_Caja : public platform::Caja_Dibujo {
    Q_OBJECT
public:
    explicit Vista_Caja(QWidget* padre = nullptr);
    ~Vista_Caja() override;

    // Hooks of the command engine: true when it took the event.
    std::function<bool(const Evento_Raton&)> Raton_Abajo, Raton_Mueve, Raton_Arriba;
    // A key typed in a dynamic input box: Enter took the typed input (the
    // engine's mouse-up runs as for a left click), Esc the cancel key.
    std::function<void()> Entrada_Tomada;
    std::function<void(int codigo, int shift)> Tecla_Abajo;

    // The plan-view hooks this area provides (draw, imagen, clearing, the
    // saved image, the area size, the reference grid) and, when no renderer
    // has installed one, a plain full redraw of the drawing's layers in
    // their fixed order.
    void Instala();
    // The wheel control's report (screen pixels).
    void Rueda(int shift, int delta, float x_pantalla, float y_pantalla);

    platform::Superficie_Imagen& Draw2() { return *draw2_; }
    QLineEdit* TxtDist = nullptr;
    QLineEdit* txtAng = nullptr;
    // The image's offset while a drag pan moves it (pixels).
    QPoint Desplazamiento() const { return arrastre_; }
    // A drag pan at a screen position: it starts there, the image follows the
    // pointer, and the end shifts the view by the drag and redraws.
    void Pan_Arranca(QPoint pantalla);
    void Pan_Mueve(QPoint pantalla);
    void Pan_Termina(QPoint pantalla);
    bool Pan_En_Curso() const { return arrastrando_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Evento_Raton evento(QMouseEvent* e) const;
    void coloca_cajas();
    void redibuja_luego();
    std::unique_ptr<platform::Superficie_Imagen> draw2_;
    QPoint arrastre_{0, 0};
    bool arrastrando_ = false;
    bool instalada_ = false;
    bool redibujo_pendiente_ = false;
};


}  // namespace vlm
