/*
 * Builds and runs the modal layer choice: a grid with headings in row 0, one row per layer and a
 * totals row after them. A_Llena keeps the counts in e_, sizes the grid and sets each layer to
 * "Si"; a change in column 2 then recomputes the totals from what importar() reads back. The
 * user's choice lives only in the grid, so e_ and the rows have to match until A_Capas_Des is
 * called after the window has closed. Both buttons end in done(), which stores the window's size
 * and place, and the caller tells them apart by A_haz.
 */
#include "libs/Vlm4_Dxf_I/F_Dxf.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "common/registro.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace {
constexpr const char* kPrefijo = "Importar DXF";
constexpr const char* kTitulo = "Vlm4_Dxf_I DXF";
// 15 twips a pixel at 96 DPI.
int px(int twips) { return twips / 15; }
}  // namespace

F_Dxf::F_Dxf(QWidget* parent) : QDialog(parent) {
    setObjectName("F_Dxf");
    setWindowTitle(QString::fromUtf8("Selecciona Capas a importar del DXF:"));
    setModal(true);
    resize(px(9630), px(5310));
    TblDxf = new Tabla0(this);
    TblDxf->setObjectName("TblDxf");
    TblDxf->setGeometry(px(45), px(75), px(9075), px(3960));
    fraBloques = new QFrame(this);
    fraBloques->setObjectName("fraBloques");
    fraBloques->setGeometry(px(60), px(4260), px(5310), px(525));
    auto* fila = new QHBoxLayout(fraBloques);
    fila->setContentsMargins(4, 2, 4, 2);
    labInsert = new QLabel(QString::fromUtf8("Bloques"), fraBloques);
    labInsert->setObjectName("labInsert");
    cboxPuntos = new QComboBox(fraBloques);
    cboxPuntos->setObjectName("cboxPuntos");
    cboxPuntos->setEditable(true);
    cboxPuntos->setEditText("Combo1");
    Label2 = new QLabel(fraBloques);
    Label2->setObjectName("Label2");
    fila->addWidget(labInsert);
    fila->addWidget(cboxPuntos, 1);
    fila->addWidget(Label2);
    cmdCancelar = new QPushButton(QString::fromUtf8("Cancelar"), this);
    cmdCancelar->setObjectName("cmdCancelar");
    cmdAceptar = new QPushButton(QString::fromUtf8("Aceptar"), this);
    cmdAceptar->setObjectName("cmdAceptar");
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter pressed while editing
    // the grid or the combo could press one and close the window.
    cmdAceptar->setAutoDefault(false);
    cmdCancelar->setAutoDefault(false);
    cmdCancelar->resize(px(1245), px(405));
    cmdAceptar->resize(px(1245), px(405));
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(TblDxf, &Tabla0::ACambiadoValorCombo, this,
            [this](std::int32_t& f, std::int32_t& c) { TblDxf_ACambiadoValorCombo(f, c); });

    using F = Tabla0::T_formato;
    using A = Tabla0::T_Alineacion;
    auto& t = *TblDxf;
    t.Cols(vlm::dxf::kColumnas);
    // The headings and one more row, just enough to set the format; A_Llena sets the real number
    // of rows.
    t.Rows(2);
    t.Tablero_Nombres(kTitulo, "Estudio", "*.dx1");
    struct Col {
        const char* nombre;
        F formato;
        A alinea;
        bool bloqueada;
        std::int16_t ancho;
    };
    // The position in this table is the column number used in the rest of the class: 1 is the
    // layer name, 2 the "Si"/"No" choice and the only unlocked column, and the counts follow. A
    // column added or moved here also changes the loops that end at 12 and the places that name
    // column 2.
    static const Col cols[] = {{"Nº", F::EntPos, A::Izqda, true, 5},       {"Capa", F::Alfanm, A::Izqda, true, 10},
                               {"Importar", F::ListaU, A::Centr, false, 7}, {"Puntos", F::Alfanm, A::Centr, true, 6},
                               {"Polilin.", F::Alfanm, A::Centr, true, 5},  {"(vertc.)", F::Alfanm, A::Centr, true, 6},
                               {"Lineas", F::Alfanm, A::Centr, true, 6},    {"3Dcara", F::Alfanm, A::Centr, true, 6},
                               {"Textos", F::Alfanm, A::Centr, true, 5},    {"Circul.", F::Alfanm, A::Centr, true, 5},
                               {"Arcos", F::Alfanm, A::Centr, true, 5},     {"Bloque", F::Alfanm, A::Centr, true, 5},
                               {"Insert", F::Alfanm, A::Centr, true, 5}};
    for (std::int16_t c = 0; c <= 12; ++c) {
        const Col& k = cols[c];
        t.FormatoColumnas(c, false, k.bloqueada, k.formato, 0, k.alinea, Tabla0::T_Accion::Nada__, k.ancho, k.nombre);
    }
    t.Lista(2, {"Si", "No"});
    t.Ficheros_en_menu(false);
    t.A_Edicion_mn_Ratón_Off();
    t.Tablero_establece_Formato();
    // Comes after the default format is in place, so that a stored one is applied over it and not
    // the other way round.
    t.Tablero_Lee_Formato_Win(kTitulo, "Estudio");
    vlm::platform::VentanaQt v(*this);
    // The prefix and this title text are repeated in done(), which stores the size and place. Both
    // calls need the same pair, or the stored values are not found again.
    R_Lee_tamaño_y_pos_Obj_en_Win(v, kPrefijo, "Selecciona Capas a importar del DXF:", 200, 500, 8700, 5700);
    VLM_NOMBRA_CONTROLES("F_Dxf", fraBloques, labInsert, Label2, cmdCancelar, cmdAceptar);
}

F_Dxf::~F_Dxf() = default;

// e_ is set first because importar() and Totales_Seleccion() work from it, and the "Si" cells are
// written before the totals because the totals count only what the grid says.
void F_Dxf::A_Llena(const vlm::dxf::Entidades_por_Capa& e) {
    e_ = e;
    const std::int32_t n = e.Ncap();
    // Row 0 holds the headings and row n + 1 the totals: 3 layers need 5 rows, with the totals in
    // row 4.
    TblDxf->Rows(n + 2);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto& c = e.cuentas[static_cast<std::size_t>(i)];
        TblDxf->TextMatrix(i, 1, e.Capa[static_cast<std::size_t>(i)]);
        TblDxf->TextMatrix(i, 2, "Si");
        for (int k = vlm::dxf::kPrimeraCuenta; k <= 12; ++k)
            TblDxf->TextMatrix(i, k, vlm::dxf::Texto_Cuenta(c[static_cast<std::size_t>(k)]));
    }
    Totales_Seleccion();
    A_Bloques_Puntos(e.Bloques, e.Inserciones);
}

void F_Dxf::A_Bloques_Puntos(const std::vector<std::string>& Nombre, const std::vector<std::int64_t>& Iserccionas) {
    const auto caja = vlm::dxf::A_Bloques_Puntos(Nombre, Iserccionas);
    cboxPuntos->clear();
    for (const auto& s : caja.entradas) cboxPuntos->addItem(QString::fromStdString(s));
    // Set after the entries, because adding the first item to an empty combo selects it and puts
    // its text in the edit field.
    cboxPuntos->setEditText(QString::fromStdString(caja.texto));
    fraBloques->setEnabled(caja.activa);
}

std::vector<std::string> F_Dxf::importar() const {
    // The empty entry at 0 keeps the index equal to the layer number: two layers, the second left
    // out, give {"", "Si", "No"}.
    std::vector<std::string> v(1);
    for (std::int32_t i = 1; i <= e_.Ncap(); ++i) v.push_back(TblDxf->TextMatrix(i, 2));
    return v;
}

vlm::dxf::Eleccion_Capas F_Dxf::A_Capas_Des() const { return vlm::dxf::A_Capas_Des(e_, importar()); }

void F_Dxf::Totales_Seleccion() {
    const std::int32_t f = e_.Ncap() + 1;
    const auto t = vlm::dxf::Totales_Seleccion(e_, importar());
    // Writes the whole totals row from column 1, its caption included, which is how a caption
    // blanked by TblDxf_ACambiadoValorCombo comes back at the next layer change.
    for (int c = 1; c <= 12; ++c) TblDxf->TextMatrix(f, c, t[static_cast<std::size_t>(c)]);
    for (int c = 0; c <= 12; ++c)
        if (c <= 8 || c == 12) TblDxf->Color_Matrix(f, c, 0x00FF00);
}

void F_Dxf::TblDxf_ACambiadoValorCombo(std::int32_t fila, std::int32_t col) {
    if (col != 2) return;
    // The totals row is no layer: its caption goes until a layer changes.
    if (fila == e_.Ncap() + 1) {
        TblDxf->TextMatrix(fila, 1, "");
        return;
    }
    Totales_Seleccion();
    // Anything other than "Si" counts as left out and is marked yellow; going back to "Si" turns
    // the cells white again.
    TblDxf->Color_Fila(fila, 1, 2,
                       TblDxf->TextMatrix(fila, 2) != "Si" ? Tabla0::T_colores::Amarll : Tabla0::T_colores::Blanco);
}

void F_Dxf::cmdAceptar_Click() {
    // The caller reads this flag and not the result of exec(). Closing the window by its frame
    // touches neither button, so the flag keeps its initial false and counts as a cancel.
    A_haz = true;
    accept();
}

void F_Dxf::cmdCancelar_Click() {
    A_haz = false;
    reject();
}

// Lays the controls out by hand from the button size. With the starting 642 x 354 pixels and
// buttons of 83 x 27, the grid becomes 639 x 314, the bottom row starts at y = 354 - 32 = 322,
// Aceptar goes to x = 642 - 107 = 535 and Cancelar to x = 642 - 215 = 427.
void F_Dxf::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int h = cmdAceptar->height(), w = cmdAceptar->width();
    const int W = width(), H = height();
    // A window made very small keeps its controls where they fit.
    TblDxf->setGeometry(TblDxf->x(), TblDxf->y(), std::max(1, W - TblDxf->x()),
                        std::max(1, H - TblDxf->y() - h * 13 / 10));
    const int daz = std::max(0, H - h * 12 / 10);
    cmdAceptar->move(std::max(0, W - w * 13 / 10), daz);
    cmdCancelar->move(std::max(0, W - w * 26 / 10), daz);
    fraBloques->move(fraBloques->x(), daz);
}

// accept(), reject() and closing by the frame all pass through here, so this one place covers each
// way out. The size and place are stored before QDialog::done hides the window, and guardado_
// keeps a second call from storing them again.
void F_Dxf::done(int r) {
    if (!guardado_) {
        guardado_ = true;
        vlm::platform::VentanaQt v(*this);
        R_Graba_tamaño_y_pos_Obj_en_Win(v, kPrefijo, "Selecciona Capas a importar del DXF:");
    }
    QDialog::done(r);
}
