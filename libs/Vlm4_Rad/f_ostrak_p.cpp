#include "libs/Vlm4_Rad/f_ostrak_p.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_Rad/ostrak.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"

namespace vlm::rad {

namespace {
using F = vlm::tabla::T_formato;
using Al = vlm::tabla::T_Alineacion;
using Ac = vlm::tabla::T_Accion;
constexpr const char* kTitulo = "Vlm4_Rad";
}  // namespace

F_ostrak_P::F_ostrak_P(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Importar puntos Ostrak:");
    auto* raiz = new QVBoxLayout(this);
    puntos = new Tabla0(this);
    raiz->addWidget(puntos, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    bt_salir = new QPushButton("Cancelar");
    bt_importar = new QPushButton("Aceptar");
    pie->addWidget(bt_salir);
    pie->addWidget(bt_importar);
    raiz->addLayout(pie);
    connect(bt_importar, &QPushButton::clicked, this, [this] {
        A_Aceptar = true;
        accept();
    });
    connect(bt_salir, &QPushButton::clicked, this, [this] {
        A_Aceptar = false;
        reject();
    });
    puntos->Cols(7);
    puntos->Rows(2);
    puntos->FormatoColumnas(0, false, false, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 5, "N");
    puntos->FormatoColumnas(1, false, false, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 5, "Número");
    puntos->FormatoColumnas(2, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 15, "X    ");
    puntos->FormatoColumnas(3, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 10, "Y    ");
    puntos->FormatoColumnas(4, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 15, "Z    ");
    puntos->FormatoColumnas(5, false, false, F::Real__, 4, Al::Drcha, Ac::Nada__, 10, "Desorient.");
    puntos->FormatoColumnas(6, false, false, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 10, "Nombre");
    puntos->Tablero_Nombres(std::string(kTitulo) + " Ostrak", "Puntos ", "*.crq");
    puntos->Ficheros_en_menu(false);
    puntos->Tablero_establece_Formato();
    puntos->Tablero_Lee_Formato_Win(std::string(kTitulo) + " Ostrak", "Puntos ");
    platform::VentanaQt v(*this);
    R_Lee_Pos_Form(v, kTitulo, "Importar puntos Ostrak:");
}

F_ostrak_P::~F_ostrak_P() {
    try {
        platform::VentanaQt v(*this);
        R_Graba_Pos_Form(v, kTitulo, "Importar puntos Ostrak:");
    } catch (...) {
    }
}

void F_ostrak_P::A_Ostrak_Leer_Fichero_pun1(const std::string&, const std::string& ruta) {
    std::vector<Fila_Pts> filas;
    try {
        filas = Lee_Puntos_Ostrak(Lee_Fichero_Entero(ruta));
    } catch (...) {
        const auto e = error_de(std::current_exception());
        platform::dialogos().MsgBox(std::to_string(e.numero) + "  " + e.descripcion, platform::msg::OK, "Velmora");
        return;
    }
    Leidos = static_cast<std::int32_t>(filas.size());
    puntos->Rows(Leidos + 1);
    for (std::int32_t i = 1; i <= Leidos; ++i)
        for (int c = 0; c < 6; ++c) puntos->TextMatrix(i, c + 1, filas[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(c)]);
}

void F_ostrak_P::A_Ostrak_puntos(std::int32_t& nPtos, VArray<std::string>& nombre, VArray<double>& X,
                                 VArray<double>& Y, VArray<double>& Z, VArray<std::string>& Codigo,
                                 VArray<std::string>& Inform) const {
    std::vector<Fila_Pts> filas;
    for (std::int32_t r = 1; r <= Leidos && r < puntos->Rows(); ++r) {
        Fila_Pts f;
        for (int c = 0; c < 6; ++c) f[static_cast<std::size_t>(c)] = puntos->TextMatrix(r, c + 1);
        filas.push_back(f);
    }
    Ostrak_puntos(filas, nPtos, nombre, X, Y, Z, Codigo, Inform);
}

}  // namespace vlm::rad
