#include "libs/Vlm4_Perf/entorno.h"

#include <utility>

#include "common/registro.h"
#include "platform/settings/settings.h"

namespace vlm::perf {

namespace {
std::function<void()> g_eventos;
constexpr const char* kApp = "Velmora";
constexpr const char* kSeccionControl = "Velmora Control";
constexpr const char* kClaveAbortar = "Abortarlo";
}  // namespace

void Atiende_Eventos() {
    if (g_eventos) g_eventos();
}

std::function<void()> Pon_Atiende_Eventos(std::function<void()> f) {
    return std::exchange(g_eventos, std::move(f));
}

bool Aborto_Pedido() {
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

void Error_Registra_Perfil(const std::string& mensaje, const std::string& segundo,
                           const std::string& titulo, bool) noexcept {
    ErrBox(mensaje, segundo, titulo, 0);
}

}  // namespace vlm::perf
