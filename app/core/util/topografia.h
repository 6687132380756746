#pragma once
// Plane surveying routines and crossings of lines, segments and polylines.
// Angles are grads (400 to the turn); azimuths run clockwise from north (+Y):
// 0 north, 100 east. A point at azimuth az and distance D from (X0, Y0) is
// (X0 + D sin az, Y0 + D cos az). Grads become radians with the rounded
// factor 0.01570796327 and arc tangents become grads with 400/6.283185308,
// as the system has always computed them (stored drawings were made so).
// Degenerate cases are found by exact comparison; tolerances only where
// named. No routine reads or writes the drawing, allocates or shows anything.
//
// Where a routine has no handler, arithmetic that the system treats as an
// error (Punto_de_Cota_en_Segmento with Z1 = Z2, an index beyond a polyline's
// arrays) throws vlm::VbError for the caller's handler.
#include <cstdint>

#include "types/varray.h"

inline constexpr double kGradARad = 0.01570796327;
inline constexpr double kDosPi = 6.283185308;

// ---- Geometry ----------------------------------------------------------

// Azimuth in [0, 400) and distance from P1 to P2; coincident points give 0, 0.
void Acimut_y_Distancia(double X1, double Y1, double X2, double Y2, double& az, double& D);
void Distancia_Acimut_2P(double X1, double Y1, double X2, double Y2, double& az, double& D);
double Acimut_2P(double X1, double Y1, double X2, double Y2);
double Distancia_2P(double X1, double Y1, double X2, double Y2);
// Point at azimuth az (grads) and distance D from (X0, Y0).
void Polar_a_XY(double X0, double Y0, double az, double D, double& X, double& Y);
// Point at distance D from P1 towards P2 (north of P1 when they coincide).
void Punto_en_Direccion(double X1, double Y1, double X2, double Y2, double D, double& X, double& Y);
// The segment P1-P2 shifted D to its right (D < 0: to its left).
void Segmento_Desplazado(double X1, double Y1, double X2, double Y2, double& X1d, double& Y1d, double& X2d,
                         double& Y2d, double D);
// Distance from P to the closed segment P1-P2.
double Distancia_Punto_Segmento(double PX, double PY, double X1, double Y1, double X2, double Y2);
// True when that distance is at most tol. Never throws.
bool Punto_Cerca_Segmento(double PX, double PY, double X1, double Y1, double X2, double Y2, double tol) noexcept;
// Foot of the perpendicular from P on the line P1-P2 and its height;
// posicion 0 on the segment (or less than 0.001 beyond an end), 1 beyond the
// P1 end, 2 beyond the P2 end.
void Proyecta_Punto_en_Segmento(double PX, double PY, double X1, double Y1, double Z1, double X2, double Y2,
                                double Z2, double& X, double& Y, double& Z, std::int32_t& posicion);
// Height at P, taken to lie between P1 and P2 (the distance from P2 is
// unsigned); an end within 0.001 in X and Y gives that end's height.
double Cota_Interpola_Segmento(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double PX,
                               double PY);
// Height at P inside the triangle; 0 when it cannot be found. Never throws.
double Cota_en_Triangulo(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3, double Y3,
                         double Z3, double PX, double PY) noexcept;
// Point of the line P1->P2 whose interpolated height is Z. Z1 = Z2 throws
// VbError 11 (division by zero).
void Punto_de_Cota_en_Segmento(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double& X,
                               double& Y, double Z);
// Slope of the triangle's plane in percent; 0 for a level or degenerate one.
double Pendiente_Triangulo(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3, double Y3,
                           double Z3) noexcept;

// ---- Crossings ---------------------------------------------------------

// Meeting point of the line through P1, P2 and the line through P3, P4.
// Never throws. Here, to be inlined: the slope arrows of a large model ask
// it several times a triangle.
inline bool Interseccion_Rectas(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                                double Y4, double& X, double& Y) noexcept {
    if (X1 == X2 && Y1 == Y2) {
        X = X1;
        Y = Y1;
        return false;
    }
    if (X1 != X2 && X3 != X4) {
        double m1 = (Y2 - Y1) / (X2 - X1), b1 = Y1 - m1 * X1;
        double m2 = (Y4 - Y3) / (X4 - X3), b2 = Y3 - m2 * X3;
        if (m1 == m2) return false;
        double x = (b2 - b1) / (m1 - m2);
        X = x;
        Y = m1 * x + b1;
        return true;
    }
    if (X1 != X2) {  // second line vertical
        X = X3;
        Y = Y1 + (Y2 - Y1) * (X3 - X1) / (X2 - X1);
        return true;
    }
    if (X3 != X4) {  // first line vertical
        X = X1;
        Y = Y3 + (Y4 - Y3) * (X1 - X3) / (X4 - X3);
        return true;
    }
    return false;
}

// Meeting point of the two infinite lines, with the system's special cases;
// paralelas is true only for parallel lines (X left untouched then).
void Interseccion_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                            double& X, double& Y, bool& paralelas);
// True when the closed segments touch or cross (collinear non-vertical
// segments answer false).
bool Segmentos_se_Cortan(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4);
// True and the crossing, snapped to an end within 0.01, when they cross.
bool Cruce_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                     double& X, double& Y);
// Crossing of the lines accepted only when it lies on both segments within
// 0.01; `segundo` is set (never cleared) when the point lies within 0.0001 of
// both ends of one segment.
void Interseccion_Segmentos_Dentro(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                                   double Y4, double& X, double& Y, bool& encontrado, bool& segundo);
bool Se_Cortan_Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                         double& X, double& Y);
// Every crossing of the segment with the polyline X(1..n), Y(1..n), ordered
// by distance from P1, a crossing within 0.001 of the previous one dropped.
// Xc, Yc are sized 1..cuenta; left untouched when there is none.
void Cortes_Segmento_Pol(double X1, double Y1, double X2, double Y2, std::int32_t n, const VArray<double>& Xp,
                         const VArray<double>& Yp, std::int32_t& cuenta, VArray<double>& Xc, VArray<double>& Yc);
// First crossing along the polyline; without one, where the segment's line
// meets the vertical through the last vertex, and the vertical gap to it.
void Primer_Corte_Segmento_Pol(double X1, double Y1, double X2, double Y2, std::int32_t n, const VArray<double>& Xp,
                               const VArray<double>& Yp, bool& encontrado, double& X, double& Y, double& hueco);
