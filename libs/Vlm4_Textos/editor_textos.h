#pragma once
// The tables of the text editor and the title-block editor, worked on the
// texts of their cells so that they run without a window.
//
// Text editor: one row of 15 cells per text and a hidden 16th holding the
// text's index in the array passed in (empty for a row added in the table;
// column 0 is the grid's own row number, renumbered on every insertion). Rebuilding
// keeps, for every cell the user did not change, the record's own value, and
// carries the fields without a column (ancho, JustH, Anch_R, long_T) by that
// index: an accept without edits gives back the very same texts. The new
// array is built aside and put in place only when every row was read.
#include <cstdint>
#include <string>
#include <vector>

#include "types/records.h"
#include "types/varray.h"

namespace vlm::textos {

inline constexpr int kColumnas_Textos = 15;
inline constexpr int kCol_Origen = 15;
using Fila_Texto = std::vector<std::string>;  // cells 0..15

// The cells of text i as the table shows them.
Fila_Texto Fila_de_Texto(std::int32_t i, const T_Texto& t, const VArray<udt_capa>& cap);
// All rows 1..Notx (element 0 of the result is row 1).
std::vector<Fila_Texto> Filas_de_Textos(std::int32_t Notx, const VArray<T_Texto>& tx, const VArray<udt_capa>& cap);

// Rebuilds Notx and tx(1..k) from the rows: a row whose text is empty or a
// single blank is dropped. Throws (and changes nothing) when more than
// 32767 texts would come back or a number does not fit its field.
void Textos_de_Filas(const std::vector<Fila_Texto>& filas, std::int32_t& Notx, VArray<T_Texto>& tx,
                     const VArray<udt_capa>& cap);

// Title-block editor: the pairs written back from the rows (caption, text);
// no row is dropped.
void Pares_de_Filas(const std::vector<std::pair<std::string, std::string>>& filas, std::int32_t& Notx,
                    VArray<std::string>& TEX, VArray<std::string>& TER);

}  // namespace vlm::textos
