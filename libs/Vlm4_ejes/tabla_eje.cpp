/*
 * Provides the grid windows that edit the vertices of an alignment and the chainages of its type
 * sections. Tabla_Eje builds the shared grid, buttons and interval box, and the editors derived
 * from it define the columns. The caller loads a window with A_Ejes or A_Seccion_Tipo, shows it,
 * and reads the grid back with A_Actualiza_Valores1. Aceptar asks the derived Valida before it
 * sets Aceptado, and every way of closing passes through done, which stores the window's place and
 * calls Al_Cerrar. Row 0 and column 0 of the grid are headers, so data starts at 1.
 */
#include "libs/Vlm4_ejes/tabla_eje.h"

#include <optional>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/tabla_comun.h"
#include "libs/Vlm4_ejes/botones.h"
#include "libs/Vlm4_ejes/m_ejes.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::ejes {

using T_formato = vlm::tabla::T_formato;
using T_Alineacion = vlm::tabla::T_Alineacion;
using T_Accion = vlm::tabla::T_Accion;

namespace {

constexpr int kTwipsPorPixel = 15;

// Reads past either end give an empty value (0 or "") instead of failing, so callers may pass
// vectors shorter than the number of vertices.
template <class V>
auto en(const V& v, std::int32_t i) -> typename V::value_type {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : typename V::value_type{};
}

// Grows the vector to reach index i, filling any gap with empty values; a negative index is
// ignored.
template <class V>
void pon(V& v, std::int32_t i, typename V::value_type x) {
    if (i < 0) return;
    if (v.size() <= static_cast<std::size_t>(i)) v.resize(static_cast<std::size_t>(i) + 1);
    v[static_cast<std::size_t>(i)] = std::move(x);
}

bool contiene(const std::string& t, const char* s) { return t.find(s) != std::string::npos; }

}  // namespace

// The caption given here is kept in area_ and, with prefijo, names the place where the window's
// size and position are stored. f_ejeV and f_eje pass the same prefijo and are told apart by the
// caption alone.
Tabla_Eje::Tabla_Eje(const std::string& caption, const std::string& prefijo, int ancho_twips, int alto_twips,
                     bool con_intervalo)
    : con_intervalo_(con_intervalo), prefijo_(prefijo), area_(caption) {
    setWindowTitle(QString::fromStdString(caption));
    // An editor is never maximised nor minimised; below 8000 x 4000 twips it
    // has no room for its grid and buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Rounds up, so the window is never a fraction of a pixel too small: 8000 twips become 534
    // pixels, not 533.
    const auto pixeles = [](int twips) { return (twips + kTwipsPorPixel - 1) / kTwipsPorPixel; };
    setMinimumSize(pixeles(8000), pixeles(4000));
    setSizeGripEnabled(true);
    tblEje = new Tabla0(this);
    tblEje->setObjectName("tblEje");
    cmdAceptar = Boton_Eje(this, "cmdAceptar", "Aceptar", true);
    cmdCancelar = Boton_Eje(this, "cmdCancelar", "Cancelar", false);
    cmdAyuda = Boton_Eje(this, "cmdAyuda", "Ayuda", false);
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    auto* caja = new QHBoxLayout(Frame1);
    caja->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QString::fromUtf8("Intérvarlo entre puntos (m): "), Frame1);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName("Text1");
    Text1->setMaximumWidth(80);
    caja->addWidget(Label1);
    caja->addWidget(Text1);
    // The box is built even when hidden, because f_PK passes false and then reuses the frame for
    // its transitions.
    Frame1->setVisible(con_intervalo);
    botonera_ = new QHBoxLayout;
    botonera_->addWidget(Frame1);
    botonera_->addStretch();
    botonera_->addWidget(cmdAyuda);
    botonera_->addWidget(cmdCancelar);
    botonera_->addWidget(cmdAceptar);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(3, 3, 3, 3);
    todo->addWidget(tblEje, 1);
    todo->addLayout(botonera_);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Aceptado = false;
        reject();
    });
    // The texts are read at the click, so a derived constructor can set them with Ayuda_Texto
    // after this connection is made.
    connect(cmdAyuda, &QPushButton::clicked, this, [this] {
        vlm::platform::dialogos().MsgBox(ayuda_texto_, vlm::platform::msg::Information, ayuda_titulo_);
    });
    vlm::platform::VentanaQt v(*this);
    // Reads with the same prefijo_ and area_ that done writes with. Since area_ is fixed at
    // construction, f_Clo can change its window title later without losing its stored place.
    R_Lee_tamaño_y_pos_Obj_en_Win(v, prefijo_, area_, 4200, 4500, static_cast<std::int16_t>(ancho_twips),
                                  static_cast<std::int16_t>(alto_twips));
    setWindowState(Qt::WindowNoState);
}

Tabla_Eje::~Tabla_Eje() = default;

// columnas counts the data columns; one more is added for the header column. The two rows are the
// header and one data row, until the loading method sets the real number.
void Tabla_Eje::Prepara_Tabla(int columnas, const std::string& sufijo, const std::string& subtitulo,
                              const std::string& extension) {
    tblEje->Cols(columnas + 1);
    tblEje->Rows(2);
    tblEje->Tablero_Nombres(std::string(kTituloLibreria) + sufijo, subtitulo, extension);
}

void Tabla_Eje::Ayuda_Texto(std::string titulo, std::string texto) {
    ayuda_titulo_ = std::move(titulo);
    ayuda_texto_ = std::move(texto);
}

// As long as the cell still shows the text Pon_Numero left there, the exact number comes back and
// not its rounded form: 123.45678 shown with three decimals is returned as 123.45678. Once the
// user changes the text, the text counts.
double Tabla_Eje::Valor(std::int32_t fila, int col) const {
    const std::string t = tblEje->TextMatrix(fila, col);
    if (const auto e = escritos_.find({fila, col}); e != escritos_.end() && e->second.first == t) return e->second.second;
    // Read whole, as Valida checked it ("1.234,5" is no 1.234); an empty cell
    // is 0, which in a radius or parameter column is no curve at the vertex.
    return Numero_Tecleado(t).value_or(0);
}

void Tabla_Eje::Pon_Numero(std::int32_t fila, int col, double valor, int decimales) {
    tblEje->TextMatrix(fila, col, S_FM0(valor, decimales));
    // The text is read back from the grid and not taken from S_FM0, so the comparison in Valor
    // holds even if the grid alters what it is given.
    escritos_[{fila, col}] = {tblEje->TextMatrix(fila, col), valor};
}

// Returns the first row with text that is not a number, or 0 for none, which cannot be confused
// with a data row because row 0 is the header. Blank cells pass, so an editor that needs a value
// must test for blanks itself. N_Vertices must be up to date, since it bounds the search.
std::int32_t Tabla_Eje::Fila_Sin_Numero(std::initializer_list<int> columnas) const {
    for (std::int32_t i = 1; i <= N_Vertices && i < tblEje->Rows(); ++i)
        for (int c : columnas) {
            const std::string t = vlm::Trim(tblEje->TextMatrix(i, c));
            if (!t.empty() && !Numero_Tecleado(t)) return i;
        }
    return 0;
}

// Nothing the caller reads is changed until all checks have passed: a refusal returns with the
// window open and with Aceptado and Intervalo as they were. f_PK skips the interval part, as its
// Text1 holds a transition length.
void Tabla_Eje::Aceptar() {
    if (!Valida()) return;
    std::optional<double> intervalo;
    if (con_intervalo_) {
        // The interval box read whole, or refused with the window left open.
        intervalo = Numero_Tecleado(Text1->text().toStdString());
        if (!intervalo) {
            vlm::platform::dialogos().MsgBox("El intervalo < " + Text1->text().toStdString() + " > no es un número",
                                             vlm::platform::msg::Critical, windowTitle().toStdString());
            return;
        }
    }
    Aceptado = true;
    if (con_intervalo_) Intervalo = *intervalo;
    accept();
}

// Escape goes through the Cancelar button so that Aceptado is cleared, which QDialog's own
// handling would not do. Where esc_cancela_ is false the key is swallowed and the window stays
// open.
void Tabla_Eje::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (esc_cancela_) cmdCancelar->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tabla_Eje::showEvent(QShowEvent* e) {
    // Never smaller than its buttons and frames need, whatever size was kept
    // or set: a squeezed row cuts the captions.
    if (QLayout* l = layout()) {
        // The layout must be activated first, or the minimum read from it could predate the latest
        // changes to its widgets.
        l->activate();
        // Takes the larger of the two minimums in each direction, so the limit set in a
        // constructor is never lowered.
        setMinimumSize(minimumSize().expandedTo(l->totalMinimumSize()));
        if (width() < minimumWidth() || height() < minimumHeight()) resize(size().expandedTo(minimumSize()));
    }
    QDialog::showEvent(e);
}

// Closing from the title bar counts as a cancel.
void Tabla_Eje::closeEvent(QCloseEvent* e) {
    Aceptado = false;
    QDialog::closeEvent(e);
}

// Place and settings are stored on a cancel as well as on an accept. The flag is raised before
// writing, so a second pass through here writes nothing more.
void Tabla_Eje::done(int r) {
    if (!guardado_) {
        guardado_ = true;
        vlm::platform::VentanaQt v(*this);
        R_Graba_tamaño_y_pos_Obj_en_Win(v, prefijo_, area_);
        Al_Cerrar();
    }
    QDialog::done(r);
}

namespace {

void aviso_fila(std::int32_t fila, const std::string& titulo) {
    vlm::platform::dialogos().MsgBox("El valor de la fila " + std::to_string(fila) + " no es un número",
                                     vlm::platform::msg::Critical, titulo);
}

// The grid calls every vertex editor makes after its column definitions.
void termina_tabla(Tabla0& t, const std::string& aplicacion, const std::string& seccion) {
    // f_PK does not come through here: it makes the first four calls itself and leaves out
    // Tablero_Lee_Formato_Win.
    t.A_Edicion_pon_Color();
    t.Ficheros_en_menu(false);
    t.Tablero_establece_Formato();
    t.Tablero_Fila_0_Off();
    t.Tablero_Lee_Formato_Win(aplicacion, seccion);
}

// Shared by f_eje and f_Clo, whose methods use these column numbers directly. Of these five
// columns only the radius, 5, is read back, so a change typed into X or Y does not reach the
// caller.
void columnas_planta(Tabla0& t) {
    t.FormatoColumnas(1, false, false, T_formato::Entero, 0, T_Alineacion::Centr, T_Accion::Nada__, 5, "Vertice");
    t.FormatoColumnas(2, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10, "    X   ");
    t.FormatoColumnas(3, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10, "    Y   ");
    t.FormatoColumnas(4, false, true, T_formato::Real__, 5, T_Alineacion::Drcha, T_Accion::Nada__, 10, "Ángulo ");
    t.FormatoColumnas(5, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10, "Radio ");
}

}  // namespace

// ---- f_ejeV ---------------------------------------------------------------

f_ejeV::f_ejeV() : Tabla_Eje("Eje en Alzado", " Eje Vertical6", 7700, 3700, true) {
    setObjectName("f_ejeV");
    Prepara_Tabla(4, " Eje Vertical", "Alzado2", "*.eje");
    Tabla0& t = *tblEje;
    t.FormatoColumnas(1, false, false, T_formato::Entero, 0, T_Alineacion::Centr, T_Accion::Nada__, 5, "Vertice");
    t.FormatoColumnas(2, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10, "PK ");
    t.FormatoColumnas(3, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10, "Cota. ");
    t.FormatoColumnas(4, false, false, T_formato::Real__, 0, T_Alineacion::Drcha, T_Accion::Nada__, 10, "Kv ");
    termina_tabla(t, std::string(kTituloLibreria) + "Vértices V", "*.eje");
    // This editor starts from a fixed interval, where f_eje and f_Clo read the last one stored.
    Text1->setText("0.50");
    Ayuda_Texto("Acuerdo parabólico dando el KV", "Indica el KV que quieres en cada vertice\r\n"
                                                  "El KV que calcula Velmora es el máximo que deberías introducir.");
}

// The vectors are indexed from 1 like the rows; element 0 is not shown. A negative Nv counts as no
// vertices, and missing values show as 0.
void f_ejeV::A_Ejes(std::int32_t Nv, std::vector<std::string>& Vert, const std::vector<double>& PK,
                    const std::vector<double>& Cota, const std::vector<double>& Kv) {
    vlm::tabla::Reloj espera;
    N_Vertices = std::max<std::int32_t>(Nv, 0);
    tblEje->Rows(N_Vertices + 1);
    // A list of names with at most one element counts as not filled and is reset in the caller's
    // own vector. The cells then show "V-1", "V-2" and so on, which reach Vert only through
    // A_Actualiza_Valores1.
    if (Vert.size() <= 1) Vert.assign(static_cast<std::size_t>(N_Vertices) + 1, "");
    for (std::int32_t i = 1; i <= N_Vertices; ++i) {
        const std::string n = en(Vert, i);
        tblEje->TextMatrix(i, 1, n.empty() ? "V-" + std::to_string(i) : n);
        Pon_Numero(i, 2, en(PK, i), 3);
        Pon_Numero(i, 3, en(Cota, i), 3);
        // Shown without decimals but kept exact: a Kv of 1234.56 is read back as 1234.56 unless
        // the cell is edited.
        Pon_Numero(i, 4, en(Kv, i), 0);
    }
}

bool f_ejeV::Valida() {
    // Kv is checked only for being a number; left blank it reads as 0, while the loop below
    // insists on the chainage and height.
    if (const std::int32_t mal = Fila_Sin_Numero({2, 3, 4})) {
        aviso_fila(mal, "Eje en Alzado");
        return false;
    }
    // A vertex's chainage and height are needed: a cleared cell is no 0.
    for (std::int32_t i = 1; i <= N_Vertices && i < tblEje->Rows(); ++i)
        for (const auto& [c, que] : {std::pair{2, "el P.K."}, std::pair{3, "la cota"}})
            if (vlm::Trim(tblEje->TextMatrix(i, c)).empty()) {
                vlm::platform::dialogos().MsgBox(std::string("Falta ") + que + " de la fila " + std::to_string(i),
                                                 vlm::platform::msg::Critical, "Eje en Alzado");
                return false;
            }
    return true;
}

// Writes elements 1 to N_Vertices, growing the vectors if needed, and leaves element 0 and
// anything beyond alone. Call it after Valida has passed, because Valor turns text that is not a
// number into 0.
void f_ejeV::A_Actualiza_Valores1(std::vector<std::string>& Vert, std::vector<double>& PK, std::vector<double>& Cota,
                                  std::vector<double>& Kv) const {
    vlm::tabla::Reloj espera;
    for (std::int32_t i = 1; i <= N_Vertices; ++i) {
        pon(Vert, i, tblEje->TextMatrix(i, 1));
        pon(PK, i, Valor(i, 2));
        pon(Cota, i, Valor(i, 3));
        pon(Kv, i, Valor(i, 4));
    }
}

// ---- f_eje ----------------------------------------------------------------

f_eje::f_eje() : Tabla_Eje("Eje en planta:", " Eje Vertical6", 7700, 3700, true) {
    setObjectName("f_eje");
    Prepara_Tabla(5, " Eje Planta", "Planta", "*.eje");
    columnas_planta(*tblEje);
    termina_tabla(*tblEje, std::string(kTituloLibreria) + "Vértices", "*.eje");
    // The stored text passes through S_Val and S_FM, so whatever Al_Cerrar kept appears as a
    // number with two decimals.
    Text1->setText(QString::fromStdString(S_FM(S_Val(R_Lee_un_dato_en_Win("Velmora", " Eje eje", "Inter", "1")), 2)));
    Ayuda_Texto("Acuerdo circular en planta dando el radio",
                "Indica el rádio que quieres en cada vertice\r\n"
                "El rádio que calcula Velmora es el máximo que deberías introducir.");
    setObjectName("f_eje");
}

// The vectors do not share a base: X1 and Y1 start at 1, but Angulo and RadioMax start at 0.
// Vertex 1 takes X1[1] and Angulo[0], and A_Actualiza_Valores1 must use the same shift for the
// radius.
void f_eje::A_Ejes(std::int32_t Vert, const std::vector<double>& X1, const std::vector<double>& Y1,
                   const std::vector<double>& Angulo, const std::vector<double>& RadioMax) {
    vlm::tabla::Reloj espera;
    N_Vertices = std::max<std::int32_t>(Vert, 0);
    tblEje->Rows(N_Vertices + 1);
    for (std::int32_t i = 1; i <= N_Vertices; ++i) {
        tblEje->TextMatrix(i, 1, " " + std::to_string(i));
        tblEje->TextMatrix(i, 2, S_FM(en(X1, i), 3));
        tblEje->TextMatrix(i, 3, S_FM(en(Y1, i), 3));
        tblEje->TextMatrix(i, 4, S_FM(en(Angulo, i - 1), 4));
        // Only the radius goes through Pon_Numero, since it is the one column read back and so the
        // one whose exact value matters.
        Pon_Numero(i, 5, en(RadioMax, i - 1), 3);
    }
}

bool f_eje::Valida() {
    // A blank radius is allowed and reads as 0.
    if (const std::int32_t mal = Fila_Sin_Numero({5})) {
        aviso_fila(mal, "Eje en planta:");
        return false;
    }
    return true;
}

void f_eje::A_Actualiza_Valores1(std::vector<double>& RadioMax) const {
    vlm::tabla::Reloj espera;
    // Row i goes to element i - 1, matching how A_Ejes loaded it.
    for (std::int32_t i = 1; i <= N_Vertices; ++i) pon(RadioMax, i - 1, Valor(i, 5));
}

// Runs on every first closing, cancelled or not, so the text is stored as typed, even if it was
// never checked.
void f_eje::Al_Cerrar() { R_Grabar_un_dato_en_Win("Velmora", " Eje eje", "Inter", Text1->text().toStdString()); }

// ---- f_Clo ----------------------------------------------------------------

f_Clo::f_Clo() : Tabla_Eje("Acuerdos con Clotoides", "Vértices Clo", 9700, 3700, true) {
    setObjectName("f_Clo");
    Prepara_Tabla(6, "Vértices Clo", "Vértices", "*.eje");
    columnas_planta(*tblEje);
    tblEje->FormatoColumnas(6, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Nada__, 10,
                            "Longitud ");
    termina_tabla(*tblEje, std::string(kTituloLibreria) + "Vértices Clo", "*.eje");
    // The interval frame is this window's frame "Opciones": interval, label
    // height and the geometry switch, in a captioned box inside it.
    auto* op = new QGroupBox("Opciones", Frame1);
    auto* v = new QVBoxLayout(op);
    auto* f1 = new QHBoxLayout;
    // The label and box made by the base class are moved, not replaced, so Text1 remains the box
    // that Aceptar reads the interval from.
    Frame1->layout()->removeWidget(Label1);
    Frame1->layout()->removeWidget(Text1);
    Label1->setParent(op);
    Text1->setParent(op);
    f1->addWidget(Label1);
    f1->addWidget(Text1);
    auto* f2 = new QHBoxLayout;
    Label2 = new QLabel(QString::fromUtf8("Altura de rotulación (m)"), op);
    txtAltura = new QLineEdit(op);
    txtAltura->setObjectName("txtAltura");
    txtAltura->setMaximumWidth(80);
    f2->addWidget(Label2);
    f2->addWidget(txtAltura);
    chcDatos = new QCheckBox("Crear Geometria Clotoides", op);
    chcDatos->setObjectName("chcDatos");
    v->addLayout(f1);
    v->addLayout(f2);
    v->addWidget(chcDatos);
    Frame1->layout()->addWidget(op);
    Text1->setText(QString::fromStdString(S_FM(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eje  Clotoide", "Inter", "0.20")), 2)));
    txtAltura->setText(
        QString::fromStdString(S_FM(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eje  Clotoide", "Altura", "0.50")), 2)));
    // Any stored number other than 0 ticks the box; with nothing stored it starts ticked.
    chcDatos->setChecked(CLng(S_Val(R_Lee_un_dato_en_Win("Velmora", "Eje  Clotoide", "Geometria", "1"))) != 0);
    Ayuda_Texto("Acuerdo con Clotoides", "Indica el Rádio y Parámetro que quieres en cada vertice\r\n"
                                         "El Rádio y el Parámetro que calcula Velmora son los máximos que deberías "
                                         "introducir.");
    VLM_NOMBRA_CONTROLES("f_Clo", Label2, txtAltura);
}

// Here all the vectors start at 1, Angulo and RadioMax included, unlike in f_eje.
void f_Clo::A_Ejes(std::int32_t Vert, const std::vector<double>& X1, const std::vector<double>& Y1,
                   const std::vector<double>& Parametro, const std::vector<double>& Angulo,
                   const std::vector<double>& RadioMax, bool Circ) {
    vlm::tabla::Reloj espera;
    setWindowTitle(Circ ? "Acuerdos Circulares:" : "Acuerdos con Clotoides:");
    N_Vertices = std::max<std::int32_t>(Vert, 0);
    tblEje->Rows(N_Vertices + 1);
    // The column count also records the mode: 7 means clothoids and 6 circular curves, header
    // column included. Valida and A_Actualiza_Valores1 test for 7, so adding a column means
    // changing them too.
    tblEje->Cols(Circ ? 6 : 7);
    for (std::int32_t i = 1; i <= N_Vertices; ++i) {
        tblEje->TextMatrix(i, 1, std::to_string(i));
        tblEje->TextMatrix(i, 2, S_FM(en(X1, i), 3));
        tblEje->TextMatrix(i, 3, S_FM(en(Y1, i), 3));
        tblEje->TextMatrix(i, 4, S_FM(en(Angulo, i), 5));
        Pon_Numero(i, 5, en(RadioMax, i), 3);
        if (!Circ) Pon_Numero(i, 6, en(Parametro, i), 3);
    }
}

bool f_Clo::Valida() {
    // With circular curves column 6 does not exist, so it must not be searched.
    const std::int32_t mal = tblEje->Cols() == 7 ? Fila_Sin_Numero({5, 6}) : Fila_Sin_Numero({5});
    if (mal) {
        aviso_fila(mal, "Acuerdos con Clotoides");
        return false;
    }
    // The label height is checked nowhere else; Aceptar on its own reads just the interval.
    for (QLineEdit* b : {Text1, txtAltura})
        if (!Numero_Tecleado(b->text().toStdString())) {
            vlm::platform::dialogos().MsgBox("El valor \"" + b->text().toStdString() + "\" no es un número",
                                             vlm::platform::msg::Critical, "Acuerdos con Clotoides");
            return false;
        }
    return true;
}

void f_Clo::A_Actualiza_Valores1(std::vector<double>& RadioMax, std::vector<double>& Parametro) const {
    vlm::tabla::Reloj espera;
    for (std::int32_t i = 1; i <= N_Vertices; ++i) {
        pon(RadioMax, i, Valor(i, 5));
        // With circular curves Parametro is left as the caller had it.
        if (tblEje->Cols() == 7) pon(Parametro, i, Valor(i, 6));
    }
}

void f_Clo::Al_Cerrar() {
    R_Grabar_un_dato_en_Win("Velmora", "Eje  Clotoide", "Inter", Text1->text().toStdString());
    R_Grabar_un_dato_en_Win("Velmora", "Eje  Clotoide", "Altura", txtAltura->text().toStdString());
    R_Grabar_un_dato_en_Win("Velmora", "Eje  Clotoide", "Geometria", chcDatos->isChecked() ? "1" : "0");
}

// ---- Transitions of the chainage table ---------------------------------------

void Transicion(Filas_PK& f, double L) {
    // At least one row is needed, as row 1 is copied without a test. The insert button checks for
    // an empty table before calling, so it does not meet this exception.
    if (f.n < 1) throw vlm::VbError(9, "Subíndice fuera del intervalo");
    // Removes earlier transitions first, at the ends too, so inserting again with another length
    // replaces them instead of adding to them.
    Sin_Transiciones(f, false);
    const std::int32_t n = f.n;
    Filas_PK s;
    // The result is built in s because rows are added while f is still being read. The count goes
    // up before writing, so rows start at 1, and element 0 is carried over separately below.
    auto fila = [&](double pk, std::string t, std::string sec) {
        ++s.n;
        pon(s.PK, s.n, pk);
        pon(s.Tangente, s.n, std::move(t));
        pon(s.Secc, s.n, std::move(sec));
    };
    auto copia = [&](std::int32_t i) { fila(en(f.PK, i), en(f.Tangente, i), en(f.Secc, i)); };
    pon(s.PK, 0, en(f.PK, 0));
    pon(s.Tangente, 0, en(f.Tangente, 0));
    pon(s.Secc, 0, en(f.Secc, 0));
    copia(1);
    for (std::int32_t i = 2; i <= n - 1; ++i) {
        const double pk = en(f.PK, i);
        // An inner row that does not advance past the row before it is dropped, so a repeated
        // chainage is kept once.
        if (!(pk > en(f.PK, i - 1))) continue;
        const std::string t = en(f.Tangente, i);
        // A transition starts L before a T.E., but only if that point lies beyond the previous
        // row. With L = 40 and a T.E. at 150, a previous row at 100 gives a new row at 110, while
        // one at 120 gives none. The "TRANS" in the label is what Sin_Transiciones looks for
        // later.
        if (contiene(t, "T.E.") && pk - L > en(f.PK, i - 1)) fila(pk - L, "TRANS. INI " + t, en(f.Secc, i));
        copia(i);
        if (!contiene(t, "T.S.")) continue;
        const std::string t1 = en(f.Tangente, i + 1);
        const double pk1 = en(f.PK, i + 1);
        if (!contiene(t1, "T.E.")) {
            // A transition ends L after a T.S., provided that falls short of the next row; it
            // takes the section of the T.S. row.
            if (pk + L < pk1) fila(pk + L, "TRANS. FIN " + t, en(f.Secc, i));
        } else if (pk + 2 * L < pk1) {
            // Between a T.S. and the T.E. that follows, both transitions must fit without meeting.
            // With L = 40, a T.S. at 100 and a T.E. at 200, 180 is below 200, so rows go in at 140
            // and 160.
            fila(pk + L, "TRANS. FIN " + t, en(f.Secc, i));
            fila(pk1 - L, "TRANS. INI " + t1, en(f.Secc, i + 1));
            copia(i + 1);
            ++i;
        }
    }
    if (n > 1) copia(n);
    f = std::move(s);
}

// Packs the kept rows to the front in place; k never passes i, so no row is overwritten before it
// is read. It returns how many rows went.
std::int32_t Sin_Transiciones(Filas_PK& f, bool extremos) {
    std::int32_t k = 0;
    const std::int32_t n = f.n;
    for (std::int32_t i = 1; i <= n; ++i) {
        // With extremos the first and last rows stay even if marked as transitions, so the table
        // keeps its start and end.
        if (contiene(en(f.Tangente, i), "TRANS") && !(extremos && (i == 1 || i == n))) continue;
        ++k;
        pon(f.PK, k, en(f.PK, i));
        pon(f.Tangente, k, en(f.Tangente, i));
        pon(f.Secc, k, en(f.Secc, i));
    }
    // The vectors are not shortened, so only n says how many rows count; elements beyond it are
    // leftovers.
    f.n = k;
    return n - k;
}

// ---- f_PK -----------------------------------------------------------------

f_PK::f_PK() : Tabla_Eje("Pk de las Secciones Tipo", "Vértices PK", 7700, 3700, false) {
    setObjectName("f_PK");
    // 9000 twips are 600 pixels, wider than the base minimum of 534.
    setMinimumWidth((9000 + kTwipsPorPixel - 1) / kTwipsPorPixel);
    esc_cancela_ = false;
    cmdAyuda->setText("Recalcular");
    cmdBorrar = new QPushButton("Eliminar Pk  Insertados", this);
    cmdBorrar->setObjectName("cmdBorrar");
    cmdBorrar->setAutoDefault(false);
    botonera_->insertWidget(botonera_->indexOf(cmdAyuda), cmdBorrar);
    // The interval frame holds the transitions, in a box captioned "Transiciones en TE y TS".
    auto* tr = new QGroupBox("Transiciones en TE y TS", Frame1);
    auto* h = new QHBoxLayout(tr);
    Frame1->layout()->removeWidget(Text1);
    Frame1->layout()->removeWidget(Label1);
    Text1->setParent(tr);
    Label1->setParent(tr);
    Label1->setText("Metros");
    cmdTrans = new QPushButton("Insertar", tr);
    cmdTrans->setObjectName("cmdTrans");
    cmdElimaTrans = new QPushButton("Eliminar", tr);
    cmdElimaTrans->setObjectName("cmdElimaTrans");
    // In a QDialog, Enter typed in a text box presses an auto-default button; turning this off
    // keeps Enter from inserting or deleting rows.
    for (QPushButton* b : {cmdTrans, cmdElimaTrans}) b->setAutoDefault(false);
    h->addWidget(Text1);
    h->addWidget(Label1);
    h->addWidget(cmdTrans);
    h->addWidget(cmdElimaTrans);
    Frame1->layout()->addWidget(tr);
    // The base class hid the frame because this editor passes false for the interval, so it has to
    // be shown again here.
    Frame1->show();
    Text1->setText(QString::fromStdString(R_Lee_un_dato_en_Win("Velmora", "Vértices PK", "Trans", "40")));
    Tabla0& t = *tblEje;
    t.Cols(5);
    t.Rows(2);
    t.Tablero_Nombres(std::string(kTituloLibreria) + "Vértices PK", "PK", "*.Pk1");
    t.FormatoColumnas(1, false, false, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Repite, 15, "P.K. (m)");
    t.FormatoColumnas(2, false, true, T_formato::Real__, 3, T_Alineacion::Drcha, T_Accion::Repite, 10, " D.Parc. ");
    t.FormatoColumnas(3, false, true, T_formato::Alfanm, 5, T_Alineacion::Centr, T_Accion::Nada__, 20,
                      "Ptos Singulares");
    t.FormatoColumnas(4, false, false, T_formato::ListaU, 0, T_Alineacion::Izqda, T_Accion::Repite, 20,
                      "Sección Tipo");
    // A single blank entry holds the place until A_Seccion_Tipo supplies the section names.
    t.Lista(4, {""});
    t.A_Edicion_pon_Color();
    t.Ficheros_en_menu(false);
    t.Tablero_Fila_0_Off();
    t.Tablero_establece_Formato();
    // This drops every connection from the button to this window, so it has to come before the new
    // one is made.
    cmdAyuda->disconnect(this);  // Recalcular, not a help box
    connect(cmdAyuda, &QPushButton::clicked, this, [this] { Recalcula(); });
    connect(cmdTrans, &QPushButton::clicked, this, [this] {
        Filas_PK f = lee();
        // Transicion throws on an empty table, so this test must stay ahead of it.
        if (f.n < 1) return;
        // The length read whole: a box that is no number inserts nothing.
        const auto L = Numero_Tecleado(Text1->text().toStdString());
        if (!L) {
            vlm::platform::dialogos().MsgBox("La distancia de transición < " + Text1->text().toStdString() +
                                                 " > no es un número",
                                             vlm::platform::msg::Critical, "Pk de las Secciones Tipo");
            return;
        }
        Transicion(f, *L);
        escribe(f);
    });
    connect(cmdElimaTrans, &QPushButton::clicked, this, [this] {
        Filas_PK f = lee();
        // The count returned tells whether anything was removed; with 0 the grid is not rewritten.
        if (Sin_Transiciones(f, false) == 0) {
            vlm::platform::dialogos().MsgBox("No hay Transiciones que eliminar", vlm::platform::msg::OK, "Velmora");
            return;
        }
        escribe(f);
    });
    connect(cmdBorrar, &QPushButton::clicked, this, [this] {
        Filas_PK f = lee();
        // Unlike cmdElimaTrans, this keeps a transition found in the first or last row, and it
        // gives no message when there is nothing to remove.
        Sin_Transiciones(f, true);
        escribe(f);
    });
    VLM_NOMBRA_CONTROLES("f_PK", cmdBorrar, cmdTrans, cmdElimaTrans);
}

void f_PK::A_Seccion_Tipo(std::int32_t Filas, const std::vector<double>& PK, const std::vector<std::string>& Tangente,
                          const std::vector<std::string>& Nombre_Sec, std::vector<std::string>& Secc) {
    vlm::tabla::Reloj espera;
    N_Vertices = std::max<std::int32_t>(Filas, 0);
    if (Secc.size() <= 1) Secc.resize(static_cast<std::size_t>(N_Vertices) + 1);
    const std::string primero = Nombre_Sec.empty() ? std::string() : Nombre_Sec[0];
    // A section name that is not in the list is replaced by the first one, in the caller's Secc as
    // well as in the grid, so each cell holds a choice the list offers.
    for (std::int32_t i = 1; i <= N_Vertices; ++i)
        if (std::find(Nombre_Sec.begin(), Nombre_Sec.end(), en(Secc, i)) == Nombre_Sec.end()) pon(Secc, i, primero);
    tblEje->Rows(N_Vertices + 1);
    tblEje->Lista(4, Nombre_Sec.empty() ? std::vector<std::string>{""} : Nombre_Sec);
    for (std::int32_t i = 1; i <= N_Vertices; ++i) {
        tblEje->TextMatrix(i, 1, S_FM0(en(PK, i), 3));
        // Row 1 shows its distance from PK[0], an element with no row of its own.
        tblEje->TextMatrix(i, 2, S_FM0(en(PK, i) - en(PK, i - 1), 3));
        tblEje->TextMatrix(i, 3, en(Tangente, i));
        tblEje->TextMatrix(i, 4, en(Secc, i));
    }
    Recalcula();
}

// Refreshes the partial distances from the chainages now in the grid: 100 followed by 150 gives
// 50.000. Row 1 keeps its value because the row above it is the header. The grid's own row count
// is used, as rows may have been added since loading.
void f_PK::Recalcula() {
    for (std::int32_t i = 2; i < tblEje->Rows(); ++i)
        tblEje->TextMatrix(i, 2, S_FM0(Valor(i, 1) - Valor(i - 1, 1), 3));
}

// This copy of the grid is what the transition buttons work on; nothing shows in the window until
// escribe puts it back.
Filas_PK f_PK::lee() const {
    Filas_PK f;
    A_Actualiza_Valores1(f.n, f.PK, f.Tangente, f.Secc);
    return f;
}

// Chainages are written as plain text, not through Pon_Numero, so later reads give them rounded to
// three decimals. N_Vertices is not touched here; Valida takes it from the grid again.
void f_PK::escribe(const Filas_PK& f) {
    tblEje->Rows(f.n + 1);
    for (std::int32_t i = 1; i <= f.n; ++i) {
        tblEje->TextMatrix(i, 1, S_FM0(en(f.PK, i), 3));
        tblEje->TextMatrix(i, 2, S_FM0(en(f.PK, i) - (i == 1 ? 0.0 : en(f.PK, i - 1)), 3));
        tblEje->TextMatrix(i, 3, en(f.Tangente, i));
        tblEje->TextMatrix(i, 4, en(f.Secc, i));
    }
}

bool f_PK::Valida() {
    // The row count may have changed since loading, and Fila_Sin_Numero stops at N_Vertices, so it
    // is refreshed before the search.
    N_Vertices = tblEje->Rows() - 1;
    const char* const titulo = "Pk de las Secciones Tipo";
    if (const std::int32_t mal = Fila_Sin_Numero({1})) {
        aviso_fila(mal, titulo);
        return false;
    }
    // Every row needs its chainage, and the chainages run forward: a
    // cleared cell is no 0, and nothing is stored.
    double anterior = 0;
    // Without this flag the first row would be compared with 0 and a negative starting chainage
    // refused.
    bool hay_anterior = false;
    for (std::int32_t i = 1; i <= N_Vertices; ++i) {
        if (vlm::Trim(tblEje->TextMatrix(i, 1)).empty()) {
            vlm::platform::dialogos().MsgBox("Falta el P.K. de la fila " + std::to_string(i),
                                             vlm::platform::msg::Critical, titulo);
            return false;
        }
        const double pk = Valor(i, 1);
        // Equal chainages are accepted: 120 after 120 passes, 119.5 after 120 does not.
        if (hay_anterior && pk < anterior) {
            vlm::platform::dialogos().MsgBox("El P.K. de la fila " + std::to_string(i) + " (" + S_FM0(pk, 3) +
                                                 ") es menor que el de la fila anterior (" + S_FM0(anterior, 3) + ")",
                                             vlm::platform::msg::Critical, titulo);
            return false;
        }
        anterior = pk;
        hay_anterior = true;
    }
    return true;
}

// Replaces the caller's vectors completely, where the other editors only write into them. Element
// 0 is left as 0 or "", so element i matches row i, and Filas comes from the grid, counting rows
// inserted or deleted.
void f_PK::A_Actualiza_Valores1(std::int32_t& Filas, std::vector<double>& PK, std::vector<std::string>& Tangente,
                                std::vector<std::string>& Secc) const {
    Filas = std::max(tblEje->Rows() - 1, 0);
    const auto n = static_cast<std::size_t>(Filas) + 1;
    PK.assign(n, 0.0);
    Tangente.assign(n, "");
    Secc.assign(n, "");
    for (std::int32_t i = 1; i <= Filas; ++i) {
        PK[static_cast<std::size_t>(i)] = Valor(i, 1);
        Tangente[static_cast<std::size_t>(i)] = tblEje->TextMatrix(i, 3);
        Secc[static_cast<std::size_t>(i)] = tblEje->TextMatrix(i, 4);
    }
}

// Keeps the transition length as typed, on a cancel too; the constructor puts the same text back,
// and it is checked only when Insertar is pressed.
void f_PK::Al_Cerrar() { R_Grabar_un_dato_en_Win("Velmora", "Vértices PK", "Trans", Text1->text().toStdString()); }

}  // namespace vlm::ejes
