#pragma once
// Generated point sets and validity checks of triangulations, shared by the
// terrain tests and benchmarks.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/terrain/delaunay.h"

namespace vlm::terreno::prueba {

struct Nube {
    std::vector<double> x, y, z;  // metres
    void add(double a, double b, double c = 0) {
        x.push_back(a);
        y.push_back(b);
        z.push_back(c);
    }
};

inline Nube uniforme(std::size_t n, unsigned semilla, double lado = 1000, double x0 = 500000,
                     double y0 = 4500000) {
    std::mt19937_64 g(semilla);
    std::uniform_real_distribution<double> u(0, lado);
    Nube c;
    for (std::size_t i = 0; i < n; ++i) c.add(x0 + u(g), y0 + u(g), 100 + u(g) / 100);
    return c;
}

// A 1 m grid at a UTM offset; `temblor` > 0 jitters every coordinate.
inline Nube rejilla(int nx, int ny, double temblor = 0, unsigned semilla = 1) {
    std::mt19937_64 g(semilla);
    std::uniform_real_distribution<double> u(-temblor, temblor);
    Nube c;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            c.add(500000 + i + (temblor > 0 ? u(g) : 0), 4500000 + j + (temblor > 0 ? u(g) : 0), 10 + 0.01 * i);
    return c;
}

inline Nube colineal(std::size_t n) {
    Nube c;
    for (std::size_t i = 0; i < n; ++i) c.add(1000 + 0.5 * double(i), 2000 + 0.25 * double(i), 1);
    return c;
}

// Uniform points with 1 % exact copies of earlier ones.
inline Nube con_duplicados(std::size_t n, unsigned semilla) {
    Nube c = uniforme(n, semilla);
    std::mt19937_64 g(semilla + 7);
    for (std::size_t k = 0; k < n / 100; ++k) {
        const std::size_t i = g() % c.x.size();
        c.add(c.x[i], c.y[i], c.z[i]);
    }
    return c;
}

// Two dense clusters on a slope, like two LiDAR strips of a survey.
inline Nube lidar(std::size_t n, unsigned semilla) {
    std::mt19937_64 g(semilla);
    std::normal_distribution<double> d(0, 60);
    std::uniform_real_distribution<double> u(0, 1);
    Nube c;
    for (std::size_t i = 0; i < n; ++i) {
        const bool primero = u(g) < 0.6;
        const double cx = primero ? 300 : 900, cy = primero ? 400 : 700;
        const double x = 500000 + cx + d(g), y = 4500000 + cy + d(g);
        c.add(x, y, 200 + 0.05 * (x - 500000) + 0.02 * (y - 4500000));
    }
    return c;
}

// Scaled integer coordinates relative to the first point.
inline void escala(const Nube& c, std::vector<std::int32_t>& xi, std::vector<std::int32_t>& yi) {
    xi.resize(c.x.size());
    yi.resize(c.y.size());
    const std::int64_t x0 = escala_01mm(c.x[0]), y0 = escala_01mm(c.y[0]);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
        xi[i] = std::int32_t(escala_01mm(c.x[i]) - x0);
        yi[i] = std::int32_t(escala_01mm(c.y[i]) - y0);
    }
}

// Twice the area of the convex hull of the distinct points.
inline __int128 area2_envolvente(const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& y) {
    std::vector<std::pair<std::int64_t, std::int64_t>> p;
    for (std::size_t i = 0; i < x.size(); ++i) p.emplace_back(x[i], y[i]);
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> h(2 * p.size());
    std::size_t k = 0;
    auto cr = [](auto o, auto a, auto b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cr(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cr(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    __int128 a = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        const auto& u = h[i];
        const auto& v = h[(i + 1) % h.size()];
        a += static_cast<__int128>(u.first) * v.second - static_cast<__int128>(v.first) * u.second;
    }
    return a < 0 ? -a : a;
}

struct Validez {
    bool orientadas = true;     // every triangle strictly counter-clockwise
    bool aristas = true;        // every edge in at most two triangles, once per direction
    bool cubre = true;          // the areas add up to the hull's (no overlap, no gap)
    bool sin_perdidos = true;   // every distinct point is a vertex
    bool circulo_vacio = true;  // locally Delaunay across every inner edge
    std::string fallo;
    bool ok() const { return orientadas && aristas && cubre && sin_perdidos && circulo_vacio; }
};

// Checks a counter-clockwise triangulation of the integer points.
inline Validez valida(const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& y,
                      const std::vector<std::int32_t>& tri, bool todo_el_casco = true) {
    Validez v;
    const std::size_t nt = tri.size() / 3;
    std::map<std::pair<std::int32_t, std::int32_t>, std::pair<std::size_t, int>> dir;
    __int128 area = 0;
    std::vector<char> usado(x.size());
    for (std::size_t t = 0; t < nt; ++t) {
        const std::int32_t a = tri[3 * t], b = tri[3 * t + 1], c = tri[3 * t + 2];
        usado[a] = usado[b] = usado[c] = 1;
        if (orienta(x[a], y[a], x[b], y[b], x[c], y[c]) <= 0) {
            v.orientadas = false;
            v.fallo = "triangulo " + std::to_string(t) + " no positivo";
        }
        area += static_cast<__int128>(std::int64_t(x[b]) - x[a]) * (std::int64_t(y[c]) - y[a]) -
                static_cast<__int128>(std::int64_t(y[b]) - y[a]) * (std::int64_t(x[c]) - x[a]);
        const std::int32_t w[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            auto key = std::make_pair(w[k], w[(k + 1) % 3]);
            if (!dir.emplace(key, std::make_pair(t, k)).second) {
                v.aristas = false;
                v.fallo = "arista repetida";
            }
        }
    }
    if (todo_el_casco && area != area2_envolvente(x, y)) {
        v.cubre = false;
        v.fallo = "area distinta del casco";
    }
    std::set<std::pair<std::int32_t, std::int32_t>> vistos;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (usado[i]) vistos.insert({x[i], y[i]});
    if (todo_el_casco) {
        std::set<std::pair<std::int32_t, std::int32_t>> todos;
        for (std::size_t i = 0; i < x.size(); ++i) todos.insert({x[i], y[i]});
        if (nt > 0 && todos != vistos) {
            v.sin_perdidos = false;
            v.fallo = "punto perdido";
        }
    }
    for (const auto& [e, tk] : dir) {
        auto it = dir.find({e.second, e.first});
        if (it == dir.end()) continue;
        const std::size_t t = tk.first, u = it->second.first;
        const std::int32_t d = tri[3 * u + (it->second.second + 2) % 3];
        const std::int32_t a = tri[3 * t], b = tri[3 * t + 1], c = tri[3 * t + 2];
        if (en_circulo(x[a], y[a], x[b], y[b], x[c], y[c], x[d], y[d]) > 0) {
            v.circulo_vacio = false;
            v.fallo = "circulo no vacio";
        }
    }
    return v;
}

// The triangles as sorted index triples, for comparing triangulations.
inline std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> canonicos(const std::vector<std::int32_t>& tri) {
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> s;
    for (std::size_t t = 0; t + 2 < tri.size(); t += 3) {
        std::int32_t w[3] = {tri[t], tri[t + 1], tri[t + 2]};
        std::sort(w, w + 3);
        s.insert({w[0], w[1], w[2]});
    }
    return s;
}

// The plan view's drawing order of a model: by the mean of the given values
// at the corners, equal means by the corners sorted, then as named.
template <class Valores>
bool antes_en_el_dibujo(const std::array<std::int32_t, 3>& a, const std::array<std::int32_t, 3>& b, const Valores& X) {
    const double ma = (X[a[0]] + X[a[1]] + X[a[2]]) / 3, mb = (X[b[0]] + X[b[1]] + X[b[2]]) / 3;
    if (ma != mb) return ma < mb;
    auto sa = a, sb = b;
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    return sa != sb ? sa < sb : a < b;
}

}  // namespace vlm::terreno::prueba
