#include "app/roads/secciones/areas_seccion.h"

#include <algorithm>
#include <cmath>

namespace vlm::secciones {

namespace {

// The least thickness and area of a stretch of cut or fill, m and m2.
constexpr double kMinimo = 0.01;

Linea_Seccion ordenada(const Linea_Seccion& l) {
    Linea_Seccion r;
    r.reserve(l.size());
    for (const auto& p : l)
        if (std::isfinite(p.x) && std::isfinite(p.y)) r.push_back(p);
    std::stable_sort(r.begin(), r.end(), [](const Punto_Seccion& a, const Punto_Seccion& b) { return a.x < b.x; });
    return r;
}

// Height of a line ordered by offset at x inside its span.
double altura(const Linea_Seccion& l, double x) {
    auto it = std::lower_bound(l.begin(), l.end(), x, [](const Punto_Seccion& p, double v) { return p.x < v; });
    if (it == l.begin()) return it->y;
    if (it == l.end()) return l.back().y;
    if (it->x == x) return it->y;
    const auto& a = *(it - 1);
    const auto& b = *it;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

}  // namespace

Areas_Seccion Areas_Entre_Lineas(const Linea_Seccion& inicial, const Linea_Seccion& final_) {
    Areas_Seccion r;
    const Linea_Seccion li = ordenada(inicial), lf = ordenada(final_);
    if (li.size() < 2 || lf.size() < 2) return r;
    const double x0 = std::max(li.front().x, lf.front().x), x1 = std::min(li.back().x, lf.back().x);
    if (!(x1 > x0)) return r;
    std::vector<double> xs{x0, x1};
    for (const auto* l : {&li, &lf})
        for (const auto& p : *l)
            if (p.x > x0 && p.x < x1) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    // Sign of the stretch being outlined: +1 cut, -1 fill, 0 none; its area
    // and its greatest thickness so far.
    int signo = 0;
    double area_tramo = 0, grueso = 0;
    Linea_Seccion arriba, abajo;  // initial and final line of the open stretch
    auto cierra = [&] {
        // A sliver (0.01 m thick at most, or under 0.01 m2) is no earthwork.
        if (signo != 0 && arriba.size() >= 2 && grueso > kMinimo && area_tramo >= kMinimo) {
            (signo > 0 ? r.desmonte : r.terraplen) += area_tramo;
            Linea_Seccion rec = arriba;
            rec.insert(rec.end(), abajo.rbegin(), abajo.rend());
            (signo > 0 ? r.recintos_desmonte : r.recintos_terraplen).push_back(std::move(rec));
        }
        arriba.clear();
        abajo.clear();
        signo = 0;
        area_tramo = grueso = 0;
    };
    auto añade = [&](double x, double yi, double yf) {
        arriba.push_back({x, yi});
        abajo.push_back({x, yf});
        grueso = std::max(grueso, std::abs(yi - yf));
    };
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double a = xs[k], b = xs[k + 1];
        const double ia = altura(li, a), fa = altura(lf, a), ib = altura(li, b), fb = altura(lf, b);
        const double ga = ia - fa, gb = ib - fb;  // positive: cut
        auto tramo = [&](double xa, double xb, double g1, double g2, double yi1, double yf1, double yi2, double yf2) {
            const double m = (g1 + g2) / 2;
            const int s = m > 0 ? 1 : (m < 0 ? -1 : 0);
            if (s == 0) {
                cierra();
                return;
            }
            if (s != signo) {
                cierra();
                signo = s;
                añade(xa, yi1, yf1);
            }
            area_tramo += std::abs(m) * (xb - xa);
            añade(xb, yi2, yf2);
        };
        if ((ga > 0 && gb < 0) || (ga < 0 && gb > 0)) {
            // The lines cross inside the stretch.
            const double t = ga / (ga - gb);
            const double xc = a + t * (b - a), yc = ia + t * (ib - ia);
            tramo(a, xc, ga, 0, ia, fa, yc, yc);
            tramo(xc, b, 0, gb, yc, yc, ib, fb);
        } else {
            tramo(a, b, ga, gb, ia, fa, ib, fb);
        }
    }
    cierra();
    return r;
}

}  // namespace vlm::secciones
