/*
 * Turns a polyline into a path of world points, with an arc at each corner where one can be
 * fitted, and paints it. The path builder copies the usable vertices and their codes into parallel
 * lists, looks at each corner with its two neighbours, fits a circle tangent to both segments and
 * samples it in short steps. Angles are azimuths in grads, turned into radians only for the
 * trigonometric calls. The painter converts the result to pixels.
 */
#include "app/render/arcos.h"
#include "app/render/salida.h"

#include <cmath>
#include <string>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"

namespace gdi = vlm::platform;

namespace {

constexpr double kGradRad = 6.283185308 / 400;

struct P2 {
    double x = 0, y = 0;
};

double azimut(P2 a, P2 b) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(a.x, a.y, b.x, b.y, az, d);
    return az;
}
double distancia(P2 a, P2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
P2 polar(P2 a, double az, double d) {
    P2 r;
    Polar_a_XY(a.x, a.y, az, d, r.x, r.y);
    return r;
}
double lleva_0_400(double a) {
    a = std::fmod(a, 400);
    return a < 0 ? a + 400 : a;
}

// Inner angle at V between the directions to A and B, 0 to 200 grads.
double angulo_interior(P2 V, P2 A, P2 B) {
    // Azimuths 390 and 20 differ by 370, which is folded to the 30 grads between them.
    double t = std::abs(azimut(V, A) - azimut(V, B));
    if (t > 400) t -= 400;
    if (t > 200) t = 400 - t;
    return t;
}

}  // namespace

namespace vlm::render {

Camino_Arcos Pol_Arcos_R_Camino(std::int32_t p) {
    Camino_Arcos r;
    const auto& Cn = Dibujo_Actual.Cn;
    if (p < 1 || p > Cn.NoPoli || p > Cn.Cn.UBound()) return r;
    const auto& pol = Cn.Cn[static_cast<std::size_t>(p)];
    const auto& P = Dibujo_Actual.Pt;
    std::vector<P2> V;        // V[1..n]
    std::vector<std::string> cod;
    // The dummy at index 0 keeps V and cod numbered from 1; every later push must go to both
    // lists.
    V.emplace_back();
    cod.emplace_back();
    for (std::int32_t k = 1; k <= pol.nVer && k <= pol.Ver.UBound(); ++k) {
        const std::int32_t i = pol.Ver[static_cast<std::size_t>(k)];
        if (i < 0 || i > P.nPtos || i > P.X.UBound() || i > P.Y.UBound()) {
            Marca_Pon(Marca_Polis);  // a vertex without its point is left out
            continue;
        }
        V.push_back({P.X[static_cast<std::size_t>(i)], P.Y[static_cast<std::size_t>(i)]});
        cod.push_back(i <= P.Codigo.UBound() ? P.Codigo[static_cast<std::size_t>(i)].str() : std::string());
    }
    if (pol.Ver.UBound() < pol.nVer) Marca_Pon(Marca_Polis);
    const std::int32_t n = static_cast<std::int32_t>(V.size()) - 1;
    if (n < 1) return r;
    const bool abierta = V[1].x != V[static_cast<std::size_t>(n)].x || V[1].y != V[static_cast<std::size_t>(n)].y;
    // A closed outline ends on its first vertex, so a copy of vertex 2 gives that last corner a
    // following neighbour and it is rounded like the others.
    if (!abierta && n >= 2) {
        V.push_back(V[2]);
        cod.push_back(cod[2]);
    }
    const std::int32_t ultima = abierta ? n - 1 : n;
    r.puntos.reserve(5000);
    if (abierta) r.puntos.push_back({V[1].x, V[1].y});
    for (std::int32_t k = 2; k <= ultima; ++k) {
        const P2 A = V[static_cast<std::size_t>(k - 1)], C0 = V[static_cast<std::size_t>(k)],
                 B = V[static_cast<std::size_t>(k + 1)];
        // The default radius uses at most half of the shorter segment, leaving the other half to
        // the next corner. With segments 10 and 20 meeting at 100 grads, h is 5, the half-angle
        // tangent 1 and rmax 4.95.
        const double h = std::min(distancia(A, C0), distancia(C0, B)) / 2;
        // A neighbour at the corner's own place (a repeated vertex) gives no
        // direction: the corner stays a corner, whatever radius its code asks.
        if (!(h > 0)) {
            r.radios_maximos.push_back(0);
            r.puntos.push_back({C0.x, C0.y});
            continue;
        }
        const double th = angulo_interior(C0, A, B);
        const double rmax = h * std::tan(th / 2 * kGradRad) * 0.99;
        r.radios_maximos.push_back(rmax);
        double R = rmax;
        const std::string& c = cod[static_cast<std::size_t>(k)];
        if (c.rfind("R=", 0) == 0) {
            const double v = S_Val(c.substr(2));
            if (v > 0) R = v;
        }
        const double tg = std::tan(th / 2 * kGradRad);
        const double T = tg == 0 ? 0 : R / tg;
        // kGradRad is rounded slightly up, so at th = 200, a straight corner, the tangent is
        // hugely negative; without a coded radius R is then negative too and the vertex stays a
        // plain point.
        if (!(R > 0) || !std::isfinite(T)) {
            if (th != 0) r.puntos.push_back({C0.x, C0.y});
            continue;
        }
        const P2 p1 = polar(C0, azimut(C0, A), T), p2 = polar(C0, azimut(C0, B), T);
        const P2 M{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
        const double beta = azimut(M, C0);
        // The centre lies on the bisector, at the hypotenuse of the right triangle with legs T and
        // R.
        const P2 centro = polar(C0, azimut(C0, M), std::sqrt(T * T + R * R));
        const double phi0 = azimut(centro, p1);
        const double barrido = 200 - th;
        const double a = lleva_0_400(phi0 + barrido / 2), b = lleva_0_400(phi0 - barrido / 2);
        // The middle of the arc must face the corner, so the sense whose half sweep lands nearer
        // beta wins. With phi0 300, a sweep of 100 and beta 350, a is 350 and b 250, so s is 1,
        // clockwise.
        const double s = std::abs(beta - b) > std::abs(beta - a) ? 1 : -1;
        // Each step is 2 world units along the arc. With R 10 and a sweep of 100 grads (1.571
        // rad), delta is 0.2 and the loop stops at cuenta 7, after 8 points; p2 then ends the arc.
        const double delta = 2 / R;
        const double barrido_rad = barrido * kGradRad;
        P2 ultimo{};
        for (int cuenta = 0; cuenta < 5000; ++cuenta) {
            const double phi = phi0 * kGradRad + s * delta * cuenta;
            ultimo = {centro.x + R * std::sin(phi), centro.y + R * std::cos(phi)};
            r.puntos.push_back({ultimo.x, ultimo.y});
            if (cuenta == 0) r.marcas.push_back({ultimo.x, ultimo.y});
            if (delta * cuenta > barrido_rad - delta) break;
        }
        r.marcas.push_back({ultimo.x, ultimo.y});
        r.puntos.push_back({p2.x, p2.y});
    }
    // A closed path has no start vertex of its own: it begins with the output of corner 2 and
    // returns there.
    if (abierta) r.puntos.push_back({V[static_cast<std::size_t>(n)].x, V[static_cast<std::size_t>(n)].y});
    else if (!r.puntos.empty()) r.puntos.push_back(r.puntos.front());
    return r;
}

}  // namespace vlm::render

void Pol_Pinta_Arcos_R(std::int32_t p, gdi::Superficie& caja) {
    const auto camino = vlm::render::Pol_Arcos_R_Camino(p);
    for (const auto& m : camino.marcas) caja.Circle(vlm::Pantalla_X(m.x), vlm::Pantalla_Y(m.y), 2);
    if (camino.puntos.size() < 2) return;
    std::vector<gdi::POINTAPI> px;
    px.reserve(camino.puntos.size());
    for (const auto& q : camino.puntos) px.push_back({vlm::Pantalla_X(q.x), vlm::Pantalla_Y(q.y)});
    caja.Polyline(px.data(), static_cast<std::int32_t>(px.size()));
    // The page shows the filleted outline the screen shows.
    if (Pdf_Salida.ON) Api_Polilinea(px, static_cast<std::int32_t>(px.size()), caja.ForeColor, caja.DrawWidth);
}
