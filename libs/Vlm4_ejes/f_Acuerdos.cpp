/*
 * Lets the user choose the curve type, radius, length, label settings and parallel offsets for an
 * alignment. The constructor builds the controls and places the window; a_Seleccion then loads the
 * values, refreshes the controls and runs the dialog. User clicks go through Refresca, which
 * enables what the chosen type and option can use. Aceptar checks the boxes with Valida and copies
 * them to the public fields, which the caller reads after the dialog closes. done stores the
 * position and choices for the next opening.
 */
#include "libs/Vlm4_ejes/f_Acuerdos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include "common/registro.h"
#include "libs/Vlm4_ejes/botones.h"
#include "common/texto.h"
#include "libs/Vlm4_ejes/m_ejes.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::ejes {

namespace {

// Positions are stored in twips, 1440 to the inch, which makes 15 per pixel at 96 dots per inch: x
// = 200 is saved as 3000.
constexpr int kTwipsPorPixel = 15;
constexpr const char* kVarios = "*VARIOS*";

std::string lee(const char* area, const char* clave, const char* defecto) {
    return R_Lee_un_dato_en_Win("Velmora", area, clave, defecto);
}

// done writes "True" and "False"; any text other than these three forms counts as false, and case
// matters.
bool cierto(const std::string& t) { return t == "True" || t == "-1" || t == "1"; }

// A whole number without decimals, else two.
QString corto(double v) { return QString::fromStdString(S_FM0(v, v == std::floor(v) ? 0 : 2)); }

// A box read whole, as Valida checked it; "*VARIOS*" and no number read 0.
double numero(const QLineEdit* t) { return Numero_Tecleado(t->text().toStdString()).value_or(0); }

}  // namespace

f_Acuerdos::f_Acuerdos() {
    setObjectName("f_Acuerdos");
    setWindowTitle("Alineaciones");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto linea = [](QWidget* padre, const char* nombre, const char* texto) {
        auto* t = new QLineEdit(texto, padre);
        t->setObjectName(nombre);
        return t;
    };
    Frame1 = new QGroupBox("Tipo:", this);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName("Combo1");
    // Sends the combo's events through eventFilter, which drops its keystrokes.
    Combo1->installEventFilter(this);
    (new QVBoxLayout(Frame1))->addWidget(Combo1);
    Frame2 = new QGroupBox("Valores del Radio y Longitud:", this);
    auto* v2 = new QVBoxLayout(Frame2);
    const char* opciones[2] = {"Máximos recomendados", "Por defecto"};
    for (int k = 0; k < 2; ++k) {
        Option2[k] = new QRadioButton(QString::fromUtf8(opciones[k]), Frame2);
        Option2[k]->setObjectName(QString("Option2_%1").arg(k));
        v2->addWidget(Option2[k]);
        // clicked() fires for the user's clicks but not for setChecked(), so code that sets these
        // buttons must call Refresca itself.
        connect(Option2[k], &QRadioButton::clicked, this, [this] { Refresca(); });
    }
    Frame3 = new QGroupBox(Frame2);
    Frame3->setFlat(true);
    auto* g3 = new QGridLayout(Frame3);
    Label1[0] = new QLabel("Radio", Frame3);
    Label1[1] = new QLabel("Longitud Espiral", Frame3);
    Text2 = linea(Frame3, "Text2", "200");
    Text1 = linea(Frame3, "Text1", "200");
    Text4 = linea(Frame3, "Text4", "");
    g3->addWidget(Label1[0], 0, 0);
    g3->addWidget(Text2, 0, 1);
    g3->addWidget(Text4, 0, 1);  // in the place of the clothoids' radius
    g3->addWidget(Label1[1], 1, 0);
    g3->addWidget(Text1, 1, 1);
    v2->addWidget(Frame3);
    Frame4 = new QGroupBox("Opciones:", this);
    auto* g4 = new QGridLayout(Frame4);
    Label2 = new QLabel(QString::fromUtf8("Intérvalo entre PK"), Frame4);
    txtpk = linea(Frame4, "txtpk", "20");
    Label3 = new QLabel(QString::fromUtf8("Altura rotulación"), Frame4);
    Text3 = linea(Frame4, "Text3", "0.2");
    g4->addWidget(Label2, 0, 0);
    g4->addWidget(txtpk, 0, 1);
    g4->addWidget(Label3, 1, 0);
    g4->addWidget(Text3, 1, 1);
    Frame5 = new QGroupBox("Desplazada paralela", this);
    auto* g5 = new QGridLayout(Frame5);
    Check1[0] = new QCheckBox("A la zquierda", Frame5);
    Check1[1] = new QCheckBox("A la derecha", Frame5);
    txtIz = linea(Frame5, "txtIz", "3");
    TxtDc = linea(Frame5, "TxtDc", "3");
    for (int k = 0; k < 2; ++k) {
        Check1[k]->setObjectName(QString("Check1_%1").arg(k));
        g5->addWidget(Check1[k], k, 0);
        connect(Check1[k], &QCheckBox::clicked, this, [this] { Refresca(); });
    }
    g5->addWidget(txtIz, 0, 1);
    g5->addWidget(TxtDc, 1, 1);
    auto* cmdAceptar = Boton_Eje(this, "cmdAceptar", "Aceptar", true);
    auto* cmdCancelar = Boton_Eje(this, "cmdCancelar", "Cancelar", false);
    // activated() is emitted for a user's choice only, so filling the list in a_Seleccion does not
    // trigger a refresh halfway through.
    connect(Combo1, &QComboBox::activated, this, [this] { Refresca(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (!Valida()) return;
        // Cleared first so that just the figures of the chosen type can be non-zero. Zero tells
        // the caller to keep its own value, which is how "*VARIOS*" and non-positive entries come
        // out.
        Radio = Longitud = RadioC = 0;
        const std::string t = Combo1->currentText().toStdString();
        if (t == "Clotoides") {
            Tipo = 0;
            // The boxes are read whichever option is selected; Opcion tells the caller whether to
            // use them.
            if (numero(Text1) > 0) Longitud = numero(Text1);
            if (numero(Text2) > 0) Radio = numero(Text2);
        } else if (t == "Circulares") {
            Tipo = 1;
            if (numero(Text4) > 0) RadioC = numero(Text4);
        } else {
            Tipo = 2;
        }
        // A zero or negative entry leaves the value a_Seleccion put in the field.
        if (numero(txtpk) > 0) Intervalo = numero(txtpk);
        if (numero(Text3) > 0) Altura = numero(Text3);
        Aceptado = true;
        // accept() runs done before it returns, so the result fields are filled before this point.
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Tipo = -1;
        // Must come before reject(), which calls done straight away.
        guardar_ = false;  // a cancel keeps the choices remembered before
        reject();
    });
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame4),
                       static_cast<QWidget*>(Frame5)})
        todo->addWidget(w);
    todo->addLayout(botones);
    // The place stored is the frame's: set through the window's placement,
    // which frames a window not yet shown as it will be.
    vlm::platform::VentanaQt lugar(*this);
    // Without a stored position the window opens at 2000, 2000.
    lugar.SetLeft(S_Val(lee("Alineaciones", "Lef", "2000")));
    lugar.SetTop(S_Val(lee("Alineaciones", "Rur", "2000")));
    txtIz->setEnabled(numero(txtIz) > 0);
    TxtDc->setEnabled(numero(TxtDc) > 0);
    VLM_NOMBRA_CONTROLES("f_Acuerdos", Frame1, Frame2, Frame3, Frame4, Frame5, Combo1, Text2, Text1, Text4, txtpk,
                         Text3, Label1, Label2, Label3, txtIz, TxtDc);
}

// Loads the controls and blocks until the window closes. The type codes differ by direction:
// clothoids come in as 3 but go out as 0, and no curves is 2 both ways.
void f_Acuerdos::a_Seleccion(std::int32_t Tipo1, std::int32_t Opciones1, double PK, double Altura1) {
    // Stays -1 unless Aceptar replaces it, so closing the window any other way reads as cancelled.
    Tipo = -1;
    Combo1->clear();
    if (Tipo1 == 2) {
        Combo1->addItem("Sin acuerdos");
    } else {
        // These texts are also keys: Refresca, Valida and the Aceptar handler compare against
        // them, and done stores the current one to be looked up here next time. Changing one means
        // changing them all.
        Combo1->addItems({"Clotoides", "Circulares", "Sin acuerdos"});
        const std::string t = Tipo1 == 1 ? "Circulares" : Tipo1 == 3 ? "Clotoides" : lee("Alineaciones", "Tipo", "Clotoides");
        const int i = Combo1->findText(QString::fromStdString(t));
        // A stored text that is not in the list falls back to the first entry, "Clotoides".
        Combo1->setCurrentIndex(i < 0 ? 0 : i);
    }
    const bool sin = Combo1->currentText() == "Sin acuerdos";
    txtpk->setText(sin ? QString::fromStdString(vlm::texto_de(PK)) : corto(PK));
    Text3->setText(sin ? QString::fromStdString(vlm::texto_de(Altura1)) : corto(Altura1));
    // Start values for the result fields, kept when the boxes give nothing positive.
    Intervalo = PK;
    Altura = Altura1;
    if (!sin) {
        // The argument decides only when neither stored flag below is true.
        Option2[Opciones1 == 1 ? 1 : 0]->setChecked(true);
        Opcion = Opciones1 == 1 ? 1 : 0;
        // The option used last comes back.
        if (cierto(lee("Alineaciones", "Valores2", "False"))) Option2[1]->setChecked(true);
        // Checked last, so it wins if both flags are true. Its default is "True", so with nothing
        // stored the window opens on the recommended maximums even if Opciones1 is 1.
        if (cierto(lee("Alineaciones", "Valores1", "True"))) Option2[0]->setChecked(true);
    }
    // Needed because none of the changes above emits the signals that lead to Refresca; it also
    // applies the offset ticks the caller set beforehand.
    Refresca();
    exec();
}

// Brings the controls into line with the type and option and keeps Opcion in step with the
// buttons. Without curves the radius group is disabled and Opcion is left as it was.
void f_Acuerdos::Refresca() {
    const QString t = Combo1->currentText();
    if (t == "Sin acuerdos") {
        for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Option2[0]),
                           static_cast<QWidget*>(Option2[1]), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text1),
                           static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1])})
            w->setEnabled(false);
        Text4->hide();
    } else {
        const bool clo = t == "Clotoides";
        for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Option2[0]),
                           static_cast<QWidget*>(Option2[1])})
            w->setEnabled(true);
        // Text4 and Text2 share one grid cell, so exactly one of them may be visible: Text4 for
        // circular curves, Text2 for clothoids.
        Text4->setVisible(!clo);
        Text2->setVisible(clo);
        Text1->setVisible(clo);
        Label1[1]->setVisible(clo);
        // The figures can be typed only under the second option; under the first they stay visible
        // but disabled.
        const bool dados = Option2[1]->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text4),
                           static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1])})
            w->setEnabled(dados);
        Opcion = dados ? 1 : 0;
    }
    // The offsets follow their boxes in every mode.
    txtIz->setEnabled(Check1[0]->isChecked());
    TxtDc->setEnabled(Check1[1]->isChecked());
}

// The boxes that will be read hold numbers (or "*VARIOS*", which keeps
// each vertex's own).
bool f_Acuerdos::Valida() {
    // The interval and the height are checked for every type. Radius and length boxes join only
    // when the second option is selected and the type uses them, so leftover text in a disabled
    // box cannot block Aceptar.
    std::vector<QLineEdit*> cajas{txtpk, Text3};
    const QString t = Combo1->currentText();
    if (Option2[1]->isChecked() && t == "Clotoides") cajas.insert(cajas.end(), {Text2, Text1});
    if (Option2[1]->isChecked() && t == "Circulares") cajas.push_back(Text4);
    for (int k = 0; k < 2; ++k)
        if (Check1[k]->isChecked()) cajas.push_back(k ? TxtDc : txtIz);
    // Stops at the first bad box, puts the focus there and returns false, which keeps the window
    // open for correction.
    for (QLineEdit* c : cajas) {
        const std::string s = c->text().toStdString();
        if (vlm::Trim(s) == kVarios || Numero_Tecleado(s)) continue;
        vlm::platform::dialogos().MsgBox("Valor mal escrito: " + s, vlm::platform::msg::Information, "Alineaciones");
        c->setFocus();
        return false;
    }
    return true;
}

// Returning true ends the event's handling, so while the combo has the focus it also swallows Tab,
// Enter and Escape. Other events go on to QDialog.
bool f_Acuerdos::eventFilter(QObject* o, QEvent* e) {
    // The type is chosen from the list: keys typed into it are discarded.
    if (o == Combo1 && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) return true;
    return QDialog::eventFilter(o, e);
}

// accept(), reject() and closing the window all end here. Only the Cancelar button clears guardar_
// beforehand, so closing the window from its title bar does not discard the choices the way that
// button does.
void f_Acuerdos::done(int r) {
    if (guardar_) {
        // Cleared so that a second call does not store everything again.
        guardar_ = false;
        // For a top-level window x() and y() include the frame, matching the placement restored in
        // the constructor.
        R_Grabar_un_dato_en_Win("Velmora", "Alineaciones", "Rur", std::to_string(y() * kTwipsPorPixel));
        R_Grabar_un_dato_en_Win("Velmora", "Alineaciones", "Lef", std::to_string(x() * kTwipsPorPixel));
        R_Grabar_un_dato_en_Win("Velmora", "Alineaciones", "Tipo", Combo1->currentText().toStdString());
        R_Grabar_un_dato_en_Win("Velmora", "Alineaciones", "Valores1", Option2[0]->isChecked() ? "True" : "False");
        R_Grabar_un_dato_en_Win("Velmora", "Alineaciones", "Valores2", Option2[1]->isChecked() ? "True" : "False");
    }
    QDialog::done(r);
}

}  // namespace vlm::ejes
