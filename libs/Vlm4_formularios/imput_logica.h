#pragma once
// The input box's answers and layout without its window.
#include <string>

#include "libs/Vlm4_Sis/servicio_dialogos.h"

namespace vlm::formularios {

// The mark of a cancelled number question; callers test for it.
inline constexpr double IMPUT_CANCELADO = -0.0007;

// Text questions: the text when accepted, empty otherwise.
std::string texto_respuesta(const Respuesta_Imput& r);
// Number questions: accepted -> 0 for an empty text, else the leading number
// (S_Val); "Cancelar", Esc and the close box -> -0.0007.
double numero_respuesta(const Respuesta_Imput& r);

struct Caja_Imput {
    int left = 0, top = 0, width = 0, height = 0;
};
struct Disposicion_Imput {
    Caja_Imput texto, aceptar, cancelar, ayuda;
    bool texto_valido = true;
};
// In twips, from the inner size; the buttons keep their sizes.
Disposicion_Imput disposicion_imput(int ancho, int alto, Caja_Imput texto, Caja_Imput aceptar, Caja_Imput cancelar,
                                    Caja_Imput ayuda);

}  // namespace vlm::formularios
