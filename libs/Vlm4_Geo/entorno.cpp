/*
 * Keeps two process-wide hooks, a message receiver and a window object, each in a function-local
 * static that exists from its first use, so code running before main can install one too. The
 * installers swap in the new hook and hand back the old one, which lets a caller restore it
 * afterwards. MsgBox falls back to stderr while the receiver is empty.
 */
#include "libs/Vlm4_Geo/entorno.h"

#include <iostream>
#include <utility>

#include "libs/Vlm4_Geo/errores.h"

namespace vlm::geo {

const char* Descripcion_Error(std::int32_t numero) {
    switch (numero) {
        case err::LlamadaNoValida: return "Llamada a procedimiento o argumento no válidos";
        case err::MemoriaInsuficiente: return "Memoria insuficiente";
        case err::Desbordamiento: return "Desbordamiento";
        case err::FueraDeIntervalo: return "Subíndice fuera del intervalo";
        case err::DivisionPorCero: return "División por cero";
        default: return "Error definido por la aplicación o por el objeto";
    }
}

namespace {
SumideroMensajes& sumidero() {
    static SumideroMensajes s;
    return s;
}
IVentanasGeo*& ventanas() {
    // Stays null until Pon_Ventanas is called, so whoever calls Ventanas() must test the result.
    static IVentanasGeo* v = nullptr;
    return v;
}
}  // namespace

SumideroMensajes Pon_Sumidero_Mensajes(SumideroMensajes s) {
    return std::exchange(sumidero(), std::move(s));
}

void MsgBox(const std::string& texto, int estilo, const std::string& titulo) {
    const std::string t = titulo.empty() ? std::string(kFuente) : titulo;
    if (sumidero()) {
        sumidero()(texto, estilo, t);
        return;
    }
    std::cerr << t << ": " << texto << '\n';
}

std::string Texto_Error(const std::string& etiqueta, std::int32_t numero,
                        const std::string& descripcion, bool con_blanco) {
    std::string n = std::to_string(numero);
    // A negative number gets no blank, since its sign fills that place: 6 becomes " 6", -6 stays
    // "-6".
    if (con_blanco && numero >= 0) n = " " + n;
    return etiqueta + " - Error nº " + n + ":" + descripcion;
}

IVentanasGeo* Pon_Ventanas(IVentanasGeo* v) { return std::exchange(ventanas(), v); }
IVentanasGeo* Ventanas() { return ventanas(); }

}  // namespace vlm::geo
