/*
 * Drives the colour picker for c_Color and c_Colores. Ejecuta_Selector sets up a Selector_Color,
 * then either replays the dialog service's answer on it or opens an F_color window over it, and
 * the outcome is read back from that same selector. Both callers turn an exception into the
 * library's error box instead of letting it out.
 */
#include "libs/Vlm4_Sis/c_color.h"

#include <exception>

#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_Sis/f_color.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"

namespace vlm::sis {

bool Ejecuta_Selector(Selector_Color& s, const std::string& titulo, std::int32_t pre, bool por_capa,
                      std::int32_t color_capa) {
    s.pon_elegido(pre);
    if (por_capa) s.anade_por_capa(color_capa);
    s.expandir();
    if (Servicio_Dialogos* svc = servicio_dialogos()) {
        Respuesta_Color r = svc->Color({titulo, pre, por_capa, color_capa});
        if (r.usa_por_capa && s.boton_capa_visible()) s.pulsa_por_capa();
        if (r.texto) s.teclea(*r.texto);
        if (r.aceptar) s.aceptar();
        else s.cancelar();
        return s.aceptado();
    }
    F_color w(s);
    w.C_Titulo(titulo);
    w.C_ejecuta();
    return s.aceptado();
}

}  // namespace vlm::sis

void c_Color::ColorShow() {
    try {
        // Converted before any result field is written, so text that is no number jumps to the
        // handler with the three results unchanged.
        std::int32_t pre = vlm::CLng(NumColorPreSeleccVb);
        vlm::sis::Selector_Color s;
        vlm::sis::Ejecuta_Selector(s, titulo, pre, PorCapa, NumColorPorCapaPreSeleccVb);
        // The accepted flag is not needed here: resultado_de gets the selector and the
        // preselection and covers both outcomes.
        vlm::sis::Eleccion_Color e = vlm::sis::resultado_de(s, pre);
        NumColorElegiVB = e.NumColorElegiVB;
        NumColorAutocad = e.NumColorAutocad;
        NomColorAutocad = e.NomColorAutocad;
    } catch (...) {
        vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::sis::Error_Sis(e.numero, e.descripcion, ".S_color");
    }
}

std::int32_t c_Colores::A_Color_Show(std::int32_t NumPorDefectoVb) {
    try {
        vlm::sis::Selector_Color s;
        if (vlm::sis::Ejecuta_Selector(s, "Elige Color:", NumPorDefectoVb, false, 0)) return s.elegido();
        return NumPorDefectoVb;
    } catch (...) {
        vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::sis::Error_Sis(e.numero, e.descripcion, ".S_color");
        return NumPorDefectoVb;
    }
}
