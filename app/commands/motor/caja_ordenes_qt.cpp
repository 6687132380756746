/*
 * Lays out the command strip and filters the keys of its entry box before the line edit sees them.
 * A command's prompt arrives through the Comando_Enciende callback that Instala sets, which shows
 * the strip. From then on each text change refreshes the read-out, and Enter sends the text either
 * to a pending number prompt or to Acepta_Entrada. The callbacks hold a pointer to the strip, so
 * the installed one has to withdraw them when it is destroyed.
 */
#include "app/commands/motor/caja_ordenes_qt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/pregunta_numero.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/servicios/ordenes.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/teclas/teclas.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::ordenes {

namespace {
// The strip whose callbacks are in force; a later Instala on another strip takes over by
// overwriting them.
CajaOrdenes* instalada = nullptr;
constexpr const char* kPaso_Anula = "caja de órdenes";
}

CajaOrdenes::CajaOrdenes(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    ImgCmd = new QLabel(this);
    ImgCmd->setScaledContents(true);
    LabSts = new QLabel(QStringLiteral("Orden:"), this);
    LabSts->setStyleSheet("color: white; background: black; font-weight: bold;");
    txtSts = new QLineEdit(this);
    txtSts->setStyleSheet("color: white; background: black; font-weight: bold;");
    LabelR = new QLabel(this);
    LabelR->setStyleSheet("color: black; background: rgb(192,192,192);");
    ImgCmd->setGeometry(0, 0, px(360), px(360));
    LabSts->move(px(450), px(60));
    txtSts->setGeometry(0, px(60), px(4290), px(345));
    LabelR->move(0, px(60));
    txtSts->installEventFilter(this);
    connect(txtSts, &QLineEdit::textChanged, this, [this] { cambio(); });
    hide();
    VLM_NOMBRA_CONTROLES("picSts", ImgCmd, LabSts, txtSts, LabelR);
}

CajaOrdenes::~CajaOrdenes() {
    // Both callbacks capture this and would dangle if left. A strip that has been replaced must
    // not touch them, since they now belong to its successor.
    if (instalada == this) {
        instalada = nullptr;
        servicios_caja().Comando_Enciende = nullptr;
        servicio_ordenes().Anula_Pasos.erase(kPaso_Anula);
    }
}

int CajaOrdenes::px(double twips) const { return vlm::sis::pixeles(this, twips); }

void CajaOrdenes::Instala() {
    instalada = this;
    servicios_caja().Comando_Enciende = [this](const std::string& p) { Comando_Enciende(p); };
    // A command that ends takes its prompt away (a zoom or pan mode ending
    // under a running command leaves it).
    servicio_ordenes().Anula_Pasos[kPaso_Anula] = [this](int caso, bool) {
        if (caso != 1 && caso != 2 && instalada == this) {
            txtSts->clear();
            hide();
        }
    };
}

void CajaOrdenes::Comando_Enciende(const std::string& prompt) {
    show();
    // The main window's key preview goes off with the strip: its owner
    // listens to the strip being shown.
    LabSts->setText(QString::fromStdString(prompt));
    // The order matters: the label takes the width of the new prompt first, then the box is placed
    // at its right edge and the read-out at the box's.
    LabSts->adjustSize();
    const std::string& icono = interaccion().Icono_Actual;
    ImgCmd->setPixmap(icono.empty() ? QPixmap() : QPixmap(QString::fromStdString(icono)));
    txtSts->move(LabSts->x() + LabSts->width(), txtSts->y());
    LabelR->move(txtSts->x() + txtSts->width(), LabelR->y());
    LabSts->resize(LabSts->width(), px(300));
}

// For an empty box the outputs and the old read-out stay as they were. Malformed text still gets a
// read-out, because the form is checked only on Enter.
bool CajaOrdenes::Calcula(double& primero, double& segundo, std::string& tipo) {
    std::string t = txtSts->text().toStdString();
    if (t.empty()) return false;
    Entrada e = Evalua_Entrada(t);
    LabelR->setText(QString::fromStdString(Lectura_Entrada(e)));
    LabelR->adjustSize();
    primero = e.primero;
    segundo = e.segundo;
    tipo = e.tipo;
    return true;
}

void CajaOrdenes::cambio() {
    QString t = txtSts->text();
    // A lone "@" holds no number yet, so the read-out is left alone.
    if (t.isEmpty() || t == "@") {
        txtSts->setCursorPosition(t.size());
        return;
    }
    double a, b;
    std::string k;
    Calcula(a, b, k);
}

// Returning true swallows the key, returning false lets the line edit handle it.
bool CajaOrdenes::eventFilter(QObject* o, QEvent* e) {
    if (o != txtSts || e->type() != QEvent::KeyPress) return QFrame::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    vlm::platform::Tecla t = vlm::platform::Tecla_de(*k);
    auto& s = servicios_caja();
    // Esc undoes one thing per press: a pending number prompt, else a started window selection,
    // else the command. The empty branch is deliberate in effect, as the call in its condition has
    // already done the work.
    if (t.codigo == vlm::platform::vk::Esc) {
        // The first corner of a window selection goes first, as Esc in the
        // window drops it: the command waiting for the selection stays.
        if (Numero_Pendiente()) Cancela_Numero();
        else if (Ventana_Seleccion_Suelta()) {
        } else if (s.Orden_Anula) s.Orden_Anula(0);
        return true;
    }
    if (t.codigo == vlm::platform::vk::Intro) {
        std::string texto = txtSts->text().toStdString();
        if (Numero_Pendiente()) {
            // The number prompt's answer, not a point.
            if (Responde_Numero(texto)) txtSts->clear();
        } else if (!texto.empty()) {
            double a, b;
            std::string tipo;
            Calcula(a, b, tipo);
            // The box is emptied only when the entry is taken; a refused one stays for correction.
            if (Acepta_Entrada(texto)) txtSts->clear();
        }
        return true;
    }
    if (t.codigo == 86 || t.codigo == 22) {
        // Recall of the last entry (V, whatever the shift state).
        const std::string& u = Ultima_Entrada();
        // Cuts the 8 characters of "Orden:  ", so "Orden:  5,3" puts "5,3" in the box. The size
        // test covers the time before the first entry, when substr(8) on an empty string would
        // throw.
        txtSts->setText(QString::fromStdString(u.size() > 8 ? u.substr(8) : std::string()));
        return true;
    }
    if (t.codigo == vlm::platform::vk::Retroceso || t.codigo == vlm::platform::vk::Suprimir ||
        (t.codigo >= vlm::platform::vk::Fin && t.codigo <= vlm::platform::vk::Abajo))
        return false;  // editing keys
    QString c = k->text();
    if (c.size() != 1) return true;
    QChar ch = c.at(0);
    // The letter A switches the entry between absolute and relative wherever the cursor is: "5,3"
    // becomes "@5,3", and a second press takes the "@" off again.
    if (ch == 'a' || ch == 'A') {
        QString x = txtSts->text();
        if (x.isEmpty()) x = "@";
        else if (!x.startsWith('@')) x = "@" + x;
        else x = x.mid(1);
        txtSts->setText(x);
        txtSts->setCursorPosition(x.size());
        return true;
    }
    // Filters single characters only; "1,2,3" can be typed and is refused on Enter.
    if (ch.isDigit() || QStringLiteral(" ,-.<@").contains(ch)) return false;
    return true;  // any other character is cancelled
}

}  // namespace vlm::ordenes
