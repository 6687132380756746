/*
 * Converts the curve code of an alignment vertex to and from its type and sizes, and runs the
 * dialog that edits one such curve. Lee_Codigo_Vertice and Codigo_Vertice do the conversion; the
 * dialog calls neither and opens with its boxes empty. In the dialog the radio buttons drive Mira,
 * which keeps the type that Valida then goes by, and every way of closing ends in done, where the
 * window's place is stored.
 */
#include "libs/Vlm4_ejes/f_Radio.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/registro.h"
#include "libs/Vlm4_ejes/botones.h"
#include "common/texto.h"
#include "libs/Vlm4_ejes/m_ejes.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::ejes {

namespace {

// Windows counts 1440 twips to the inch, so at 96 pixels to the inch one pixel is 15 twips.
constexpr int kTwipsPorPixel = 15;

// The number after a label at position p.
double tras(const std::string& t, std::size_t p) { return S_Val(std::string_view(t).substr(p + 2)); }

}  // namespace

// The order of the labels picks the type: "R=250" gives type 1 with RadC 250, "R=250 L=60" gives
// type 2 with Rad1 250 and Longitud1 60, and a length written ahead of the radius gives type 1
// with both RadC and Longitud1 filled.
Curva_Vertice Lee_Codigo_Vertice(const std::string& Cod, Curva_Vertice c) {
    const std::size_t i = Cod.find("R="), j = Cod.find("L=");
    // Without a radius there is no curve, even if a length is present; the sizes passed in c go
    // back unchanged.
    if (i == std::string::npos) {
        c.Tipo = 0;
        return c;
    }
    if (j == std::string::npos) {
        c.RadC = tras(Cod, i);
        c.Tipo = 1;
    } else if (j < i) {
        c.Longitud1 = tras(Cod, j);
        c.RadC = tras(Cod, i);
        c.Tipo = 1;
    } else {
        c.Rad1 = tras(Cod, i);
        c.Longitud1 = tras(Cod, j);
        c.Tipo = 2;
    }
    return c;
}

// Any type other than 0 or 1 is written as clothoids: type 2 with radius 250 and length 60 gives
// "R=250.000 L=60.000". The length is written even when it is 0, so the code still reads back as
// type 2.
std::string Codigo_Vertice(std::int32_t Tipo, double radio, double longitud) {
    if (radio == 0 || Tipo == 0) return {};
    if (Tipo == 1) return "R=" + S_FM0(radio, 3);
    return "R=" + S_FM0(radio, 3) + " L=" + S_FM0(longitud, 3);
}

f_Radio::f_Radio() {
    setObjectName("f_Radio");
    setWindowTitle(QString::fromUtf8("Editor de vértices"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Frame2 = new QGroupBox("Tipo de acuerdo:", this);
    auto* tipos = new QVBoxLayout(Frame2);
    const char* nombres[3] = {"Clotoide ", "Circular", "Sin acuerdo"};
    for (int k = 0; k < 3; ++k) {
        Option2[k] = new QRadioButton(nombres[k], Frame2);
        Option2[k]->setObjectName(QString("Option2_%1").arg(k));
        tipos->addWidget(Option2[k]);
        // The button that is released emits toggled too; testing on makes Mira run just for the
        // one now selected.
        connect(Option2[k], &QRadioButton::toggled, this, [this](bool on) {
            if (on) Mira();
        });
    }
    auto caja = [this](QGroupBox*& marco, const char* nombre) {
        marco = new QGroupBox(this);
        marco->setObjectName(nombre);
        return new QGridLayout(marco);
    };
    auto linea = [this](const char* nombre) {
        auto* t = new QLineEdit(this);
        t->setObjectName(nombre);
        return t;
    };
    auto* clo = caja(FraClo, "FraClo");
    Label1[0] = new QLabel("Radio", FraClo);
    Label1[1] = new QLabel("Longitud Espiral", FraClo);
    Text2 = linea("Text2");
    Text1 = linea("Text1");
    clo->addWidget(Label1[0], 0, 0);
    clo->addWidget(Text2, 0, 1);
    clo->addWidget(Label1[1], 1, 0);
    clo->addWidget(Text1, 1, 1);
    auto* cir = caja(FraCir, "FraCir");
    Label1[2] = new QLabel("Radio", FraCir);
    Text4 = linea("Text4");
    cir->addWidget(Label1[2], 0, 0);
    cir->addWidget(Text4, 0, 1);
    auto* cmdAceptar = Boton_Eje(this, "cmdAceptar", "Aceptar", true);
    auto* cmdCancelar = Boton_Eje(this, "cmdCancelar", "Cancelar", false);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (!Valida()) return;
        Aceptado = true;
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Aceptado = false;
        guardado_ = true;  // a cancel keeps the place it opened at
        reject();
    });
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAceptar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Frame2);
    todo->addWidget(FraClo);
    todo->addWidget(FraCir);
    todo->addLayout(botones);
    // Daz1 is the top and Lef1 the left, both in twips, and done writes them back under the same
    // names.
    const double daz = S_Val(R_Lee_un_dato_en_Win("Velmora", "Alineaciones", "Daz1", "2000"));
    const double izq = S_Val(R_Lee_un_dato_en_Win("Velmora", "Alineaciones", "Lef1", "2000"));
    // The place stored is the frame's: set through the window's placement,
    // which frames a window not yet shown as it will be.
    vlm::platform::VentanaQt lugar(*this);
    lugar.SetLeft(izq);
    lugar.SetTop(daz);
    // Checking the option runs Mira, which touches the frames, boxes and labels, so it has to wait
    // until all of them exist.
    Option2[0]->setChecked(true);
    Mira();
    VLM_NOMBRA_CONTROLES("f_Radio", Frame2, FraClo, FraCir, Label1, Text2, Text1, Text4);
}

// Everything is switched off first, then the controls of the chosen type are switched on. In Qt a
// child disabled on its own stays disabled when its frame is enabled, so the boxes and labels must
// be named one by one.
void f_Radio::Mira() {
    for (QWidget* w : {static_cast<QWidget*>(FraClo), static_cast<QWidget*>(FraCir), static_cast<QWidget*>(Text1),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text4)})
        w->setEnabled(false);
    for (QLabel* l : Label1) l->setEnabled(false);
    if (Option2[0]->isChecked()) {
        for (QWidget* w : {static_cast<QWidget*>(FraClo), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text1),
                           static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1])})
            w->setEnabled(true);
        Tipo = 2;
    } else if (Option2[1]->isChecked()) {
        for (QWidget* w : {static_cast<QWidget*>(FraCir), static_cast<QWidget*>(Text4), static_cast<QWidget*>(Label1[2])})
            w->setEnabled(true);
        Tipo = 1;
    } else {
        Tipo = 0;
    }
}

// The boxes of the type chosen must hold numbers, not below 0.
bool f_Radio::Valida() {
    // Type 0 leaves the list empty and passes at once. The boxes of the type not chosen are not
    // read, so bad text left in them does not block Aceptar.
    std::vector<QLineEdit*> cajas;
    if (Tipo == 2) cajas = {Text2, Text1};
    else if (Tipo == 1) cajas = {Text4};
    for (QLineEdit* c : cajas) {
        // Zero is accepted here; Codigo_Vertice turns a radius of 0 into the empty code.
        const auto v = Numero_Tecleado(c->text().toStdString());
        if (!v || *v < 0) {
            vlm::platform::dialogos().MsgBox("El valor \"" + c->text().toStdString() + "\" no es un número válido",
                                             vlm::platform::msg::Critical, "Editor de vértices");
            c->setFocus();
            return false;
        }
    }
    return true;
}

// The flag limits the writing to once per dialog, and Cancelar sets it beforehand so that nothing
// is written. Qt gives the position in pixels: a window at y = 133 is stored as 1995.
void f_Radio::done(int r) {
    if (!guardado_) {
        guardado_ = true;
        R_Grabar_un_dato_en_Win("Velmora", "Alineaciones", "Daz1", std::to_string(y() * kTwipsPorPixel));
        R_Grabar_un_dato_en_Win("Velmora", "Alineaciones", "Lef1", std::to_string(x() * kTwipsPorPixel));
    }
    QDialog::done(r);
}

}  // namespace vlm::ejes
