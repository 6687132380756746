/*
 * Imports points from a text file or from lines pasted into a grid, following a layout the user
 * describes. A_LeeAscii fills the grid with the first lines, the controls set separator, format
 * letters and column markers, and Disposicion_Actual gathers them for the import and for the
 * drawing. Both read the grid when it holds the whole file and go to the file when it is longer
 * than the preview. Avanza handles events during a read, so leyendo_ guards against closing and
 * Cancelado asks the read to stop. The layout is restored by Lee_Configuracion and saved once, in
 * done.
 */
#include "libs/Vlm4_Ascii/Frm_ascii.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <cmath>

#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Ascii/archivo_ascii.h"
#include "libs/Vlm4_Ascii/formatos_for.h"
#include "libs/Vlm4_Ascii/pegado_ascii.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/clipboard/portapapeles.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

using namespace vlm::ascii;
namespace msg = vlm::platform::msg;

namespace {
constexpr const char* kArea = "Leer Ascii";
// The position in this list is the number held in Separacion, cast to Separador and saved in the
// settings, so reordering it would change the meaning of saved layouts.
const char* const kSeparadores[5] = {"Comas (,)", "Espacios", "Columnas", "Punto y coma (;)", "Tabuladores"};

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }
int caja(const std::string& m, int estilo, const std::string& t) { return vlm::platform::dialogos().MsgBox(m, estilo, t); }
// The blank is added whatever the sign, so 12 gives " 12".
std::string numero_fila(std::int32_t n) { return " " + std::to_string(n); }

// The message of a trapped error: text, " " number, ":" description.
std::string texto_error(const char* donde) {
    // std::current_exception has nothing to return outside a handler, so this function must be
    // called from inside a catch block.
    const auto e = vlm::error_de(std::current_exception());
    return std::string(donde) + " " + std::to_string(e.numero) + ":" + e.descripcion;
}
}  // namespace

Frm_ascii::Frm_ascii(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Importar Ascii:"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);

    auto* arriba = new QHBoxLayout;
    auto* Frame1 = new QGroupBox(QStringLiteral("Elementos separados por"), this);
    Frame1->setToolTip(QStringLiteral("selecciona el tipo de separador "));
    auto* l1 = new QVBoxLayout(Frame1);
    for (int k = 0; k < 5; ++k) {
        Op_separa[static_cast<std::size_t>(k)] = new QRadioButton(QString::fromUtf8(kSeparadores[k]), Frame1);
        l1->addWidget(Op_separa[static_cast<std::size_t>(k)]);
        // clicked answers the user only; code that ticks a button with setChecked has to call
        // Op_separa_Click as well.
        connect(Op_separa[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { Op_separa_Click(k); });
    }
    // The tab character itself, between parentheses.
    Op_separa[4]->setText(Op_separa[4]->text() + QStringLiteral(" (\t)"));
    arriba->addWidget(Frame1);

    auto* Frame4 = new QGroupBox(QStringLiteral("Formato elementos por fila"), this);
    auto* l4 = new QVBoxLayout(Frame4);
    Combo1 = new QComboBox(Frame4);
    Combo1->setEditable(true);
    Combo1->setToolTip(QStringLiteral("elige o teclea tu formato"));
    for (const auto& f : Formatos_Predefinidos()) Combo1->addItem(q(f));
    cmbAyuda = new QPushButton(QStringLiteral("Informacion sobre el formato"), Frame4);
    l4->addWidget(Combo1);
    l4->addWidget(cmbAyuda);
    // The format and the saved layouts share a column: four frames side by
    // side are wider than a 1024-pixel screen with a larger font, which would
    // push the picture's buttons out of the window.
    auto* formatos = new QVBoxLayout;
    formatos->addWidget(Frame4);
    arriba->addLayout(formatos);

    auto* Frame2 = new QGroupBox(QStringLiteral("Opciones"), this);
    auto* l2 = new QGridLayout(Frame2);
    chkCabecera = new QCheckBox(QStringLiteral("Quitar lineas de cabecera "), Frame2);
    chkCabecera->setChecked(true);
    Combo2 = new QComboBox(Frame2);
    // The entries stop at 100 because Combo2_Click limits the header to that many lines.
    for (int i = 0; i <= 100; ++i) Combo2->addItem(QString::number(i));
    ChkdecComa = new QCheckBox(QStringLiteral("El separador decimal es una coma (,) ej:78124,142"), Frame2);
    chkPunto = new QCheckBox(QStringLiteral("El separador de miles es un punto (.) ej:78.123,432"), Frame2);
    l2->addWidget(chkCabecera, 0, 0);
    l2->addWidget(Combo2, 0, 1);
    l2->addWidget(ChkdecComa, 1, 0, 1, 2);
    l2->addWidget(chkPunto, 2, 0, 1, 2);
    arriba->addWidget(Frame2);

    auto* Frame5 = new QGroupBox(QStringLiteral("Otras Configuraciones"), this);
    auto* l5 = new QVBoxLayout(Frame5);
    cb_grabar_formatos = new QPushButton(QStringLiteral("Grabar..."), Frame5);
    cb_grabar_formatos->setToolTip(QStringLiteral("Graba la configuración actual si necesitas usar mas de una"));
    bt_leer_formatos = new QPushButton(QStringLiteral("Leer..."), Frame5);
    bt_leer_formatos->setToolTip(QStringLiteral("Lee una configuración que hayas grabado previamente"));
    l5->addWidget(cb_grabar_formatos);
    l5->addWidget(bt_leer_formatos);
    formatos->addWidget(Frame5);
    raiz->addLayout(arriba);

    lb_cols = new QLabel(this);
    // A fixed-width font keeps the marks under their ruler digits and lets eventFilter turn pixels
    // into characters with a single character width.
    lb_cols->setFont(QFont(QStringLiteral("Courier New"), 8));
    lb_cols->setToolTip(QStringLiteral("situa las columnas"));
    lb_cols->installEventFilter(this);
    lb_col = new QLabel(QStringLiteral("Col.="), this);
    lb_col->setVisible(false);
    auto* regla = new QHBoxLayout;
    regla->addWidget(lb_cols, 1);
    regla->addWidget(lb_col);
    raiz->addLayout(regla);

    tabla = new Tabla0(this);
    tabla->Cols(2);
    // Column 0 carries the line number and column 1 the text of the line, which is the column the
    // import reads.
    tabla->FormatoColumnas(0, false, true, Tabla0::T_formato::Alfanm, 0, Tabla0::T_Alineacion::Drcha, Tabla0::T_Accion::Nada__, 6, "");
    tabla->FormatoColumnas(1, false, true, Tabla0::T_formato::Alfanm, 0, Tabla0::T_Alineacion::Izqda, Tabla0::T_Accion::Nada__, 129, "");
    tabla->Tablero_Nombres("Importar Ascii", "linea", "X");
    tabla->A_Edicion_mn_Ratón_Off();
    tabla->Tablero_establece_Formato();
    // Row 0 is the heading, so one row means no data yet; data lines start at row 1 throughout.
    tabla->Rows(1);
    tabla->Tablero->setFont(QFont(QStringLiteral("Courier New")));
    // Whole rows are selected because mn_eliminar_Click deletes by row range.
    tabla->Tablero->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->Tablero->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabla->Tablero, &QWidget::customContextMenuRequested, this, [this] { Menu_Raton(); });
    auto* centro = new QHBoxLayout;
    centro->addWidget(tabla, 3);
    auto* dibujo = new QVBoxLayout;
    Draw = new QLabel(this);
    // Its design size where the screen has room; on a short screen, or with
    // a larger font, it gives up height before its buttons go under the
    // window's button row (the view is drawn at whatever size it has).
    Draw->setMinimumSize(160, 160);
    Draw->setMaximumSize(360, 360);
    Draw->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Draw->setStyleSheet(QStringLiteral("background: black"));
    cmdVer = new QPushButton(QStringLiteral("Ver todo"), this);
    dibujo->addWidget(Draw);
    labcoor = new QLabel(this);
    dibujo->addWidget(labcoor);
    Draw->setMouseTracking(true);
    Draw->installEventFilter(this);
    dibujo->addWidget(cmdVer);
    cmdJPG = new QPushButton(QStringLiteral("Crear BMP"), this);
    dibujo->addWidget(cmdJPG);
    dibujo->addStretch(1);
    centro->addLayout(dibujo);
    raiz->addLayout(centro, 1);

    auto* abajo = new QHBoxLayout;
    Lb_filas = new QLabel(QStringLiteral("Nº de puntos = 1000"), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setVisible(false);
    labF = new QLabel(this);
    labF->setVisible(false);
    labPun = new QLabel(QStringLiteral("Seleccionados = "), this);
    Label1 = new QLabel(this);
    bt_leer = new QPushButton(QStringLiteral("Otro fichero..."), this);
    bt_importar = new QPushButton(QStringLiteral("Importar"), this);
    bt_salir = new QPushButton(QStringLiteral("Cancelar"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{Lb_filas, ProgressBar1, labF, labPun, Label1})
        abajo->addWidget(w);
    abajo->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{bt_leer, bt_importar, bt_salir}) abajo->addWidget(w);
    raiz->addLayout(abajo);

    // Connected once both lists are filled: adding the first entry changes the current text and
    // would run the handlers on a half-built window.
    connect(Combo1, &QComboBox::editTextChanged, this, &Frm_ascii::Combo1_Change);
    connect(Combo2, &QComboBox::currentTextChanged, this, &Frm_ascii::Combo2_Click);
    connect(cmdVer, &QPushButton::clicked, this, &Frm_ascii::VER_POR_ESPACIOS);
    connect(cmdJPG, &QPushButton::clicked, this, &Frm_ascii::cmdJPG_Click);
    connect(cmbAyuda, &QPushButton::clicked, this, &Frm_ascii::cmbAyuda_Click);
    connect(bt_importar, &QPushButton::clicked, this, &Frm_ascii::bt_importar_Click);
    connect(bt_salir, &QPushButton::clicked, this, &Frm_ascii::bt_salir_Click);
    connect(bt_leer, &QPushButton::clicked, this, &Frm_ascii::bt_leer_Click);
    connect(cb_grabar_formatos, &QPushButton::clicked, this, &Frm_ascii::cb_grabar_formatos_Click);
    connect(bt_leer_formatos, &QPushButton::clicked, this, &Frm_ascii::bt_leer_formatos_Click);

    // The count of selected points has a meaning only while a polygon filter is active, so its
    // labels are hidden otherwise.
    const bool filtro = Filtro.Filtro_Pol;
    labPun->setVisible(filtro);
    Label1->setVisible(filtro);
    Combo2->setCurrentText(QStringLiteral("0"));
    VLM_NOMBRA_CONTROLES("Frm_ascii", Frame1, Op_separa, Frame4, Combo1, cmbAyuda, Frame2, chkCabecera, Combo2,
                         ChkdecComa, chkPunto, Frame5, cb_grabar_formatos, bt_leer_formatos, lb_cols, lb_col, Draw,
                         labcoor, cmdVer, cmdJPG, Lb_filas, ProgressBar1, labF, labPun, Label1, bt_leer, bt_importar,
                         bt_salir);
    // Stays last, because it ticks boxes and runs handlers that write to the ruler labels created
    // above.
    Lee_Configuracion();
}

void Frm_ascii::A_Nombre_Aplicacion(const std::string& a) {
    // The layout lives under the caller's prefix: read it once that is known.
    Aplicacion = a;
    Lee_Configuracion();
}

void Frm_ascii::Lee_Configuracion() {
    auto lee = [&](const char* clave, std::string_view def) { return R_Lee_un_dato_en_Win(Aplicacion, kArea, clave, def); };
    // Its place on the screen, in twips, kept with the layout.
    vlm::platform::VentanaQt v(*this);
    // "Rur" is the key of the top position; Graba_Configuracion writes the same spelling, and
    // changing one of them alone would lose the saved place.
    v.SetTop(S_Val(lee("Rur", "1000")));
    v.SetLeft(S_Val(lee("Left", "1000")));
    const std::string formato = lee("Formato", "NXYZC");
    int sep = static_cast<int>(S_Val(lee("Separacion", "2")));
    ChkdecComa->setChecked(S_Val(lee("decimal es una coma", "0")) != 0);
    chkPunto->setChecked(S_Val(lee("miles es un punto", "0")) != 0);
    // Each of the seven markers has its own key, Columna0 to Columna6, and its own default.
    for (int k = 0; k < 7; ++k)
        coll[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(
            S_Val(lee(("Columna" + std::to_string(k)).c_str(), std::to_string(kColumnas_Defecto[static_cast<std::size_t>(k)]))));
    // A saved number out of range is replaced before it indexes Op_separa: -3 becomes 1 and 9
    // becomes 2.
    if (sep < 0) sep = 1;
    if (sep > 4) sep = 2;
    Op_separa[static_cast<std::size_t>(sep)]->setChecked(true);
    Op_separa_Click(sep);
    Combo1->setEditText(q(formato));
    // setEditText sends no signal when the text is already the same, so the handler is called
    // directly to make sure that N_Elementos and the ruler are set.
    Combo1_Change(q(formato));
}

void Frm_ascii::Graba_Configuracion() {
    auto graba = [&](const char* clave, const std::string& v) { R_Grabar_un_dato_en_Win(Aplicacion, kArea, clave, v); };
    const vlm::platform::VentanaQt sitio(*this);
    // Positions are rounded to whole twips, since they are saved as text and read back as numbers.
    graba("Rur", std::to_string(std::lround(sitio.Top())));
    graba("Left", std::to_string(std::lround(sitio.Left())));
    graba("Formato", s(Combo1->currentText()));
    graba("Separacion", std::to_string(Separacion));
    graba("decimal es una coma", ChkdecComa->isChecked() ? "1" : "0");
    graba("miles es un punto", chkPunto->isChecked() ? "1" : "0");
    for (int k = 0; k < 7; ++k) graba(("Columna" + std::to_string(k)).c_str(), std::to_string(coll[static_cast<std::size_t>(k)]));
}

void Frm_ascii::Combo1_Change(const QString& t) {
    // The setEditText below fires this handler again; the flag turns that inner call away.
    if (editando_) return;
    editando_ = true;
    // The new text is judged against the last accepted one. The result brings the text to show,
    // the text to remember as accepted and, when something is refused, a message.
    const auto e = Edita_Formato(s(t), Formato_Aceptado);
    if (!e.mensaje.empty()) caja(e.mensaje, msg::Critical, e.titulo);
    if (q(e.texto) != Combo1->currentText()) Combo1->setEditText(q(e.texto));
    Formato_Aceptado = e.aceptado;
    // One letter stands for one element: "NXYZC" gives 5, so five markers are shown and can be
    // moved.
    N_Elementos = static_cast<std::int16_t>(e.texto.size());
    Muestra_Columnas();
    // The picture was read with the former format, so the mouse is ignored over it until it is
    // drawn again.
    Vista_Dibujada = false;
    editando_ = false;
}

void Frm_ascii::Op_separa_Click(int k) {
    // Anything outside 0 to 4 is ignored and the current separator stays, which also covers a
    // number read from a format file.
    if (k < 0 || k > 4) return;
    Separacion = static_cast<std::int16_t>(k);
    // Needed when the call comes from leer_formato and not from a click on the button.
    if (!Op_separa[static_cast<std::size_t>(k)]->isChecked()) Op_separa[static_cast<std::size_t>(k)]->setChecked(true);
    Muestra_Columnas();
}

void Frm_ascii::Muestra_Columnas() {
    // The ruler, with one "|" under each marker of the format's letters.
    const bool columnas = Separacion == static_cast<int>(Separador::Columnas);
    lb_cols->setVisible(columnas);
    if (!columnas) {
        lb_col->setVisible(false);
        return;
    }
    // One character for each column of the ruler. Columns count from 1, so a marker on column 10
    // goes to marcas[9], and one outside 1 to 88 is not shown.
    std::string marcas(88, ' ');
    // coll has seven markers, so a format of nine letters still shows seven.
    for (int k = 0; k < std::min<int>(N_Elementos, 7); ++k) {
        const std::int32_t c = Caracter_de_Marcador(coll[static_cast<std::size_t>(k)]);
        if (c >= 1 && c <= 88) marcas[static_cast<std::size_t>(c - 1)] = '|';
    }
    lb_cols->setText(q(std::string(Texto_Regla_Unidades()) + "\n" + Texto_Regla_Decenas() + "\n" + marcas));
}

void Frm_ascii::lb_cols_MouseDown(std::int32_t x) {
    Pos_Regla = Regla_Ajusta(x);
    // Picks the marker nearest to the press among the first N_Elementos; it stays picked for the
    // moves that follow.
    Marcador_Elegido = Marcador_Cercano(coll, N_Elementos, Pos_Regla, Marcador_Elegido);
    coll[static_cast<std::size_t>(Marcador_Elegido)] = Pos_Regla;
    Muestra_Columnas();
}

void Frm_ascii::lb_cols_MouseMove(bool izquierdo, std::int32_t x) {
    Pos_Regla = Regla_Ajusta(x);
    if (!izquierdo) {
        lb_col->setVisible(false);
        return;
    }
    coll[static_cast<std::size_t>(Marcador_Elegido)] = Pos_Regla;
    // The ruler's text starts six characters before the first column counted: a marker 20
    // character widths from the edge shows 14.
    lb_col->setText(q("col.= " + std::to_string(Pos_Regla / kAncho_Caracter - 6)));
    lb_col->setVisible(true);
    Muestra_Columnas();
}

// Sorting waits for the release. Marcador_Elegido is an index, so sorting during the drag could
// leave it pointing at another marker when two of them cross.
void Frm_ascii::lb_cols_MouseUp() { ordenacoll(); }

void Frm_ascii::coll_Suelta(int k, std::int32_t left) {
    if (k < 0 || k > 6) return;
    // Window width in twips, at 15 to the pixel: 800 pixels are 12000.
    const std::int32_t ancho = static_cast<std::int32_t>(width() * 15);
    // The marker stays 500 twips away from both sides, up to 11500 in a window of 800 pixels. The
    // inner max keeps the upper limit from falling below 500 in a narrow window, which std::clamp
    // does not allow.
    coll[static_cast<std::size_t>(k)] = std::clamp(left, 500, std::max(500, ancho - 500));
    ordenacoll();
}

void Frm_ascii::ordenacoll() {
    Ordena_Marcadores(coll);
    Muestra_Columnas();
}

bool Frm_ascii::eventFilter(QObject* o, QEvent* e) {
    if (o == lb_cols && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                         e->type() == QEvent::MouseButtonRelease)) {
        auto* m = static_cast<QMouseEvent*>(e);
        // Twips from the ruler's left edge, through the width of one ruler character.
        const double ancho = std::max(1.0, QFontMetricsF(lb_cols->font()).horizontalAdvance(QLatin1Char('0')));
        // A press at 70 pixels with characters 7 pixels wide is 10 characters, so x is 10 times
        // kAncho_Caracter whatever the real font size.
        const auto x = static_cast<std::int32_t>(m->position().x() / ancho * kAncho_Caracter);
        if (e->type() == QEvent::MouseButtonPress) lb_cols_MouseDown(x);
        else if (e->type() == QEvent::MouseMove) lb_cols_MouseMove(m->buttons() == Qt::LeftButton, x);
        else lb_cols_MouseUp();
        return true;
    }
    // Until a picture is drawn its extent has no values to convert with, so the events take the
    // normal route.
    if (o == Draw && Vista_Dibujada && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                                        e->type() == QEvent::MouseButtonRelease)) {
        auto* m = static_cast<QMouseEvent*>(e);
        const double ex = Xmax_Vista > Xmin_Vista ? Xmax_Vista - Xmin_Vista : 1.0;
        const double ey = Ymax_Vista > Ymin_Vista ? Ymax_Vista - Ymin_Vista : 1.0;
        // Inverse of px and py in Dibuja_Vista: column 0 is Xmin_Vista and the last column
        // Xmax_Vista; y counts down from Ymax_Vista.
        const double x = Xmin_Vista + m->position().x() / std::max(1, Draw->width() - 1) * ex;
        const double y = Ymax_Vista - m->position().y() / std::max(1, Draw->height() - 1) * ey;
        if (e->type() == QEvent::MouseButtonPress) Draw_MouseDown(m->button() == Qt::LeftButton, x, y);
        else if (e->type() == QEvent::MouseMove) Draw_MouseMove(m->buttons() == Qt::LeftButton, x, y);
        else Draw_MouseUp();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Frm_ascii::Draw_MouseDown(bool izquierdo, double x, double y) {
    // With a polygon filter active no rectangle can be drawn, and buttons other than the left one
    // are ignored.
    if (!izquierdo || Filtro.Filtro_Pol) return;
    arrastre_ = true;
    x_inicio_ = x, y_inicio_ = y;
    Shape1 = {true, x, y, 0, 0};
}

void Frm_ascii::Draw_MouseMove(bool izquierdo, double x, double y) {
    labcoor->setText(q(S_FM0(x, 3) + " , " + S_FM0(y, 3)));
    if (!izquierdo || Filtro.Filtro_Pol || !arrastre_) return;
    // left and daz are the upper left corner on the ground, where y grows upwards. A drag from
    // (10, 20) to (4, 50) gives left 4, daz 50, width 6 and height 30.
    Shape1 = {true, std::min(x, x_inicio_), std::max(y, y_inicio_), std::fabs(x - x_inicio_), std::fabs(y - y_inicio_)};
    if (Imagen_Vista.isNull()) return;
    // The rectangle goes on a copy; drawn on Imagen_Vista, the one from each move would remain.
    QImage img = Imagen_Vista.copy();
    QPainter g(&img);
    g.setPen(QPen(Qt::yellow, 1));
    const double ex = Xmax_Vista > Xmin_Vista ? Xmax_Vista - Xmin_Vista : 1.0;
    const double ey = Ymax_Vista > Ymin_Vista ? Ymax_Vista - Ymin_Vista : 1.0;
    const double sx = (img.width() - 1) / ex, sy = (img.height() - 1) / ey;
    g.drawRect(QRectF((Shape1.left - Xmin_Vista) * sx, (Ymax_Vista - Shape1.daz) * sy, Shape1.width * sx, Shape1.height * sy));
    g.end();
    Draw->setPixmap(QPixmap::fromImage(img));
}

void Frm_ascii::Draw_MouseUp() { arrastre_ = false; }

void Frm_ascii::Combo2_Click() {
    Lineas_Cabecera = static_cast<std::int16_t>(std::clamp(Combo2->currentText().toInt(), 0, 100));
    Cuenta_Label();
    // The header rows are marked red in the preview.
    const std::int32_t filas = Filas_Vista();
    // At most 100 rows can be header, so the first 101 are enough to paint the new ones red and
    // turn the former ones white again. With 2 header lines, rows 1 and 2 are red.
    for (std::int32_t r = 0; r < std::min<std::int32_t>(filas, 101); ++r)
        tabla->Color_Fila(r + 1, 1, 1, r < Lineas_Cabecera ? Tabla0::T_colores::Rojo : Tabla0::T_colores::Blanco);
}

void Frm_ascii::cmbAyuda_Click() { caja(Ayuda_Formato_Texto(), 0, kTitulo_Ayuda_Formato); }

Disposicion Frm_ascii::Disposicion_Actual() const {
    Disposicion d;
    d.formato = s(Combo1->currentText());
    // The cast relies on the radio buttons standing in the order of Separador.
    d.separador = static_cast<Separador>(Separacion);
    d.decimal_coma = ChkdecComa->isChecked();
    d.miles_punto = chkPunto->isChecked();
    d.lineas_cabecera = Lineas_Cabecera;
    d.columnas = coll;
    return d;
}

// Rows() includes the heading, which is taken off; an empty grid gives 0 and not -1.
std::int32_t Frm_ascii::Filas_Vista() const { return std::max(0, tabla->Rows() - 1); }
std::string Frm_ascii::Linea_Vista(std::int32_t r) const { return std::string(tabla->Celdas().texto(r + 1, 1)); }

void Frm_ascii::Cuenta_Label() {
    // The preview may hold only part of a long file, so its full line count is used then. 120
    // lines with 2 of header show 118.
    const std::int32_t n = (Lineas_Fichero > kLineas_Vista ? Lineas_Fichero : Filas_Vista()) - Lineas_Cabecera;
    Lb_filas->setText(q("nº de puntos =" + numero_fila(n)));
}

void Frm_ascii::A_Seleccionar_Ascii_a_Leer(std::string& nombreYruta) {
    try {
        // Emptied first, so the caller does not keep an old path when the dialog fails.
        nombreYruta.clear();
        F_Archivo f;
        f.A_Aplicacion = Aplicacion;
        f.A_Titulo = "Leer fichero ASCII:";
        f.A_Filtro_archivos =
            "Puntos (*.txt;*.pun;*.xyz;*.dat)|*.pun;*.xyz;*.dat;*.txt|Excel (*.csv)|*.csv|intercambio (*.prn)|*.prn|Todos (*.*)|*.*";
        f.A_Numero_de_Filtro_archivos = 0;
        f.A_leer();
        nombreYruta = f.A_ruta_y_archivo();
        Ruta_Fichero = Fichero_Ascii = nombreYruta;
        A_LeeAscii(Fichero_Ascii);
        // The picture on screen belongs to the former file, so the mouse must not take coordinates
        // from it.
        Vista_Dibujada = false;
    } catch (...) {
        caja(texto_error("A_Seleccionar_Ascii_a_Leer Error nº "), msg::Critical, "Vlm4_Ascii");
    }
}

void Frm_ascii::A_Seleccionar_Ascii_a_Leer_dado(const std::string& nombreYruta) {
    try {
        Fichero_Ascii = nombreYruta;
        A_LeeAscii(nombreYruta);
        Vista_Dibujada = false;
    } catch (...) {
        caja(texto_error("A_Seleccionar_Ascii_a_Leer_Dado Error nº "), msg::Critical, "Vlm4_Ascii");
    }
}

void Frm_ascii::Pon_Filas(const std::vector<std::string>& lineas, bool añade) {
    vlm::tabla::Celdas c = tabla->Celdas();
    // Appending starts after the last row; replacing starts at row 1, below the heading. Three
    // lines that replace the contents make a grid of 4 rows.
    std::int32_t r0 = añade ? c.filas() : 1;
    c.redimensiona(r0 + static_cast<std::int32_t>(lineas.size()), 2);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::int32_t r = r0 + static_cast<std::int32_t>(i);
        c.pon(r, 0, numero_fila(r));
        c.pon(r, 1, Texto_Leido(lineas[i]));  // as the import reads it, not as bytes
    }
    // The rows are prepared on a copy and handed over in a single call.
    tabla->Pon_Celdas(std::move(c));
}

void Frm_ascii::A_LeeAscii(const std::string& ruta) {
    try {
        QCoreApplication::processEvents();
        if (!F_Existe_fichero(ruta)) return;
        setWindowTitle(q("Importar Ascii: " + ruta));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ProgressBar1->setVisible(true);
        labF->setVisible(true);
        std::vector<std::string> lineas;
        std::int64_t total = 0;
        // One pass counts every line and keeps only those the preview shows.
        const bool ok = Primeras_Lineas(ruta, kLineas_Vista + 1, lineas, total);
        QApplication::restoreOverrideCursor();
        ProgressBar1->setVisible(false);
        labF->setVisible(false);
        // A file that cannot be read leaves the grid and the line count as they were.
        if (!ok) {
            caja("A_LeeAscii Error nº  53:No se puede leer el fichero " + ruta, msg::Critical, "Vlm4_Ascii");
            return;
        }
        // The total is counted in 64 bits and the member has 32, so a larger one is held at
        // INT32_MAX.
        Lineas_Fichero = static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
        // Up to kLineas_Vista lines the grid holds the whole file and is what gets imported,
        // changes made in it included. Beyond that it is a sample, and the import goes back to the
        // file.
        if (total <= kLineas_Vista) lineas.resize(static_cast<std::size_t>(total));
        Fichero_Ascii = ruta;
        Pon_Filas(lineas, false);
        Cuenta_Label();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        caja(texto_error("A_LeeAscii Error nº "), msg::Critical, "Vlm4_Ascii");
    }
}

void Frm_ascii::A_LeerFicheroAscii(std::int32_t& n) const { n = N_Ptos_Ascii; }

void Frm_ascii::bt_leer_Click() {
    std::string r;
    A_Seleccionar_Ascii_a_Leer(r);
}

bool Frm_ascii::Avanza(std::int64_t i) {
    static QElapsedTimer reloj;
    // The labels are refreshed at most every 50 ms, as drawing them on each call would slow the
    // read. Events are handled in the same step, so that is when a click on the cancel button can
    // set Cancelado.
    if (!reloj.isValid() || reloj.elapsed() > 50) {
        ProgressBar1->setValue(static_cast<int>(std::min<std::int64_t>(i, ProgressBar1->maximum())));
        labF->setText(QString::number(i));
        Label1->setText(QString::number(N_Ptos_Ascii));
        QCoreApplication::processEvents();
        reloj.restart();
    }
    return !Cancelado;
}

void Frm_ascii::bt_importar_Click() {
    // Avanza handles events during the import, so a second click could start another one on top of
    // it.
    if (leyendo_) return;
    try {
        Disposicion d = Disposicion_Actual();
        // A refused layout keeps the window open: nothing is read with it.
        if (const auto r = Valida_Formato(d)) {
            caja(r.mensaje, msg::Critical, r.titulo);
            return;
        }
        // Same limit as in A_LeeAscii: above it the grid lacks lines, so the file has to be read.
        const bool del_fichero = Lineas_Fichero > kLineas_Vista;
        Filas_a_Leer = del_fichero ? Lineas_Fichero : Filas_Vista();
        Label1->setVisible(Filtro.Filtro_Pol);
        ProgressBar1->setVisible(true);
        labF->setVisible(true);
        // A range of 0 to 0 would turn the bar into a busy indicator, hence the minimum of 1.
        ProgressBar1->setRange(0, std::max(1, Filas_a_Leer));
        Avance a;
        a.cada = 4096;
        a.paso = [this](std::int64_t i) { return Avanza(i); };
        // Clears a stop left from an earlier read; otherwise the first call to Avanza would end
        // this one.
        Cancelado = false;
        leyendo_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (del_fichero) {
            d.lineas_cabecera = chkCabecera->isChecked() ? Lineas_Cabecera : 0;
            informe_ = Lee_Fichero_Puntos(Fichero_Ascii, d, a);
        } else {
            const vlm::tabla::Celdas& c = tabla->Celdas();
            informe_ = Lee_Lineas_Puntos(
                Filas_Vista(), [&c](std::int64_t i) { return c.texto(static_cast<std::int32_t>(i + 1), 1); }, d, a);
        }
        // Override cursors are stacked by Qt, so each one set needs its restore or the whole
        // application keeps the wait cursor.
        QApplication::restoreOverrideCursor();
        // Must come before done, which returns without closing while leyendo_ is set.
        leyendo_ = false;
        // After a read error the store is emptied and the window stays open, so that another file
        // or layout can be tried.
        if (informe_.error) {
            Vacia_Almacen();
            caja("bt_importa Error nº  53:" + informe_.mensaje, msg::Critical, "Vlm4_Ascii");
            return;
        }
        if (informe_.cancelado) {
            // A stopped import brings nothing in, rather than half a survey.
            Vacia_Almacen();
            done(QDialog::Rejected);
            return;
        }
        // Lines that could not be read are reported, but the import still ends as accepted with
        // the rest.
        if (const std::string m = Mensaje_Lineas_Mal(informe_); !m.empty())
            caja(m, msg::Exclamation, "Importar Ascii:");
        done(QDialog::Accepted);
    } catch (...) {
        // An exception may arrive with the cursor and leyendo_ still set; if the flag stayed on,
        // the window could no longer be closed.
        QApplication::restoreOverrideCursor();
        leyendo_ = false;
        Vacia_Almacen();
        caja(texto_error("bt_importa Error nº "), msg::Critical, "Vlm4_Ascii");
    }
}

void Frm_ascii::bt_salir_Click() {
    // The reader learns of this through Avanza. A stopped import then closes the window itself,
    // while a stopped drawing leaves it open.
    Cancelado = true;
    if (leyendo_) return;  // the running reader stops at its next line
    Vacia_Almacen();
    done(QDialog::Rejected);
}

void Frm_ascii::done(int r) {
    Cancelado = true;
    if (leyendo_) return;
    // done can be called more than once, and the flag keeps the layout from being saved again. It
    // is saved on cancel as well as on import, before the window closes, because its position is
    // part of it.
    if (!cerrado_) {
        cerrado_ = true;
        Graba_Configuracion();
    }
    QDialog::done(r);
}

void Frm_ascii::Menu_Raton() {
    QMenu m(this);
    QAction* pegar = m.addAction(QStringLiteral("Pegar"));
    QAction* pegar_borrar = m.addAction(QStringLiteral("Eliminar todo y pegar"));
    m.addSeparator();
    QAction* eliminar = m.addAction(QStringLiteral("Eliminar selección"));
    QAction* todo = m.addAction(QStringLiteral("Eliminar todo"));
    QAction* a = m.exec(QCursor::pos());
    // exec returns null when the menu is dismissed, and then none of the branches matches.
    if (a == pegar) mn_pegar_Click();
    else if (a == pegar_borrar) mn_pegar_y_borrar_Click();
    else if (a == eliminar) mn_eliminar_Click();
    else if (a == todo) mn_eliminar_todo_Click();
}

void Frm_ascii::mn_pegar_Click() {
    try {
        const std::string t = vlm::platform::portapapeles().texto();
        if (t.empty()) {
            caja("No hay texto en el portapapeles", msg::Critical, "Ascii:");
            return;
        }
        vlm::tabla::Celdas c = tabla->Celdas();
        // Works on the copy, so when nothing can be pasted the grid stays untouched.
        if (!vlm::ascii::Pega_Lineas_Ascii(c, t)) return;
        tabla->Pon_Celdas(std::move(c));
    } catch (...) {
        caja(texto_error("mn_pegar Error nº "), msg::Critical, "Vlm4_Ascii");
    }
}

void Frm_ascii::mn_eliminar_todo_Click() {
    // Two rows are the heading's and one empty line, so there is still a data row to select.
    vlm::tabla::Celdas c(2, 2);
    tabla->Pon_Celdas(std::move(c));
}

void Frm_ascii::mn_pegar_y_borrar_Click() {
    mn_eliminar_todo_Click();
    mn_pegar_Click();
}

void Frm_ascii::mn_eliminar_Click() {
    try {
        // The selection can run upwards, so its ends are put in order: Row 7 with RowSel 4 deletes
        // 4 to 7. The lower limit of 1 protects the heading, and with no data rows b is 0 and
        // nothing happens.
        const std::int32_t a = std::max(1, std::min(tabla->Row(), tabla->RowSel()));
        const std::int32_t b = std::min(tabla->Rows() - 1, std::max(tabla->Row(), tabla->RowSel()));
        if (b < a) return;
        // Deleting every data row would leave the heading alone; clearing the grid keeps one empty
        // line.
        if (a == 1 && b == tabla->Rows() - 1) {
            mn_eliminar_todo_Click();
            return;
        }
        vlm::tabla::Celdas c = tabla->Celdas();
        c.elimina_filas(a, b);
        // The numbers in column 0 are stored text, so the rows that moved up have to be numbered
        // again.
        for (std::int32_t r = 1; r < c.filas(); ++r) c.pon(r, 0, numero_fila(r));
        tabla->Pon_Celdas(std::move(c));
        // The selection goes to the row that took the place of the first deleted one, or to the
        // last row. With 10 lines, deleting 8 to 10 selects 7.
        tabla->Selecciona(std::min(a, tabla->Rows() - 1), 1);
        Cuenta_Label();
    } catch (...) {
        caja(texto_error("mn_eliminar Error nº "), msg::Critical, "Vlm4_Ascii");
    }
}

void Frm_ascii::cb_grabar_formatos_Click() {
    F_Archivo f;
    f.A_Aplicacion = Aplicacion;
    f.A_Titulo = "Grabar configuraciones de parámetros:";
    f.A_Filtro_archivos = "Formato (*.for)|*.for";
    f.A_Numero_de_Filtro_archivos = 0;
    const std::string ruta = f.A_grabar();
    if (ruta.empty()) return;
    Formato_Fichero ff;
    ff.formato = s(Combo1->currentText().trimmed());
    ff.separador = Separacion;
    // The format file stores columns in 16 bits: a marker at 40000 is saved as 32767 and does not
    // wrap to a negative number.
    for (std::size_t k = 0; k < 7; ++k) ff.columnas[k] = static_cast<std::int16_t>(std::clamp(coll[k], -32768, 32767));
    // These two values come from the last format file read and are written back as they were, so
    // that saving does not lose them.
    ff.reservado_texto = reservado_texto_;
    ff.reservado_numero = reservado_numero_;
    try {
        vlm::Guarda_Atomico(ruta, {Escribe_Formato_For(ff)});
    } catch (const std::exception& e) {
        caja(std::string("error al grabar formato  75 ") + e.what(), 0, "");
    }
}

void Frm_ascii::bt_leer_formatos_Click() {
    F_Archivo f;
    f.A_Aplicacion = Aplicacion;
    f.A_Titulo = "Leer configuraciones de parámetros:";
    f.A_Filtro_archivos = "Formato (*.for)|*.for";
    f.A_Numero_de_Filtro_archivos = 1;
    f.A_leer();
    leer_formato(f.A_ruta_y_archivo());
}

void Frm_ascii::leer_formato(const std::string& ruta) {
    if (!F_Existe_fichero(ruta)) return;
    Formato_Fichero ff;
    try {
        // The file is parsed completely into ff before any control changes, so a bad file leaves
        // the current layout in place.
        ff = Lee_Formato_For(vlm::Lee_Fichero_Entero(ruta));
    } catch (const Error_Formato& e) {
        caja("leer_formato   " + std::to_string(e.numero) + " " + e.what(), 0, "");
        return;
    } catch (const std::exception& e) {
        caja(std::string("leer_formato   53 ") + e.what(), 0, "");
        return;
    }
    reservado_texto_ = ff.reservado_texto;
    reservado_numero_ = ff.reservado_numero;
    Op_separa_Click(ff.separador);
    // Changing the text runs Combo1_Change, which checks the format and sets N_Elementos.
    Combo1->setEditText(q(ff.formato));
    for (std::size_t k = 0; k < 7; ++k) coll[k] = ff.columnas[k];
}

void Frm_ascii::VER_POR_ESPACIOS() {
    if (Separacion != static_cast<int>(Separador::Espacios)) {
        caja("Esta orden solo está disponible en la lectura por ESPACIOS", msg::Exclamation, "Ver fotografía");
        return;
    }
    try {
        Disposicion d = Disposicion_Actual();
        Lector_Lineas lector(d);
        lector.Filtra(false);  // every point is shown; the polygon is drawn over them
        // Stays at 0 until the read has finished, so a stopped or failed one leaves no points for
        // cmdJPG_Click to save.
        N_Ptos_Vista = 0;
        X_Vista.clear(), Y_Vista.clear(), Color_Vista.clear();
        T_Punto_Ascii p;
        Cancelado = false;
        std::int64_t i = 0;
        // Serves the file and the grid alike: true asks for the next line and false ends the read.
        // Header lines and lines that hold no point return true without storing anything.
        auto una = [&](std::string_view l) {
            if (++i <= Lineas_Cabecera) return true;
            if ((i & 4095) == 0 && !Avanza(i)) return false;
            if (lector.Lee(l, p) != Linea::Punto) return true;
            // The code is taken as a packed colour. When the reader says that it carries one, its
            // first character is skipped, so "C255" gives 255.
            std::int32_t color = static_cast<std::int32_t>(std::nearbyint(S_Val(p.Codigo)));
            if (lector.Con_Color() && p.Codigo.size() > 1)
                color = static_cast<std::int32_t>(std::nearbyint(S_Val(std::string_view(p.Codigo).substr(1))));
            X_Vista.push_back(p.X);
            Y_Vista.push_back(p.Y);
            Color_Vista.push_back(color);
            return true;
        };
        leyendo_ = true;
        if (Lineas_Fichero > kLineas_Vista) {
            Recorre_Lineas_Fichero(Fichero_Ascii, una);
        } else {
            const vlm::tabla::Celdas& c = tabla->Celdas();
            for (std::int32_t r = 1; r < c.filas(); ++r)
                if (!una(c.texto(r, 1))) break;
        }
        leyendo_ = false;
        // The points gathered so far are not drawn; the former picture remains on screen.
        if (Cancelado) {
            Filas_a_Leer = 0;
            return;
        }
        N_Ptos_Vista = static_cast<std::int32_t>(X_Vista.size());
        Dibuja_Vista();
    } catch (...) {
        leyendo_ = false;
        N_Ptos_Vista = 0;
        caja(texto_error("VER_POR_ESPACIOS Error nº "), msg::Critical, "Vlm4_Ascii");
    }
}

void Frm_ascii::Dibuja_Vista() {
    const std::int32_t n = N_Ptos_Vista;
    // A single point has no extent to scale by, so at least two are needed for a picture.
    if (n < 2) return;
    Xmax_Vista = Xmin_Vista = X_Vista[0];
    Ymax_Vista = Ymin_Vista = Y_Vista[0];
    for (std::int32_t k = 1; k < n; ++k) {
        Xmax_Vista = std::max(Xmax_Vista, X_Vista[k]), Xmin_Vista = std::min(Xmin_Vista, X_Vista[k]);
        Ymax_Vista = std::max(Ymax_Vista, Y_Vista[k]), Ymin_Vista = std::min(Ymin_Vista, Y_Vista[k]);
    }
    Vista_Dibujada = true;
    const int W = Draw->width(), H = Draw->height();
    // A zero extent (all points on one line) is drawn over one metre.
    const double ex = Xmax_Vista > Xmin_Vista ? Xmax_Vista - Xmin_Vista : 1.0;
    const double ey = Ymax_Vista > Ymin_Vista ? Ymax_Vista - Ymin_Vista : 1.0;
    // Scaled to W - 1 so that the extremes stay inside: at a width of 360, a point halfway across
    // goes to column 179.
    auto px = [&](double x) { return static_cast<int>((x - Xmin_Vista) / ex * (W - 1)); };
    auto py = [&](double y) { return static_cast<int>((Ymax_Vista - y) / ey * (H - 1)); };
    Imagen_Vista = QImage(W, H, QImage::Format_RGB32);
    Imagen_Vista.fill(Qt::black);
    // Up to 50000 points each one is a square of 2 by 2 pixels; with more, a single pixel.
    const int tam = n <= 50000 ? 2 : 1;
    // Dots written straight into the picture: millions of them stay quick.
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t c = Color_Vista[k];
        // Red is in the low byte, so 255 is pure red and 65280 pure green. Zero and negative
        // values are drawn white, as black would not show on the background.
        const QRgb rgb = c >= 1 ? qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) : qRgb(255, 255, 255);
        const int x0 = px(X_Vista[k]), y0 = py(Y_Vista[k]);
        for (int dy = 0; dy < tam; ++dy)
            for (int dx = 0; dx < tam; ++dx) {
                const int x = x0 + dx, y = y0 + dy;
                // A dot of two pixels at the right or lower edge reaches past the image, and
                // writing there would leave its memory.
                if (x >= 0 && y >= 0 && x < W && y < H) reinterpret_cast<QRgb*>(Imagen_Vista.scanLine(y))[x] = rgb;
            }
    }
    bool dentro = false;
    if (Filtro.Filtro_Pol) {
        QPainter g(&Imagen_Vista);
        g.setPen(QPen(Qt::white, 5));
        const auto m = static_cast<std::size_t>(Filtro.N_Pol);
        // The polygon's vertices count from 1, so the first segment joins 2 and 1. The second
        // condition stops at the end of the array when N_Pol is larger than it.
        for (std::size_t k = 2; k <= m && k < Filtro.X_Pol.size(); ++k) {
            g.drawLine(px(Filtro.X_Pol[k]), py(Filtro.Y_Pol[k]), px(Filtro.X_Pol[k - 1]), py(Filtro.Y_Pol[k - 1]));
            for (std::size_t v : {k, k - 1})
                dentro = dentro || (Filtro.X_Pol[v] >= Xmin_Vista && Filtro.X_Pol[v] <= Xmax_Vista &&
                                    Filtro.Y_Pol[v] >= Ymin_Vista && Filtro.Y_Pol[v] <= Ymax_Vista);
        }
    }
    Draw->setPixmap(QPixmap::fromImage(Imagen_Vista));
    // The distances are measured from vertex 1, hence the check that the array reaches that far.
    if (Filtro.Filtro_Pol && !dentro && Filtro.X_Pol.size() > 1)
        caja("Atención la pololínea está fuera de la fotografía\r\nDistancia en X =" +
                 S_FM(Filtro.X_Pol[1] - Xmin_Vista, 2, 10) + " metros\r\nDistancia en Y =" +
                 S_FM(Filtro.Y_Pol[1] - Ymin_Vista, 2, 10) + " metros",
             msg::Critical, "Filtrado ASCii por Polilínea:");
}

void Frm_ascii::cmdJPG_Click() {
    QCoreApplication::processEvents();
    // With a layout separated by spaces the points are read again first; a stopped or failed read
    // leaves N_Ptos_Vista at 0 and the method ends below.
    VER_POR_ESPACIOS();
    if (N_Ptos_Vista < 2 || !Vista_Dibujada) return;
    F_Archivo f;
    f.A_Aplicacion = Aplicacion;
    f.A_Titulo = "Crear BMP:";
    f.A_Filtro_archivos = "Bitmap (*.bmp)|*.bmp";
    f.A_nombre_por_defecto = vlm::Carpeta_Datos_Usuario() + "/imagen.bmp";
    const std::string bmp = f.A_grabar();
    if (bmp.empty()) return;
    try {
        // Square pixels, the longer side at most 2000 of them; the world
        // file states that pixel size and the centre of the first pixel.
        const double ex = std::max(Xmax_Vista - Xmin_Vista, 1e-3), ey = std::max(Ymax_Vista - Ymin_Vista, 1e-3);
        // Ground size of a pixel. An extent of 1000 by 400 gives 0.5, and an image of 2000 by 800.
        const double paso = std::max(ex, ey) / 2000.0;
        const int W = std::max(1, static_cast<int>(std::ceil(ex / paso))), H = std::max(1, static_cast<int>(std::ceil(ey / paso)));
        QImage foto(W, H, QImage::Format_RGB32);
        foto.fill(Qt::black);
        const int tam = N_Ptos_Vista <= 50000 ? 3 : 2;
        for (std::int32_t k = 0; k < N_Ptos_Vista; ++k) {
            const std::int32_t c = Color_Vista[static_cast<std::size_t>(k)];
            const QRgb rgb = c >= 1 ? qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) : qRgb(255, 255, 255);
            const int x0 = static_cast<int>((X_Vista[static_cast<std::size_t>(k)] - Xmin_Vista) / paso);
            const int y0 = static_cast<int>((Ymax_Vista - Y_Vista[static_cast<std::size_t>(k)]) / paso);
            for (int dy = -tam / 2; dy <= tam / 2; ++dy)
                for (int dx = -tam / 2; dx <= tam / 2; ++dx) {
                    const int x = x0 + dx, y = y0 + dy;
                    // The rightmost point of a 2000-pixel image gets x0 = 2000, one past the last
                    // column. Its dot also covers x0 - 1, so part of it still shows, and this test
                    // discards the rest.
                    if (x >= 0 && y >= 0 && x < W && y < H) reinterpret_cast<QRgb*>(foto.scanLine(y))[x] = rgb;
                }
        }
        // The bitmap goes to a temporary beside it, renamed when whole.
        const std::string tmp = bmp + ".tmp";
        if (!foto.save(QString::fromStdString(tmp), "BMP")) throw vlm::VbError(75, "No se puede escribir " + bmp);
        std::filesystem::rename(tmp, bmp);
        std::string bpw = bmp;
        const auto punto = bpw.find_last_of('.');
        const auto barra = bpw.find_last_of("/\\");
        // Only a dot after the last slash begins an extension: plano.bmp becomes plano.bpw, while
        // datos.v2/plano keeps its folder and just gains .bpw.
        if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) bpw.resize(punto);
        bpw += ".bpw";
        // With a pixel of 0.5, Xmin_Vista 1000 and Ymax_Vista 5000, the last two lines are 1000.25
        // and 4999.75. The step in Y is negative because rows go down while Y goes up.
        vlm::Guarda_Atomico(bpw, {S_FM0(paso, 10) + "\r\n0.0\r\n0.0\r\n" + S_FM0(-paso, 10) + "\r\n" +
                                      S_FM0(Xmin_Vista + paso / 2, 10) + "\r\n" + S_FM0(Ymax_Vista - paso / 2, 10) + "\r\n"});
    } catch (...) {
        caja(texto_error("cmdJPG Error nº "), msg::Critical, "Vlm4_Ascii");
    }
}
