#pragma once
// What the layer and block window shows and hands back, without the window:
// the entities of the model space counted by layer and kind, the cells of
// the grid, the totals over the layers chosen, the block box's entries and
// the user's choice read back from the "Importar" cells.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Dxf_I/registros_dxf.h"

namespace vlm::dxf {

// Grid columns 3 to 12: points, polylines, their vertices, lines, 3D faces,
// texts, circles, arcs, block definitions, inserts.
inline constexpr int kPrimeraCuenta = 3;
inline constexpr int kColumnas = 14;
inline constexpr int kColumnaCaras = 7;

struct Entidades_por_Capa {
    std::vector<std::string> Capa{""};  // 1..Ncap
    // cuentas[i][c]: layer i, grid column c (3..12).
    std::vector<std::array<std::int64_t, 13>> cuentas{std::array<std::int64_t, 13>{}};
    std::vector<std::string> Bloques{""};           // 1..N_BLO
    std::vector<std::int64_t> Inserciones{0};       // inserts of each block, by exact name
    std::int32_t Ncap() const { return static_cast<std::int32_t>(Capa.size()) - 1; }
};

// The model space record counted as the window shows it.
Entidades_por_Capa Cuenta_Entidades(const T_DibujoN& d);

// A count cell: the number, or "-" for none.
std::string Texto_Cuenta(std::int64_t n);

// The totals row, columns 2 to 12 (index = column), over the layers whose
// "Importar" cell reads "Si" exactly; column 1 "Seleccionado...".
std::array<std::string, 13> Totales_Seleccion(const Entidades_por_Capa& e, const std::vector<std::string>& importar);

// The block box: its entries "ARBOL (12)" and its text ("3 Bloques", or
// "No hay" when there are no blocks: the box is then disabled).
struct Caja_Bloques {
    std::vector<std::string> entradas;
    std::string texto;
    bool activa = false;
};
Caja_Bloques A_Bloques_Puntos(const std::vector<std::string>& Nombre, const std::vector<std::int64_t>& Iserccionas);

// The layers left out (by position 1..Ncap, entry 0 unused) and whether the
// chosen layers hold 3D faces.
struct Eleccion_Capas {
    std::vector<bool> CapasDesactivadas{false};
    bool hay_Mdt = false;
};
Eleccion_Capas A_Capas_Des(const Entidades_por_Capa& e, const std::vector<std::string>& importar);

}  // namespace vlm::dxf
