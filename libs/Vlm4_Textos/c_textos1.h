#pragma once
// The public classes of the texts library: c_Utm1 (the coordinate
// converters on the caller's points) and c_Textos1 (the text editor and the
// title-block editor). Each call shows its window modally and writes the
// arguments back only when the user accepts.
#include <cstdint>
#include <string>

#include "types/records.h"
#include "types/varray.h"

class c_Utm1 {
public:
    // UTM to geographic: the table of the points, read back as the new point
    // set (Nivel tells each point's row at opening, 0 for new ones).
    void A_Editor_UTM(std::int32_t& Nopun, VArray<double>& X, VArray<double>& y, VArray<double>& Z,
                      VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                      VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas);
    // Geographic to UTM: the rows typed are added to the points.
    void A_Editor_Puntos(std::int32_t& Nopun, VArray<double>& X, VArray<double>& y, VArray<double>& Z,
                         VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                         VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas);
    // True unless the drawing holds what a points-and-layers table loses and
    // the user does not want to go on.
    void Valores_actuales(std::int32_t Nopoli, std::int32_t Nocurvi, std::int32_t NoTri, bool& BorrarTodo);
};

class c_Textos1 {
public:
    void PasaDatos(std::int32_t& Notx, VArray<T_Texto>& tx, VArray<udt_capa>& cap);
    void Editor_DIM(std::int32_t& Notx, VArray<std::string>& TEX, VArray<std::string>& TER);
};
