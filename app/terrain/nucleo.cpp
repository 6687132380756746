// The fast method's triangulation entry points over the current drawing and
// over caller arrays, and the module arrays they share.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/hilos.h"
#include "platform/progress/progreso.h"

namespace vlm::terreno {

// Module arrays: vertices 1..n (scaled X, Y, the point index and its X in
// metres), triangles 1..count as vertex positions. The vertices are kept in
// the order taken: the core does not need them swept in X, and the X order
// that fixes each triangle's vertex order is read from (X, point index).
struct Vertice {
    std::int32_t X = 0, Y = 0, indice = 0;
    double Xm = 0;
};
struct TriPos {
    std::int32_t p1 = 0, p2 = 0, p3 = 0;
};
namespace {
VArray<Vertice> g_vert;
VArray<TriPos> g_tri;
double g_lado = 0;
std::int16_t g_dibuja = 0;

// The core's vertices and triangles live only while an entry point copies
// them into its result: kept, they would hold a second copy of the points and
// the model through every later step (about 50 bytes a point).
struct Suelta_Nucleo {
    ~Suelta_Nucleo() {
        g_vert.Erase();
        g_tri.Erase();
    }
};
std::int32_t g_etapa = 0;  // step label of the core's failure message

// The vertices, scaled relative to the leftmost point (its Y, not the
// lowest). Throws Overflow (6) when they do not fit 32 bits.
void carga_vertices(const std::vector<double>& xs, const std::vector<double>& ys,
                    const std::vector<std::int32_t>& indices, std::int32_t j) {
    g_vert.ReDim(j + 10);
    std::int32_t izq = 0;
    for (std::int32_t q = 1; q < j; ++q)
        if (xs[q] < xs[izq]) izq = q;
    const std::int64_t x0 = escala_01mm(xs[izq]), y0 = escala_01mm(ys[izq]);
    for (std::int32_t q = 0; q < j; ++q) {
        const std::int64_t dx = escala_01mm(xs[q]) - x0, dy = escala_01mm(ys[q]) - y0;
        if (dx < INT32_MIN || dx > INT32_MAX || dy < INT32_MIN || dy > INT32_MAX) throw std::overflow_error("Overflow");
        g_vert[q + 1] = {std::int32_t(dx), std::int32_t(dy), indices[q], xs[q]};
    }
}

inline double lado(const VArray<double>& X, const VArray<double>& Y, std::int32_t a, std::int32_t b) {
    const double dx = X[a] - X[b], dy = Y[a] - Y[b];
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

void Ordena_X_estable(std::int32_t n, const std::vector<double>& v, VArray<std::int32_t>& orden) {
    std::vector<std::uint64_t> k(static_cast<std::size_t>(n));
    const int partes = partes_de(k.size());
    vlm::en_tramos(k.size(), partes, [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i) k[i] = clave_double(v[i]);
    });
    const auto o = orden_radix(k, 64, partes);
    std::vector<std::uint64_t>().swap(k);
    orden.ReDim(n);
    vlm::en_tramos(o.size(), partes, [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i) orden[i + 1] = o[i] + 1;
    });
}

}  // namespace vlm::terreno

using namespace vlm::terreno;

void Triangulate2(std::int32_t n, std::int32_t& ntri) {
    g_etapa = 0;
    inicia("Calculando MDT...");
    try {
        const std::int32_t N = progreso(n, 500);
        std::vector<std::int32_t> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
        for (std::int32_t k = 0; k < n; ++k) {
            x[k] = g_vert[k + 1].X;
            y[k] = g_vert[k + 1].Y;
        }
        Avance av;
        av.paso = N;
        av.informa = [&](std::int32_t i) {
            g_etapa = 41;
            avanza(i, N);
            if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(true);
            etiqueta(1, Miles_con_Puntos(i) + " de" + Miles_con_Puntos(n) + " puntos    (" +
                            std::to_string(i / N) + " / 500 partes)");
            etiqueta(2, "");
            g_etapa = 47;
            const bool aborta = abortar_pedido();
            atiende_mensajes();
            return aborta;
        };
        std::vector<std::int32_t> tri;
        if (!triangula(x.data(), y.data(), n, tri, av)) {
            ntri = 0;
            g_tri.ReDim(0);
            finaliza();
            return;
        }
        // Each triangle as the sweep made it: clockwise, its last vertex
        // the latest in X order (equal X: the higher point index).
        const auto despues = [](const Vertice& u, const Vertice& v) {
            return u.Xm != v.Xm ? u.Xm > v.Xm : u.indice > v.indice;
        };
        const std::int32_t T = std::int32_t(tri.size() / 3);
        g_tri.ReDim(T);
        vlm::en_tramos(std::size_t(T), partes_de(std::size_t(T)), [&](std::size_t desde, std::size_t hasta, int) {
            for (std::size_t t = desde; t < hasta; ++t) {
                const std::int32_t a = tri[3 * t] + 1, b = tri[3 * t + 1] + 1, c = tri[3 * t + 2] + 1;
                const Vertice &va = g_vert[a], &vb = g_vert[b], &vc = g_vert[c];
                // (a, b, c) is counter-clockwise: (c, b, a) is clockwise.
                if (despues(va, vb) && despues(va, vc)) g_tri[t + 1] = {c, b, a};  // rotations of (c, b, a)
                else if (despues(vb, vc)) g_tri[t + 1] = {a, c, b};
                else g_tri[t + 1] = {b, a, c};
            }
        });
        ntri = T;
        finaliza();
    } catch (...) {
        informa(vlm::mensaje_de_error("Triangulate2 en " + std::to_string(g_etapa) + " - Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
    }
}

void Triangulate_1(const VArray<VBool>& usables, std::int32_t PtosZ0, double Lado_Maximo, std::int16_t dibuja) {
    const Suelta_Nucleo suelta;
    auto& P = Dibujo_Actual.Pt;
    auto& Tr = Dibujo_Actual.Tr;
    try {
        g_dibuja = dibuja;
        g_lado = Lado_Maximo;
        Hora_Inicio_MDT = hora_del_dia();
        abortar_escribe("No");
        std::vector<double> xs, ys;
        std::vector<std::int32_t> idx;
        xs.reserve(std::size_t(std::max(P.nPtos, 0)));
        ys.reserve(xs.capacity());
        idx.reserve(xs.capacity());
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            if (i < std::int32_t(usables.size()) && usables[i] != VFalse && (P.z[i] != 0 || PtosZ0 <= 0)) {
                xs.push_back(P.X[i]);
                ys.push_back(P.Y[i]);
                idx.push_back(i);
            }
        }
        const std::int32_t j = std::int32_t(xs.size());
        if (j < 3) return;
        carga_vertices(xs, ys, idx, j);
        // The core holds its own copy now: this one would only add to the
        // build's peak.
        std::vector<double>().swap(xs);
        std::vector<double>().swap(ys);
        std::vector<std::int32_t>().swap(idx);
        std::int32_t T = -1;
        Triangulate2(j, T);
        if (T < 0) return;  // the core failed and reported it
        Tr.NoTri = T;
        Tr.V1.ReDim(T);
        Tr.V2.ReDim(T);
        Tr.V3.ReDim(T);
        MDT_Modificado();
        if (T < 1) return;
        // Side test: slot 0 (empty) always passes as three zeros. Ranges of
        // triangles count what they keep, then write it in order.
        const int np = partes_de(std::size_t(T));
        std::vector<std::int32_t> guardados(std::size_t(np) + 1, 0);
        std::vector<char> vale(std::size_t(T) + 1, 0);
        vlm::en_tramos(std::size_t(T), np, [&](std::size_t desde, std::size_t hasta, int parte) {
            std::int32_t n = 0;
            for (std::size_t k = desde + 1; k <= hasta; ++k) {
                const std::int32_t a = g_vert[g_tri[k].p1].indice, b = g_vert[g_tri[k].p2].indice,
                                   c = g_vert[g_tri[k].p3].indice;
                vale[k] = !(lado(P.X, P.Y, a, b) > Lado_Maximo || lado(P.X, P.Y, b, c) > Lado_Maximo ||
                            lado(P.X, P.Y, c, a) > Lado_Maximo);
                n += vale[k];
            }
            guardados[std::size_t(parte) + 1] = n;
        });
        for (int q = 0; q < np; ++q) guardados[std::size_t(q) + 1] += guardados[std::size_t(q)];
        vlm::en_tramos(std::size_t(T), np, [&](std::size_t desde, std::size_t hasta, int parte) {
            std::int32_t w = guardados[std::size_t(parte)];
            for (std::size_t k = desde + 1; k <= hasta; ++k) {
                if (!vale[k]) continue;
                ++w;
                Tr.V1[w] = g_vert[g_tri[k].p1].indice;
                Tr.V2[w] = g_vert[g_tri[k].p2].indice;
                Tr.V3[w] = g_vert[g_tri[k].p3].indice;
            }
        });
    } catch (...) {
        informa(vlm::mensaje_de_error("Triangulate_1*  - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
    }
}

void Triangulate0(std::int32_t n, const VArray<double>& X, const VArray<double>& Y, std::int32_t& cuenta,
                  VArray<std::int32_t>& A, VArray<std::int32_t>& B, VArray<std::int32_t>& C,
                  const VArray<VBool>& usables, double Lado_Maximo, std::int16_t dibuja) {
    const Suelta_Nucleo suelta;
    try {
        g_dibuja = dibuja;
        g_lado = Lado_Maximo;
        Hora_Inicio_MDT = hora_del_dia();
        abortar_escribe("No");
        std::vector<double> xs, ys;
        std::vector<std::int32_t> idx;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (usables.vec().at(i) != VFalse) {
                xs.push_back(X.vec().at(i));
                ys.push_back(Y.vec().at(i));
                idx.push_back(i);
            }
        }
        const std::int32_t j = std::int32_t(xs.size());
        if (j < 3) return;
        carga_vertices(xs, ys, idx, j);
        // The core holds its own copy now: this one would only add to the
        // build's peak.
        std::vector<double>().swap(xs);
        std::vector<double>().swap(ys);
        std::vector<std::int32_t>().swap(idx);
        std::int32_t T = -1;
        Triangulate2(j, T);
        if (T < 0) return;
        std::vector<std::int32_t> a, b, c;
        for (std::int32_t k = 1; k <= T; ++k) {
            const std::int32_t p = g_vert[g_tri[k].p1].indice, q = g_vert[g_tri[k].p2].indice,
                               r = g_vert[g_tri[k].p3].indice;
            if (Lado_Maximo < 0 || lado(X, Y, p, q) > Lado_Maximo || lado(X, Y, q, r) > Lado_Maximo ||
                lado(X, Y, r, p) > Lado_Maximo)
                continue;
            a.push_back(p);
            b.push_back(q);
            c.push_back(r);
        }
        cuenta = std::int32_t(a.size()) - 1;
        A.assign(std::move(a));
        B.assign(std::move(b));
        C.assign(std::move(c));
    } catch (...) {
        informa(vlm::mensaje_de_error("Triangulate0  - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
    }
}

VBool Punto_en_Circunferencia(std::int32_t xp, std::int32_t yp, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                              std::int32_t y2, std::int32_t x3, std::int32_t y3, double& xc, double& yc,
                              double& r) {
    const std::int64_t lo = std::min({xp, x1, x2, x3}), hi = std::max({xp, x1, x2, x3});
    const std::int64_t lo2 = std::min({yp, y1, y2, y3}), hi2 = std::max({yp, y1, y2, y3});
    if (hi - lo > kExtensionMax || hi2 - lo2 > kExtensionMax) throw vlm::VbError(6, "Overflow");
    const int o = orienta(x1, y1, x2, y2, x3, y3);
    if (o == 0) {
        // Collinear: no circle, nothing lies in it.
        xc = yc = r = 0;
        return VFalse;
    }
    const double ax = double(x1), ay = double(y1), bx = double(x2) - ax, by = double(y2) - ay,
                 cx = double(x3) - ax, cy = double(y3) - ay;
    const double d = 2 * (bx * cy - by * cx);
    const double ux = (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
    const double uy = (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
    xc = ax + ux;
    yc = ay + uy;
    r = std::sqrt(ux * ux + uy * uy);
    const int s = o > 0 ? en_circulo(x1, y1, x2, y2, x3, y3, xp, yp) : en_circulo(x1, y1, x3, y3, x2, y2, xp, yp);
    return s >= 0 ? VTrue : VFalse;
}
