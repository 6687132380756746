#pragma once
// The progress bar the import moves while it reads and converts: the
// caller's bar reached through three hooks (an empty hook does nothing), and
// the items per step of a pass.
#include <cstdint>
#include <functional>

namespace vlm::dxf {

struct Barra_Dxf {
    std::function<void(bool)> Visible;
    std::function<void(std::int32_t min, std::int32_t max)> Rango;
    std::function<void(std::int32_t)> Valor;
};

// Items per step of a pass of `Total` items in about `Pasos` steps (0 or
// less: 20; cut to about one step per ten items for short passes); `Pasos`
// comes back as the steps used and the bar shows 0 to Pasos + 1. 64-bit
// counts: a pass of any size has its steps.
std::int64_t Progreso_Pasos(std::int64_t Total, std::int32_t& Pasos, const Barra_Dxf& Barra);

}  // namespace vlm::dxf
