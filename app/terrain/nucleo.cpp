// The fast method's triangulation entry points over the current drawing and
// over caller arrays, and the module arrays they share.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "platform/progress/progreso.h"

namespace vlm::terreno {

// Module arrays: vertices 1..n (scaled X and Y each in an array of its own,
// as the core reads them; the point index and its X in metres side by
// side), triangles 1..count as the points' indices. The vertices are kept
// in the order taken: the core does not need them swept in X, and the X
// order that fixes each triangle's vertex order is read from (X, point
// index).
struct Vertice {
    double Xm;
    std::int32_t indice;
};

namespace {
// An array of 0..ubound whose elements are written before they are read:
// not cleared when made (at 10 M points clearing costs as much as filling).
template <class T>
class Tabla {
public:
    void ReDim(std::int32_t ubound) {
        d_ = std::make_unique_for_overwrite<T[]>(std::size_t(ubound + 1));
        vlm::paginas_grandes(d_.get(), sizeof(T) * std::size_t(ubound + 1));
    }
    void Erase() { d_.reset(); }
    T& operator[](std::size_t i) { return d_[i]; }

private:
    std::unique_ptr<T[]> d_;
};
// The triangles as the core gave them: pieces whose concatenation, in order,
// is triangles 1..count (one piece per strip and one for the seam on
// threads), read in place rather than copied into one table.
class Triangulos {
public:
    void pon(std::vector<std::vector<std::int32_t>>&& piezas) {
        piezas_ = std::move(piezas);
        desde_.assign(piezas_.size() + 1, 0);
        for (std::size_t p = 0; p < piezas_.size(); ++p) desde_[p + 1] = desde_[p] + piezas_[p].size() / 3;
    }
    void Erase() {
        piezas_.clear();
        desde_.assign(1, 0);
    }
    std::int32_t cuenta() const { return desde_.empty() ? 0 : std::int32_t(desde_.back()); }
    // f(k, a, b, c) for the triangles k = desde..hasta in order.
    template <class F>
    void recorre(std::size_t desde, std::size_t hasta, F&& f) const {
        if (desde > hasta) return;
        std::size_t p = std::size_t(std::upper_bound(desde_.begin(), desde_.end(), desde - 1) - desde_.begin()) - 1;
        for (std::size_t k = desde; k <= hasta; ++k) {
            while (k - 1 >= desde_[p + 1]) ++p;
            const std::int32_t* t = piezas_[p].data() + 3 * (k - 1 - desde_[p]);
            f(k, t[0], t[1], t[2]);
        }
    }

private:
    std::vector<std::vector<std::int32_t>> piezas_;
    std::vector<std::size_t> desde_{0};
};

Tabla<std::int32_t> g_x, g_y;
Tabla<Vertice> g_vert;
Triangulos g_tri;
double g_lado = 0;
std::int16_t g_dibuja = 0;

// The core's vertices and triangles live only while an entry point copies
// them into its result: kept, they would hold a second copy of the points and
// the model through every later step (about 50 bytes a point).
struct Suelta_Nucleo {
    ~Suelta_Nucleo() {
        g_x.Erase();
        g_y.Erase();
        g_vert.Erase();
        g_tri.Erase();
    }
};
std::int32_t g_etapa = 0;  // step label of the core's failure message

// The vertices of the points 1..n that `toma` takes, in index order, scaled
// relative to the leftmost one (the first of them in index order; its Y, not
// the lowest). Throws Overflow (6) when they do not fit 32 bits. Ranges of
// points on threads for a survey: each counts what it takes, then writes it
// in its place. Gives the count; `ancho` gets the width plus the height of
// their box in metres.
template <class Toma>
std::int32_t carga_vertices(std::int32_t n, const VArray<double>& X, const VArray<double>& Y, Toma&& toma,
                            double& ancho) {
    const int partes = partes_de(std::size_t(std::max(n, 0)));
    struct Tramo {
        std::int32_t cuenta = 0, izq = 0;
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    };
    std::vector<Tramo> tr(static_cast<std::size_t>(partes));
    vlm::en_tramos(std::size_t(std::max(n, 0)), partes, [&](std::size_t i0, std::size_t i1, int p) {
        Tramo t;
        for (std::size_t i = i0 + 1; i <= i1; ++i) {
            if (!toma(std::int32_t(i))) continue;
            if (t.cuenta == 0 || X[i] < X[std::size_t(t.izq)]) t.izq = std::int32_t(i);
            ++t.cuenta;
            t.x0 = std::min(t.x0, X[i]), t.x1 = std::max(t.x1, X[i]);
            t.y0 = std::min(t.y0, Y[i]), t.y1 = std::max(t.y1, Y[i]);
        }
        tr[std::size_t(p)] = t;
    });
    std::vector<std::int32_t> desde(std::size_t(partes) + 1, 0);
    Tramo todo;
    for (int p = 0; p < partes; ++p) {
        const Tramo& t = tr[std::size_t(p)];
        desde[std::size_t(p) + 1] = desde[std::size_t(p)] + t.cuenta;
        if (t.cuenta == 0) continue;
        if (todo.cuenta == 0 || X[std::size_t(t.izq)] < X[std::size_t(todo.izq)]) todo.izq = t.izq;
        todo.cuenta += t.cuenta;
        todo.x0 = std::min(todo.x0, t.x0), todo.x1 = std::max(todo.x1, t.x1);
        todo.y0 = std::min(todo.y0, t.y0), todo.y1 = std::max(todo.y1, t.y1);
    }
    const std::int32_t j = todo.cuenta;
    ancho = (todo.x1 - todo.x0) + (todo.y1 - todo.y0);
    if (j < 3) return j;
    g_x.ReDim(j + 10);
    g_y.ReDim(j + 10);
    g_vert.ReDim(j + 10);
    const std::int64_t x0 = escala_01mm(X[std::size_t(todo.izq)]), y0 = escala_01mm(Y[std::size_t(todo.izq)]);
    vlm::en_tramos(std::size_t(std::max(n, 0)), partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::int32_t q = desde[std::size_t(p)];
        for (std::size_t i = i0 + 1; i <= i1; ++i) {
            if (!toma(std::int32_t(i))) continue;
            const std::int64_t dx = escala_01mm(X[i]) - x0, dy = escala_01mm(Y[i]) - y0;
            if (dx < INT32_MIN || dx > INT32_MAX || dy < INT32_MIN || dy > INT32_MAX)
                throw std::overflow_error("Overflow");
            ++q;
            g_x[std::size_t(q)] = std::int32_t(dx);
            g_y[std::size_t(q)] = std::int32_t(dy);
            g_vert[std::size_t(q)] = {X[i], std::int32_t(i)};
        }
    });
    return j;
}

inline double lado(const VArray<double>& X, const VArray<double>& Y, std::int32_t a, std::int32_t b) {
    const double dx = X[a] - X[b], dy = Y[a] - Y[b];
    return std::sqrt(dx * dx + dy * dy);
}
// The model's arrays 0..T from the core's triangles: those with every side
// up to Lado_Maximo in 1..kept, in the core's order, and zeros after them
// (slot 0, empty, always three zeros). Left short once `parar` is set.
void llena_modelo(std::vector<std::int32_t> (&V)[3], std::int32_t T, const VArray<double>& X,
                  const VArray<double>& Y, double Lado_Maximo, double ancho, const std::atomic<bool>& parar) {
    {
        // The three arrays made at once, each on a third of the threads.
        const int p = partes_de(std::size_t(T));
        vlm::en_tramos(3, p > 1 ? 3 : 1, [&](std::size_t i0, std::size_t i1, int) {
            for (std::size_t i = i0; i < i1; ++i) vlm::llena_en_hilos(V[i], std::size_t(T) + 1, 0, std::max(p / 3, 1));
        });
    }
    if (T < 1 || parar) return;
    // Ranges of triangles count what they keep, then write it in order.
    const int np = partes_de(std::size_t(T));
    // No side can be longer than the box's width plus its height: with a
    // limit well above that every triangle stays, in its order.
    if (Lado_Maximo > 2 * ancho + 1) {
        vlm::en_tramos(std::size_t(T), np, [&](std::size_t desde, std::size_t hasta, int) {
            g_tri.recorre(desde + 1, hasta, [&](std::size_t k, std::int32_t a, std::int32_t b, std::int32_t c) {
                V[0][k] = a;
                V[1][k] = b;
                V[2][k] = c;
            });
        });
        return;
    }
    std::vector<std::int32_t> guardados(std::size_t(np) + 1, 0);
    std::vector<char> vale(std::size_t(T) + 1, 0);
    vlm::en_tramos(std::size_t(T), np, [&](std::size_t desde, std::size_t hasta, int parte) {
        std::int32_t n = 0;
        g_tri.recorre(desde + 1, hasta, [&](std::size_t k, std::int32_t a, std::int32_t b, std::int32_t c) {
            vale[k] = !(lado(X, Y, a, b) > Lado_Maximo || lado(X, Y, b, c) > Lado_Maximo ||
                        lado(X, Y, c, a) > Lado_Maximo);
            n += vale[k];
        });
        guardados[std::size_t(parte) + 1] = n;
    });
    if (parar) return;
    for (int q = 0; q < np; ++q) guardados[std::size_t(q) + 1] += guardados[std::size_t(q)];
    vlm::en_tramos(std::size_t(T), np, [&](std::size_t desde, std::size_t hasta, int parte) {
        std::int32_t w = guardados[std::size_t(parte)];
        g_tri.recorre(desde + 1, hasta, [&](std::size_t k, std::int32_t a, std::int32_t b, std::int32_t c) {
            if (!vale[k]) return;
            ++w;
            V[0][std::size_t(w)] = a;
            V[1][std::size_t(w)] = b;
            V[2][std::size_t(w)] = c;
        });
    });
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
        Avance av;
        av.paso = N;
        Pasos_Espaciados pasos;
        av.informa = [&](std::int32_t i) {
            if (!pasos.muestra(i + N > n)) return false;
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
        av.entre = [] {
            atiende_mensajes();
            return abortar_pedido();
        };
        // Each triangle as the sweep made it: clockwise, its last vertex
        // the latest in X order (equal X: the higher point index), as the
        // points' indices. Done to each piece of the core's result on the
        // thread that made it, while other strips still run.
        const auto despues = [](const Vertice& u, const Vertice& v) {
            return u.Xm != v.Xm ? u.Xm > v.Xm : u.indice > v.indice;
        };
        const auto orienta_pieza = [&](std::vector<std::int32_t>& tri) {
            // The corners are read at random from the whole set: asked for
            // some triangles ahead, so more reads wait for memory at once.
            constexpr std::size_t kAntes = 8;
            const std::size_t nt = tri.size() / 3;
            for (std::size_t u = 0; u < nt; ++u) {
                if (u + kAntes < nt)
                    for (int k = 0; k < 3; ++k) __builtin_prefetch(&g_vert[std::size_t(tri[3 * (u + kAntes) + k]) + 1]);
                const std::int32_t a = tri[3 * u] + 1, b = tri[3 * u + 1] + 1, c = tri[3 * u + 2] + 1;
                const Vertice &va = g_vert[a], &vb = g_vert[b], &vc = g_vert[c];
                // (a, b, c) is counter-clockwise: (c, b, a) is clockwise;
                // these are its rotations.
                std::int32_t* o = tri.data() + 3 * u;
                if (despues(va, vb) && despues(va, vc)) o[0] = vc.indice, o[1] = vb.indice, o[2] = va.indice;
                else if (despues(vb, vc)) o[0] = va.indice, o[1] = vc.indice, o[2] = vb.indice;
                else o[0] = vb.indice, o[1] = va.indice, o[2] = vc.indice;
            }
        };
        std::vector<std::vector<std::int32_t>> piezas;
        if (!triangula_en_piezas(&g_x[1], &g_y[1], n, piezas, av, nullptr, orienta_pieza)) {
            ntri = 0;
            g_tri.Erase();
            finaliza();
            return;
        }
        g_x.Erase();
        g_y.Erase();
        g_tri.pon(std::move(piezas));
        const std::int32_t T = g_tri.cuenta();
        ntri = T;
        finaliza();
    } catch (...) {
        informa(vlm::mensaje_de_error("Triangulate2 en " + std::to_string(g_etapa) + " - Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
    }
}

void Triangulate_1(const VArray<VBool>& usables, std::int32_t PtosZ0, double Lado_Maximo, std::int16_t dibuja,
                   Reloj_Pasos* reloj) {
    const Suelta_Nucleo suelta;
    auto& P = Dibujo_Actual.Pt;
    auto& Tr = Dibujo_Actual.Tr;
    try {
        g_dibuja = dibuja;
        g_lado = Lado_Maximo;
        Hora_Inicio_MDT = hora_del_dia();
        abortar_escribe("No");
        const std::int32_t nu = std::int32_t(usables.size());
        double ancho = 0;
        std::int32_t j = 0;
        {
            // Hundreds of MB written: on a worker while events go through.
            // Esc answered Yes (the triangulation's question) stops the build.
            std::atomic<bool> parar{false};
            if (trabaja_atendiendo(
                    [&] {
                        j = carga_vertices(P.nPtos, P.X, P.Y, [&](std::int32_t i) {
                            return i < nu && usables[std::size_t(i)] != VFalse &&
                                   (P.z[std::size_t(i)] != 0 || PtosZ0 <= 0);
                        }, ancho);
                    },
                    parar, abortar_pedido))
                return;
        }
        if (j < 3) return;
        std::int32_t T = -1;
        Triangulate2(j, T);
        if (T < 0) return;  // the core failed and reported it
        if (reloj) reloj->marca("núcleo");
        // The model's arrays are filled on workers while this thread lets
        // events through. Esc answered Yes clears the drawing's model
        // meanwhile, so they are arrays of their own (on the old model's
        // storage, which a cleared model keeps), the drawing's only once
        // complete; until then the drawing has no model.
        std::vector<std::int32_t> nuevos[3];
        VArray<std::int32_t>* V[3] = {&Tr.V1, &Tr.V2, &Tr.V3};
        for (int c = 0; c < 3; ++c) {
            nuevos[c].swap(V[c]->vec());
            V[c]->ReDim(0);
        }
        Tr.NoTri = -1;
        MDT_Modificado();
        std::atomic<bool> parar{false};
        // Esc answered Yes (the triangulation's question) writes the stop;
        // one of the last moments stops the build here too.
        const bool parado = trabaja_atendiendo(
            [&] {
                llena_modelo(nuevos, T, P.X, P.Y, Lado_Maximo, ancho, parar);
                // The core's result is read no more: handed back here, not
                // on the interface thread.
                g_tri.Erase();
                g_vert.Erase();
            },
            parar, abortar_pedido);
        if (parado) {
            // The storage stays with the cleared model, as a stopped build
            // left it.
            for (int c = 0; c < 3; ++c) {
                V[c]->vec().swap(nuevos[c]);
                V[c]->ReDim(0);
            }
            return;
        }
        for (int c = 0; c < 3; ++c) V[c]->vec().swap(nuevos[c]);
        Tr.NoTri = T;
        MDT_Modificado();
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
        // Checked access first, as the callers' arrays may be short.
        for (std::int32_t i = 1; i <= n; ++i)
            if (usables.vec().at(i) != VFalse) (void)X.vec().at(i), (void)Y.vec().at(i);
        double ancho = 0;
        const std::int32_t j = carga_vertices(n, X, Y, [&](std::int32_t i) {
            return usables[std::size_t(i)] != VFalse;
        }, ancho);
        if (j < 3) return;
        std::int32_t T = -1;
        Triangulate2(j, T);
        if (T < 0) return;
        std::vector<std::int32_t> a, b, c;
        g_tri.recorre(1, std::size_t(T), [&](std::size_t, std::int32_t p, std::int32_t q, std::int32_t r) {
            if (Lado_Maximo < 0 || lado(X, Y, p, q) > Lado_Maximo || lado(X, Y, q, r) > Lado_Maximo ||
                lado(X, Y, r, p) > Lado_Maximo)
                return;
            a.push_back(p);
            b.push_back(q);
            c.push_back(r);
        });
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
