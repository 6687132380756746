/*
 * Keeps three small services behind free functions: a replaceable event callback, an abort flag
 * stored in the settings, and an error report. A report either opens a warning box or, while a
 * batch is open, joins a held list that the outermost batch's destructor empties into one box.
 * Each report also tries to advance the numbered log in the settings, whether or not its box was
 * held back. The batch depth, the held list and the callback are shared by the whole program.
 */
#include "libs/Vlm4_Perf/entorno.h"

#include <utility>

#include <charconv>
#include <cmath>
#include <vector>

#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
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
        // A missing entry and a failed read both count as no abort.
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

namespace {

// Open batches and the failures they hold back.
int g_lotes = 0;
std::vector<std::pair<std::string, std::string>> g_retenidos;

void muestra(const std::string& mensaje, const std::string& titulo) noexcept {
    try {
        platform::dialogos().MsgBox(mensaje, platform::msg::Exclamation, titulo);
    } catch (...) {
    }
}

// The entry of the log after `numero`: 1 to kEntradasRegistro and round
// again, so the user's settings never grow past the ring. A stored number
// that is not a number gives 0, as the log always did.
long long siguiente_entrada(const std::string& numero) {
    const std::string t = Trim(numero);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole trimmed text must parse, so "12x" gives 0, as an empty text does.
    if (t.empty() || r.ec != std::errc{} || r.ptr != t.data() + t.size() || !std::isfinite(v)) return 0;
    const long long n = std::llround(v);
    // "99" gives 100, "100" wraps to 1, and a negative number also restarts at 1.
    if (n < 0 || n >= kEntradasRegistro) return 1;
    return n + 1;
}

}  // namespace

void Error_Registra_Perfil(const std::string& mensaje, const std::string&, const std::string& titulo,
                           bool) noexcept {
    try {
        if (g_lotes > 0) g_retenidos.emplace_back(mensaje, titulo);
        else muestra(mensaje, titulo);
    } catch (...) {
    }
    try {
        const long long n = siguiente_entrada(R_Lee_un_dato_en_Win(kApp, "Errores", "Numero", "0"));
        const std::string t = texto_de(n);
        R_Grabar_un_dato_en_Win(kApp, "Errores", "Numero", std::string_view(t));
        R_Grabar_un_dato_en_Win(kApp, "Errores", "Lugar " + t, std::string_view(mensaje));
        R_Grabar_un_dato_en_Win(kApp, "Errores", "Error " + t, std::string_view(titulo));
    } catch (...) {
    }
}

Lote_Errores_Perfil::Lote_Errores_Perfil() { ++g_lotes; }

Lote_Errores_Perfil::~Lote_Errores_Perfil() {
    if (--g_lotes > 0) return;
    std::vector<std::pair<std::string, std::string>> r;
    // Emptied before the box opens, so a batch started meanwhile begins with a clean list.
    r.swap(g_retenidos);
    if (r.empty()) return;
    std::string texto = r.front().first;
    if (r.size() > 1) {
        constexpr std::size_t kMostrados = 10;
        // Twelve failures show the first ten messages and then "(2 más)".
        for (std::size_t i = 1; i < r.size() && i < kMostrados; ++i) texto += "\n" + r[i].first;
        if (r.size() > kMostrados) texto += "\n(" + texto_de(static_cast<long long>(r.size() - kMostrados)) + " más)";
    }
    muestra(texto, r.front().second);
}

}  // namespace vlm::perf
