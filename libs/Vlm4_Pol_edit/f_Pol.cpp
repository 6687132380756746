/*
 * Shows polylines as an editable table and turns the edited table back into a polyline array.
 * Rellena keeps copies of the polylines and layers it was given and writes one row for each
 * polyline; Crear appends rows. The buttons only record the choice in A_Haz, and the caller then
 * uses A_Actualiza_Valores1, which compares each row with the kept copy to decide what was edited.
 * puntos_ has to be set before that call, since it limits the point numbers a changed row may
 * name.
 */
#include "libs/Vlm4_Pol_edit/f_Pol.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Pol_edit/vertices_polilinea.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::pol_edit {

namespace {

using vlm::tabla::T_Accion;
using vlm::tabla::T_Alineacion;
using vlm::tabla::T_formato;

const char* const kPrefijo = "Editor de  Pol";
const char* const kArea = "Editar Pol";

// Returns the first entry with this code. A code that is not in the table falls back to entry 29,
// so such a polyline is shown under that entry's name.
std::size_t entrada_de_codigo(std::int32_t codigo) {
    const auto& t = Tipos_Polilinea();
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k].second == codigo) return k;
    return 29;
}

// Skips the blank entry 0; a blank or unknown name gives 0. Names can repeat and the first wins,
// so "Rasante en Alzado" gives -400 and never -402.
std::int32_t codigo_de_nombre(const std::string& nombre) {
    const auto& t = Tipos_Polilinea();
    for (std::size_t k = 1; k < t.size(); ++k)
        if (t[k].first == nombre) return t[k].second;
    return 0;
}

}  // namespace

const std::vector<std::pair<std::string, std::int32_t>>& Tipos_Polilinea() {
    // Positions matter here: entry 0 is the blank name and entry 29 is the fallback of
    // entrada_de_codigo, so an entry inserted in between would change what unknown codes show.
    static const std::vector<std::pair<std::string, std::int32_t>> t{
        {"", 0}, {"Normal", 1}, {"Circulo (2 pun)", 2}, {"Arco (3 puntos)", 3}, {"Acuerdo Circular", -1},
        {"Acuerdo Parabólico", -2}, {"Sólida", -61}, {"Rallada Cuadrícula", -54}, {"Rallada Cruzado", -55},
        {"Rallada Horizontal", -52}, {"Rallada Vertical", -53}, {"Rallada Diagonal D-I", -50},
        {"Rallada Diagonal I-D", -51}, {"Sólido 3D", -71}, {"BIM", -72}, {"Isla MDT", -100},
        {"Perímetro MDT", -200}, {"Terreno", -300}, {"Rasante en Alzado", -400}, {"Rasante en Alzado", -402},
        {"Alineación Rasante", -401}, {"Alin+Rasante Vert.", -403}, {"Eje en Planta", -600},
        {"Alin+Eje en Planta", -603}, {"Alineación Eje", -601}, {"Rasante Sec.Tipo", -500},
        {"Perfiles Obra Lineal", -3001}, {"Eje Obra Lineal", -3002}, {"Plataforma", -4001}, {"Tuberia", 1000}};
    return t;
}

f_Pol::f_Pol() {
    setWindowTitle("Editor Analítico de Polilíneas:");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setSizeGripEnabled(true);
    tblPol = new Tabla0(this);
    tblPol->setObjectName("tblPol");
    cmdAceptar = new QPushButton("Crear", this);
    cmdCancelar = new QPushButton("Cancelar", this);
    cmdRedibuja = new QPushButton("Aceptar", this);
    cmdRedibuja->setToolTip("Aplica los cambios y redibuja");
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    for (QPushButton* b : {cmdRedibuja, cmdCancelar, cmdAceptar}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(3, 3, 3, 3);
    todo->addWidget(tblPol, 1);
    todo->addLayout(abajo);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Crear(); });
    connect(cmdRedibuja, &QPushButton::clicked, this, [this] {
        // Read by A_Actualiza_Valores1 after the window has closed. Esc and the title bar button
        // leave it as it stands, which is false in a new window.
        A_Haz = true;
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        A_Haz = false;
        reject();
    });
    Tabla0& t = *tblPol;
    t.Cols(5);
    t.Rows(2);
    t.A_Especial_puntos_ON();
    t.Tablero_Nombres("Vlm4_Pol_editEditar Pol", "Polilíneas", "*.tex");
    t.FormatoColumnas(0, false, false, T_formato::Entero, 0, T_Alineacion::Izqda, T_Accion::Increm, 4, "Nº");
    t.FormatoColumnas(1, false, false, T_formato::ListaU, 0, T_Alineacion::Izqda, T_Accion::Repite, 15, " Tipo");
    t.FormatoColumnas(2, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Repite, 15, " Capa");
    t.FormatoColumnas(3, false, false, T_formato::Color_, 0, T_Alineacion::Centr, T_Accion::Repite, 7, " Color");
    t.FormatoColumnas(4, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 60, " Vértices");
    std::vector<std::string> nombres;
    for (const auto& e : Tipos_Polilinea()) nombres.push_back(e.first);
    t.Lista(1, nombres);
    t.A_Edicion_pon_Color();
    t.Ficheros_en_menu(false);
    t.Tablero_establece_Formato();
    t.Tablero_Fila_0_Off();
    t.Tablero_Lee_Formato_Win("Vlm4_Pol_editEditar Pol", "*.tex");
    vlm::platform::VentanaQt v(*this);
    R_Lee_tamaño_y_pos_Obj_en_Win(v, kPrefijo, kArea, 1000, 1000, 8700, 5700);
    VLM_NOMBRA_CONTROLES("f_Pol", cmdAceptar, cmdCancelar, cmdRedibuja);
}

f_Pol::~f_Pol() = default;

void f_Pol::done(int r) {
    // accept and reject both end in done, so this one place stores the size and position, once in
    // the object's life.
    if (!guardado_) {
        guardado_ = true;
        vlm::platform::VentanaQt v(*this);
        R_Graba_tamaño_y_pos_Obj_en_Win(v, kPrefijo, kArea);
    }
    QDialog::done(r);
}

void f_Pol::Rellena(std::int32_t N, const VArray<udt_Conexion>& cx, const VArray<udt_capa>& cap) {
    pols_ = cx;
    capas_ = cap;
    // The count is held to the array's last index and never falls below 0. Rows up to n_ have a
    // loaded polyline behind them; later ones are new.
    n_ = std::max<std::int32_t>(0, std::min<std::int32_t>(N, cx.UBound()));
    tblPol->Rows(n_ + 1);
    tblPol->TextMatrix(0, 0, "Numero");
    for (std::int32_t i = 1; i <= n_; ++i) {
        const udt_Conexion& p = cx[static_cast<std::size_t>(i)];
        // Layer 0 is accepted. A layer outside the array stops the filling here, with the earlier
        // rows already written.
        if (p.Capa < 0 || p.Capa > cap.UBound()) throw vlm::VbError(9, "Subíndice fuera del intervalo");
        const udt_capa& l = cap[static_cast<std::size_t>(p.Capa)];
        tblPol->TextMatrix(i, 0, std::to_string(i));
        // Element 0 of Ver holds the type code and the vertices follow from 1. An empty Ver counts
        // as code 0 and shows a blank type.
        tblPol->TextMatrix(i, 1, Tipos_Polilinea()[entrada_de_codigo(p.Ver.empty() ? 0 : p.Ver[0])].first);
        tblPol->TextMatrix(i, 2, l.Nombre);
        tblPol->Color_Matrix_en_Cad_dado_N_VB(i, 3, l.Color);
        tblPol->TextMatrix(i, 4, Poli_Reduce(p));
    }
}

void f_Pol::BaseDatos(std::int32_t N, const VArray<udt_Conexion>& cx, std::int32_t, const VArray<udt_capa>& cap) {
    Rellena(N, cx, cap);
    exec();
}

void f_Pol::Crear() {
    // Row 0 is the heading, so the old row count is also the index of the row being added.
    const std::int32_t r = tblPol->Rows();
    tblPol->Rows(r + 1);
    tblPol->TextMatrix(r, 1, "Normal");
    if (capas_.UBound() >= 1) {
        tblPol->TextMatrix(r, 2, capas_[1].Nombre);
        tblPol->Color_Matrix_en_Cad_dado_N_VB(r, 3, capas_[1].Color);
    }
    tblPol->TextMatrix(r, 4, "");
}

void f_Pol::A_Actualiza_Valores1(std::int32_t& N, VArray<udt_Conexion>& cx, std::int32_t& ncap, VArray<udt_capa>& cap) {
    if (!A_Haz) return;
    std::int32_t L = cap.UBound();
    // The work is done on copies that are handed over at the end, so an exception on the way
    // leaves the caller's arrays as they were.
    VArray<udt_capa> capas = cap;
    const std::int32_t filas = tblPol->Rows() - 1;
    const std::int32_t npt = puntos_;
    VArray<udt_Conexion> nuevas;
    // Element 0 is a filler, so the first polyline added lands at index 1.
    nuevas.ReDim(0);
    for (std::int32_t i = 1; i <= filas; ++i) {
        // Rows and loaded polylines are matched by position alone.
        const udt_Conexion* viejo = i <= n_ ? &pols_[static_cast<std::size_t>(i)] : nullptr;
        udt_Conexion p;
        const std::string texto = vlm::Trim(tblPol->TextMatrix(i, 4));
        // Unchanged text takes the stored vertices without parsing, because the text can hold less
        // than the list. Vertices 5, 5, 6 are shown as "5 6", and reading that back would lose the
        // repeated point.
        if (viejo && texto == vlm::Trim(Poli_Reduce(*viejo))) {
            p.nVer = viejo->nVer;
            p.Ver = viejo->Ver;
        } else {
            // A row refused or naming fewer than two points keeps the polyline
            // it had (layer and all), and says so with its row; the other rows
            // still apply.
            const std::string fila = "Fila " + std::to_string(i) + ": ";
            const bool leida = Poli_Saca_Vertices(texto, npt, p, fila);
            if (!leida || p.nVer < 2) {
                // A refused text such as "2 abc 3" has already been reported by
                // Poli_Saca_Vertices, so only a text that was read but is too short, such as "7",
                // or one that was emptied is reported here. A new row left empty is dropped
                // without a message.
                if ((leida || texto.empty()) && (viejo || !texto.empty()))
                    vlm::platform::dialogos().MsgBox(
                        fila + "una polilínea necesita dos puntos distintos al menos: (" + texto + ")" +
                            (viejo ? "; se conserva como estaba" : ""),
                        vlm::platform::msg::Critical, "Crear Polilínea por números:");
                if (viejo) nuevas.push_back(*viejo);
                continue;
            }
        }
        const std::string nombre = tblPol->TextMatrix(i, 2);
        std::int32_t capa = 0;
        // L grows with each layer added below, so two rows that type the same new name share one
        // layer.
        for (std::int32_t j = 1; j <= L && capa == 0; ++j)
            if (capas[static_cast<std::size_t>(j)].Nombre == nombre) capa = j;
        if (capa == 0) {
            capas.ReDimPreserve(++L);
            // Taken after ReDimPreserve, which may move the elements. With 2 layers, a new name
            // makes L 3 and becomes layer 3.
            udt_capa& l = capas[static_cast<std::size_t>(L)];
            l = udt_capa{};
            l.activa = VTrue;
            l.Color = tblPol->Color_Matrix_en_VB(i, 3);
            l.Nombre = nombre;
            capa = L;
        }
        const std::string tipo_texto = tblPol->TextMatrix(i, 1);
        // Looking up by name alone would turn -402 into -400, and a code outside the table into
        // that of entry 29; the test below restores the stored code in both cases.
        std::int32_t tipo = codigo_de_nombre(tipo_texto);
        // A type cell still showing the name it was filled with keeps the
        // polyline's own code (codes outside the table, -402).
        if (viejo && !viejo->Ver.empty() &&
            tipo_texto == Tipos_Polilinea()[entrada_de_codigo(viejo->Ver[0])].first)
            tipo = viejo->Ver[0];
        p.Capa = capa;
        // An unedited row keeps its own colour; a changed one follows its layer.
        p.col = viejo && capa == viejo->Capa ? viejo->col : 0;
        // Parsed rows with fewer than two vertices have already left the loop, so this test
        // concerns rows with unchanged text. It also ensures that Ver has an element 0 to take the
        // type.
        if (p.nVer > 1) {
            p.Ver[0] = tipo;
            nuevas.push_back(std::move(p));
        }
    }
    // Read before nuevas is moved away. With the filler at 0, the last index equals the number of
    // polylines.
    N = nuevas.UBound();
    cx = std::move(nuevas);
    ncap = L;
    cap = std::move(capas);
}

}  // namespace vlm::pol_edit
