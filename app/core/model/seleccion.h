#pragma once
// Copy of the selection into a drawing record of its own, and the selection
// file "Sel.vpp" (one record in its byte form) that carries it to another
// running copy of the program, announced by a marker on the clipboard.
#include <string>

#include "types/records.h"

extern u_Velmora1 Dibujo_Seleccion;
extern bool Sel_Copiada;

// Copies the selected points, polylines, texts and triangles with the points
// and layers they use, renumbered. With anunciar: clipboard report and file.
void Sel_copia(bool anunciar);
void Sel_en_Disco_Copia();
// True when the clipboard holds the marker and the file exists.
bool Sel_en_Disco_Hay();
// Replaces the buffer by the record in the file (emptied when it cannot be read).
void Sel_en_Disco_Pega();

namespace vlm {
// "Sel.vpp" in the per-user data folder.
std::string Ruta_Sel_vpp();
}  // namespace vlm
