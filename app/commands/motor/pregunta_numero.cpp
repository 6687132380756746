/*
 * Keeps one callback waiting for a typed number and hands it either that number or a cancelled
 * answer. A_Imput_Numero_R1 fills the strip and stores the callback; Responde_Numero or
 * Cancela_Numero later takes it out and calls it. They share the single `pendiente`, so opening a
 * prompt first ends the one before. The calculator does not touch that state: it only launches a
 * process.
 */
#include "app/commands/motor/pregunta_numero.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>

#include "app/commands/motor/caja_ordenes_qt.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {
Al_Responder pendiente;
}  // namespace

bool Numero_Pendiente() { return static_cast<bool>(pendiente); }

bool Responde_Numero(const std::string& texto) {
    if (!pendiente) return false;
    double v = 0;
    if (!Lee_Numero_Tecleado(texto, v)) {
        vlm::platform::dialogos().MsgBox(Aviso_No_Numero, vlm::platform::msg::Exclamation, "Velmora");
        return false;
    }
    // The slot is emptied before the call, so an answer that opens another prompt neither cancels
    // the callback now running nor has its own wiped afterwards.
    Al_Responder f = std::move(pendiente);
    pendiente = nullptr;
    f(Respuesta_Numero{false, v});
    return true;
}

void Cancela_Numero() {
    if (!pendiente) return;
    Al_Responder f = std::move(pendiente);
    pendiente = nullptr;
    // A default Respuesta_Numero has `cancelada` true, so the command can tell this from a typed
    // 0.
    f(Respuesta_Numero{});
}

}  // namespace vlm::ordenes

void A_Imput_Numero_R1(vlm::ordenes::CajaOrdenes& picSts, const QWidget& coolStatus, double Numero,
                       const std::string& Pregunta, const std::string& /*imformación*/,
                       vlm::ordenes::Al_Responder al_responder) {
    vlm::Atrapa(
        "A_Imput_Numero_R1 - Error nº ",
        [&] {
            vlm::ordenes::Cancela_Numero();
            auto px = [&](double tw) { return vlm::sis::pixeles(&picSts, tw); };
            picSts.setGeometry(0, coolStatus.y() - picSts.height(), coolStatus.width(), picSts.height());
            picSts.show();
            picSts.LabSts->setText(QString::fromStdString(Pregunta));
            picSts.LabSts->adjustSize();
            // Placed from the label's adjusted width, so the question must be set and adjustSize
            // run first.
            picSts.txtSts->move(picSts.LabSts->x() + picSts.LabSts->width() + px(50), picSts.txtSts->y());
            picSts.txtSts->setText(QString::fromStdString(vlm::ordenes::Numero_Sistema(Numero)));
            // The relative-coordinates label goes right of the box, off the question.
            picSts.LabelR->move(picSts.txtSts->x() + picSts.txtSts->width(), picSts.LabelR->y());
            picSts.LabSts->resize(picSts.LabSts->width(), px(300));
            // Stored last: if laying out the strip throws, the new callback is not left waiting.
            vlm::ordenes::pendiente = std::move(al_responder);
        },
        vlm::informe_errores);
}

void Calculadora() {
    const std::string programa = R_Lee_un_dato_en_Win("Velmora", "Opciones", "Calculadora", "gnome-calculator");
    // Started by name with no shell: the setting is a program, never a command line.
    // A calculator the system lacks is the user's to install or to name in
    // the settings, no fault of the program: said plainly.
    if (programa.empty() || !QProcess::startDetached(QString::fromStdString(programa), QStringList()))
        vlm::platform::dialogos().MsgBox("No se puede abrir la calculadora \"" + programa +
                                             "\": no está instalada en el sistema.",
                                         vlm::platform::msg::Exclamation, "Calculadora");
}
