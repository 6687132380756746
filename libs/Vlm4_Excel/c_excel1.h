#pragma once
// The points into a new spreadsheet workbook, one row per point: its running
// number, name, X, Y, Z and code (numbers as number cells, names and codes
// as text cells, no heading). The workbook is written whole under the
// per-user data folder ("Hojas") and opened with the desktop's spreadsheet
// program, where the user saves it where he likes.
#include <cstdint>
#include <functional>
#include <string>

#include "types/varray.h"

namespace vlm::excel {

// Rows 1..nPtos of `ruta`: written to a temporary beside it and renamed, so
// a failure leaves no half-written workbook. Throws vlm::ErrorFichero.
// `avance` (may be empty) is called with i every h points.
void Escribe_Puntos(const std::string& ruta, std::int32_t nPtos, const VArray<std::string>& Nmb,
                    const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z,
                    const VArray<std::string>& Codigo, std::int32_t h, const std::function<void(std::int32_t)>& avance);

}  // namespace vlm::excel

class c_Excel1 {
public:
    // Writes the points and opens the workbook; nothing for nPtos below 1.
    // `avance` receives i / h every h points (the caller's progress bar). A
    // failure shows "Excel no se puede abrir en <step> - Error nº ...".
    // Returns the workbook's path, empty when none was written.
    std::string Excel1(std::int32_t nPtos, const VArray<std::string>& Nmb, const VArray<double>& X,
                       const VArray<double>& Y, const VArray<double>& Z, const VArray<std::string>& Codigo,
                       std::int16_t h, const std::function<void(std::int32_t)>& avance);
};
