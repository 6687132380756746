#include "libs/Vlm4_Printer/f_Tril.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <charconv>

#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace {

constexpr const char* kPre = "MDT";
constexpr const char* kArea = "Triangulación";
constexpr const char* kPos = "Posicion Triangulacion";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// A number as typed, keeping its decimals (up to millimetres and beyond),
// with "." as separator.
std::string con_decimales(double v) {
    char b[352];  // the largest double in fixed notation fits
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 6);
    std::string t(b, r.ptr);
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

// A number read with "." as the only decimal separator.
double val_punto(const std::string& t) { return S_Val(t.substr(0, t.find(','))); }

// The text is a number (either separator) and nothing else.
bool es_numero(const std::string& t) {
    std::string u;
    for (char c : t)
        if (c != ' ') u += (c == ',') ? '.' : c;
    if (u.empty()) return false;
    double v = 0;
    const char* ini = u.c_str() + (u[0] == '+' ? 1 : 0);
    const auto r = std::from_chars(ini, u.c_str() + u.size(), v);
    return r.ec == std::errc() && r.ptr == u.c_str() + u.size();
}

void pon_color(QPushButton* b, std::int32_t c) {
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, bl = (c >> 16) & 0xFF;
    b->setStyleSheet(QString("background-color: rgb(%1,%2,%3);").arg(r).arg(g).arg(bl));
}

}  // namespace

f_Tril::f_Tril(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Cálculo del MDT - Método Clasico:"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* g = new QGridLayout;
    int fila = 0;
    auto etiqueta = [&](const char* t) {
        auto* l = new QLabel(QString::fromUtf8(t));
        g->addWidget(l, fila, 0);
        return l;
    };
    etiqueta("Distáncia máxima de los lados:");
    txtDistMax = new QLineEdit("75");
    txtDistMax->setObjectName("txtDistMax");
    txtDistMax->setToolTip(QString::fromUtf8("No se formará nigun triángulo con un lado mayor  a la distancia dada"));
    g->addWidget(txtDistMax, fila++, 1);
    etiqueta("Color triángulos:");
    cmbColorF = new QPushButton;
    cmbColorF->setObjectName("cmbColorF");
    g->addWidget(cmbColorF, fila++, 1);
    etiqueta("Puntos a triangular en capas activas:");
    TxtPuntos = new QLineEdit("0");
    TxtPuntos->setReadOnly(true);
    g->addWidget(TxtPuntos, fila++, 1);
    etiqueta("Cota máxima:");
    txtCotaMax = new QLineEdit("0");
    txtCotaMax->setReadOnly(true);
    g->addWidget(txtCotaMax, fila++, 1);
    etiqueta("Cota mínima:");
    txtCotaMin = new QLineEdit("0");
    txtCotaMin->setReadOnly(true);
    g->addWidget(txtCotaMin, fila++, 1);
    chkSinCota0 = new QCheckBox(QString::fromUtf8("No triangular puntos con Z = 0.00 (no hay)"));
    g->addWidget(chkSinCota0, fila++, 0, 1, 2);
    chkfiltrar = new QCheckBox(QString::fromUtf8("Filtrar puntos por distancia*"));
    g->addWidget(chkfiltrar, fila, 0);
    txtEqui = new QLineEdit("1.00");
    txtEqui->setEnabled(false);
    g->addWidget(txtEqui, fila++, 1);
    Label1 = new QLabel(QString::fromUtf8(
        "* Se ignorarán los puntos separados por una distancia menor o igual a la dada. Recomendado para sanear "
        "nuves de puntos densas o Lidar. "));
    Label1->setWordWrap(true);
    Label1->setEnabled(false);
    g->addWidget(Label1, fila++, 0, 1, 2);
    chkTriForm = new QCheckBox(QString::fromUtf8("Ver formacion de los triangulos"), this);
    chkTriVerZona = new QCheckBox(QString::fromUtf8("Ver zona de Triangulacion"), this);
    for (auto* c : {chkTriForm, chkTriVerZona}) {
        c->setVisible(false);
        c->setEnabled(false);
    }
    Label2 = new QLabel(QString::fromUtf8("* Solo se triangulan los puntos y líneas que estan en las capas activas."));
    Label2->setWordWrap(true);
    g->addWidget(Label2, fila++, 0, 1, 2);
    // Accept keeps the right edge; Cancel stands just left of it.
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    const char* imagenes[] = {"1031", "1030"};
    const char* textos[] = {"Cancelar", "Aceptar"};
    for (int i = 0; i < 2; ++i) {
        IcoN1[i] = new IcoN(this);
        IcoN1[i]->setObjectName(QStringLiteral("IcoN1_%1").arg(i));
        IcoN1[i]->Index1 = static_cast<std::int16_t>(i);
        IcoN1[i]->Prop(22, imagenes[i], textos[i], true);
        // The button sizes itself by its type and caption; the row keeps that size.
        IcoN1[i]->setFixedSize(IcoN1[i]->size());
        botones->addWidget(IcoN1[i]);
    }
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(botones);

    connect(chkSinCota0, &QCheckBox::clicked, this, [this] { chkSinCota0_Click(); });
    connect(chkfiltrar, &QCheckBox::toggled, this, [this](bool on) {
        txtEqui->setEnabled(on);
        Label1->setEnabled(on);
    });
    connect(txtEqui, &QLineEdit::textChanged, this, [this] { txtEqui_Change(); });
    connect(cmbColorF, &QPushButton::clicked, this, [this] { cmbColorF_Click(); });
    connect(IcoN1[1], &IcoN::Tocado, this, [this](const QString&) { Aceptar(); });
    connect(IcoN1[0], &IcoN::Tocado, this, [this](const QString&) { Cancelar(); });
    Carga();
    VLM_NOMBRA_CONTROLES("f_Tril", txtDistMax, cmbColorF, TxtPuntos, txtCotaMax, txtCotaMin, chkSinCota0, chkfiltrar,
                         txtEqui, Label1, chkTriForm, chkTriVerZona, Label2);
}

f_Tril::~f_Tril() { guarda_posicion(); }

void f_Tril::Carga() {
    try {
        vlm::platform::VentanaQt w(*this);
        R_Lee_Pos_Form(w, kPre, kPos);
        if (auto* pantalla = QGuiApplication::primaryScreen()) {
            const QRect r = pantalla->availableGeometry();
            const double tx = w.twips_por_pixel_x(), ty = w.twips_por_pixel_y();
            if (w.Top() < 0 || w.Top() + w.Height() > r.height() * ty) w.SetTop(100);
            if (w.Left() < 0 || w.Left() + w.Width() > r.width() * tx) w.SetLeft(100);
        }
    } catch (...) {
    }
    // The saved maximum side keeps its decimals: a side below 1 m is valid.
    double d = S_Val(R_Lee_un_dato_en_Win(kPre, kArea, "Distacia Maxima", std::string_view("100")));
    if (!(d > 0)) d = 100;
    txtDistMax->setText(q(con_decimales(d)));
    chkTriForm->setChecked(S_Val(R_Lee_un_dato_en_Win(kPre, kArea, "Formacion", std::string_view("1"))) != 0);
    chkTriVerZona->setChecked(S_Val(R_Lee_un_dato_en_Win(kPre, kArea, "Alineacion", std::string_view("0"))) != 0);
    A_color = std::int32_t(S_Val(R_Lee_un_dato_en_Win(kPre, kArea, "Color", std::string_view("8454016"))));
    const std::string equi = R_Lee_un_dato_en_Win(kPre, kArea, "FiltrarD", std::string_view("0"));
    txtEqui->setText(S_Val(equi) < 0 ? "0.00" : q(equi));
    A_CancelarMDT1 = false;
    Label2->setText(QString::fromUtf8(
        "Nota: Solo se triangularán los puntos que están en las capas activas\r\nDebes dasactivar los puntos y "
        "polílineas que no pertenezcan al MDT."));
    txtEqui->setToolTip(QString::fromUtf8(
        "En nubes de puntos densas puedes especificar una equidistancia\r\nque ignorará los puntos cercanos entre "
        "sí con una distancia \r\nigual o inferior a la dada.\r\nMuy recomendable para agilizar el trabajo. Ej: 1, "
        "2, 3, 5 o 10 metros"));
    Color_Boton(color_boton_);
}

void f_Tril::A_Cota_Maxima(double v) {
    cota_max_ = v;
    txtCotaMax->setText(q(S_FM0(v, 3)));
}
void f_Tril::A_Cota_Minima(double v) {
    cota_min_ = v;
    txtCotaMin->setText(q(S_FM0(v, 3)));
}
void f_Tril::A_Cota_MinSin0(double v) {
    cota_min_sin0_ = v;
    if (v == cota_min_) chkSinCota0->setEnabled(false);
}
void f_Tril::A_Ptos(double v) {
    ptos_ = v;
    TxtPuntos->setText(q(S_FM0(v, 0)));
}
void f_Tril::A_PtosZ0(double v) {
    ptos_z0_ = v;
    if (v > 0) {
        chkSinCota0->setText(q("No triangular " + S_FM0(v, 0) + " puntos con Z=0.000)"));
        chkSinCota0->setEnabled(true);
    } else {
        chkSinCota0->setText(q("No triangular puntos con Z = 0.000"));
        chkSinCota0->setEnabled(false);
    }
}

double f_Tril::A_Distac_Maxima() const {
    const double d = S_Val(R_Lee_un_dato_en_Win(kPre, kArea, "Distacia Maxima", std::string_view("100")));
    return d > 0 ? d : 100;
}
bool f_Tril::A_Ver_Formacion() const {
    return S_Val(R_Lee_un_dato_en_Win(kPre, kArea, "Formacion", std::string_view("1"))) != 0;
}
bool f_Tril::A_Suavizar() const {
    return S_Val(R_Lee_un_dato_en_Win(kPre, kArea, "Alineacion", std::string_view("0"))) != 0;
}

void f_Tril::Color_Boton(std::int32_t c) {
    color_boton_ = c;
    pon_color(cmbColorF, c);
}

void f_Tril::chkSinCota0_Click() {
    const bool minima = cota_min_sin0_ >= 0;
    QLineEdit* caja = minima ? txtCotaMin : txtCotaMax;
    if (chkSinCota0->isChecked()) {
        caja->setText(q(S_FM0(cota_min_sin0_, 3)));
        TxtPuntos->setText(q(S_FM0(ptos_ - ptos_z0_, 0)));
    } else {
        caja->setText(q(S_FM0(minima ? cota_min_ : cota_max_, 3)));
        TxtPuntos->setText(q(S_FM0(ptos_, 0)));
    }
}

void f_Tril::txtEqui_Change() {
    Label1->setText(q("* Se ignorarán los puntos separados por una distancia menor o igual a " +
                      S_FM0(val_punto(s(txtEqui->text())), 2) + " metros"));
}

void f_Tril::cmbColorF_Click() {
    c_Color c;
    c.titulo = "Color Triángulos:";
    c.NumColorPreSeleccVb = std::to_string(color_boton_);
    c.PorCapa = false;
    c.Expandircolores = false;
    c.NumColorElegiVB = color_boton_;
    c.ColorShow();
    Color_Boton(c.NumColorElegiVB);
    A_color = c.NumColorElegiVB;
}

void f_Tril::Aceptar() {
    using namespace vlm::platform;
    // Checked here, not while typing, so the box can be cleared and a side
    // below 1 m typed.
    const std::string d = s(txtDistMax->text());
    if (!es_numero(d) || !(S_Val(d) > 0)) {
        dialogos().MsgBox("La distancia máxima de los lados debe ser un número mayor que 0", msg::Exclamation,
                          "Cálculo del MDT:");
        txtDistMax->setFocus();
        return;
    }
    if (chkfiltrar->isChecked()) {
        const std::string e = s(txtEqui->text());
        if (!es_numero(e) || S_Val(e) < 0) {
            dialogos().MsgBox("La distancia de filtrado debe ser un número mayor o igual que 0", msg::Exclamation,
                              "Cálculo del MDT:");
            txtEqui->setFocus();
            return;
        }
    }
    R_Grabar_un_dato_en_Win(kPre, kArea, "Distacia Maxima", std::string_view(d));
    R_Grabar_un_dato_en_Win(kPre, kArea, "Formacion", std::string_view(chkTriForm->isChecked() ? "1" : "0"));
    R_Grabar_un_dato_en_Win(kPre, kArea, "Alineacion", std::string_view(chkTriVerZona->isChecked() ? "1" : "0"));
    R_Grabar_un_dato_en_Win(kPre, kArea, "Color", std::string_view(std::to_string(color_boton_)));
    R_Grabar_un_dato_en_Win(kPre, kArea, "FiltrarD", std::string_view(s(txtEqui->text())));
    cota_max_ = S_Val(s(txtCotaMax->text()));
    cota_min_ = S_Val(s(txtCotaMin->text()));
    A_Aceptar = true;
    A_CancelarMDT1 = false;
    if (isVisible()) accept();
    hide();
}

void f_Tril::Cancelar() {
    A_CancelarMDT1 = true;
    A_Aceptar = false;
    if (isVisible()) reject();
    hide();
}

void f_Tril::closeEvent(QCloseEvent* e) {
    A_CancelarMDT1 = true;
    A_Aceptar = false;
    guarda_posicion();
    QDialog::closeEvent(e);
}

void f_Tril::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Escape:
            Cancelar();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Aceptar();
            return;
        case Qt::Key_Space:
            if (!qobject_cast<QLineEdit*>(focusWidget())) {
                Aceptar();
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(e);
}

void f_Tril::guarda_posicion() {
    if (posicion_guardada_) return;
    posicion_guardada_ = true;
    try {
        vlm::platform::VentanaQt w(*this);
        R_Graba_Pos_Form(w, kPre, kPos);
    } catch (...) {
    }
}
