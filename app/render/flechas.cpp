#include "app/core/servicios/vista.h"
#include "app/render/flechas.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/comun.h"
#include "app/core/entities/escala_pantalla.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/interaccion.h"
#include "app/core/util/topografia.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"

namespace gdi = vlm::platform;

namespace {

struct P2 {
    double x = 0, y = 0;
};
double dist(P2 a, P2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
// Distancia_2P's root of the same sum of squares, taken by sqrt (rounded to
// the nearest) rather than as a power of one half: the arrows of a large
// model ask it millions of times.
double largo(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }
P2 polar(P2 a, double az, double d) {
    P2 r;
    Polar_a_XY(a.x, a.y, az, d, r.x, r.y);
    return r;
}
bool cruce(P2 a, P2 b, P2 c, P2 d, P2& x) { return Cruce_Segmentos(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x.x, x.y); }

// A point's sine and cosine along an azimuth, worked out once for the
// several points taken along it: the same products Polar_a_XY makes.
struct Rumbo {
    double s, c;
    explicit Rumbo(double az) : s(std::sin(az * kGradARad)), c(std::cos(az * kGradARad)) {}
    P2 desde(P2 a, double d) const { return P2{a.x + s * d, a.y + c * d}; }
};

// A side's length as std::hypot gives it, taken only when its square
// cannot tell a comparison: the square and the root's square lie within a
// few units in the last place, far inside the relative margin asked.
struct Lado {
    double dx, dy, s, h = -1;
    Lado(P2 a, P2 b) : dx(b.x - a.x), dy(b.y - a.y), s(dx * dx + dy * dy) {}
    double largo() {
        if (h < 0) h = std::hypot(dx, dy);
        return h;
    }
    // Whether std::hypot(dx, dy) < e.largo(): the squares tell but within
    // the same margin, e's root taken only then.
    bool menor_que(Lado& e) {
        if (!(s > 1e-280 && s < 1e280 && e.s > 1e-280 && e.s < 1e280)) return largo() < e.largo();
        if (s < e.s * (1 - 1e-12)) return true;
        if (s > e.s * (1 + 1e-12)) return false;
        return largo() < e.largo();
    }
    // Whether std::hypot(dx, dy) < v, for v >= 0.
    bool menor_que(double v) {
        const double v2 = v * v;
        if (!(v2 > 1e-280 && v2 < 1e280 && s < 1e280)) return largo() < v;  // squares out of the normal range
        if (s < v2 * (1 - 1e-12)) return true;
        if (s > v2 * (1 + 1e-12)) return false;
        return largo() < v;
    }
};

// Cota_en_Triangulo on one triangle asked at several points, with the
// length of its side 2-3 (the same at every point) taken once.
struct Plano {
    P2 p1, p2, p3;
    double z1, z2, z3;
    double l23;
    Plano(P2 a, double za, P2 b, double zb, P2 c, double zc)
        : p1(a), p2(b), p3(c), z1(za), z2(zb), z3(zc), l23(largo(b.x - c.x, b.y - c.y)) {}
    // Cota_Interpola_Segmento from a to b at q, with |ab| = L given.
    static double interpola(P2 a, double za, P2 b, double zb, P2 q, double L) {
        if (q.x - 0.001 < a.x && a.x < q.x + 0.001 && q.y - 0.001 < a.y && a.y < q.y + 0.001) return za;
        if (q.x - 0.001 < b.x && b.x < q.x + 0.001 && q.y - 0.001 < b.y && b.y < q.y + 0.001) return zb;
        if (L == 0) return zb;
        const double d = largo(q.x - b.x, q.y - b.y);
        return zb - d * (zb - za) / L;
    }
    double cota(P2 q) const {
        if (q.x == p1.x && q.y == p1.y) return z1;
        if (q.x == p2.x && q.y == p2.y) return z2;
        if (q.x == p3.x && q.y == p3.y) return z3;
        P2 Q;
        if (!Interseccion_Rectas(p1.x, p1.y, q.x, q.y, p2.x, p2.y, p3.x, p3.y, Q.x, Q.y)) return 0;
        const double zQ = interpola(p2, z2, p3, z3, Q, l23);
        const double r = interpola(p1, z1, Q, zQ, q, largo(p1.x - Q.x, p1.y - Q.y));
        return std::isfinite(r) ? r : 0;
    }
};

// Whether a shaft about G, of half-length at most l along the normal of
// (vx, vy), has both ends in G's pixel: the range each coordinate of an end
// may take, widened for the rounding of the direction (well above the
// error of the azimuth and its sine and cosine) and of the sums, turned
// into pixels at its two ends (the turn is monotone). A pixel that was
// clamped or a value that is not finite answers no. The direction's share
// and G's place in its pixel are worked out at the first length asked,
// for the next ones; the ends are turned only where that place does not
// tell.
struct Un_Pixel {
    const vlm::Escala_Pantalla_Rapida* esc;  // null: never asked
    P2 G;
    double vx, vy;
    bool listo = false, vale = false;
    double fx = 0, fy = 0, holgura = 0;
    vlm::Sitio_en_Pixel sx = vlm::Sitio_en_Pixel::sin_vista(), sy = vlm::Sitio_en_Pixel::sin_vista();
    Un_Pixel(const vlm::Escala_Pantalla_Rapida* e, P2 g, double x, double y) : esc(e), G(g), vx(x), vy(y) {}
    bool en(double l) {
        if (!listo) {
            listo = true;
            const double lv = largo(vx, vy);
            vale = lv > 0 && std::isfinite(lv) && esc->EE > 0 && esc->Def_Vert > 0;
            if (vale) {
                holgura = 1e-9 * (std::fabs(G.x) + std::fabs(G.y) + esc->EE);
                fx = std::fabs(vy) / lv + 1e-9, fy = std::fabs(vx) / lv + 1e-9;
                sx = vlm::Sitio_en_Pixel::columna(*esc, G.x), sy = vlm::Sitio_en_Pixel::fila(*esc, G.y);
            }
        }
        if (!vale) return false;
        const double lx = fx * l + holgura, ly = fy * l + holgura;
        if (!std::isfinite(lx) || !std::isfinite(ly)) return false;
        const int cx = sx.en(lx), cy = sy.en(ly);
        if (cx == 0 || cy == 0) return false;
        return (cx == 1 && cy == 1) || girados(lx, ly, cx, cy);
    }
    // The ends turned where G's place did not tell: out of the arrow's
    // way, which seldom asks it.
    [[gnu::noinline]] bool girados(double lx, double ly, int cx, int cy) const {
        const auto dentro = [](std::int32_t a, std::int32_t b) { return a == b && a > -32000 && a < 32000; };
        return (cx == 1 || dentro(esc->x(G.x - lx), esc->x(G.x + lx))) &&
               (cy == 1 || dentro(esc->y(G.y - ly), esc->y(G.y + ly)));
    }
};

}  // namespace

namespace vlm::render {

bool Flecha_Calcula(Flecha& f, std::int32_t t, double& hueco, bool* malo, const Escala_Pantalla_Rapida* un_pixel,
                    const Centro_Flecha* centro) {
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    if (t < 0 || t > T.NoTri || t > T.V1.UBound() || t > T.V2.UBound() || t > T.V3.UBound()) return false;
    const std::int32_t v[3] = {T.V1[static_cast<std::size_t>(t)], T.V2[static_cast<std::size_t>(t)],
                               T.V3[static_cast<std::size_t>(t)]};
    const std::int32_t tope = std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound()});
    for (std::int32_t i : v)
        if (i < 0 || i > tope) {
            if (malo) *malo = true;  // a vertex that is not a point: skipped, repaired later
            else Marca_Pon(Marca_MDT);
            return false;
        }
    auto punto = [&](std::int32_t i) { return P2{P.X[static_cast<std::size_t>(i)], P.Y[static_cast<std::size_t>(i)]}; };
    const P2 P1 = punto(v[0]), Pt2 = punto(v[1]), P3 = punto(v[2]);
    const double Z1 = P.z[static_cast<std::size_t>(v[0])], Z2 = P.z[static_cast<std::size_t>(v[1])],
                 Z3 = P.z[static_cast<std::size_t>(v[2])];
    // 1. Degenerate triangles.
    Lado d12(P1, Pt2), d32(P3, Pt2), d13(P1, P3);
    if (d12.menor_que(0.03) || d32.menor_que(0.03) || d13.menor_que(0.03)) return false;
    // 2. Centroid.
    const P2 M12{(P1.x + Pt2.x) / 2, (P1.y + Pt2.y) / 2}, M32{(P3.x + Pt2.x) / 2, (P3.y + Pt2.y) / 2};
    P2 G;
    if (centro) {
        if (!centro->hay) return false;
        G = P2{centro->x, centro->y};
    } else if (!Flecha_Centro(P1.x, P1.y, Pt2.x, Pt2.y, P3.x, P3.y, G.x, G.y))
        return false;
    // 4-5. Level line through G.
    const Plano plano(P1, Z1, Pt2, Z2, P3, Z3);
    const double zG = plano.cota(G);
    const double q12 = (Z1 - Z2) == 0 ? 0.001 : (Z1 - Z2), q13 = (Z1 - Z3) == 0 ? 0.001 : (Z1 - Z3);
    const double s12 = (Z1 - zG) / q12, s13 = (Z1 - zG) / q13;
    const P2 A0{Pt2.x + (P1.x - Pt2.x) * s12, Pt2.y + (P1.y - Pt2.y) * s12};
    const P2 B0{Pt2.x + (P1.x - P3.x) * s13, Pt2.y + (P1.y - P3.y) * s13};
    Un_Pixel pixel(un_pixel, G, B0.x - A0.x, B0.y - A0.y);
    if (un_pixel) {
        // The shaft runs across B0 - A0 through G, its half-length two
        // thirds of a room that reaches a side or a side's midpoint (within
        // the crossing test's nearness), so at most two thirds of G's
        // distance to its farthest corner; a head needs a room of two
        // pixels. Both ends in G's pixel and no room for a head: the pen
        // paints nothing.
        // The root of the largest square: the largest root, the root
        // being monotone.
        double lejos = centro ? centro->lejos : -1;
        if (!(lejos >= 0)) {
            double r2 = 0;
            for (const P2 q : {P1, Pt2, P3}) r2 = std::max(r2, (q.x - G.x) * (q.x - G.x) + (q.y - G.y) * (q.y - G.y));
            lejos = std::sqrt(r2);
        }
        const double tope = (lejos + 0.015) * 1.001;
        if (tope < 1.9 * un_pixel->EE && pixel.en(tope / 1.5)) return false;
    }
    // 3. Slivers. Asked after the stop above: both only answer none, and
    // most arrows of a view from afar end there, before the roots.
    Lado e1(M12, G);  // its root only if no crossing of side 1-2 asks it
    const double e3 = dist(M32, G);
    if (d12.menor_que(e1) && d32.menor_que(e1) && d13.menor_que(e1)) return false;
    if (d12.menor_que(e3) && d32.menor_que(e3) && d13.menor_que(e3)) return false;
    double az = 0, L0 = 0;
    Distancia_Acimut_2P(A0.x, A0.y, B0.x, B0.y, az, L0);
    if (L0 == 0) return false;
    // 6-9. Room inside the triangle.
    const Rumbo mas(az + 100), menos(az - 100);
    const P2 A1 = mas.desde(G, 10 * e3), B1 = menos.desde(G, 10 * e3);
    double c1 = 0, c2 = e3, c3 = 0;
    P2 x;
    // The room is the least of these that is not 0, so each one found
    // bounds it: a shaft that bound keeps in G's pixel, with no room for
    // a head, stops as at the first stop, before the crossings left.
    const auto en_su_pixel = [&](double c) {
        return un_pixel && c < 1.9 * un_pixel->EE && pixel.en(c / 1.5);
    };
    // The room to side 1-2 as std::hypot gives it is at most the root of
    // its sum of squares a few units in the last place longer (both within
    // an ulp of the true length, squares in their normal range): where
    // that longer one keeps the shaft in G's pixel, the room does (the
    // stop is monotone in the length), and most arrows of a view from afar
    // end here without the room's own root.
    const auto cerca_en_su_pixel = [&](P2 q) {
        const double dx = q.x - G.x, dy = q.y - G.y, s = dx * dx + dy * dy;
        if (!un_pixel || !(s > 1e-280 && s < 1e280)) return false;
        const double c = std::sqrt(s) * (1 + 1e-14);
        return en_su_pixel(c);
    };
    if (cruce(A1, B1, P1, Pt2, x)) {
        if (cerca_en_su_pixel(x)) return false;
        c1 = dist(G, x);
    } else
        c1 = std::min(e1.largo(), e3);
    if (c1 > 0 && en_su_pixel(c1)) return false;
    if (cruce(A1, B1, P1, P3, x)) c2 = dist(G, x);
    if (c2 > 0 && (c2 < c1 || c1 == 0) && en_su_pixel(c2)) return false;
    if (cruce(A1, B1, P3, Pt2, x)) c3 = dist(G, x);
    double d = c1;
    if (d == 0) d = c2;
    if (d == 0) d = c3;
    if (d == 0) {
        hueco = 0;
        return false;
    }
    if (c2 > 0 && c2 < d) d = c2;
    if (c3 > 0 && c3 < d) d = c3;
    // 10. Shaft.
    const P2 A = mas.desde(G, d / 1.5), B = menos.desde(G, d / 1.5);
    const double EE = Dibujo_Actual.Zm.EE;
    double L = 20 * EE;
    if (2 * L > d) L = d / 2;
    // Ends in one pixel and no head: the pen paints nothing, whatever the
    // heights of the ends say.
    if (un_pixel && (EE <= 0 || L / EE < 1) && un_pixel->x(A.x) == un_pixel->x(B.x) &&
        un_pixel->y(A.y) == un_pixel->y(B.y))
        return false;
    const double zA = plano.cota(A), zB = plano.cota(B);
    if (zB > zA - 0.0003 && zB < zA + 0.0003) {
        hueco = 0;
        return false;
    }
    f.hay = true;
    f.AX = A.x;
    f.AY = A.y;
    f.BX = B.x;
    f.BY = B.y;
    // 13-15. Head at the lower end.
    const P2 Tp = zA > zB ? B : A;
    f.cabeza = false;
    if (EE <= 0 || L / EE < 1) return true;
    const Rumbo& hacia = zA > zB ? menos : mas;  // towards the lower end
    const P2 base = hacia.desde(Tp, -L / 2);
    const P2 h1 = polar(base, az, L / 4), h2 = polar(base, az - 200, L / 4), punta = hacia.desde(base, L);
    f.cabeza = true;
    const P2 cab[3] = {punta, h1, h2};
    for (int i = 0; i < 3; ++i) {
        f.P[i][0] = cab[i].x;
        f.P[i][1] = cab[i].y;
    }
    return true;
}

Flecha Flecha_Calcula(std::int32_t t, double& hueco, bool* malo, const Escala_Pantalla_Rapida* un_pixel,
                      const Centro_Flecha* centro) {
    Flecha f;
    Flecha_Calcula(f, t, hueco, malo, un_pixel, centro);
    return f;
}

}  // namespace vlm::render

void MDT_Flechas_Pendiente(std::int32_t t, double& hueco, std::int16_t modo) {
    const vlm::render::Flecha f = vlm::render::Flecha_Calcula(t, hueco);
    if (!f.hay) return;
    auto& sr = vlm::render::servicios_render();
    gdi::Superficie* caja = vlm::servicio_vista().draw;
    std::int32_t color = 65280;
    const std::int32_t contorno = Dibujo_Actual.Tri.Contorno;
    if (contorno != 1 && contorno != 2 && sr.Color_Triangulo_por_Cota) color = sr.Color_Triangulo_por_Cota(t);
    if (modo == 2) color = caja ? caja->BackColor : Blanco_Papel;
    const double dx = Insercion.X, dy = Insercion.Y;
    using vlm::Pantalla_X;
    using vlm::Pantalla_Y;
    if (caja) caja->Line(Pantalla_X(f.AX), Pantalla_Y(f.AY), Pantalla_X(f.BX), Pantalla_Y(f.BY), color);
    if (Pdf_Salida.ON)
        Api_Linea(Pantalla_X(f.AX + dx), Pantalla_Y(f.AY + dy), Pantalla_X(f.BX + dx), Pantalla_Y(f.BY + dy), color, 1);
    if (sr.Captura_Dxf && sr.Dxf_Guarda_Linea) sr.Dxf_Guarda_Linea(f.AX + dx, f.AY + dy, f.BX + dx, f.BY + dy, 1);
    if (!f.cabeza) return;
    if (caja) {
        const gdi::POINTAPI p[3] = {{Pantalla_X(f.P[0][0]), Pantalla_Y(f.P[0][1])},
                                    {Pantalla_X(f.P[1][0]), Pantalla_Y(f.P[1][1])},
                                    {Pantalla_X(f.P[2][0]), Pantalla_Y(f.P[2][1])}};
        const gdi::HRGN r = gdi::CreatePolygonRgn(p, 3, gdi::WINDING);
        const gdi::HBRUSH b = gdi::CreateSolidBrush(color);
        if (r) caja->FillRgn(r, b);
        gdi::DeleteObject(b);
        if (r) gdi::DeleteObject(r);
    }
    if (Pdf_Salida.ON)
        Api_Triangulo_Relleno(Pantalla_X(f.P[0][0] + dx), Pantalla_Y(f.P[0][1] + dy), Pantalla_X(f.P[1][0] + dx),
                              Pantalla_Y(f.P[1][1] + dy), Pantalla_X(f.P[2][0] + dx), Pantalla_Y(f.P[2][1] + dy),
                              color, gdi::WINDING);
    if (sr.Captura_Dxf && sr.Dxf_Guarda_Solido)
        sr.Dxf_Guarda_Solido(f.P[0][0] + dx, f.P[0][1] + dy, f.P[1][0] + dx, f.P[1][1] + dy, f.P[2][0] + dx,
                             f.P[2][1] + dy, color);
}
