#pragma once
// Circular curves in plan between the straights of a polyline read as a
// chain of alignments: one arc at each interior vertex, tangent to both
// straights, with its tangent points, and the plan axis through them.
// Azimuths in grads clockwise from north; arcs sampled every s metres.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlm::perfiles {

// The curve of radius R at vertex V between the straights from P1 and to P3.
// Alfa: the angle between the straights at V (200 in line). T, E: tangent
// length and external distance. Sin arco: R <= 0 (no tangent points).
// Delta: the deflection, 200 - Alfa; Desarrollo: the arc's length.
struct Curva_Circular {
    double Alfa = 0, T = 0, E = 0, Delta = 0, Desarrollo = 0;
    double XTE = 0, YTE = 0, XTS = 0, YTS = 0, XC = 0, YC = 0;
    double Signo = 1;  // +1 the arc sweeps clockwise (azimuth grows), -1 counter-clockwise
    bool Arco = false;
    std::vector<double> X, Y;  // the arc points, TE first (TS not among them)
};
// The default radius of that vertex: its tangent points at 99 % of half the
// shorter straight beside it.
double Radio_por_Defecto(double X1, double Y1, double XV, double YV, double X3, double Y3);
Curva_Circular Curva_en_Vertice(double X1, double Y1, double XV, double YV, double X3, double Y3, double R,
                                double s);

// The alignment table window: m rows of vertex X and Y (element v the
// vertex v), the angle and radius of curve vertex v in element v - 1; the
// radii are edited in place and the arc interval chosen. False: cancelled.
using Tabla_Alineaciones = std::function<bool(std::int32_t m, const std::vector<double>& X,
                                              const std::vector<double>& Y, const std::vector<double>& Angulo,
                                              std::vector<double>& Radio, double& Intervalo)>;

}  // namespace vlm::perfiles

// Polyline p of the current drawing made a plan axis: its radii asked in the
// table, its points and itself moved to "Eje_Alineacion" and named ("INI",
// "V-i R=...", "FIN") with their curve elements as codes, and the tangent
// and arc points joined by a new polyline on "Eje_Final". Earlier plan axes
// (-600) are deleted and alignments (-601) made plain; p follows its
// polyline. Cancel changes nothing.
// Errors: "Acuerdo Circular Automatico - Error nº ".
void Acuerdo_Circular_Automatico(std::int32_t& p, const vlm::perfiles::Tabla_Alineaciones& tabla);
