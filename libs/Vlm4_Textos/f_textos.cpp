/*
 * Shows texts and caption pairs in grid dialogs and writes the edited rows back to the caller's
 * arrays. The caller fills a dialog with BaseDatos, shows it, and then calls A_Actualiza_Valores1,
 * which does nothing unless Aceptar has set A_Haz. The row conversion itself is left to
 * Filas_de_Textos, Textos_de_Filas and Pares_de_Filas. For the text editor the arrays must stay
 * unchanged between filling and reading back, because the rebuild compares each cell with the
 * record it came from. Window positions are saved by the buttons and again by the destructors.
 */
#include "libs/Vlm4_Textos/f_textos.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/valores_requeridos.h"
#include "libs/Vlm4_Textos/editor_textos.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"

namespace vlm::textos {

namespace {
using F = vlm::tabla::T_formato;
using Al = vlm::tabla::T_Alineacion;
using Ac = vlm::tabla::T_Accion;
constexpr const char* kTitulo = "Vlm_Textos";

// The buttons are handed back through a and c so that the constructor can connect them. They are
// created without a parent; raiz is already installed on the dialog, so adding pie to it makes the
// dialog their owner.
void botones(QDialog* w, QVBoxLayout* raiz, QPushButton*& a, QPushButton*& c) {
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    a = new QPushButton("Aceptar");
    a->setToolTip("Aplica los cambios y redibuja");
    c = new QPushButton("Cancelar");
    pie->addWidget(a);
    pie->addWidget(c);
    raiz->addLayout(pie);
    (void)w;
}

// Called from destructors, where an escaping exception would end the program, so a failed save of
// the position is dropped.
void graba_lugar(QWidget& w, const char* nombre, const char* segundo) {
    try {
        platform::VentanaQt v(w);
        R_Graba_Pos_Form(v, nombre, segundo);
    } catch (...) {
    }
}
}  // namespace

f_Textos::f_Textos(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Editor de Textos:");
    auto* raiz = new QVBoxLayout(this);
    tblPol = new Tabla0(this);
    raiz->addWidget(tblPol, 1);
    botones(this, raiz, Aceptar, Cancelar);
    // A text the rebuild keeps needs its height, orientation and place: an
    // emptied cell is no 0.
    connect(Aceptar, &QPushButton::clicked, this, [this] {
        const auto& c = tblPol->Celdas();
        for (std::int32_t r = 1; r < c.filas(); ++r) {
            // Same test as in Textos_de_Filas: a row that will be dropped there must not block the
            // accept for a missing number.
            if (c.texto(r, 1).empty() || c.texto(r, 1) == " ") continue;
            // Columns 2, 3, 5 and 6 are height, orientation, X1 and Y1. The first row lacking one
            // stops the check, and returning before A_Haz is set keeps the dialog open.
            if (const std::string m = tabla::Falta_Valor(*tblPol, r, {2, 3, 5, 6}); !m.empty()) {
                platform::dialogos().MsgBox(m, platform::msg::Exclamation, windowTitle().toStdString());
                return;
            }
        }
        A_Haz = true;
        graba_lugar(*this, "Editor de Textos", "Editar Tex");
        accept();
    });
    connect(Cancelar, &QPushButton::clicked, this, [this] {
        A_Haz = false;
        graba_lugar(*this, "Editor de Textos", "Editar Tex");
        reject();
    });
    tblPol->Cols(kCol_Origen + 1);
    tblPol->Rows(2);
    tblPol->Tablero_Nombres(std::string(kTitulo) + "Editar Tex", "Filas", "*.tex");
    tblPol->A_Especial_puntos_ON();
    tblPol->A_Edicion_pon_Color();
    tblPol->Ficheros_en_menu(false);
    struct C {
        const char* t;
        F f;
        int dec;
        Al al;
        int ancho;
        bool oculta;
    };
    // The position in this list is the column number and must match the cell order of
    // Fila_de_Texto: entry 5 is X1 and is filled from f[5]. The decimals of the real columns match
    // too, such as 2 for height and 4 for orientation.
    const C cols[kColumnas_Textos] = {
        {"Número", F::Entero, 0, Al::Izqda, 5, true},     {" Texto", F::Alfanm, 0, Al::Izqda, 30, false},
        {" Altura", F::Real__, 2, Al::Drcha, 5, false},   {" Orientac.", F::Real__, 4, Al::Drcha, 8, false},
        {" Capa", F::Alfanm, 0, Al::Izqda, 10, false},    {"    X1   ", F::Real__, 3, Al::Drcha, 10, false},
        {"    Y1   ", F::Real__, 3, Al::Drcha, 10, false}, {"    X2   ", F::Real__, 3, Al::Drcha, 10, true},
        {"    Y2   ", F::Real__, 3, Al::Drcha, 10, true},  {"    X3   ", F::Real__, 3, Al::Drcha, 10, true},
        {"    Y3   ", F::Real__, 3, Al::Drcha, 10, true},  {" Tipo", F::Entero, 4, Al::Drcha, 6, true},
        {" Estilo", F::Alfanm, 4, Al::Drcha, 10, false},   {"Trasp.", F::Entero, 4, Al::Centr, 6, false},
        {" Cv ", F::Entero, 4, Al::Drcha, 6, true}};
    for (int c = 0; c < kColumnas_Textos; ++c)
        tblPol->FormatoColumnas(static_cast<std::int16_t>(c), cols[c].oculta, false, cols[c].f,
                                static_cast<std::int16_t>(cols[c].dec), cols[c].al, Ac::Nada__,
                                static_cast<std::int16_t>(cols[c].ancho), cols[c].t);
    // Holds each row's source index; without it the rebuild would take every row for a new text
    // and lose the fields that have no column.
    tblPol->FormatoColumnas(kCol_Origen, true, true, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 0, "Id");
    tblPol->Tablero_Lee_Formato_Win(std::string(kTitulo) + "Editar Tex", "*.tex");
    platform::VentanaQt v(*this);
    // Its designed size: the position alone is restored, and the layout's
    // own hint is too small to show the grid.
    v.SetWidth(8700);
    v.SetHeight(5700);
    R_Lee_Pos_Form(v, "Editor de Textos", "Editar Tex");
    tblPol->Tablero_Fila_0_Off();
    tblPol->Tablero_establece_Formato();
    setObjectName("f_Textos");
}

// Also reached when the window is closed without either button, in which case neither handler has
// saved the position.
f_Textos::~f_Textos() { graba_lugar(*this, "Editor de Textos", "Editar Tex"); }

void f_Textos::BaseDatos(std::int32_t Notex, const VArray<T_Texto>& tx, const VArray<udt_capa>& cap) {
    const auto filas = Filas_de_Textos(Notex, tx, cap);
    // One row more than the texts, for the header in row 0. The resize precedes the copy of the
    // cells below, so the copy already has a place for each text.
    tblPol->Rows(static_cast<std::int32_t>(filas.size()) + 1);
    tblPol->TextMatrix(0, 0, "Numero");
    // The cells hold the texts exactly as the rebuild compares them, so an
    // untouched cell gives its record's value back.
    vlm::tabla::Celdas c = tblPol->Celdas();
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int k = 0; k <= kCol_Origen; ++k)
            c.pon(static_cast<std::int32_t>(i) + 1, k, filas[i][static_cast<std::size_t>(k)]);
    tblPol->Pon_Celdas(std::move(c));
}

void f_Textos::A_Actualiza_Valores1(std::int32_t& Notex, VArray<T_Texto>& tx, const VArray<udt_capa>& cap) {
    if (!A_Haz) return;
    std::vector<Fila_Texto> filas;
    for (std::int32_t r = 1; r < tblPol->Rows(); ++r) {
        Fila_Texto f(kCol_Origen + 1);
        // Read through Celdas, the same store BaseDatos filled, since a differently formatted
        // string would count as an edit and replace the full value by the rounded one.
        for (int k = 0; k <= kCol_Origen; ++k) f[static_cast<std::size_t>(k)] = tblPol->Celdas().texto(r, k);
        filas.push_back(std::move(f));
    }
    Textos_de_Filas(filas, Notex, tx, cap);
}

f_DIM::f_DIM(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Editor DIM:");
    auto* raiz = new QVBoxLayout(this);
    tblPol = new Tabla0(this);
    raiz->addWidget(tblPol, 1);
    botones(this, raiz, Aceptar, Cancelar);
    connect(Aceptar, &QPushButton::clicked, this, [this] {
        A_Haz = true;
        graba_lugar(*this, "Editor DIM", "Editar DIM");
        accept();
    });
    connect(Cancelar, &QPushButton::clicked, this, [this] {
        A_Haz = false;
        graba_lugar(*this, "Editor DIM", "Editar DIM");
        reject();
    });
    tblPol->Cols(17);
    tblPol->Rows(2);
    tblPol->A_Especial_puntos_ON();
    tblPol->Tablero_Nombres(std::string(kTitulo) + "Editar DIMx", "Filas", "*.DIM");
    tblPol->FormatoColumnas(0, true, false, F::Entero, 0, Al::Izqda, Ac::Nada__, 5, "Nº");
    tblPol->FormatoColumnas(1, false, false, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 30, "Título");
    tblPol->FormatoColumnas(2, false, false, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 30, "Texto");
    tblPol->Tablero_Lee_Formato_Win(std::string(kTitulo) + "Editor DIM", "*.DIM");
    platform::VentanaQt v(*this);
    // Its designed size: the position alone is restored, and the layout's
    // own hint is too small to show the grid.
    v.SetWidth(8700);
    v.SetHeight(5700);
    R_Lee_Pos_Form(v, "Editor DIM", "Editar DIM");
    tblPol->Tablero_Fila_0_Off();
    tblPol->Tablero_establece_Formato();
    setObjectName("f_DIM");
}

f_DIM::~f_DIM() { graba_lugar(*this, "Editor DIM", "Editar DIM"); }

void f_DIM::BaseDatos(std::int32_t Notx, const VArray<std::string>& TEX, const VArray<std::string>& TER) {
    tblPol->Rows(Notx + 1);
    for (std::int32_t i = 1; i <= Notx; ++i) {
        tblPol->TextMatrix(i, 0, std::to_string(i));
        // Notx may exceed either array's bound: with Notx 3 and two entries in TER, row 3 shows a
        // blank text.
        tblPol->TextMatrix(i, 1, i <= TEX.UBound() ? TEX[i] : std::string());
        tblPol->TextMatrix(i, 2, i <= TER.UBound() ? TER[i] : std::string());
    }
}

void f_DIM::A_Actualiza_Valores1(std::int32_t& Notx, VArray<std::string>& TEX, VArray<std::string>& TER) {
    if (!A_Haz) return;
    std::vector<std::pair<std::string, std::string>> filas;
    // Every row counts, blank ones included, so Notx becomes the number of grid rows less the
    // header.
    for (std::int32_t r = 1; r < tblPol->Rows(); ++r) filas.emplace_back(tblPol->TextMatrix(r, 1), tblPol->TextMatrix(r, 2));
    Pares_de_Filas(filas, Notx, TEX, TER);
}

}  // namespace vlm::textos
