#pragma once
// The point text listing of the export window, without Qt: which points make
// up each set, the column widths, one line per point in the user's layout,
// and the file written from the listing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "types/records.h"

namespace vlm::exporta {

// The fields a line may hold, in the order they stand in it.
enum Campo : int { Secuencia, Numero, Nombre, X, Y, Z, Codigo, Capa, NCampos };
using Campos = std::array<bool, NCampos>;

// Widths only grow: they are the largest over every point measured.
struct Anchos {
    int secuencia = 0, numero = 0, nombre = 0, x = 0, y = 0, z = 0, codigo = 0, capa = 0;
};

// Set 1 every point, 2 the selected ones in selection order, 3 those whose
// layer is on, 4 the vertices of polylines whose layer is on, once each, by
// index.
std::vector<std::int32_t> Puntos_del_Conjunto(int conjunto, const u_Puntos& P, const u_Capas& C,
                                              const u_Conexiones& Cn, const std::vector<std::int32_t>& seleccion);

// Raises the widths to the points of a set; the sequence width to the digits
// of the set's size, the number width to the digits of the point count.
void Mide(const std::vector<std::int32_t>& puntos, const u_Puntos& P, const u_Capas& C, Anchos& a);

// The listing: one line per point followed by CR LF; an empty separator
// lays the fields out in right-aligned columns. With a separator, a name,
// code or layer holding it (or a double quote or a line break) is quoted as
// delimited text is, its quotes doubled. The running number starts
// at `inicio`.
std::string Texto(const std::vector<std::int32_t>& puntos, const u_Puntos& P, const u_Capas& C, const Campos& campos,
                  const std::string& separador, std::int64_t inicio, const Anchos& a);

// The name the save dialog gave, with ".Txt" when it names neither a ".txt"
// nor a ".pun" file.
std::string Nombre_Fichero(const std::string& nombre);

// Writes the listing and one more CR LF, in Windows-1252, whole or not at
// all. Throws vlm::ErrorFichero.
void Graba(const std::string& ruta, const std::string& texto);

}  // namespace vlm::exporta
