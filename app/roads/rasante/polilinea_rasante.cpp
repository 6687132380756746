/*
 * Bounds checks that stand between a polyline or vertex number and the tables of Dibujo_Actual. A
 * caller takes the polyline first, then turns each vertex slot into a point number, and only with
 * that number uses the unchecked point accessors.
 */
#include "app/roads/rasante/polilinea_rasante.h"

#include "app/core/model/estado.h"
#include "common/errores.h"

namespace vlm::rasante {

namespace {
[[noreturn]] void fuera() { throw vlm::VbError(9, "Subscript out of range"); }
}  // namespace

udt_Conexion& Pol_Comprobada(std::int32_t p) {
    auto& C = Dibujo_Actual.Cn;
    if (p < 1 || p > C.NoPoli || p > C.Cn.UBound()) fuera();
    auto& c = C.Cn[static_cast<std::size_t>(p)];
    // A count of 0 passes; afterwards slots 1 to nVer can be read without passing the end of Ver.
    if (c.nVer < 0 || c.nVer > c.Ver.UBound()) fuera();
    return c;
}

std::int32_t Vertice_Comprobado(const udt_Conexion& c, std::int32_t i) {
    // Slot 0 is accepted here, but a value below 1 in it, such as a negative type code, still
    // raises the error.
    if (i < 0 || i > c.Ver.UBound()) fuera();
    const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
    const auto& P = Dibujo_Actual.Pt;
    if (q < 1 || q > P.nPtos || q > P.X.UBound() || q > P.Y.UBound() || q > P.Codigo.UBound()) fuera();
    return q;
}

// A reference into the drawing itself, so assigning to it moves the point.
double& Punto_X(std::int32_t q) { return Dibujo_Actual.Pt.X[static_cast<std::size_t>(q)]; }
double& Punto_Y(std::int32_t q) { return Dibujo_Actual.Pt.Y[static_cast<std::size_t>(q)]; }
Texto_Compacto& Punto_Codigo(std::int32_t q) { return Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(q)]; }

}  // namespace vlm::rasante
