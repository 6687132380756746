#pragma once
#include <cstdint>

namespace vlm::ordenes {

// The profile band commands of longitudinal drawings: the terrain band of a
// picked polyline (4204) and the terrain-and-grade band (4207), each drawn
// into a new drawing "Guitarra" / "Guitarra Rasante" that continues the
// current one.
void Instala_Ordenes_Guitarra();

}  // namespace vlm::ordenes

// The workers, as the step machine runs them.
void Orden_Guitarra_Terreno(std::int32_t& Pol);
void Inicia_Guitarra_Rasante();
void Comprueba_Guitarra_Rasante(std::int32_t& Ras);
void Orden_Guitarra_Rasante(std::int32_t& Trr, std::int32_t& Ras);
