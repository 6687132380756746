#pragma once
// The text commands on picked texts of the current drawing: picking the text
// under the mouse, deleting one text, all texts or the texts of a layer,
// scaling the texts of a layer, aligning texts in X or Y and mirroring a
// text about its third point.
#include <cstdint>

// The text under (x, y) within 6 pixels, highlighted; -1 when none. The last
// hit in index order wins. Hovering changes no record: a layer number above
// the layers and an ordinary text's second point are only read as repaired.
std::int32_t Texto_cercano(double x, double y);
// "Modificar textos:": text, height, angle, font and background of text t.
void Texto_modificar_datos(std::int32_t t);
void Texto_elimina_seleccionado(std::int32_t t);
// Every text on t's layer goes, and with them the texts already empty.
void Texto_elimina_por_capa(std::int32_t t);
// "Escalar textos por capa:": the heights of the texts on t's layer times the
// factor typed.
void Texto_escala_por_capa(std::int32_t t);
void Textos_eliminar();
// Sets X1 (Y1) of text t to the kept reference.
void Texto_alinea_X(std::int32_t t, double referencia);
void Texto_alinea_Y(std::int32_t t, double referencia);
// Both ends of text t reflected about X3 (Y3).
void Texto_simetria_X(std::int32_t t);
void Texto_simetria_Y(std::int32_t t);

// Dragging a text: the click that takes text t (the view kept as the
// background), then on each mouse move the text moved by the pointer's shift
// from (x0, y0) (a dimension's line follows the pointer), turned towards the
// pointer, or stretched to it (an empty text keeps its height).
void Texto_arrastre_inicia(std::int32_t t, double x0, double y0);
void Texto_mover_seleccionado(std::int32_t t, double x, double y);
void Texto_girar_seleccionado(std::int32_t t, double x, double y);
void Texto_modificar_seleccionado(std::int32_t t, double x, double y);
// The end of a drag: kept as the pointer left it (the click), or put back as
// it was when the drag began (a cancel).
void Texto_arrastre_termina();
void Texto_arrastre_anula();

// Placing a dimension (element 0 of the texts, prepared by the dimension
// command): its line follows the pointer (the third point); in a chain the
// measured points run from the far end of the last dimension of the drawing
// to the pointer, horizontally or vertically, and the line is the last
// dimension's. Both put the kept view back and draw element 0.
void Texto_modificar_seleccionado_3(double x, double y);
void Texto_H_continua(double x, double y);
