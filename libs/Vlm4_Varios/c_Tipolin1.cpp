/*
 * Runs a small modal window that picks one of five line styles and carries a weight along. Tipolin
 * puts the caller's values into the window, runs it, and copies the choice back when A_Haz is
 * true. The checked radio buttons are the state itself: the setters check a button and the getters
 * look for the checked one. Single clicks, double clicks and both buttons end in the same accept
 * or reject path, which passes through done(), where the window's place is saved.
 */
#include "libs/Vlm4_Varios/c_Tipolin1.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "common/errores.h"
#include "common/registro.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::varios {

namespace {

const char* const kCaption = "Tipo de Linea:";
const char* const kPrefijo = "Tipo de líneas: ";

// A sample line drawn in a style (0 solid .. 4 dash-dot-dot) or a width.
QPixmap muestra(int estilo, int ancho) {
    QPixmap p(90, 14);
    // A new pixmap starts with undefined contents, so it is cleared before the line is drawn.
    // estilo indexes the table unchecked and must be 0 to 4.
    p.fill(Qt::transparent);
    QPainter g(&p);
    static const Qt::PenStyle estilos[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                           Qt::DashDotDotLine};
    QPen pen(Qt::black, ancho);
    pen.setStyle(estilos[estilo]);
    g.setPen(pen);
    g.drawLine(2, 7, 88, 7);
    return p;
}

// The parameter type accepts an array of exactly five buttons. With none checked the answer is 0,
// the same as for the first button.
int indice_marcado(QRadioButton* const (&o)[5]) {
    for (int i = 0; i < 5; ++i)
        if (o[i]->isChecked()) return i;
    return 0;
}

}  // namespace

f_tipolin::f_tipolin() {
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    fraEstilo = new QGroupBox("Estilo", this);
    auto* ge = new QGridLayout(fraEstilo);
    fraGrosor = new QGroupBox("Grosor", this);
    auto* gg = new QGridLayout(fraGrosor);
    for (int i = 0; i < 5; ++i) {
        // Radio buttons exclude each other within one parent, so giving each set its own frame
        // keeps style and weight independent.
        optEstilo[i] = new QRadioButton(fraEstilo);
        optEstilo[i]->setObjectName(QString("optEstilo%1").arg(i));
        LabTipoL[i] = new QLabel(fraEstilo);
        LabTipoL[i]->setObjectName(QString("LabTipoL%1").arg(i));
        LabTipoL[i]->setPixmap(muestra(i, 1));
        ge->addWidget(optEstilo[i], i, 0);
        ge->addWidget(LabTipoL[i], i, 1);
        // A QLabel has no clicked signal, so the filter on this dialog catches presses on the
        // sample; the option shares it for the double click.
        optEstilo[i]->installEventFilter(this);
        LabTipoL[i]->installEventFilter(this);
        optGrosor[i] = new QRadioButton(fraGrosor);
        auto* l = new QLabel(fraGrosor);
        // The sample is one pixel wider than the weight's index: weight 0 is drawn 1 wide, weight
        // 4 is drawn 5 wide.
        l->setPixmap(muestra(0, i + 1));
        gg->addWidget(optGrosor[i], i, 0);
        gg->addWidget(l, i, 1);
        // A weight above 0 goes with the solid style.
        connect(optGrosor[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && i != 0) optEstilo[0]->setChecked(true);
        });
    }
    // Hidden buttons still keep their checked state, so the weight can be set and read back.
    fraGrosor->hide();
    cmdCancelar = new QPushButton("Cancelar", this);
    cmdAceptar = new QPushButton("Aceptar", this);
    // Without this, Enter in the dialog would press one of the two buttons.
    cmdCancelar->setAutoDefault(false);
    cmdAceptar->setAutoDefault(false);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        A_Haz = false;
        reject();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAceptar);
    auto* todo = new QVBoxLayout(this);
    auto* marcos = new QHBoxLayout;
    marcos->addWidget(fraEstilo);
    marcos->addWidget(fraGrosor);
    todo->addLayout(marcos);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);
    optEstilo[0]->setChecked(true);
    optGrosor[0]->setChecked(true);
    vlm::platform::VentanaQt v(*this);
    // done() saves under the same prefix and caption; change them in both places or the stored
    // place is not found.
    R_Lee_tamaño_y_pos_Obj_en_Win(v, kPrefijo, kCaption, 200, 500, 2350, 3180);
    VLM_NOMBRA_CONTROLES("f_tipolin", fraEstilo, fraGrosor, cmdCancelar, cmdAceptar);
}

f_tipolin::~f_tipolin() = default;

std::int16_t f_tipolin::A_Tipolin() const { return static_cast<std::int16_t>(indice_marcado(optEstilo)); }

void f_tipolin::A_Tipolin(std::int16_t estilo) { optEstilo[estilo < 0 || estilo > 4 ? 0 : estilo]->setChecked(true); }

float f_tipolin::A_Crosor() const { return static_cast<float>(indice_marcado(optGrosor)); }

void f_tipolin::A_Crosor(float grosor) {
    // The range is tested before rounding, and in this negated form so that NaN also gives 0. Thus
    // 2.5 selects 2, 3.5 selects 4, and 4.2 selects 0.
    const int g = !(grosor >= 0 && grosor <= 4) ? 0 : static_cast<int>(std::nearbyint(grosor));
    optGrosor[g]->setChecked(true);
}

void f_tipolin::Aceptar() {
    A_Haz = true;
    accept();
}

bool f_tipolin::eventFilter(QObject* o, QEvent* e) {
    const bool pulsa = e->type() == QEvent::MouseButtonPress, doble = e->type() == QEvent::MouseButtonDblClick;
    if (pulsa || doble) {
        for (int i = 0; i < 5; ++i) {
            if (o != LabTipoL[i] && o != optEstilo[i]) continue;
            // A click on a sample selects its style; a double click accepts it.
            optEstilo[i]->setChecked(true);
            if (doble) {
                Aceptar();
                return true;
            }
            // A press on the sample is consumed here; a press on the option goes on to the button,
            // which handles it itself.
            return o == LabTipoL[i];
        }
    }
    return QDialog::eventFilter(o, e);
}

void f_tipolin::done(int r) {
    // Accepting and rejecting both arrive here. The place is saved once, before QDialog::done
    // hides the window.
    if (!guardado_) {
        guardado_ = true;
        vlm::platform::VentanaQt v(*this);
        R_Graba_tamaño_y_pos_Obj_en_Win(v, kPrefijo, kCaption);
    }
    QDialog::done(r);
}

void c_Tipolin1::Tipolin(std::int16_t& estilo, float& grosor, bool& CAMBIA) {
    // The entry values are kept because the comparison after the catch needs them once the
    // references may have been overwritten.
    const std::int16_t estilo0 = estilo;
    const float grosor0 = grosor;
    try {
        auto f = std::make_unique<f_tipolin>();
        // The weight first: a weight above 0 selects style 0, and the style
        // set afterwards replaces it.
        f->A_Crosor(grosor);
        f->A_Tipolin(estilo);
        f->exec();
        if (f->A_Haz) {
            grosor = f->A_Crosor();
            estilo = f->A_Tipolin();
        }
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        ErrBox_Fuente("*Tipolin - Error nº " + std::to_string(e.numero) + ":" + e.descripcion, "Vlm4_Varios");
    }
    if (grosor != grosor0 || estilo != estilo0) CAMBIA = true;
}

}  // namespace vlm::varios
