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
// What a banded drawing gets once its band is drawn: the exaggeration text,
// the layers tidied, the tree refreshed, the view's own exaggeration back to
// 1 (the band stretched the geometry), the command ended and the extents.
void Guitarra_Termina(double DV, bool redibuja);
