/*
 * Builds the options window of the CAD export and turns its controls into the options handed to
 * the bridge, and to and from the stored settings. Opciones_Guardadas reads the settings, Datos1
 * puts them and the drawing's counts into the controls, and Opciones reads the controls back when
 * Generar is pressed. generar checks the numbers, stores the choices and runs the Genera callback
 * while the window stays open, so the caller can show progress in it and poll Parar_Exportacion.
 * Toggle handlers keep dependent controls enabled or disabled, and that state matters: a disabled
 * box counts as not chosen for the export, yet its earlier choice is what gets stored. Datos1 must
 * run before the options are read for storing, because it keeps the arriving ones for that
 * purpose.
 */
#include "app/exchange/cad/f_acad.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/numero_escrito.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/cajas_numero.h"
#include "libs/Vlm4_ZWCAD26x64/ayudas_cad.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// The options of the window, in "Velmora Cad"; the older area keeps the
// choices the window remembers beyond those, and is read for an option that
// an earlier version stored there under another key.
constexpr const char* CAD = "Cad";
constexpr const char* AREA = "Pegar en Autocad";
// Passed as the default of a read so that a missing key can be told from one stored as empty text:
// getting this value back means nothing was there.
constexpr std::string_view NADA = "\x1f";
// Where the window was last closed: the bridge library's own section.
constexpr const char* TITULO = "Vlm_Acad21";
constexpr const char* POSICION = "Posicion Autoca VB";

// The default must be a std::string here and in the other text overloads. A bare literal such as
// "1" is a const char*, which converts to bool before it converts to std::string, so the call
// would silently pick the bool overload.
std::string lee(const char* clave, const std::string& defecto) {
    return R_Lee_un_dato_en_Win("Velmora", AREA, clave, std::string_view(defecto));
}
// Only the exact text "1" counts as true; other stored text reads as false, not as the default.
bool lee(const char* clave, bool defecto) { return lee(clave, std::string(defecto ? "1" : "0")) == "1"; }
void graba(const char* clave, const std::string& v) { R_Grabar_un_dato_en_Win("Velmora", AREA, clave, std::string_view(v)); }
void graba(const char* clave, bool v) { graba(clave, std::string(v ? "1" : "0")); }

// An option of "Velmora Cad", or what the older key held, or its default.
std::string lee_cad(const char* clave, const char* antigua, const std::string& defecto) {
    // Looks in the newer area first, then under the older key, then takes the default. With
    // "Rotula X" missing and the older "X" holding "1", the result is "1"; once "Rotula X" is
    // written, the older key no longer counts. An empty stored text is returned as it is, since
    // only the marker means missing. A null older key goes straight to the default.
    const std::string v = R_Lee_un_dato_en_Win("Velmora", CAD, clave, NADA);
    if (v != NADA) return v;
    return antigua ? lee(antigua, defecto) : defecto;
}
// A box's state, 0 or 1 (the older area wrote the same).
bool lee_cad(const char* clave, const char* antigua, bool defecto) {
    // The std::string around the default selects the text overload. With the bare literal this
    // function would match its own call and recurse without end.
    return lee_cad(clave, antigua, std::string(defecto ? "1" : "0")) == "1";
}
// Writes to the newer area only, so after the first save lee_cad finds the value there and stops
// consulting the older key.
void graba_cad(const char* clave, const std::string& v) { R_Grabar_un_dato_en_Win("Velmora", CAD, clave, std::string_view(v)); }
void graba_cad(const char* clave, bool v) { graba_cad(clave, std::string(v ? "1" : "0")); }

// Group boxes get their object name here because they are not in the list of controls named at the
// end of the constructor.
QGroupBox* marco(const char* nombre, const QString& titulo, QWidget* padre) {
    auto* g = new QGroupBox(titulo, padre);
    g->setObjectName(QString::fromUtf8(nombre));
    return g;
}

QLabel* cuenta(QWidget* padre) { return new QLabel(QStringLiteral("0"), padre); }

}  // namespace

f_Acad::f_Acad(QWidget* padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("Pegar en Autocad"));
    auto* raiz = new QGridLayout(this);

    // "Selecciona Entidades": each kind, its count beside it.
    Frame1 = marco("Frame1", QStringLiteral("Selecciona Entidades"), this);
    auto* l1 = new QGridLayout(Frame1);
    chkPtos = new QCheckBox(QStringLiteral("Puntos -"), Frame1);
    chkPoli = new QCheckBox(QStringLiteral("Polilíneas -"), Frame1);
    chkSombrea = new QCheckBox(QStringLiteral("No hacer sombreados"), Frame1);
    chkTria = new QCheckBox(QStringLiteral("MDT -"), Frame1);
    chkCurv = new QCheckBox(QStringLiteral("Curvas -"), Frame1);
    chkText = new QCheckBox(QStringLiteral("Textos -"), Frame1);
    chkBlo = new QCheckBox(QStringLiteral("Inserta Bloques -"), Frame1);
    // "No hacer sombreados" is left out of this list on purpose: it is an opt-out, so it starts
    // clear while the kinds of entity start ticked.
    for (auto* c : {chkPtos, chkPoli, chkTria, chkCurv, chkText, chkBlo}) c->setChecked(true);
    labPtos = cuenta(Frame1), labPoli = cuenta(Frame1), labTria = cuenta(Frame1);
    labCurv = cuenta(Frame1), labRotulos = cuenta(Frame1), labBloques = cuenta(Frame1);
    l1->addWidget(chkPtos, 0, 0), l1->addWidget(labPtos, 0, 1);
    l1->addWidget(chkPoli, 1, 0), l1->addWidget(labPoli, 1, 1);
    l1->addWidget(chkSombrea, 2, 0, 1, 2);
    l1->addWidget(chkTria, 3, 0), l1->addWidget(labTria, 3, 1);
    FraTri = marco("FraTri", QStringLiteral("Opciones"), Frame1);
    auto* lt = new QVBoxLayout(FraTri);
    const char* opciones[] = {"Triángulos", "Renderizado 3D", "2D Sólido", "Sombreado    2D"};
    for (int i = 0; i < 4; ++i) {
        Option1[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(opciones[i]), FraTri);
        lt->addWidget(Option1[static_cast<std::size_t>(i)]);
    }
    // The four radio buttons exclude one another because they share FraTri as parent; the 2D/3D
    // pair has its own parent, FraOpcion, so the two choices stay independent. Buttons 1 and 3
    // wait disabled until Datos1 reports coloured faces.
    Option1[0]->setChecked(true);
    Option1[1]->setEnabled(false);
    Option1[2]->setVisible(false);  // the outlines' colour table it reads is never filled
    Option1[3]->setEnabled(false);
    l1->addWidget(FraTri, 4, 0, 1, 2);
    l1->addWidget(chkCurv, 5, 0), l1->addWidget(labCurv, 5, 1);
    l1->addWidget(chkText, 6, 0), l1->addWidget(labRotulos, 6, 1);
    l1->addWidget(chkBlo, 7, 0), l1->addWidget(labBloques, 7, 1);
    raiz->addWidget(Frame1, 0, 0, 2, 1);

    // "Atributos": the point labels, their decimals, height and orientation.
    fraAtri = marco("fraAtri", QStringLiteral("Atributos"), this);
    auto* la = new QGridLayout(fraAtri);
    Frame3 = marco("Frame3", QStringLiteral("Elementos"), fraAtri);
    auto* l3 = new QGridLayout(Frame3);
    ChkNu = new QCheckBox(QStringLiteral("Número"), Frame3);
    chkNo = new QCheckBox(QStringLiteral("Nombre"), Frame3);
    chkCod = new QCheckBox(QStringLiteral("Código"), Frame3);
    ChkX = new QCheckBox(QStringLiteral("X"), Frame3);
    ChkY = new QCheckBox(QStringLiteral("Y"), Frame3);
    ChkZ = new QCheckBox(QStringLiteral("Z"), Frame3);
    TextX = new QLineEdit(QStringLiteral("3"), Frame3);
    TextY = new QLineEdit(QStringLiteral("3"), Frame3);
    TextZ = new QLineEdit(QStringLiteral("3"), Frame3);
    l3->addWidget(ChkNu, 0, 0), l3->addWidget(chkNo, 1, 0), l3->addWidget(chkCod, 2, 0);
    QCheckBox* ejes[] = {ChkX, ChkY, ChkZ};
    QLineEdit* decimales[] = {TextX, TextY, TextZ};
    for (int i = 0; i < 3; ++i) {
        Label2[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("Decimales"), Frame3);
        l3->addWidget(ejes[i], i, 1);
        l3->addWidget(Label2[static_cast<std::size_t>(i)], i, 2);
        l3->addWidget(decimales[i], i, 3);
        // Starts disabled to agree with the coordinate boxes, which start clear; decimales_cambia
        // keeps the two in step from then on.
        decimales[i]->setEnabled(false);
        Label2[static_cast<std::size_t>(i)]->setEnabled(false);
    }
    la->addWidget(Frame3, 0, 0, 1, 2);
    ChkAtri = new QCheckBox(QStringLiteral("Crear atributos en una sola capa"), fraAtri);
    ChkAtri->setChecked(true);
    labAtri = new QLabel(QStringLiteral("Altura Textos (m)"), fraAtri);
    txtAltura = new QLineEdit(QStringLiteral("1.00"), fraAtri);
    Label3 = new QLabel(QStringLiteral("Orientación textos"), fraAtri);
    CmbOrient = new QComboBox(fraAtri);
    CmbOrient->addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    la->addWidget(ChkAtri, 1, 0, 1, 2);
    la->addWidget(labAtri, 2, 0), la->addWidget(txtAltura, 2, 1);
    la->addWidget(Label3, 3, 0), la->addWidget(CmbOrient, 3, 1);
    raiz->addWidget(fraAtri, 0, 1);

    // "Opciones": layers and their prefix, 2D or 3D.
    FraOpcion = marco("FraOpcion", QStringLiteral("Opciones"), this);
    auto* lo = new QGridLayout(FraOpcion);
    Chk_Capas = new QCheckBox(QStringLiteral("No crear capas desactivadas  ni sus Entidades."), FraOpcion);
    Chk_Capas->setChecked(true);
    chkCap = new QCheckBox(QStringLiteral("Prefijo para los nombres de las capas"), FraOpcion);
    txtCap = new QLineEdit(QStringLiteral("3D_"), FraOpcion);
    txtCap->setEnabled(false);
    Op3D[0] = new QRadioButton(QStringLiteral("Entidades en 2D"), FraOpcion);
    Op3D[1] = new QRadioButton(QStringLiteral("Entidades en 3D "), FraOpcion);
    Op3D[1]->setChecked(true);
    Label1 = new QLabel(QStringLiteral("Deformación en Z"), FraOpcion);
    Combo1 = new QComboBox(FraOpcion);
    // Editable, so a factor outside the list can be typed; Opciones parses whatever text is left
    // in the box.
    Combo1->setEditable(true);
    Combo1->setEditText(QStringLiteral(" x 1"));
    chkAbrir = new QCheckBox(QStringLiteral("Abrir el dibujo en el programa DXF"), FraOpcion);
    chkAbrir->setChecked(true);
    txtPrograma = new QLineEdit(QStringLiteral("librecad"), FraOpcion);
    lo->addWidget(Chk_Capas, 0, 0, 1, 2);
    lo->addWidget(chkCap, 1, 0), lo->addWidget(txtCap, 1, 1);
    lo->addWidget(Op3D[0], 2, 0), lo->addWidget(Op3D[1], 2, 1);
    lo->addWidget(Label1, 3, 0), lo->addWidget(Combo1, 3, 1);
    lo->addWidget(chkAbrir, 4, 0), lo->addWidget(txtPrograma, 4, 1);
    raiz->addWidget(FraOpcion, 1, 1);

    // The buttons, the bridge's status and the progress of its steps.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* lb = new QGridLayout(Frame2);
    labMandando = new QLabel(QString::fromUtf8("Autocad ya está cargado."), Frame2);
    proBarra = new QProgressBar(Frame2);
    proBarra->setVisible(false);
    cmdDatosaceptar = new QPushButton(QStringLiteral("Generar"), Frame2);
    bt_salir = new QPushButton(QStringLiteral("Cancelar"), Frame2);
    cmdDatosaceptar->setDefault(true);
    lb->addWidget(labMandando, 0, 0, 1, 3);
    lb->addWidget(proBarra, 1, 0, 1, 3);
    lb->setColumnStretch(0, 1);
    lb->addWidget(cmdDatosaceptar, 2, 1);
    lb->addWidget(bt_salir, 2, 2);
    raiz->addWidget(Frame2, 2, 0, 1, 2);

    // The eight factors are added once the stored text is in (as the
    // window loads), so the stored one stays shown.
    for (const char* f : {" x 1", " x 2", " x 3", " x 4", " x 5", " x 10", " x 20", " x 30"})
        Combo1->addItem(QString::fromUtf8(f));
    // Shows " x 1" until Datos1 writes the stored factor over it.
    Combo1->setCurrentIndex(0);

    // The handlers are connected after the initial ticks and texts are set, so building the window
    // runs none of them. Datos1 works with them connected and has to allow for them firing halfway
    // through.
    connect(chkPtos, &QCheckBox::toggled, this, [this] { puntos_cambia(); });
    connect(chkPoli, &QCheckBox::toggled, this, [this] { poli_cambia(); });
    connect(chkTria, &QCheckBox::toggled, this, [this] { tria_cambia(); });
    connect(chkCap, &QCheckBox::toggled, this, [this] { prefijo_cambia(); });
    for (auto* c : ejes) connect(c, &QCheckBox::toggled, this, [this] { decimales_cambia(); });
    for (auto* o : Op3D)
        connect(o, &QRadioButton::toggled, this, [this](bool elegida) {
            // One click toggles both radio buttons, one off and one on; acting only on the one
            // switched on runs modo_cambia once per change.
            if (elegida) modo_cambia();
        });
    connect(txtAltura, &QLineEdit::textChanged, this, [this] { altura_cambia(); });
    connect(cmdDatosaceptar, &QPushButton::clicked, this, [this] { generar(); });
    connect(bt_salir, &QPushButton::clicked, this, [this] { reject(); });
    VLM_NOMBRA_CONTROLES("f_Acad", Combo1, Label1, Chk_Capas, chkCap, txtCap, Op3D, chkAbrir, txtPrograma, bt_salir,
                         cmdDatosaceptar, proBarra, labMandando, chkPtos, chkPoli, chkSombrea, chkTria, chkCurv,
                         chkText, chkBlo, labPtos, labPoli, labTria, labCurv, labRotulos, labBloques, Option1, ChkNu,
                         chkNo, chkCod, ChkX, ChkY, ChkZ, TextX, TextY, TextZ, Label2, ChkAtri, labAtri, txtAltura,
                         Label3, CmbOrient);
    // Where it was last closed; the first time, over its parent.
    if (R_Lee_un_dato_en_Win(TITULO, POSICION, "Left", NADA) != NADA) {
        vlm::platform::VentanaQt v(*this);
        vlm::cad::Cad_Posicion_Lee(v, TITULO, POSICION);
    }
}

// accept and reject both end here, so the position is stored whichever way the window closes. It
// is taken before QDialog::done hides the window, under the same title and section the constructor
// reads.
void f_Acad::done(int r) {
    vlm::platform::VentanaQt v(*this);
    vlm::cad::Cad_Posicion_Graba(v, TITULO, POSICION);
    QDialog::done(r);
}

// Only enables or disables the label controls and leaves their ticks alone, so unticking and
// ticking the points again brings the same labels back.
void f_Acad::puntos_cambia() {
    const bool on = chkPtos->isChecked();
    for (QWidget* c : std::initializer_list<QWidget*>{labPtos, ChkNu, chkNo, chkCod, ChkX, ChkY, ChkZ, labAtri,
                                                       txtAltura, Label3, CmbOrient, ChkAtri})
        c->setEnabled(on);
    // Runs last because the loop above does not touch the decimals boxes, which depend on both the
    // points box and each coordinate's tick.
    decimales_cambia();
}

// A coordinate's decimals are asked only while its label is: with "Puntos -"
// and the coordinate ticked.
void f_Acad::decimales_cambia() {
    const QCheckBox* ejes[] = {ChkX, ChkY, ChkZ};
    QLineEdit* decimales[] = {TextX, TextY, TextZ};
    for (std::size_t i = 0; i < 3; ++i) {
        const bool on = chkPtos->isChecked() && ejes[i]->isChecked();
        decimales[i]->setEnabled(on);
        Label2[i]->setEnabled(on);
    }
}

// Tests enabled as well as ticked, so a drawing without polylines also switches off the shading
// opt-out.
void f_Acad::poli_cambia() { chkSombrea->setEnabled(chkPoli->isEnabled() && chkPoli->isChecked()); }

// Reads caras_, so Datos1 must have set it first. The buttons change only their enabled state
// here; which one is checked stays as it was.
void f_Acad::tria_cambia() {
    const bool on = chkTria->isEnabled() && chkTria->isChecked();
    FraTri->setEnabled(on);
    labTria->setEnabled(on);
    Option1[0]->setEnabled(on);
    Option1[2]->setEnabled(on);
    // The coloured bands go only when the drawing area handed their faces.
    Option1[1]->setEnabled(on && caras_ > 0);
    Option1[3]->setEnabled(on && caras_ > 0);
}

void f_Acad::prefijo_cambia() { txtCap->setEnabled(chkCap->isChecked()); }

// The prefix follows the output, and the exaggeration is of the 3D one only.
void f_Acad::modo_cambia() {
    const bool en_3d = Op3D[1]->isChecked();
    // Replaces whatever prefix was in the box, including one typed by hand, each time the mode
    // changes.
    txtCap->setText(en_3d ? QStringLiteral("3D_") : QStringLiteral("2D_"));
    Label1->setEnabled(en_3d);
    Combo1->setEnabled(en_3d);
}

// A negative height cannot be drawn: the box goes back to 1.
void f_Acad::altura_cambia() {
    // setText emits textChanged again and re-enters this handler, which then reads 1 and stops.
    // Text that is not yet a whole number is left alone while typing; generar checks it at the
    // end.
    if (const auto v = vlm::Numero_Escrito(s(txtAltura->text())); v && *v < 0)
        txtAltura->setText(QStringLiteral("1"));
}

void f_Acad::Datos1(const vlm::cad::Opciones_Acad& o, const Cuentas_Acad& n) {
    // Kept so that Opciones_A_Guardar can give back the earlier choice for a kind this drawing
    // lacks.
    llegadas_ = o;
    // Set before the boxes are touched: ticking or clearing chkTria below fires tria_cambia, which
    // needs the new count of faces.
    caras_ = n.caras;
    labPtos->setText(QString::number(n.puntos));
    labPoli->setText(QString::number(n.polilineas));
    labTria->setText(QString::number(std::max(n.triangulos, 0)));
    labCurv->setText(QString::number(n.curvas));
    labRotulos->setText(QString::number(n.textos));
    labBloques->setText(QString::number(n.bloques));
    // A box is ticked as last chosen only when the drawing has that kind;
    // without it the box and its count are off and the box clear, whatever
    // an earlier drawing left.
    const auto pon = [](QCheckBox* c, QLabel* l, bool elegida, bool hay) {
        // Enabling comes before ticking because setChecked can fire poli_cambia or tria_cambia,
        // and both read the enabled state. For a drawing with no polylines and a stored tick, the
        // box ends up disabled and clear, and chkSombrea follows it.
        c->setEnabled(hay);
        l->setEnabled(hay);
        c->setChecked(elegida && hay);
    };
    pon(chkPtos, labPtos, o.chkPtos, n.puntos > 0);
    // The label ticks are restored even when there are no points; puntos_cambia at the end only
    // disables them, so the choice survives to be stored again.
    chkNo->setChecked(o.chkNo), ChkNu->setChecked(o.ChkNu), chkCod->setChecked(o.chkCod);
    ChkX->setChecked(o.ChkX), ChkY->setChecked(o.ChkY), ChkZ->setChecked(o.ChkZ);
    ChkAtri->setChecked(o.ChkAtri);
    TextX->setText(q(o.TextX)), TextY->setText(q(o.TextY)), TextZ->setText(q(o.TextZ));
    txtAltura->setText(q(o.txtAltura));
    // The list is not editable, so a stored text that matches neither item is ignored and the
    // current orientation stays.
    CmbOrient->setCurrentText(q(o.CmbOrient));
    pon(chkTria, labTria, o.chkTria, n.triangulos > 0);
    pon(chkCurv, labCurv, o.chkCurv, n.curvas > 0);
    pon(chkPoli, labPoli, o.chkPoli, n.polilineas > 0);
    pon(chkText, labRotulos, o.chkText, n.textos > 0);
    pon(chkBlo, labBloques, o.chkBloq, n.bloques > 0);
    chkSombrea->setChecked(o.chkSombrea);
    Chk_Capas->setChecked(o.Chk_Capas);
    chkCap->setChecked(o.chkPrefijo);
    txtCap->setText(q(o.txtPrefijo));
    // Choosing 2D puts its prefix in, as a click would; 3D, already chosen,
    // keeps the stored one.
    Op3D[o.Modo2D ? 0 : 1]->setChecked(true);
    // Written in the shape of the list's own items, because Opciones drops the first two
    // characters before reading the number. A factor of 2 becomes " x 2".
    Combo1->setEditText(QStringLiteral(" x ") + q(vlm::texto_de(o.Factor_Z)));
    // This setting and the program's name are not part of Opciones_Acad; they come straight from
    // the settings, and generar stores them separately.
    chkAbrir->setChecked(Abrir_Al_Terminar());
    txtPrograma->setText(q(Programa_Dxf()));
    if (n.caras > 0) {
        // With faces present, each button states how much it would send. For 120 triangles and 45
        // faces, the first ends in "(MDT -120)" and the other two in "(MDT -45)".
        Option1[0]->setText(QString::fromUtf8("Triángulos     (MDT -%1)").arg(n.triangulos));
        Option1[1]->setText(QStringLiteral("Renderizado 3D (MDT -%1)").arg(n.caras));
        Option1[3]->setText(QStringLiteral("Sombreado   2D (MDT -%1)").arg(n.caras));
    }
    // Called explicitly because setChecked emits nothing when the tick does not change, for
    // example when chkTria was already ticked and stays so. Without this the dependent controls
    // could keep the state the constructor gave them.
    tria_cambia();
    poli_cambia();
    // Has to follow tria_cambia, which decides what is enabled. A stored index is clamped to 0..3,
    // and a button that is disabled or hidden gives way to the first one: a stored 1 with no
    // coloured faces selects 0. The test is isHidden rather than isVisible because the window is
    // not on screen yet, when isVisible is false for all its children.
    auto* elegida = Option1[static_cast<std::size_t>(std::clamp(o.Option1, 0, 3))];
    (elegida->isEnabled() && !elegida->isHidden() ? elegida : Option1[0])->setChecked(true);
    // Needed even if chkPtos did not change, for the same reason as the calls above; it also
    // settles the decimals after the coordinate ticks were restored.
    puntos_cambia();
}

// The choices as the export must see them. With the points box clear the label boxes are disabled,
// so number, name, code and coordinates all come out false even if they are still ticked.
vlm::cad::Opciones_Acad f_Acad::Opciones() const {
    vlm::cad::Opciones_Acad o;
    const auto hecho = [](const QCheckBox* c) { return c->isEnabled() && c->isChecked(); };
    o.chkPtos = hecho(chkPtos);
    o.chkNo = hecho(chkNo), o.ChkNu = hecho(ChkNu), o.chkCod = hecho(chkCod);
    o.ChkX = hecho(ChkX), o.ChkY = hecho(ChkY), o.ChkZ = hecho(ChkZ);
    o.ChkAtri = ChkAtri->isChecked();
    o.TextX = s(TextX->text()), o.TextY = s(TextY->text()), o.TextZ = s(TextZ->text());
    o.txtAltura = s(txtAltura->text());
    o.CmbOrient = s(CmbOrient->currentText());
    o.chkTria = hecho(chkTria);
    for (int i = 0; i < 4; ++i)
        if (Option1[static_cast<std::size_t>(i)]->isChecked()) o.Option1 = i;
    o.chkCurv = hecho(chkCurv), o.chkPoli = hecho(chkPoli), o.chkText = hecho(chkText), o.chkBloq = hecho(chkBlo);
    o.chkSombrea = chkSombrea->isChecked();
    o.Chk_Capas = Chk_Capas->isChecked();
    o.chkPrefijo = chkCap->isChecked();
    o.txtPrefijo = s(txtCap->text());
    o.Modo2D = Op3D[0]->isChecked();
    // The number from the list's third character on; a text that is no
    // positive number would flatten or turn over the 3D heights, so it is 1.
    const std::string factor = s(Combo1->currentText());
    // " x 10" leaves " 10", which reads as 10. The min keeps substr from throwing when the box
    // holds fewer than two characters; the empty rest then falls to the factor 1 below.
    const double f = S_Val(factor.substr(std::min<std::size_t>(2, factor.size())));
    // Written as !(f > 0) rather than f <= 0 so that a value that is not a number also ends up as
    // 1. In 2D the factor is 1 whatever the box shows.
    o.Factor_Z = o.Modo2D || !(f > 0) ? 1 : f;
    return o;
}

// Starts from what the export gets and restores what the drawing, not the user, switched off. If
// contours were chosen earlier and this drawing has none, Opciones says false for them but the
// stored choice stays true, so the next drawing with contours finds them ticked.
vlm::cad::Opciones_Acad f_Acad::Opciones_A_Guardar() const {
    vlm::cad::Opciones_Acad o = Opciones();
    // Acts only on a disabled box; an enabled one keeps the value Opciones read, so a box the user
    // cleared is stored as cleared.
    const auto deja = [](const QCheckBox* c, bool& v, bool antes) {
        if (!c->isEnabled()) v = antes;
    };
    const auto& a = llegadas_;
    deja(chkPtos, o.chkPtos, a.chkPtos);
    deja(chkTria, o.chkTria, a.chkTria);
    deja(chkCurv, o.chkCurv, a.chkCurv);
    deja(chkPoli, o.chkPoli, a.chkPoli);
    deja(chkText, o.chkText, a.chkText);
    deja(chkBlo, o.chkBloq, a.chkBloq);
    // The label ticks are off only with "Puntos -": they stay as shown.
    o.chkNo = chkNo->isChecked(), o.ChkNu = ChkNu->isChecked(), o.chkCod = chkCod->isChecked();
    o.ChkX = ChkX->isChecked(), o.ChkY = ChkY->isChecked(), o.ChkZ = ChkZ->isChecked();
    // With the terrain box off all four buttons are disabled, so the index that arrived is kept in
    // place of the one shown.
    if (!Option1[static_cast<std::size_t>(o.Option1)]->isEnabled()) o.Option1 = a.Option1;
    return o;
}

void f_Acad::generar() {
    // The height and the decimals are read whole, or named and nothing is
    // sent: the export would take "1.5x" as 1.5 and "abc" as its default.
    if (!vlm::sis::Cajas_Con_Numero(*this, {{txtAltura, "Altura Textos (m)"},
                                            {TextX, "Decimales X"},
                                            {TextY, "Decimales Y"},
                                            {TextZ, "Decimales Z"}}))
        return;
    // Taken once, after the numbers passed the check; this same copy is what Genera receives.
    const vlm::cad::Opciones_Acad o = Opciones();
    cmdDatosaceptar->setEnabled(false);
    // Painted at once because Genera runs on this thread, and the button would otherwise keep its
    // old look until events are next processed.
    cmdDatosaceptar->repaint();
    bt_salir->setEnabled(false);
    // Stored before the export starts, so the choices are kept even when the user stops it
    // halfway.
    Guarda_Opciones(Opciones_A_Guardar());
    graba("Abrir", chkAbrir->isChecked());
    graba("Programa DXF", s(txtPrograma->text().trimmed()));
    // While this is set, Esc asks about stopping and reject does nothing. The stop flag is cleared
    // just after, so a request from an earlier run cannot end this one.
    generando_ = true;
    Parar_Exportacion = false;
    if (Genera) Genera(o);
    // Cleared before accept so that Esc and Cancelar have their normal effect again; with no
    // Genera set, the window simply stores the options and closes.
    generando_ = false;
    accept();
}

// Keys arrive during an export because the progress step in exportar_cad.cpp processes events and
// then returns Parar_Exportacion. The export waits inside that step while the question is open, so
// the answer is already in place when the step returns.
void f_Acad::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && generando_) {
        const int r = vlm::platform::dialogos().MsgBox("¿Quieres abortar el proceso en curso?",
                                                        vlm::platform::msg::YesNoCancel + vlm::platform::msg::Critical,
                                                        "AutoCad:");
        // Only Yes asks for the stop; No and Cancel leave the export running.
        Parar_Exportacion = r == vlm::platform::resp::Yes;
        return;
    }
    QDialog::keyPressEvent(e);
}

// Cancelar, Esc and the window's close button all arrive here. During an export the window must
// stay, since the progress hooks still write to its label and bar.
void f_Acad::reject() {
    if (!generando_) QDialog::reject();  // the requests are stopped by Esc's question, never cut off
}

// The defaults for many options are the initial values of Opciones_Acad itself, passed as the
// fallback of each read. The keys and areas must match those in Guarda_Opciones, or a choice would
// be stored and never found again.
vlm::cad::Opciones_Acad f_Acad::Opciones_Guardadas() {
    vlm::cad::Opciones_Acad o;
    o.chkPtos = lee("Puntos", o.chkPtos);
    o.chkNo = lee("Nombre", o.chkNo), o.ChkNu = lee("Numero", o.ChkNu), o.chkCod = lee("Codigo", o.chkCod);
    o.ChkX = lee_cad("Rotula X", "X", false), o.ChkY = lee_cad("Rotula Y", "Y", false);
    o.ChkZ = lee_cad("Rotula Z", "Z", false);
    o.ChkAtri = lee_cad("Capas Atributos", "Atributos", true);
    // The last decimals chosen here, else the main program's own.
    const auto decimales = [](const char* clave) {
        // The search goes through four steps: the newer area, the older area under the same key,
        // the "Datos" section, and finally "3".
        return lee_cad(clave, clave, R_Lee_un_dato_en_Win("Velmora", "Datos", clave, std::string_view("3")));
    };
    o.TextX = decimales("Decimales X"), o.TextY = decimales("Decimales Y"), o.TextZ = decimales("Decimales Z");
    o.txtAltura = lee_cad("Rotula H", "Altura", std::string("1"));
    o.CmbOrient = lee_cad("Orientacion", "Orientacion", std::string("Horizontal"));
    o.chkTria = lee("MDT", o.chkTria);
    o.chkCurv = lee("Curvado", o.chkCurv), o.chkPoli = lee("Polilineas", o.chkPoli);
    o.chkText = lee("Textos", o.chkText), o.chkBloq = lee("Bloques", o.chkBloq);
    o.chkSombrea = lee("Sin sombreados", o.chkSombrea);
    o.Chk_Capas = lee("Solo capas activas", true);
    o.chkPrefijo = lee_cad("Capas1", "Prefijo", false);
    o.txtPrefijo = lee_cad("Capas pref", "Texto prefijo", std::string("3D_"));
    // This key is not stored as "1" or "0" like the boxes, so it is compared with texto_de(true).
    // The marker shows whether it was ever written; only if not does the older area decide.
    const std::string d2 = R_Lee_un_dato_en_Win("Velmora", CAD, "2D", NADA);
    o.Modo2D = d2 != NADA ? d2 == vlm::texto_de(true) : lee("2D", false);
    o.Factor_Z = S_Val(lee("Deformacion Z", std::string("1")));
    // Zero, a negative value or text with no number in it would flatten or invert the heights, so
    // the factor falls back to 1 here as it does in Opciones.
    if (!(o.Factor_Z > 0)) o.Factor_Z = 1;
    return o;
}

// Some options go to the older area and some to the newer one, each where Opciones_Guardadas looks
// first. Moving a key from one area to the other has to be done in both functions.
void f_Acad::Guarda_Opciones(const vlm::cad::Opciones_Acad& o) {
    graba("Puntos", o.chkPtos);
    graba("Nombre", o.chkNo), graba("Numero", o.ChkNu), graba("Codigo", o.chkCod);
    graba_cad("Rotula X", o.ChkX), graba_cad("Rotula Y", o.ChkY), graba_cad("Rotula Z", o.ChkZ);
    graba_cad("Capas Atributos", o.ChkAtri);
    graba_cad("Decimales X", o.TextX), graba_cad("Decimales Y", o.TextY), graba_cad("Decimales Z", o.TextZ);
    graba_cad("Rotula H", o.txtAltura);
    graba_cad("Orientacion", o.CmbOrient);
    graba("MDT", o.chkTria);
    graba("Curvado", o.chkCurv), graba("Polilineas", o.chkPoli), graba("Textos", o.chkText), graba("Bloques", o.chkBloq);
    graba("Sin sombreados", o.chkSombrea);
    graba("Solo capas activas", o.Chk_Capas);
    graba_cad("Capas1", o.chkPrefijo);
    graba_cad("Capas pref", o.txtPrefijo);
    // Passed as a bool instead of through graba_cad, which would write "1" or "0" and not match
    // the comparison in Opciones_Guardadas.
    R_Grabar_un_dato_en_Win("Velmora", CAD, "2D", o.Modo2D);
    R_Grabar_un_dato_en_Win("Velmora", CAD, "3D", !o.Modo2D);
    graba("Deformacion Z", vlm::texto_de(o.Factor_Z));
}

// Read from the settings on each call rather than from a window, so the export can ask for it
// after the window has closed and get what generar stored. "librecad" applies until a program has
// been stored.
std::string f_Acad::Programa_Dxf() { return lee("Programa DXF", std::string("librecad")); }
bool f_Acad::Abrir_Al_Terminar() { return lee("Abrir", true); }
