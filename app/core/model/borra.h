#pragma once
// Emptying the current drawing and the store.
#include "app/core/model/estado.h"

// Clears the current drawing and the transient state tied to it. Errors are
// reported ("Borra_Todo en  - Error nº ") and end the clearing.
void Borra_Todo();
// Removes the contour lines; Param stays.
void Borra_Curvado();
// Removes the terrain model: NoTri -1, one-element vertex arrays.
void Borra_MDT();
// Cancels the selection: four one-element lists, counts 0.
void Sel_Anula();
// The store becomes records 0..1, a = N = 1, record 1 a "PLANTA" named
// "Dibujo_1"; the caption names it. The current drawing is not cleared.
void Dibujos_Inicia();
