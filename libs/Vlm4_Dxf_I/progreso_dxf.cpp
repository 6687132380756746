/*
 * Settles a pass's step count and size before showing the bar.
 */
#include "libs/Vlm4_Dxf_I/progreso_dxf.h"

namespace vlm::dxf {

std::int64_t Progreso_Pasos(std::int64_t Total, std::int32_t& Pasos, const Barra_Dxf& Barra) {
    if (Pasos <= 0) Pasos = 20;
    // With 60 items and 20 steps, 12 < 20 gives 7 steps of 9.
    if (static_cast<double>(Total) / 5.0 < Pasos) Pasos = static_cast<std::int32_t>(Total / 10 + 1);
    if (Pasos < 1) Pasos = 1;
    // Adding 1 keeps the step nonzero when Total is 0.
    const std::int64_t paso = Total / Pasos + 1;
    if (Barra.Visible) Barra.Visible(true);
    if (Barra.Rango) Barra.Rango(0, Pasos + 1);
    return paso;
}

}  // namespace vlm::dxf
