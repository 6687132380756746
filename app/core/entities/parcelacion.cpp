#include "app/core/entities/parcelacion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

namespace vlm::parcelas {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Nodo {
    double x = 0, y = 0;
    std::int32_t esquina = -1, cruce = -1;
    std::int32_t lado = -1;  // outline side of the edge leaving this node; -1 along a cut
};
using Anillo = std::vector<Nodo>;

double area_con_signo(const Anillo& r) {
    double s = 0;
    for (std::size_t i = 0, n = r.size(); i < n; ++i) {
        const auto& a = r[i];
        const auto& b = r[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// The cutting lines are t(p) = n · p = s; the sweep runs from low t to high.
struct Barrido {
    double nx = 0, ny = 0;
    const std::vector<double>* xs = nullptr;  // outline corners, local coordinates
    const std::vector<double>* ys = nullptr;
    std::vector<double> cortes;  // s of each accepted cut, 1-based through cortes[k - 1]
    // Corners this near a cut lie on it: corners on one line across the
    // sweep differ in t by roundings (the direction's cosine of a right
    // angle is 1e-16, not 0), and a cut put through one of them would
    // otherwise cross the sides beside the others a rounding away from
    // their corners, leaving spikes of no width.
    double sobre_corte = 0;
    std::vector<Cruce>* cruces = nullptr;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> indice;  // (side, cut) -> crossing

    double t(double x, double y) const { return nx * x + ny * y; }

    // The crossing of outline side `lado` with cut k, made once so that the
    // parcels on both sides of a cut share the very same point.
    std::int32_t cruce(std::int32_t lado, std::int32_t k) {
        const auto clave = std::pair{lado, k};
        if (auto it = indice.find(clave); it != indice.end()) return it->second;
        const std::size_t n = xs->size(), a = static_cast<std::size_t>(lado), b = (a + 1) % n;
        const double s = cortes[static_cast<std::size_t>(k - 1)];
        const double fa = t((*xs)[a], (*ys)[a]) - s, fb = t((*xs)[b], (*ys)[b]) - s;
        const double l = fa / (fa - fb);
        Cruce c;
        c.X = (*xs)[a] + l * ((*xs)[b] - (*xs)[a]);
        c.Y = (*ys)[a] + l * ((*ys)[b] - (*ys)[a]);
        c.corte = k;
        c.lado = lado;
        cruces->push_back(c);
        const auto i = static_cast<std::int32_t>(cruces->size() - 1);
        indice.emplace(clave, i);
        return i;
    }
};

// Area of the part of counter-clockwise ring r where t <= s (its clipped
// ring may run along the cut twice where the cut crosses more than twice;
// the shoelace area is the area all the same).
double area_bajo(const Anillo& r, const Barrido& b, double s) {
    double area = 0, px = 0, py = 0;
    bool primero = true;
    double fx = 0, fy = 0;
    auto añade = [&](double x, double y) {
        if (primero) {
            fx = x, fy = y, primero = false;
        } else {
            area += px * y - x * py;
        }
        px = x, py = y;
    };
    for (std::size_t i = 0, n = r.size(); i < n; ++i) {
        const auto& a = r[i];
        const auto& c = r[(i + 1) % n];
        const double fa = s - b.t(a.x, a.y), fc = s - b.t(c.x, c.y);
        if (fa >= 0) añade(a.x, a.y);
        if ((fa < 0) != (fc < 0)) {
            const double l = fa / (fa - fc);
            añade(a.x + l * (c.x - a.x), a.y + l * (c.y - a.y));
        }
    }
    if (!primero) area += px * fy - fx * py;
    return area / 2;
}

// Length of the cut t = s inside ring r: the derivative of area_bajo.
double cuerda(const Anillo& r, const Barrido& b, double s) {
    const double ux = -b.ny, uy = b.nx;
    std::vector<double> w;
    for (std::size_t i = 0, n = r.size(); i < n; ++i) {
        const auto& a = r[i];
        const auto& c = r[(i + 1) % n];
        const double fa = s - b.t(a.x, a.y), fc = s - b.t(c.x, c.y);
        if ((fa < 0) != (fc < 0)) {
            const double l = fa / (fa - fc);
            w.push_back(ux * (a.x + l * (c.x - a.x)) + uy * (a.y + l * (c.y - a.y)));
        }
    }
    std::sort(w.begin(), w.end());
    double L = 0;
    for (std::size_t i = 0; i + 1 < w.size(); i += 2) L += w[i + 1] - w[i];
    return L;
}

// The pieces of counter-clockwise ring r on the kept side of cut k: t >= s
// (arriba) or t <= s. A corner on the cut counts as kept.
std::vector<Anillo> corta(const Anillo& r, Barrido& b, std::int32_t k, bool arriba) {
    const double s = b.cortes[static_cast<std::size_t>(k - 1)];
    const double sg = arriba ? 1.0 : -1.0;
    auto f = [&](const Nodo& p) {
        const double v = sg * (b.t(p.x, p.y) - s);
        return std::fabs(v) <= b.sobre_corte ? 0.0 : v;
    };
    struct Q {
        Nodo n;
        bool dentro = true;
        bool en_corte = false;
    };
    std::vector<Q> q;
    const std::size_t n = r.size();
    std::vector<std::size_t> pos(n);
    std::vector<bool> entra_por_esquina(n, false);
    bool alguno_fuera = false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = r[i];
        const auto& c = r[(i + 1) % n];
        const double fa = f(a), fc = f(c);
        pos[i] = q.size();
        q.push_back({a, fa >= 0, false});
        if (fa < 0) alguno_fuera = true;
        if ((fa < 0) == (fc < 0)) continue;
        // A corner lying on the cut is the crossing itself.
        if (fc == 0) {
            entra_por_esquina[(i + 1) % n] = true;
        } else if (fa == 0) {
            q.back().en_corte = true;
        } else {
            const std::int32_t ic = b.cruce(a.lado, k);
            const auto& cc = (*b.cruces)[static_cast<std::size_t>(ic)];
            Nodo m;
            m.x = cc.X, m.y = cc.Y, m.cruce = ic, m.lado = a.lado;
            q.push_back({m, true, true});
        }
    }
    if (!alguno_fuera) return {r};
    for (std::size_t i = 0; i < n; ++i)
        if (entra_por_esquina[i]) q[pos[i]].en_corte = true;
    // Chains: from a node where the outline comes into the kept side to the
    // node where it leaves it.
    const std::size_t m = q.size();
    auto fuera = [&](std::size_t i) { return !q[i % m].dentro; };
    struct Cadena {
        Anillo nodos;
        double w_ini = 0, w_fin = 0;
        bool usada = false;
    };
    // A node on the cut line itself: a crossing, or a corner the cut runs through.
    auto sobre = [&](const Nodo& x) {
        return x.cruce >= 0 ? (*b.cruces)[static_cast<std::size_t>(x.cruce)].corte == k : f(x) == 0;
    };
    // Along the cut with the kept side on the left.
    const double gx = sg * b.nx, gy = sg * b.ny, dx = gy, dy = -gx;
    std::vector<Cadena> cadenas;
    for (std::size_t i = 0; i < m; ++i) {
        if (!q[i].en_corte || fuera(i) || !fuera(i + m - 1)) continue;
        if (fuera(i + 1)) continue;  // the outline only touches the cut
        Cadena c;
        c.nodos.push_back(q[i].n);
        for (std::size_t j = (i + 1) % m; j != i; j = (j + 1) % m) {
            c.nodos.push_back(q[j].n);
            if (q[j].en_corte && fuera(j + 1)) break;
        }
        // Where the outline runs along the cut before it goes in (or after it
        // comes out), the cut itself is the parcel's edge: only the corner
        // where the outline leaves the cut starts the chain (or ends it), so
        // the ring never runs out along the cut and back (a spike of no width).
        while (c.nodos.size() > 2 && sobre(c.nodos[0]) && sobre(c.nodos[1])) c.nodos.erase(c.nodos.begin());
        while (c.nodos.size() > 2 && sobre(c.nodos[c.nodos.size() - 2]) && sobre(c.nodos.back())) c.nodos.pop_back();
        // A chain lying all along the cut only touches it.
        if (std::all_of(c.nodos.begin(), c.nodos.end(), sobre)) continue;
        c.nodos.back().lado = -1;
        c.w_ini = dx * c.nodos.front().x + dy * c.nodos.front().y;
        c.w_fin = dx * c.nodos.back().x + dy * c.nodos.back().y;
        cadenas.push_back(std::move(c));
    }
    std::vector<Anillo> piezas;
    for (std::size_t i = 0; i < cadenas.size(); ++i) {
        if (cadenas[i].usada) continue;
        Anillo a;
        std::size_t c = i;
        while (!cadenas[c].usada) {
            cadenas[c].usada = true;
            a.insert(a.end(), cadenas[c].nodos.begin(), cadenas[c].nodos.end());
            // The next chain starts at the nearest crossing ahead on the cut.
            const double w = cadenas[c].w_fin;
            std::size_t mejor = c;
            double dmejor = std::numeric_limits<double>::infinity();
            for (std::size_t j = 0; j < cadenas.size(); ++j) {
                const double dd = cadenas[j].w_ini - w;
                if (dd >= -1e-9 && dd < dmejor && (!cadenas[j].usada || j == i)) dmejor = dd, mejor = j;
            }
            c = mejor;
            if (c == i) break;
        }
        auto igual = [](const Nodo& x, const Nodo& y) { return x.x == y.x && x.y == y.y; };
        // A corner where the outline only touches the cut lies on the ring's
        // own edge along the cut: the ring is pinched there. The corner goes
        // into that edge too, so the ring passes it twice and falls below
        // into the two rings it is.
        auto w_de = [&](const Nodo& x) { return dx * x.x + dy * x.y; };
        std::vector<Nodo> toques;
        for (const auto& x : a)
            if (sobre(x)) toques.push_back(x);
        if (toques.size() > 2) {
            Anillo con_toques;
            for (std::size_t i = 0, na = a.size(); i < na; ++i) {
                const Nodo& u = a[i];
                const Nodo& v = a[(i + 1) % na];
                con_toques.push_back(u);
                if (!sobre(u) || !sobre(v)) continue;
                const double wu = w_de(u), wv = w_de(v);
                std::vector<Nodo> dentro;
                for (const auto& x : toques) {
                    const double wx = w_de(x);
                    if (!igual(x, u) && !igual(x, v) && wx > std::min(wu, wv) + b.sobre_corte &&
                        wx < std::max(wu, wv) - b.sobre_corte) {
                        Nodo c = x;
                        c.lado = -1;  // it leaves along the cut
                        dentro.push_back(c);
                    }
                }
                std::sort(dentro.begin(), dentro.end(), [&](const Nodo& p1, const Nodo& p2) {
                    return (w_de(p1) - wu) * (wv - wu) < (w_de(p2) - wu) * (wv - wu);
                });
                con_toques.insert(con_toques.end(), dentro.begin(), dentro.end());
            }
            a = std::move(con_toques);
        }
        // Two chains meeting at one corner of the cut give that corner twice:
        // the later copy stays, as it knows the edge that leaves it. A
        // corner met again further on closes a loop of its own: a ring.
        std::vector<Anillo> anillos;
        Anillo unico;
        for (const auto& x : a) {
            auto it = std::find_if(unico.begin(), unico.end(), [&](const Nodo& y) { return igual(x, y); });
            if (it != unico.end()) {
                Anillo lazo(it, unico.end());
                unico.erase(it, unico.end());
                anillos.push_back(std::move(lazo));
            }
            unico.push_back(x);
        }
        anillos.push_back(std::move(unico));
        for (auto& r1 : anillos)
            if (r1.size() >= 3 && std::fabs(area_con_signo(r1)) > 0) piezas.push_back(std::move(r1));
    }
    return piezas;
}

}  // namespace

double Area_Anillo(const std::vector<double>& xs, const std::vector<double>& ys) {
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n < 3) return 0;
    double s = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        s += (xs[i] - xs[0]) * (ys[j] - ys[0]) - (xs[j] - xs[0]) * (ys[i] - ys[0]);
    }
    return std::fabs(s) / 2;
}

Division Divide(const std::vector<double>& xs0, const std::vector<double>& ys0, const Peticion& p) {
    const std::size_t n = std::min(xs0.size(), ys0.size());
    if (n < 3) throw std::invalid_argument("el contorno tiene menos de tres vértices");
    if (p.N < 1) throw std::invalid_argument("el número de parcelas ha de ser 1 o más");
    if (p.por_area && !(p.A > 0)) throw std::invalid_argument("la superficie de cada parcela ha de ser mayor que 0");
    // Local coordinates keep the areas exact far from the origin (UTM).
    std::vector<double> xs(n), ys(n);
    for (std::size_t i = 0; i < n; ++i) xs[i] = xs0[i] - xs0[0], ys[i] = ys0[i] - ys0[0];
    Anillo r(n);
    for (std::size_t i = 0; i < n; ++i)
        r[i] = {xs[i], ys[i], static_cast<std::int32_t>(i), -1, static_cast<std::int32_t>(i)};
    const double sa = area_con_signo(r);
    const double total = std::fabs(sa);
    if (!(total > 0) || !std::isfinite(total)) throw std::invalid_argument("el contorno no encierra superficie");
    const bool horario = sa < 0;
    if (horario) {
        // Counter-clockwise inside: side i (corner i to i + 1) becomes the
        // edge leaving corner i + 1.
        std::reverse(r.begin(), r.end());
        for (std::size_t i = 0; i < n; ++i) r[i].lado = (r[(i + 1) % n].esquina);
    }

    Division d;
    Barrido b;
    b.xs = &xs, b.ys = &ys, b.cruces = &d.cruces;
    const double az = p.azimut * kPi / 200;
    b.nx = std::cos(az), b.ny = -std::sin(az);
    double minx = xs[0], maxx = xs[0], miny = ys[0], maxy = ys[0];
    for (std::size_t i = 0; i < n; ++i) {
        minx = std::min(minx, xs[i]), maxx = std::max(maxx, xs[i]);
        miny = std::min(miny, ys[i]), maxy = std::max(maxy, ys[i]);
    }
    auto rango = [&](double& lo, double& hi) {
        lo = hi = b.t(xs[0], ys[0]);
        for (std::size_t i = 0; i < n; ++i) lo = std::min(lo, b.t(xs[i], ys[i])), hi = std::max(hi, b.t(xs[i], ys[i]));
    };
    double tmin = 0, tmax = 0;
    rango(tmin, tmax);
    // The parcels start at the end of the sweep nearest to the corner.
    const double to = p.desde_minimo ? b.t(minx, miny) : b.t(maxx, maxy);
    if (std::fabs(to - tmax) < std::fabs(to - tmin)) {
        b.nx = -b.nx, b.ny = -b.ny;
        rango(tmin, tmax);
    }

    b.sobre_corte = p.tolerancia / std::max(1.0, std::hypot(maxx - minx, maxy - miny));
    const double T = p.por_area ? p.A : total / p.N;
    const std::int32_t maximo = p.por_area ? p.N : p.N - 1;
    double lo = tmin;
    for (std::int32_t k = 1; k <= maximo; ++k) {
        const double C = T * k;
        if (C >= total - p.tolerancia) break;
        double hi = tmax;
        double Flo = area_bajo(r, b, lo), Fhi = total;
        double s = lo + (hi - lo) * (C - Flo) / (Fhi - Flo);
        bool hecho = false;
        for (std::int32_t paso = 0; paso < p.tope_pasos; ++paso) {
            ++d.pasos;
            const double F = area_bajo(r, b, s);
            const double dif = C - F;
            if (std::fabs(dif) <= p.tolerancia) {
                hecho = true;
                break;
            }
            if (dif > 0) lo = s, Flo = F;
            else hi = s;
            const double L = cuerda(r, b, s);
            double sig = L > 0 ? s + dif / L : lo - 1;
            if (!(sig > lo && sig < hi)) sig = (lo + hi) / 2;
            if (sig == s) break;  // the bracket cannot shrink further
            s = sig;
        }
        if (!hecho) {
            d.completa = false;
            break;
        }
        // A cut that meets its area a rounding away from a corner runs
        // through the corner: otherwise the parcels beside it get a sliver
        // of no width. The shift moves at most the area tolerance.
        double mejor = b.sobre_corte;
        for (std::size_t i = 0; i < n; ++i)
            if (const double dt = std::fabs(b.t(xs[i], ys[i]) - s); dt <= mejor) mejor = dt, s = b.t(xs[i], ys[i]);
        b.cortes.push_back(s);
        lo = s;
    }

    const auto cortes = static_cast<std::int32_t>(b.cortes.size());
    for (std::int32_t j = 1; j <= cortes + 1; ++j) {
        std::vector<Anillo> piezas{r};
        if (j > 1) {
            std::vector<Anillo> sig;
            for (const auto& a : piezas)
                for (auto& x : corta(a, b, j - 1, true)) sig.push_back(std::move(x));
            piezas = std::move(sig);
        }
        if (j <= cortes) {
            std::vector<Anillo> sig;
            for (const auto& a : piezas)
                for (auto& x : corta(a, b, j, false)) sig.push_back(std::move(x));
            piezas = std::move(sig);
        }
        std::vector<std::vector<Vertice_Parcela>> parcela;
        double area = 0;
        for (auto& a : piezas) {
            area += std::fabs(area_con_signo(a));
            if (horario) std::reverse(a.begin(), a.end());
            std::vector<Vertice_Parcela> v;
            for (const auto& x : a) v.push_back({x.esquina, x.cruce});
            parcela.push_back(std::move(v));
        }
        d.parcelas.push_back(std::move(parcela));
        d.areas.push_back(area);
    }
    // Crossings in the table are in local coordinates until here.
    for (auto& c : d.cruces) c.X += xs0[0], c.Y += ys0[0];
    return d;
}

}  // namespace vlm::parcelas
