#pragma once
// The figure the vertical plane of a profile cuts out of the drawing's 3D
// solids (polylines of type -71, "Sólido 3D", on layers that are on): short
// segments in the profile's (distance, height) plane, coloured as the solid's
// layer, for a straight section line or along a polyline axis. Only computed
// here; the profile library draws them.
#include <cstdint>

#include "libs/Vlm4_Perf/t_perfiles.h"
#include "types/varray.h"

namespace vlm::perfiles {

// The solid cuts of the last profile along an axis, as the longitudinal
// profile of linear works reads them. Arrays from 1 to n.
struct Revit_Longitudinal_t {
    std::int32_t n = 0;
    VArray<double> X1, Y1, X2, Y2;  // start distance and height, end distance and height
    VArray<std::int32_t> Col;
};
Revit_Longitudinal_t& Revit_Longitudinal();
void Revit_Longitudinal_Reinicia();

// The cuts of the visible solids by the straight line (x1, y1)-(x2, y2):
// distances from the first point, within one solid in decreasing distance.
// Fills Lin, X1, Y1, X2, Y2, Col and Cap of Pf; returns false and leaves Pf
// as it came when the drawing has no visible solid.
bool Cortes_Solidos_Linea(T_Perfiles& Pf, double x1, double y1, double x2, double y2);
// True when the drawing holds a 3D solid.
bool Hay_Solidos();

}  // namespace vlm::perfiles

// The cuts along the section line: (S.X1, S.Y1)-(S.X2, S.Y2) of Pf when
// UsarLinea, else the two points the user picked. Reports its own errors.
void Revit_Perfil_Rápido(T_Perfiles& Pf, bool UsarLinea);
// The cuts along polyline Eje, distances along it from its first vertex;
// the result is also copied into Revit_Longitudinal(). An axis that is
// itself a solid leaves Pf alone and empties the store. Reports its own errors.
void Revit_Perfil_Longitud(std::int32_t& Eje, T_Perfiles& Pf);
