/*
 * Puts one-line text and number questions to the user and turns the outcome into a plain string or
 * double. Each question goes through pregunta, which yields the typed text together with how the
 * box was closed. Text answers then pass through texto_respuesta, and number answers through
 * numero_leido, which reports unreadable input before giving the cancel mark.
 */
#include "libs/Vlm4_formularios/c_imput1.h"

#include "common/numero_escrito.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "libs/Vlm4_Poli/c_poli1.h"
#include "libs/Vlm4_formularios/f_imput.h"
#include "libs/Vlm4_formularios/imput_logica.h"

namespace {
vlm::Respuesta_Imput pregunta(const std::string& texto, const std::string& titulo, const std::string& ayuda,
                              bool selecciona = true) {
    // A registered dialog service answers in place of the window; it is not told selecciona, which
    // matters only to f_Imput.
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) return s->Imput(texto, titulo, ayuda);
    f_Imput w;
    return w.A_Input(texto, titulo, ayuda, selecciona);
}
// A number box's answer read whole: one that is not a number (or is empty)
// is said and taken as a cancel, so no command goes on with its prefix or a 0.
double numero_leido(const vlm::Respuesta_Imput& r, const std::string& titulo) {
    // Only an accepted text is checked, so cancelling or closing the box brings up no message.
    if (r.cierre == vlm::Cierre::Aceptar && !vlm::Numero_Escrito(r.texto)) {
        vlm::platform::dialogos().MsgBox("El valor < " + r.texto + " > no es un número.",
                                         vlm::platform::msg::Exclamation, titulo);
        return vlm::formularios::IMPUT_CANCELADO;
    }
    return vlm::formularios::numero_respuesta(r);
}
}  // namespace

std::string c_imput1::A_Imput1(const std::string& Texto, const std::string& titulo) {
    // A cancelled question and an accepted empty text both come back as an empty string.
    return vlm::formularios::texto_respuesta(pregunta(Texto, titulo, ""));
}

std::string c_imput1::A_Imput_Inf1(const std::string& Texto, const std::string& titulo, const std::string& Informac) {
    return vlm::formularios::texto_respuesta(pregunta(Texto, titulo, Informac));
}

double c_imput1::A_Imput_Numero_R_F1(double Valor, const std::string& titulo, std::int16_t Decimales) {
    return numero_leido(pregunta(S_FM0(Valor, Decimales), titulo, ""), titulo);
}

double c_imput1::A_Imput_Numero_R1(double Valor, const std::string& titulo) {
    return numero_leido(pregunta(vlm::texto_de(Valor), titulo, ""), titulo);
}

void c_imput1::A_Mensaje1(const std::string& Mensaje, const std::string& titulo) {
    vlm::poli::Muestra_Mensaje(Mensaje, titulo, false);
}

std::string c_Imput2::A_Imput2(const std::string& Texto, const std::string& titulo) {
    return vlm::formularios::texto_respuesta(pregunta(Texto, titulo, "", false));
}
