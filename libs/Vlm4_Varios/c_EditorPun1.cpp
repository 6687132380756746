/*
 * Edits one point at a time in a modal window that works on its own arrays and hands them back
 * only when accepted. The number box is the hub: the arrows, the name search and its list of
 * matches just write a number there, and the box's change signal brings that point to the screen
 * and tells the host. A flag mutes those signals while the window is being loaded.
 */
#include "libs/Vlm4_Varios/c_EditorPun1.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Varios/ayudas_ventanas.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::varios {

namespace {

const char* const kSeccion = "Velmora";
const char* const kArea = "Editor de puntos ";

}  // namespace

f_Edit_Punt::f_Edit_Punt() : Ventana_Puntos("Valores del punto:", 2) {
    cmdBusca = new QPushButton("Buscar", fraPuntos);
    rejilla_->addWidget(cmdBusca, 1, 1);
    // Tabbing reaches "Buscar" right after the number's arrows, above the name.
    setTabOrder(cmdAv[1], cmdBusca);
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
    arma_pie(fraBusca);

    connect(txtN, &QLineEdit::textChanged, this, [this] { numero_cambiado(); });
    connect(txtBucaNom, &QLineEdit::textChanged, this, [this] { busca(); });
    // activated comes only from a choice by the user, so refilling the list in busca does not run
    // this.
    connect(cbxBucar, &QComboBox::activated, this, [this](int i) { txtN->setText(cbxBucar->itemText(i)); });
    connect(cmdBusca, &QPushButton::clicked, this, [this] {
        if (fraBusca->isVisible()) fraBusca->hide();
        else {
            fraBusca->show();
            // Setting the text starts a search only if it differs from what the box held; the call
            // to busca below covers reopening on the same name.
            txtBucaNom->setText(QString::fromStdString(en(p_.Nom, actual_)));
            busca();
        }
    });
    // A press steps at once; held down, a timer keeps stepping until release.
    for (int s = 0; s < 2; ++s) {
        // Auto-repeat sends pressed again at each repeat, so Paso hangs on pressed. Held for a
        // second, a button steps at 0 ms, at 400 ms and then every 60 ms, about twelve times.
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
        // Without a stored place the window opens a fifth of the way in, in twips: 1920 pixels at
        // 15 twips each give 28800 / 5 = 5760.
        izq = s->geometry().width() * v.twips_por_pixel_x() / 5;
        arriba = s->geometry().height() * v.twips_por_pixel_y() / 5;
    }
    v.SetLeft(S_Val(R_Lee_un_dato_en_Win(kSeccion, kArea, "Left", izq)));
    v.SetTop(S_Val(R_Lee_un_dato_en_Win(kSeccion, kArea, "Rur", arriba)));
    VLM_NOMBRA_CONTROLES("f_Edit_Punt", cmdBusca, fraBusca, txtBucaNom, labExix);
}

f_Edit_Punt::~f_Edit_Punt() = default;

void f_Edit_Punt::done(int r) {
    // accept and reject both end in done, so either way of closing stores the place, once per
    // window.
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
    p_.Carga(Nopun, X, Y, Z, Nombre, Código, CapaPuntos, noCapas, Capas);
    actual_ = punto;
    fraPuntos->setTitle(QString::number(p_.n) + " puntos");
    // The setText below would otherwise run numero_cambiado, which would show the point before the
    // layer list is filled and call the host during loading.
    cargando_ = true;
    try {
        txtN->setText(QString::number(punto));
        llena_capas();
        muestra(punto);
    } catch (...) {
        ErrBox_Fuente(texto_error("*Editor Punto A - Error nº"), "Vlm4_Varios");
    }
    cargando_ = false;
}

std::int32_t f_Edit_Punt::numero_caja() const {
    // Read whole: "3abc" is no point 3, but no number (0).
    const double v = std::nearbyint(vlm::Numero_Escrito(txtN->text().toStdString()).value_or(0));
    // The range is tested before the cast because converting a double that does not fit is
    // undefined. Too large a number becomes n + 1 and too small a one 0, for numero_cambiado to
    // correct: with 40 points, 99999999999 gives 41 and ends as 40.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return v > 0 ? p_.n + 1 : 0;
    return static_cast<std::int32_t>(v);
}

void f_Edit_Punt::numero_cambiado() {
    if (cargando_) return;
    const std::int32_t k = numero_caja();
    // A correction only rewrites the box; the change signal calls this method again with a valid
    // number, and that inner call shows the point. The two limits can both hold only if n is at
    // least 1, which c_EditorPun1 checks before it creates the window.
    if (k <= 0) return txtN->setText("1");
    if (k > p_.n) return txtN->setText(QString::number(p_.n));
    actual_ = k;
    muestra(k);
    // actual_ goes by reference: a host that writes to it changes the point that Aceptar stores
    // into.
    if (Punto_Mostrado) Punto_Mostrado(actual_);
}

void f_Edit_Punt::Paso(int sentido) {
    if (p_.n < 1) return;
    std::int32_t k = numero_caja();
    k = sentido == 0 ? k - 1 : k + 1;
    // The steps wrap around: with 12 points, one step forward from 12 gives 13 and so 1, one back
    // from 1 gives 0 and so 12.
    if (k < 1) k = p_.n;
    if (k > p_.n) k = 1;
    txtN->setText(QString::number(k));
}

void f_Edit_Punt::busca() {
    if (cargando_) return;
    cbxBucar->clear();
    cbxBucar->setEnabled(false);
    const std::string t = txtBucaNom->text().toStdString();
    int hallados = 0;
    for (std::int32_t j = 1; j <= p_.n; ++j) {
        // Names must match exactly, case included; an empty box finds the points without a name.
        if (en(p_.Nom, j) != t) continue;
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
        guarda_cajas(actual_);
        guarda_capa(actual_);
        if (Punto_Mostrado) Punto_Mostrado(actual_);
    } catch (...) {
        ErrBox_Fuente(texto_error("*Aceptar Pun - Error nº"), "Vlm4_Varios");
    }
    accept();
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
        // clamp needs its upper limit to be no less than 1, which the early return ensures. With
        // 40 points, 0 opens on point 1 and 50 on point 40.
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
