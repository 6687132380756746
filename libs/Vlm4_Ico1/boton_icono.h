#pragma once
// The drawing and pointer behaviour shared by the icon buttons (Ico1 of this
// library, IcoN of the program): a background shape, a main picture, a
// caption, a key text and two arrows, each placed in twips in the button's
// own area, and the hover evaluation that lights the button while the
// pointer is over it. The layouts themselves are the buttons' own.
#include <QPixmap>
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <string>

#include "common/colores_interfaz.h"

namespace vlm::ico {

struct Elemento {
    QRectF r;  // twips
    bool visible = false;
};

class BotonIcono : public QWidget {
    Q_OBJECT
public:
    explicit BotonIcono(QWidget* parent = nullptr);

    // Read-outs of the drawn state (tests and hosts).
    Elemento Image1, Shape1, Label1, labkey, flecha_derecha, flecha_abajo;
    QRectF control;                 // the button's own size, twips (origin unused)
    std::int32_t superficie = 0;    // surface colour
    std::int32_t forma_fondo = 0;   // shape background
    std::int32_t forma_relleno = 0; // shape fill colour
    bool relleno_solido = false;    // fill covers the background
    bool borde = true;
    std::int32_t borde_color = 0;
    std::int32_t caption_fondo = 0, caption_color = 0;
    Qt::Alignment caption_alineacion = Qt::AlignLeft;
    bool caption_partido = false;   // the caption wraps at its blanks
    QString caption, key_texto;
    QPixmap imagen;
    bool señalado = false, dentro_ = false, pulsado = false;

    // How the caption is drawn in Label1 (alignment and wrapping).
    int Caption_Formato() const;
    // The caption's width in twips as the button's font draws it.
    double ancho_texto(const QString& t) const;
    // Loads a picture file; an empty path or an unreadable file gives none.
    void carga_imagen(const std::string& ruta);
    // Applies `control` to the widget's size and repaints.
    void aplica();
    int px(double twips) const;

signals:
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseOut(int Button, int Shift, float X, float Y);
    void Fuera();
    void Tocado(QString menu);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

    // The button's own rules.
    virtual bool activo() const = 0;           // reports presses and releases
    virtual bool hover_activo() const { return activo(); }  // lights up under the pointer
    virtual void señala_si() = 0;
    virtual void señala_no() = 0;
    virtual void al_pulsar() = 0;              // the press reset
    virtual void emite_dentro() = 0;
    virtual void emite_tocado(Qt::MouseButton b, const QString& info) = 0;
    virtual QString info() const = 0;

    // The hover evaluation at (x, y) in twips.
    void evalua(int boton, int mayus, double x, double y);

    vlm::Esquema_Colores colores_;
};

// Windows colour (red in the low byte) of the system's button face and text.
std::int32_t color_cara_boton();
std::int32_t color_texto_boton();

}  // namespace vlm::ico
