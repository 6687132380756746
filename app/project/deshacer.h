#pragma once
// Undo and redo: up to 20 whole copies of the current drawing, taken before
// changes. Deshacer(0) records a level, 1 undoes, 2 redoes, -1 clears.
#include <cstdint>

void Deshacer(std::int32_t Tipo);

namespace vlm {
// Above these sizes no level is taken (each level is a whole copy).
inline constexpr std::int32_t kDeshacer_Max_Puntos = 50000;
inline constexpr std::int32_t kDeshacer_Max_Polilineas = 50000;
inline constexpr std::int32_t kDeshacer_Max_Triangulos = 150000;
}  // namespace vlm
