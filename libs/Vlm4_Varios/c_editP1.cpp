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
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"

namespace vlm::varios {

namespace {

const char* const kPrefijo = "Barra ptos aleatorios";
const char* const kArea = "Pos PtosAlea";

template <class T>
T en(const VArray<T>& a, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(a.size()) ? a[static_cast<std::size_t>(i)] : T{};
}

template <class T>
void pon(VArray<T>& a, std::int64_t i, T v) {
    if (i >= 0 && i < static_cast<std::int64_t>(a.size())) a[static_cast<std::size_t>(i)] = std::move(v);
}

// The number box read as the toolbar reads it: either separator, rounded
// half to even; text that is no number reads as 0.
std::int64_t numero(const QLineEdit* t) {
    const double v = S_Val(t->text().toStdString());
    if (!std::isfinite(v)) return 0;
    if (v > 4e9) return 4000000000LL;
    if (v < -4e9) return -4000000000LL;
    return static_cast<std::int64_t>(std::nearbyint(v));
}

std::string texto_error(const std::string& etiqueta) {
    const auto e = vlm::error_de(std::current_exception());
    return etiqueta + (e.numero >= 0 ? " " : "") + std::to_string(e.numero) + ":" + e.descripcion;
}

}  // namespace

f_editP::f_editP() {
    setWindowTitle("Modificar puntos:");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    fraPuntos = new QGroupBox("Datos:", this);
    fraPuntos->setStyleSheet("QGroupBox { background-color: #C0FFC0; }");
    auto* g = new QGridLayout(fraPuntos);
    auto fila = [&](int r, const char* etiqueta, QWidget* w) {
        g->addWidget(new QLabel(etiqueta, fraPuntos), r, 0);
        g->addWidget(w, r, 1);
    };
    txtN = new QLineEdit(fraPuntos);
    cmdAv[0] = new QPushButton("<", fraPuntos);
    cmdAv[1] = new QPushButton(">", fraPuntos);
    auto* num = new QHBoxLayout;
    num->addWidget(txtN);
    num->addWidget(cmdAv[0]);
    num->addWidget(cmdAv[1]);
    g->addWidget(new QLabel("Nº:", fraPuntos), 0, 0);
    g->addLayout(num, 0, 1);
    fila(1, "Nombre:", txtNom = new QLineEdit(fraPuntos));
    fila(2, "X:", txtX = new QLineEdit(fraPuntos));
    fila(3, "Y:", txtY = new QLineEdit(fraPuntos));
    fila(4, "Z:", txtZ = new QLineEdit(fraPuntos));
    fila(5, "Código:", txtcod = new QLineEdit(fraPuntos));
    cmbCapa = new QComboBox(fraPuntos);
    cmbCapa->setEditable(true);
    fila(6, "Capa:", cmbCapa);
    auto* zoom = new QGroupBox("Zoom", fraPuntos);
    auto* gz = new QHBoxLayout(zoom);
    cmdZm[0] = new QPushButton("+", zoom);
    cmdZm[1] = new QPushButton("-", zoom);
    cmdRedibuja = new QPushButton("Redibuja", zoom);
    gz->addWidget(cmdZm[0]);
    gz->addWidget(cmdZm[1]);
    gz->addWidget(cmdRedibuja);
    g->addWidget(zoom, 7, 0, 1, 2);
    cmdCancelar = new QPushButton("Cancelar", this);
    cmdAceptar = new QPushButton("Aceptar", this);
    for (QPushButton* b : {cmdAv[0], cmdAv[1], cmdZm[0], cmdZm[1], cmdRedibuja, cmdCancelar, cmdAceptar})
        b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAceptar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fraPuntos);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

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
    R_Lee_Pos_Form(v, kPrefijo, kArea);
}

f_editP::~f_editP() = default;

void f_editP::graba_sitio() {
    vlm::platform::VentanaQt v(*this);
    R_Graba_Pos_Form(v, kPrefijo, kArea);
}

void f_editP::closeEvent(QCloseEvent* e) {
    graba_sitio();
    QDialog::closeEvent(e);
}

void f_editP::CargaBarra(QWidget*, std::int32_t Nuput, const VArray<double>& X, const VArray<double>& Y,
                         const VArray<double>& Z, const VArray<std::string>& Nombre,
                         const VArray<std::string>& Código, const VArray<std::int16_t>& CapaPuntos,
                         std::int32_t noCapas, const VArray<std::string>& Capas) {
    n_ = Nuput;
    nocap_ = noCapas;
    actual_ = 1;
    previo_ = 0;
    fraPuntos->setTitle(QString::number(n_) + " puntos");
    X_ = X;
    Y_ = Y;
    Z_ = Z;
    Nom_ = Nombre;
    Cod_ = Código;
    Cap_ = CapaPuntos;
    Capas_ = Capas;
    // Every points array as long as the count, so no box writes past it.
    for (auto* a : {&X_, &Y_, &Z_})
        if (a->UBound() < n_) a->ReDimPreserve(n_);
    for (auto* a : {&Nom_, &Cod_})
        if (a->UBound() < n_) a->ReDimPreserve(n_);
    if (Cap_.UBound() < n_) Cap_.ReDimPreserve(n_);
    cmbCapa->clear();
    for (std::int32_t k = 1; k <= nocap_; ++k) cmbCapa->addItem(QString::fromStdString(en(Capas_, k)));
    {
        // Shown even when the box already holds "1" from an earlier load.
        const QSignalBlocker b(txtN);
        txtN->setText("1");
    }
    numero_cambiado();
    exec();
}

void f_editP::guarda_cajas(std::int32_t k) {
    if (k < 1 || k > n_) return;
    pon(Nom_, k, txtNom->text().toStdString());
    pon(X_, k, S_Val(txtX->text().toStdString()));
    pon(Y_, k, S_Val(txtY->text().toStdString()));
    pon(Z_, k, S_Val(txtZ->text().toStdString()));
    pon(Cod_, k, txtcod->text().toStdString());
}

void f_editP::muestra(std::int32_t k) {
    txtNom->setText(QString::fromStdString(en(Nom_, k)));
    txtX->setText(QString::fromStdString(S_FM(en(X_, k), 3)));
    txtY->setText(QString::fromStdString(S_FM(en(Y_, k), 3)));
    txtZ->setText(QString::fromStdString(S_FM(en(Z_, k), 3)));
    txtcod->setText(QString::fromStdString(en(Cod_, k)));
    cmbCapa->setEditText(QString::fromStdString(en(Capas_, en(Cap_, k))));
}

void f_editP::avisa(std::int32_t punto) {
    if (!RetornaOpcion) return;
    std::int32_t nombre = punto, n = n_;
    RetornaOpcion(nombre, n, X_, Y_, Z_, Nom_, Cod_, Cap_);
}

void f_editP::numero_cambiado() {
    if (previo_ > 0) guarda_cajas(previo_);
    mostrado_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(numero(txtN), -1, std::int64_t{n_} + 1));
    if (mostrado_ <= 0) return txtN->setText("1");
    if (mostrado_ > n_) return txtN->setText(QString::number(n_));
    actual_ = mostrado_;
    muestra(actual_);
    avisa(mostrado_);
    previo_ = mostrado_;
}

void f_editP::Paso(int sentido) {
    std::int64_t k = numero(txtN);
    if (k > 0) guarda_cajas(static_cast<std::int32_t>(std::min<std::int64_t>(k, n_ + 1)));
    k = sentido == 0 ? k - 1 : k + 1;
    if (k < 1) k = n_;
    if (k > n_) k = 1;
    txtN->setText(QString::number(k));
    QApplication::processEvents();
}

void f_editP::Zoom(int boton) {
    if (mostrado_ == 0 || !ZoomR) return;
    bool amplia = boton == 0;
    std::int32_t p = mostrado_;
    ZoomR(amplia, p);
}

void f_editP::Redibuja() { numero_cambiado(); }

void f_editP::Aceptar() {
    try {
        hide();
        QApplication::processEvents();
        guarda_cajas(actual_);
        if (actual_ >= 1 && actual_ <= n_) {
            const std::string capa = cmbCapa->currentText().toStdString();
            for (std::int32_t j = 1; j <= nocap_; ++j)
                if (en(Capas_, j) == capa) {
                    pon(Cap_, actual_, static_cast<std::int16_t>(j));
                    break;
                }
            if (en(Cap_, actual_) == 0) pon(Cap_, actual_, std::int16_t{1});
        }
        hide();
        // The confirmed point reaches the host as every shown point does.
        avisa(actual_);
    } catch (...) {
        ErrBox_Fuente(texto_error("*Aceptar - Error nº "), "Vlm4_Varios");
    }
    accept();
}

void f_editP::A_PuntosCambiados(std::int32_t& punto, std::int32_t& Nuput, VArray<double>& X, VArray<double>& Y,
                                VArray<double>& Z, VArray<std::string>& Nombre, VArray<std::string>& Código,
                                VArray<std::int16_t>& CapaPuntos) {
    punto = actual_;
    Nuput = n_;
    X = X_;
    Y = Y_;
    Z = Z_;
    Nombre = Nom_;
    Código = Cod_;
    CapaPuntos = Cap_;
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
