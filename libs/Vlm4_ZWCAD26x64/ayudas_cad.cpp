/*
 * Wraps the shared settings, number and window-placement helpers so that an exception in them ends
 * in a fallback here: reads give back the default, 0 or an empty text, and writes are dropped
 * without a word. The double version of Cad_Num_Texto turns its value into text and calls the text
 * version, so both share one rounding and padding path.
 */
#include "libs/Vlm4_ZWCAD26x64/ayudas_cad.h"

#include "common/registro.h"
#include "common/texto.h"

namespace vlm::cad {

void Cad_Graba_Valor(const std::string& primera, const std::string& area, const std::string& clave,
                     const std::string& valor) {
    try {
        R_Grabar_un_dato_en_Win(primera, area, clave, std::string_view(valor));
    } catch (...) {
    }
}

std::string Cad_Lee_Valor(const std::string& primera, const std::string& area, const std::string& clave,
                          const std::string& defecto) {
    try {
        return R_Lee_un_dato_en_Win(primera, area, clave, std::string_view(defecto));
    } catch (...) {
        return defecto;
    }
}

double Cad_Val(const std::string& texto) {
    try {
        return S_Val(texto);
    } catch (...) {
        return 0;
    }
}

std::string Cad_Num_Texto(const std::string& valor, std::int16_t decimales, std::int16_t ancho) {
    try {
        if (decimales > 32765) return {};
        std::string r = S_FM0(std::string_view(valor), decimales > 15 ? 15 : decimales);
        if (ancho > 0) {
            const std::string t = Trim(r);
            // The whole part is measured by taking the decimals and their point off the length:
            // "12.50" with 2 decimals gives 5 - 3 = 2, so a width of 4 puts two spaces in front
            // and the points of a column line up.
            const long n = static_cast<long>(t.size()) - (decimales > 0 ? decimales + 1 : 0);
            if (n < ancho) r = std::string(static_cast<std::size_t>(ancho - n), ' ') + t;
        }
        return r;
    } catch (...) {
        return {};
    }
}

std::string Cad_Num_Texto(double valor, std::int16_t decimales, std::int16_t ancho) {
    return Cad_Num_Texto(texto_de(valor), decimales, ancho);
}

void Cad_Posicion_Lee(Ventana& ventana, const std::string& titulo, const std::string& area) {
    try {
        R_Lee_Pos_Form(ventana, titulo, area);
    } catch (...) {
    }
}

void Cad_Posicion_Graba(Ventana& ventana, const std::string& titulo, const std::string& area) {
    try {
        R_Graba_Pos_Form(ventana, titulo, area);
    } catch (...) {
    }
}

void Cad_Error_Anota(const std::string& mensaje, const std::string&, const std::string& lugar, bool) noexcept {
    ErrBox(mensaje, lugar, lugar, 16);
}

}  // namespace vlm::cad
