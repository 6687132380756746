/*
 * Fills a triangle through a temporary region and brush, both freed before returning. When asked,
 * the base is first moved across the apex, and those new corners go back to the caller.
 */
#include "app/render/triangulo_relleno.h"

#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"

namespace gdi = vlm::platform;

namespace {
std::int32_t N(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }
}  // namespace

void Triangulo_Refleja_Base(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                            std::int32_t& x3, std::int32_t& y3) {
    // Halves are kept as doubles so that rounding happens once, at the end. For base (0,0), (4,0)
    // and apex (2,3), the midpoint (2,0) goes to (2,6), and the corners become (4,6) and (0,6).
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    double a = 0, d = 0;
    Distancia_Acimut_2P(mx, my, x3, y3, a, d);
    double qx = 0, qy = 0;
    Polar_a_XY(x3, y3, a, d, qx, qy);
    double b = 0, e = 0;
    Distancia_Acimut_2P(x1, y1, x2, y2, b, e);
    double nx1 = 0, ny1 = 0, nx2 = 0, ny2 = 0;
    Polar_a_XY(qx, qy, b, e / 2, nx1, ny1);
    Polar_a_XY(qx, qy, b - 200, e / 2, nx2, ny2);
    x1 = N(nx1), y1 = N(ny1), x2 = N(nx2), y2 = N(ny2);
}

void Pinta_Triangulo_Relleno(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                             std::int32_t& x3, std::int32_t& y3, std::int32_t color, std::int32_t modo,
                             gdi::Superficie& dc, std::int16_t espejo) {
    // An exaggerated vertical scale would distort the head: none then.
    if (Dibujo_Actual.Zm.Def_Vert > 1) return;
    if (x1 == x2 && y1 == y2) return;
    // Changes the caller's own variables: a second call with them and espejo 1 turns the triangle
    // back.
    if (espejo == 1) Triangulo_Refleja_Base(x1, y1, x2, y2, x3, y3);
    const gdi::HBRUSH b = gdi::CreateSolidBrush(color);
    const gdi::POINTAPI p[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    const gdi::HRGN r = gdi::CreatePolygonRgn(p, 3, modo);
    if (r) {
        dc.FillRgn(r, b);
        gdi::DeleteObject(r);
    }
    gdi::DeleteObject(b);
}
