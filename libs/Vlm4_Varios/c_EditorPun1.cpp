#include "libs/Vlm4_Varios/c_EditorPun1.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/window/ventana_qt.h"

namespace vlm::varios {

namespace {

const char* const kSeccion = "Velmora";
const char* const kArea = "Editor de puntos ";

template <class T>
T en(const VArray<T>& a, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(a.size()) ? a[static_cast<std::size_t>(i)] : T{};
}

std::string texto_error(const std::string& etiqueta) {
    const auto e = vlm::error_de(std::current_exception());
    return etiqueta + (e.numero >= 0 ? " " : "") + std::to_string(e.numero) + ":" + e.descripcion;
}

}  // namespace

f_Edit_Punt::f_Edit_Punt() {
    setWindowTitle("Valores del punto:");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    fraPuntos = new QGroupBox("Datos:", this);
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
    cmdBusca = new QPushButton("Buscar", fraPuntos);
    g->addWidget(cmdBusca, 1, 1);
    fila(2, "Nombre:", txtNom = new QLineEdit(fraPuntos));
    fila(3, "X:", txtX = new QLineEdit(fraPuntos));
    fila(4, "Y:", txtY = new QLineEdit(fraPuntos));
    fila(5, "Z:", txtZ = new QLineEdit(fraPuntos));
    fila(6, "Código:", txtcod = new QLineEdit(fraPuntos));
    cmbCapa = new QComboBox(fraPuntos);
    cmbCapa->setEditable(true);
    fila(7, "Capa:", cmbCapa);
    fraBusca = new QGroupBox("Buscar:", this);
    auto* b = new QGridLayout(fraBusca);
    b->addWidget(new QLabel("nombre:", fraBusca), 0, 0);
    b->addWidget(txtBucaNom = new QLineEdit(fraBusca), 0, 1);
    labExix = new QLabel("Nº repetidos", fraBusca);
    labExix->setFrameShape(QFrame::Box);
    labExix->setEnabled(false);
    b->addWidget(labExix, 1, 0);
    cbxBucar = new QComboBox(fraBusca);
    cbxBucar->setEnabled(false);
    b->addWidget(cbxBucar, 1, 1);
    fraBusca->hide();
    cmdCancelar = new QPushButton("Cancelar", this);
    cmdAceptar = new QPushButton("Aceptar", this);
    for (QPushButton* p : {cmdAv[0], cmdAv[1], cmdBusca, cmdCancelar, cmdAceptar}) p->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAceptar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fraPuntos);
    todo->addWidget(fraBusca);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtN, &QLineEdit::textChanged, this, [this] { numero_cambiado(); });
    connect(txtBucaNom, &QLineEdit::textChanged, this, [this] { busca(); });
    connect(cbxBucar, &QComboBox::activated, this, [this](int i) { txtN->setText(cbxBucar->itemText(i)); });
    connect(cmdBusca, &QPushButton::clicked, this, [this] {
        if (fraBusca->isVisible()) fraBusca->hide();
        else {
            fraBusca->show();
            txtBucaNom->setText(QString::fromStdString(en(Nom_, actual_)));
            busca();
        }
    });
    // A press steps at once; held down, a timer keeps stepping until release.
    for (int s = 0; s < 2; ++s) {
        cmdAv[s]->setAutoRepeat(true);
        cmdAv[s]->setAutoRepeatDelay(400);
        cmdAv[s]->setAutoRepeatInterval(60);
        connect(cmdAv[s], &QPushButton::pressed, this, [this, s] { Paso(s); });
    }
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        A_Haz = false;
        reject();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });

    vlm::platform::VentanaQt v(*this);
    double izq = 1000, arriba = 1000;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        izq = s->geometry().width() * v.twips_por_pixel_x() / 5;
        arriba = s->geometry().height() * v.twips_por_pixel_y() / 5;
    }
    v.SetLeft(S_Val(R_Lee_un_dato_en_Win(kSeccion, kArea, "Left", izq)));
    v.SetTop(S_Val(R_Lee_un_dato_en_Win(kSeccion, kArea, "Rur", arriba)));
}

f_Edit_Punt::~f_Edit_Punt() = default;

void f_Edit_Punt::done(int r) {
    if (!guardado_) {
        guardado_ = true;
        vlm::platform::VentanaQt v(*this);
        R_Grabar_un_dato_en_Win(kSeccion, kArea, "Left", v.Left());
        R_Grabar_un_dato_en_Win(kSeccion, kArea, "Rur", v.Top());
    }
    QDialog::done(r);
}

void f_Edit_Punt::A_Editor_Punto(std::int32_t punto, std::int32_t Nopun, const VArray<double>& X,
                                 const VArray<double>& Y, const VArray<double>& Z, const VArray<std::string>& Nombre,
                                 const VArray<std::string>& Código, const VArray<std::int16_t>& CapaPuntos,
                                 std::int32_t noCapas, const VArray<std::string>& Capas) {
    n_ = Nopun;
    nocap_ = noCapas;
    actual_ = punto;
    fraPuntos->setTitle(QString::number(n_) + " puntos");
    X_ = X;
    Y_ = Y;
    Z_ = Z;
    Nom_ = Nombre;
    Cod_ = Código;
    Cap_ = CapaPuntos;
    Capas_ = Capas;
    cargando_ = true;
    try {
        txtN->setText(QString::number(punto));
        cmbCapa->clear();
        for (std::int32_t k = 1; k <= nocap_; ++k) cmbCapa->addItem(QString::fromStdString(en(Capas_, k)));
        muestra(punto);
    } catch (...) {
        ErrBox_Fuente(texto_error("*Editor Punto A - Error nº"), "Vlm4_Varios");
    }
    cargando_ = false;
}

void f_Edit_Punt::muestra(std::int32_t k) {
    txtNom->setText(QString::fromStdString(en(Nom_, k)));
    txtX->setText(QString::fromStdString(S_FM0(en(X_, k), 3)));
    txtY->setText(QString::fromStdString(S_FM0(en(Y_, k), 3)));
    txtZ->setText(QString::fromStdString(S_FM0(en(Z_, k), 3)));
    txtcod->setText(QString::fromStdString(en(Cod_, k)));
    cmbCapa->setEditText(QString::fromStdString(en(Capas_, en(Cap_, k))));
}

std::int32_t f_Edit_Punt::numero_caja() const {
    const double v = std::nearbyint(S_Val(txtN->text().toStdString()));
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return v > 0 ? n_ + 1 : 0;
    return static_cast<std::int32_t>(v);
}

void f_Edit_Punt::numero_cambiado() {
    if (cargando_) return;
    const std::int32_t k = numero_caja();
    if (k <= 0) return txtN->setText("1");
    if (k > n_) return txtN->setText(QString::number(n_));
    actual_ = k;
    muestra(k);
    if (Punto_Mostrado) Punto_Mostrado(actual_);
}

void f_Edit_Punt::Paso(int sentido) {
    if (n_ < 1) return;
    std::int32_t k = numero_caja();
    k = sentido == 0 ? k - 1 : k + 1;
    if (k < 1) k = n_;
    if (k > n_) k = 1;
    txtN->setText(QString::number(k));
}

void f_Edit_Punt::busca() {
    if (cargando_) return;
    cbxBucar->clear();
    cbxBucar->setEnabled(false);
    const std::string t = txtBucaNom->text().toStdString();
    int hallados = 0;
    for (std::int32_t j = 1; j <= n_; ++j) {
        if (en(Nom_, j) != t) continue;
        if (hallados == 0) {
            txtN->setText(QString::number(j));
            cbxBucar->setEditText(QString::number(j));
        }
        cbxBucar->addItem(QString::number(j));
        ++hallados;
    }
    labExix->setText(hallados == 0   ? "El nombre no existe"
                     : hallados == 1 ? "No hay repetidos."
                                     : QString("Hay %1 repetidos.").arg(hallados));
    labExix->setEnabled(true);
    cbxBucar->setEnabled(true);
}

void f_Edit_Punt::Aceptar() {
    A_Haz = true;
    try {
        if (actual_ >= 1 && actual_ <= n_) {
            const auto k = static_cast<std::size_t>(actual_);
            Nom_[k] = txtNom->text().toStdString();
            X_[k] = S_Val(txtX->text().toStdString());
            Y_[k] = S_Val(txtY->text().toStdString());
            Z_[k] = S_Val(txtZ->text().toStdString());
            Cod_[k] = txtcod->text().toStdString();
            const std::string capa = cmbCapa->currentText().toStdString();
            for (std::int32_t j = 1; j <= nocap_; ++j)
                if (en(Capas_, j) == capa) {
                    Cap_[k] = static_cast<std::int16_t>(j);
                    break;
                }
            if (Cap_[k] == 0) Cap_[k] = 1;
        }
        if (Punto_Mostrado) Punto_Mostrado(actual_);
    } catch (...) {
        ErrBox_Fuente(texto_error("*Aceptar Pun - Error nº"), "Vlm4_Varios");
    }
    accept();
}

void f_Edit_Punt::A_PuntosCambiados(std::int32_t& punto, std::int32_t& Nopun, VArray<double>& X, VArray<double>& Y,
                                    VArray<double>& Z, VArray<std::string>& Nombre, VArray<std::string>& Código,
                                    VArray<std::int16_t>& CapaPuntos) {
    punto = actual_;
    Nopun = n_;
    X = X_;
    Y = Y_;
    Z = Z_;
    Nombre = Nom_;
    Código = Cod_;
    CapaPuntos = Cap_;
}

void c_EditorPun1::A_Editor_Punto(std::int32_t& punto, std::int32_t Nopun, VArray<double>& X, VArray<double>& Y,
                                  VArray<double>& Z, VArray<std::string>& Nombre, VArray<std::string>& Código,
                                  VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas,
                                  bool& redibuja) {
    try {
        // Without a point there is nothing to show: the call is an
        // unaccepted one.
        if (Nopun < 1) {
            Abortar = true;
            redibuja = false;
            return;
        }
        auto f = std::make_unique<f_Edit_Punt>();
        f->Punto_Mostrado = [this](std::int32_t& p) {
            if (DibujaPunto) DibujaPunto(p);
        };
        f->A_Editor_Punto(std::clamp(punto, 1, Nopun), Nopun, X, Y, Z, Nombre, Código, CapaPuntos, noCapas, Capas);
        f->exec();
        redibuja = f->A_Haz;
        Abortar = !f->A_Haz;
        if (f->A_Haz) {
            std::int32_t n = Nopun;
            f->A_PuntosCambiados(punto, n, X, Y, Z, Nombre, Código, CapaPuntos);
        }
    } catch (...) {
        ErrBox_Fuente(texto_error("*Editor Punto - Error nº"), "Vlm4_Varios");
    }
}

}  // namespace vlm::varios
