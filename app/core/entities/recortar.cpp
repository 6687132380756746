#include "app/core/entities/recortar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/core/entities/borrar.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;
namespace pred = vlm::geo::pred;

// ---- Edges filed in a grid -------------------------------------------------------

vlm::Aristas_Rejilla::Aristas_Rejilla(const std::vector<double>& X, const std::vector<double>& Y,
                                     const std::vector<double>& Z)
    : x_(X), y_(Y), z_(Z) {
    if (z_.size() < x_.size()) z_.resize(x_.size(), 0);
    const std::size_t n = Lados();
    if (n == 0) return;
    double x1 = x_[0], y1 = y_[0];
    x0_ = x_[0], y0_ = y_[0];
    for (std::size_t i = 0; i < x_.size(); ++i) {
        x0_ = std::min(x0_, x_[i]), x1 = std::max(x1, x_[i]);
        y0_ = std::min(y0_, y_[i]), y1 = std::max(y1, y_[i]);
    }
    const double w = std::max(x1 - x0_, 1e-9), h = std::max(y1 - y0_, 1e-9);
    // About one edge per cell, a few thousand cells per side at most.
    const double lado = std::sqrt(w * h / static_cast<double>(n));
    celda_ = std::max({lado, w / 4096, h / 4096, 1e-6});
    nx_ = static_cast<std::int32_t>(std::min(4096.0, std::floor(w / celda_) + 1));
    ny_ = static_cast<std::int32_t>(std::min(4096.0, std::floor(h / celda_) + 1));
    std::vector<std::uint32_t> cuenta(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_) + 1, 0);
    auto celdas = [&](std::size_t i, auto&& f) {
        const auto cx = [&](double v) {
            return std::clamp(static_cast<std::int32_t>(std::floor((v - x0_) / celda_)), 0, nx_ - 1);
        };
        const auto cy = [&](double v) {
            return std::clamp(static_cast<std::int32_t>(std::floor((v - y0_) / celda_)), 0, ny_ - 1);
        };
        const std::int32_t a = cx(std::min(x_[i], x_[i + 1])), b = cx(std::max(x_[i], x_[i + 1]));
        const std::int32_t c = cy(std::min(y_[i], y_[i + 1])), d = cy(std::max(y_[i], y_[i + 1]));
        for (std::int32_t j = c; j <= d; ++j)
            for (std::int32_t k = a; k <= b; ++k) f(static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + k);
    };
    for (std::size_t i = 0; i < n; ++i) celdas(i, [&](std::size_t c) { ++cuenta[c + 1]; });
    for (std::size_t c = 1; c < cuenta.size(); ++c) cuenta[c] += cuenta[c - 1];
    inicio_ = cuenta;
    lados_.resize(cuenta.back());
    for (std::size_t i = 0; i < n; ++i) celdas(i, [&](std::size_t c) { lados_[cuenta[c]++] = static_cast<std::uint32_t>(i); });
    marca_.assign(n, 0);
}

bool vlm::Aristas_Rejilla::Cerca(double X, double Y, double tol) const {
    if (Lados() == 0) return false;
    const auto cx = [&](double v) {
        return std::clamp(static_cast<std::int32_t>(std::floor((v - x0_) / celda_)), 0, nx_ - 1);
    };
    const auto cy = [&](double v) {
        return std::clamp(static_cast<std::int32_t>(std::floor((v - y0_) / celda_)), 0, ny_ - 1);
    };
    const double t2 = tol * tol;
    for (std::int32_t j = cy(Y - tol); j <= cy(Y + tol); ++j)
        for (std::int32_t k = cx(X - tol); k <= cx(X + tol); ++k) {
            const std::size_t c = static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + k;
            for (std::uint32_t q = inicio_[c]; q < inicio_[c + 1]; ++q) {
                const std::uint32_t i = lados_[q];
                const double ax = x_[i], ay = y_[i], fx = x_[i + 1] - ax, fy = y_[i + 1] - ay;
                const double l2 = fx * fx + fy * fy;
                const double t = l2 > 0 ? std::clamp(((X - ax) * fx + (Y - ay) * fy) / l2, 0.0, 1.0) : 0.0;
                const double ex = ax + t * fx - X, ey = ay + t * fy - Y;
                if (ex * ex + ey * ey <= t2) return true;
            }
        }
    return false;
}

bool vlm::Aristas_Rejilla::A_lo_Largo(double X1, double Y1, double X2, double Y2, double tol) const {
    if (Lados() == 0) return false;
    const auto cx = [&](double v) {
        return std::clamp(static_cast<std::int32_t>(std::floor((v - x0_) / celda_)), 0, nx_ - 1);
    };
    const auto cy = [&](double v) {
        return std::clamp(static_cast<std::int32_t>(std::floor((v - y0_) / celda_)), 0, ny_ - 1);
    };
    const double t2 = tol * tol, XM = (X1 + X2) / 2, YM = (Y1 + Y2) / 2;
    auto cerca = [&](std::uint32_t i, double X, double Y) {
        const double ax = x_[i], ay = y_[i], fx = x_[i + 1] - ax, fy = y_[i + 1] - ay;
        const double l2 = fx * fx + fy * fy;
        const double t = l2 > 0 ? std::clamp(((X - ax) * fx + (Y - ay) * fy) / l2, 0.0, 1.0) : 0.0;
        const double ex = ax + t * fx - X, ey = ay + t * fy - Y;
        return ex * ex + ey * ey <= t2;
    };
    // An edge near A is filed in a cell within tol of A.
    for (std::int32_t j = cy(Y1 - tol); j <= cy(Y1 + tol); ++j)
        for (std::int32_t k = cx(X1 - tol); k <= cx(X1 + tol); ++k) {
            const std::size_t c = static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + k;
            for (std::uint32_t q = inicio_[c]; q < inicio_[c + 1]; ++q) {
                const std::uint32_t i = lados_[q];
                if (cerca(i, X1, Y1) && cerca(i, XM, YM) && cerca(i, X2, Y2)) return true;
            }
        }
    return false;
}

int vlm::Aristas_Rejilla::Dentro(double X, double Y) const {
    if (Lados() == 0) return 0;
    if (++sello_ == 0) {
        std::fill(marca_.begin(), marca_.end(), 0);
        sello_ = 1;
    }
    const std::int32_t j = std::clamp(static_cast<std::int32_t>(std::floor((Y - y0_) / celda_)), 0, ny_ - 1);
    const std::int32_t k0 = std::clamp(static_cast<std::int32_t>(std::floor((X - x0_) / celda_)), 0, nx_ - 1);
    // A ray along the row to the nearer side of the grid: only the sides it
    // crosses count, filed in that row's cells from the point's on.
    const bool este = k0 >= nx_ / 2;
    long long w = 0;
    bool borde = false;
    auto lado = [&](double x0, double y0, double x1, double y1) {
        if (pred::en_segmento(x0, y0, x1, y1, X, Y)) borde = true;
        const double o = este ? pred::orient2d(x0, y0, x1, y1, X, Y) : -pred::orient2d(x0, y0, x1, y1, X, Y);
        if (y0 <= Y) {
            if (y1 > Y && o > 0) ++w;
        } else if (y1 <= Y && o < 0) {
            --w;
        }
    };
    for (std::int32_t k = k0; este ? k < nx_ : k >= 0; este ? ++k : --k) {
        const std::size_t c = static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + k;
        for (std::uint32_t q = inicio_[c]; q < inicio_[c + 1]; ++q) {
            const std::uint32_t i = lados_[q];
            if (marca_[i] == sello_) continue;
            marca_[i] = sello_;
            lado(x_[i], y_[i], x_[i + 1], y_[i + 1]);
        }
    }
    if (x_.back() != x_.front() || y_.back() != y_.front()) lado(x_.back(), y_.back(), x_.front(), y_.front());
    return borde ? 2 : w != 0 ? 1 : 0;
}

std::vector<vlm::Cruce_Pol> vlm::Aristas_Rejilla::Cortes(double X1, double Y1, double X2, double Y2,
                                                       double fusion) const {
    std::vector<Cruce_Pol> r;
    if (Lados() == 0) return r;
    if (++sello_ == 0) {
        std::fill(marca_.begin(), marca_.end(), 0);
        sello_ = 1;
    }
    const double dx = X2 - X1, dy = Y2 - Y1, l2 = dx * dx + dy * dy;
    auto prueba = [&](std::uint32_t i) {
        if (marca_[i] == sello_) return;
        marca_[i] = sello_;
        const double cx = x_[i], cy = y_[i], ex = x_[i + 1], ey = y_[i + 1];
        if (pred::cruce_segmentos(X1, Y1, X2, Y2, cx, cy, ex, ey) == pred::Cruce::Ninguno) return;
        auto cerca = [](double ax, double ay, double bx, double by) {
            return std::fabs(ax - bx) < 0.01 && std::fabs(ay - by) < 0.01;
        };
        Cruce_Pol c;
        c.lado = static_cast<std::int32_t>(i) + 1;
        if (cerca(X1, Y1, cx, cy) || cerca(X1, Y1, ex, ey)) {
            c.X = X1, c.Y = Y1, c.t = 0;
        } else if (cerca(X2, Y2, cx, cy) || cerca(X2, Y2, ex, ey)) {
            c.X = X2, c.Y = Y2, c.t = 1;
        } else {
            // Parametric point relative to A: no slopes, no absolute cap.
            const double fx = ex - cx, fy = ey - cy;
            const double den = dx * fy - dy * fx;
            if (den == 0) {
                // Collinear overlap: the edge end nearer to A.
                const double t1 = l2 > 0 ? ((cx - X1) * dx + (cy - Y1) * dy) / l2 : 0;
                const double t2 = l2 > 0 ? ((ex - X1) * dx + (ey - Y1) * dy) / l2 : 0;
                c.t = std::clamp(std::min(t1, t2), 0.0, 1.0);
            } else {
                c.t = std::clamp(((cx - X1) * fy - (cy - Y1) * fx) / den, 0.0, 1.0);
            }
            c.X = X1 + c.t * dx, c.Y = Y1 + c.t * dy;
        }
        c.Z = Cota_Interpola_Segmento(cx, cy, z_[i], ex, ey, z_[i + 1], c.X, c.Y);
        r.push_back(c);
    };
    const auto cx = [&](double v) {
        return std::clamp(static_cast<std::int32_t>(std::floor((v - x0_) / celda_)), 0, nx_ - 1);
    };
    const auto cy = [&](double v) {
        return std::clamp(static_cast<std::int32_t>(std::floor((v - y0_) / celda_)), 0, ny_ - 1);
    };
    const double m = 0.02;  // the end snap reaches a little beyond the box
    const std::int32_t a = cx(std::min(X1, X2) - m), b = cx(std::max(X1, X2) + m);
    const std::int32_t c0 = cy(std::min(Y1, Y2) - m), d = cy(std::max(Y1, Y2) + m);
    // Walk only the cells the segment passes near (a thin band around it).
    const double band = celda_ * 0.7072 + m;
    for (std::int32_t j = c0; j <= d; ++j)
        for (std::int32_t k = a; k <= b; ++k) {
            if (l2 > 0) {
                const double px = x0_ + (k + 0.5) * celda_, py = y0_ + (j + 0.5) * celda_;
                const double dist = std::fabs((px - X1) * dy - (py - Y1) * dx) / std::sqrt(l2);
                if (dist > band) continue;
            }
            const std::size_t c = static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + k;
            for (std::uint32_t q = inicio_[c]; q < inicio_[c + 1]; ++q) prueba(lados_[q]);
        }
    std::stable_sort(r.begin(), r.end(), [](const Cruce_Pol& p, const Cruce_Pol& q) { return p.t < q.t; });
    std::vector<Cruce_Pol> s;
    for (const auto& c : r) {
        if (!s.empty() && std::fabs(c.X - s.back().X) < fusion && std::fabs(c.Y - s.back().Y) < fusion) continue;
        s.push_back(c);
    }
    return s;
}

namespace {

bool capa_encendida(std::int32_t capa) {
    const auto& cp = Dibujo_Actual.Cp;
    return capa >= 0 && capa <= cp.Capas.UBound() && cp.Capas[static_cast<std::size_t>(capa)].activa != VFalse;
}

// The drawing's points filed by 1 cm cells: the lowest-index point on a
// layer that is on strictly within 0.005 of a position, as Busca_Punto_XY.
class Puntos_Rejilla {
public:
    Puntos_Rejilla() {
        const auto& p = Dibujo_Actual.Pt;
        mapa_.reserve(static_cast<std::size_t>(p.nPtos) * 2 + 16);
        for (std::int32_t i = 1; i <= p.nPtos; ++i) Añade(i);
    }
    void Añade(std::int32_t i) {
        const auto& p = Dibujo_Actual.Pt;
        mapa_[clave(en(p.X, i), en(p.Y, i))].push_back(i);
    }
    std::int32_t Busca(double X, double Y) const {
        const auto& p = Dibujo_Actual.Pt;
        std::int32_t mejor = 0;
        const std::int64_t kx = celda(X), ky = celda(Y);
        for (std::int64_t a = kx - 1; a <= kx + 1; ++a)
            for (std::int64_t b = ky - 1; b <= ky + 1; ++b) {
                const auto it = mapa_.find(par(a, b));
                if (it == mapa_.end()) continue;
                for (std::int32_t i : it->second) {
                    if (mejor != 0 && i >= mejor) continue;
                    const auto s = static_cast<std::size_t>(i);
                    if (std::fabs(p.X[s] - X) < 0.005 && std::fabs(p.Y[s] - Y) < 0.005 && capa_encendida(p.CapaP[s]))
                        mejor = i;
                }
            }
        return mejor;
    }

private:
    static std::int64_t celda(double v) {
        const double c = std::floor(v * 100);
        return std::isfinite(c) ? static_cast<std::int64_t>(std::clamp(c, -4e18, 4e18)) : 0;
    }
    static std::uint64_t par(std::int64_t a, std::int64_t b) {
        return static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(b);
    }
    static std::uint64_t clave(double x, double y) { return par(celda(x), celda(y)); }
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> mapa_;
};

// Busy state on for the run, off on every road out.
struct Ocupado {
    explicit Ocupado(const std::string& t) {
        if (auto& f = vlm::servicio_proceso().Inicia) f(t, 0);
    }
    ~Ocupado() {
        if (auto& f = vlm::servicio_proceso().Finaliza) f();
    }
};

bool pide_aborto(const std::string& titulo, long i, long n) {
    auto& f = vlm::servicio_proceso().Pregunta_Abortar;
    return f && f(titulo, i, n);
}

struct Pieza {
    std::vector<std::int32_t> v;
    std::int32_t col = 0, capa = 0;
};

// The vertices' coordinates of polyline p, in order.
void coordenadas_de(std::int32_t p, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
    const auto& d = Dibujo_Actual;
    const udt_Conexion& r = en(d.Cn.Cn, p);
    x.clear(), y.clear(), z.clear();
    for (std::int32_t k = 1; k <= r.nVer; ++k) {
        const std::int32_t q = en(r.Ver, k);
        x.push_back(en(d.Pt.X, q)), y.push_back(en(d.Pt.Y, q)), z.push_back(en(d.Pt.z, q));
    }
}

// (X, Y) moved to its nearest place on the segment A-B.
void pie_en_segmento(double ax, double ay, double bx, double by, double& X, double& Y) {
    const double dx = bx - ax, dy = by - ay, l = dx * dx + dy * dy;
    const double t = l > 0 ? std::clamp(((X - ax) * dx + (Y - ay) * dy) / l, 0.0, 1.0) : 0.0;
    X = ax + t * dx;
    Y = ay + t * dy;
}

// The segment of polyline p (its first vertex's position) nearest to (X, Y).
std::int32_t segmento_cercano(std::int32_t p, double X, double Y) {
    const auto& d = Dibujo_Actual;
    const udt_Conexion& r = en(d.Cn.Cn, p);
    std::int32_t mejor = 0;
    double dmin = 0;
    for (std::int32_t k = 1; k < r.nVer; ++k) {
        const std::int32_t a = en(r.Ver, k), b = en(r.Ver, k + 1);
        double x = X, y = Y;
        pie_en_segmento(en(d.Pt.X, a), en(d.Pt.Y, a), en(d.Pt.X, b), en(d.Pt.Y, b), x, y);
        const double dd = std::hypot(x - X, y - Y);
        if (mejor == 0 || dd < dmin) mejor = k, dmin = dd;
    }
    return mejor;
}

// Fewer than 2 distinct vertices is no polyline (a crossing through a
// vertex would otherwise leave that vertex twice as a piece).
bool pieza_valida(const std::vector<std::int32_t>& v) {
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i] != v[0]) return true;
    return false;
}

}  // namespace

bool Pto_Dentro_de_Pol(double X, double Y, std::int32_t pol) {
    std::int32_t p = pol, n = 0;
    VArray<double> x, y;
    Pol_Coordenadas_Saca(p, n, x, y);
    if (n < 3) return false;
    const vlm::Poligono_Rejilla g(x.data() + 1, y.data() + 1, static_cast<std::size_t>(n - 1));
    return g.valido() && g.Contiene(X, Y);
}

void Recorta_Elimina_Interior_Pol(std::int32_t& pol, bool tres_d, std::int32_t* recortadora) {
    auto& d = Dibujo_Actual;
    const std::int32_t p = pol;
    // A circle record is a closed outline: it clips along its curve.
    double Xo = 0, Yo = 0, Ro = 0;
    const bool circular = vlm::Circulo_de_Registro(p, Xo, Yo, Ro);
    if (!circular && Pol_Cerrada_Comprueba(p) == 0) {
        vlm::platform::dialogos().MsgBox("La polilinea nº " + std::to_string(p) + " no está cerrada ",
                                         vlm::platform::msg::Critical, "Eliminar interior polilínea:");
        return;
    }
    // The circle as a ring whose chords lie within 0.1 mm of it; the
    // crossings found on them are then put on the circle itself.
    auto anillo = [&](std::vector<double>& cx, std::vector<double>& cy, std::vector<double>& cz) {
        cx.clear(), cy.clear(), cz.clear();
        for (const auto& q : vlm::Curva_de_Registro(d.Pt, en(d.Cn.Cn, p), vlm::Flecha_de_Borde))
            cx.push_back(q.X), cy.push_back(q.Y), cz.push_back(q.Z);
    };
    // The way back on an abort or a failure.
    const u_Puntos pt0 = d.Pt;
    const u_Conexiones cn0 = d.Cn;
    auto restaura = [&] {
        d.Pt = pt0;
        d.Cn = cn0;
    };
    const char* etapa = "1";
    try {
        Ocupado ocupado("Recortando interior Polilínea...");
        etapa = "2";
        // An arc or circle record holds only its defining points: one that
        // the outline crosses or holds is cut along its curve, as its vertex
        // polyline; one wholly outside stays the record it is, and the
        // centre of such a circle stays with it though it lies inside (a
        // circle about the outline), or the circle would lose its centre.
        std::vector<std::int32_t> centros;
        std::vector<char> entera(static_cast<std::size_t>(d.Cn.NoPoli) + 1, 0);
        {
            std::vector<double> cx, cy, cz;
            if (circular) anillo(cx, cy, cz);
            else coordenadas_de(p, cx, cy, cz);
            const std::size_t esquinas = cx.size() >= 2 && cx.front() == cx.back() && cy.front() == cy.back()
                                             ? cx.size() - 1 : cx.size();
            const vlm::Poligono_Rejilla region(cx.data(), cy.data(), esquinas);
            const vlm::Aristas_Rejilla aristas(cx, cy, cz);
            for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
                const udt_Conexion& r = en(d.Cn.Cn, i);
                const std::int32_t t = r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
                if (i == p || t < 2 || t > 5 || !capa_encendida(r.Capa)) continue;
                const udt_Conexion copia = r;
                const std::int32_t n0 = d.Pt.nPtos;
                if (!Pol_Curva_a_Vertices(i)) continue;
                std::vector<double> x, y, z;
                coordenadas_de(i, x, y, z);
                bool toca = false;
                for (std::size_t k = 0; k < x.size() && !toca; ++k)
                    toca = (region.valido() && region.Contiene(x[k], y[k])) ||
                           (k > 0 && !aristas.Cortes(x[k - 1], y[k - 1], x[k], y[k], 0.001).empty());
                if (toca) continue;
                en(d.Cn.Cn, i) = copia;
                d.Pt.nPtos = n0;
                entera[static_cast<std::size_t>(i)] = 1;
                if (t == 2) centros.push_back(en(copia.Ver, 1));
            }
        }
        const std::int32_t N0 = d.Pt.nPtos, P0 = d.Cn.NoPoli;
        // The clipping polyline from its vertex list, zero-length edges left out.
        const udt_Conexion& rc = en(d.Cn.Cn, p);
        std::vector<double> cx, cy, cz;
        std::vector<std::int32_t> cver;  // Ver index of each outline vertex
        std::vector<char> es_vertice(static_cast<std::size_t>(N0) + 1, 0);
        for (std::int32_t k = 1; k <= rc.nVer; ++k) {
            const std::int32_t q = en(rc.Ver, k);
            if (q >= 1 && q <= N0) es_vertice[static_cast<std::size_t>(q)] = 1;
            if (circular) continue;
            const double x = en(d.Pt.X, q), y = en(d.Pt.Y, q);
            if (!cx.empty() && x == cx.back() && y == cy.back()) {
                // A repeated vertex: the crossings on the edge leaving it go
                // after its last copy, or the outline would turn back on itself.
                cver.back() = k;
                continue;
            }
            cx.push_back(x), cy.push_back(y), cz.push_back(en(d.Pt.z, q)), cver.push_back(k);
        }
        if (circular) anillo(cx, cy, cz);
        // Where the segment A-B meets the circle nearest to (X, Y).
        auto al_circulo = [&](double XA, double YA, double XB, double YB, double& X, double& Y) {
            vlm::Cruce_en_Circulo(XA, YA, XB, YB, Xo, Yo, Ro, vlm::Flecha_de_Borde, X, Y);
        };
        etapa = "3";
        std::vector<char> borrar(static_cast<std::size_t>(N0) + 1, 0);
        const std::size_t esquinas = cx.size() >= 2 && cx.front() == cx.back() && cy.front() == cy.back()
                                         ? cx.size() - 1 : cx.size();
        const vlm::Poligono_Rejilla region(cx.data(), cy.data(), esquinas);
        if (region.valido()) {
            double x0 = cx[0], x1 = cx[0], y0 = cy[0], y1 = cy[0];
            for (std::size_t i = 0; i < cx.size(); ++i)
                x0 = std::min(x0, cx[i]), x1 = std::max(x1, cx[i]), y0 = std::min(y0, cy[i]), y1 = std::max(y1, cy[i]);
            for (std::int32_t g = 1; g <= N0; ++g) {
                const auto s = static_cast<std::size_t>(g);
                if (es_vertice[s] || !capa_encendida(d.Pt.CapaP[s])) continue;
                const double x = d.Pt.X[s], y = d.Pt.Y[s];
                if (x < x0 - 0.01 || x > x1 + 0.01 || y < y0 - 0.01 || y > y1 + 0.01) continue;
                if (region.Contiene(x, y)) borrar[s] = 1;
            }
            for (const std::int32_t q : centros) borrar[static_cast<std::size_t>(q)] = 0;
        }
        etapa = "8";
        const vlm::Aristas_Rejilla aristas(cx, cy, cz);
        Puntos_Rejilla puntos;
        std::vector<char> cruce(static_cast<std::size_t>(N0) + 1, 0);
        auto es_cruce = [&](std::int32_t q) { return q >= 0 && static_cast<std::size_t>(q) < cruce.size() && cruce[static_cast<std::size_t>(q)]; };
        auto marca_cruce = [&](std::int32_t q) {
            if (static_cast<std::size_t>(q) >= cruce.size()) cruce.resize(static_cast<std::size_t>(q) + 1, 0);
            cruce[static_cast<std::size_t>(q)] = 1;
            if (q <= N0) borrar[static_cast<std::size_t>(q)] = 0;  // a crossing stays
        };
        // New crossing points by the clipping polyline's edge they lie on.
        std::vector<std::pair<vlm::Cruce_Pol, std::int32_t>> en_borde;
        std::vector<Pieza> pendientes;
        std::vector<std::int32_t> vacias;  // polylines left with nothing outside, in index order
        const std::int32_t paso = std::max<std::int32_t>(1, P0 / 100);
        for (std::int32_t i = 1; i <= P0; ++i) {
            if (i % paso == 0) {
                if (auto& f = vlm::servicio_proceso().Progreso) f(0, 100, std::min(100, i / paso), true);
                if (pide_aborto("Pol_recorta_y_Elimina_Interior_de_Polilinea_3", i, P0)) {
                    restaura();
                    return;
                }
            }
            // A record left whole is nowhere inside: its defining points
            // are no line to cut (a centre's radius would be cut).
            if (i == p || entera[static_cast<std::size_t>(i)]) continue;
            udt_Conexion& r = en(d.Cn.Cn, i);
            if (!capa_encendida(r.Capa) || r.nVer < 2) continue;
            // The working list: vertices with the crossings between them.
            std::vector<std::int32_t> lista{en(r.Ver, 1)};
            const std::int32_t Nq = d.Pt.nPtos;
            for (std::int32_t k = 2; k <= r.nVer; ++k) {
                const std::int32_t A = en(r.Ver, k - 1), B = en(r.Ver, k);
                const double XA = en(d.Pt.X, A), YA = en(d.Pt.Y, A), XB = en(d.Pt.X, B), YB = en(d.Pt.Y, B);
                for (auto c : aristas.Cortes(XA, YA, XB, YB, tres_d ? 0.005 : 0.001)) {
                    if (circular) al_circulo(XA, YA, XB, YB, c.X, c.Y);
                    if (d.Pt.nPtos > Nq) {
                        const auto u = static_cast<std::size_t>(d.Pt.nPtos);
                        if (std::fabs(c.X - d.Pt.X[u]) < 0.005 && std::fabs(c.Y - d.Pt.Y[u]) < 0.005) continue;
                    }
                    std::int32_t q = 0;
                    auto junto = [&](std::int32_t v) {
                        return std::fabs(c.X - en(d.Pt.X, v)) < 0.005 && std::fabs(c.Y - en(d.Pt.Y, v)) < 0.005;
                    };
                    if (tres_d && junto(B)) q = B;
                    else if (tres_d && junto(A)) q = A;
                    else q = puntos.Busca(c.X, c.Y);
                    if (q == 0) {
                        const double z = tres_d ? c.Z
                                                : Cota_Interpola_Segmento(XA, YA, en(d.Pt.z, A), XB, YB, en(d.Pt.z, B), c.X, c.Y);
                        Punto_Añade(d.Pt.nPtos, "", c.X, c.Y, z, "Rec", "Recortado", r.Capa);
                        q = d.Pt.nPtos;
                        puntos.Añade(q);
                        en_borde.push_back({c, q});
                    }
                    marca_cruce(q);
                    lista.push_back(q);
                }
                lista.push_back(B);
            }
            // The stretches outside. Each stretch between two entries of the
            // list is decided by its own midpoint: flipping at every crossing
            // goes wrong where the polyline touches the outline, passes
            // through its corners or runs along it. A stretch along the
            // outline (its ends and midpoint near one edge) goes with the
            // inside (the clipping polyline draws it); one whose midpoint
            // only is near, a sliver across a crossing vertex, is decided
            // by where it lies. Where both its ends stay (crossings, and
            // points the centimetre grid keeps), that is decided exactly:
            // the grid cannot tell a sliver beside a vertex. A stretch
            // ending at a point the grid deletes goes with that point.
            auto queda = [&](std::int32_t q) {
                return es_cruce(q) || q < 1 || q > N0 || !borrar[static_cast<std::size_t>(q)];
            };
            auto fuera = [&](std::int32_t a, std::int32_t b) {
                if (!region.valido()) return true;
                const double xa = en(d.Pt.X, a), ya = en(d.Pt.Y, a), xb = en(d.Pt.X, b), yb = en(d.Pt.Y, b);
                if (aristas.A_lo_Largo(xa, ya, xb, yb, 0.005)) return false;
                const double xm = (xa + xb) / 2, ym = (ya + yb) / 2;
                if (queda(a) && queda(b)) return aristas.Dentro(xm, ym) == 0;
                return !region.Contiene(xm, ym);
            };
            // Without a crossing it is wholly outside or wholly inside: it
            // stays as it is (its points inside go with the marked ones).
            // Outside, a vertex the centimetre grid puts on the outline is
            // no point inside: it stays, or a chord would replace the two
            // stretches through it.
            if (std::none_of(lista.begin(), lista.end(), es_cruce)) {
                const bool sale = region.valido() && std::any_of(lista.begin(), lista.end(), [&](std::int32_t q) {
                    return !region.Contiene(en(d.Pt.X, q), en(d.Pt.Y, q));
                });
                for (const std::int32_t q : lista)
                    if (sale && q >= 1 && q <= N0 && aristas.Dentro(en(d.Pt.X, q), en(d.Pt.Y, q)) != 1)
                        borrar[static_cast<std::size_t>(q)] = 0;
                continue;
            }
            // A stretch that runs along the outline and leaves it past a
            // corner, where no crossing is, is split where it leaves: else
            // its midpoint near the outline takes the whole of it inside.
            {
                std::vector<std::int32_t> partida{lista.front()};
                for (std::size_t j = 1; j < lista.size(); ++j) {
                    const std::int32_t a = lista[j - 1], b = lista[j];
                    const double xa = en(d.Pt.X, a), ya = en(d.Pt.Y, a), xb = en(d.Pt.X, b), yb = en(d.Pt.Y, b);
                    auto junto = [&](double t) { return aristas.Cerca(xa + t * (xb - xa), ya + t * (yb - ya), 0.005); };
                    constexpr int kMuestras = 16;
                    // Between two crossings it lies wholly on one side: nothing to split.
                    if (region.valido() && a != b && !(es_cruce(a) && es_cruce(b)) && std::hypot(xb - xa, yb - ya) > 0.02 &&
                        junto(0.5)) {
                        bool antes = junto(0);
                        for (int k = 1; k <= kMuestras; ++k) {
                            const double t1 = static_cast<double>(k) / kMuestras;
                            const bool ahora = junto(t1);
                            if (ahora == antes) continue;
                            double lo = static_cast<double>(k - 1) / kMuestras, hi = t1;
                            for (int it = 0; it < 40; ++it) {
                                const double m = (lo + hi) / 2;
                                (junto(m) == antes ? lo : hi) = m;
                            }
                            const double x = xa + hi * (xb - xa), y = ya + hi * (yb - ya);
                            const double z = Cota_Interpola_Segmento(xa, ya, en(d.Pt.z, a), xb, yb, en(d.Pt.z, b), x, y);
                            Punto_Añade(d.Pt.nPtos, "", x, y, z, "Rec", "Recortado", r.Capa);
                            marca_cruce(d.Pt.nPtos);
                            partida.push_back(d.Pt.nPtos);
                            antes = ahora;
                        }
                    }
                    partida.push_back(b);
                }
                lista = std::move(partida);
            }
            std::vector<Pieza> piezas;
            Pieza actual{{}, r.col, r.Capa};
            for (std::size_t j = 1; j < lista.size(); ++j) {
                const std::int32_t a = lista[j - 1], b = lista[j];
                if (a == b) continue;
                if (en(d.Pt.X, a) == en(d.Pt.X, b) && en(d.Pt.Y, a) == en(d.Pt.Y, b)) {
                    if (!actual.v.empty()) actual.v.push_back(b);  // no length, no side of its own
                    continue;
                }
                if (fuera(a, b)) {
                    if (actual.v.empty()) actual.v.push_back(a);
                    actual.v.push_back(b);
                } else if (!actual.v.empty()) {
                    piezas.push_back(std::move(actual));
                    actual = Pieza{{}, r.col, r.Capa};
                }
            }
            if (!actual.v.empty()) piezas.push_back(std::move(actual));
            // A closed polyline has no end where it starts: a piece running
            // to its last vertex goes on into the piece leaving its first
            // one, as one line (a circle cut across keeps one arc outside).
            {
                const std::int32_t f = lista.front(), l = lista.back();
                const bool cerrada = f == l || (en(d.Pt.X, f) == en(d.Pt.X, l) && en(d.Pt.Y, f) == en(d.Pt.Y, l));
                if (cerrada && piezas.size() >= 2 && piezas.front().v.front() == f && piezas.back().v.back() == l) {
                    auto& ultima = piezas.back().v;
                    ultima.insert(ultima.end(), piezas.front().v.begin() + 1, piezas.front().v.end());
                    piezas.front() = std::move(piezas.back());
                    piezas.pop_back();
                }
            }
            // Meeting the outline with nothing outside: the polyline goes
            // (its vertices on the outline would keep a stretch across the inside).
            if (std::none_of(piezas.begin(), piezas.end(), [](const Pieza& z) { return pieza_valida(z.v); }))
                vacias.push_back(i);
            bool primera = true;
            for (auto& pz : piezas) {
                if (!pieza_valida(pz.v)) continue;
                // A vertex the centimetre grid takes as on the outline may end
                // a stretch kept outside: it stays, or its deletion would take
                // the whole stretch beyond it with it.
                for (const std::int32_t q : pz.v)
                    if (q >= 1 && q <= N0) borrar[static_cast<std::size_t>(q)] = 0;
                if (primera) {
                    r.nVer = static_cast<std::int32_t>(pz.v.size());
                    const std::int32_t t = en(r.Ver, 0);
                    r.Ver.ReDim(r.nVer);
                    r.Ver[0] = t;
                    for (std::size_t j = 0; j < pz.v.size(); ++j) r.Ver[j + 1] = pz.v[j];
                    primera = false;
                } else {
                    pendientes.push_back(std::move(pz));  // type 0, the cut polyline's colour and layer
                }
            }
        }
        etapa = "9";
        // The new crossings go into the clipping polyline, along each edge in
        // order; a circle record draws its curve through them as it is.
        if (!en_borde.empty() && !circular) {
            udt_Conexion& c = en(d.Cn.Cn, p);
            std::stable_sort(en_borde.begin(), en_borde.end(), [&](const auto& a, const auto& b) {
                if (a.first.lado != b.first.lado) return a.first.lado < b.first.lado;
                const std::size_t l = static_cast<std::size_t>(a.first.lado - 1);
                const double da = std::hypot(a.first.X - cx[l], a.first.Y - cy[l]);
                const double db = std::hypot(b.first.X - cx[l], b.first.Y - cy[l]);
                return da < db;
            });
            std::vector<std::int32_t> nueva;
            std::size_t e = 0;
            std::int32_t k_ant = 0;
            for (std::size_t l = 0; l < cver.size(); ++l) {
                // Ver entries up to this outline vertex, then the crossings on the edge leaving it.
                for (std::int32_t k = k_ant + 1; k <= cver[l]; ++k) nueva.push_back(en(c.Ver, k));
                k_ant = cver[l];
                while (e < en_borde.size() && en_borde[e].first.lado == static_cast<std::int32_t>(l) + 1) {
                    const std::int32_t q = en_borde[e].second;
                    if (!tres_d) {
                        const std::size_t a = l, b = l + 1;
                        en(d.Pt.z, q) = Cota_Interpola_Segmento(cx[a], cy[a], cz[a], cx[b], cy[b], cz[b], en(d.Pt.X, q), en(d.Pt.Y, q));
                    }
                    nueva.push_back(q);
                    ++e;
                }
            }
            for (std::int32_t k = k_ant + 1; k <= c.nVer; ++k) nueva.push_back(en(c.Ver, k));
            const std::int32_t t = en(c.Ver, 0);
            c.nVer = static_cast<std::int32_t>(nueva.size());
            c.Ver.ReDim(c.nVer);
            c.Ver[0] = t;
            for (std::size_t j = 0; j < nueva.size(); ++j) c.Ver[j + 1] = nueva[j];
        }
        etapa = "10";
        for (const auto& pz : pendientes) {
            const std::int32_t k = d.Cn.NoPoli + 1;
            d.Cn.Cn.ReDimPreserve(k);
            udt_Conexion& r = d.Cn.Cn[static_cast<std::size_t>(k)];
            r = udt_Conexion{};
            r.nVer = static_cast<std::int32_t>(pz.v.size());
            r.Ver.ReDim(r.nVer);
            for (std::size_t j = 0; j < pz.v.size(); ++j) r.Ver[j + 1] = pz.v[j];
            r.col = pz.col;
            r.Capa = pz.capa;
            d.Cn.NoPoli = k;
        }
        if (!vacias.empty()) {
            auto& cn = d.Cn;
            std::int32_t m = 0;
            std::size_t e = 0;
            for (std::int32_t i = 1; i <= cn.NoPoli; ++i) {
                if (e < vacias.size() && vacias[e] == i) {
                    ++e;
                    continue;
                }
                ++m;
                if (m != i) cn.Cn[static_cast<std::size_t>(m)] = std::move(cn.Cn[static_cast<std::size_t>(i)]);
            }
            cn.NoPoli = m;
            cn.Cn.ReDimPreserve(m);
        }
        const std::int32_t p_ahora =
            p - static_cast<std::int32_t>(std::lower_bound(vacias.begin(), vacias.end(), p) - vacias.begin());
        etapa = "11";
        // Where the clipping polyline will stand once the polylines left
        // without 2 vertices by the deletion are gone.
        std::int32_t nuevo_p = p_ahora;
        for (std::int32_t i = 1; i < p_ahora; ++i) {
            const udt_Conexion& r = en(d.Cn.Cn, i);
            std::int32_t quedan = 0;
            for (std::int32_t k = 1; k <= r.nVer && quedan < 2; ++k) {
                const std::int32_t q = en(r.Ver, k);
                if (!(q >= 1 && q <= N0 && borrar[static_cast<std::size_t>(q)])) ++quedan;
            }
            if (quedan < 2) --nuevo_p;
        }
        auto& sel = d.Sel_Pun;
        sel.n = 0;
        sel.L.ReDim(0);
        for (std::int32_t g = 1; g <= N0; ++g)
            if (borrar[static_cast<std::size_t>(g)]) sel.L.push_back(g), ++sel.n;
        if (sel.n > 0) {
            etapa = "13";
            std::int32_t a = 1, b = 0, t = 0, tri = 0;
            bool redibuja = false;
            // Only the points go; other selections would name moved entities.
            d.Sel_Pol.n = d.Sel_Tex.n = d.Sel_Tri.n = 0;
            Sel_elimina(a, b, t, tri, redibuja);
            d.Sel_Pun.n = 0;
            d.Sel_Pun.L.ReDim(0);
        }
        pol = d.Cn.NoPoli;
        if (recortadora) *recortadora = nuevo_p;
    } catch (...) {
        restaura();
        vlm::entidades::informa(std::string("Recortar y eliminar Polilineas interior a Pol en ") + etapa + " - Error nº ",
                                std::current_exception());
    }
}

void Poli_Recorta(std::int32_t p) {
    vlm::entidades::atrapa("Poli Recorta - Error nº ", [&] {
        std::int32_t q = p;
        Recorta_Elimina_Interior_Pol(q, false);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    });
}

// ---- Trimming at a cutting polyline -------------------------------------------------

bool Punto_en_Otra_Polilinea(std::int32_t pol, std::int32_t q) {
    const auto& c = Dibujo_Actual.Cn;
    for (std::int32_t i = 1; i <= c.NoPoli; ++i) {
        if (i == pol) continue;
        const udt_Conexion& r = en(c.Cn, i);
        for (std::int32_t k = 1; k <= r.nVer; ++k)
            if (en(r.Ver, k) == q) return true;
    }
    return false;
}

namespace {
struct Corte {
    std::int32_t pos = 0;  // the vertex that stays next to the cut; 0 none
    double X = 0, Y = 0, Z = 0;
};
}  // namespace

void Recortar(std::int32_t B, std::int32_t P, double X, double Y, std::int32_t s) {
    vlm::entidades::atrapa("Recortar - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (B == P) return;
        // An arc or circle cuts along its curve; one picked to be trimmed
        // becomes its vertex polyline and the pick falls on the stretch of
        // it nearest to the click.
        std::vector<double> bx, by, bz;
        double Xo = 0, Yo = 0, Ro = 0;
        const bool borde_curvo = vlm::Borde_de_Polilinea(B, bx, by, bz, Xo, Yo, Ro);
        const vlm::Aristas_Rejilla aristas(bx, by, bz);
        const udt_Conexion registro = en(d.Cn.Cn, P);
        const std::int32_t n0 = d.Pt.nPtos;
        const bool curva = Pol_Curva_a_Vertices(P);
        if (curva) s = segmento_cercano(P, X, Y);
        // Nothing to cut: an arc or circle stays the record it was.
        auto sin_corte = [&] {
            if (!curva) return;
            en(d.Cn.Cn, P) = registro;
            d.Pt.nPtos = n0;
        };
        udt_Conexion& rp = en(d.Cn.Cn, P);
        const std::int32_t n = rp.nVer;
        if (s < 1 || s + 1 > n) return sin_corte();
        const std::int32_t e = s + 1;
        auto px = [&](std::int32_t k) { return en(d.Pt.X, en(rp.Ver, k)); };
        auto py = [&](std::int32_t k) { return en(d.Pt.Y, en(rp.Ver, k)); };
        auto pz = [&](std::int32_t k) { return en(d.Pt.z, en(rp.Ver, k)); };
        // The pick is a place on the picked segment: a click beside the line
        // is taken to its foot there, or the cut would be looked for along a
        // line from the click and land off the polyline.
        pie_en_segmento(px(s), py(s), px(e), py(e), X, Y);
        // Crossings of P's segment u-v; the height along it.
        auto cortes = [&](double x1, double y1, double x2, double y2) { return aristas.Cortes(x1, y1, x2, y2, 0.001); };
        // A crossing found on a curved boundary's chords goes onto its curve.
        auto corte_en = [&](std::int32_t u, std::int32_t v, vlm::Cruce_Pol c, std::int32_t pos) {
            if (borde_curvo)
                vlm::Cruce_en_Circulo(px(u), py(u), px(v), py(v), Xo, Yo, Ro, vlm::Flecha_de_Borde, c.X, c.Y);
            return Corte{pos, c.X, c.Y, Cota_Interpola_Segmento(px(u), py(u), pz(u), px(v), py(v), pz(v), c.X, c.Y)};
        };
        // On the picked segment, between the pick and its end: the crossing
        // nearest to the pick. They are looked for along the whole segment,
        // vertex to vertex: a crossing snaps to a segment's end only where
        // that end is a vertex, never to a pick beside an outline's vertex.
        const auto en_segmento = cortes(px(s), py(s), px(e), py(e));
        auto en_tramo = [&](std::int32_t fin, std::int32_t pos) {
            Corte mejor;
            double dmin = 0;
            const double ux = px(fin) - X, uy = py(fin) - Y;
            for (const auto& c : en_segmento) {
                const double dd = std::hypot(c.X - X, c.Y - Y);
                if (!(dd > 0) || (c.X - X) * ux + (c.Y - Y) * uy <= 0) continue;
                if (dmin == 0 || dd < dmin) dmin = dd, mejor = corte_en(s, e, c, pos);
            }
            return mejor;
        };
        Corte a = en_tramo(s, s);
        if (a.pos == 0 && s > 2) {
            // The earlier segments, from the picked one back: the crossing nearest to the pick.
            for (std::int32_t k = s; k >= 2 && a.pos == 0; --k) {
                const auto c = cortes(px(k - 1), py(k - 1), px(k), py(k));
                if (!c.empty()) a = corte_en(k - 1, k, c.back(), k - 1);
            }
        }
        Corte b = en_tramo(e, e);
        if (b.pos == 0 && e < n - 1) {
            for (std::int32_t k = e; k <= n - 1 && b.pos == 0; ++k) {
                const auto c = cortes(px(k), py(k), px(k + 1), py(k + 1));
                if (!c.empty()) b = corte_en(k, k + 1, c.front(), k + 1);
            }
        }
        if (a.pos == 0 && b.pos == 0) return sin_corte();
        const std::int32_t capa = rp.Capa;
        std::int32_t pa = 0, pb = 0;
        if (a.pos) {
            Punto_crea("", a.X, a.Y, a.Z, "", capa);
            pa = d.Pt.nPtos;
        }
        if (b.pos) {
            Punto_crea("", b.X, b.Y, b.Z, "", capa);
            pb = d.Pt.nPtos;
        }
        std::vector<std::int32_t> viejo(static_cast<std::size_t>(n) + 1);
        for (std::int32_t k = 0; k <= n; ++k) viejo[static_cast<std::size_t>(k)] = en(rp.Ver, k);
        std::vector<std::int32_t> caidos;
        auto pon = [&](udt_Conexion& r, const std::vector<std::int32_t>& v) {
            const std::int32_t t = r.nVer >= 0 && r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
            r.nVer = static_cast<std::int32_t>(v.size());
            r.Ver.ReDim(r.nVer);
            r.Ver[0] = t;
            for (std::size_t j = 0; j < v.size(); ++j) r.Ver[j + 1] = v[j];
        };
        if (a.pos && b.pos) {
            std::vector<std::int32_t> nv{pb};
            for (std::int32_t k = b.pos; k <= n; ++k) nv.push_back(viejo[static_cast<std::size_t>(k)]);
            std::vector<std::int32_t> pv(viejo.begin() + 1, viejo.begin() + 1 + a.pos);
            pv.push_back(pa);
            if (a.pos + 1 <= n) caidos.push_back(viejo[static_cast<std::size_t>(a.pos + 1)]);
            pon(en(d.Cn.Cn, P), pv);
            crea_Pol(static_cast<std::int32_t>(nv.size()));
            udt_Conexion& rn = en(d.Cn.Cn, d.Cn.NoPoli);
            pon(rn, nv);
            rn.Ver[0] = 0;
            rn.col = 0;
            rn.Capa = capa;
        } else if (a.pos) {
            std::vector<std::int32_t> pv(viejo.begin() + 1, viejo.begin() + 1 + a.pos);
            pv.push_back(pa);
            for (std::int32_t k = a.pos + 1; k <= n; ++k) caidos.push_back(viejo[static_cast<std::size_t>(k)]);
            pon(rp, pv);
        } else {
            std::vector<std::int32_t> pv{pb};
            for (std::int32_t k = b.pos; k <= n; ++k) pv.push_back(viejo[static_cast<std::size_t>(k)]);
            for (std::int32_t k = 1; k < b.pos; ++k) caidos.push_back(viejo[static_cast<std::size_t>(k)]);
            pon(rp, pv);
        }
        // Points nothing uses any more.
        const udt_Conexion& queda = en(d.Cn.Cn, P);
        auto usa = [&](std::int32_t q) {
            for (std::int32_t k = 1; k <= queda.nVer; ++k)
                if (en(queda.Ver, k) == q) return true;
            return false;
        };
        auto& sel = d.Sel_Pun;
        sel.n = 0;
        sel.L.ReDim(0);
        std::sort(caidos.begin(), caidos.end());
        caidos.erase(std::unique(caidos.begin(), caidos.end()), caidos.end());
        for (std::int32_t q : caidos)
            if (!usa(q) && !Punto_en_Otra_Polilinea(P, q)) sel.L.push_back(q), ++sel.n;
        if (sel.n > 0) {
            std::int32_t uno = 1, cero = 0, t = 0, tri = 0;
            bool redibuja = false;
            d.Sel_Pol.n = d.Sel_Tex.n = d.Sel_Tri.n = 0;
            Sel_elimina(uno, cero, t, tri, redibuja);
            d.Sel_Pun.n = 0;
            d.Sel_Pun.L.ReDim(0);
        }
    });
}

// ---- Regions from lines --------------------------------------------------------------

namespace {

struct Segmento {
    std::int32_t a = 0, b = 0;
};

// Points standing at the same place are one node: the lowest-index point
// the visible polylines use there, so lines drawn through coincident points
// meet instead of leaving a zero-length side in the region.
class Nodos {
public:
    std::int32_t operator()(std::int32_t p) const {
        const auto it = mapa_.find(clave(p));
        return it == mapa_.end() ? p : it->second;
    }
    void Añade(std::int32_t p) {
        auto [it, nuevo] = mapa_.emplace(clave(p), p);
        if (!nuevo && p < it->second) it->second = p;
    }

private:
    static std::pair<double, double> clave(std::int32_t p) {
        const auto& P = Dibujo_Actual.Pt;
        // +0.0 makes -0 and 0 one place.
        return {P.X[static_cast<std::size_t>(p)] + 0.0, P.Y[static_cast<std::size_t>(p)] + 0.0};
    }
    struct Hash {
        std::size_t operator()(const std::pair<double, double>& k) const {
            return std::hash<double>()(k.first) * 0x9E3779B97F4A7C15ull ^ std::hash<double>()(k.second);
        }
    };
    std::unordered_map<std::pair<double, double>, std::int32_t, Hash> mapa_;
};

// The visible polylines' segments between their nodes, each pair once.
std::vector<Segmento> rectas_saca(Nodos& nodo) {
    const auto& d = Dibujo_Actual;
    std::vector<Segmento> r;
    std::unordered_map<std::uint64_t, char> vistos;
    auto valido = [&](std::int32_t p) { return p >= 1 && p <= d.Pt.nPtos; };
    for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
        const udt_Conexion& c = en(d.Cn.Cn, i);
        if (!capa_encendida(c.Capa)) continue;
        for (std::int32_t j = 1; j <= c.nVer; ++j)
            if (valido(en(c.Ver, j))) nodo.Añade(en(c.Ver, j));
    }
    for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
        const udt_Conexion& c = en(d.Cn.Cn, i);
        if (!capa_encendida(c.Capa)) continue;
        for (std::int32_t j = 2; j <= c.nVer; ++j) {
            std::int32_t a = en(c.Ver, j - 1), b = en(c.Ver, j);
            if (!valido(a) || !valido(b)) continue;
            a = nodo(a), b = nodo(b);
            if (a == b) continue;
            const std::uint64_t k = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<std::uint32_t>(std::max(a, b));
            if (!vistos.emplace(k, 1).second) continue;
            r.push_back({a, b});
        }
    }
    return r;
}

}  // namespace

std::int32_t Contorno(double X, double Y) {
    auto& d = Dibujo_Actual;
    const std::int32_t inicio = d.Pt.nPtos;
    const std::int32_t polis = d.Cn.NoPoli;
    std::int32_t hecho = 0;
    // Arcs and circles bound regions along their curves: read as their
    // vertex polylines, then given back as the records they are (their new
    // points that the region does not use go with the search's).
    std::vector<std::pair<std::int32_t, udt_Conexion>> curvas;
    auto repon_curvas = [&] {
        for (auto& [i, c] : curvas) en(d.Cn.Cn, i) = std::move(c);
        curvas.clear();
    };
    try {
        for (std::int32_t i = 1; i <= polis; ++i) {
            const udt_Conexion& r = en(d.Cn.Cn, i);
            const std::int32_t t = r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
            if (t < 2 || t > 5 || !capa_encendida(r.Capa)) continue;
            udt_Conexion copia = r;
            if (Pol_Curva_a_Vertices(i)) curvas.emplace_back(i, std::move(copia));
        }
        Nodos nodo;
        const std::vector<Segmento> s0 = rectas_saca(nodo);
        auto PX = [&](std::int32_t p) { return d.Pt.X[static_cast<std::size_t>(p)]; };
        auto PY = [&](std::int32_t p) { return d.Pt.Y[static_cast<std::size_t>(p)]; };
        // Every segment's cut points (parameter, point), found through a grid
        // of all segments: a full sweep, so no crossing is missed.
        std::vector<std::vector<std::pair<double, std::int32_t>>> cortes(s0.size());
        Puntos_Rejilla puntos;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (std::size_t i = 0; i < s0.size(); ++i) {
            for (std::int32_t p : {s0[i].a, s0[i].b}) {
                if (i == 0 && p == s0[0].a) x0 = x1 = PX(p), y0 = y1 = PY(p);
                x0 = std::min(x0, PX(p)), x1 = std::max(x1, PX(p)), y0 = std::min(y0, PY(p)), y1 = std::max(y1, PY(p));
            }
        }
        const std::size_t n = s0.size();
        if (n > 0) {
            const double w = std::max(x1 - x0, 1e-9), h = std::max(y1 - y0, 1e-9);
            const double celda = std::max({std::sqrt(w * h / static_cast<double>(n)), w / 2048, h / 2048, 1e-6});
            const std::int32_t nx = static_cast<std::int32_t>(std::min(2048.0, std::floor(w / celda) + 1));
            const std::int32_t ny = static_cast<std::int32_t>(std::min(2048.0, std::floor(h / celda) + 1));
            std::unordered_map<std::int64_t, std::vector<std::uint32_t>> rejilla;
            auto cx = [&](double v) { return std::clamp(static_cast<std::int32_t>(std::floor((v - x0) / celda)), 0, nx - 1); };
            auto cy = [&](double v) { return std::clamp(static_cast<std::int32_t>(std::floor((v - y0) / celda)), 0, ny - 1); };
            for (std::size_t i = 0; i < n; ++i) {
                const auto [a, b] = s0[i];
                for (std::int32_t j = cy(std::min(PY(a), PY(b))); j <= cy(std::max(PY(a), PY(b))); ++j)
                    for (std::int32_t k = cx(std::min(PX(a), PX(b))); k <= cx(std::max(PX(a), PX(b))); ++k)
                        rejilla[static_cast<std::int64_t>(j) * nx + k].push_back(static_cast<std::uint32_t>(i));
            }
            std::unordered_map<std::uint64_t, char> probados;
            for (const auto& [celda_id, lista] : rejilla) {
                for (std::size_t u = 0; u < lista.size(); ++u)
                    for (std::size_t v = u + 1; v < lista.size(); ++v) {
                        const std::uint32_t i = std::min(lista[u], lista[v]), j = std::max(lista[u], lista[v]);
                        if (!probados.emplace((static_cast<std::uint64_t>(i) << 32) | j, 1).second) continue;
                        const auto [a, b] = s0[i];
                        const auto [c, e] = s0[j];
                        const auto k = pred::cruce_segmentos(PX(a), PY(a), PX(b), PY(b), PX(c), PY(c), PX(e), PY(e));
                        if (k == pred::Cruce::Ninguno) continue;
                        if (k == pred::Cruce::Toca || k == pred::Cruce::Solape) {
                            // An end lying inside the other segment splits it there
                            // (both ends of an overlap: the shared stretch is then
                            // one edge of the arrangement).
                            auto toca = [&](std::uint32_t seg, std::int32_t p) {
                                const auto [sa, sb] = s0[seg];
                                if (p == sa || p == sb) return;
                                if (!pred::en_segmento(PX(sa), PY(sa), PX(sb), PY(sb), PX(p), PY(p))) return;
                                const double dx = PX(sb) - PX(sa), dy = PY(sb) - PY(sa);
                                const double t = ((PX(p) - PX(sa)) * dx + (PY(p) - PY(sa)) * dy) / (dx * dx + dy * dy);
                                cortes[seg].push_back({t, p});
                            };
                            toca(i, c), toca(i, e), toca(j, a), toca(j, b);
                            continue;
                        }
                        const double dx = PX(b) - PX(a), dy = PY(b) - PY(a), fx = PX(e) - PX(c), fy = PY(e) - PY(c);
                        const double den = dx * fy - dy * fx;
                        if (den == 0) continue;
                        const double t = ((PX(c) - PX(a)) * fy - (PY(c) - PY(a)) * fx) / den;
                        const double u2 = ((PX(c) - PX(a)) * dy - (PY(c) - PY(a)) * dx) / den;
                        const double qx = PX(a) + t * dx, qy = PY(a) + t * dy;
                        std::int32_t q = puntos.Busca(qx, qy);
                        if (q != 0) q = nodo(q);
                        if (q == 0) {
                            Punto_crea("", qx, qy, 0, "", 0);
                            q = d.Pt.nPtos;
                            puntos.Añade(q);
                        }
                        cortes[i].push_back({t, q});
                        cortes[j].push_back({u2, q});
                    }
            }
        }
        // The arrangement's edges after the splits, each once.
        std::unordered_map<std::int32_t, std::vector<std::int32_t>> vecinos;
        std::unordered_map<std::uint64_t, char> aristas;
        auto une = [&](std::int32_t a, std::int32_t b) {
            if (a == b) return;
            const std::uint64_t k = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<std::uint32_t>(std::max(a, b));
            if (!aristas.emplace(k, 1).second) return;
            vecinos[a].push_back(b);
            vecinos[b].push_back(a);
        };
        for (std::size_t i = 0; i < n; ++i) {
            auto& c = cortes[i];
            std::sort(c.begin(), c.end());
            std::int32_t ant = s0[i].a;
            for (const auto& [t, q] : c) une(ant, q), ant = q;
            une(ant, s0[i].b);
        }
        // Dangling ends bound no face.
        std::vector<std::int32_t> cola;
        for (auto& [p, v] : vecinos)
            if (v.size() == 1) cola.push_back(p);
        while (!cola.empty()) {
            const std::int32_t p = cola.back();
            cola.pop_back();
            auto& v = vecinos[p];
            if (v.size() != 1) continue;
            const std::int32_t q = v[0];
            v.clear();
            auto& w = vecinos[q];
            w.erase(std::find(w.begin(), w.end(), p));
            if (w.size() == 1) cola.push_back(q);
        }
        // Bridges (an edge with one face on both sides, such as a line
        // joining a figure to another inside it) bound no face either.
        {
            std::unordered_map<std::int32_t, std::int32_t> id;
            std::vector<std::int32_t> nodo;
            for (const auto& [p, v] : vecinos)
                if (!v.empty()) id.emplace(p, static_cast<std::int32_t>(nodo.size())), nodo.push_back(p);
            const std::size_t m = nodo.size();
            std::vector<std::int32_t> orden(m, -1), bajo(m, 0), padre(m, -1);
            std::vector<std::size_t> siguiente(m, 0);
            std::vector<std::pair<std::int32_t, std::int32_t>> puentes;
            std::int32_t reloj = 0;
            for (std::size_t r = 0; r < m; ++r) {
                if (orden[r] >= 0) continue;
                std::vector<std::int32_t> pila{static_cast<std::int32_t>(r)};
                orden[r] = bajo[r] = reloj++;
                while (!pila.empty()) {
                    const std::int32_t u = pila.back();
                    const auto& vu = vecinos[nodo[static_cast<std::size_t>(u)]];
                    auto& k = siguiente[static_cast<std::size_t>(u)];
                    if (k < vu.size()) {
                        const std::int32_t w = id[vu[k++]];
                        if (w == padre[static_cast<std::size_t>(u)]) continue;
                        if (orden[static_cast<std::size_t>(w)] < 0) {
                            padre[static_cast<std::size_t>(w)] = u;
                            orden[static_cast<std::size_t>(w)] = bajo[static_cast<std::size_t>(w)] = reloj++;
                            pila.push_back(w);
                        } else {
                            bajo[static_cast<std::size_t>(u)] = std::min(bajo[static_cast<std::size_t>(u)], orden[static_cast<std::size_t>(w)]);
                        }
                        continue;
                    }
                    pila.pop_back();
                    const std::int32_t pu = padre[static_cast<std::size_t>(u)];
                    if (pu >= 0) {
                        bajo[static_cast<std::size_t>(pu)] = std::min(bajo[static_cast<std::size_t>(pu)], bajo[static_cast<std::size_t>(u)]);
                        if (bajo[static_cast<std::size_t>(u)] > orden[static_cast<std::size_t>(pu)])
                            puentes.push_back({nodo[static_cast<std::size_t>(pu)], nodo[static_cast<std::size_t>(u)]});
                    }
                }
            }
            for (const auto& [a, b] : puentes) {
                auto& va = vecinos[a];
                va.erase(std::find(va.begin(), va.end(), b));
                auto& vb = vecinos[b];
                vb.erase(std::find(vb.begin(), vb.end(), a));
            }
        }
        // Neighbours in counter-clockwise order of direction.
        for (auto& [p, v] : vecinos)
            std::sort(v.begin(), v.end(), [&, p = p](std::int32_t a, std::int32_t b) {
                return std::atan2(PY(a) - PY(p), PX(a) - PX(p)) < std::atan2(PY(b) - PY(p), PX(b) - PX(p));
            });
        // The edges the eastward ray from the click meets, nearest first.
        std::vector<std::pair<double, std::pair<std::int32_t, std::int32_t>>> golpes;
        for (const auto& [p, v] : vecinos)
            for (std::int32_t q : v) {
                if (q < p) continue;
                const double ay = PY(p) - Y, by = PY(q) - Y;
                if ((ay > 0) == (by > 0) || ay == by) continue;
                const double x = PX(p) + (Y - PY(p)) * (PX(q) - PX(p)) / (PY(q) - PY(p));
                if (x >= X) golpes.push_back({x - X, {p, q}});
            }
        std::sort(golpes.begin(), golpes.end());
        std::vector<std::int32_t> anillo;
        for (const auto& g : golpes) {
            auto [u, v] = g.second;
            if (pred::orient2d(PX(u), PY(u), PX(v), PY(v), X, Y) < 0) std::swap(u, v);  // the click on the left
            std::vector<std::int32_t> cara{u};
            std::int32_t a = u, b = v;
            const std::size_t tope = aristas.size() * 2 + 4;
            bool cerrada = false;
            for (std::size_t paso = 0; paso < tope; ++paso) {
                cara.push_back(b);
                const auto& w = vecinos[b];
                const auto it = std::find(w.begin(), w.end(), a);
                // The next edge clockwise from the way back keeps the face on the left.
                const std::size_t k = static_cast<std::size_t>(it - w.begin());
                const std::int32_t c = w[(k + w.size() - 1) % w.size()];
                a = b, b = c;
                if (a == u && b == v) {
                    cerrada = true;
                    break;
                }
            }
            if (!cerrada) continue;
            // The face's whole walk is its outline: a figure inside that
            // touches it at one point is walked into and out of at that
            // point, one ring that leaves the figure out of the region.
            // A walk around a figure from outside turns the other way.
            double area = 0;
            for (std::size_t i = 0; i + 1 < cara.size(); ++i)
                area += (PX(cara[i]) - X) * (PY(cara[i + 1]) - Y) - (PX(cara[i + 1]) - X) * (PY(cara[i]) - Y);
            if (area <= 0) continue;
            std::vector<double> fx, fy;
            for (std::size_t i = 0; i + 1 < cara.size(); ++i) fx.push_back(PX(cara[i])), fy.push_back(PY(cara[i]));
            if (pred::punto_en_poligono(fx.data(), fy.data(), fx.size(), X, Y) != pred::Posicion::Dentro) continue;
            anillo = std::move(cara);
            break;
        }
        if (anillo.size() < 4) {  // closed: at least a triangle and its first point again
            // The search's points go again.
            repon_curvas();
            d.Pt.nPtos = inicio;
            Puntos_Arrays_Tamaño(inicio);
            vlm::platform::dialogos().MsgBox("No encuentro una región cerrada desde el punto indicado",
                                             vlm::platform::msg::Information, "Crear Región:");
            return 0;
        }
        repon_curvas();
        std::vector<char> usado(static_cast<std::size_t>(d.Pt.nPtos) + 1, 0);
        for (std::int32_t q : anillo) usado[static_cast<std::size_t>(q)] = 1;
        crea_Pol(static_cast<std::int32_t>(anillo.size()));
        udt_Conexion& r = en(d.Cn.Cn, d.Cn.NoPoli);
        for (std::size_t i = 0; i < anillo.size(); ++i) r.Ver[i + 1] = anillo[i];
        r.Ver[0] = -54;
        hecho = d.Cn.NoPoli;
        for (std::int32_t q = inicio + 1; q <= d.Pt.nPtos; ++q)
            if (usado[static_cast<std::size_t>(q)]) d.Pt.Codigo[static_cast<std::size_t>(q)] = "X";
        auto& sel = d.Sel_Pun;
        sel.n = 0;
        sel.L.ReDim(0);
        for (std::int32_t q = inicio + 1; q <= d.Pt.nPtos; ++q)
            if (!usado[static_cast<std::size_t>(q)]) sel.L.push_back(q), ++sel.n;
        if (sel.n > 0) {
            std::int32_t uno = 1, cero = 0, t = 0, tri = 0;
            bool redibuja = false;
            d.Sel_Pol.n = d.Sel_Tex.n = d.Sel_Tri.n = 0;
            Sel_elimina(uno, cero, t, tri, redibuja);
            sel.n = 0;
            sel.L.ReDim(0);
        }
    } catch (...) {
        // The region and the search's points go together.
        repon_curvas();
        d.Cn.NoPoli = polis;
        d.Cn.Cn.ReDimPreserve(polis);
        d.Pt.nPtos = inicio;
        Puntos_Arrays_Tamaño(inicio);
        vlm::entidades::informa("Contorno Error nº ", std::current_exception());
        return 0;
    }
    return hecho;
}
