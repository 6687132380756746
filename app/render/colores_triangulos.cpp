/*
 * Picks colours for terrain triangles, either from the palette by height or by darkening a base
 * colour with the tilt. Height colours and triangle shading go through vertices(), which turns a
 * triangle number into three checked point numbers. Height classes depend on Paleta_Actual and the
 * drawing's MinZ and MaxZ, so these must be set before the call. Shading reads Vista_3D and may
 * write its exaggeration.
 */
#include "app/render/colores_triangulos.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/render/geometria_vista.h"
#include "app/render/paleta.h"
#include "common/texto.h"

namespace vlm::render {

namespace {

constexpr std::int32_t Verde_Oscuro = 50 << 8;  // RGB(0, 50, 0)

// The vertex point numbers of t; false when t is no triangle or a vertex is
// not a point of the drawing.
bool vertices(std::int32_t t, std::int32_t v[3]) {
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    // Triangles are numbered from 0 but points from 1, so t = 0 is accepted here while a vertex
    // number of 0 is refused below.
    if (t < 0 || t > T.NoTri || t > T.V1.UBound() || t > T.V2.UBound() || t > T.V3.UBound()) return false;
    const auto k = static_cast<std::size_t>(t);
    v[0] = T.V1[k];
    v[1] = T.V2[k];
    v[2] = T.V3[k];
    const std::int32_t tope = std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound()});
    return std::all_of(v, v + 3, [&](std::int32_t i) { return i >= 1 && i <= tope; });
}

bool cota_media(std::int32_t t, double& m) {
    std::int32_t v[3];
    if (!vertices(t, v)) return false;
    const auto& z = Dibujo_Actual.Pt.z;
    m = Cota_Media_Extremos(z[static_cast<std::size_t>(v[0])], z[static_cast<std::size_t>(v[1])],
                            z[static_cast<std::size_t>(v[2])]);
    return true;
}

// Height covered by one palette class. An empty palette, a flat drawing or a non-finite range
// gives 1, so callers can divide by it. Heights from 100 to 180 with N = 16 give 5.
double paso_de_clase() {
    const auto& Z = Dibujo_Actual.Zm;
    const double N = Paleta_Actual.N;
    double paso = N == 0 ? 0 : std::fabs((Z.MaxZ - Z.MinZ) / N);
    if (paso == 0 || !std::isfinite(paso)) paso = 1;
    return paso;
}

std::int32_t sombra(std::int32_t color, double ax, double ay, double az, double bx, double by, double bz) {
    const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A triangle without area gets factor 0 and turns black, as a vertical one does; the darkening
    // has no lower limit.
    const double f = (n > 0 && std::isfinite(n)) ? std::fabs(nz) / n : 0;
    auto c = [&](int s) { return static_cast<std::int32_t>(std::nearbyint(((color >> s) & 255) * f)) & 255; };
    return c(0) | (c(8) << 8) | (c(16) << 16);
}

}  // namespace

bool Triangulo_Malo(std::int32_t t) {
    std::int32_t v[3];
    return !vertices(t, v);
}

// The middle between the lowest and highest corner, not the mean of the three: 10, 10 and 40 give
// 25, not 20.
double Cota_Media_Extremos(double a, double b, double c) {
    double lo = std::min(a, b), hi = std::max(a, b);
    lo = std::min(lo, c);
    hi = std::max(hi, c);
    return (hi + lo) / 2;
}

std::int32_t Color_Triangulo_Fijo(std::int32_t) { return 65280; }

std::int32_t Color_Triangulo_por_Cota(std::int32_t t) {
    double m = 0;
    cota_media(t, m);  // the caller skips triangles that are not drawable
    const double MaxZ = Dibujo_Actual.Zm.MaxZ;
    // Classes count down from MaxZ, and without this test fabs would fold a height above it back
    // into them. With MaxZ = 180 and a step of 5, a height of 147 asks for 6.6.
    if (m > MaxZ) return Paleta_Color(0);
    return Paleta_Color(std::fabs(m - MaxZ) / paso_de_clase());
}

std::int32_t Color_Triangulo_Tierras(std::int32_t t) {
    double m = 0;
    if (!cota_media(t, m)) return Verde_Oscuro;
    const double MinZ = Dibujo_Actual.Zm.MinZ;
    // Here classes count up from MinZ, so lower heights are the ones held at entry 0.
    if (m < MinZ) return Paleta_Color(0);
    return Paleta_Color(std::fabs(m - MinZ) / paso_de_clase());
}

std::int32_t Color_Triangulo_Estilo(std::int32_t t, std::int32_t estilo) {
    switch (estilo) {
        case 2: return Color_Triangulo_Fijo(t);
        case 3: return Color_Triangulo_Tierras(t);
        case 4: return Color_Triangulo_por_Cota(t);
        default: return 0;
    }
}

void Texto_Clase_Pendiente(double lo, double hi, std::string& texto, std::int32_t& color) {
    texto = "de  " + S_FM0(lo, 5) + "  a  " + S_FM0(hi, 5);
    color = Color_por_Pendiente(lo);
}

// The reference leads into the shared view, so assigning through it changes the 3D view's own
// exaggeration.
double& En3D_Exagera() { return Vista_3D.Exagera; }

std::int32_t En3D_Sombra_Triangulo(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double X3,
                                   double Y3, double Z3, std::int32_t& color, double factor) {
    // Black would stay black under any factor, so 0 is replaced, in the caller's variable too.
    if (color == 0) color = 255;
    const double k = En3D_Exagera() * factor;
    return sombra(color, X2 - X1, Y2 - Y1, (Z2 - Z1) * k, X3 - X1, Y3 - Y1, (Z3 - Z1) * k);
}

std::int32_t MDT_Tri_Color_Sombra(std::int32_t t, std::int32_t& color, double factor) {
    if (factor < 1) factor = 1;
    // Zero would flatten every triangle and leave its colour unshaded; the 1 remains in Vista_3D
    // after the call.
    if (En3D_Exagera() == 0) En3D_Exagera() = 1;
    if (color == 0) color = 255;
    std::int32_t v[3];
    if (!vertices(t, v)) return color;
    const bool en3d = Vista_3D.ON;
    const auto& P = Dibujo_Actual.Pt;
    double x[3], y[3], z[3];
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(v[i]);
        // Decided vertex by vertex: a number past the end of any of the three arrays falls back to
        // the drawing's own point.
        const bool plan = en3d && v[i] <= X_Planta.UBound() && v[i] <= Y_Planta.UBound() && v[i] <= Z_Planta.UBound();
        x[i] = plan ? X_Planta[k] : P.X[k];
        y[i] = plan ? Y_Planta[k] : P.Y[k];
        z[i] = plan ? Z_Planta[k] : P.z[k];
    }
    return En3D_Sombra_Triangulo(x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2], color, factor);
}

}  // namespace vlm::render
