/*
 * Browses and edits points 1 to n in a modal window, working on its own arrays in p_. The text of
 * the number box drives everything: the step buttons just change it, and its change signal runs
 * numero_cambiado, which stores the boxes of the point being left, shows the new one and notifies
 * the host. previo_ names the point whose edits are still in the boxes, so it must be right before
 * the number changes. c_editP1 owns the window between showings and passes its notifications on.
 */
#include "libs/Vlm4_Varios/c_editP1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Varios/ayudas_ventanas.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::varios {

namespace {

const char* const kPrefijo = "Barra ptos aleatorios";
const char* const kArea = "Pos PtosAlea";

// The number box read as the toolbar reads it: either separator, rounded
// half to even; text that is no number read whole reads as 0
// ("3abc" is no vertex 3).
std::int64_t numero(const QLineEdit* t) {
    const auto leido = vlm::Numero_Escrito(t->text().toStdString());
    if (!leido || !std::isfinite(*leido)) return 0;
    const double v = *leido;
    // Capping keeps the cast to an integer defined and leaves room for the later k + 1. The cap is
    // above any 32-bit count, so it still means "past the last point".
    if (v > 4e9) return 4000000000LL;
    if (v < -4e9) return -4000000000LL;
    return static_cast<std::int64_t>(std::nearbyint(v));
}

}  // namespace

f_editP::f_editP() : Ventana_Puntos("Modificar puntos:", 1) {
    fraPuntos->setStyleSheet("QGroupBox { background-color: #C0FFC0; }");
    auto* zoom = new QGroupBox("Zoom", fraPuntos);
    auto* gz = new QHBoxLayout(zoom);
    cmdZm[0] = new QPushButton("+", zoom);
    cmdZm[1] = new QPushButton("-", zoom);
    cmdRedibuja = new QPushButton("Redibuja", zoom);
    gz->addWidget(cmdZm[0]);
    gz->addWidget(cmdZm[1]);
    gz->addWidget(cmdRedibuja);
    rejilla_->addWidget(zoom, 7, 0, 1, 2);
    arma_pie(nullptr);

    // Reacts to the text itself, so typing a digit moves to another point just as a step button
    // does.
    connect(txtN, &QLineEdit::textChanged, this, [this] { numero_cambiado(); });
    for (int s = 0; s < 2; ++s) {
        connect(cmdAv[s], &QPushButton::clicked, this, [this, s] { Paso(s); });
        connect(cmdZm[s], &QPushButton::clicked, this, [this, s] { Zoom(s); });
    }
    connect(cmdRedibuja, &QPushButton::clicked, this, [this] { Redibuja(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    // Esc and "Cancelar" hide the window and store nothing.
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    vlm::platform::VentanaQt v(*this);
    // graba_sitio and the destructor of c_editP1 write under the same two keys.
    R_Lee_Pos_Form(v, kPrefijo, kArea);
    VLM_NOMBRA_CONTROLES("f_editP", cmdRedibuja);
}

f_editP::~f_editP() = default;

void f_editP::graba_sitio() {
    vlm::platform::VentanaQt v(*this);
    R_Graba_Pos_Form(v, kPrefijo, kArea);
}

void f_editP::closeEvent(QCloseEvent* e) {
    // "Aceptar" and "Cancelar" end the dialog without coming through here; for them the place is
    // saved when c_editP1 is destroyed.
    graba_sitio();
    QDialog::closeEvent(e);
}

void f_editP::CargaBarra(QWidget*, std::int32_t Nuput, const VArray<double>& X, const VArray<double>& Y,
                         const VArray<double>& Z, const VArray<std::string>& Nombre,
                         const VArray<std::string>& Código, const VArray<std::int16_t>& CapaPuntos,
                         std::int32_t noCapas, const VArray<std::string>& Capas) {
    p_.Carga(Nuput, X, Y, Z, Nombre, Código, CapaPuntos, noCapas, Capas);
    actual_ = 1;
    // Zero means no point is waiting to be stored. Otherwise the boxes left from an earlier load
    // would be written into the new arrays.
    previo_ = 0;
    fraPuntos->setTitle(QString::number(p_.n) + " puntos");
    // Every points array as long as the count, so no box writes past it.
    p_.Alarga_Al_Numero();
    llena_capas();
    {
        // Shown even when the box already holds "1" from an earlier load.
        const QSignalBlocker b(txtN);
        txtN->setText("1");
    }
    // Called by hand because the blocker silenced the signal.
    numero_cambiado();
    exec();
}

void f_editP::avisa(std::int32_t punto) {
    if (!RetornaOpcion) return;
    // The number and the count go out as local copies, so a host that changes them has no effect
    // here; the arrays are the working ones, and changes to those stay.
    std::int32_t nombre = punto, n = p_.n;
    RetornaOpcion(nombre, n, p_.X, p_.Y, p_.Z, p_.Nom, p_.Cod, p_.Cap);
}

void f_editP::numero_cambiado() {
    if (previo_ > 0) guarda_cajas(previo_);
    // Clamping to -1 and n + 1 makes the value fit 32 bits while still showing which side it
    // missed. With n = 12, "50" becomes 13, the text is set to "12", and the nested call made by
    // that change shows point 12. An empty box reads as 0 and goes to 1. The count must be at
    // least 1, or the two corrections would call each other without end; CargaBarraDibujo refuses
    // smaller counts.
    mostrado_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(numero(txtN), -1, std::int64_t{p_.n} + 1));
    if (mostrado_ <= 0) return txtN->setText("1");
    if (mostrado_ > p_.n) return txtN->setText(QString::number(p_.n));
    actual_ = mostrado_;
    muestra(actual_);
    avisa(mostrado_);
    previo_ = mostrado_;
}

void f_editP::Paso(int sentido) {
    std::int64_t k = numero(txtN);
    // With a single point the number stays "1" and no change signal follows, so the edit is stored
    // here.
    if (k > 0) guarda_cajas(static_cast<std::int32_t>(std::min<std::int64_t>(k, p_.n + 1)));
    k = sentido == 0 ? k - 1 : k + 1;
    // Stepping wraps round: with 12 points, "<" on 1 gives 12 and ">" on 12 gives 1.
    if (k < 1) k = p_.n;
    if (k > p_.n) k = 1;
    txtN->setText(QString::number(k));
    QApplication::processEvents();
}

void f_editP::Zoom(int boton) {
    if (mostrado_ == 0 || !ZoomR) return;
    bool amplia = boton == 0;
    std::int32_t p = mostrado_;
    ZoomR(amplia, p);
}

// The boxes are stored under the current point before it is shown again, so an edit in progress is
// kept and reaches the host.
void f_editP::Redibuja() { numero_cambiado(); }

void f_editP::Aceptar() {
    try {
        hide();
        QApplication::processEvents();
        // Storing must come before avisa, which hands over the arrays as they stand.
        guarda_cajas(actual_);
        guarda_capa(actual_);
        hide();
        // The confirmed point reaches the host as every shown point does.
        avisa(actual_);
    } catch (...) {
        ErrBox_Fuente(texto_error("*Aceptar - Error nº "), "Vlm4_Varios");
    }
    // Outside the try, so the dialog also ends when storing or the host's handler throws.
    accept();
}

c_editP1::c_editP1() : PtosAlea1_(std::make_unique<f_editP>()) {
    // The window's notifications under the class's names.
    PtosAlea1_->RetornaOpcion = [this](std::int32_t& Name, std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y,
                                       VArray<double>& Z, VArray<std::string>& Nombre, VArray<std::string>& Código,
                                       VArray<std::int16_t>& CapaPuntos) {
        if (EnfocaPunto) EnfocaPunto(Name, nPtos, X, Y, Z, Nombre, Código, CapaPuntos);
    };
    PtosAlea1_->ZoomR = [this](bool& amplia, std::int32_t& punto) {
        if (Zoom) Zoom(amplia, punto);
    };
}

c_editP1::~c_editP1() {
    if (PtosAlea1_) {
        vlm::platform::VentanaQt v(*PtosAlea1_);
        R_Graba_Pos_Form(v, kPrefijo, kArea);
    }
}

void c_editP1::CargaBarraDibujo(QWidget*& frm1, std::int32_t Nuput, VArray<double>& X, VArray<double>& Y,
                                VArray<double>& Z, VArray<std::string>& Nombre, VArray<std::string>& Código,
                                VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas) {
    try {
        if (Nuput < 1) {
            vlm::platform::dialogos().MsgBox("No hay puntos", vlm::platform::msg::Critical, "Modificar puntos:");
            return;
        }
        PtosAlea1_->CargaBarra(frm1, Nuput, X, Y, Z, Nombre, Código, CapaPuntos, noCapas, Capas);
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        vlm::platform::dialogos().MsgBox(e.fuente + " " + (e.numero >= 0 ? " " : "") + std::to_string(e.numero) +
                                             "\r\n" + e.descripcion,
                                         vlm::platform::msg::Critical, "");
    }
}

}  // namespace vlm::varios
