/*
 * Runs the modal windows that edit polylines and passes each user step to the host through events.
 * The vertex editor works on its own copies: loading fills the header controls and the grid, a
 * cell edit goes from the grid into the point arrays and the vertex list, and then out to the
 * host. Moving to another vertex or polyline first applies the whole table. The vertex list keeps
 * a type value in slot 0 and its vertices from 1, in step with the grid rows, and two flags tell
 * the program's own grid writes from the user's and a closed window from an open one.
 */
#include "libs/Vlm4_Pol_edit/C_Enf_Pol1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Pol_edit/F_Enf_Pol.h"
#include "libs/Vlm4_Pol_edit/f_Pol.h"
#include "libs/Vlm4_Pol_edit/vertices_polilinea.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::pol_edit {

namespace {

using vlm::tabla::T_Accion;
using vlm::tabla::T_Alineacion;
using vlm::tabla::T_formato;

const char* const kTitulo = "Vlm4_Pol_edit";

// Cells are written and read back with this same number of decimals; Fila_Guarda needs that to
// recognise a coordinate left as shown. A point at 12.34567 shows as 12.346 and must keep its
// further digits.
constexpr int kDecimales = 3;
std::string coordenada(double v) { return S_FM0(v, kDecimales); }

// Reads an element, or a shared empty value when the index falls outside the array, so a layer
// number with no entry gives a blank name instead of a bad access.
template <class T>
const T& en(const VArray<T>& a, std::int64_t i) {
    static const T vacio{};
    return i >= 0 && i < static_cast<std::int64_t>(a.size()) ? a[static_cast<std::size_t>(i)] : vacio;
}

// Pending events run inside this call, so other handlers of the window may run before it returns.
void respira() { QApplication::processEvents(); }

// Works only inside a catch block, where there is a current exception to describe.
std::string error_texto(const std::string& etiqueta) {
    const auto e = vlm::error_de(std::current_exception());
    return etiqueta + std::to_string(e.numero) + ": " + e.descripcion;
}

}  // namespace

F_Pol_Edt::F_Pol_Edt(QWidget* padre) : QDialog(padre) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle("Editor de polilíneas:");
    setSizeGripEnabled(true);
    auto* arriba = new QHBoxLayout;
    auto boton = [this](const char* texto, const char* nombre) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        // Without this, Enter in a text field or the grid could press one of the dialog's buttons.
        b->setAutoDefault(false);
        b->setMaximumWidth(28);
        return b;
    };
    arriba->addWidget(new QLabel("Pol", this));
    cmdAvP[0] = boton("<", "cmdAvP0");
    arriba->addWidget(cmdAvP[0]);
    txPolis = new QLineEdit(this);
    txPolis->setMaximumWidth(60);
    arriba->addWidget(txPolis);
    cmdAvP[1] = boton(">", "cmdAvP1");
    arriba->addWidget(cmdAvP[1]);
    labPolis = new QLabel(this);
    arriba->addWidget(labPolis);
    arriba->addWidget(new QLabel("Vert", this));
    cmdAv[0] = boton("<", "cmdAv0");
    arriba->addWidget(cmdAv[0]);
    txtVert = new QLineEdit(this);
    txtVert->setMaximumWidth(60);
    arriba->addWidget(txtVert);
    cmdAv[1] = boton(">", "cmdAv1");
    arriba->addWidget(cmdAv[1]);
    labPol = new QLabel(this);
    arriba->addWidget(labPol);
    arriba->addWidget(new QLabel("Capa", this));
    cmbCapaPol = new QComboBox(this);
    arriba->addWidget(cmbCapaPol);
    cmdColor = new QPushButton(this);
    cmdColor->setAutoDefault(false);
    cmdColor->setMaximumWidth(28);
    arriba->addWidget(cmdColor);
    z_amplia = new QToolButton(this);
    z_amplia->setText("+");
    z_amplia->setObjectName("z_amplia");
    z_reduce = new QToolButton(this);
    z_reduce->setText("-");
    z_reduce->setObjectName("z_reduce");
    arriba->addWidget(z_amplia);
    arriba->addWidget(z_reduce);
    // The list holds addresses of the member pointers, so each button is stored in its member; one
    // key serves as member name, caption and object name.
    for (auto [b, clave] : {std::pair{&Z_todo, "Z_todo"}, std::pair{&Elim_vert, "Elim_vert"},
                            std::pair{&elim_ptos, "elim_ptos"}, std::pair{&eli_pol, "eli_pol"}}) {
        *b = new QToolButton(this);
        (*b)->setText(clave);
        (*b)->setObjectName(clave);
        (*b)->setEnabled(false);
        arriba->addWidget(*b);
    }
    arriba->addStretch();
    tblPol = new Tabla0(this);
    tblPol->setObjectName("tblPol");
    auto* abajo = new QHBoxLayout;
    // The perimeter and area in their own frame, as the design lays them out.
    auto* fraZoom = new QFrame(this);
    auto* zoom = new QHBoxLayout(fraZoom);
    zoom->setContentsMargins(0, 0, 0, 0);
    Label4 = new QLabel(fraZoom);
    zoom->addWidget(Label4);
    abajo->addWidget(fraZoom);
    abajo->addStretch();
    cmdCancelar = new QPushButton("Cancelar", this);
    cmdRedibuja = new QPushButton("Aceptar", this);
    cmdRedibuja->setToolTip("Aplica los cambios y redibuja");
    cmdAceptar = new QPushButton("Capturar <<", this);
    cmdAceptar->setToolTip("Captura gráficamente otro punto");
    for (QPushButton* b : {cmdCancelar, cmdRedibuja, cmdAceptar}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(3, 3, 3, 3);
    todo->addLayout(arriba);
    todo->addWidget(tblPol, 1);
    todo->addLayout(abajo);

    connect(cmdAv[0], &QPushButton::clicked, this, [this] { Vertice_Paso(0); });
    connect(cmdAv[1], &QPushButton::clicked, this, [this] { Vertice_Paso(1); });
    connect(cmdAvP[0], &QPushButton::clicked, this, [this] { Polilinea_Paso(0); });
    connect(cmdAvP[1], &QPushButton::clicked, this, [this] { Polilinea_Paso(1); });
    connect(z_amplia, &QToolButton::clicked, this, [this] { Zoom_Vertice(true); });
    connect(z_reduce, &QToolButton::clicked, this, [this] { Zoom_Vertice(false); });
    // The button captioned "Aceptar". The table is applied while the window is still open, and
    // cerrado_ is set before hiding, so no later close is reported to the host as a cancel. Hiding
    // a modal dialog also ends its exec loop.
    connect(cmdRedibuja, &QPushButton::clicked, this, [this] {
        Tabla_Aplica();
        cerrado_ = true;
        guarda_sitio();
        hide();
    });
    // The button captioned "Capturar <<" closes without applying the table again; cell edits have
    // already gone out through CambiaCasilla.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        try {
            cerrado_ = true;
            hide();
            respira();
            guarda_sitio();
        } catch (...) {
            ErrBox_Fuente(error_texto("Aceptar - Error nº "), kTitulo);
        }
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(tblPol, &Tabla0::CambiaCasilla, this, [this] { CambiaCasilla(); });
    connect(tblPol, &Tabla0::SelChange, this, [this] { SelChange(); });
    VLM_NOMBRA_CONTROLES("F_Pol_Edt", cmdAvP, txPolis, labPolis, cmdAv, txtVert, labPol, cmbCapaPol, cmdColor, fraZoom,
                         Label4, cmdCancelar, cmdRedibuja, cmdAceptar);

    // The grid as the window loads it.
    Tabla0& t = *tblPol;
    t.Cols(8);
    t.Rows(2);
    t.Tablero_Nombres(std::string(kTitulo) + "Editar Pol", "Polilíneas", "*.pts");
    // Fila_Rellena, Fila_Guarda and punto_de_fila address these columns by number, so moving a
    // column here means changing them too.
    t.FormatoColumnas(0, false, false, T_formato::Entero, 0, T_Alineacion::Drcha, T_Accion::Nada__, 5, "Vertice");
    t.FormatoColumnas(1, false, false, T_formato::Alfanm, 0, T_Alineacion::Drcha, T_Accion::Nada__, 7, " Punto");
    t.FormatoColumnas(2, false, false, T_formato::Alfanm, 0, T_Alineacion::Drcha, T_Accion::Nada__, 7, " Nombre ");
    t.FormatoColumnas(3, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10, "    X   ");
    t.FormatoColumnas(4, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10, "    Y   ");
    t.FormatoColumnas(5, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10, "    Z   ");
    t.FormatoColumnas(6, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 10, "Código");
    t.FormatoColumnas(7, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Repite, 10, "Capa");
    t.A_Especial_puntos_ON();
    t.Ficheros_en_menu(false);
    t.Tablero_Fila_0_Off();
    t.Tablero_Lee_Formato_Win(std::string(kTitulo) + "Editar Pol", "*.pts");
    t.Tablero_Fila_0_Off();
    t.Tablero_establece_Formato();
    vlm::platform::VentanaQt v(*this);
    R_Lee_tamaño_y_pos_Obj_en_Win(v, "Editar Polilíneas", "EditarPol", 200, 500, 8700, 5700);
}

F_Pol_Edt::~F_Pol_Edt() = default;

// The two keys must match those the constructor reads, or the saved place is not found at the next
// opening.
void F_Pol_Edt::guarda_sitio() {
    vlm::platform::VentanaQt v(*this);
    R_Graba_Pos_Form(v, "Editar Polilíneas", "EditarPol");
}

void F_Pol_Edt::CargaBarra1(const Puntos_Pol& puntos, std::int32_t PolN, const VArray<std::int32_t>& VertP,
                            std::int16_t capP, std::int32_t Nopoli, std::int32_t Polcol) {
    p_ = puntos;
    // Starting equal to p_ means that no point counts as changed until the table alters it.
    entregados_ = puntos;
    PolN_ = PolN;
    ver_ = VertP;
    capP_ = capP;
    Nopoli_ = Nopoli;
    Polcol_ = Polcol;
    Poli_Carga();
    Tabla_Rellena();
    // Loading already raises events, and a host handler may close the window during them; exec
    // would then show it again.
    if (!cerrado_) exec();
}

void F_Pol_Edt::Poli_Carga() {
    // Slot 0 is the type, so the upper bound is the vertex count: a list of type, 4, 7, 9 gives 3.
    // An empty list gives 0.
    n_ = std::max<std::int32_t>(ver_.UBound(), 0);
    actual_ = n_ >= 1 ? ver_[1] : 0;
    cargando_ = true;
    txtVert->setText("1");
    // The low byte of the colour is red, while the style sheet wants red first. So 255 becomes
    // #ff0000 and 16711680 becomes #0000ff.
    cmdColor->setStyleSheet(QString("background-color: #%1%2%3")
                                .arg(Polcol_ & 0xFF, 2, 16, QChar('0'))
                                .arg((Polcol_ >> 8) & 0xFF, 2, 16, QChar('0'))
                                .arg((Polcol_ >> 16) & 0xFF, 2, 16, QChar('0')));
    labPolis->setText(QString(" /%1").arg(Nopoli_));
    labPol->setText(QString(" /%1").arg(n_));
    txPolis->setText(QString::number(PolN_));
    cmbCapaPol->clear();
    for (std::int32_t k = 1; k <= p_.noCapas; ++k) cmbCapaPol->addItem(QString::fromStdString(en(p_.Capas, k)));
    // Layers count from 1 and combo entries from 0; layer 0 gives -1, which leaves nothing
    // selected.
    cmbCapaPol->setCurrentIndex(capP_ - 1);
    cargando_ = false;
    // The host receives references and may replace the vertex list here, so the count and its
    // label are worked out again below.
    if (eventos.newPolCambiala) eventos.newPolCambiala(PolN_, ver_, capP_, Nopoli_, Polcol_);
    n_ = std::max<std::int32_t>(ver_.UBound(), 0);
    labPol->setText(QString(" /%1").arg(n_));
    raise_RetornaPunto(n_ >= 1 ? ver_[1] : 0);
}

void F_Pol_Edt::Tabla_Rellena() {
    // While this is set, CambiaCasilla and SelChange return at once, so filling the grid is not
    // taken for user edits and sent to the host.
    cargando_ = true;
    tblPol->Rows(n_ + 1);
    tblPol->TextMatrix(0, 0, "Vertice");
    for (std::int32_t r = 1; r <= n_; ++r) Fila_Rellena(r, ver_[static_cast<std::size_t>(r)]);
    Label4->setText(QString::fromStdString(Perimetro_Superficie(ver_, n_, p_.X, p_.Y)));
    cargando_ = false;
}

void F_Pol_Edt::Fila_Rellena(std::int32_t r, std::int32_t p) {
    tblPol->TextMatrix(r, 0, std::to_string(r));
    if (p <= 0 || p > p_.Nuput) {
        // No point of the drawing: the row shows its number alone.
        for (int c = 2; c <= 7; ++c) tblPol->TextMatrix(r, c, "");
        return;
    }
    const auto k = static_cast<std::size_t>(p);
    tblPol->TextMatrix(r, 1, std::to_string(p));
    tblPol->TextMatrix(r, 2, p_.Nombre[k]);
    tblPol->TextMatrix(r, 3, coordenada(p_.X[k]));
    tblPol->TextMatrix(r, 4, coordenada(p_.Y[k]));
    tblPol->TextMatrix(r, 5, coordenada(p_.Z[k]));
    tblPol->TextMatrix(r, 6, p_.Código[k]);
    // The layer name takes two lookups, point to layer number and number to name; either one out
    // of range leaves the cell blank.
    tblPol->TextMatrix(r, 7, en(p_.Capas, en(p_.CapaPuntos, p)));
}

// Zero is the answer for "no point", and the callers test for it. With 50 points, "50" gives 50
// while "51" gives 0. The range is checked in 64 bits, before narrowing, so a huge number cannot
// wrap into a valid one.
std::int32_t F_Pol_Edt::punto_de_fila(std::int32_t r) const {
    const std::int64_t p = Numero_de_Celda(tblPol->TextMatrix(r, 1));
    return p >= 1 && p <= p_.Nuput ? static_cast<std::int32_t>(p) : 0;
}

bool F_Pol_Edt::Fila_Guarda(std::int32_t r) {
    // A number that names no point of the drawing stores nothing.
    const std::int32_t p = punto_de_fila(r);
    if (p == 0) return false;
    const auto k = static_cast<std::size_t>(p);
    p_.Nombre[k] = tblPol->TextMatrix(r, 2);
    // A coordinate cell left as it was shown keeps the point's own digits.
    const auto& celdas = tblPol->Celdas();
    p_.X[k] = vlm::tabla::Valor_Celda(celdas.texto(r, 3), p_.X[k], kDecimales);
    p_.Y[k] = vlm::tabla::Valor_Celda(celdas.texto(r, 4), p_.Y[k], kDecimales);
    p_.Z[k] = vlm::tabla::Valor_Celda(celdas.texto(r, 5), p_.Z[k], kDecimales);
    p_.Código[k] = tblPol->TextMatrix(r, 6);
    // The cell holds the layer's name, not its number, so editing it renames the layer entry
    // shared by the points on that layer.
    const std::int16_t c = en(p_.CapaPuntos, p);
    if (c >= 0 && c < static_cast<std::int32_t>(p_.Capas.size())) p_.Capas[static_cast<std::size_t>(c)] = tblPol->TextMatrix(r, 7);
    return true;
}

// Builds the list for the host without touching ver_. Rows that name no point are dropped: rows 4,
// blank, 9 give the type, 4, 9.
VArray<std::int32_t> F_Pol_Edt::Vertices_Validos() const {
    VArray<std::int32_t> l;
    l.push_back(en(ver_, 0));
    for (std::int32_t r = 1; r < tblPol->Rows(); ++r)
        if (const std::int32_t p = punto_de_fila(r)) l.push_back(p);
    return l;
}

// Rereads ver_ from the grid after its row count has changed. Unlike Vertices_Validos it keeps a 0
// for a row with no point, because ver_[r] must stay the vertex of row r.
void F_Pol_Edt::Vertices_de_Tabla() {
    const std::int32_t tipo = en(ver_, 0);
    n_ = tblPol->Rows() - 1;
    ver_.ReDim(n_);
    ver_[0] = tipo;
    for (std::int32_t r = 1; r <= n_; ++r) ver_[static_cast<std::size_t>(r)] = punto_de_fila(r);
}

// Sends one point and the list to the host; punto 0 sends the list alone. The host may write into
// the arguments, hence the local copies of the number and the count.
void F_Pol_Edt::raise_RetornaOpcion(std::int32_t punto, VArray<std::int32_t>& lista) {
    if (!eventos.EnfocaPol) return;
    try {
        std::int32_t nombre = punto >= 1 && punto <= p_.Nuput ? punto : 0;
        std::int32_t n = p_.Nuput;
        eventos.EnfocaPol(nombre, n, p_, PolN_, lista, capP_, Nopoli_, Polcol_);
        // The host has now seen this point, so it stops counting as changed, including any values
        // the host corrected in p_. If the handler throws, this is skipped and the point stays
        // pending for the next Tabla_Aplica.
        if (nombre >= 1 && nombre <= p_.Nuput) {
            const auto k = static_cast<std::size_t>(nombre);
            entregados_.X[k] = p_.X[k];
            entregados_.Y[k] = p_.Y[k];
            entregados_.Z[k] = p_.Z[k];
            entregados_.Nombre[k] = p_.Nombre[k];
            entregados_.Código[k] = p_.Código[k];
        }
    } catch (...) {
        ErrBox_Fuente(error_texto("Enfoca Pol - Error nº "), kTitulo);
    }
}

void F_Pol_Edt::raise_RetornaPunto(std::int32_t punto) {
    // A vertex on no point of the drawing has nothing to show.
    if (punto < 1 || punto > p_.Nuput || !eventos.EnfocaPuntito) return;
    // Errors from the host's handler are shown here, so they do not escape into Qt's event loop.
    try {
        std::int32_t nombre = punto, pol = PolN_;
        eventos.EnfocaPuntito(nombre, pol);
    } catch (...) {
        ErrBox_Fuente(error_texto("Enfoca Puntos - Error nº "), kTitulo);
    }
}

// Stores each row in p_, rebuilds the vertex list without the rows that name no point, and then
// reports. Changed points are only collected during the loop, so the host's handlers run when the
// list is complete and not while rows are still being read.
void F_Pol_Edt::Tabla_Aplica() {
    VArray<std::int32_t> nueva;
    nueva.push_back(en(ver_, 0));
    std::vector<std::int32_t> cambiados;
    for (std::int32_t r = 1; r < tblPol->Rows(); ++r) {
        // A long table would otherwise freeze the window; events are let through every 100 rows.
        if (r % 100 == 0) respira();
        const std::int32_t p = punto_de_fila(r);
        actual_ = p;
        if (p == 0) continue;
        nueva.push_back(p);
        Fila_Guarda(r);
        const auto k = static_cast<std::size_t>(p);
        // Exact comparison is enough, since Fila_Guarda leaves the stored value alone when a
        // coordinate cell was not edited.
        if (p_.X[k] != entregados_.X[k] || p_.Y[k] != entregados_.Y[k] || p_.Z[k] != entregados_.Z[k] ||
            p_.Nombre[k] != entregados_.Nombre[k] || p_.Código[k] != entregados_.Código[k])
            cambiados.push_back(p);
    }
    ver_ = std::move(nueva);
    n_ = ver_.UBound();
    // Each point the table changed reaches the host on its own; then the list.
    for (const std::int32_t p : cambiados) raise_RetornaOpcion(p, ver_);
    raise_RetornaOpcion(0, ver_);
}

void F_Pol_Edt::CambiaCasilla() {
    if (cargando_) return;
    const std::int32_t r = tblPol->A_fila_Activa();
    if (r < 1 || tblPol->TextMatrix(r, 1).empty()) return;
    // The grid has more rows than the list, so ver_ is reread before it is indexed by row.
    if (tblPol->Rows() - 1 > n_) Vertices_de_Tabla();
    const std::int32_t num = punto_de_fila(r);
    // The vertex now names another point. The row is refilled from that point before Fila_Guarda
    // runs; otherwise, changing row 3 from 12 to 20 would store the name and coordinates of point
    // 12 on point 20.
    if (r <= n_ && num != ver_[static_cast<std::size_t>(r)]) {
        ver_[static_cast<std::size_t>(r)] = num;
        cargando_ = true;
        Fila_Rellena(r, num);
        cargando_ = false;
    }
    actual_ = r <= n_ ? ver_[static_cast<std::size_t>(r)] : 0;
    if (Fila_Guarda(r)) {
        // Other rows on the same point (the closing vertex of a closed
        // polyline) show the edit too, so applying the table keeps it.
        const std::int32_t p = punto_de_fila(r);
        cargando_ = true;
        for (std::int32_t o = 1; o < tblPol->Rows(); ++o)
            if (o != r && punto_de_fila(o) == p) Fila_Rellena(o, p);
        cargando_ = false;
    }
    // The figures under the table are those of the vertices as they now stand.
    Label4->setText(QString::fromStdString(Perimetro_Superficie(ver_, n_, p_.X, p_.Y)));
    labPol->setText(QString(" /%1").arg(n_));
    // The host gets a separate list, so whatever it writes there leaves ver_ and its match with
    // the rows unchanged.
    VArray<std::int32_t> validos = Vertices_Validos();
    raise_RetornaOpcion(actual_, validos);
    raise_RetornaPunto(actual_);
}

void F_Pol_Edt::SelChange() {
    if (cargando_) return;
    const std::int32_t r = tblPol->A_fila_Activa();
    // A different row count means rows were added or removed in the grid. The host hears of the
    // new list first, with the point that was current until now, and then ver_ is brought into
    // line so that r can index it.
    if (tblPol->Rows() != n_ + 1) {
        VArray<std::int32_t> validos = Vertices_Validos();
        raise_RetornaOpcion(actual_, validos);
        Vertices_de_Tabla();
    }
    if (r >= 1 && r <= n_) actual_ = ver_[static_cast<std::size_t>(r)];
    raise_RetornaPunto(actual_);
}

void F_Pol_Edt::Vertice_Paso(int sentido) {
    // The position is read before applying the table, which may shorten the list; the wrap below
    // uses the new n_. With 5 vertices, "<" at 1 goes to 5 and ">" at 5 goes to 1.
    std::int64_t a = Numero_de_Celda(txtVert->text().toStdString());
    Tabla_Aplica();
    if (n_ < 1) return;
    a = sentido == 0 ? a - 1 : a + 1;
    if (a < 1) a = n_;
    if (a > n_) a = 1;
    txtVert->setText(QString::number(a));
    respira();
    raise_RetornaPunto(ver_[static_cast<std::size_t>(a)]);
}

void F_Pol_Edt::Polilinea_Paso(int sentido) {
    std::int64_t k = Numero_de_Celda(txPolis->text().toStdString());
    // The edits must go out while PolN_ still names the polyline they belong to; after the step
    // they would be reported under the new number.
    Tabla_Aplica();
    k = sentido == 0 ? k - 1 : k + 1;
    if (k < 1) k = Nopoli_;
    if (k > Nopoli_) k = 1;
    txPolis->setText(QString::number(k));
    respira();
    PolN_ = static_cast<std::int32_t>(k);
    // The host fills in the vertices, layer and colour of the new polyline through these
    // references. Poli_Carga raises the same event again, so the handler has to bear two calls for
    // one step.
    if (eventos.newPolCambiala) eventos.newPolCambiala(PolN_, ver_, capP_, Nopoli_, Polcol_);
    Poli_Carga();
    Tabla_Rellena();
}

void F_Pol_Edt::Zoom_Vertice(bool amplia) {
    const std::int64_t a = Numero_de_Celda(txtVert->text().toStdString());
    // Unlike the step buttons, a vertex number outside 1 to n_ is ignored and does not wrap round.
    if (a < 1 || a > n_ || !eventos.Zoom) return;
    eventos.Zoom(amplia, ver_[static_cast<std::size_t>(a)], PolN_);
}

// Cancelar and Esc come here. The flag lets the cancel event out once: a window already closed by
// another path only finishes the dialog. The event is raised last, when the window is hidden.
void F_Pol_Edt::reject() {
    if (cerrado_) return QDialog::reject();
    cerrado_ = true;
    hide();
    QDialog::reject();
    if (eventos.CancelarEnfoca) eventos.CancelarEnfoca();
}

void F_Pol_Edt::closeEvent(QCloseEvent* e) {
    if (!cerrado_) {
        // QDialog's own closeEvent calls reject on a visible dialog; with the flag already set,
        // that call does not raise the cancel event a second time.
        cerrado_ = true;
        if (eventos.CancelarEnfoca) eventos.CancelarEnfoca();
        guarda_sitio();
    }
    QDialog::closeEvent(e);
}

C_Enf_Pol1::C_Enf_Pol1() = default;
// Defined here because the header only declares F_Enf_Pol, and unique_ptr needs the full type to
// delete it.
C_Enf_Pol1::~C_Enf_Pol1() = default;

void C_Enf_Pol1::PasaDatos(std::int16_t Tipo, QWidget* frm1, std::int32_t, const Puntos_Pol& puntos,
                           std::int32_t PolN, const VArray<std::int32_t>& VertP, std::int16_t capP,
                           std::int32_t Nopoli, std::int32_t Polcol) {
    if (Tipo == 0) {
        try {
            enfoca_ = std::make_unique<F_Enf_Pol>(frm1);
            // The handlers are copied at this moment, so the host must set them before calling
            // PasaDatos.
            enfoca_->eventos = eventos;
            enfoca_->CargaBarra1(puntos, PolN, VertP, capP, Nopoli, Polcol);
        } catch (...) {
            ErrBox_Fuente(error_texto("Enfoca Pollilinea - Error nº "), kTitulo);
        }
        // Reached after success and failure alike. The window lives only during its modal run, so
        // EnfocaPol returns null afterwards.
        enfoca_.reset();
        return;
    }
    try {
        editar_ = std::make_unique<F_Pol_Edt>(frm1);
        // The window's events under the class's names; the host may release
        // this object from CancelarEnfoca, so the relays hold copies of the
        // host's handlers rather than this object.
        editar_->eventos = eventos;
        editar_->CargaBarra1(puntos, PolN, VertP, capP, Nopoli, Polcol);
    } catch (...) {
        ErrBox_Fuente(error_texto("Enfoca Pollilinea - Error nº "), kTitulo);
    }
    editar_.reset();
}

void C_Enf_Pol1::PasaDatos_Pol(std::int32_t& Notx, VArray<udt_Conexion>& cx, std::int32_t& ncap,
                               VArray<udt_capa>& cap, std::int32_t nPuntos) {
    try {
        f_Pol f;
        f.puntos_ = nPuntos;
        f.BaseDatos(Notx, cx, ncap, cap);
        if (f.A_Haz) {
            // Read into copies: a failure part-way leaves the drawing's arrays whole.
            std::int32_t n = Notx, nc = ncap;
            VArray<udt_Conexion> c = cx;
            VArray<udt_capa> k = cap;
            f.A_Actualiza_Valores1(n, c, nc, k);
            // The rebuild has succeeded by now, so all four arguments change together.
            Notx = n;
            cx = std::move(c);
            ncap = nc;
            cap = std::move(k);
        }
    } catch (...) {
        ErrBox_Fuente(error_texto(" PasaDatos_Pol - Error nº "), kTitulo);
    }
}

}  // namespace vlm::pol_edit
