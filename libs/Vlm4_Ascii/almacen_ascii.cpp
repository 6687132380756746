/*
 * Holds the points of a read and the polygon that restricts it, both as shared globals. Appending
 * keeps the vector one element longer than the count, so points are numbered from 1. Setting a
 * polygon turns its vertices into whole grid units, and a tested point goes through the same
 * conversion, so the inside test compares integers.
 */
#include "libs/Vlm4_Ascii/almacen_ascii.h"

#include <cmath>

#include "libs/Vlm4_Geo/predicados.h"

namespace vlm::ascii {

std::vector<T_Punto_Ascii> Ptos_Ascii;
std::int32_t N_Ptos_Ascii = 0;
Filtro_Poligono Filtro;
std::string Cabecera_Lidar;

void Vacia_Almacen() {
    // Swapping with a temporary releases the memory; clear() would keep the capacity of a large
    // read.
    std::vector<T_Punto_Ascii>().swap(Ptos_Ascii);
    N_Ptos_Ascii = 0;
}

void Prepara_Almacen(std::size_t capacidad) {
    Vacia_Almacen();
    Ptos_Ascii.reserve(capacidad + 1);
    Ptos_Ascii.emplace_back();
}

// The returned reference holds until the next append, which may reallocate the array.
T_Punto_Ascii& Añade_Punto() {
    if (Ptos_Ascii.empty()) Ptos_Ascii.emplace_back();
    ++N_Ptos_Ascii;
    return Ptos_Ascii.emplace_back();
}

void Punto_a_Rejilla(double x, double y, std::int64_t& gx, std::int64_t& gy) {
    gx = static_cast<std::int64_t>(std::floor((x - Filtro.X0_Pol) * 100.0));
    gy = static_cast<std::int64_t>(std::floor((y - Filtro.Y0_Pol) * 100.0));
}

void Seleciona_pol(std::int32_t Np, const std::vector<double>& X1, const std::vector<double>& Y1) {
    Quita_Filtro();
    if (Np < 1 || X1.size() <= static_cast<std::size_t>(Np) || Y1.size() <= static_cast<std::size_t>(Np)) return;
    Filtro.N_Pol = Np;
    Filtro.X_Pol.assign(X1.begin(), X1.begin() + Np + 1);
    Filtro.Y_Pol.assign(Y1.begin(), Y1.begin() + Np + 1);
    // nearbyint under the default rounding mode takes halves to even.
    Filtro.X0_Pol = static_cast<std::int32_t>(std::nearbyint(X1[1]));
    Filtro.Y0_Pol = static_cast<std::int32_t>(std::nearbyint(Y1[1]));
    // The origin has to be set before this loop, since Punto_a_Rejilla subtracts it: with X1[1] =
    // 1000.5 the origin is 1000 and that vertex gets gx = 50.
    for (std::int32_t i = 1; i <= Np; ++i) {
        std::int64_t gx, gy;
        Punto_a_Rejilla(X1[static_cast<std::size_t>(i)], Y1[static_cast<std::size_t>(i)], gx, gy);
        Filtro.rx.push_back(gx);
        Filtro.ry.push_back(gy);
    }
    Filtro.Filtro_Pol = true;
}

void Quita_Filtro() { Filtro = Filtro_Poligono{}; }

bool Punto_en_Poligono(double x, double y) {
    // NaN and infinity have no integer value, so they are turned away before the grid conversion.
    if (Filtro.rx.empty() || !std::isfinite(x) || !std::isfinite(y)) return false;
    std::int64_t gx, gy;
    Punto_a_Rejilla(x, y, gx, gy);
    return geo::pred::punto_en_poligono<std::int64_t>(Filtro.rx.data(), Filtro.ry.data(), Filtro.rx.size(), gx,
                                                      gy) != geo::pred::Posicion::Fuera;
}

void Reinicia_Estado_Ascii() {
    Vacia_Almacen();
    Quita_Filtro();
    Cabecera_Lidar.clear();
}

}  // namespace vlm::ascii
