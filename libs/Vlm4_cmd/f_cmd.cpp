/*
 * Shows the program's commands in a grid, either all of them or a filtered selection. The
 * constructor sets up the grid's columns and restores the window's place, and Comandos_1 then
 * copies the caller's arrays and fills the rows through Lista. The check box goes through
 * Comandos_Solo to the same Lista, which works from those copies, so the caller's arrays are not
 * consulted again. Errors while building or filling are caught by Atrapa and reported through
 * informe_caja.
 */
#include "libs/Vlm4_cmd/f_cmd.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_cmd/herramientas.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::cmd {

namespace {
using F = vlm::tabla::T_formato;
using Al = vlm::tabla::T_Alineacion;
using Ac = vlm::tabla::T_Accion;
constexpr const char* kTitulo = "Vlm4_cmd";
}  // namespace

f_cmd::f_cmd(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Teclas rapidas");
    auto* raiz = new QVBoxLayout(this);
    tblCapas = new Tabla0(this);
    raiz->addWidget(tblCapas, 1);
    auto* pie = new QHBoxLayout;
    Check1 = new QCheckBox("Solo Iconos con teclas programadas");
    pie->addWidget(Check1);
    pie->addStretch();
    Cancelar = new QPushButton("Cancelar");
    Aceptar = new QPushButton("Aceptar");
    pie->addWidget(Cancelar);
    pie->addWidget(Aceptar);
    raiz->addLayout(pie);
    // "Aceptar" once wrote an empty help list at the root of the drive, which
    // nothing read: both buttons now just close.
    connect(Aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Check1, &QCheckBox::clicked, this, [this] { Comandos_Solo(); });
    Atrapa(
        "Form_Load - Error nº ",
        [this] {
            tblCapas->Cols(5);
            tblCapas->Tablero_Nombres(std::string(kTitulo) + " Capas", "ordenes", "*.cap");
            tblCapas->FormatoColumnas(0, false, true, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 5, "N");
            tblCapas->FormatoColumnas(1, false, true, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 0, "Número ");
            tblCapas->FormatoColumnas(2, false, true, F::Imagen, 0, Al::Centr, Ac::Nada__, 5, "Icono ");
            tblCapas->FormatoColumnas(3, false, true, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 30, "Orden ");
            tblCapas->FormatoColumnas(4, false, false, F::ListaU, 0, Al::Centr, Ac::Nada__, 10, "Tecla  ");
            tblCapas->Lista(4, Nombres_Teclas());
            tblCapas->A_Edicion_mn_Ratón_Off();
            tblCapas->Ficheros_en_menu(false);
            tblCapas->Tablero_establece_Formato();
            tblCapas->Tablero_Lee_Formato_Win(std::string(kTitulo) + " Capas c", "*.cap");
            platform::VentanaQt v(*this);
            // Without a primary screen a size of 1024 x 768 is assumed, so the sizes below can
            // still be worked out.
            const QRect pantalla = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                     : QRect(0, 0, 1024, 768);
            const double tw = 15;
            // tw / 5 is 3, so 1024 x 768 gives 2304 for the height and 3072 for the width. The
            // casts hold up to 10922 pixels, as three times that is 32766 and std::int16_t ends at
            // 32767.
            R_Lee_tamaño_y_pos_Obj_en_Win(v, "Editor de comndos 1", "Teclas rapidas",
                                          static_cast<std::int16_t>(pantalla.height() * tw / 5),
                                          static_cast<std::int16_t>(pantalla.width() * tw / 5), 8700, 10700);
            // A negative left, as a monitor to the left of the main one can give, is brought back
            // to the edge.
            if (v.Left() < 0) v.SetLeft(0);
        },
        informe_caja);
    VLM_NOMBRA_CONTROLES("f_cmd", Check1);
}

// Stores size and position under the two names the constructor reads them with; change them in
// both places. The catch is needed because an exception leaving a destructor ends the program.
f_cmd::~f_cmd() {
    try {
        platform::VentanaQt v(*this);
        R_Graba_tamaño_y_pos_Obj_en_Win(v, "Editor de comndos 1", "Teclas rapidas");
    } catch (...) {
    }
}

// Row 0 is the heading, so commands start at row 1. The grid is first sized for all np_ commands
// and at the end cut to those listed: with 40 commands of which 12 pass, 41 rows become 13.
// Returns the 12.
std::int32_t f_cmd::Lista(bool solo) {
    tblCapas->Clear();
    tblCapas->Rows(np_ + 1);
    const auto filas = Lista_Comandos(np_, inf_, key_, solo);
    std::int32_t n = 0;
    for (const Fila_Comando& f : filas) {
        ++n;
        tblCapas->A_Pon_Alto(n, 300);
        // f.indice is the command's place in the copied arrays, n its row in the grid. The two
        // differ once the filter leaves commands out.
        tblCapas->TextMatrix(n, 1, inf_[f.indice]);
        // Pictures, texts and keys may be shorter arrays than the command table: past their upper
        // bound the cell is left without picture or text.
        if (f.indice <= img_.UBound()) tblCapas->A_Pon_Imagen(n, 2, img_[f.indice]);
        tblCapas->TextMatrix(n, 3, f.indice <= tex_.UBound() ? tex_[f.indice] : std::string());
        tblCapas->TextMatrix(n, 4, f.indice <= key_.UBound() ? key_[f.indice] : std::string());
        if (f.grupo) tblCapas->Color_Fila(n, 1, 4, vlm::tabla::T_colores::Verde);
    }
    tblCapas->Rows(n + 1);
    return n;
}

void f_cmd::Comandos_1(std::int16_t& Np, const VArray<std::string>& TInf, const VArray<std::string>& TTex,
                       const VArray<std::string>& TKey, const VArray<QPixmap>& TImg) {
    Atrapa(
        "Rellena - Error nº ",
        [&] {
            // np_ must take the incoming count before Np is overwritten with the rows listed,
            // because later calls of Lista need the full table. If filling throws, Np keeps the
            // value it came with.
            np_ = Np;
            inf_ = TInf;
            tex_ = TTex;
            key_ = TKey;
            img_ = TImg;
            Np = static_cast<std::int16_t>(Lista(false));
        },
        informe_caja);
}

void f_cmd::Comandos_Solo() {
    // The count is dropped here: the caller's Np reflects the first, unfiltered listing.
    Atrapa("Rellena - Error nº ", [this] { Lista(Check1->isChecked()); }, informe_caja);
}

}  // namespace vlm::cmd
