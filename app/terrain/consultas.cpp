// Where a plan point falls in the terrain model and the model's height
// there; orientation and point-in-triangle by point index; the value order
// and the window scale factor; profile samples without repeats.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/util/topografia.h"
#include "app/core/entities/precondiciones.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/memoria_grande.h"
#include "libs/Vlm4_Geo/predicados.h"

namespace vlm::terreno {

bool triangulo_valido(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t nPtos) {
    return a >= 1 && b >= 1 && c >= 1 && a <= nPtos && b <= nPtos && c <= nPtos && a != b && b != c && a != c;
}

namespace {

// A grid over the model's triangles: each cell lists, in slot order, the
// valid slots whose box meets it, so the first hit is the lowest slot. Each
// entry carries the triangle's corners, so a query reads one cell's entries
// one after another and nothing else.
struct Entrada {
    std::int32_t slot;
    double ax, ay, bx, by, cx, cy;
};
struct Indice {
    bool listo = false;
    std::uint64_t huella = 0;
    std::uint64_t gen = 0;
    double x0 = 0, y0 = 0, celda = 1;
    std::int32_t nx = 0, ny = 0;
    std::vector<std::int32_t, Memoria_Grande<std::int32_t>> inicio;
    std::vector<Entrada, Memoria_Grande<Entrada>> entradas;
};
Indice g_ind;
std::uint64_t g_gen = 1;

inline std::uint64_t mezcla(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}
template <class T>
inline std::uint64_t bits_de(T v) {
    std::uint64_t u = 0;
    std::memcpy(&u, &v, sizeof(T) < 8 ? sizeof(T) : 8);
    return u;
}

// A cheap fingerprint of the model: counts, buffers and a sample of slots,
// so edits that skip MDT_Modificado are caught in most cases.
std::uint64_t huella_modelo() {
    const auto& Tr = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    std::uint64_t h = mezcla(g_gen, std::uint64_t(Tr.NoTri));
    h = mezcla(h, std::uint64_t(P.nPtos));
    h = mezcla(h, reinterpret_cast<std::uintptr_t>(Tr.V1.data()));
    h = mezcla(h, reinterpret_cast<std::uintptr_t>(P.X.data()));
    const std::int32_t n = std::min<std::int32_t>(Tr.NoTri, Tr.V1.UBound());
    if (n >= 0) {
        for (int s = 0; s <= 8; ++s) {
            const std::int32_t i = std::int32_t((std::int64_t(n) * s) / 8);
            if (i >= std::int32_t(Tr.V2.size()) || i >= std::int32_t(Tr.V3.size())) break;
            h = mezcla(h, std::uint64_t(std::uint32_t(Tr.V1[i])) << 32 | std::uint32_t(Tr.V2[i]));
            h = mezcla(h, std::uint64_t(std::uint32_t(Tr.V3[i])));
            const std::int32_t v = Tr.V1[i];
            if (v >= 1 && v < std::int32_t(P.X.size()) && v < std::int32_t(P.Y.size())) {  // not the probe slot 0
                h = mezcla(h, bits_de(P.X[v]));
                h = mezcla(h, bits_de(P.Y[v]));
            }
        }
    }
    return h;
}

bool hay_degenerado() {
    const auto& Tr = Dibujo_Actual.Tr;
    const std::int32_t np = Dibujo_Actual.Pt.nPtos;
    for (std::int32_t i = 0; i <= Tr.NoTri; ++i) {
        const std::int32_t a = Tr.V1[i], b = Tr.V2[i], c = Tr.V3[i];
        const bool en_rango = a >= 1 && b >= 1 && c >= 1 && a <= np && b <= np && c <= np;
        if (en_rango && (a == b || b == c || a == c)) return true;
    }
    return false;
}

void construye_indice() {
    const auto& Tr = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t np = P.nPtos;
    g_ind.inicio.clear();
    g_ind.entradas.clear();
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    std::int32_t validos = 0;
    for (std::int32_t i = 0; i <= Tr.NoTri; ++i) {
        const std::int32_t a = Tr.V1[i], b = Tr.V2[i], c = Tr.V3[i];
        if (!triangulo_valido(a, b, c, np)) continue;
        ++validos;
        for (std::int32_t v : {a, b, c}) {
            x0 = std::min(x0, P.X[v]);
            x1 = std::max(x1, P.X[v]);
            y0 = std::min(y0, P.Y[v]);
            y1 = std::max(y1, P.Y[v]);
        }
    }
    g_ind.listo = true;
    g_ind.nx = g_ind.ny = 0;
    if (validos == 0) return;
    const double w = std::max(x1 - x0, 1e-9), h = std::max(y1 - y0, 1e-9);
    // About four triangles to a cell: a query reads a few entries, and each
    // triangle sits in few cells (entries are large).
    const double celdas = std::clamp(0.25 * validos, 1.0, 32.0e6);
    double c = std::sqrt(w * h / celdas);
    if (!(c > 0)) c = std::max(w, h);
    g_ind.nx = std::int32_t(std::clamp(std::ceil(w / c), 1.0, 16384.0));
    g_ind.ny = std::int32_t(std::clamp(std::ceil(h / c), 1.0, 16384.0));
    g_ind.celda = std::max(w / g_ind.nx, h / g_ind.ny);
    g_ind.nx = std::int32_t(std::clamp(std::floor(w / g_ind.celda) + 1, 1.0, 16385.0));
    g_ind.ny = std::int32_t(std::clamp(std::floor(h / g_ind.celda) + 1, 1.0, 16385.0));
    g_ind.x0 = x0;
    g_ind.y0 = y0;
    const std::size_t ncel = std::size_t(g_ind.nx) * std::size_t(g_ind.ny);
    g_ind.inicio.assign(ncel + 1, 0);
    auto rango = [&](std::int32_t i, std::int32_t& cx0, std::int32_t& cx1, std::int32_t& cy0, std::int32_t& cy1) {
        const double ax = std::min({P.X[Tr.V1[i]], P.X[Tr.V2[i]], P.X[Tr.V3[i]]});
        const double bx = std::max({P.X[Tr.V1[i]], P.X[Tr.V2[i]], P.X[Tr.V3[i]]});
        const double ay = std::min({P.Y[Tr.V1[i]], P.Y[Tr.V2[i]], P.Y[Tr.V3[i]]});
        const double by = std::max({P.Y[Tr.V1[i]], P.Y[Tr.V2[i]], P.Y[Tr.V3[i]]});
        cx0 = std::clamp(std::int32_t((ax - x0) / g_ind.celda), 0, g_ind.nx - 1);
        cx1 = std::clamp(std::int32_t((bx - x0) / g_ind.celda), 0, g_ind.nx - 1);
        cy0 = std::clamp(std::int32_t((ay - y0) / g_ind.celda), 0, g_ind.ny - 1);
        cy1 = std::clamp(std::int32_t((by - y0) / g_ind.celda), 0, g_ind.ny - 1);
    };
    // A triangle goes only into the cells of its box that it can meet: a cell
    // wholly outside one of its sides is left out. The cell is taken a little
    // larger than it is, so rounding never leaves out a cell it meets.
    const double margen = g_ind.celda * 1e-6 + (std::fabs(x0) + std::fabs(y0) + w + h) * 1e-13;
    const auto toca = [&](const std::array<double, 6>& t, std::int32_t cx, std::int32_t cy) {
        const double qx0 = x0 + cx * g_ind.celda - margen, qx1 = x0 + (cx + 1) * g_ind.celda + margen;
        const double qy0 = y0 + cy * g_ind.celda - margen, qy1 = y0 + (cy + 1) * g_ind.celda + margen;
        for (int e = 0; e < 3; ++e) {
            const double px = t[2 * e], py = t[2 * e + 1], ux = t[(2 * e + 2) % 6] - px, uy = t[(2 * e + 3) % 6] - py;
            const auto fuera = [&](double rx, double ry) { return ux * (ry - py) - uy * (rx - px) < 0; };
            if (fuera(qx0, qy0) && fuera(qx1, qy0) && fuera(qx0, qy1) && fuera(qx1, qy1)) return false;
        }
        return true;
    };
    for (int pasada = 0; pasada < 2; ++pasada) {
        for (std::int32_t i = 0; i <= Tr.NoTri; ++i) {
            if (!triangulo_valido(Tr.V1[i], Tr.V2[i], Tr.V3[i], np)) continue;
            std::int32_t cx0, cx1, cy0, cy1;
            rango(i, cx0, cx1, cy0, cy1);
            // The corners counter-clockwise; a flat triangle keeps its box.
            std::array<double, 6> t = {P.X[Tr.V1[i]], P.Y[Tr.V1[i]], P.X[Tr.V2[i]],
                                       P.Y[Tr.V2[i]], P.X[Tr.V3[i]], P.Y[Tr.V3[i]]};
            const int o = vlm::geo::pred::orient2d(t[0], t[1], t[2], t[3], t[4], t[5]);
            if (o < 0) {
                std::swap(t[2], t[4]);
                std::swap(t[3], t[5]);
            }
            const bool recorta = o != 0 && (cx1 - cx0 + 1) * (cy1 - cy0 + 1) > 2;
            for (std::int32_t cy = cy0; cy <= cy1; ++cy)
                for (std::int32_t cx = cx0; cx <= cx1; ++cx) {
                    if (recorta && !toca(t, cx, cy)) continue;
                    const std::size_t k = std::size_t(cy) * g_ind.nx + cx;
                    if (pasada == 0) ++g_ind.inicio[k + 1];
                    else
                        g_ind.entradas[g_ind.inicio[k]++] = {i, P.X[Tr.V1[i]], P.Y[Tr.V1[i]], P.X[Tr.V2[i]],
                                                             P.Y[Tr.V2[i]], P.X[Tr.V3[i]], P.Y[Tr.V3[i]]};
                }
        }
        if (pasada == 0) {
            for (std::size_t k = 0; k < ncel; ++k) g_ind.inicio[k + 1] += g_ind.inicio[k];
            g_ind.entradas.resize(g_ind.inicio[ncel]);
        } else {
            for (std::size_t k = ncel; k > 0; --k) g_ind.inicio[k] = g_ind.inicio[k - 1];
            g_ind.inicio[0] = 0;
        }
    }
}

// P inside or on the closed triangle (exact).
bool en_triangulo(double px, double py, double ax, double ay, double bx, double by, double cx, double cy) {
    if ((ax < px && bx < px && cx < px) || (ax > px && bx > px && cx > px) || (ay < py && by < py && cy < py) ||
        (ay > py && by > py && cy > py))
        return false;
    using vlm::geo::pred::orient2d;
    const int o1 = orient2d(ax, ay, bx, by, px, py), o2 = orient2d(bx, by, cx, cy, px, py),
              o3 = orient2d(cx, cy, ax, ay, px, py);
    const bool neg = o1 < 0 || o2 < 0 || o3 < 0, pos = o1 > 0 || o2 > 0 || o3 > 0;
    return !(neg && pos);
}

}  // namespace

void MDT_Modificado() {
    ++g_gen;
    g_ind.listo = false;
}

std::uint64_t Huella_MDT() { return huella_modelo(); }

}  // namespace vlm::terreno

using namespace vlm::terreno;

std::int16_t Orientacion_Idx(std::int32_t a, std::int32_t b, std::int32_t c) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        const std::int32_t n = std::min<std::int32_t>(P.X.UBound(), P.Y.UBound());
        if (a < 0 || b < 0 || c < 0 || a > n || b > n || c > n) return 0;
        // d = (Xc - Xb)(Ya - Yb) - (Xa - Xb)(Yc - Yb), exactly: -1 for d > 0.
        const int o = vlm::geo::pred::orient2d(P.X[b], P.Y[b], P.X[c], P.Y[c], P.X[a], P.Y[a]);
        return std::int16_t(-o);
    } catch (...) {
        return 0;
    }
}

std::int16_t Pto_en_Triangulo_Idx(std::int32_t P, std::int32_t A, std::int32_t B, std::int32_t C) {
    const auto& Pt = Dibujo_Actual.Pt;
    return en_triangulo(Pt.X.vec().at(P), Pt.Y.vec().at(P), Pt.X.vec().at(A), Pt.Y.vec().at(A), Pt.X.vec().at(B), Pt.Y.vec().at(B), Pt.X.vec().at(C),
                        Pt.Y.vec().at(C))
               ? -1
               : 0;
}

namespace {

std::int32_t localiza(double X, double Y, std::int32_t Desde, bool atento_al_puntero) {
    try {
        auto& Tr = Dibujo_Actual.Tr;
        // A model of one triangle (slot 0) is searched too. The point looked
        // up stays out of the points: their slot 0 is a block's base point.
        if (!MDT_Existe()) return -1;
        if (Tr.V1.UBound() < Tr.NoTri || Tr.V2.UBound() < Tr.NoTri || Tr.V3.UBound() < Tr.NoTri) {
            Limpia_MDT();
            MDT_Modificado();
            if (!MDT_Existe()) return -1;
        }
        if (auto& f = vlm::servicio_proceso().Movimiento_Pendiente; atento_al_puntero && f && f()) return -1;
        if (!g_ind.listo || g_ind.huella != huella_modelo()) {
            if (hay_degenerado()) {
                // A slot naming one point twice: repair, as the scan always did.
                Limpia_MDT();
                MDT_Modificado();
                if (!MDT_Existe()) return -1;
            }
            construye_indice();
            g_ind.huella = huella_modelo();
        }
        if (g_ind.nx == 0) return -1;
        const double fx = (X - g_ind.x0) / g_ind.celda, fy = (Y - g_ind.y0) / g_ind.celda;
        if (!(fx >= 0 && fy >= 0 && fx < g_ind.nx && fy < g_ind.ny)) {
            // The box edges themselves belong to the last cells.
            if (!(fx >= 0 && fy >= 0 && fx <= g_ind.nx && fy <= g_ind.ny)) return -1;
        }
        const std::int32_t cx = std::min(std::int32_t(fx), g_ind.nx - 1), cy = std::min(std::int32_t(fy), g_ind.ny - 1);
        const std::size_t k = std::size_t(cy) * g_ind.nx + cx;
        for (std::int32_t q = g_ind.inicio[k]; q < g_ind.inicio[k + 1]; ++q) {
            const Entrada& e = g_ind.entradas[q];
            if (e.slot < Desde) continue;
            if (en_triangulo(X, Y, e.ax, e.ay, e.bx, e.by, e.cx, e.cy)) return e.slot;
        }
        return -1;
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT_tocado  en  - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        return -1;
    }
}

}  // namespace

std::int32_t MDT_tocado(double X, double Y, double, std::int32_t Desde) { return localiza(X, Y, Desde, true); }

std::int32_t MDT_Triangulo_en(double X, double Y, std::int32_t Desde) { return localiza(X, Y, Desde, false); }

double MDT_Cota_en_XY(double X, double Y, std::int16_t& Fuera) {
    const std::int32_t i = MDT_tocado(X, Y, 0, 0);
    if (i < 0) {
        Fuera = -1;
        return 0;
    }
    const auto& P = Dibujo_Actual.Pt;
    const auto& Tr = Dibujo_Actual.Tr;
    const std::int32_t a = Tr.V1[i], b = Tr.V2[i], c = Tr.V3[i];
    // The plane through the corners, on coordinates relative to the first
    // (the two-step interpolation of Cota_en_Triangulo, without its 1 mm
    // snapping to the ends of the cut).
    for (std::int32_t v : {a, b, c})
        if (X == P.X[v] && Y == P.Y[v]) return P.z[v];
    const double ux = P.X[b] - P.X[a], uy = P.Y[b] - P.Y[a], vx = P.X[c] - P.X[a], vy = P.Y[c] - P.Y[a];
    const double det = ux * vy - uy * vx;
    if (det == 0)
        return Cota_en_Triangulo(P.X[a], P.Y[a], P.z[a], P.X[b], P.Y[b], P.z[b], P.X[c], P.Y[c], P.z[c], X, Y);
    const double px = X - P.X[a], py = Y - P.Y[a];
    const double s = (px * vy - py * vx) / det, t = (ux * py - uy * px) / det;
    return P.z[a] + s * (P.z[b] - P.z[a]) + t * (P.z[c] - P.z[a]);
}

void Ordena_Valores_con_Indice(std::int32_t n, const VArray<double>& valores, VArray<std::int32_t>& orden) {
    // Numeric order; equal values keep their positions' order.
    std::vector<double> v(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t j = 1; j <= n; ++j) v[j - 1] = valores.vec().at(j);
    Ordena_X_estable(std::max(n, 0), v, orden);
}

double Precisa(double x1, double y1, double x2, double y2) {
    try {
        double f = 1000;
        bool cambio;
        do {
            cambio = false;
            const double px = std::fabs(x1 - x2) * f;
            if (px > 3000000) {
                f /= 10;
                cambio = true;
            }
            const double py = std::fabs(y1 - y2) * f;
            if (py > 3000000) {
                f /= 10;
                cambio = true;
            }
        } while (cambio);
        return f;
    } catch (...) {
        informa(vlm::mensaje_de_error("Precisa - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
        return 0;
    }
}

void Perfil_Ordena_sin_Repetir(std::int32_t& n, VArray<double>& D, VArray<double>& Z, bool sin_filtro) {
    if (n < 2) return;
    // The exchange sort as the profiles have always been ordered: equal
    // distances are exchanged too, which fixes the order among them.
    for (std::int32_t i = 1; i <= n - 1; ++i)
        for (std::int32_t j = 1; j <= n - i; ++j)
            if (D.vec().at(j) >= D.vec().at(j + 1)) {
                std::swap(D[j], D[j + 1]);
                std::swap(Z.vec().at(j), Z.vec().at(j + 1));
            }
    if (sin_filtro) return;
    std::vector<double> d{0, D[1]}, z{0, Z[1]};
    for (std::int32_t j = 2; j <= n; ++j) {
        const double dl = d.back(), zl = z.back();
        const bool repite = dl > D[j] - 0.001 && dl < D[j] + 0.001 && zl > Z[j] - 0.001 && zl < Z[j] + 0.001;
        if (!repite) {
            d.push_back(D[j]);
            z.push_back(Z[j]);
        }
    }
    n = std::int32_t(d.size()) - 1;
    D.assign(std::move(d));
    Z.assign(std::move(z));
}
