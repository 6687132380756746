#pragma once
// Adding the content of one drawing of the store into the current drawing.
#include <cstdint>

#include "app/core/model/estado.h"

// dibujo: the source (0 asks the user through servicio_ventana().Elige_Dibujo, -1
// is store record 0, the paste slot); on return the destination's number.
// añadir_mdt: the source's terrain model is added too (the chooser may change
// it). sin_textos: no texts, and points coded "***" go to X = Y = 0 with an
// empty code. peralte: the source is first tilted at the destination's
// station (servicio_ordenes().Peralte_Aplica).
void Sumar_Dibujo(std::int16_t& dibujo, bool& añadir_mdt, bool keep_view, bool sin_textos, bool peralte);
