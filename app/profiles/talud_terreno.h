#pragma once
// Where a side slope from a platform's edge meets the terrain model: the
// terrain profile along a plan direction (straight-line profile over the
// model's edges), and the fill and cut slope lines drawn from the edge point
// in that profile's plane. Slopes are H/V ratios (horizontal metres per
// metre of height); probe lines are 10000 m long.
#include <cstdint>

#include "types/varray.h"

// Terrain profile of the segment P1-P2 over the current model: the heights
// at P1 and P2 when inside it and at every crossing with an edge, as
// distances from P1 (nudged by 0.0001 when the segment is exactly north-south
// or east-west) and heights, 1-based, sorted, repeats within 0.001 dropped.
// Errors: "Perfil Rápido1 - Error nº ".
void Perfil_Rapido1(double& X1, double& Y1, double& X2, double& Y2, std::int32_t& Ct, VArray<double>& Dx,
                    VArray<double>& Cz);
// The profile from (X, Y) 10000 m towards (XD, YD).
void Perfil_Direccion(double X, double Y, double XD, double YD, std::int32_t& Ct, VArray<double>& Dx,
                      VArray<double>& Cz);
// Samples sorted by distance, a sample within 0.001 of the last kept in both
// distance and height dropped.
void Ordena_sin_Repetir(std::int32_t& Ct, VArray<double>& Dx, VArray<double>& Cz);
void Cambia_Valores(double& a, double& b);

// From the edge point (X, Y, Z) towards (XD, YD): the point where the fill
// slope (down, TaludT) or the cut slope (up, TaludD) meets the terrain,
// returned in XD, YD, ZR; Lado true for a fill foot, false for a cut head.
// When both meet it the nearer meeting is taken (a far hillside does not
// turn a fill into a cut); when neither does, the one with the smaller
// height gap at the profile's last sample, at that sample's distance.
void Biseccion_Corte_Cercano(double X, double Y, double Z, double& XD, double& YD, double& ZR, double& TaludD,
                             double& TaludT, std::int16_t& Lado);
