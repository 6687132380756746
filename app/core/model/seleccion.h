#pragma once
// Copy of the selection into a drawing record of its own, and the selection
// file "Sel.vpp" (one record in its byte form) that carries it to another
// running copy of the program, announced by a marker on the clipboard.
#include <string>

#include "types/records.h"

extern u_Velmora1 Dibujo_Seleccion;
extern bool Sel_Copiada;
// The id of the last published copy of this run (empty before).
extern std::string Sel_Id_Copia;

// Copies the selected points, polylines, texts and triangles with the points
// and layers they use, renumbered. With anunciar: the file, and once it is
// whole the clipboard report, which ends in the copy's id.
void Sel_copia(bool anunciar);
// The buffer into the file, followed by the copy's id; false (reported) when
// it could not be written, the old file then left as it was.
bool Sel_en_Disco_Copia();
// True when the clipboard holds the marker and the same copy id as the file.
bool Sel_en_Disco_Hay();
// Replaces the buffer by the record in the file; a file that cannot be read,
// or whose counts or references do not hold, is reported and leaves the
// buffer empty.
void Sel_en_Disco_Pega();

namespace vlm {
// "Sel.vpp" in the per-user data folder.
std::string Ruta_Sel_vpp();
// A fresh copy id: 16 hexadecimal digits.
std::string Sel_Id_Nuevo();
// The ids that tie the clipboard's text to the file: seleccion_id.h.
// Throws ErrorFormato unless every count fits its arrays and every
// reference (vertex, triangle corner, layer) points inside the record.
void Sel_Registro_Exige(const u_Velmora1& r);
}  // namespace vlm
