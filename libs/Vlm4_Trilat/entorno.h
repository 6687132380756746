#pragma once
// What the triangulation library shares between its classes and needs from
// around it: the drawing context (canvas, origin, scale, height) that the
// last Param_Dibujo/Param_Dibujo1 of any class set, the event pump the long
// loops call, and the contour dialog (installed by the Vlm4_Trilat_ui target).
#include <cstdint>
#include <functional>

namespace vlm::platform {
class Superficie;
class BarraProgreso;
}  // namespace vlm::platform

namespace vlm::trilat {

struct Contexto_Dibujo_t {
    double oX1 = 0;    // world X of the canvas's left edge
    double oY1 = 0;    // world Y of the canvas's bottom edge
    double EE1 = 1;    // metres per pixel
    double altoY = 0;  // canvas height in pixels
    platform::Superficie* Draww = nullptr;  // not owned
};

// The library-wide drawing context.
Contexto_Dibujo_t& Contexto_Dibujo();

// Lets pending window events through (an empty hook does nothing headless).
void Atiende_Eventos();
// Installs the event pump; returns the previous one.
std::function<void()> Pon_Atiende_Eventos(std::function<void()> f);

// The zero-height flag of the library (non-zero: points with Z exactly 0 are
// not triangulated by c_Triangulos1).
std::int16_t& Sin_Cota_Cero();

// Application, section and key of the abort answer the main program stores.
inline constexpr const char* kApp = "Velmora";
inline constexpr const char* kSeccionControl = "Velmora Control";
inline constexpr const char* kClaveAbortar = "Abortar";
// True when the abort setting reads exactly "Si".
bool Aborto_Pedido();
// Writes the abort setting (failures ignored).
void Pon_Aborto(const char* valor);

// Resets the library-wide state (tests).
void Reinicia_Entorno();

}  // namespace vlm::trilat
