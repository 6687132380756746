#pragma once
// The pacing of the renderers' long loops: the status-line progress bar and
// labels, a clock for "at most every 100 ms", the message pump and the abort
// request, all through the main window's services (nothing headless).
#include <chrono>
#include <cstdint>
#include <string>

namespace vlm::render {

// Shows the progress bar for `total` items in about `pasos` steps (0: the
// routine chooses) and returns the divisor d (at least 1) of the item
// number that gives the bar's value; the bar's Max is total / d + 1.
std::int32_t Progreso_Barra(std::int32_t total, std::int32_t pasos);
// Sets the bar's value when it is not above its Max.
void Progreso_Valor(std::int32_t valor);
void Progreso_Oculta();
// Status label LabXYZ(i).
void Etiqueta_Estado(int i, const std::string& texto);
// Pending window events.
void Atiende_Eventos();
// The same for a drawing's pacer, which calls it about every
// Pulso_Dibujo_ms (estado_planta.h): the pump looks at each such call, not
// at its own slower pace for long processes.
void Atiende_Eventos_al_Pulso();
// Milliseconds since Atiende_Eventos_al_Pulso last let them through, or
// since `desde` when that came later: a drawing's pacers time their looks
// from it (desde their own start), so a look taken by one painter counts
// for the next, and a painter shorter than a pulse never lets events run
// in the middle of a drawing.
double Ms_Desde_Eventos(std::chrono::steady_clock::time_point desde);
// The user asked to abort the drawing.
bool Aborto_Pedido();

// Milliseconds since start or the last Reinicia.
class Reloj {
public:
    Reloj() : t0_(std::chrono::steady_clock::now()) {}
    std::int64_t ms() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0_).count();
    }
    void Reinicia() { t0_ = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point t0_;
};

}  // namespace vlm::render
