/*
 * Builds the export dialog in code and keeps its widgets in step with the option state o, which is
 * what counts. A tick or a typed height goes by signal to a function of vlm::dxf that changes o,
 * and refleja() then paints o back over the widgets; decimals, prefix and the 2D/3D choice are
 * written into o directly. The constructor loads the stored height and decimals, and Datos()
 * brings the counts and starting ticks. Both buttons end in done(), which stores the settings, so
 * o must be settled before accept() or reject() is called.
 */
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

#include "common/registro.h"
#include "libs/Vlm4_Sis/cajas_numero.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace {
// These two keys serve the reads in the constructor and the writes in done() alike; changing one
// leaves the values already stored unread.
constexpr const char* kPrefijo = "Vlm4_Dxf_e";
constexpr const char* kArea = "Posicion DXF Exp";
// Design places in twips, 15 to the pixel.
QRect r(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

f_Dxf_e::f_Dxf_e(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Crear  DXF:"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(5325 / 15, 6555 / 15);
    Frame1 = new QGroupBox(QStringLiteral("Selecciona entidades;"), this);
    QFont negrita = Frame1->font();
    negrita.setBold(true);
    Frame1->setFont(negrita);
    Frame1->setGeometry(r(60, 90, 5115, 3975));
    auto casilla = [&](const char* t, int x, int y) {
        auto* c = new QCheckBox(QString::fromUtf8(t), Frame1);
        // The frame's font is bold for its title and children inherit it, so each one takes the
        // dialog's plain font back.
        c->setFont(font());
        c->setGeometry(r(x, y, 1500, 255));
        return c;
    };
    auto rotulo = [&](QWidget* padre, const char* t, int x, int y, int w = 900) {
        auto* l = new QLabel(QString::fromUtf8(t), padre);
        l->setFont(font());
        l->setGeometry(r(x, y, w, 255));
        return l;
    };
    chkPtos = casilla("Puntos", 1080, 300);
    labPtos = rotulo(Frame1, "0", 2445, 345);
    chkRot = casilla("Atributos: ", 1410, 705);
    Label2 = rotulo(Frame1, "Número, X, Y, Z, Código", 2580, 750, 2400);
    labAltu = rotulo(Frame1, "Altura rotulación en metros:", 1665, 1035, 2100);
    txtAltura = new QLineEdit(QStringLiteral("1"), Frame1);
    txtAltura->setGeometry(r(3765, 990, 525, 285));
    Label1 = rotulo(Frame1, "Número de decimales", 1665, 1335, 2100);
    txtDec = new QLineEdit(QStringLiteral("3"), Frame1);
    txtDec->setGeometry(r(3780, 1290, 525, 285));
    chkPoli = casilla("Polilíneas", 1035, 1890);
    labPoli = rotulo(Frame1, "0", 2460, 1920);
    chkTria = casilla("Triangulacion", 1035, 2175);
    labTria = rotulo(Frame1, "0", 2460, 2235);
    chkText = casilla("Textos", 1035, 2475);
    labRot = rotulo(Frame1, "0", 2460, 2520);
    chkCurv = casilla("Curvado", 1035, 2775);
    labCurv = rotulo(Frame1, "0", 2460, 2805);
    ChkBloques = casilla("Bloques", 1035, 3105);
    LabBlq = rotulo(Frame1, "0", 2460, 3120);
    chkPte = casilla("Flechas pte", 1050, 3435);
    LabPte = rotulo(Frame1, "0", 2475, 3450);
    // Each caption as wide as the font draws it: the counts in one column
    // right of the longest kind, the two boxes of the points in one column
    // right of their longest caption, the attributes' list after its box.
    const int margen = 6;
    // Only ever widens: a caption shorter than its design width keeps that width.
    auto a_su_medida = [](QWidget* c) { c->resize(std::max(c->width(), c->sizeHint().width()), c->height()); };
    const std::pair<QCheckBox*, QLabel*> clases[] = {{chkPtos, labPtos}, {chkPoli, labPoli}, {chkTria, labTria},
                                                      {chkText, labRot},  {chkCurv, labCurv}, {ChkBloques, LabBlq},
                                                      {chkPte, LabPte}};
    int cuentas = 0;
    // With the design widths, chkPtos starts at 72 and is 100 wide, so the counts go no further
    // left than 72 + 100 + 6 = 178, although labPtos was placed at 163. All the boxes must be
    // measured before the first label moves.
    for (const auto& [c, l] : clases) a_su_medida(c), cuentas = std::max(cuentas, c->x() + c->width() + margen);
    for (const auto& [c, l] : clases) l->move(std::max(l->x(), cuentas), l->y());
    a_su_medida(chkRot);
    Label2->move(std::max(Label2->x(), chkRot->x() + chkRot->width() + margen), Label2->y());
    // A font wider than the design's widens the window by what it lacks.
    const int falta = std::max(0, Label2->x() + Label2->sizeHint().width() + margen - Frame1->width());
    // Label2 starts at 200 or beyond; with a text 150 wide there, falta is 200 + 150 + 6 - 341 =
    // 15, and the window goes from 355 to 370. The size is fixed, so it has to be fixed anew
    // rather than resized.
    Frame1->resize(Frame1->width() + falta, Frame1->height());
    setFixedSize(width() + falta, height());
    Label2->resize(std::max(0, Frame1->width() - Label2->x() - margen), Label2->height());
    int edicion = 0;
    for (QLabel* l : {labAltu, Label1}) {
        l->move(chkPtos->x(), l->y());
        l->resize(l->sizeHint().width(), l->height());
        edicion = std::max(edicion, l->x() + l->width() + margen);
    }
    // Both boxes share one column after the longer caption, held back so that they stay 6 pixels
    // inside the frame even if that covers the end of a caption.
    for (QLineEdit* e : {txtAltura, txtDec}) e->move(std::min(edicion, Frame1->width() - e->width() - margen), e->y());
    chkPref = new QCheckBox(QStringLiteral("Prefijo Capas"), this);
    chkPref->setGeometry(r(195, 4350, 2200, 255));
    txtPref = new QLineEdit(QStringLiteral("3D_"), this);
    txtPref->setGeometry(r(2520, 4320, 2100, 285));
    // The index is the value of en_3D: 1 for 3D, 0 for 2D.
    Op3D[1] = new QRadioButton(QStringLiteral("Entidades en 3D "), this);
    Op3D[1]->setGeometry(r(195, 4710, 2500, 255));
    Op3D[0] = new QRadioButton(QStringLiteral("Entidades en 2D"), this);
    Op3D[0]->setGeometry(r(195, 4995, 2500, 255));
    chkPorCapas = new QCheckBox(QStringLiteral("Exportar solo las capas activas"), this);
    chkPorCapas->setGeometry(r(195, 5280, 3500, 255));
    // Hidden, yet wired and mirrored like the other boxes, so showing it is enough to put it to
    // use.
    chkPorCapas->hide();
    bt_salir = new QPushButton(QStringLiteral("Cancelar"), this);
    bt_salir->setGeometry(r(2955, 6120, 1080, 345));
    cmdDatosaceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdDatosaceptar->setGeometry(r(4155, 6120, 1035, 345));
    cmdDatosaceptar->setDefault(true);
    // Moved by the width gained, the buttons keep their distance from the right edge.
    for (QPushButton* b : {bt_salir, cmdDatosaceptar}) b->move(b->x() + falta, b->y());
    setTabOrder(cmdDatosaceptar, chkPtos);

    using vlm::dxf::Control;
    const std::pair<QCheckBox*, Control> cajas[] = {
        {chkPtos, Control::Ptos}, {chkRot, Control::Rot},         {chkPoli, Control::Poli},
        {chkTria, Control::Tria}, {chkText, Control::Text},       {chkCurv, Control::Curv},
        {ChkBloques, Control::Bloques}, {chkPte, Control::Pte},   {chkPref, Control::Pref},
        {chkPorCapas, Control::PorCapas},
    };
    // The lambda copies id because the table is gone once the constructor returns; id = id gives
    // the structured binding a name that C++17 lets a lambda capture.
    for (const auto& [c, id] : cajas)
        connect(c, &QCheckBox::toggled, this, [this, id = id](bool v) {
            // setChecked() in refleja() fires toggled too; without this test the repaint would
            // call Marca and refleja() again from within itself.
            if (reflejando_) return;
            vlm::dxf::Marca(o, id, v);
            refleja();
        });
    // textEdited comes from the user's typing and not from setText(), so refleja() can replace the
    // text without returning here. The repaint is needed because Altura_Editada may put "1" in
    // place of what was typed.
    connect(txtAltura, &QLineEdit::textEdited, this, [this](const QString& t) {
        vlm::dxf::Altura_Editada(o, t.toStdString());
        refleja();
    });
    connect(txtDec, &QLineEdit::textEdited, this, [this](const QString& t) { o.txtDec = t.toStdString(); });
    connect(txtPref, &QLineEdit::textEdited, this, [this](const QString& t) { o.txtPref = t.toStdString(); });
    // One button is enough to listen to: the two share a parent and exclude each other, so
    // choosing 3D unchecks this one and sets en_3D to true.
    connect(Op3D[0], &QRadioButton::toggled, this, [this](bool v) {
        if (!reflejando_) o.en_3D = !v;
    });
    connect(cmdDatosaceptar, &QPushButton::clicked, this, [this] { cmdDatosaceptar_Click(); });
    connect(bt_salir, &QPushButton::clicked, this, [this] { bt_salir_Click(); });

    vlm::platform::VentanaQt v(*this);
    R_Lee_Pos_Form(v, kPrefijo, kArea);
    // Abre fills o before the first refleja(), which then replaces the "1" and "3" the boxes were
    // created with.
    vlm::dxf::Abre(o, R_Lee_un_dato_en_Win("Velmora", kPrefijo, "Altura Texto", "1"),
                   R_Lee_un_dato_en_Win("Velmora", kPrefijo, "Decimales", "3"));
    refleja();
    VLM_NOMBRA_CONTROLES("f_Dxf_e", Frame1, txtAltura, txtDec, txtPref, cmdDatosaceptar, chkPtos, chkRot, chkPoli,
                         chkTria, chkText, chkCurv, ChkBloques, chkPte, chkPref, chkPorCapas, labPtos, labPoli,
                         labTria, labRot, labCurv, LabBlq, LabPte, labAltu, Label1, Label2);
}

f_Dxf_e::~f_Dxf_e() = default;

// Call it after construction and before the window is shown; it overwrites the ticks, so a later
// call would discard the user's choices.
void f_Dxf_e::Datos(std::int32_t nPtos, std::int32_t nPoli, std::int32_t nTria, std::int32_t nCurv,
                    std::int32_t nRotu, std::int32_t nBloq, bool Ptos, bool Poli, bool Tria, bool Curv, bool Text,
                    double /*AlturaR: the height shown is the stored one*/, bool Pnte) {
    vlm::dxf::Datos(o, nPtos, nPoli, nTria, nCurv, nRotu, nBloq, Ptos, Poli, Tria, Curv, Text, Pnte);
    refleja();
}

// Copies the whole of o to the widgets, whatever changed, since one tick can alter the state of
// others: chkPtos decides whether chkRot is enabled, and chkRot whether the height and decimals
// are.
void f_Dxf_e::refleja() {
    reflejando_ = true;
    auto pon = [](QCheckBox* c, const vlm::dxf::Casilla& s) {
        c->setChecked(s.marcada);
        c->setEnabled(s.activa);
    };
    pon(chkPtos, o.chkPtos), pon(chkRot, o.chkRot), pon(chkPoli, o.chkPoli), pon(chkTria, o.chkTria);
    pon(chkText, o.chkText), pon(chkCurv, o.chkCurv), pon(ChkBloques, o.ChkBloques), pon(chkPte, o.chkPte);
    pon(chkPref, o.chkPref), pon(chkPorCapas, o.chkPorCapas);
    // The table points at the strings in o instead of copying them; it lives only for this call.
    const std::pair<QLabel*, std::pair<const std::string*, bool>> cuentas[] = {
        {labPtos, {&o.labPtos, o.labPtos_activo}}, {labPoli, {&o.labPoli, o.labPoli_activo}},
        {labTria, {&o.labTria, o.labTria_activo}}, {labCurv, {&o.labCurv, o.labCurv_activo}},
        {labRot, {&o.labRot, o.labRot_activo}},    {LabBlq, {&o.LabBlq, o.LabBlq_activo}},
        {LabPte, {&o.LabPte, o.LabPte_activo}},
    };
    for (const auto& [l, v] : cuentas) {
        l->setText(QString::fromStdString(*v.first));
        l->setEnabled(v.second);
    }
    labAltu->setEnabled(o.chkPtos.activa && o.atributos_activos);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(txtAltura),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(txtDec)})
        w->setEnabled(o.atributos_activos);
    // A text that already matches is left alone, because setText() would send the cursor to the
    // end at each key typed in the middle of a number.
    if (txtAltura->text().toStdString() != o.txtAltura) txtAltura->setText(QString::fromStdString(o.txtAltura));
    if (txtDec->text().toStdString() != o.txtDec) txtDec->setText(QString::fromStdString(o.txtDec));
    if (txtPref->text().toStdString() != o.txtPref) txtPref->setText(QString::fromStdString(o.txtPref));
    txtPref->setEnabled(o.txtPref_activo);
    // Checking one button of the pair unchecks the other, so the two calls reach the same result
    // whichever way en_3D stands.
    Op3D[1]->setChecked(o.en_3D);
    Op3D[0]->setChecked(!o.en_3D);
    reflejando_ = false;
}

void f_Dxf_e::cmdDatosaceptar_Click() {
    // The labels' height and decimals, while offered, are read whole: one
    // that is no number is named and the window stays open with it.
    if (!vlm::sis::Cajas_Con_Numero(*this, {{txtAltura, "Altura rotulación en metros"},
                                            {txtDec, "Número de decimales"}}))
        return;
    // The answers are worked out before accept(), which runs done() and closes the window; with
    // the result Accepted, done() leaves A_Acepatar as set here.
    vlm::dxf::Aceptar(o);
    accept();
}

// reject() leads to done(), which cancels again; Cancelar just clears a flag, so the second time
// changes nothing.
void f_Dxf_e::bt_salir_Click() {
    vlm::dxf::Cancelar(o);
    reject();
}

void f_Dxf_e::done(int resultado) {
    // Closing by the title bar counts as "Cancelar".
    if (resultado != QDialog::Accepted) vlm::dxf::Cancelar(o);
    // Only the first closing stores anything, however often done() runs. The typed height and
    // decimals are kept after a cancel too, as texts, exactly as o holds them.
    if (!guardado_) {
        guardado_ = true;
        vlm::platform::VentanaQt v(*this);
        R_Graba_Pos_Form(v, kPrefijo, kArea);
        R_Grabar_un_dato_en_Win("Velmora", kPrefijo, "Altura Texto", std::string_view(o.txtAltura));
        R_Grabar_un_dato_en_Win("Velmora", kPrefijo, "Decimales", std::string_view(o.txtDec));
    }
    QDialog::done(resultado);
}
