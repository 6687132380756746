#pragma once
// The point table's content without its window: what the point editors put
// in the grid's cells and how they read them back into the point arrays.
// Qt-free, so the rules (zero points, layer names, point numbers) are tested
// and timed headless on a million rows.
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/Vlm4_Tabla/tabla_datos.h"
#include "types/varray.h"

namespace vlm::varios {

// The point array set the editors take by reference: points 1..Nopun,
// layers 1..noCapas, element 0 unused.
struct Puntos_Ref {
    std::int32_t& Nopun;
    VArray<double>& X;
    VArray<double>& Y;
    VArray<double>& Z;
    VArray<std::string>& Nombre;
    VArray<std::string>& Código;
    VArray<std::int32_t>& Nivel;
    VArray<std::int16_t>& CapaPuntos;
    std::int32_t& noCapas;
    VArray<std::string>& Capas;
};

// Layouts: the point table (columns "orden", "N", name, X, Y, Z, code,
// layer) and the Excel-type one (name, X, Y, Z, code, layer from column 1).
enum class Disposicion { Puntos, Excel };

// The columns of name, X, Y, Z, code and layer in a layout.
struct Columnas_Puntos {
    int nombre, x, y, z, codigo, capa;
};
Columnas_Puntos columnas_de(Disposicion d);

// The cells of rows 1..Nopun (row 0 and column 0 left to the grid). In the
// point table the "N" cell holds Nivel(i) for selected points, else i.
// Coordinates are written with three decimals and ".".
vlm::tabla::Celdas Celdas_de_Puntos(const Puntos_Ref& p, Disposicion d, bool ValorO);

// A layer name made safe: an empty text gives "Puntos_"; every character but
// digits, unaccented letters, "_", "ñ", "Ñ", "¤" and "¥" becomes "_", one per
// character. `cambiado` is set when something was replaced.
std::string Nombre_Capa_Valido(std::string_view nombre, bool& cambiado);

struct Resultado_Lectura {
    bool nombres_cambiados = false;  // some typed layer name had to be cleaned
};

// Reads the rows back into the point array set. A layer cell naming an
// existing layer exactly is that layer, whatever its characters; only names
// that become new layers are cleaned, and those are appended to Capas.
// `viejos` is the number of points the table was filled with (the point
// table keeps every one of those rows). In the Excel-type layout Nivel keeps
// the caller's values position by position (0 beyond them), or with ValorO
// the point's own name read as a number. A coordinate cell of one of those
// rows, still under its point's name and still showing the three decimals
// it was filled with, keeps the stored number with every digit; an edited
// cell takes what was typed. Nothing is written until every row was read,
// so a failure leaves the set as it was.
Resultado_Lectura Lee_Celdas_Puntos(const vlm::tabla::Celdas& t, Disposicion d, bool ValorO, std::int32_t viejos,
                                    Puntos_Ref& p);

// The name of a new row: one more than the greatest name that reads as a
// positive number ("1" when none does).
std::string Nombre_Punto_Nuevo(const vlm::tabla::Celdas& t, int columna_nombre);

}  // namespace vlm::varios
