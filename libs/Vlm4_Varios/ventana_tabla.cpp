/*
 * Builds the shared grid window, keeps its controls placed and records how it ended. Resize events
 * lead to dispone, which positions the grid and buttons from the current size. Aceptar asks
 * Fila_Rechazada before it sets A_Haz and closes, so a derived editor can hold the window open;
 * Crear is the other hook. Lee_Sitio and Graba_Sitio need the same prefijo and area to find one
 * stored place.
 */
#include "libs/Vlm4_Varios/ventana_tabla.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include "common/registro.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"

namespace vlm::varios {

Ventana_Tabla::Ventana_Tabla(const std::string& caption, const std::string& texto_crear) {
    setWindowTitle(QString::fromStdString(caption));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setSizeGripEnabled(true);
    tabla = new Tabla0(this);
    tabla->setObjectName("tblTabla");
    if (!texto_crear.empty()) {
        cmdCrear = new QPushButton(QString::fromStdString(texto_crear), this);
        cmdCrear->setObjectName("cmdCrear");
        // QDialog buttons are auto-default unless told otherwise, and Enter typed in the grid
        // could then press one.
        cmdCrear->setAutoDefault(false);
        connect(cmdCrear, &QPushButton::clicked, this, [this] { Crear(); });
    }
    cmdCancelar = new QPushButton("Cancelar", this);
    cmdCancelar->setObjectName("cmdCancelar");
    cmdCancelar->setAutoDefault(false);
    cmdAceptar = new QPushButton("Aceptar", this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setAutoDefault(false);
    connect(cmdCancelar, &QPushButton::clicked, this, &Ventana_Tabla::Cancelar);
    connect(cmdAceptar, &QPushButton::clicked, this, &Ventana_Tabla::Aceptar);
    resize(580, 380);
}

Ventana_Tabla::~Ventana_Tabla() = default;

void Ventana_Tabla::Aceptar() {
    // A non-empty text is shown and ends the method here, with the window open and A_Haz
    // unchanged.
    if (const std::string m = Fila_Rechazada(); !m.empty()) {
        vlm::platform::dialogos().MsgBox(m, vlm::platform::msg::Exclamation, windowTitle().toStdString());
        return;
    }
    A_Haz = true;
    accept();
}

void Ventana_Tabla::Cancelar() {
    A_Haz = false;
    reject();
}

void Ventana_Tabla::Lee_Sitio(const std::string& prefijo, const std::string& area, int ancho, int alto) {
    vlm::platform::VentanaQt v(*this);
    int daz = 1000, left = 1000;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        // Crossed as the system has it: the top from the width, the left from the height.
        daz = static_cast<int>(s->geometry().width() * v.twips_por_pixel_x() / 5);
        left = static_cast<int>(s->geometry().height() * v.twips_por_pixel_y() / 5);
    }
    // The cap comes before the cast because 16 bits end at 32767. At 1920 by 1080 and 15 twips per
    // pixel the defaults are 5760 and 3240.
    R_Lee_tamaño_y_pos_Obj_en_Win(v, prefijo, area, static_cast<std::int16_t>(std::min(daz, 30000)),
                                  static_cast<std::int16_t>(std::min(left, 30000)), static_cast<std::int16_t>(ancho),
                                  static_cast<std::int16_t>(alto));
    if (v.Left() < 0) v.SetLeft(0);
}

void Ventana_Tabla::Graba_Sitio(const std::string& prefijo, const std::string& area) {
    vlm::platform::VentanaQt v(*this);
    R_Graba_tamaño_y_pos_Obj_en_Win(v, prefijo, area);
}

void Ventana_Tabla::Graba_Sitio_Al_Cerrar(const std::string& prefijo, const std::string& area) {
    if (sitio_grabado_) return;
    // Set before writing, so a second call does nothing even if the first write throws.
    sitio_grabado_ = true;
    Graba_Sitio(prefijo, area);
}

void Ventana_Tabla::resizeEvent(QResizeEvent* e) {
    // Qt also delivers a resize event before the first show, so the constructor need not call
    // dispone.
    QDialog::resizeEvent(e);
    dispone();
}

void Ventana_Tabla::dispone() {
    const int W = width(), H = height();
    // With 83 by 27 buttons in a 580 by 380 window, the grid ends at 345, the buttons start at
    // 348, and their left edges are 473, 365 and 258.
    const QSize b = cmdAceptar->sizeHint().expandedTo(QSize(83, 27));
    const int h = b.height(), w = b.width();
    const int margen = 3;
    tabla->setGeometry(margen, margen, std::max(10, W - 2 * margen), std::max(10, H - margen - static_cast<int>(1.3 * h)));
    const int daz = H - static_cast<int>(1.2 * h);
    cmdAceptar->setGeometry(W - static_cast<int>(1.3 * w), daz, w, h);
    cmdCancelar->setGeometry(W - static_cast<int>(2.6 * w), daz, w, h);
    // Measured from cmdCancelar, which must therefore be placed first.
    if (cmdCrear) cmdCrear->setGeometry(cmdCancelar->x() - static_cast<int>(1.3 * w), daz, w, h);
}

}  // namespace vlm::varios
