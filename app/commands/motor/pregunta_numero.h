#pragma once
// The number prompt of the command strip and the calculator.
//
// The prompt shows a question and a proposed number in the strip and returns
// at once; the number the user then types comes back through `al_responder`
// when Enter is pressed in the box, or a cancelled answer on Esc (a typed
// number always reaches its command; a cancel is never read as 0). An entry
// that is not a number is refused with a message and left for correction.
#include <functional>
#include <string>

class QWidget;

namespace vlm::ordenes {

class CajaOrdenes;

struct Respuesta_Numero {
    bool cancelada = true;
    double valor = 0;
};
using Al_Responder = std::function<void(const Respuesta_Numero&)>;

// The number in the system's number format (its decimal separator).
std::string Numero_Sistema(double v);
// A typed number: ".", "," or the system's separator as its one decimal
// mark; blanks around it allowed.
bool Lee_Numero_Tecleado(const std::string& texto, double& v);

// A prompt waiting for its answer.
bool Numero_Pendiente();
// Enter on the box while a prompt waits: true when the text was a number
// (the prompt ends and its command gets it); false after the refusal.
bool Responde_Numero(const std::string& texto);
// Esc, or another command taking the strip: the prompt ends cancelled.
void Cancela_Numero();

inline constexpr const char* Aviso_No_Numero = "Escribe un número.";

}  // namespace vlm::ordenes

// Places the strip right on top of the status area, shows the question and
// the proposed number, and returns at once; `imformación` is not read. The
// answer goes to `al_responder` (a prompt still waiting is cancelled first).
void A_Imput_Numero_R1(vlm::ordenes::CajaOrdenes& picSts, const QWidget& coolStatus, double Numero,
                       const std::string& Pregunta, const std::string& imformación,
                       vlm::ordenes::Al_Responder al_responder);

// Starts the desktop's calculator (setting "Opciones"/"Calculadora", by
// default "gnome-calculator"), not watched. A calculator that cannot start
// is said plainly in a message.
void Calculadora();
