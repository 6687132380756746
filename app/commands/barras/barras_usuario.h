#pragma once
// The two user icon bars laid out from their entry lists: the vertical bar
// (IcoV, two columns of square icons, separator lines across) and the
// horizontal user bar (IcoH, columns of three captioned icons, separator
// lines between columns). Each filling first clears its bar's flag in every
// command-table entry and sets it for each command it places, so the flags
// always say what the bar shows.
#include <cstdint>
#include <string>
#include <vector>

#include "app/commands/barras/botones.h"

// Column breaks of the horizontal user bar, computed at each filling from
// its file; the captioned icon button caps its caption width with it.
extern std::int32_t Columnas_Barra_H;

// True (-1) when the command of a tree-node key (a letter and a number) is
// on that user bar.
std::int16_t Icono_En_Barra_H(const std::string& clave);
std::int16_t Icono_En_Barra_V(const std::string& clave);

namespace vlm::barras {

// The column breaks of a horizontal list (0-based entries).
std::int32_t Cuenta_Columnas(const std::vector<std::string>& entradas);

// The vertical bar from a list (0-based). From the file, each entry takes
// the first command-table entry of its number; from the editor's tree the
// search goes on after the last icon placed, and every created button but
// the template is destroyed first.
void Llena_Vertical(Botones& b, const std::vector<std::string>& entradas, bool desde_arbol);
// The horizontal user bar from a list, likewise (the first column at Left 0
// from the file, 10 from the tree). A 4- or 5-character entry that is not a
// number throws VbError 13 after the buttons before it were placed.
void Llena_Horizontal(Botones& b, const std::vector<std::string>& entradas, bool desde_arbol);

}  // namespace vlm::barras
