#include "libs/Vlm4_Ascii/Frm_LAz.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "common/texto.h"
#include "libs/Vlm4_Ascii/almacen_ascii.h"
#include "libs/Vlm4_Ascii/archivo_ascii.h"
#include "platform/dialogs/dialogos.h"

using namespace vlm::ascii;
namespace msg = vlm::platform::msg;

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string con_blanco(std::int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }
}  // namespace

Frm_LAz::Frm_LAz(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Importar Lidar"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    Lb_filas = new QLabel(this);
    raiz->addWidget(Lb_filas);
    auto* extremos = new QHBoxLayout;
    const char* marcos[3] = {"Máximos", "Mínimos", "Diferencias"};
    for (int m = 0; m < 3; ++m) {
        auto* f = new QGroupBox(QString::fromUtf8(marcos[m]), this);
        auto* l = new QVBoxLayout(f);
        for (int k = 0; k < 3; ++k) l->addWidget(Label2[static_cast<std::size_t>(m * 3 + k)] = new QLabel(f));
        extremos->addWidget(f);
    }
    raiz->addLayout(extremos);
    auto* Frame3 = new QGroupBox(QStringLiteral("Clasificación Puntos"), this);
    auto* g = new QGridLayout(Frame3);
    for (int i = 0; i < kClases_Lidar; ++i) {
        auto* c = Check1[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromUtf8(Nombre_Clase(i)), Frame3);
        c->setChecked(Clase_Marcada_al_Abrir(i));
        const std::int32_t col = Color_Clase(i);
        c->setStyleSheet(QStringLiteral("QCheckBox::indicator { border: 2px solid rgb(%1,%2,%3); }")
                             .arg(col & 0xFF).arg((col >> 8) & 0xFF).arg((col >> 16) & 0xFF));
        connect(c, &QCheckBox::clicked, this, &Frm_LAz::Total);
        g->addWidget(c, i, 0);
        g->addWidget(Label3[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("0"), Frame3), i, 1);
    }
    labTotal = new QLabel(Frame3);
    g->addWidget(labTotal, kClases_Lidar, 0, 1, 2);
    raiz->addWidget(Frame3);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setVisible(false);
    raiz->addWidget(ProgressBar1);
    auto* botones = new QHBoxLayout;
    cmdDibuja = new QPushButton(QStringLiteral("Dibuja"), this);
    bt_importar = new QPushButton(QStringLiteral("Importar"), this);
    bt_salir = new QPushButton(QStringLiteral("Cancelar"), this);
    botones->addWidget(cmdDibuja);
    botones->addStretch(1);
    botones->addWidget(bt_importar);
    botones->addWidget(bt_salir);
    raiz->addLayout(botones);
    connect(cmdDibuja, &QPushButton::clicked, this, &Frm_LAz::Ver_Lidar);
    connect(bt_importar, &QPushButton::clicked, this, &Frm_LAz::bt_importar_Click);
    connect(bt_salir, &QPushButton::clicked, this, &Frm_LAz::bt_salir_Click);

    A_Lee_LIDAR();
    if (!F_Existe_fichero(Fichero_Lidar) || Cabecera.N_Lidar == 0)
        vlm::platform::dialogos().MsgBox(
            "El fichero no se ha descomprimido, ejecuta manualamte el fichero <Dat.bat> y vuelve a intentarlo\r\n"
            " Este fichero está en la carpeta de Velmora",
            msg::Information, "Fichero Laz");
    else
        Ver_Lidar();
}

void Frm_LAz::A_Lee_LIDAR() {
    Fichero_Lidar = Fichero_Puntos_Lidar(Cabecera_Lidar);
    if (!F_Existe_fichero(Fichero_Lidar)) return;
    setWindowTitle(q("Importar LIDAR: " + Fichero_Lidar));
    Lee_Cabecera_Lidar(Fichero_Lidar, Cabecera);
    const auto& c = Cabecera;
    Lb_filas->setText(q("Nº de puntos =" + con_blanco(c.N_Lidar)));
    const double v[9] = {c.Max_X, c.Max_Y, c.Max_Z, c.Min_X, c.Min_Y, c.Min_Z, std::fabs(c.Max_X - c.Min_X),
                         std::fabs(c.Max_Y - c.Min_Y), std::fabs(c.Max_Z - c.Min_Z)};
    const char* ejes[3] = {"X =", "Y =", "Z ="};
    for (int k = 0; k < 9; ++k) Label2[static_cast<std::size_t>(k)]->setText(q(ejes[k % 3] + S_FM0(v[k], 3, 10)));
    Ventana = {c.Min_X - c.Desp_X, c.Max_X - c.Desp_X, c.Min_Y - c.Desp_Y, c.Max_Y - c.Desp_Y};
}

bool Frm_LAz::Avanza(std::int64_t i) {
    ProgressBar1->setValue(static_cast<int>(std::min<std::int64_t>(i / 320 + 2, ProgressBar1->maximum())));
    QCoreApplication::processEvents();
    return !Cancelado;
}

void Frm_LAz::Ver_Lidar() {
    if (leyendo_) return;
    const std::string vista = F_Existe_fichero(Fichero_Lidar + "_") ? Fichero_Lidar + "_" : Fichero_Lidar;
    ProgressBar1->setRange(0, Cabecera.N_Lidar / 320 + 1);
    ProgressBar1->setVisible(true);
    Avance a;
    a.cada = 12453;
    a.paso = [this](std::int64_t i) { return Avanza(i); };
    leyendo_ = true;
    const auto r = Cuenta_Clases_Lidar(vista, Cuenta_Clase, a);
    leyendo_ = false;
    ProgressBar1->setVisible(false);
    if (r.cancelado || r.error) return;
    for (int i = 0; i < kClases_Lidar; ++i) {
        const auto n = Cuenta_Clase[static_cast<std::size_t>(i)];
        auto* c = Check1[static_cast<std::size_t>(i)];
        Label3[static_cast<std::size_t>(i)]->setText(QString::number(n));
        if (n == 0) c->setChecked(false);
        else if (!clases_iniciadas_) c->setChecked(Clase_Marcada_al_Abrir(i));
        c->setEnabled(n != 0);
        Label3[static_cast<std::size_t>(i)]->setEnabled(n != 0);
    }
    clases_iniciadas_ = true;
    Total();
}

void Frm_LAz::Total() {
    std::int64_t t = 0;
    for (int i = 0; i < kClases_Lidar; ++i)
        if (Check1[static_cast<std::size_t>(i)]->isChecked()) t += Cuenta_Clase[static_cast<std::size_t>(i)];
    labTotal->setText(q("Total =" + con_blanco(t)));
}

void Frm_LAz::bt_importar_Click() {
    if (leyendo_) return;
    if (!F_Existe_fichero(Fichero_Lidar)) {
        Vacia_Almacen();
        vlm::platform::dialogos().MsgBox("El fichero Lidar no se ha descomprimido", msg::Information, "Ler fichero Lidar");
        done(QDialog::Rejected);
        return;
    }
    std::array<bool, kClases_Lidar> clases{};
    for (int i = 0; i < kClases_Lidar; ++i) clases[static_cast<std::size_t>(i)] = Check1[static_cast<std::size_t>(i)]->isChecked();
    ProgressBar1->setRange(0, Cabecera.N_Lidar / 320 + 1);
    ProgressBar1->setVisible(true);
    Avance a;
    a.cada = 12453;
    a.paso = [this](std::int64_t i) { return Avanza(i); };
    leyendo_ = true;
    const auto r = Importa_Lidar(Fichero_Lidar, Cabecera, clases, Ventana, a);
    leyendo_ = false;
    ProgressBar1->setVisible(false);
    // A stopped import brings nothing in.
    if (r.cancelado || r.error) Vacia_Almacen();
    if (r.mal > 0) vlm::platform::dialogos().MsgBox(Mensaje_Lineas_Mal(r), msg::Exclamation, "Importar Lidar");
    done(r.cancelado ? QDialog::Rejected : QDialog::Accepted);
}

void Frm_LAz::bt_salir_Click() {
    Cancelado = true;
    if (leyendo_) return;
    Vacia_Almacen();
    done(QDialog::Rejected);
}

void Frm_LAz::done(int r) {
    Cancelado = true;
    if (leyendo_) return;
    QDialog::done(r);
}

void Frm_LAz::A_LeerFicheroAscii(std::int32_t& n) const { n = N_Ptos_Ascii; }
