#pragma once
// The main program's side of the table editors of Vlm4_Varios: the commands
// that hand the current drawing's points, layers and drawings list to an
// editor and keep the drawing consistent with what comes back.
namespace vlm::ordenes {

// 2141: every point of the drawing in the point table.
void Editor_puntos();
// 2142: the Excel-type table (after the warning of what it loses).
void Editor_puntos_Excel();
// 2145: the selected points and the vertices of the selected polylines.
void Editor_puntos_Sel();
// 2441: the layer table.
void Editor_de_capas();

// 2271: the automatic sketch of the points' field codes. The sketch's
// layers are appended (or reuse a layer of the same name), so texts and
// every other entity keep valid layers.
void Dedevurizir();

// 2243: every polyline in the analytic editor's table.
void Polis_Editar();

// Registers 1531, 2141, 2142, 2145, 2243, 2271 and 2441, and gives the drawings store its
// editor window and the selection menu its point editor.
void Instala_Ordenes_Editores();

}  // namespace vlm::ordenes
