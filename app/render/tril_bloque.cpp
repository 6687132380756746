/*
 * Walks the block buffer, resolves each triangle's three corners, shifts them in plan and hands
 * them to the single-triangle routine. The geometry comes from Dibujo_Bloque, the display settings
 * from Dibujo_Actual. A triangle is held in two forms: screen points in input order for culling,
 * fill and edges, and world coordinates sorted by height for the contours. The steps run from back
 * to front, because each paints over the one before.
 */
#include "app/render/tril_bloque.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/util/error_informe.h"
#include "app/render/colores_triangulos.h"
#include "app/render/geometria_vista.h"
#include "app/render/paleta.h"
#include "app/render/salida.h"
#include "common/errores.h"

namespace gdi = vlm::platform;

namespace vlm::render {

namespace {

// The brush and the region are GDI objects and must be deleted here, or handles would leak with
// each triangle. Without a region nothing is filled, but the brush is still released. Callers
// repeat the fill for the PDF themselves.
void rellena(gdi::Superficie& caja, const gdi::POINTAPI* P, std::int32_t n, std::int32_t color) {
    const gdi::HBRUSH b = gdi::CreateSolidBrush(color);
    const gdi::HRGN r = gdi::CreatePolygonRgn(P, n, gdi::ALTERNATE);
    if (r) {
        caja.FillRgn(r, b);
        gdi::DeleteObject(r);
    }
    gdi::DeleteObject(b);
}

}  // namespace

void Dibuja_Tril_Todos(gdi::Superficie& caja) {
    const auto& T = Dibujo_Bloque.Tr;
    const auto& P = Dibujo_Bloque.Pt;
    if (T.NoTri < 1) return;
    // NoTri is the highest index, so NoTri = 5 visits six triangles; the array bounds cap it
    // against reading past the corners.
    const std::int32_t n = std::min({T.NoTri, T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    const std::int32_t tope = std::min({P.X.UBound(), P.Y.UBound(), P.z.UBound()});
    const double dX = Insercion.X, dY = Insercion.Y;
    gdi::Lote_Superficie lote(caja);
    for (std::int32_t t = 0; t <= n; ++t) {
        const auto k = static_cast<std::size_t>(t);
        const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
        if (std::any_of(v, v + 3, [&](std::int32_t i) { return i < 0 || i > tope; })) continue;
        auto x = [&](int i) { return P.X[static_cast<std::size_t>(v[i])] + dX; };
        auto y = [&](int i) { return P.Y[static_cast<std::size_t>(v[i])] + dY; };
        auto z = [&](int i) { return P.z[static_cast<std::size_t>(v[i])]; };
        Dibuja_1_Tril(caja, x(0), y(0), z(0), x(1), y(1), z(1), x(2), y(2), z(2));
    }
}

void Dibuja_1_Tril(gdi::Superficie& caja, double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                   double X3, double Y3, double Z3) {
    vlm::Atrapa("Dibuja_1_Tril - Error nº ", [&] {
        auto& Mdt = Dibujo_Actual.Tri;
        const bool pdf = Pdf_Salida.ON;
        gdi::POINTAPI P[4] = {{vlm::Pantalla_X(X1), vlm::Pantalla_Y(Y1)},
                              {vlm::Pantalla_X(X2), vlm::Pantalla_Y(Y2)},
                              {vlm::Pantalla_X(X3), vlm::Pantalla_Y(Y3)}};
        P[3] = P[0];
        // 1. Culling.
        if (!pdf) {
            // All three points must lie beyond the same side. On a surface 800 wide W is 850: x
            // values 860, 900, 1200 drop the triangle, while 840, 900, 1200 keep it.
            const std::int32_t W = static_cast<std::int32_t>(caja.ScaleWidth()) + 50,
                               H = static_cast<std::int32_t>(caja.ScaleHeight()) + 50;
            auto todos = [&](auto f) { return f(P[0]) && f(P[1]) && f(P[2]); };
            if (todos([](const gdi::POINTAPI& p) { return p.x < -50; }) ||
                todos([&](const gdi::POINTAPI& p) { return p.x > W; }) ||
                todos([](const gdi::POINTAPI& p) { return p.y < -50; }) ||
                todos([&](const gdi::POINTAPI& p) { return p.y > H; }))
                return;
        }
        // 2. Fill.
        const bool lleno = (Mdt.DibujarCurvado == 1 && Mdt.Contorno > 0 && Dibujo_Actual.Tr.NoTri >= 0) ||
                           Mdt.DibujarTrianulos == 1 || Mdt.ContornoCol == 1;
        if (lleno) {
            std::int32_t base = 0;
            const std::int32_t color = En3D_Sombra_Triangulo(X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3, base, 2);
            if (pdf) Api_Poligono_Relleno(Puntos_Salida(P, P + 4), 4, color, gdi::ALTERNATE);
            rellena(caja, P, 4, color);
        }
        // 3. Edges.
        if (Mdt.DibujarTrianulos == 1 && Mdt.ContornoCol == 1) {
            caja.ForeColor = Mdt.ColorTriangulos;
            caja.Polyline(P, 4);
            if (pdf) Api_Polilinea(Puntos_Salida(P, P + 4), 4, caja.ForeColor, caja.DrawWidth);
        }
        // 4-5. Contours and their settings.
        if (Mdt.DibujarCurvado == 0 || Mdt.EstiloCurvas == 0) return;
        // Both intervals are divisors below, so 0 is replaced by 1 and 5.
        const double f = Mdt.EquidFinas == 0 ? 1 : Mdt.EquidFinas;
        const double m = Mdt.EquidMaestras == 0 ? 5 : Mdt.EquidMaestras;
        const std::int32_t color_maestras = vlm::Color_Maestras_Mostrado(Mdt),
                           color_finas = vlm::Color_Finas_Mostrado(Mdt);
        if (Mdt.Contorno == 0 && Paleta_Actual.N == 0) Paleta_Tierras();
        caja.DrawWidth = 1;
        // 6. No vertex on a contour level.
        double X[3] = {X1, X2, X3}, Y[3] = {Y1, Y2, Y3}, Z[3] = {Z1, Z2, Z3};
        // With f = 1 a height of 100 becomes 100.001. This must precede the sorting because it can
        // change the order: 100.0019 rises to 100.0029 and passes 100.0021, which stays.
        for (double& z : Z)
            if (z / f - 0.001 < std::floor(z / f) + 0.001) z += 0.001;
        // 7. Heights in increasing order, the vertices with them.
        auto cambia = [&](int a, int b) {
            std::swap(X[a], X[b]);
            std::swap(Y[a], Y[b]);
            std::swap(Z[a], Z[b]);
        };
        if (Z[0] > Z[1]) cambia(0, 1);
        if (Z[0] > Z[2]) cambia(0, 2);
        if (Z[1] > Z[2]) cambia(1, 2);
        // 8. An unfilled triangle hides what lies under its contours.
        if (!lleno) {
            rellena(caja, P, 3, caja.BackColor);
            if (pdf) Api_Poligono_Relleno(Puntos_Salida(P, P + 3), 3, caja.BackColor, gdi::ALTERNATE);
        }
        // Linear interpolation between vertices a and b, whose heights must differ. With X 0 at
        // height 100.5 and X 20 at 102.5, level 101 gives 20 - 20 * 1.5 / 2 = 5.
        auto en_lado = [&](int a, int b, double z, double& x, double& y) {
            x = X[b] + (X[a] - X[b]) * (z - Z[b]) / (Z[a] - Z[b]);
            y = Y[b] + (Y[a] - Y[b]) * (z - Z[b]) / (Z[a] - Z[b]);
        };
        auto segmento = [&](double xa, double ya, double xb, double yb, double z) {
            // A level within 0.001 of a multiple of m is a master contour. With m = 5, level 15
            // gives k = 3 and matches 15; level 12 gives k = 2, and 10 does not match.
            const double k = std::floor((z + 0.001) / m);
            const bool maestra = z - 0.001 < k * m && k * m < z + 0.001;
            caja.DrawWidth = maestra ? 2 : 1;
            caja.ForeColor = Mdt.Contorno >= 1 ? 0xFFFFFF : (maestra ? color_maestras : color_finas);
            const gdi::POINTAPI s[2] = {{vlm::Pantalla_X(xa), vlm::Pantalla_Y(ya)},
                                        {vlm::Pantalla_X(xb), vlm::Pantalla_Y(yb)}};
            caja.Polyline(s, 2);
            if (pdf) Api_Polilinea(Puntos_Salida(s, s + 2), 2, caja.ForeColor, caja.DrawWidth);
        };
        // 9. Lower half: edge 1-2 to edge 1-3.
        double z0 = std::floor(Z[0] / f) * f;
        // More than 1000 intervals up to the middle vertex ends the whole triangle, upper half
        // included.
        if (std::fabs(z0 - Z[1]) / f > 1000) return;
        for (int i = 0;; ++i) {
            // Computed from i rather than by repeated addition, so rounding does not build up.
            // Heights from 100.3 to 102.6 with f = 1 try 100, which the range test drops, then
            // draw 101 and 102.
            const double z = z0 + i * f;
            if (z > Z[1]) break;
            if (Z[0] <= z && z < Z[1]) {
                double xa, ya, xb, yb;
                en_lado(0, 1, z, xa, ya);
                en_lado(0, 2, z, xb, yb);
                segmento(xa, ya, xb, yb, z);
            }
        }
        // 10. Upper half: edge 2-3 to edge 1-3.
        z0 = std::floor(Z[1] / f) * f;
        if (std::fabs(z0 - Z[2]) / f > 1000) return;
        for (int i = 0;; ++i) {
            const double z = z0 + i * f;
            if (z > Z[2]) break;
            // The lower half stops below Z[1] and this one starts at it, so no level is drawn
            // twice. If Z[1] equals Z[2] the range is empty and en_lado is not called with a zero
            // divisor.
            if (Z[1] <= z && z < Z[2]) {
                double xa, ya, xb, yb;
                en_lado(1, 2, z, xa, ya);
                en_lado(0, 2, z, xb, yb);
                segmento(xa, ya, xb, yb, z);
            }
        }
    }, vlm::informe_errores);
}

}  // namespace vlm::render
