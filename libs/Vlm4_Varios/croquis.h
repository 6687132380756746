#pragma once
// The automatic sketch without its window: the distinct codes of the points'
// code texts, the layer list the code table's rows give, each point's layer
// and the polylines joined code by code in point order. Every text is split
// once, and each code visits only the points that carry it.
#include <cstdint>
#include <string>
#include <vector>

#include "types/varray.h"

namespace vlm::varios {

// One polyline of the sketch, laid out as the drawing's polylines.
struct T_ConexAutocro {
    std::int32_t nVer = 0;
    VArray<std::int32_t> ver;  // ver[0] the type code (0), then point indices
    std::int32_t Col = 0;
    std::int32_t Capa = 0;
};

// The command after a code in a point's code text.
enum class T_Tipo_Codigo : std::int16_t { cd_1_Sigue = 0, cd_2_Inicia = 1, cd_3_Cierra = 2, cd_4_Termina = 3 };

// One row of the code table as the dialog returns it.
struct Fila_Croquis {
    std::string codigo, numero, union_, capa;
    std::int32_t color_cad = 7;
    std::string linea;  // a pattern text or a line-type number
};

struct Capa_Croquis {
    std::string nombre;
    std::int32_t color = 0;  // screen colour
    std::int16_t tipo = 0;
};

// The points' words, split once (an empty text is the code "Puntos").
struct Codigos_Croquis {
    std::vector<std::vector<std::string>> palabras;  // 1..n
    std::vector<std::string> codigos;                // sorted, without regard to case
    std::vector<std::int32_t> cuentas;               // points carrying each code
    std::vector<std::vector<std::int32_t>> puntos;   // those points, in index order
};
Codigos_Croquis Lista_Codigos(const VArray<std::string>& textos, std::int32_t n);

// "I", "F", "A", "C" and the empty word are commands or nothing, never codes.
bool Es_Codigo(const std::string& palabra);
std::int16_t Tipo_Linea_de_Patron(const std::string& texto);

struct Croquis {
    std::vector<Capa_Croquis> capas;     // 1-based in the result: capas[0] is layer 1
    std::vector<T_ConexAutocro> polis;
};

// The layer list ("Puntos" appended after the layers passed in, then one per
// new layer name of the rows), the points' layers (the layer of the first
// word's code; else 1) into CapaP, and the polylines. "A"/"C" closes a
// polyline once it holds two vertices (a triangle) and "F" ends one that
// holds one (a two-point line).
Croquis Construye_Croquis(const Codigos_Croquis& c, const std::vector<Fila_Croquis>& filas,
                          const std::vector<std::string>& capas_previas, VArray<std::int16_t>& CapaP);

}  // namespace vlm::varios
