#pragma once
// What the extents window shows, worked out without Qt: the header pieces of
// the grid's format string and the texts of every cell.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::geo {

enum class AlineaCelda { Izquierda, Centro, Derecha };

struct Tabla_MaxiMin {
    std::vector<std::string> cabecera;  // pieces of the format string, one per column
    std::vector<AlineaCelda> alineacion;  // per column (column 0 left)
    // Rows 1..3 (X, Y, Z), every column including the label column 0.
    std::vector<std::vector<std::string>> filas;
};

// The header pieces of a grid format string ("a|b|c").
std::vector<std::string> Piezas_Formato(const std::string& formato);

// Six columns: label, smallest, its point, largest, its point, difference.
Tabla_MaxiMin Tabla_con_Posiciones(double MaxX, double MinX, double MaxY, double MinY,
                                   double MaxZ, double MinZ, std::int32_t MuMX,
                                   std::int32_t MuMy, std::int32_t MuMz, std::int32_t MunX,
                                   std::int32_t MunY, std::int32_t MunZ);
// Four columns: label, smallest, largest, difference.
Tabla_MaxiMin Tabla_sin_Posiciones(double MaxX, double MinX, double MaxY, double MinY,
                                   double MaxZ, double MinZ);

}  // namespace vlm::geo
