/*
 * Keeps the drawing context, event hook and zero-height flag in file-wide globals without locks,
 * and reaches the abort answer through the settings store. References let a caller change the
 * shared state in place.
 */
#include "libs/Vlm4_Trilat/entorno.h"

#include <utility>

#include "platform/settings/settings.h"

namespace vlm::trilat {

namespace {
Contexto_Dibujo_t g_contexto;
std::function<void()> g_eventos;
std::int16_t g_sin_cota_cero = 0;
}  // namespace

Contexto_Dibujo_t& Contexto_Dibujo() { return g_contexto; }

void Atiende_Eventos() {
    if (g_eventos) g_eventos();
}

std::function<void()> Pon_Atiende_Eventos(std::function<void()> f) {
    return std::exchange(g_eventos, std::move(f));
}

std::int16_t& Sin_Cota_Cero() { return g_sin_cota_cero; }

bool Aborto_Pedido() {
    // A missing key or a failed read counts as no abort, so the caller goes on.
    try {
        auto v = platform::settings_get(kApp, kSeccionControl, kClaveAbortar);
        return v && *v == "Si";
    } catch (...) {
        return false;
    }
}

void Pon_Aborto(const char* valor) {
    try {
        platform::settings_save(kApp, kSeccionControl, kClaveAbortar, valor);
    } catch (...) {
    }
}

void Reinicia_Entorno() {
    g_contexto = {};
    g_eventos = nullptr;
    g_sin_cota_cero = 0;
}

}  // namespace vlm::trilat
