#include "app/exchange/cad/f_acad.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

constexpr const char* AREA = "Pegar en Autocad";

std::string lee(const char* clave, const std::string& defecto) {
    return R_Lee_un_dato_en_Win("Velmora", AREA, clave, std::string_view(defecto));
}
bool lee(const char* clave, bool defecto) { return lee(clave, std::string(defecto ? "1" : "0")) == "1"; }
void graba(const char* clave, const std::string& v) { R_Grabar_un_dato_en_Win("Velmora", AREA, clave, std::string_view(v)); }
void graba(const char* clave, bool v) { graba(clave, std::string(v ? "1" : "0")); }

}  // namespace

f_Acad::f_Acad(QWidget* padre) : QDialog(padre) {
    setWindowTitle(QStringLiteral("Pegar en Autocad"));
    auto* raiz = new QVBoxLayout(this);

    auto* gp = new QGroupBox(this);
    auto* lp = new QGridLayout(gp);
    chkPtos = new QCheckBox(QStringLiteral("Puntos -"), gp);
    chkPtos->setChecked(true);
    chkNo = new QCheckBox(QStringLiteral("Nombre"), gp);
    ChkNu = new QCheckBox(QStringLiteral("Número"), gp);
    chkCod = new QCheckBox(QStringLiteral("Código"), gp);
    ChkX = new QCheckBox(QStringLiteral("X"), gp);
    ChkY = new QCheckBox(QStringLiteral("Y"), gp);
    ChkZ = new QCheckBox(QStringLiteral("Z"), gp);
    ChkAtri = new QCheckBox(QStringLiteral("Crear atributos en una sola capa"), gp);
    ChkAtri->setChecked(true);
    TextX = new QLineEdit(QStringLiteral("3"), gp);
    TextY = new QLineEdit(QStringLiteral("3"), gp);
    TextZ = new QLineEdit(QStringLiteral("3"), gp);
    txtAltura = new QLineEdit(QStringLiteral("1.00"), gp);
    CmbOrient = new QComboBox(gp);
    CmbOrient->addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    lp->addWidget(chkPtos, 0, 0);
    lp->addWidget(chkNo, 1, 0);
    lp->addWidget(ChkNu, 1, 1);
    lp->addWidget(chkCod, 1, 2);
    lp->addWidget(ChkX, 2, 0);
    lp->addWidget(ChkY, 2, 1);
    lp->addWidget(ChkZ, 2, 2);
    lp->addWidget(new QLabel(QStringLiteral("Decimales"), gp), 3, 0);
    lp->addWidget(TextX, 3, 1);
    lp->addWidget(TextY, 3, 2);
    lp->addWidget(TextZ, 3, 3);
    lp->addWidget(new QLabel(QStringLiteral("Altura Textos (m)"), gp), 4, 0);
    lp->addWidget(txtAltura, 4, 1);
    lp->addWidget(new QLabel(QStringLiteral("Orientación textos"), gp), 4, 2);
    lp->addWidget(CmbOrient, 4, 3);
    lp->addWidget(ChkAtri, 5, 0, 1, 4);
    raiz->addWidget(gp);

    auto* gt = new QGroupBox(this);
    auto* lt = new QGridLayout(gt);
    chkTria = new QCheckBox(QStringLiteral("MDT -"), gt);
    const char* opciones[] = {"Triángulos", "Renderizado 3D", "2D Sólido", "Sombreado    2D"};
    for (int i = 0; i < 4; ++i) {
        Option1[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(opciones[i]), gt);
        lt->addWidget(Option1[static_cast<std::size_t>(i)], 1 + i / 2, i % 2);
    }
    Option1[0]->setChecked(true);
    Option1[1]->setEnabled(false);
    Option1[2]->setVisible(false);
    Option1[3]->setEnabled(false);
    lt->addWidget(chkTria, 0, 0);
    chkCurv = new QCheckBox(QStringLiteral("Curvado"), gt);
    chkPoli = new QCheckBox(QStringLiteral("Polilíneas"), gt);
    chkText = new QCheckBox(QStringLiteral("Textos"), gt);
    chkBloq = new QCheckBox(QStringLiteral("Bloques"), gt);
    chkSombrea = new QCheckBox(QStringLiteral("No hacer sombreados"), gt);
    for (auto* c : {chkCurv, chkPoli, chkText, chkBloq}) c->setChecked(true);
    lt->addWidget(chkCurv, 3, 0);
    lt->addWidget(chkPoli, 3, 1);
    lt->addWidget(chkText, 4, 0);
    lt->addWidget(chkBloq, 4, 1);
    lt->addWidget(chkSombrea, 5, 0, 1, 2);
    raiz->addWidget(gt);

    auto* gc = new QGroupBox(this);
    auto* lc = new QGridLayout(gc);
    Chk_Capas = new QCheckBox(QStringLiteral("No crear capas desactivadas  ni sus Entidades."), gc);
    chkPrefijo = new QCheckBox(QStringLiteral("Prefijo para los nombres de las capas"), gc);
    chkPrefijo->setChecked(true);
    txtPrefijo = new QLineEdit(QStringLiteral("3D_"), gc);
    opt3D = new QRadioButton(QStringLiteral("Entidades en 3D"), gc);
    opt2D = new QRadioButton(QStringLiteral("Entidades en 2D"), gc);
    opt3D->setChecked(true);
    cmbFactor = new QComboBox(gc);
    for (int i = 1; i <= 30; ++i) cmbFactor->addItem(QStringLiteral(" x %1").arg(i));
    lc->addWidget(Chk_Capas, 0, 0, 1, 2);
    lc->addWidget(chkPrefijo, 1, 0);
    lc->addWidget(txtPrefijo, 1, 1);
    lc->addWidget(opt3D, 2, 0);
    lc->addWidget(opt2D, 2, 1);
    lc->addWidget(new QLabel(QStringLiteral("Deformación en Z"), gc), 3, 0);
    lc->addWidget(cmbFactor, 3, 1);
    chkAbrir = new QCheckBox(QStringLiteral("Abrir el dibujo en el programa DXF"), gc);
    chkAbrir->setChecked(true);
    txtPrograma = new QLineEdit(QStringLiteral("librecad"), gc);
    lc->addWidget(chkAbrir, 4, 0);
    lc->addWidget(txtPrograma, 4, 1);
    raiz->addWidget(gc);

    labMandando = new QLabel(this);
    proBarra = new QProgressBar(this);
    proBarra->setVisible(false);
    raiz->addWidget(labMandando);
    raiz->addWidget(proBarra);
    auto* botones = new QHBoxLayout;
    cmdGenerar = new QPushButton(QStringLiteral("Generar"), this);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdGenerar->setDefault(true);
    botones->addStretch();
    botones->addWidget(cmdGenerar);
    botones->addWidget(cmdCancelar);
    raiz->addLayout(botones);

    connect(chkPtos, &QCheckBox::toggled, this, [this] { puntos_cambia(); });
    connect(chkPoli, &QCheckBox::toggled, this, [this] { poli_cambia(); });
    connect(chkTria, &QCheckBox::toggled, this, [this] { tria_cambia(); });
    connect(cmdGenerar, &QPushButton::clicked, this, [this] { generar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });
    VLM_NOMBRA_CONTROLES("f_Acad", chkPtos, chkNo, ChkNu, chkCod, ChkX, ChkY, ChkZ, ChkAtri, TextX, TextY, TextZ, txtAltura, CmbOrient, chkTria, Option1, chkCurv, chkPoli, chkText, chkBloq, chkSombrea, chkPrefijo, txtPrefijo, cmbFactor, chkAbrir, txtPrograma, labMandando, cmdGenerar, cmdCancelar);
}

void f_Acad::puntos_cambia() {
    const bool on = chkPtos->isChecked();
    for (auto* c : {ChkNu, chkNo, chkCod, ChkX, ChkY, ChkZ}) c->setEnabled(on);
}

void f_Acad::poli_cambia() { chkSombrea->setEnabled(chkPoli->isEnabled() && chkPoli->isChecked()); }

void f_Acad::tria_cambia() {
    const bool on = chkTria->isEnabled() && chkTria->isChecked();
    Option1[0]->setEnabled(on);
    Option1[2]->setEnabled(on);
    // The coloured bands go only when the drawing area handed their faces.
    Option1[1]->setEnabled(on && caras_ > 0);
    Option1[3]->setEnabled(on && caras_ > 0);
}

void f_Acad::Datos1(const vlm::cad::Opciones_Acad& o, const Cuentas_Acad& n) {
    llegadas_ = o;
    caras_ = n.caras;
    // A box is ticked as last chosen only when the drawing has that kind;
    // without it the box is off and clear, whatever an earlier drawing left.
    const auto pon = [](QCheckBox* c, bool elegida, bool hay) {
        c->setEnabled(hay);
        c->setChecked(elegida && hay);
    };
    pon(chkPtos, o.chkPtos, n.puntos > 0);
    chkNo->setChecked(o.chkNo), ChkNu->setChecked(o.ChkNu), chkCod->setChecked(o.chkCod);
    ChkX->setChecked(o.ChkX), ChkY->setChecked(o.ChkY), ChkZ->setChecked(o.ChkZ);
    ChkAtri->setChecked(o.ChkAtri);
    TextX->setText(q(o.TextX)), TextY->setText(q(o.TextY)), TextZ->setText(q(o.TextZ));
    txtAltura->setText(q(o.txtAltura));
    CmbOrient->setCurrentText(q(o.CmbOrient));
    pon(chkTria, o.chkTria, n.triangulos > 0);
    chkTria->setText(QStringLiteral("MDT - %1").arg(std::max(n.triangulos, 0)));
    chkPtos->setText(QStringLiteral("Puntos - %1").arg(n.puntos));
    pon(chkCurv, o.chkCurv, n.curvas > 0);
    pon(chkPoli, o.chkPoli, n.polilineas > 0);
    pon(chkText, o.chkText, n.textos > 0);
    pon(chkBloq, o.chkBloq, n.bloques > 0);
    chkBloq->setText(QStringLiteral("Bloques - %1").arg(n.bloques));
    chkSombrea->setChecked(o.chkSombrea);
    Chk_Capas->setChecked(o.Chk_Capas);
    chkPrefijo->setChecked(o.chkPrefijo);
    txtPrefijo->setText(q(o.txtPrefijo));
    (o.Modo2D ? opt2D : opt3D)->setChecked(true);
    const int f = static_cast<int>(o.Factor_Z);
    cmbFactor->setCurrentIndex(std::clamp(f, 1, 30) - 1);
    chkAbrir->setChecked(Abrir_Al_Terminar());
    txtPrograma->setText(q(Programa_Dxf()));
    if (n.caras > 0) {
        Option1[0]->setText(QString::fromUtf8("Triángulos     (MDT -%1)").arg(n.triangulos));
        Option1[1]->setText(QStringLiteral("Renderizado 3D (MDT -%1)").arg(n.caras));
        Option1[3]->setText(QStringLiteral("Sombreado   2D (MDT -%1)").arg(n.caras));
    }
    tria_cambia();
    poli_cambia();
    auto* elegida = Option1[static_cast<std::size_t>(std::clamp(o.Option1, 0, 3))];
    (elegida->isEnabled() && !elegida->isHidden() ? elegida : Option1[0])->setChecked(true);
    puntos_cambia();
}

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
    o.chkCurv = hecho(chkCurv), o.chkPoli = hecho(chkPoli), o.chkText = hecho(chkText), o.chkBloq = hecho(chkBloq);
    o.chkSombrea = chkSombrea->isChecked();
    o.Chk_Capas = Chk_Capas->isChecked();
    o.chkPrefijo = chkPrefijo->isChecked();
    o.txtPrefijo = s(txtPrefijo->text());
    o.Modo2D = opt2D->isChecked();
    // The number from the list's third character on.
    const double f = S_Val(s(cmbFactor->currentText()).substr(std::min<std::size_t>(2, cmbFactor->currentText().size())));
    o.Factor_Z = o.Modo2D || f < 0 ? 1 : f;
    return o;
}

vlm::cad::Opciones_Acad f_Acad::Opciones_A_Guardar() const {
    vlm::cad::Opciones_Acad o = Opciones();
    const auto deja = [](const QCheckBox* c, bool& v, bool antes) {
        if (!c->isEnabled()) v = antes;
    };
    const auto& a = llegadas_;
    deja(chkPtos, o.chkPtos, a.chkPtos);
    deja(chkTria, o.chkTria, a.chkTria);
    deja(chkCurv, o.chkCurv, a.chkCurv);
    deja(chkPoli, o.chkPoli, a.chkPoli);
    deja(chkText, o.chkText, a.chkText);
    deja(chkBloq, o.chkBloq, a.chkBloq);
    // The label ticks are off only with "Puntos -": they stay as shown.
    o.chkNo = chkNo->isChecked(), o.ChkNu = ChkNu->isChecked(), o.chkCod = chkCod->isChecked();
    o.ChkX = ChkX->isChecked(), o.ChkY = ChkY->isChecked(), o.ChkZ = ChkZ->isChecked();
    if (!Option1[static_cast<std::size_t>(o.Option1)]->isEnabled()) o.Option1 = a.Option1;
    return o;
}

void f_Acad::generar() {
    const vlm::cad::Opciones_Acad o = Opciones();
    cmdGenerar->setEnabled(false);
    cmdCancelar->setEnabled(false);
    Guarda_Opciones(Opciones_A_Guardar());
    graba("Abrir", chkAbrir->isChecked());
    graba("Programa DXF", s(txtPrograma->text().trimmed()));
    generando_ = true;
    Parar_Exportacion = false;
    if (Genera) Genera(o);
    generando_ = false;
    accept();
}

void f_Acad::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && generando_) {
        const int r = vlm::platform::dialogos().MsgBox("¿Quieres abortar el proceso en curso?",
                                                        vlm::platform::msg::YesNoCancel + vlm::platform::msg::Question,
                                                        "AutoCad:");
        Parar_Exportacion = r == vlm::platform::resp::Yes;
        return;
    }
    QDialog::keyPressEvent(e);
}

void f_Acad::reject() {
    if (!generando_) QDialog::reject();  // the requests are stopped by Esc's question, never cut off
}

vlm::cad::Opciones_Acad f_Acad::Opciones_Guardadas() {
    vlm::cad::Opciones_Acad o;
    o.chkPtos = lee("Puntos", o.chkPtos);
    o.chkNo = lee("Nombre", o.chkNo), o.ChkNu = lee("Numero", o.ChkNu), o.chkCod = lee("Codigo", o.chkCod);
    o.ChkX = lee("X", o.ChkX), o.ChkY = lee("Y", o.ChkY), o.ChkZ = lee("Z", o.ChkZ);
    o.ChkAtri = lee("Atributos", o.ChkAtri);
    o.TextX = lee("Decimales X", o.TextX), o.TextY = lee("Decimales Y", o.TextY), o.TextZ = lee("Decimales Z", o.TextZ);
    o.txtAltura = lee("Altura", o.txtAltura);
    o.CmbOrient = lee("Orientacion", o.CmbOrient);
    o.chkTria = lee("MDT", o.chkTria);
    o.chkCurv = lee("Curvado", o.chkCurv), o.chkPoli = lee("Polilineas", o.chkPoli);
    o.chkText = lee("Textos", o.chkText), o.chkBloq = lee("Bloques", o.chkBloq);
    o.chkSombrea = lee("Sin sombreados", o.chkSombrea);
    o.Chk_Capas = lee("Solo capas activas", o.Chk_Capas);
    o.chkPrefijo = lee("Prefijo", o.chkPrefijo);
    o.txtPrefijo = lee("Texto prefijo", o.txtPrefijo);
    o.Modo2D = lee("2D", o.Modo2D);
    o.Factor_Z = S_Val(lee("Deformacion Z", std::string("1")));
    if (o.Factor_Z < 1) o.Factor_Z = 1;
    return o;
}

void f_Acad::Guarda_Opciones(const vlm::cad::Opciones_Acad& o) {
    graba("Puntos", o.chkPtos);
    graba("Nombre", o.chkNo), graba("Numero", o.ChkNu), graba("Codigo", o.chkCod);
    graba("X", o.ChkX), graba("Y", o.ChkY), graba("Z", o.ChkZ);
    graba("Atributos", o.ChkAtri);
    graba("Decimales X", o.TextX), graba("Decimales Y", o.TextY), graba("Decimales Z", o.TextZ);
    graba("Altura", o.txtAltura);
    graba("Orientacion", o.CmbOrient);
    graba("MDT", o.chkTria);
    graba("Curvado", o.chkCurv), graba("Polilineas", o.chkPoli), graba("Textos", o.chkText), graba("Bloques", o.chkBloq);
    graba("Sin sombreados", o.chkSombrea);
    graba("Solo capas activas", o.Chk_Capas);
    graba("Prefijo", o.chkPrefijo);
    graba("Texto prefijo", o.txtPrefijo);
    graba("2D", o.Modo2D);
    graba("Deformacion Z", S_FM0(o.Factor_Z, 0));
}

std::string f_Acad::Programa_Dxf() { return lee("Programa DXF", std::string("librecad")); }
bool f_Acad::Abrir_Al_Terminar() { return lee("Abrir", true); }
