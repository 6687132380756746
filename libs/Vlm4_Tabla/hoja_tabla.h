#pragma once
// The spreadsheet copy of the grid: a real .xlsx workbook in place of a new
// Excel workbook filled cell by cell. Grid column c goes to sheet column c
// (column 0, the row numbers, is never sent); the cells of numeric columns
// that hold a number are number cells, every other cell a text cell.
#include <cstdint>
#include <string>

#include "libs/Vlm4_Tabla/tabla_datos.h"

namespace vlm::tabla {

// Rows desde..filas-1 of the grid, the first at sheet row `primera_hoja`
// (1-based). Writes a temporary beside `ruta` and renames it. Throws
// vlm::ErrorFichero when the workbook cannot be written.
void Escribe_Hoja(const std::string& ruta, const Celdas& t, const T_FormatoCol* formatos, std::int32_t desde,
                  std::int32_t primera_hoja);

// A new file name under the per-user data folder (Hojas/Tabla_<date>_<n>.xlsx).
std::string Ruta_Hoja_Nueva();

}  // namespace vlm::tabla
