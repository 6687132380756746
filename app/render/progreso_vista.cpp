/*
 * Passes progress, labels, event handling and abort requests from drawing loops to the window's
 * services, doing nothing for a service that is not installed. Progreso_Barra stores the maximum
 * that the later bar calls use, and the event clock is shared by all callers.
 */
#include "app/render/progreso_vista.h"

#include <algorithm>

#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/render/estado_planta.h"

namespace vlm::render {

namespace {
std::int32_t maximo_barra = 0;
std::chrono::steady_clock::time_point ultimos_eventos = std::chrono::steady_clock::now();
}

std::int32_t Progreso_Barra(std::int32_t total, std::int32_t pasos) {
    if (total < 0) total = 0;
    if (pasos <= 0) pasos = 100;
    // 250 items in 100 steps give d = 2 and a maximum of 126; 30 items give d = 1 and 31.
    std::int32_t d = total / pasos;
    if (d < 1) d = 1;
    maximo_barra = total / d + 1;
    auto& p = servicio_proceso();
    if (p.Progreso) p.Progreso(0, maximo_barra, 0, true);
    return d;
}

void Progreso_Valor(std::int32_t valor) {
    auto& p = servicio_proceso();
    if (valor <= maximo_barra && p.Progreso) p.Progreso(0, maximo_barra, valor, true);
}

void Progreso_Oculta() {
    auto& p = servicio_proceso();
    if (p.Progreso) p.Progreso(0, maximo_barra, 0, false);
}

void Etiqueta_Estado(int i, const std::string& texto) {
    auto& v = servicio_ventana();
    if (v.Etiqueta) v.Etiqueta(i, texto);
}

void Atiende_Eventos() {
    auto& p = servicio_proceso();
    if (p.Atiende_Mensajes) p.Atiende_Mensajes();
}

void Atiende_Eventos_al_Pulso() {
    // Puts the pump's interval back even if handling an event throws.
    struct Ritmo {
        int& ms;
        const int antes;
        ~Ritmo() { ms = antes; }
    } ritmo{Mensajes_Cada_ms(), Mensajes_Cada_ms()};
    ritmo.ms = static_cast<int>(Pulso_Dibujo_ms / 2);  // a call a little early still looks
    Atiende_Eventos();
    // Stamped after the pump returns, so time spent inside events does not count towards the next
    // look.
    ultimos_eventos = std::chrono::steady_clock::now();
}

double Ms_Desde_Eventos(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     std::max(ultimos_eventos, desde))
        .count();
}

bool Aborto_Pedido() {
    auto& p = servicio_proceso();
    return p.Aborto_Pedido && p.Aborto_Pedido();
}

}  // namespace vlm::render
