// Break lines: the clean list of break segments from the drawing's
// polylines, and forcing each segment into the terrain model.
#include "app/terrain/roturas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/hilos.h"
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
// for only in the cells it passes through.
class Celdas {
public:
    explicit Celdas(const VArray<VBool>& usables) {
        const auto& P = Dibujo_Actual.Pt;
        std::vector<std::int32_t> pts;
        double x1 = -INFINITY, y1 = -INFINITY;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            if (!usable(usables, i) || !std::isfinite(P.X[i]) || !std::isfinite(P.Y[i])) continue;
            pts.push_back(i);
            x0_ = std::min(x0_, P.X[i]);
            y0_ = std::min(y0_, P.Y[i]);
            x1 = std::max(x1, P.X[i]);
            y1 = std::max(y1, P.Y[i]);
        }
        if (pts.empty()) return;
        const double w = x1 - x0_, h = y1 - y0_, n = double(pts.size());
        lado_ = std::max({std::sqrt(w * h / n), std::max(w, h) / n, 1e-300});
        while ((std::floor(w / lado_) + 1) * (std::floor(h / lado_) + 1) > 4 * n + 16) lado_ *= 1.5;
        nx_ = std::int64_t(std::floor(w / lado_)) + 1;
        ny_ = std::int64_t(std::floor(h / lado_)) + 1;
        inicio_.assign(std::size_t(nx_ * ny_) + 1, 0);
        for (std::int32_t i : pts) ++inicio_[celda(P.X[i], P.Y[i]) + 1];
        for (std::size_t k = 1; k < inicio_.size(); ++k) inicio_[k] += inicio_[k - 1];
        puntos_.resize(pts.size());
        std::vector<std::int32_t> pos(inicio_.begin(), inicio_.end() - 1);
        for (std::int32_t i : pts) puntos_[pos[celda(P.X[i], P.Y[i])]++] = i;
    }

    // Every point of the cells the segment passes through, and of the rows
    // beside them (for rounding), once each.
    template <class F>
    void junto_a(double xa, double ya, double xb, double yb, F&& f) const {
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
            for (std::int64_t r = r0; r <= r1; ++r) {
                const std::size_t k = std::size_t(r * nx_ + c);
                for (std::int32_t q = inicio_[k]; q < inicio_[k + 1]; ++q) f(puntos_[std::size_t(q)]);
            }
        }
    }

private:
    double x0_ = INFINITY, y0_ = INFINITY, lado_ = 1;
    std::int64_t nx_ = 0, ny_ = 0;
    std::vector<std::int32_t> inicio_, puntos_;

    std::int64_t col(double x) const {
        return std::clamp<std::int64_t>(std::int64_t(std::clamp((x - x0_) / lado_, -1.0, double(nx_))), 0, nx_ - 1);
    }
    std::int64_t fil(double y) const {
        return std::clamp<std::int64_t>(std::int64_t(std::clamp((y - y0_) / lado_, -1.0, double(ny_))), 0, ny_ - 1);
    }
    std::size_t celda(double x, double y) const { return std::size_t(fil(y) * nx_ + col(x)); }
};

// ---- Forcing -------------------------------------------------------------

Forzador::Forzador() {
    const auto& Tr = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    np_ = P.nPtos;
    const std::int32_t n = std::max(Tr.NoTri + 1, 0);
    xs_.resize(std::size_t(np_) + 1);
    ys_.resize(std::size_t(np_) + 1);
    // Room for the rebuilt triangles: growing the copy of a large model
    // would move all of it.
    t_.reserve(std::size_t(n) + std::size_t(n) / 8 + 64);
    t_.resize(std::size_t(n));
    const int partes = partes_de(std::size_t(std::max(n, np_)));
    vlm::en_tramos(std::size_t(np_) + 1, partes, [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = std::max<std::size_t>(i0, 1); i < i1; ++i) {
            xs_[i] = escala_01mm(P.X[i]);
            ys_[i] = escala_01mm(P.Y[i]);
        }
    });
    vlm::en_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i) t_[i] = {Tr.V1[i], Tr.V2[i], Tr.V3[i], true};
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
    std::vector<std::size_t> cubo(nb + 1, 0);
    std::size_t total = 0;
    for (std::size_t b = 0; b < nb; ++b) {
        cubo[b] = total;
        for (std::size_t p = 0; p < nt; ++p) {
            const std::size_t c = pos[p * nb + b];
            pos[p * nb + b] = total;
            total += c;
        }
    }
    cubo[nb] = total;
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

std::span<const std::int32_t> Forzador::incidentes(std::int32_t v) const {
    // A view, not a copy: no caller edits the model while it goes over one.
    if (const std::int32_t e = editada_[std::size_t(v)]; e >= 0) return extra_[std::size_t(e)];
    return {inc_.data() + ini_[v], inc_.data() + ini_[v + 1]};
}

std::vector<std::int32_t>& Forzador::incidentes_editables(std::int32_t v) {
    std::int32_t& e = editada_[std::size_t(v)];
    if (e >= 0) return extra_[std::size_t(e)];
    e = std::int32_t(extra_.size());
    return extra_.emplace_back(inc_.begin() + ini_[v], inc_.begin() + ini_[v + 1]);
}

int Forzador::orient(std::int32_t a, std::int32_t b, std::int32_t c) const {
    return pred::orient2d(xs_[a], ys_[a], xs_[b], ys_[b], xs_[c], ys_[c]);
}

std::int32_t Forzador::vecino(std::int32_t t, std::int32_t u, std::int32_t v) const {
    for (std::int32_t s : incidentes(u)) {
        if (s == t || !valido(s)) continue;
        const auto& w = t_[s].v;
        if (w[0] == v || w[1] == v || w[2] == v) return s;
    }
    return -1;
}

bool Forzador::es_lado(std::int32_t a, std::int32_t b) const {
    if (a < 1 || a > np_) return false;
    for (std::int32_t s : incidentes(a)) {
        if (!valido(s)) continue;
        const auto& w = t_[s].v;
        if (w[0] == b || w[1] == b || w[2] == b) return true;
    }
    return false;
}

Forzador::Resultado Forzador::fuerza(std::int32_t a, std::int32_t b) {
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
    if (es_lado(a, b)) return Camino::Lado;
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
            return double(xs_[p] - xs_[a]) * double(xs_[b] - xs_[a]) +
                       double(ys_[p] - ys_[a]) * double(ys_[b] - ys_[a]) >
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
    std::int32_t t = t0;
    for (;;) {
        const std::int32_t s = vecino(t, L, R);
        if (s < 0) return Camino::NoForzado;  // leaves the model through a gap or its edge
        cruzados.push_back(s);
        const auto& w = t_[s].v;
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
        if (cruzados.size() > t_.size()) return Camino::NoForzado;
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

std::uint64_t Forzador::clave_cadenas(const std::vector<std::int32_t>& izq, const std::vector<std::int32_t>& der) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    const auto mezcla = [&](std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ULL;
    };
    for (const auto* c : {&izq, &der}) {
        mezcla(c->size());
        for (std::int32_t v : *c) mezcla(std::uint32_t(v));
    }
    return h;
}

void Forzador::anticipa(std::span<const std::pair<std::int32_t, std::int32_t>> segmentos) {
    // Only on the model as built: the walks read it from several threads.
    if (!extra_.empty() || segmentos.size() < 2) return;
    const int partes = std::min<int>(partes_de(t_.size()), int(segmentos.size()));
    if (partes <= 1) return;
    std::vector<std::vector<Relleno>> hechos(static_cast<std::size_t>(partes));
    vlm::en_tramos(segmentos.size(), partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::vector<std::int32_t> cruzados;
        for (std::size_t i = i0; i < i1; ++i) {
            const auto [a, b] = segmentos[i];
            if (a < 1 || b < 1 || a > np_ || b > np_ || a == b) continue;
            std::int32_t desde = a;
            for (int guarda = 0; guarda < 1000000 && desde != b; ++guarda) {
                std::int32_t fin = b, hasta = b;
                Relleno r;
                const Camino c = recorre(desde, fin, hasta, cruzados, r.izq, r.der);
                if (c == Camino::NoForzado) break;
                if (c == Camino::Cavidad && cruzados.size() > 2) {
                    r.vale = rellena(r.izq, r.der, desde, r.nuevos);
                    hechos[std::size_t(p)].push_back(std::move(r));
                }
                desde = hasta;
            }
        }
    });
    for (auto& h : hechos)
        for (auto& r : h) {
            if (relleno_de_.emplace(clave_cadenas(r.izq, r.der), rellenos_.size()).second)
                rellenos_.push_back(std::move(r));
        }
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
    std::int64_t x0 = xs_[a], x1 = xs_[a], y0 = ys_[a], y1 = ys_[a];
    for (const auto* c : {&izq, &der})
        for (std::int32_t v : *c) {
            x0 = std::min(x0, xs_[v]);
            x1 = std::max(x1, xs_[v]);
            y0 = std::min(y0, ys_[v]);
            y1 = std::max(y1, ys_[v]);
        }
    if (x1 - x0 > kExtensionMax || y1 - y0 > kExtensionMax) return false;
    for (const auto* c : {&izq, &der}) {
        // Explicit stack of chain ranges [i, j].
        std::vector<std::pair<std::size_t, std::size_t>> pila{{0, c->size() - 1}};
        while (!pila.empty()) {
            const auto [i, j] = pila.back();
            pila.pop_back();
            if (j < i + 2) continue;
            const std::int32_t p = (*c)[i], q = (*c)[j];
            std::size_t m = i + 1;
            for (std::size_t k = i + 2; k < j; ++k) {
                std::int32_t u = p, w = q, r = (*c)[m];
                if (orient(u, w, r) < 0) std::swap(u, w);
                if (en_circulo(xs_[u], ys_[u], xs_[w], ys_[w], xs_[r], ys_[r], xs_[(*c)[k]], ys_[(*c)[k]]) > 0) m = k;
            }
            if (orient(p, (*c)[m], q) == 0) return false;
            nuevos.push_back({p, (*c)[m], q});
            pila.push_back({i, m});
            pila.push_back({m, j});
        }
    }
    return true;
}

bool Forzador::rehace(const std::vector<std::int32_t>& cruzados, const std::vector<std::int32_t>& izq,
                      const std::vector<std::int32_t>& der, std::int32_t a, std::int32_t) {
    std::vector<std::array<std::int32_t, 3>> calculados;
    const std::vector<std::array<std::int32_t, 3>>* nuevos = &calculados;
    bool vale = false, hallado = false;
    if (!relleno_de_.empty()) {
        const auto it = relleno_de_.find(clave_cadenas(izq, der));
        if (it != relleno_de_.end()) {
            const Relleno& r = rellenos_[it->second];
            if (r.izq == izq && r.der == der) {
                hallado = true;
                vale = r.vale;
                nuevos = &r.nuevos;
            }
        }
    }
    if (!hallado) vale = rellena(izq, der, a, calculados);
    if (!vale || nuevos->size() != cruzados.size()) return false;
    for (std::int32_t t : cruzados) {
        for (std::int32_t v : t_[t].v) quita_incidente(v, t);
        t_[t].vivo = false;
    }
    const auto& P = Dibujo_Actual.Pt;
    const auto despues = [&](std::int32_t u, std::int32_t v) {
        return P.X[u] != P.X[v] ? P.X[u] > P.X[v] : u > v;
    };
    for (auto w : *nuevos) {
        // First the vertex latest in X, then the other two in X order.
        std::sort(w.begin(), w.end(), [&](std::int32_t u, std::int32_t v) { return despues(v, u); });
        const std::int32_t s = std::int32_t(t_.size());
        t_.push_back({{w[2], w[0], w[1]}, true});
        for (std::int32_t v : t_.back().v) pon_incidente(v, s);
    }
    return true;
}

void Forzador::escribe() {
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
        f.anticipa(pares_rotura());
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
                const auto lado = [&P, a = a, b = b](std::int32_t u, std::int32_t v) {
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

void Rotura_lados(std::int32_t& n, VArray<std::int32_t>& inicios, VArray<std::int32_t>& finales,
                  const VArray<VBool>& usables) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        const Celdas celdas(usables);
        std::vector<std::int32_t> ni{0}, nf{0};
        const std::int32_t N = progreso(n, 100);
        std::vector<std::int32_t> cand;
        for (std::int32_t s = 1; s <= n; ++s) {
            if (avanza(s, N)) {
                etiqueta(1, "Analizando rectas " + Miles_con_Puntos(s) + " de" + Miles_con_Puntos(n));
                atiende_mensajes();
            }
            std::int32_t a = inicios.vec().at(s);
            const std::int32_t b = finales.vec().at(s);
            const double xa = P.X[a], ya = P.Y[a], xb = P.X[b], yb = P.Y[b];
            const double xmin = std::min(xa, xb), xmax = std::max(xa, xb), ymin = std::min(ya, yb),
                         ymax = std::max(ya, yb);
            // Along the longer axis, strictly between the ends: so a point on
            // a vertical or horizontal segment splits it too.
            const bool por_x = (xmax - xmin) >= (ymax - ymin);
            cand.clear();
            celdas.junto_a(xa, ya, xb, yb, [&](std::int32_t q) {
                if (q == a || q == b) return;
                const double v = por_x ? P.X[q] : P.Y[q];
                if (!(por_x ? (xmin < v && v < xmax) : (ymin < v && v < ymax))) return;
                if (pred::orient2d(xa, ya, xb, yb, P.X[q], P.Y[q]) != 0) return;
                cand.push_back(q);
            });
            std::sort(cand.begin(), cand.end());
            for (std::int32_t q : cand) {
                // Inside the remaining piece a-b only.
                const double lo = por_x ? std::min(P.X[a], xb) : std::min(P.Y[a], yb);
                const double hi = por_x ? std::max(P.X[a], xb) : std::max(P.Y[a], yb);
                const double v = por_x ? P.X[q] : P.Y[q];
                if (lo < v && v < hi) {
                    ni.push_back(a);
                    nf.push_back(q);
                    a = q;
                }
            }
            ni.push_back(a);
            nf.push_back(b);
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
        for (std::int32_t i = 1; i <= npol; ++i) {
            if (Estado_Triangulacion == 3) {
                Estado_Triangulacion = 2;
                break;
            }
            const auto& c = D.Cn.Cn[i];
            if (!capa_encendida(c.Capa)) continue;
            if (c.Ver[0] == -71) continue;  // never a break line
            if (avanza(i, Nq)) {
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
                if (avanza(i, N)) {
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
                    if (!pred::segmentos_se_tocan(P.X[ai], P.Y[ai], P.X[bi], P.Y[bi], P.X[ak], P.Y[ak], P.X[bk],
                                                  P.Y[bk]))
                        continue;
                    posteriores[lo].push_back(hi);
                }
            }
            std::vector<char> marca(static_cast<std::size_t>(n) + 1);
            std::int32_t encontrados = 0;
            for (std::int32_t i = 1; i <= n; ++i) {
                if (avanza(i, N)) {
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
