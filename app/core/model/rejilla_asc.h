#pragma once
// ESRI ASCII grid import: every n-th row and column of a grid become points
// of the current drawing on a new layer "Punos_ASC", with two triangles per
// kept cell (north-west to south-east diagonal).
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Imports the grid chosen by the user; polilinea > 0 limits it to that
// polyline's bounding rectangle (the drawing is then not cleared). False
// when the file or the options were cancelled: the drawing is untouched.
bool Lee_WMS1(std::int32_t polilinea);
// File dialog; "" when cancelled.
std::string WMS_lee();
// Options dialog: accepted flag and the spacing in metres (step × cell size).
bool Propiedades_WMS(const std::string& ruta, std::int32_t columnas, std::int32_t filas, double x, double y,
                     double celda, double sin_dato, double& espaciado);

namespace vlm {

// A grid as read: header by keyword, values row by row (northernmost first).
struct Rejilla_ASC {
    std::int32_t ncols = 0, nrows = 0;
    double x0 = 0, y0 = 0;  // centre of the south-west cell
    double celda = 0;
    bool hay_sin_dato = false;
    double sin_dato = 0;
    std::vector<double> valores;  // nrows × ncols
    // A no-data cell: equal to NODATA_value; a NaN NODATA marks the NaN cells.
    bool es_sin_dato(double v) const {
        return hay_sin_dato && (v == sin_dato || (std::isnan(sin_dato) && std::isnan(v)));
    }
    double valor(std::int32_t fila, std::int32_t col) const {
        return valores[static_cast<std::size_t>(fila) * static_cast<std::size_t>(ncols) + static_cast<std::size_t>(col)];
    }
    // Centre of cell (fila from the north, col from the west).
    double X(std::int32_t col) const { return x0 + col * celda; }
    double Y(std::int32_t fila) const { return y0 + (nrows - 1 - fila) * celda; }
};

// Parses the whole text. Keywords in any letter case and order; NODATA_value
// optional; xllcorner/yllcorner refer to the outer corner, xllcenter/
// yllcenter to the centre of the south-west cell. Values are split on any
// run of blanks, tabs and line ends; exactly ncols × nrows must follow.
// "nan", "inf" and "-inf" are read as such (no-data or skipped on import).
// Throws vlm::VbError with the reason.
Rejilla_ASC Lee_Rejilla_ASC(std::string_view texto);

}  // namespace vlm
