#pragma once
// Plan alignments picked on the drawing: which polylines are alignments, and
// turning one back into an ordinary polyline ("Eje_Elimina", 5125).
#include <cstdint>

namespace vlm::ordenes {

// Type code -3200 (plain alignment) or -3098..-3001 (axis of a linear work);
// -3000 and -3099 are not.
bool Es_Alineacion(std::int32_t tipo);
// pol above 0: that polyline's type code becomes 0. pol -1: hay becomes -1
// when some polyline is an alignment (never cleared), else "No hay
// Alineaciones en el dibujo" is shown. pol 0 / -2: every linear-work axis
// becomes a plain polyline / an alignment (-3200), hay -1 when there was one,
// else a message says there is none.
void Obra_Lineal_Eliminar(std::int16_t& hay, std::int32_t& pol);

void Instala_Pasos_Alineaciones();

}  // namespace vlm::ordenes
