#pragma once
// The formwork of a slab outlined by a closed polyline, in plan: north-south
// lines one metre apart on whole X, alternately props ("Sopandas", S) and
// intermediate ones (I), each of 4 m pieces and one shorter end piece among
// the lengths available, and 1 m battens every 1.5 m between neighbouring
// lines over the stretch both lines cover. Plain geometry and counts here;
// the command writes the pieces into the drawing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::encofrado {

// Layer offsets (base + k) of the pieces.
enum Capa : std::int32_t { S4 = 1, S3, S2, S1, I4, I3, I2, I1, Regleta, Madera };

struct Punto_Pieza {
    double X = 0, Y = 0;
    std::string nombre;
    std::int32_t capa = 0;
};

struct Despiece {
    std::vector<Punto_Pieza> puntos;
    // Pieces and battens: two indices into puntos (the piece on the second
    // point's layer).
    std::vector<std::array<std::int32_t, 2>> piezas;
    // Counts by kind (0 S, 1 I) and length 1..4 m; index 0 unused.
    std::array<std::array<std::int32_t, 5>, 2> cuenta{};
    std::int32_t regletas = 0;
    double longitud = 0;  // summed line lengths (the battens not counted)
};

// The outline X(0..n-1), Y(0..n-1) as a chain closed by its own last vertex;
// Xs the reference X of the lines; the 3, 2 and 1 m pieces available.
Despiece Calcula(const std::vector<double>& X, const std::vector<double>& Y, double Xs, bool hay3, bool hay2,
                 bool hay1);

// The take-off listing ("Despiece Encofrado:").
std::string Listado(std::int32_t pol, double superficie, double perimetro, const Despiece& d);

// Names and colours (red in the low byte) of the ten layers, in order.
struct Capa_Encofrado {
    const char* nombre;
    std::int32_t color;
};
const std::array<Capa_Encofrado, 10>& Capas();

}  // namespace vlm::encofrado
