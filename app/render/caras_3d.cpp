/*
 * Shades 3D faces by their tilt and paints them. The two polyline functions check the index,
 * choose the coordinate arrays and hand a reader to color_pol, which fetches three vertices and
 * leaves the shade to En3D_Color_Cara. The face painter projects its corners with the state of
 * Vista_3D, shades through the same function and fills on the surface. The view and the drawings
 * are only read here; the surface's drawing settings are changed.
 */
#include "app/render/caras_3d.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/vista.h"

namespace gdi = vlm::platform;

std::int32_t En3D_Color_Cara(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                             double y3, double z3, std::int32_t color) {
    const double ax = x2 - x1, ay = y2 - y1, az = z2 - z1, bx = x3 - x1, by = y3 - y1, bz = z3 - z1;
    const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Written as a negation so that a NaN length is caught too, before the division by n.
    if (!(n > 0) || !std::isfinite(n)) return color;
    // The upright share of the normal is 1 for a level plane and 0 for a vertical one; fabs makes
    // the winding of the points irrelevant. At 45 degrees it is 0.707, so k is about 0.81 and a
    // channel of 200 becomes 162.
    const double k = 0.35 + 0.65 * std::fabs(nz) / n;
    const auto canal = [&](int c) { return std::clamp(static_cast<int>(std::lround(c * k)), 0, 255); };
    return gdi::RGB(canal(gdi::Rojo_de(color)), canal(gdi::Verde_de(color)), canal(gdi::Azul_de(color)));
}

namespace {

template <class Coord>
std::int32_t color_pol(const udt_Conexion& pol, std::int32_t nP, Coord&& punto, std::int32_t color, double f) {
    if (pol.nVer < 3 || pol.Ver.UBound() < 3) return color;
    double c[3][3];
    for (int k = 0; k < 3; ++k) {
        // Vertex lists count from 1, hence k + 1. The number is tested before punto, which does no
        // check of its own.
        const std::int32_t v = pol.Ver[static_cast<std::size_t>(k + 1)];
        if (v < 1 || v > nP) return color;
        punto(v, c[k]);
        c[k][2] *= f;
    }
    return En3D_Color_Cara(c[0][0], c[0][1], c[0][2], c[1][0], c[1][1], c[1][2], c[2][0], c[2][1], c[2][2], color);
}

}  // namespace

std::int32_t En3D_colorr_Pol(std::int32_t i, std::int32_t color, double exagera) {
    const auto& C = Dibujo_Actual.Cn;
    if (i < 1 || i > std::min(C.NoPoli, C.Cn.UBound())) return color;
    const auto& P = Dibujo_Actual.Pt;
    const bool en3d = Vista_3D.ON;
    const auto& X = en3d ? X_Planta : P.X;
    const auto& Y = en3d ? Y_Planta : P.Y;
    const auto& Z = en3d ? Z_Planta : P.z;
    // The smallest bound holds for all three arrays, whichever set was chosen, so a vertex number
    // within nP is valid in each.
    const std::int32_t nP = std::min({P.nPtos, X.UBound(), Y.UBound(), Z.UBound()});
    return color_pol(C.Cn[static_cast<std::size_t>(i)], nP,
                     [&](std::int32_t v, double* o) {
                         const auto k = static_cast<std::size_t>(v);
                         o[0] = X[k], o[1] = Y[k], o[2] = Z[k];
                     },
                     color, exagera);
}

std::int32_t En3D_colorr_Pol_Bloque(std::int32_t i, std::int32_t color, double exagera) {
    const auto& C = Dibujo_Bloque.Cn;
    if (i < 1 || i > std::min(C.NoPoli, C.Cn.UBound())) return color;
    const auto& P = Dibujo_Bloque.Pt;
    const std::int32_t nP = std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound()});
    return color_pol(C.Cn[static_cast<std::size_t>(i)], nP,
                     [&](std::int32_t v, double* o) {
                         const auto k = static_cast<std::size_t>(v);
                         o[0] = P.X[k], o[1] = P.Y[k], o[2] = P.z[k];
                     },
                     color, exagera);
}

void En3D_Dibuja_Poligono(gdi::Superficie& caja, double x1, double y1, double z1, double x2, double y2, double z2,
                          double x3, double y3, double z3, double x4, double y4, double z4, std::int32_t color) {
    const auto& v = Vista_3D;
    const double e[4][3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}, {x4, y4, z4}};
    double pr[4][3];
    gdi::POINTAPI p[4];
    for (int k = 0; k < 4; ++k) {
        // The height is exaggerated about Zc, so a point at that height does not move when Exagera
        // changes.
        const double dx = e[k][0] - v.Xc, dy = e[k][1] - v.Yc, dz = (e[k][2] - v.Zc) * v.Exagera;
        double X = 0, Y = 0;
        vlm::En3D_Proyecta(dx, dy, dz, v.Ra, v.Rb, v.Rc + v.Desfase_Z, X, Y);
        pr[k][0] = X, pr[k][1] = Y, pr[k][2] = dz;
        p[k] = {vlm::Pantalla_X(X), vlm::Pantalla_Y(Y)};
    }
    // Three corners settle the shade, from their projected X and Y and the scaled height; the
    // fourth only shapes the outline.
    const std::int32_t c =
        En3D_Color_Cara(pr[0][0], pr[0][1], pr[0][2], pr[1][0], pr[1][1], pr[1][2], pr[2][0], pr[2][1], pr[2][2], color);
    const std::int16_t estilo = caja.FillStyle;
    const std::int32_t relleno = caja.FillColor;
    caja.FillStyle = gdi::vbFSSolid;
    caja.FillColor = c;
    caja.Polygon(p, 4);
    caja.FillStyle = estilo;
    caja.FillColor = relleno;
    // Set after the polygon, which is therefore drawn with the caller's pen settings; unlike the
    // fill, these three are not put back.
    caja.DrawMode = gdi::vbCopyPen;
    caja.DrawWidth = 1;
    caja.DrawStyle = gdi::PS_SOLID;
}

void En3D_Dibuja_Poligono(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                          double z3, double x4, double y4, double z4, std::int32_t color) {
    if (auto* caja = vlm::servicio_vista().draw)
        En3D_Dibuja_Poligono(*caja, x1, y1, z1, x2, y2, z2, x3, y3, z3, x4, y4, z4, color);
}
