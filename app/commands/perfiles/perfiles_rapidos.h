#pragma once
// The quick profiles of the main window, shown in the quick profile window
// without creating any drawing: the terrain between two points that follows
// the mouse (4202), the approximate profile from the polylines (4201), the
// cut of the 3D solids alone (4231), the profile along a polyline (4203) and
// the profile of a band of points around a line (4251). Each leaves its
// result in the quick-profile record and the samples state of
// app/profiles/servicio_perfil.h, window or not.
#include <cstdint>

#include "types/varray.h"

namespace vlm::perfiles {

// Live updates stop at this many triangles: larger models are profiled on the click.
inline constexpr std::int32_t kTriangulos_Vivo = 200000;

// The band the last band profile gathered (indices, distances along the line,
// signed offsets, positive on the left), from element 1.
struct Banda_Puntos {
    std::int32_t n = 0;
    VArray<std::int32_t> Indices;
    VArray<double> Dist, Desv;
};

// The points inside the stored band rectangle within Ancho of the segment
// (X1, Y1)-(X2, Y2), placed in the line's frame. An exactly north-south or
// east-west line has its first point nudged by 0.0001; a Distancia of 0
// becomes 1. Reports its own errors ("Perfil_Por_Puntos2 - Error nº ").
void Perfil_Por_Puntos2(double& X1, double& Y1, double& X2, double& Y2, double& Distancia, double& Ancho,
                        Banda_Puntos& banda);

// The quick profiles the command steps run (each traps its own errors).
void Perfil_Rapido_Vivo();
void Perfil_Aproximado_Ver(bool Solo);
void Perfil_Polilinea(std::int32_t Poli);
void Perfil_Por_Ancho();
void Perfil_Rapido_Banda(std::int32_t Ptos, const VArray<std::int32_t>& nP1, const VArray<double>& Dis,
                         const VArray<double>& Cota, const VArray<double>& Ach);

// The commands and their mouse steps.
void Instala_Ordenes_Perfiles_Rapidos();
// The end point of the last live profile and the load keys forgotten (tests).
void Perfiles_Rapidos_Reinicia();

}  // namespace vlm::perfiles
