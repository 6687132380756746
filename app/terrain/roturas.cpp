// Break lines: the clean list of break segments from the drawing's
// polylines, and forcing each segment into the terrain model.
#include "app/terrain/roturas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/conjuntos_disjuntos.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "libs/Vlm4_Geo/predicados.h"

namespace pred = vlm::geo::pred;

namespace vlm::terreno {

namespace {
inline bool usable(const VArray<VBool>& u, std::int32_t i) {
    return i >= 0 && i < std::int32_t(u.size()) && u[i] != VFalse;
}
inline double dist(std::int32_t a, std::int32_t b) {
    const auto& P = Dibujo_Actual.Pt;
    const double dx = P.X[a] - P.X[b], dy = P.Y[a] - P.Y[b];
    return std::sqrt(dx * dx + dy * dy);
}
bool capa_encendida(std::int32_t c) {
    const auto& Cp = Dibujo_Actual.Cp;
    return c >= 0 && c < std::int32_t(Cp.Capas.size()) && Cp.Capas[c].activa != VFalse;
}
}  // namespace

// The usable points in square cells, so the points on a segment are looked
// for only in the cells it passes through. Only the cells of the segments
// given are filled (a few thousand segments against millions of points):
// `junto_a` is asked of those segments only.
class Celdas {
public:
    Celdas(const VArray<VBool>& usables, const VArray<std::int32_t>& inicios, const VArray<std::int32_t>& finales,
           std::int32_t n) {
        const auto& P = Dibujo_Actual.Pt;
        const std::size_t np = P.nPtos > 0 ? std::size_t(P.nPtos) : 0;
        const auto vale = [&](std::size_t i) {
            return usable(usables, std::int32_t(i)) && std::isfinite(P.X[i]) && std::isfinite(P.Y[i]);
        };
        // The grid as the usable points give it: their count and extent.
        const int partes = partes_de(np);
        struct Extension {
            double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            std::size_t n = 0;
        };
        std::vector<Extension> ex(static_cast<std::size_t>(partes));
        vlm::en_tramos(np, partes, [&](std::size_t d, std::size_t h, int k) {
            Extension e;
            for (std::size_t i = d + 1; i <= h; ++i) {
                if (!vale(i)) continue;
                ++e.n;
                e.x0 = std::min(e.x0, P.X[i]);
                e.y0 = std::min(e.y0, P.Y[i]);
                e.x1 = std::max(e.x1, P.X[i]);
                e.y1 = std::max(e.y1, P.Y[i]);
            }
            ex[std::size_t(k)] = e;
        });
        Extension t;
        for (const Extension& e : ex) {
            t.n += e.n;
            t.x0 = std::min(t.x0, e.x0);
            t.y0 = std::min(t.y0, e.y0);
            t.x1 = std::max(t.x1, e.x1);
            t.y1 = std::max(t.y1, e.y1);
        }
        if (t.n == 0) return;
        x0_ = t.x0;
        y0_ = t.y0;
        const double w = t.x1 - x0_, h = t.y1 - y0_, cuantos = double(t.n);
        lado_ = std::max({std::sqrt(w * h / cuantos), std::max(w, h) / cuantos, 1e-300});
        while ((std::floor(w / lado_) + 1) * (std::floor(h / lado_) + 1) > 4 * cuantos + 16) lado_ *= 1.5;
        nx_ = std::int64_t(std::floor(w / lado_)) + 1;
        ny_ = std::int64_t(std::floor(h / lado_)) + 1;
        // The cells the segments pass through, in ascending order.
        const std::size_t nc = std::size_t(nx_ * ny_);
        marca_.assign((nc + 63) / 64, 0);
        auto& marca = marca_;
        const auto en_rango = [&](std::int32_t i) { return i >= 1 && std::size_t(i) <= np; };
        for (std::int32_t s = 1; s <= n && s < std::int32_t(inicios.vec().size()) && s < std::int32_t(finales.vec().size());
             ++s) {
            const std::int32_t a = inicios.vec()[std::size_t(s)], b = finales.vec()[std::size_t(s)];
            if (!en_rango(a) || !en_rango(b)) continue;
            celdas_de(P.X[a], P.Y[a], P.X[b], P.Y[b], [&](std::size_t k) { marca[k >> 6] |= std::uint64_t{1} << (k & 63); });
        }
        // A filled cell's place among them: the marks before its word, then
        // those before it in the word.
        antes_.resize(marca.size());
        std::int32_t llenas = 0;
        for (std::size_t w64 = 0; w64 < marca.size(); ++w64) {
            antes_[w64] = llenas;
            llenas += std::int32_t(__builtin_popcountll(marca[w64]));
        }
        if (llenas == 0) return;
        // The points of those cells, each part in the points' order, so a
        // cell lists its points in ascending order.
        // (the cell's place, the point)
        std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> suyos(static_cast<std::size_t>(partes));
        vlm::en_tramos(np, partes, [&](std::size_t d, std::size_t h, int k) {
            auto& v = suyos[std::size_t(k)];
            for (std::size_t i = d + 1; i <= h; ++i) {
                if (!vale(i)) continue;
                const std::size_t c = celda(P.X[i], P.Y[i]);
                if (marca[c >> 6] >> (c & 63) & 1) v.emplace_back(std::int32_t(indice(c)), std::int32_t(i));
            }
        });
        inicio_.assign(std::size_t(llenas) + 1, 0);
        for (const auto& v : suyos)
            for (const auto& [k, i] : v) ++inicio_[std::size_t(k) + 1];
        for (std::size_t k = 1; k < inicio_.size(); ++k) inicio_[k] += inicio_[k - 1];
        puntos_.resize(std::size_t(inicio_.back()));
        std::vector<std::int32_t> pos(inicio_.begin(), inicio_.end() - 1);
        for (const auto& v : suyos)
            for (const auto& [k, i] : v) puntos_[std::size_t(pos[std::size_t(k)]++)] = i;
    }

    // Every point of the cells the segment passes through, and of the rows
    // beside them (for rounding), once each.
    template <class F>
    void junto_a(double xa, double ya, double xb, double yb, F&& f) const {
        if (inicio_.empty()) return;
        celdas_de(xa, ya, xb, yb, [&](std::size_t c) {
            if (!(marca_[c >> 6] >> (c & 63) & 1)) return;
            const std::size_t k = indice(c);
            for (std::int32_t q = inicio_[k]; q < inicio_[k + 1]; ++q) f(puntos_[std::size_t(q)]);
        });
    }

private:
    double x0_ = INFINITY, y0_ = INFINITY, lado_ = 1;
    std::int64_t nx_ = 0, ny_ = 0;
    std::vector<std::uint64_t> marca_;  // a bit per cell: filled
    std::vector<std::int32_t> antes_;   // filled cells before each word of marca_
    std::vector<std::int32_t> inicio_, puntos_;

    // The cells a segment passes through and the rows beside them, by column.
    template <class G>
    void celdas_de(double xa, double ya, double xb, double yb, G&& g) const {
        if (nx_ == 0 || !std::isfinite(xa) || !std::isfinite(ya) || !std::isfinite(xb) || !std::isfinite(yb)) return;
        if (xb < xa) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        const std::int64_t c0 = col(xa), c1 = col(xb);
        for (std::int64_t c = c0; c <= c1; ++c) {
            double ylo = std::min(ya, yb), yhi = std::max(ya, yb);
            if (xb > xa) {
                const double u0 = std::max(xa, x0_ + double(c) * lado_), u1 = std::min(xb, x0_ + double(c + 1) * lado_);
                const double t0 = (u0 - xa) / (xb - xa), t1 = (u1 - xa) / (xb - xa);
                const double v0 = ya + t0 * (yb - ya), v1 = ya + t1 * (yb - ya);
                ylo = std::max(ylo, std::min(v0, v1));
                yhi = std::min(yhi, std::max(v0, v1));
            }
            const std::int64_t r0 = std::max<std::int64_t>(fil(ylo) - 1, 0);
            const std::int64_t r1 = std::min<std::int64_t>(fil(yhi) + 1, ny_ - 1);
            for (std::int64_t r = r0; r <= r1; ++r) g(std::size_t(r * nx_ + c));
        }
    }
    std::size_t indice(std::size_t c) const {
        const std::uint64_t bajo = (std::uint64_t{1} << (c & 63)) - 1;
        return std::size_t(antes_[c >> 6]) + std::size_t(__builtin_popcountll(marca_[c >> 6] & bajo));
    }
    std::int64_t col(double x) const {
        return std::clamp<std::int64_t>(std::int64_t(std::clamp((x - x0_) / lado_, -1.0, double(nx_))), 0, nx_ - 1);
    }
    std::int64_t fil(double y) const {
        return std::clamp<std::int64_t>(std::int64_t(std::clamp((y - y0_) / lado_, -1.0, double(ny_))), 0, ny_ - 1);
    }
    std::size_t celda(double x, double y) const { return std::size_t(fil(y) * nx_ + col(x)); }
};

// ---- Forcing -------------------------------------------------------------

// What anticipa() forced: the answer of each segment, the model's slots it
// changed (their state at the end, zone after zone) and the rebuilt triangles
// in the order forcing one by one makes them.
struct Forzador::Plan {
    std::vector<std::pair<std::int32_t, std::int32_t>> segmentos;
    std::vector<Resultado> resultados;
    std::vector<std::pair<std::int32_t, Tri>> cambios;
    std::vector<Tri> nuevos;
};

Forzador::Forzador() {
    np_ = Dibujo_Actual.Pt.nPtos;
    px_ = Dibujo_Actual.Pt.X.data();
    py_ = Dibujo_Actual.Pt.Y.data();
}

Forzador::~Forzador() = default;

std::int64_t Forzador::X(std::int32_t i) const { return escala_01mm(px_[i]); }
std::int64_t Forzador::Y(std::int32_t i) const { return escala_01mm(py_[i]); }

// The whole model: the triangles and the triangles around every point.
void Forzador::prepara() {
    if (listo_) return;
    listo_ = true;
    const auto& Tr = Dibujo_Actual.Tr;
    const std::int32_t n = std::max(Tr.NoTri + 1, 0);
    const int partes = partes_de(std::size_t(std::max(n, np_)));
    // Room for the rebuilt triangles: growing the copy of a large model
    // would move all of it.
    t_.reserve(std::size_t(n) + std::size_t(n) / 8 + 64);
    t_.resize(std::size_t(n));
    vlm::en_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i) t_[i] = {{Tr.V1[i], Tr.V2[i], Tr.V3[i]}, true};
    });
    // The triangles around each point, in increasing triangle order, by a
    // two-level counting sort whose every pass stays within the caches:
    // corners first go to buckets of 65,536 consecutive points (each thread
    // a range of triangles, in order), then each bucket is sorted by point.
    constexpr int kBits = 16;
    const std::size_t nb = (std::size_t(np_) >> kBits) + 1, nt = std::size_t(partes);
    std::vector<std::size_t> pos(nt * nb, 0);  // per (range, bucket): count, then write position
    vlm::en_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::size_t* c = pos.data() + std::size_t(p) * nb;
        for (std::size_t i = i0; i < i1; ++i)
            if (valido(std::int32_t(i)))
                for (std::int32_t w : t_[i].v) ++c[std::size_t(w) >> kBits];
    });
    const std::vector<std::size_t> cubo = Posiciones_De_Cubos(pos.data(), nb, nt);
    const std::size_t total = cubo[nb];
    inc_.resize(total);
    std::vector<std::uint16_t> baja(total);  // each corner's point within its bucket
    vlm::en_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::size_t* c = pos.data() + std::size_t(p) * nb;
        for (std::size_t i = i0; i < i1; ++i)
            if (valido(std::int32_t(i)))
                for (std::int32_t w : t_[i].v) {
                    const std::size_t k = c[std::size_t(w) >> kBits]++;
                    inc_[k] = std::int32_t(i);
                    baja[k] = std::uint16_t(w & ((1 << kBits) - 1));
                }
    });
    ini_.assign(std::size_t(np_) + 2, 0);
    editada_.assign(std::size_t(np_) + 2, -1);
    ini_[std::size_t(np_) + 1] = std::int32_t(total);
    vlm::en_tramos(nb, partes, [&](std::size_t b0, std::size_t b1, int) {
        std::vector<std::int32_t> cuenta(std::size_t(1) << kBits), orden;
        for (std::size_t b = b0; b < b1; ++b) {
            const std::size_t r0 = cubo[b], r1 = cubo[b + 1];
            std::fill(cuenta.begin(), cuenta.end(), 0);
            for (std::size_t k = r0; k < r1; ++k) ++cuenta[baja[k]];
            const std::size_t v0 = b << kBits, v1 = std::min(v0 + (std::size_t(1) << kBits), std::size_t(np_) + 1);
            std::int32_t suma = std::int32_t(r0);
            for (std::size_t v = v0; v < v1; ++v) {
                ini_[v] = suma;
                const std::int32_t c = cuenta[v - v0];
                cuenta[v - v0] = suma - std::int32_t(r0);
                suma += c;
            }
            orden.resize(r1 - r0);
            for (std::size_t k = r0; k < r1; ++k) orden[std::size_t(cuenta[baja[k]]++)] = inc_[k];
            std::copy(orden.begin(), orden.end(), inc_.begin() + std::ptrdiff_t(r0));
        }
    });
}


bool Forzador::valido(std::int32_t t) const {
    const auto& v = t_[t].v;
    return t_[t].vivo && triangulo_valido(v[0], v[1], v[2], np_);
}

bool Forzador::mio(std::int32_t v) const {
    if (zona_ < 0) return true;
    if (v >= 1 && v <= np_ && banda_[v] >= banda0_ && banda_[v] < banda1_) return true;
    fuera_ = true;
    return false;
}

std::span<const std::int32_t> Forzador::incidentes(std::int32_t v) const {
    // A view, not a copy: no caller edits the model while it goes over one.
    if (!mio(v)) return {};
    const std::size_t k = lista(v);
    if (const std::int32_t e = editada_[k]; e >= 0) return extra_[std::size_t(e)];
    return {inc_.data() + ini_[k], inc_.data() + ini_[k + 1]};
}

std::vector<std::int32_t>& Forzador::incidentes_editables(std::int32_t v) {
    const std::size_t k = lista(v);
    std::int32_t& e = editada_[k];
    if (e >= 0) return extra_[std::size_t(e)];
    e = std::int32_t(extra_.size());
    return extra_.emplace_back(inc_.begin() + ini_[k], inc_.begin() + ini_[k + 1]);
}

int Forzador::orient(std::int32_t a, std::int32_t b, std::int32_t c) const {
    return orienta_01mm(px_[a], py_[a], px_[b], py_[b], px_[c], py_[c]);
}

std::int32_t Forzador::vecino(std::int32_t t, std::int32_t u, std::int32_t v) const {
    for (std::int32_t s : incidentes(u)) {
        if (s == t || !valido(s)) continue;
        const auto& w = t_[s].v;
        if (w[0] == v || w[1] == v || w[2] == v) return s;
    }
    return -1;
}

bool Forzador::lado(std::int32_t a, std::int32_t b) const {
    if (a < 1 || a > np_) return false;
    for (std::int32_t s : incidentes(a)) {
        if (!valido(s)) continue;
        const auto& w = t_[s].v;
        if (w[0] == b || w[1] == b || w[2] == b) return true;
    }
    return false;
}

bool Forzador::es_lado(std::int32_t a, std::int32_t b) {
    materializa();
    return lado(a, b);
}

const std::vector<Forzador::Cruzado>& Forzador::cruzados() {
    materializa();
    return cruzados_;
}

// Leaves the work of anticipa(): the whole model, with the segments already
// answered from it forced again one by one.
void Forzador::materializa() {
    if (plan_) {
        const auto p = std::move(plan_);
        prepara();
        for (std::size_t k = 0; k < contestados_; ++k) fuerza_aqui(p->segmentos[k].first, p->segmentos[k].second);
        contestados_ = 0;
    }
    prepara();
}

Forzador::Resultado Forzador::fuerza(std::int32_t a, std::int32_t b) {
    if (plan_ && contestados_ < plan_->segmentos.size() && plan_->segmentos[contestados_] == std::pair{a, b}) {
        cruzados_.clear();
        return plan_->resultados[contestados_++];
    }
    materializa();
    return fuerza_aqui(a, b);
}

Forzador::Resultado Forzador::fuerza_aqui(std::int32_t a, std::int32_t b) {
    cruzados_.clear();
    if (a < 1 || b < 1 || a > np_ || b > np_ || a == b) return Resultado::NoForzado;
    // Pieces between the model's vertices that lie on the segment.
    std::int32_t desde = a;
    for (int guarda = 0; guarda < 1000000 && desde != b; ++guarda) {
        std::int32_t hasta = b;
        const Resultado r = tramo(desde, b, hasta);
        if (r == Resultado::NoForzado) return r;
        desde = hasta;
    }
    return Resultado::Forzado;
}

// Follows a -> b up to the first model vertex met on it (returned in
// `hasta`, b when none; b becomes the end of the piece): Lado when the piece
// needs no change, Cavidad with the triangles it crosses and the chains of
// vertices left and right of it (a first, the piece's end last).
Forzador::Camino Forzador::recorre(std::int32_t a, std::int32_t& b, std::int32_t& hasta,
                                   std::vector<std::int32_t>& cruzados, std::vector<std::int32_t>& izq,
                                   std::vector<std::int32_t>& der) const {
    hasta = b;
    if (!mio(a)) return Camino::NoForzado;
    if (lado(a, b)) return Camino::Lado;
    // The triangle at a that the segment leaves a through.
    std::int32_t t0 = -1, L = -1, R = -1;
    for (std::int32_t s : incidentes(a)) {
        if (!valido(s)) continue;
        const auto& w = t_[s].v;
        const int k = w[0] == a ? 0 : (w[1] == a ? 1 : 2);
        std::int32_t u = w[(k + 1) % 3], v = w[(k + 2) % 3];
        if (orient(a, u, v) < 0) std::swap(u, v);
        if (orient(a, u, v) == 0) return Camino::NoForzado;  // degenerate model
        const int ou = orient(a, b, u), ov = orient(a, b, v);
        const auto delante = [&](std::int32_t p) {
            return double(X(p) - X(a)) * double(X(b) - X(a)) + double(Y(p) - Y(a)) * double(Y(b) - Y(a)) >
                   0;
        };
        if (ou == 0 && delante(u)) {
            hasta = u;  // a side of the model runs along the segment
            return Camino::Lado;
        }
        if (ov == 0 && delante(v)) {
            hasta = v;
            return Camino::Lado;
        }
        if (ou < 0 && ov > 0) {  // u right of a -> b, v left
            t0 = s;
            R = u;
            L = v;
            break;
        }
    }
    if (t0 < 0) return Camino::NoForzado;  // the segment leaves the model at a
    cruzados.assign(1, t0);
    izq.assign({a, L});
    der.assign({a, R});
    if (zona_ >= 0 && (!mio(L) || !mio(R))) return Camino::NoForzado;
    std::int32_t t = t0;
    for (;;) {
        const std::int32_t s = vecino(t, L, R);
        if (s < 0) return Camino::NoForzado;  // leaves the model through a gap or its edge
        cruzados.push_back(s);
        const auto& w = t_[s].v;
        // In a zone, every corner of a crossed triangle is the zone's own.
        if (zona_ >= 0 && (!mio(w[0]) || !mio(w[1]) || !mio(w[2]))) return Camino::NoForzado;
        const std::int32_t q = (w[0] != L && w[0] != R) ? w[0] : ((w[1] != L && w[1] != R) ? w[1] : w[2]);
        if (q == b) break;
        const int o = orient(a, b, q);
        if (o == 0) {
            hasta = q;  // a model vertex on the segment: the piece ends there
            b = q;
            break;
        }
        if (o > 0) {
            L = q;
            izq.push_back(q);
        } else {
            R = q;
            der.push_back(q);
        }
        t = s;
        if (cruzados.size() > t_.size()) {
            fuera_ = true;  // a zone holds fewer triangles than the whole model
            return Camino::NoForzado;
        }
    }
    izq.push_back(b);
    der.push_back(b);
    return Camino::Cavidad;
}

// Forces desde -> b up to the first model vertex met on it (returned in
// `hasta`, b when none).
Forzador::Resultado Forzador::tramo(std::int32_t a, std::int32_t b, std::int32_t& hasta) {
    std::vector<std::int32_t> cruzados, izq, der;
    const Camino c = recorre(a, b, hasta, cruzados, izq, der);
    if (c == Camino::Lado) return Resultado::Forzado;
    if (c == Camino::NoForzado) return Resultado::NoForzado;
    for (std::int32_t t : cruzados) cruzados_.push_back({t, t_[t].v});
    if (cruzados.size() == 2) {
        cambia_diagonal(cruzados[0], cruzados[1], a, b);
        return Resultado::Forzado;
    }
    return rehace(cruzados, izq, der, a, b) ? Resultado::Forzado : Resultado::NoForzado;
}

void Forzador::cambia_diagonal(std::int32_t t1, std::int32_t t2, std::int32_t a, std::int32_t b) {
    // The lower slot is the first record, as the swap has always named them.
    if (t2 < t1) std::swap(t1, t2);
    VArray<udt_TriCruce> l;
    l.ReDim(2);
    l[1].V1 = t_[t1].v[0];
    l[1].V2 = t_[t1].v[1];
    l[1].V3 = t_[t1].v[2];
    l[1].Triangulo = t1;
    l[2].V1 = t_[t2].v[0];
    l[2].V2 = t_[t2].v[1];
    l[2].V3 = t_[t2].v[2];
    l[2].Triangulo = t2;
    VBool hecho = VFalse;
    Cambia_Diagonal(2, l, a, b, hecho);
    const std::array<std::int32_t, 6> viejos = {t_[t1].v[0], t_[t1].v[1], t_[t1].v[2],
                                                t_[t2].v[0], t_[t2].v[1], t_[t2].v[2]};
    for (std::int32_t v : viejos) quita_incidente(v, t1), quita_incidente(v, t2);
    t_[t1].v = {l[1].V1, l[1].V2, l[1].V3};
    t_[t2].v = {l[2].V1, l[2].V2, l[2].V3};
    for (std::int32_t v : t_[t1].v) pon_incidente(v, t1);
    for (std::int32_t v : t_[t2].v) pon_incidente(v, t2);
}

void Forzador::quita_incidente(std::int32_t v, std::int32_t t) {
    auto& l = incidentes_editables(v);
    l.erase(std::remove(l.begin(), l.end(), t), l.end());
}
void Forzador::pon_incidente(std::int32_t v, std::int32_t t) {
    auto& l = incidentes_editables(v);
    if (std::find(l.begin(), l.end(), t) == l.end()) l.push_back(t);
}

// Triangulates the two sides of the crossed region with a -> b as a side,
// each side the constrained Delaunay fill of its chain.
bool Forzador::rellena(const std::vector<std::int32_t>& izq, const std::vector<std::int32_t>& der, std::int32_t a,
                       std::vector<std::array<std::int32_t, 3>>& nuevos) const {
    nuevos.clear();
    std::int64_t x0 = X(a), x1 = X(a), y0 = Y(a), y1 = Y(a);
    std::vector<std::int64_t> cx, cy;
    for (const auto* c : {&izq, &der}) {
        for (std::int32_t v : *c) {
            x0 = std::min(x0, X(v));
            x1 = std::max(x1, X(v));
            y0 = std::min(y0, Y(v));
            y1 = std::max(y1, Y(v));
        }
    }
    if (x1 - x0 > kExtensionMax || y1 - y0 > kExtensionMax) return false;
    for (const auto* c : {&izq, &der}) {
        cx.resize(c->size());
        cy.resize(c->size());
        for (std::size_t k = 0; k < c->size(); ++k) cx[k] = X((*c)[k]), cy[k] = Y((*c)[k]);
        const auto orienta = [&](std::size_t u, std::size_t w, std::size_t r) {
            return pred::orient2d(cx[u], cy[u], cx[w], cy[w], cx[r], cy[r]);
        };
        // Explicit stack of chain ranges [i, j].
        std::vector<std::pair<std::size_t, std::size_t>> pila{{0, c->size() - 1}};
        while (!pila.empty()) {
            const auto [i, j] = pila.back();
            pila.pop_back();
            if (j < i + 2) continue;
            std::size_t m = i + 1;
            for (std::size_t k = i + 2; k < j; ++k) {
                std::size_t u = i, w = j;
                if (orienta(u, w, m) < 0) std::swap(u, w);
                if (en_circulo(cx[u], cy[u], cx[w], cy[w], cx[m], cy[m], cx[k], cy[k]) > 0) m = k;
            }
            if (orienta(i, m, j) == 0) return false;
            nuevos.push_back({(*c)[i], (*c)[m], (*c)[j]});
            pila.push_back({i, m});
            pila.push_back({m, j});
        }
    }
    return true;
}

bool Forzador::rehace(const std::vector<std::int32_t>& cruzados, const std::vector<std::int32_t>& izq,
                      const std::vector<std::int32_t>& der, std::int32_t a, std::int32_t) {
    std::vector<std::array<std::int32_t, 3>> nuevos;
    if (!rellena(izq, der, a, nuevos) || nuevos.size() != cruzados.size()) return false;
    for (std::int32_t t : cruzados) {
        for (std::int32_t v : t_[t].v) quita_incidente(v, t);
        t_[t].vivo = false;
    }
    const auto& P = Dibujo_Actual.Pt;
    const auto despues = [&](std::int32_t u, std::int32_t v) {
        return P.X[u] != P.X[v] ? P.X[u] > P.X[v] : u > v;
    };
    for (auto w : nuevos) {
        // First the vertex latest in X, then the other two in X order.
        std::sort(w.begin(), w.end(), [&](std::int32_t u, std::int32_t v) { return despues(v, u); });
        const std::int32_t s = std::int32_t(t_.size());
        t_.push_back({{w[2], w[0], w[1]}, true});
        if (zona_ >= 0) de_segmento_.push_back(segmento_);
        for (std::int32_t v : t_.back().v) pon_incidente(v, s);
    }
    return true;
}


// The segments and the points near each one, in square cells of the
// segments' surroundings.
struct Forzador::Zonas {
    double x0 = 0, y0 = 0, lado = 1;
    std::int64_t nx = 0, ny = 0;
    std::vector<std::int32_t> inicio, lista;  // per cell: the segments whose band reaches it
    double inverso = 1;  // 1 / lado
    std::int64_t col(double x) const { return std::clamp<std::int64_t>(std::int64_t((x - x0) * inverso), 0, nx - 1); }
    std::int64_t fil(double y) const { return std::clamp<std::int64_t>(std::int64_t((y - y0) * inverso), 0, ny - 1); }
};

// Forcing ahead by zones. A segment's walk reads only the lists around its
// pieces' starts and the corners it passes, and changes only triangles whose
// corners are all corners of the triangles it crossed. A zone holds every
// triangle with a corner among its points, in slot order, so the lists of
// its own points are whole and ordered as on the whole model; its walks
// check that every point they read or change is its own (otherwise the zone
// is given up, and with it the work ahead). No point belongs to two zones,
// so no zone reads what another changes: each forcing its segments in order
// changes the model as forcing all of them in order does. The triangles the
// zones rebuild are put back in the order of the segments that made them.
void Forzador::anticipa(std::span<const std::pair<std::int32_t, std::int32_t>> segmentos,
                        const std::function<bool()>& sigue) {
    if (listo_ || plan_ || segmentos.empty()) return;
    const std::int32_t n = std::max(Dibujo_Actual.Tr.NoTri + 1, 0);
    const int partes = partes_de(std::size_t(std::max(n, np_)));
    if (partes <= 1 || np_ < 3 || n < 2) return;
    // The finite points' extent, ranges of them on threads.
    struct Caja {
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    };
    std::vector<Caja> cajas(static_cast<std::size_t>(partes));
    vlm::en_tramos(std::size_t(np_), partes, [&](std::size_t i0, std::size_t i1, int p) {
        Caja c;
        for (std::size_t i = i0 + 1; i <= i1; ++i)
            if (std::isfinite(px_[i]) && std::isfinite(py_[i])) {
                c.x0 = std::min(c.x0, px_[i]), c.x1 = std::max(c.x1, px_[i]);
                c.y0 = std::min(c.y0, py_[i]), c.y1 = std::max(c.y1, py_[i]);
            }
        cajas[std::size_t(p)] = c;
    });
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const Caja& c : cajas) {
        x0 = std::min(x0, c.x0), x1 = std::max(x1, c.x1);
        y0 = std::min(y0, c.y0), y1 = std::max(y1, c.y1);
    }
    if (!(x1 >= x0 && y1 >= y0)) return;
    // The band around each segment whose points make its zone: a few times
    // the mean spacing of the points; wider once if a walk needs more.
    const double espacio = std::sqrt(std::max((x1 - x0) * (y1 - y0), 1e-6) / double(np_));
    for (const double veces : {6.0, 16.0}) {
        bool dejado = false;
        if (auto p = planifica(segmentos, partes, std::max(espacio * veces, 0.001), sigue, dejado)) {
            plan_ = std::move(p);
            contestados_ = 0;
            return;
        }
        if (dejado) return;
    }
}

std::unique_ptr<Forzador::Plan> Forzador::planifica(std::span<const std::pair<std::int32_t, std::int32_t>> segmentos,
                                                    int partes, double w, const std::function<bool()>& sigue,
                                                    bool& dejado) {
    const auto dejar = [&] { return dejado = sigue && !sigue(); };
    const auto& Tr = Dibujo_Actual.Tr;
    const std::int32_t n = std::max(Tr.NoTri + 1, 0);
    const std::size_t ns = segmentos.size();
    // The segments fuerza() does not turn down at once; one with an end
    // without coordinates is left to the whole model.
    const auto valido_seg = [&](std::size_t k) {
        const auto [a, b] = segmentos[k];
        return a >= 1 && b >= 1 && a <= np_ && b <= np_ && a != b;
    };
    for (std::size_t k = 0; k < ns; ++k) {
        const auto [a, b] = segmentos[k];
        if (valido_seg(k) &&
            !(std::isfinite(px_[a]) && std::isfinite(py_[a]) && std::isfinite(px_[b]) && std::isfinite(py_[b])))
            return nullptr;
    }
    // Square cells over the segments' bands, each with the segments whose
    // band's box reaches it.
    Zonas z;
    {
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY, largo = 0;
        std::size_t validos = 0;
        for (std::size_t k = 0; k < ns; ++k) {
            if (!valido_seg(k)) continue;
            const auto [a, b] = segmentos[k];
            x0 = std::min({x0, px_[a], px_[b]}), x1 = std::max({x1, px_[a], px_[b]});
            y0 = std::min({y0, py_[a], py_[b]}), y1 = std::max({y1, py_[a], py_[b]});
            largo += std::hypot(px_[b] - px_[a], py_[b] - py_[a]);
            ++validos;
        }
        if (validos == 0) return nullptr;
        z.x0 = x0 - w, z.y0 = y0 - w;
        const double ancho = x1 - x0 + 2 * w, alto = y1 - y0 + 2 * w;
        z.lado = std::max(2 * w, largo / double(validos) / 8);
        // Cells a segment's box covers, summed: long slanted segments cover
        // many, so the cells grow until the lists stay small.
        const auto entradas = [&] {
            double suma = 0;
            for (std::size_t k = 0; k < ns; ++k)
                if (valido_seg(k)) {
                    const auto [a, b] = segmentos[k];
                    suma += (std::abs(px_[b] - px_[a]) / z.lado + 3) * (std::abs(py_[b] - py_[a]) / z.lado + 3);
                }
            return suma;
        };
        while ((ancho / z.lado + 1) * (alto / z.lado + 1) > 4e6 || entradas() > 16e6) z.lado *= 2;
        z.inverso = 1 / z.lado;
        z.nx = std::int64_t(ancho / z.lado) + 1;
        z.ny = std::int64_t(alto / z.lado) + 1;
        const auto celdas_de = [&](std::size_t k, auto&& f) {
            const auto [a, b] = segmentos[k];
            const std::int64_t c0 = z.col(std::min(px_[a], px_[b]) - w), c1 = z.col(std::max(px_[a], px_[b]) + w),
                               r0 = z.fil(std::min(py_[a], py_[b]) - w), r1 = z.fil(std::max(py_[a], py_[b]) + w);
            for (std::int64_t r = r0; r <= r1; ++r)
                for (std::int64_t c = c0; c <= c1; ++c) f(std::size_t(r * z.nx + c));
        };
        z.inicio.assign(std::size_t(z.nx * z.ny) + 1, 0);
        for (std::size_t k = 0; k < ns; ++k)
            if (valido_seg(k)) celdas_de(k, [&](std::size_t c) { ++z.inicio[c + 1]; });
        for (std::size_t c = 1; c < z.inicio.size(); ++c) z.inicio[c] += z.inicio[c - 1];
        z.lista.resize(std::size_t(z.inicio.back()));
        std::vector<std::int32_t> pos(z.inicio.begin(), z.inicio.end() - 1);
        for (std::size_t k = 0; k < ns; ++k)
            if (valido_seg(k)) celdas_de(k, [&](std::size_t c) { z.lista[std::size_t(pos[c]++)] = std::int32_t(k); });
    }
    // The points within the band of each segment, as (point, segment) in
    // point order.
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> cerca(static_cast<std::size_t>(partes));
    const double w2 = w * w;
    struct Recta {
        double ax, ay, ux, uy, inverso;  // a, b - a, 1 / |b - a|^2 (0 for a point)
    };
    std::vector<Recta> rectas(ns);
    for (std::size_t k = 0; k < ns; ++k)
        if (valido_seg(k)) {
            const auto [a, b] = segmentos[k];
            const double ux = px_[b] - px_[a], uy = py_[b] - py_[a], l2 = ux * ux + uy * uy;
            rectas[k] = {px_[a], py_[a], ux, uy, l2 > 0 ? 1 / l2 : 0};
        }
    vlm::en_tramos(std::size_t(np_) + 1, partes, [&](std::size_t i0, std::size_t i1, int p) {
        // Filled apart and moved in at the end: the parts' vectors side by
        // side would share cache lines.
        std::vector<std::pair<std::int32_t, std::int32_t>> mia;
        for (std::size_t i = std::max<std::size_t>(i0, 1); i < i1; ++i) {
            const double x = px_[i], y = py_[i];
            if (!(x >= z.x0 && y >= z.y0 && x < z.x0 + double(z.nx) * z.lado && y < z.y0 + double(z.ny) * z.lado)) continue;
            const std::size_t k = std::size_t(z.fil(y) * z.nx + z.col(x));
            for (std::int32_t q = z.inicio[k]; q < z.inicio[k + 1]; ++q) {
                const std::int32_t s = z.lista[std::size_t(q)];
                const Recta& r = rectas[std::size_t(s)];
                const double vx = x - r.ax, vy = y - r.ay;
                const double t = std::clamp((vx * r.ux + vy * r.uy) * r.inverso, 0.0, 1.0);
                const double dx = vx - t * r.ux, dy = vy - t * r.uy;
                if (dx * dx + dy * dy <= w2) mia.push_back({std::int32_t(i), s});
            }
        }
        cerca[std::size_t(p)] = std::move(mia);
    });
    if (dejar()) return nullptr;
    // Segments whose bands share a point force in one zone.
    vlm::Conjuntos_Disjuntos juntos(ns);
    for (const auto& c : cerca)
        for (std::size_t q = 1; q < c.size(); ++q)
            if (c[q].first == c[q - 1].first) juntos.une(c[q].second, c[q - 1].second);
    std::vector<std::int32_t> zona_de(ns, -1);
    std::int32_t nz = 0;
    for (std::size_t k = 0; k < ns; ++k)
        if (valido_seg(k)) {
            const std::int32_t r = juntos.busca(std::int32_t(k));
            if (zona_de[std::size_t(r)] < 0) zona_de[std::size_t(r)] = nz++;
            zona_de[k] = zona_de[std::size_t(r)];
        }
    // Each point near a segment belongs to its zone: the zones' points are
    // numbered zone after zone, and banda[point] holds that number (-1 for
    // the points of no zone).
    const auto banda = bloque_grande<std::int32_t>(std::size_t(np_) + 1);
    vlm::en_tramos(std::size_t(np_) + 1, partes, [&](std::size_t i0, std::size_t i1, int) {
        std::fill(banda.get() + i0, banda.get() + i1, -1);
    });
    const std::size_t pz = std::size_t(nz);
    std::vector<std::int32_t> desde_p(pz * std::size_t(partes + 1), 0);  // per (part, zone): count, then start
    const auto en = [&](std::size_t p, std::int32_t zz) -> std::int32_t& { return desde_p[p * pz + std::size_t(zz)]; };
    vlm::en_tramos(std::size_t(partes), partes, [&](std::size_t, std::size_t, int p) {
        const auto& c = cerca[std::size_t(p)];
        for (std::size_t q = 0; q < c.size(); ++q)
            if (q == 0 || c[q].first != c[q - 1].first) ++en(std::size_t(p) + 1, zona_de[std::size_t(c[q].second)]);
    });
    std::vector<std::int32_t> inicio_z(pz + 1, 0);
    {
        std::int32_t suma = 0;
        for (std::int32_t zz = 0; zz < nz; ++zz) {
            inicio_z[std::size_t(zz)] = suma;
            for (int p = 1; p <= partes; ++p) {
                const std::int32_t k = en(std::size_t(p), zz);
                en(std::size_t(p) - 1, zz) = suma;
                suma += k;
            }
        }
        inicio_z[pz] = suma;
    }
    std::vector<std::int32_t> puntos(static_cast<std::size_t>(inicio_z[pz]));
    vlm::en_tramos(std::size_t(partes), partes, [&](std::size_t, std::size_t, int p) {
        const auto& c = cerca[std::size_t(p)];
        for (std::size_t q = 0; q < c.size(); ++q) {
            if (q > 0 && c[q].first == c[q - 1].first) continue;
            const std::int32_t i = c[q].first, g = en(std::size_t(p), zona_de[std::size_t(c[q].second)])++;
            banda[std::size_t(i)] = g;
            puntos[std::size_t(g)] = i;
        }
    });
    cerca.clear();
    cerca.shrink_to_fit();
    // banda >= 0, one bit a point: ranges of whole words on threads.
    std::vector<std::uint64_t> en_banda((std::size_t(np_) >> 6) + 1, 0);
    vlm::en_tramos(en_banda.size(), partes, [&](std::size_t w0, std::size_t w1, int) {
        for (std::size_t w = w0; w < w1; ++w) {
            std::uint64_t b = 0;
            for (std::size_t i = w << 6, e = std::min((w + 1) << 6, std::size_t(np_) + 1); i < e; ++i)
                b |= std::uint64_t(banda[i] >= 0) << (i & 63);
            en_banda[w] = b;
        }
    });
    // The zone of a zone point's number: a search over the few zones' starts
    // (in the caches) costs less than a read of one more array at random.
    const auto zona_banda = [&](std::int32_t g) {
        return std::int32_t(std::upper_bound(inicio_z.begin(), inicio_z.end(), g) - inicio_z.begin()) - 1;
    };
    if (dejar()) return nullptr;
    // The triangles with a corner in each zone, zone after zone and in slot
    // order within each: the slot and the corners, a corner of the zone as
    // -1 - its place among the zone's points.
    struct Entrada {
        std::int32_t slot;
        std::array<std::int32_t, 3> c;
    };
    std::vector<std::vector<std::vector<Entrada>>> de_zona(static_cast<std::size_t>(partes));
    vlm::en_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::vector<std::vector<Entrada>> mia(pz);
        // About two triangles a point, and the ring around the band.
        for (std::size_t zz = 0; zz < pz; ++zz)
            mia[zz].reserve(std::size_t(inicio_z[zz + 1] - inicio_z[zz]) * 5 / 2 / std::size_t(partes) + 64);
        const auto en = [&](std::int32_t u) {
            return u >= 1 && u <= np_ && (en_banda[std::size_t(u) >> 6] >> (u & 63) & 1);
        };
        // The corners' numbers are read at random: those in a band are asked
        // for some triangles ahead, so more reads wait for memory at once.
        constexpr std::size_t kAntes = 16;
        const std::int32_t* V[3] = {Tr.V1.data(), Tr.V2.data(), Tr.V3.data()};
        for (std::size_t i = i0; i < i1; ++i) {
            if (i + kAntes < i1)
                for (const std::int32_t* c : V)
                    if (const std::int32_t u = c[i + kAntes]; en(u)) __builtin_prefetch(banda.get() + u);
            const std::array<std::int32_t, 3> v = {V[0][i], V[1][i], V[2][i]};
            std::int32_t g[3] = {-1, -1, -1}, zs[3];
            int m = 0;
            for (int k = 0; k < 3; ++k)
                if (const std::int32_t u = v[std::size_t(k)]; en(u)) g[k] = banda[std::size_t(u)];
            if (g[0] < 0 && g[1] < 0 && g[2] < 0) continue;
            if (!triangulo_valido(v[0], v[1], v[2], np_)) continue;
            std::int32_t z3[3];
            for (int k = 0; k < 3; ++k) {
                z3[k] = g[k] < 0 ? -1 : zona_banda(g[k]);
                if (z3[k] >= 0 && std::find(zs, zs + m, z3[k]) == zs + m) zs[m++] = z3[k];
            }
            for (int q = 0; q < m; ++q) {
                Entrada e{std::int32_t(i), v};
                for (int k = 0; k < 3; ++k)
                    if (z3[k] == zs[q]) e.c[std::size_t(k)] = -1 - (g[k] - inicio_z[std::size_t(zs[q])]);
                mia[std::size_t(zs[q])].push_back(e);
            }
        }
        de_zona[std::size_t(p)] = std::move(mia);
    });
    if (dejar()) return nullptr;
    std::vector<std::size_t> inicio_t(pz + 1, 0);
    for (std::int32_t zz = 0; zz < nz; ++zz) {
        inicio_t[std::size_t(zz) + 1] = inicio_t[std::size_t(zz)];
        for (const auto& d : de_zona) inicio_t[std::size_t(zz) + 1] += d[std::size_t(zz)].size();
    }
    std::vector<std::vector<std::int32_t>> segs_de(pz);
    for (std::size_t k = 0; k < ns; ++k)
        if (zona_de[k] >= 0) segs_de[std::size_t(zona_de[k])].push_back(std::int32_t(k));
    // Each zone forced on its own, its segments in order; the largest first.
    std::vector<std::int32_t> orden(pz);
    for (std::int32_t zz = 0; zz < nz; ++zz) orden[std::size_t(zz)] = zz;
    const auto tamaño = [&](std::int32_t zz) { return inicio_t[std::size_t(zz) + 1] - inicio_t[std::size_t(zz)]; };
    std::stable_sort(orden.begin(), orden.end(), [&](std::int32_t u, std::int32_t v) { return tamaño(u) > tamaño(v); });
    struct Hecho {
        std::vector<std::pair<std::int32_t, Tri>> cambios;
        std::vector<Tri> nuevos;
        std::vector<std::int32_t> de_segmento;
    };
    std::vector<Hecho> hechos(pz);
    auto plan = std::make_unique<Plan>();
    plan->segmentos.assign(segmentos.begin(), segmentos.end());
    plan->resultados.assign(ns, Resultado::NoForzado);
    std::atomic<std::int32_t> siguiente{0};
    std::atomic<bool> falla{false};
    const auto fuerza = [&](int) {
        for (std::int32_t q; !falla && (q = siguiente++) < nz;) {
            const std::int32_t zz = orden[std::size_t(q)];
            const std::int32_t* mios = puntos.data() + inicio_z[std::size_t(zz)];
            std::vector<Entrada> e0;
            e0.reserve(tamaño(zz));
            for (auto& d : de_zona) {
                auto& l = d[std::size_t(zz)];
                e0.insert(e0.end(), l.begin(), l.end());
                std::vector<Entrada>().swap(l);
            }
            const std::size_t m0 = tamaño(zz);
            const std::size_t np = std::size_t(inicio_z[std::size_t(zz) + 1] - inicio_z[std::size_t(zz)]);
            Forzador f;
            f.listo_ = true;
            f.zona_ = zz;
            f.banda_ = banda.get();
            f.banda0_ = inicio_z[std::size_t(zz)];
            f.banda1_ = inicio_z[std::size_t(zz) + 1];
            f.t_.reserve(m0 + m0 / 2 + 64);
            f.t_.resize(m0);
            f.ini_.assign(np + 1, 0);
            f.editada_.assign(np + 1, -1);
            for (std::size_t j = 0; j < m0; ++j) {
                Tri& t = f.t_[j];
                t.vivo = true;
                for (int k = 0; k < 3; ++k) {
                    const std::int32_t c = e0[j].c[std::size_t(k)];
                    if (c < 0) ++f.ini_[std::size_t(-c)];
                    t.v[std::size_t(k)] = c < 0 ? mios[-1 - c] : c;
                }
            }
            for (std::size_t k = 1; k <= np; ++k) f.ini_[k] += f.ini_[k - 1];
            f.inc_.resize(std::size_t(f.ini_[np]));
            {
                std::vector<std::int32_t> pos(f.ini_.begin(), f.ini_.end() - 1);
                for (std::size_t j = 0; j < m0; ++j)
                    for (std::int32_t c : e0[j].c)
                        if (c < 0) f.inc_[std::size_t(pos[std::size_t(-1 - c)]++)] = std::int32_t(j);
            }
            for (std::int32_t k : segs_de[std::size_t(zz)]) {
                f.segmento_ = k;
                plan->resultados[std::size_t(k)] =
                    f.fuerza_aqui(segmentos[std::size_t(k)].first, segmentos[std::size_t(k)].second);
                if (f.fuera_) break;
            }
            if (f.fuera_) {
                falla = true;
                break;
            }
            Hecho h;
            for (std::size_t j = 0; j < m0; ++j) {
                const Tri& t = f.t_[j];
                bool igual = t.vivo;
                for (int k = 0; k < 3 && igual; ++k) {
                    const std::int32_t c = e0[j].c[std::size_t(k)];
                    igual = t.v[std::size_t(k)] == (c < 0 ? mios[-1 - c] : c);
                }
                if (!igual) h.cambios.push_back({e0[j].slot, t});
            }
            h.nuevos.assign(f.t_.begin() + std::ptrdiff_t(m0), f.t_.end());
            h.de_segmento = std::move(f.de_segmento_);
            hechos[std::size_t(zz)] = std::move(h);
        }
    };
    // Asked while the zones force and once they end, however soon.
    trabaja_por_turnos(
        [&] {
            vlm::Hilos_de_Trabajo trabajo(partes, fuerza);
            trabajo.termina();
        },
        falla, [&](bool parado) { return !parado && dejar(); });
    if (falla || dejado) return nullptr;
    // The rebuilt triangles in the order of their segments.
    std::vector<std::size_t> desde(ns + 1, 0);
    {
        std::size_t total = 0;
        for (const auto& h : hechos) total += h.cambios.size();
        plan->cambios.reserve(total);
    }
    for (const auto& h : hechos) {
        plan->cambios.insert(plan->cambios.end(), h.cambios.begin(), h.cambios.end());
        for (std::int32_t k : h.de_segmento) ++desde[std::size_t(k) + 1];
    }
    for (std::size_t k = 1; k <= ns; ++k) desde[k] += desde[k - 1];
    plan->nuevos.resize(desde[ns]);
    for (const auto& h : hechos)
        for (std::size_t j = 0; j < h.nuevos.size(); ++j) plan->nuevos[desde[std::size_t(h.de_segmento[j])]++] = h.nuevos[j];
    return plan;
}

void Forzador::escribe() {
    if (plan_ && contestados_ == plan_->segmentos.size()) {
        escribe_plan();
        return;
    }
    materializa();
    // Survivors in their order, rebuilt triangles after them; slots with an
    // index of 0 or less are dropped. Each range of slots counts its
    // survivors first, so the ranges copy on threads to their places.
    auto& Tr = Dibujo_Actual.Tr;
    const auto queda = [&](const Tri& t) { return t.vivo && t.v[0] > 0 && t.v[1] > 0 && t.v[2] > 0; };
    const int partes = partes_de(t_.size());
    std::vector<std::size_t> desde(std::size_t(partes) + 1, 0);
    vlm::en_tramos(t_.size(), partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::size_t k = 0;
        for (std::size_t i = i0; i < i1; ++i) k += queda(t_[i]) ? 1 : 0;
        desde[std::size_t(p) + 1] = k;
    });
    for (std::size_t p = 1; p < desde.size(); ++p) desde[p] += desde[p - 1];
    const std::int32_t n = std::int32_t(desde.back());
    const std::int32_t cap = std::max<std::int32_t>({n - 1, Tr.V1.UBound(), 0});
    std::vector<std::int32_t> a(std::size_t(cap) + 1), b(std::size_t(cap) + 1), c(std::size_t(cap) + 1);
    vlm::en_tramos(t_.size(), partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::size_t k = desde[std::size_t(p)];
        for (std::size_t i = i0; i < i1; ++i)
            if (queda(t_[i])) {
                a[k] = t_[i].v[0];
                b[k] = t_[i].v[1];
                c[k++] = t_[i].v[2];
            }
    });
    Tr.V1.assign(std::move(a));
    Tr.V2.assign(std::move(b));
    Tr.V3.assign(std::move(c));
    Tr.NoTri = n - 1;
    MDT_Modificado();
}

// The work of anticipa() written into the drawing's arrays in place: the
// changed slots rewritten, the survivors moved down over the dropped ones in
// their order, the rebuilt triangles after them.
void Forzador::escribe_plan() {
    auto& Tr = Dibujo_Actual.Tr;
    const auto p = std::move(plan_);
    const std::size_t n = std::size_t(std::max(Tr.NoTri + 1, 0));
    std::int32_t* a = Tr.V1.data();
    std::int32_t* b = Tr.V2.data();
    std::int32_t* c = Tr.V3.data();
    // A slot is changed by one zone only (its corners are all that zone's):
    // the changes go in whatever their order, the dead ones marked.
    std::vector<std::uint64_t> muerto((n >> 6) + 1, 0);
    for (const auto& [s, t] : p->cambios) {
        if (t.vivo) a[s] = t.v[0], b[s] = t.v[1], c[s] = t.v[2];
        else muerto[std::size_t(s) >> 6] |= std::uint64_t{1} << (s & 63);
    }
    // The slots dropped: dead, or with an index of 0 or less.
    const int partes = partes_de(n);
    std::vector<std::vector<std::size_t>> fuera(static_cast<std::size_t>(partes));
    vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int q) {
        auto& f = fuera[std::size_t(q)];
        for (std::size_t i = i0; i < i1; ++i)
            if ((muerto[i >> 6] >> (i & 63) & 1) || a[i] <= 0 || b[i] <= 0 || c[i] <= 0) f.push_back(i);
    });
    std::vector<std::size_t> quitados;
    for (const auto& f : fuera) quitados.insert(quitados.end(), f.begin(), f.end());
    compacta_en_sitio(std::array{a, b, c}, n, quitados, partes);
    std::size_t m = n - quitados.size();
    std::size_t vivos = 0;
    for (const Tri& t : p->nuevos) vivos += t.vivo && t.v[0] > 0 && t.v[1] > 0 && t.v[2] > 0;
    const std::size_t total = m + vivos;
    const std::size_t tam = std::max<std::size_t>({total, Tr.V1.size(), 1});
    for (auto* v : {&Tr.V1, &Tr.V2, &Tr.V3}) v->ReDimPreserve(std::int32_t(tam) - 1);
    a = Tr.V1.data(), b = Tr.V2.data(), c = Tr.V3.data();
    for (const Tri& t : p->nuevos)
        if (t.vivo && t.v[0] > 0 && t.v[1] > 0 && t.v[2] > 0) a[m] = t.v[0], b[m] = t.v[1], c[m++] = t.v[2];
    for (auto* v : {a, b, c}) std::fill(v + total, v + tam, 0);
    Tr.NoTri = std::int32_t(total) - 1;
    MDT_Modificado();
}

}  // namespace vlm::terreno

using namespace vlm::terreno;

// ---- The system's routines ------------------------------------------------

std::vector<std::pair<std::int32_t, std::int32_t>>& vlm::terreno::pares_rotura() {
    static std::vector<std::pair<std::int32_t, std::int32_t>> pares;
    return pares;
}

void Ruptura_Cambia_Triangulos(std::int32_t& n, VArray<udt_TriCruce>& Lista) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        Forzador f;
        bool cambiado = false;
        n = 0;
        Lista.ReDim(0);
        for (auto [a, b] : pares_rotura()) {
            if (a < 1 || b < 1 || a > P.nPtos || b > P.nPtos) {
                // The segments before it stay forced; the rest are abandoned.
                if (cambiado) f.escribe();
                throw std::out_of_range("punto de la línea de rotura");
            }
            n = 0;
            Lista.ReDim(0);
            if (f.es_lado(a, b)) continue;
            if (f.fuerza(a, b) == Forzador::Resultado::Forzado) {
                cambiado = true;
            } else {
                ++resumen_roturas().no_forzadas;  // its triangles stay as they were
            }
            // The crossed triangles with the sides the segment crosses or
            // touches away from its ends.
            const auto& c = f.cruzados();
            n = std::int32_t(c.size());
            Lista.ReDim(n);
            for (std::int32_t i = 1; i <= n; ++i) {
                auto& r = Lista[i];
                r.V1 = c[i - 1].v[0];
                r.V2 = c[i - 1].v[1];
                r.V3 = c[i - 1].v[2];
                r.Triangulo = c[i - 1].slot;
                // The ends passed by value: clang before 16 cannot capture a
                // structured binding (the fuzz build uses clang 14).
                const auto lado = [&, a = a, b = b](std::int32_t u, std::int32_t v) {
                    return Relacion_Segmentos(P.X[u], P.Y[u], P.X[v], P.Y[v], P.X[a], P.Y[a], P.X[b], P.Y[b]);
                };
                const std::int32_t r12 = lado(r.V1, r.V2);
                r.Cruza12 = r12 == 0 ? VTrue : VFalse;
                if (r12 == 3) continue;
                const std::int32_t r23 = lado(r.V3, r.V2);
                r.Cruza23 = r23 == 0 ? VTrue : VFalse;
                if (r23 == 3) continue;
                r.Cruza31 = lado(r.V3, r.V1) == 0 ? VTrue : VFalse;
            }
        }
        if (cambiado) f.escribe();
    } catch (...) {
        informa(vlm::mensaje_de_error("Ruptura_Cambia_Triangulos  Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

void Calcula_Triang_con_Rotura1(std::int32_t a, std::int32_t b, std::int32_t&) {
    try {
        const auto& Tr = Dibujo_Actual.Tr;
        if (Tr.NoTri < 1 || Dibujo_Actual.Pt.nPtos < 3) return;
        // Already a side: the model stays exactly as it is.
        for (std::int32_t i = 0; i <= Tr.NoTri; ++i) {
            const std::int32_t v1 = Tr.V1[i], v2 = Tr.V2[i], v3 = Tr.V3[i];
            if ((v1 == a || v2 == a || v3 == a) && (v1 == b || v2 == b || v3 == b)) return;
        }
        pares_rotura().assign(1, {a, b});
        std::int32_t n = 0;
        VArray<udt_TriCruce> lista;
        Ruptura_Cambia_Triangulos(n, lista);
    } catch (...) {
        informa(vlm::mensaje_de_error("Calcula_Triang_con_Rotura1  Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

std::int32_t Relacion_Segmentos(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                double y4) {
    const bool p13 = x1 == x3 && y1 == y3, p24 = x2 == x4 && y2 == y4, p23 = x2 == x3 && y2 == y3,
               p14 = x1 == x4 && y1 == y4;
    if ((p13 && p24) || (p23 && p14)) return 3;
    if (p13 || p14 || p23 || p24) return 2;
    if ((x1 == x2 && y1 == y2) || (x3 == x4 && y3 == y4)) return 1;
    return pred::cruce_segmentos(x1, y1, x2, y2, x3, y3, x4, y4) == pred::Cruce::Ninguno ? 1 : 0;
}

void Cambia_Diagonal(std::int32_t n, VArray<udt_TriCruce>& Lista, std::int32_t a, std::int32_t b, VBool& Hecho) {
    Hecho = VFalse;
    if (n < 2 || Lista.UBound() < 2) return;
    const std::int32_t V1 = Lista[1].V1, V2 = Lista[1].V2, V3 = Lista[1].V3;
    auto pon = [](udt_TriCruce& r, std::int32_t p, std::int32_t q, std::int32_t s) {
        r.V1 = p;
        r.V2 = q;
        r.V3 = s;
    };
    if (V1 == a || V1 == b) {
        pon(Lista[2], a, b, V2);
        pon(Lista[1], a, b, V3);
    } else if (V2 == a || V2 == b) {
        pon(Lista[2], a, b, V1);
        pon(Lista[1], a, b, V3);
    } else if (V3 == a || V3 == b) {
        pon(Lista[2], a, b, V1);
        pon(Lista[1], a, V2, b);
    } else {
        return;
    }
    Hecho = VTrue;
}

void Saca_Perimetro(std::int32_t n, const VArray<udt_TriCruce>& Lista, std::int32_t, std::int32_t& m,
                    VArray<std::int32_t>& Anillo) {
    if (n < 1) return;
    try {
        struct Lado {
            std::int32_t de, a;
            bool usado;
        };
        std::vector<Lado> lados;
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto& r = Lista.vec().at(i);
            if (r.Cruza12 == VFalse) lados.push_back({r.V1, r.V2, false});
            if (r.Cruza31 == VFalse) lados.push_back({r.V1, r.V3, false});
            if (r.Cruza23 == VFalse) lados.push_back({r.V2, r.V3, false});
        }
        std::vector<std::int32_t> cadena;
        if (!lados.empty()) cadena.push_back(lados[0].de);
        for (bool sigue = !lados.empty(); sigue;) {
            sigue = false;
            for (auto& l : lados) {
                if (l.usado) continue;
                const std::int32_t fin = cadena.back();
                if (l.de == fin && l.a != fin) {
                    cadena.push_back(l.a);
                } else if (l.a == fin && l.de != fin) {
                    cadena.push_back(l.de);
                } else {
                    continue;
                }
                l.usado = true;
                sigue = true;
                break;
            }
        }
        std::vector<std::int32_t> anillo{0};
        if (cadena.size() > 1) {
            anillo.push_back(cadena[1]);
            for (std::size_t l = 2; l < cadena.size(); ++l)
                if (cadena[l] != cadena[l - 1] && cadena[l] != anillo.back()) anillo.push_back(cadena[l]);
        }
        m = std::int32_t(anillo.size()) - 1;
        anillo.resize(std::max(lados.size(), std::size_t(m)) + 1);
        Anillo.assign(std::move(anillo));
    } catch (...) {
        informa(vlm::mensaje_de_error("Saca_Perimetro - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void Pol_Sanea() {
    try {
        auto& C = Dibujo_Actual.Cn;
        std::int32_t i = 1;
        while (i <= C.NoPoli) {
            if (C.Cn[i].nVer < 2) {
                if (i != C.NoPoli) C.Cn[i] = C.Cn[C.NoPoli];
                --C.NoPoli;
            } else {
                ++i;
            }
        }
    } catch (...) {
        informa(vlm::mensaje_de_error("Pol_Sanea - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
        finaliza();
        Estado_Triangulacion = 0;
    }
}

namespace vlm::terreno {
namespace {
// The usable points strictly inside a-b, in index order.
void dentro_del_tramo(const Celdas& celdas, std::int32_t a, std::int32_t b, std::vector<std::int32_t>& cand) {
    const auto& P = Dibujo_Actual.Pt;
    const double xa = P.X[a], ya = P.Y[a], xb = P.X[b], yb = P.Y[b];
    cand.clear();
    celdas.junto_a(xa, ya, xb, yb, [&](std::int32_t q) {
        if (q != a && q != b && dentro_del_tramo_01mm(xa, ya, xb, yb, P.X[q], P.Y[q])) cand.push_back(q);
    });
    std::sort(cand.begin(), cand.end());
}
}  // namespace

std::vector<std::vector<std::int32_t>> puntos_dentro_de_tramos(
    std::span<const std::pair<std::int32_t, std::int32_t>> tramos, const VArray<VBool>& usables) {
    const std::int32_t n = std::int32_t(tramos.size());
    std::vector<std::int32_t> ini{0}, fin{0};
    for (const auto& [a, b] : tramos) {
        ini.push_back(a);
        fin.push_back(b);
    }
    VArray<std::int32_t> inicios, finales;
    inicios.assign(std::move(ini));
    finales.assign(std::move(fin));
    const Celdas celdas(usables, inicios, finales, n);
    std::vector<std::vector<std::int32_t>> r(tramos.size());
    const std::int32_t np = Dibujo_Actual.Pt.nPtos;
    const auto vale = [&](std::int32_t p) { return p >= 1 && p <= np; };
    vlm::en_tramos(tramos.size(), std::max(1, std::min(partes_de(std::size_t(np)), n)),
                   [&](std::size_t d, std::size_t h, int) {
                       for (std::size_t s = d; s < h; ++s)
                           if (vale(tramos[s].first) && vale(tramos[s].second))
                               dentro_del_tramo(celdas, tramos[s].first, tramos[s].second, r[s]);
                   });
    return r;
}
}  // namespace vlm::terreno

void Rotura_lados(std::int32_t& n, VArray<std::int32_t>& inicios, VArray<std::int32_t>& finales,
                  const VArray<VBool>& usables) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        // Every segment is there before any is looked at.
        for (std::int32_t s = 1; s <= n; ++s) {
            (void)inicios.vec().at(std::size_t(s));
            (void)finales.vec().at(std::size_t(s));
        }
        const Celdas celdas(usables, inicios, finales, n);
        // The points strictly inside segment s lying on it, in the order they
        // split it. Segments are looked at apart (on threads for a survey)
        // and their pieces put together in their order.
        std::vector<std::vector<std::int32_t>> cortes(std::size_t(std::max(n, 0)) + 1);
        const auto corta = [&](std::int32_t s, std::vector<std::int32_t>& cand) {
            std::int32_t a = inicios.vec()[std::size_t(s)];
            const std::int32_t b = finales.vec()[std::size_t(s)];
            dentro_del_tramo(celdas, a, b, cand);
            auto& c = cortes[std::size_t(s)];
            for (std::int32_t q : cand) {
                // Inside the remaining piece a-b only.
                if (dentro_del_tramo_01mm(P.X[a], P.Y[a], P.X[b], P.Y[b], P.X[q], P.Y[q])) {
                    c.push_back(q);
                    a = q;
                }
            }
        };
        const std::int32_t N = progreso(n, 100);
        Pasos_Espaciados pasos;
        const auto informa_hasta = [&](std::int32_t s) {
            if (pasos.avanza(s, N, n)) {
                etiqueta(1, "Analizando rectas " + Miles_con_Puntos(s) + " de" + Miles_con_Puntos(n));
                atiende_mensajes();
            }
        };
        const int partes = n > 1 ? std::min(partes_de(std::size_t(std::max(P.nPtos, 0))), n) : 1;
        if (partes <= 1) {
            std::vector<std::int32_t> cand;
            for (std::int32_t s = 1; s <= n; ++s) {
                informa_hasta(s);
                corta(s, cand);
            }
        } else {
            // Segments handed out one at a time; progress on this thread,
            // every segment in order as they are done.
            std::atomic<std::int32_t> siguiente{1}, hechos{0};
            std::int32_t visto = 0;
            std::atomic<bool> nunca{false};
            trabaja_por_turnos(
                [&] {
                    vlm::Hilos_de_Trabajo h(partes, [&](int) {
                        std::vector<std::int32_t> cand;
                        for (std::int32_t s; (s = siguiente++) <= n;) {
                            corta(s, cand);
                            hechos.fetch_add(1, std::memory_order_relaxed);
                        }
                    });
                    h.termina();
                },
                nunca, [&](bool) {
                    for (const std::int32_t k = hechos.load(std::memory_order_relaxed); visto < k;)
                        informa_hasta(++visto);
                    return false;
                });
        }
        std::vector<std::int32_t> ni{0}, nf{0};
        for (std::int32_t s = 1; s <= n; ++s) {
            std::int32_t a = inicios.vec()[std::size_t(s)];
            for (std::int32_t q : cortes[std::size_t(s)]) {
                ni.push_back(a);
                nf.push_back(q);
                a = q;
            }
            ni.push_back(a);
            nf.push_back(finales.vec()[std::size_t(s)]);
        }
        n = std::int32_t(ni.size()) - 1;
        inicios.assign(std::move(ni));
        finales.assign(std::move(nf));
    } catch (...) {
        informa(vlm::mensaje_de_error("Rotura lados - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void Sanea_rotura(std::int32_t& n, VArray<std::int32_t>& inicios, VArray<std::int32_t>& finales,
                  std::int32_t& cruces, std::int32_t& repetidas, std::int32_t& cortas, bool Formacion,
                  const VArray<VBool>& usables, std::int32_t PtosZ0) {
    sanea_rotura(n, inicios, finales, cruces, repetidas, cortas, Formacion, usables, PtosZ0, nullptr);
}

void vlm::terreno::sanea_rotura(std::int32_t& n, VArray<std::int32_t>& inicios, VArray<std::int32_t>& finales,
                                std::int32_t& cruces, std::int32_t& repetidas, std::int32_t& cortas, bool Formacion,
                                const VArray<VBool>& usables, std::int32_t PtosZ0,
                                const std::vector<std::int32_t>* copia_de) {
    std::int32_t etapa = 0;
    try {
        auto& D = Dibujo_Actual;
        if (D.Pols.DibujaPol == 0) {
            n = 0;
            return;
        }
        Limpia_Polis();
        etapa = 1;
        std::vector<std::int32_t> ini{0}, fin{0};
        ini.reserve(501);
        fin.reserve(501);
        etiqueta(0, "Analizando Polilíneas que se crucen");
        const std::int32_t npol = D.Cn.NoPoli;
        const std::int32_t Nq = progreso(npol, 0);
        Pasos_Espaciados pasos;
        for (std::int32_t i = 1; i <= npol; ++i) {
            if (Estado_Triangulacion == 3) {
                Estado_Triangulacion = 2;
                break;
            }
            const auto& c = D.Cn.Cn[i];
            if (!capa_encendida(c.Capa)) continue;
            if (c.Ver[0] == -71) continue;  // never a break line
            if (pasos.avanza(i, Nq, npol)) {
                etiqueta(1, Miles_con_Puntos(i) + " de" + Miles_con_Puntos(npol));
                atiende_mensajes();
            }
            // A vertex removed as a repeat stands for the copy that was kept.
            const auto copia = [&](std::int32_t p) {
                if (copia_de && !usable(usables, p) && p >= 0 && p < std::int32_t(copia_de->size()) &&
                    (*copia_de)[p] > 0)
                    return (*copia_de)[p];
                return p;
            };
            for (std::int32_t v = 2; v <= c.nVer; ++v) {
                const std::int32_t p = copia(c.Ver[v - 1]), q = copia(c.Ver[v]);
                if (!usable(usables, p) || !usable(usables, q)) continue;
                if (D.Pt.z[q] != 0 || PtosZ0 < 1 || D.Pt.z[p] != 0) {
                    ini.push_back(p);
                    fin.push_back(q);
                }
            }
        }
        n = std::int32_t(ini.size()) - 1;
        inicios.assign(std::move(ini));
        finales.assign(std::move(fin));
        etapa = 2;
        Rotura_lados(n, inicios, finales, usables);

        etapa = 3;
        etiqueta(0, "Calculando líneas repetidas");
        etiqueta(2, "");
        etiqueta(3, "");
        {
            const std::int32_t N = progreso(n, 100);
            std::unordered_map<std::uint64_t, std::int32_t> ultimo;
            auto clave = [](std::int32_t p, std::int32_t q) {
                if (p > q) std::swap(p, q);
                return (std::uint64_t(std::uint32_t(p)) << 32) | std::uint32_t(q);
            };
            for (std::int32_t i = 1; i <= n; ++i) ultimo[clave(inicios[i], finales[i])] = i;
            std::vector<std::int32_t> a{0}, b{0};
            std::int32_t quitadas = 0, cortas_aqui = 0;
            for (std::int32_t i = 1; i <= n; ++i) {
                if (pasos.avanza(i, N, n)) {
                    etiqueta(1, " " + std::to_string(i) + " de " + std::to_string(n));
                    atiende_mensajes();
                }
                if (dist(inicios[i], finales[i]) < 0.03) {
                    ++cortas_aqui;
                    ++quitadas;
                } else if (ultimo[clave(inicios[i], finales[i])] > i) {
                    ++quitadas;
                } else {
                    a.push_back(inicios[i]);
                    b.push_back(finales[i]);
                }
            }
            cortas += cortas_aqui;
            repetidas = quitadas - cortas_aqui;
            n = std::int32_t(a.size()) - 1;
            inicios.assign(std::move(a));
            finales.assign(std::move(b));
        }

        etapa = 4;
        const auto& P = D.Pt;
        std::int32_t descartadas = 0;
        for (;;) {
            etiqueta(0, "Quitando cruces de rectas...");
            const std::int32_t N = progreso(n, 100);
            // Candidate pairs by overlapping boxes, swept in X.
            std::vector<std::int32_t> o(static_cast<std::size_t>(n));
            for (std::int32_t i = 0; i < n; ++i) o[i] = i + 1;
            auto x0 = [&](std::int32_t i) { return std::min(P.X[inicios[i]], P.X[finales[i]]); };
            auto x1 = [&](std::int32_t i) { return std::max(P.X[inicios[i]], P.X[finales[i]]); };
            std::sort(o.begin(), o.end(), [&](std::int32_t u, std::int32_t v) { return x0(u) < x0(v); });
            std::vector<std::vector<std::int32_t>> posteriores(static_cast<std::size_t>(n) + 1);
            for (std::size_t p = 0; p < o.size(); ++p) {
                const std::int32_t i = o[p];
                for (std::size_t q = p + 1; q < o.size() && x0(o[q]) <= x1(i); ++q) {
                    const std::int32_t k = o[q];
                    const std::int32_t lo = std::min(i, k), hi = std::max(i, k);
                    const std::int32_t ai = inicios[lo], bi = finales[lo], ak = inicios[hi], bk = finales[hi];
                    if (ai == ak || ai == bk || bi == ak || bi == bk) continue;
                    // Met as the forcing will meet them: on the model's lattice.
                    const auto X = [&](std::int32_t p) { return escala_01mm(P.X[p]); };
                    const auto Y = [&](std::int32_t p) { return escala_01mm(P.Y[p]); };
                    if (pred::cruce_segmentos(X(ai), Y(ai), X(bi), Y(bi), X(ak), Y(ak), X(bk), Y(bk)) ==
                        pred::Cruce::Ninguno)
                        continue;
                    posteriores[lo].push_back(hi);
                }
            }
            std::vector<char> marca(static_cast<std::size_t>(n) + 1);
            std::int32_t encontrados = 0;
            for (std::int32_t i = 1; i <= n; ++i) {
                if (pasos.avanza(i, N, n)) {
                    etiqueta(1, Miles_con_Puntos(i) + " de" + Miles_con_Puntos(n));
                    atiende_mensajes();
                }
                if (marca[i]) continue;
                for (std::int32_t k : posteriores[i]) {
                    ++encontrados;
                    if (dist(inicios[i], finales[i]) >= dist(inicios[k], finales[k])) marca[i] = 1;
                    else marca[k] = 1;
                }
            }
            std::vector<std::int32_t> a{0}, b{0};
            std::int32_t marcadas = 0;
            for (std::int32_t i = 1; i <= n; ++i) {
                if (marca[i]) {
                    ++marcadas;
                    resumen_roturas().cruzadas.emplace_back(inicios[i], finales[i]);
                    continue;
                }
                a.push_back(inicios[i]);
                b.push_back(finales[i]);
            }
            cruces += marcadas;
            descartadas += marcadas;
            n = std::int32_t(a.size()) - 1;
            inicios.assign(std::move(a));
            finales.assign(std::move(b));
            cruces += encontrados;
            if (encontrados == 0) break;
        }
        resumen_roturas().descartadas_cruce += descartadas;
        etiqueta(1, " " + std::to_string(D.Cn.NoPoli) + " de " + std::to_string(D.Cn.NoPoli));
        if (Formacion && (cruces > 0 || repetidas > 0 || cortas > 0)) atiende_mensajes();
    } catch (...) {
        informa(vlm::mensaje_de_error("Sanea_rotura en " + std::to_string(etapa) + " - Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
    }
}
