/*
 * Tests whether a point lies in a polygon by rounding coordinates to hundredths, measured from the
 * first vertex, and comparing them as integers. Poligono_Rejilla files its sides in horizontal
 * bands once, when built, so that each Contiene visits the sides of a single band. Pto_en_Poligono
 * does one probe without bands. In both, the probe must be rounded from the same origin as the
 * vertices. Capa_Indice, apart from this, finds a layer's number by name.
 */
#include "app/core/entities/punto_en_poligono.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "libs/Vlm4_Geo/predicados.h"

namespace vlm {

std::int64_t Rejilla_cm(double v, double origen) {
    // nearbyint follows the default rounding mode: nearest, halves to even.
    const double r = std::nearbyint((v - origen) * 100.0);
    constexpr double tope = 4.611686018427387904e18;  // 2^62: the predicates' safe range
    // Written as a negated range so that NaN, which fails every comparison, also raises the error;
    // converting such a value to an integer would be undefined.
    if (!(r > -tope && r < tope)) throw VbError(6, "Overflow");
    return static_cast<std::int64_t>(r);
}

Poligono_Rejilla::Poligono_Rejilla(const double* xs, const double* ys, std::size_t n) {
    if (n == 0) return;
    x0_ = xs[0];
    y0_ = ys[0];
    x_.reserve(n);
    y_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        x_.push_back(Rejilla_cm(xs[i], x0_));
        y_.push_back(Rejilla_cm(ys[i], y0_));
    }
    if (valido()) prepara_bandas();
}

// Needs y within ymin_..ymax_. The 1 added to the height keeps ymax_ in the last band and avoids
// dividing by zero on a flat polygon: heights 0 to 9 in 5 bands put y = 9 in 45 / 10 = band 4. The
// product may exceed 64 bits, hence __int128.
std::size_t Poligono_Rejilla::banda(std::int64_t y) const {
    const __int128 d = static_cast<__int128>(y - ymin_) * static_cast<__int128>(nbandas_);
    const __int128 alto = static_cast<__int128>(ymax_ - ymin_) + 1;
    return static_cast<std::size_t>(d / alto);
}

void Poligono_Rejilla::prepara_bandas() {
    const std::size_t n = x_.size();
    ymin_ = ymax_ = y_[0];
    for (std::int64_t y : y_) {
        if (y < ymin_) ymin_ = y;
        if (y > ymax_) ymax_ = y;
    }
    // About one band per side; fewer when long sides would be filed in too
    // many bands (memory stays linear in the number of sides).
    for (nbandas_ = n; ; nbandas_ = nbandas_ / 2 > 0 ? nbandas_ / 2 : 1) {
        std::size_t total = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = i + 1 == n ? 0 : i + 1;
            const std::size_t a = banda(std::min(y_[i], y_[j])), b = banda(std::max(y_[i], y_[j]));
            total += b - a + 1;
        }
        // With 1000 sides that each span the full height, the limit is 9024 entries, so halving
        // goes from 1000 bands down to 7, which take 7000.
        if (total <= 8 * n + 1024 || nbandas_ == 1) break;
    }
    // Counts are stored one place to the right, so the running sum turns them into starts: bands
    // with 2, 0 and 3 sides give 0, 2, 2, 5. Band k then occupies inicio_[k] up to, but not
    // including, inicio_[k + 1].
    inicio_.assign(nbandas_ + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + 1 == n ? 0 : i + 1;
        const std::size_t a = banda(std::min(y_[i], y_[j])), b = banda(std::max(y_[i], y_[j]));
        for (std::size_t k = a; k <= b; ++k) ++inicio_[k + 1];
    }
    for (std::size_t k = 0; k < nbandas_; ++k) inicio_[k + 1] += inicio_[k];
    lados_.assign(inicio_[nbandas_], 0);
    // A copy of the starts moves forward as sides are written, leaving inicio_ intact for
    // Contiene.
    std::vector<std::uint32_t> lleno(inicio_.begin(), inicio_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + 1 == n ? 0 : i + 1;
        const std::size_t a = banda(std::min(y_[i], y_[j])), b = banda(std::max(y_[i], y_[j]));
        for (std::size_t k = a; k <= b; ++k) lados_[lleno[k]++] = static_cast<std::uint32_t>(i);
    }
}

bool Poligono_Rejilla::Contiene(double X, double Y) const {
    if (!valido()) return false;
    const std::int64_t px = Rejilla_cm(X, x0_), py = Rejilla_cm(Y, y0_);
    // Must precede banda, which has no valid band for a height outside the polygon.
    if (py < ymin_ || py > ymax_) return false;
    // The non-zero winding rule over the sides whose height range holds py
    // (no other side can hold the probe or cross its horizontal); a probe
    // on a side counts as inside.
    const std::size_t n = x_.size(), b = banda(py);
    long long w = 0;
    for (std::uint32_t k = inicio_[b]; k < inicio_[b + 1]; ++k) {
        const std::size_t i = lados_[k], j = i + 1 == n ? 0 : i + 1;
        const std::int64_t x0 = x_[i], y0 = y_[i], x1 = x_[j], y1 = y_[j];
        if (geo::pred::en_segmento(x0, y0, x1, y1, px, py)) return true;
        // Each side owns its lower end but not its upper one, so a vertex level with the probe is
        // not counted twice: at py 5, a side from 0 to 5 is skipped and one from 5 to 10 is
        // considered. Horizontal sides never count.
        if (y0 <= py) {
            if (y1 > py && geo::pred::orient2d(x0, y0, x1, y1, px, py) > 0) ++w;
        } else if (y1 <= py && geo::pred::orient2d(x0, y0, x1, y1, px, py) < 0) {
            --w;
        }
    }
    return w != 0;
}

}  // namespace vlm

bool Pto_en_Poligono(const VArray<double>& Xv, const VArray<double>& Yv, std::int32_t nV, double Xp, double Yp,
                     bool& Fallo) {
    try {
        // nV includes the repeated closing vertex, so a square comes with nV 5 and 4 corners, read
        // from index 1. Fallo is set only for nV below 3 and never cleared here, so the caller
        // must initialise it.
        const std::int32_t esquinas = nV - 1;
        if (esquinas < 2) {
            Fallo = true;
            return false;
        }
        if (Xv.UBound() < esquinas || Yv.UBound() < esquinas) vlm::entidades::fuera_de_rango();
        if (esquinas < 3) return false;
        // One probe: the plain winding test on the same grid (filing the
        // sides in bands pays off only over many probes).
        const double x0 = Xv[1], y0 = Yv[1];
        std::vector<std::int64_t> gx(static_cast<std::size_t>(esquinas)), gy(gx.size());
        for (std::int32_t i = 1; i <= esquinas; ++i) {
            gx[static_cast<std::size_t>(i - 1)] = vlm::Rejilla_cm(Xv[static_cast<std::size_t>(i)], x0);
            gy[static_cast<std::size_t>(i - 1)] = vlm::Rejilla_cm(Yv[static_cast<std::size_t>(i)], y0);
        }
        return vlm::geo::pred::punto_en_poligono(gx.data(), gy.data(), gx.size(), vlm::Rejilla_cm(Xp, x0),
                                                 vlm::Rejilla_cm(Yp, y0)) != vlm::geo::pred::Posicion::Fuera;
    } catch (...) {
        vlm::entidades::informa("Pto en Poligono en  - Error nº ", std::current_exception());
        return false;
    }
}

// Returns the first match when names repeat, and 0 when there is none, as layers are numbered from
// 1.
std::int32_t Capa_Indice(const std::string& Nombre) {
    const auto& c = Dibujo_Actual.Cp;
    for (std::int32_t i = 1; i <= c.nocap; ++i)
        if (vlm::entidades::en(c.Capas, i).Nombre == Nombre) return i;
    return 0;
}
