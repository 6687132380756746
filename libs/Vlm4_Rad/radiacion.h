#pragma once
// The radiation field book and its computation: stations looked up by name
// among the known points (first match) or, failing that, among the targets
// of earlier rows; each block of rows of one station oriented on its first
// sighted point; distances and height differences reduced by the book type.
// Angles are grads inside (400 to the turn, azimuths clockwise from north).
#include <cstdint>
#include <string>

#include "types/varray.h"

namespace vlm::rad {

struct T_Observacion {
    std::string Estacion, Visado, Horz, Vert, Dist, H_apar, H_mira, Codigo;
};

struct T_Punto_Radiado {
    std::string Nombre;
    double X = 0, Y = 0, Z = 0;
    double Desorientacion = 0;  // the station's orientation correction, grads
    std::string Codigo{};
    std::int16_t Referencia = 0;  // -1: the orientation row of its station, target found
};

// The book's shared tables: the window fills the known points and the rows
// (angles already in grads) and reads the results.
struct Libreta {
    std::int32_t P = 0, N = 0, M = 0;
    VArray<T_Punto_Radiado> Conocidos;   // 1..P
    VArray<T_Observacion> Obs;           // 1..N
    VArray<T_Punto_Radiado> Resultados;  // 1..N
    VArray<T_Punto_Radiado> Faltan;      // 1..M: stations found nowhere
};

// The book types of the list, in its order, padded as the list shows them.
inline constexpr const char* kTipos_Libreta[6] = {
    "Dist. Geométrica         ", "Dist. Reducida           ", "Dist. Reducida y Desnivel",
    "Dist. Reducida y Cota    ", "Proyección UTM           ", "Nº Generador (Mira)      "};

// Angle units of a book: 0 grads, 1 degrees written D.MMSS, 2 decimal degrees.
// The sign belongs to the whole angle: -1.3000 D.MMSS is -1.5 degrees.
double Sexagesimal_a_Centesimal(double v);
double Centesimal_a_Sexagesimal(double g);
double A_Centesimal(double v, std::int32_t tipo_angulos);
double De_Centesimal(double g, std::int32_t tipo_angulos);

// The UTM scale factor the book type 4 applies at the station's easting.
double Factor_UTM(double Xs);

// Computes every row: Resultados(1..N), the station status (1..N: 0 a known
// point, 2 an earlier target, 1 found nowhere) and the missing stations.
// `tipo` is the book type "0" to "5"; a factor of 0 counts as 1. A row whose
// arithmetic gives no finite coordinate stops the computation with an error
// (VbError 6 "Overflow"), the rows before it keeping their results.
void Radiacion1(Libreta& l, VArray<std::int32_t>& estado, const std::string& tipo, double factor);

}  // namespace vlm::rad
