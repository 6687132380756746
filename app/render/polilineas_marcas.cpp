/*
 * Draws direction marks on the polylines of the current drawing, plain lines between two points
 * and the arrow of a picked segment. Dibuja_Pol_Vertices runs the marks pass when either display
 * switch is on, with its own label and progress bar, and marcas does the work polyline by
 * polyline. Bad data found on the way is repaired or marked for repair and the pass goes on; an
 * exception is reported and followed by Limpia_Polis. The overloads without a surface use the view
 * and do nothing when there is none.
 */
#include "app/render/polilineas_marcas.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "app/render/triangulo_relleno.h"
#include "common/errores.h"

namespace gdi = vlm::platform;
using vlm::Pantalla_X;
using vlm::Pantalla_Y;

std::int16_t Ver_Vertices = 0;
std::int16_t Ver_Sentido = 0;

namespace {
// The marks are switched on in the running program, not kept.
const bool reinicio_registrado = vlm::Reinicio_Registra([] { Ver_Vertices = Ver_Sentido = 0; });
}  // namespace

namespace {

// The pass's own progress bar, hidden however the pass ends.
struct Barra_Propia {
    explicit Barra_Propia(std::int32_t n) {
        // A maximum of at least 1 keeps the bar's range from being empty when there are no
        // polylines.
        if (auto& f = vlm::servicio_proceso().Progreso) f(0, std::max(n, 1), 0, true);
    }
    ~Barra_Propia() {
        // An exception leaving a destructor would end the program, so a failing service is ignored
        // here.
        try {
            if (auto& f = vlm::servicio_proceso().Progreso) f(0, 1, 0, false);
            if (auto& e = vlm::servicio_ventana().Etiqueta) e(0, "");
        } catch (...) {
        }
    }
};

void marcas(gdi::Superficie& caja) {
    auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const std::int32_t nP = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    auto& C = D.Cn;
    const std::int32_t nocap = std::min(D.Cp.nocap, D.Cp.Capas.UBound());
    const std::int32_t n = std::min(C.NoPoli, C.Cn.UBound());
    if (n < C.NoPoli) vlm::Marca_Pon(vlm::Marca_Polis);
    const double dx = Insercion.X, dy = Insercion.Y;
    for (std::int32_t i = 1; i <= n; ++i) {
        auto& pol = C.Cn[static_cast<std::size_t>(i)];
        // Layer 0 counts as outside the range too, unlike in the block buffer. The repair is
        // stored in the drawing; with no layers at all nocap is 0 and the next line skips the
        // polyline.
        if (pol.Capa < 1 || pol.Capa > nocap) pol.Capa = nocap;
        if (pol.Capa < 1) continue;
        const std::int32_t tipo = pol.Ver.UBound() >= 0 ? pol.Ver[0] : 0;
        const auto& capa = D.Cp.Capas[static_cast<std::size_t>(pol.Capa)];
        if (tipo == -71 || capa.activa != VTrue) continue;
        // One vertex has no direction, and its "last but one" would be the
        // type code.
        if (pol.nVer < 2) continue;
        if (pol.Ver.UBound() < pol.nVer) {
            vlm::Marca_Pon(vlm::Marca_Polis);
            continue;
        }
        const std::int32_t v1 = pol.Ver[1], vp = pol.Ver[static_cast<std::size_t>(pol.nVer - 1)],
                           vq = pol.Ver[static_cast<std::size_t>(pol.nVer)];
        // Checks just the three vertices that every marked polyline needs; the others are checked
        // one at a time, if the search for a direction reaches them.
        if (std::min({v1, vp, vq}) < 1 || std::max({v1, vp, vq}) > nP) {
            vlm::Marca_Pon(vlm::Marca_Polis);
            continue;
        }
        // Seen on the background: a layer of the background's colour is marked in white.
        const std::int32_t color = ::Color_Contraste(caja.BackColor, capa.Color);
        // The width sets the size of the marks, not a pen. A layer of thickness 0 gives w = 1, a
        // circle of radius 4 and an arrow 13 long; a perimeter (-200) gets at least w = 3.
        std::int32_t w = static_cast<std::int32_t>(std::nearbyint(capa.grosor));
        if (tipo == -200 && w < 3) w = 3;
        if (w < 1) w = 1;
        caja.ForeColor = color;
        // Tested this late so that a pass with only Ver_Vertices on still repairs layers and marks
        // damaged polylines, though it draws nothing.
        if (Ver_Sentido != -1) continue;
        const auto x = [&](std::int32_t v) { return Pantalla_X(P.X[static_cast<std::size_t>(v)] + dx); };
        const auto y = [&](std::int32_t v) { return Pantalla_Y(P.Y[static_cast<std::size_t>(v)] + dy); };
        const std::int32_t cx = x(v1), cy = y(v1);
        caja.Circle(cx, cy, w + 3, color);
        caja.PSet(cx, cy);
        // The arrow points along the last stretch with a length on screen:
        // a last vertex given twice has no direction of its own.
        double px = x(vp), py = y(vp);
        const double qx = x(vq), qy = y(vq);
        // The comparison is in pixels, so a stretch too short to see counts as none. With five
        // vertices and the last two on the same pixel, vertex 3 is tried next; stopping at k = 1
        // keeps the type code in Ver[0] from being read as a point.
        for (std::int32_t k = pol.nVer - 2; k >= 1 && px == qx && py == qy; --k) {
            const std::int32_t v = pol.Ver[static_cast<std::size_t>(k)];
            if (v < 1 || v > nP) break;
            px = x(v), py = y(v);
        }
        // The polyline ends on a single pixel all the way back, or a bad vertex stopped the
        // search: it keeps its circle but gets no arrow.
        if (px == qx && py == qy) continue;
        const double L = tipo < -200 ? 60 : 3.0 * w + 10;
        double az = 0, d = 0;
        // The azimuth runs from the last vertex back along the line, so the two barbs at 15 either
        // side open backwards and the tip lies on the vertex. Angles are in grads: 100 is a right
        // angle, which sets the bar below across the line.
        Distancia_Acimut_2P(qx, qy, px, py, az, d);
        double ax, ay, bx, by, cx2, cy2, dx2, dy2;
        Polar_a_XY(qx, qy, az + 15, L, ax, ay);
        Polar_a_XY(qx, qy, az - 15, L, bx, by);
        caja.Line(ax, ay, qx, qy, color);
        caja.Line(bx, by, qx, qy, color);
        caja.Line(ax, ay, bx, by, color);
        Polar_a_XY(qx, qy, az + 100, L, cx2, cy2);
        Polar_a_XY(qx, qy, az - 100, L, dx2, dy2);
        caja.DrawWidth = 2;
        caja.Line(cx2, cy2, dx2, dy2, color);
        caja.DrawWidth = 1;
    }
}

}  // namespace

void Dibuja_Pol_Vertices(gdi::Superficie& caja) {
    if (Ver_Vertices == 0 && Ver_Sentido == 0) return;
    if (auto& e = vlm::servicio_ventana().Etiqueta) e(0, "Dibujando vértices Pol...");
    Barra_Propia barra(Dibujo_Actual.Cn.NoPoli);
    // The cleaning runs after the report, and its own failure is dropped so that it cannot escape
    // into the drawing that called this.
    vlm::Atrapa("Dibuja_Pol_Vertices  - Error nº ", [&] { marcas(caja); },
                [](const std::string& m, const std::string& l) {
                    vlm::informe_errores(m, l);
                    try {
                        Limpia_Polis();
                    } catch (...) {
                    }
                });
}

void Dibuja_Pol_Vertices() {
    if (auto* caja = vlm::servicio_vista().draw) Dibuja_Pol_Vertices(*caja);
}

void Dibuja_Linea_Entre_Puntos(gdi::Superficie& caja, std::int32_t a, std::int32_t b, std::int32_t color) {
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    // The bound takes in both coordinate arrays, so a count larger than the arrays cannot lead to
    // a read past their end.
    if (a < 1 || a > n || b < 1 || b > n) return;
    const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
    caja.Line(Pantalla_X(P.X[i]), Pantalla_Y(P.Y[i]), Pantalla_X(P.X[j]), Pantalla_Y(P.Y[j]), color);
}

void Dibuja_Linea_Entre_Puntos(std::int32_t a, std::int32_t b, std::int32_t color) {
    if (auto* caja = vlm::servicio_vista().draw) Dibuja_Linea_Entre_Puntos(*caja, a, b, color);
}

void Pinta_Flecha_Sentido(gdi::Superficie& caja, std::int32_t a, std::int32_t b, double Cx, double Cy) {
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    if (a < 1 || a > n || b < 1 || b > n) return;
    const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
    const double az = Acimut_2P(P.X[i], P.Y[i], P.X[j], P.Y[j]);
    const double s = Dibujo_Actual.Zm.EE;
    const auto punto = [&](double rumbo, double d) {
        // Multiplying by the view scale turns pixels into world units before the conversion to the
        // screen, so the arrow keeps its size at any zoom.
        double x = 0, y = 0;
        Polar_a_XY(Cx, Cy, rumbo, d * s, x, y);
        return gdi::POINTAPI{Pantalla_X(x), Pantalla_Y(y)};
    };
    // The tip lies 15 pixels ahead of the given point, the base corners 5 to each side and the
    // shaft's end 25 behind, about 40 pixels in all.
    gdi::POINTAPI T = punto(az, 15), P1 = punto(az - 100, 5), P2 = punto(az + 100, 5);
    const gdi::POINTAPI P3 = punto(az - 200, 25);
    const double mx = (P1.x + P2.x) / 2.0, my = (P1.y + P2.y) / 2.0;
    Pinta_Triangulo_Relleno(P1.x, P1.y, P2.x, P2.y, T.x, T.y, 255, gdi::ALTERNATE, caja, 0);
    // White 4 wide first, then red 2 wide over it, leaves a white edge of about one pixel on each
    // side; the other order would hide the red.
    caja.DrawWidth = 4;
    caja.Line(mx, my, P3.x, P3.y, 0xFFFFFF);
    caja.DrawWidth = 2;
    caja.Line(mx, my, P3.x, P3.y, 255);
    caja.DrawWidth = 1;
    caja.Line(P1.x, P1.y, T.x, T.y, 0xFFFFFF);
    caja.Line(T.x, T.y, P2.x, P2.y, 0xFFFFFF);
    caja.Line(P2.x, P2.y, P1.x, P1.y, 0xFFFFFF);
}
