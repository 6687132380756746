#pragma once
// What the profile library needs from around it: the event pump its long
// loops call, the abort request the polyline walks poll (settings "Velmora
// Control", key "Abortarlo", which the main window's Esc writes), and the
// library's error report.
#include <functional>
#include <string>

namespace vlm::perf {

// Lets pending window events through (an empty pump does nothing headless).
void Atiende_Eventos();
// Installs the event pump; returns the previous one.
std::function<void()> Pon_Atiende_Eventos(std::function<void()> f);

// True when the abort request reads exactly "Si".
bool Aborto_Pedido();
// Writes the abort request (failures ignored).
void Pon_Aborto(const char* valor);

// Entries of the settings' error log ("Velmora Errores": "Numero", "Lugar n",
// "Error n"), kept as a ring so the user's settings stay bounded.
inline constexpr long long kEntradasRegistro = 100;

// The library's error report: a warning box with the message, titled with
// the source, and the entry in the settings' error log. `segundo` and `flag`
// are not used. Never throws.
void Error_Registra_Perfil(const std::string& mensaje, const std::string& segundo,
                           const std::string& titulo, bool flag) noexcept;

// While one lives, the reports are logged at once but their boxes are held
// back and shown together, once, when the outermost batch ends (a run of a
// thousand cross-sections shows one box, not a thousand).
class Lote_Errores_Perfil {
public:
    Lote_Errores_Perfil();
    ~Lote_Errores_Perfil();
    Lote_Errores_Perfil(const Lote_Errores_Perfil&) = delete;
    Lote_Errores_Perfil& operator=(const Lote_Errores_Perfil&) = delete;
};

}  // namespace vlm::perf
