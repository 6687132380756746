/*
 * Hands a message to the dialog service if one is registered; otherwise builds an F_mensajes
 * window on the stack, whose modal call returns once the user closes it.
 */
#include "libs/Vlm4_Poli/c_poli1.h"

#include "libs/Vlm4_Poli/f_mensajes.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"

namespace vlm::poli {
void Muestra_Mensaje(const std::string& mensaje, const std::string& titulo, bool con_excel) {
    if (Servicio_Dialogos* s = servicio_dialogos()) {
        s->Mensaje(mensaje, titulo, con_excel);
        return;
    }
    F_mensajes w(con_excel);
    w.A_Mensaje(mensaje, titulo);
}
}  // namespace vlm::poli

void c_Poli1::A_Mensaje1(const std::string& Mensaje, const std::string& titulo) {
    vlm::poli::Muestra_Mensaje(Mensaje, titulo, true);
}
