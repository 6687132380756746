#pragma once
// The library's process-wide state: the store every point reader fills and
// the reader class empties, the selection polygon that restricts a read, and
// the name of the LIDAR file. One thread (the interface's) touches it.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::ascii {

struct T_Punto_Ascii {
    double X = 0, Y = 0, Z = 0;  // Z already reduced by the target height
    std::string Codigo, Nombre, Info;
};

// Points occupy 1..N_Ptos_Ascii; element 0 is present and unused.
extern std::vector<T_Punto_Ascii> Ptos_Ascii;
extern std::int32_t N_Ptos_Ascii;

// Empties the store (array released, count 0).
void Vacia_Almacen();
// Empties it and gives it room for `capacidad` points.
void Prepara_Almacen(std::size_t capacidad);
// Appends one point and returns it.
T_Punto_Ascii& Añade_Punto();

// Selection polygon, in whole centimetres from the first vertex rounded to the
// metre (halves to even): a point passes when its grid point lies inside by
// the non-zero winding rule, a point on a side counting as inside.
struct Filtro_Poligono {
    bool Filtro_Pol = false;
    std::int32_t X0_Pol = 0, Y0_Pol = 0;
    std::vector<double> X_Pol, Y_Pol;            // 1-based, as given
    std::vector<std::int64_t> rx, ry;            // the region's vertices (grid units)
    double N_Pol = 0;
};
extern Filtro_Poligono Filtro;
extern std::string Cabecera_Lidar;

// Sets the polygon from X1(1..Np), Y1(1..Np) (element 0 unused) and turns
// the filter on.
void Seleciona_pol(std::int32_t Np, const std::vector<double>& X1, const std::vector<double>& Y1);
// Turns the filter off and drops its region.
void Quita_Filtro();
// The grid point of (x, y) and whether it lies inside the region.
void Punto_a_Rejilla(double x, double y, std::int64_t& gx, std::int64_t& gy);
bool Punto_en_Poligono(double x, double y);

// Everything back to the state of a fresh process (tests).
void Reinicia_Estado_Ascii();

}  // namespace vlm::ascii
