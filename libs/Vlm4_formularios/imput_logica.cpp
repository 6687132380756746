#include "libs/Vlm4_formularios/imput_logica.h"

#include "common/numero_escrito.h"
#include "common/texto.h"

namespace vlm::formularios {

std::string texto_respuesta(const Respuesta_Imput& r) { return r.cierre == Cierre::Aceptar ? r.texto : std::string(); }

// The close box counts as a cancel: a closed height question must not run
// with height 0.
double numero_respuesta(const Respuesta_Imput& r) {
    if (r.cierre != Cierre::Aceptar) return IMPUT_CANCELADO;
    // Read whole: a text that is no number is no answer.
    return vlm::Numero_Escrito(r.texto).value_or(IMPUT_CANCELADO);
}

Disposicion_Imput disposicion_imput(int W, int H, Caja_Imput t, Caja_Imput a, Caja_Imput c, Caja_Imput y) {
    Disposicion_Imput d;
    d.aceptar = a;
    d.aceptar.top = static_cast<int>(H - 1.05 * a.height);
    d.aceptar.left = static_cast<int>(W - 1.05 * a.width);
    d.cancelar = c;
    d.cancelar.top = d.aceptar.top;
    d.cancelar.left = static_cast<int>(W - 2 * 1.05 * a.width);
    d.ayuda = y;
    d.ayuda.top = d.aceptar.top;
    d.ayuda.left = static_cast<int>(W - 3 * 1.05 * a.width - 70);
    d.texto = t;
    int tw = W - t.left;
    int th = static_cast<int>(H - t.top - 1.15 * a.height);
    d.texto_valido = tw >= 0 && th >= 0;
    if (d.texto_valido) {
        d.texto.width = tw;
        d.texto.height = th;
    }
    return d;
}

}  // namespace vlm::formularios
