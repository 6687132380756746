/*
 * Gives each terrain triangle the layer of the smallest closed polyline around its test point.
 * Closed polylines are listed by decreasing area, the test points are filed in a grid, and each
 * listed polyline that touches the model then stamps its layer on the triangles inside it. Since a
 * later stamp overwrites an earlier one, the inner polyline wins only while the list stays in that
 * order. The steps share Pol_Orden_Area and Dibujo_Actual.Capa_Tri, and Capa_Tri must be sized
 * before any stamping.
 */
#include "app/render/capas_triangulos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "app/core/entities/paralelas.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/render/colores_triangulos.h"
#include "app/render/progreso_vista.h"

namespace vlm::render {

std::vector<std::int32_t> Pol_Orden_Area;

namespace {

// Highest point index that the count and all three coordinate arrays have in common; vertices
// above it are treated as not being points.
std::int32_t tope_puntos() {
    const auto& P = Dibujo_Actual.Pt;
    return std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.z.UBound()});
}

// A layer number outside the table counts as hidden, so a polyline on it is left out instead of
// causing a failure.
bool capa_visible(std::int32_t capa) {
    const auto& C = Dibujo_Actual.Cp;
    if (capa < 0 || capa > C.Capas.UBound()) return false;
    return es_cierto(C.Capas[static_cast<std::size_t>(capa)].activa);
}

// Null for any number outside 1..NoPoli or beyond the array. The pointer leads into the drawing's
// own array, so do not keep it across a resize.
const udt_Conexion* polilinea(std::int32_t i) {
    const auto& C = Dibujo_Actual.Cn;
    if (i < 1 || i > C.NoPoli || i > C.Cn.UBound()) return nullptr;
    return &C.Cn[static_cast<std::size_t>(i)];
}

std::string clase_actual() {
    const auto a = Dibujos.a;
    // An index out of range gives an empty class, which matches none of the names it is compared
    // with.
    if (a < 0 || a > Dibujos.D.UBound()) return {};
    return Dibujos.D[static_cast<std::size_t>(a)].CLASE;
}

}  // namespace

bool Pol_Cerrada(std::int32_t i) {
    const udt_Conexion* p = polilinea(i);
    if (!p || p->nVer < 1 || p->nVer > p->Ver.UBound()) return false;
    // Two vertex numbers may differ and still close the polyline, because coordinates are
    // compared, not numbers. The comparison has no tolerance: ends 0.001 apart leave it open.
    const std::int32_t a = p->Ver[1], b = p->Ver[static_cast<std::size_t>(p->nVer)];
    const bool en3d = Vista_3D.ON;
    const auto& P = Dibujo_Actual.Pt;
    const auto& X = en3d ? X_Planta : P.X;
    const auto& Y = en3d ? Y_Planta : P.Y;
    const auto& Z = en3d ? Z_Planta : P.z;
    const std::int32_t tope = std::min({X.UBound(), Y.UBound(), Z.UBound()});
    if (a < 0 || b < 0 || a > tope || b > tope) return false;
    const auto ka = static_cast<std::size_t>(a), kb = static_cast<std::size_t>(b);
    return X[ka] == X[kb] && Y[ka] == Y[kb] && Z[ka] == Z[kb];
}

void Colores_MDT_Pol_Calcula() {
    const std::string clase = clase_actual();
    // Both early returns come before the list is touched, so the previous order survives them. The
    // class "BLOQUES" is accepted as well as "PLANTA".
    if (clase != "PLANTA" && clase != "BLOQUES") return;
    if (Dibujo_Actual.Tr.NoTri < 1) return;
    const std::int32_t n = Dibujo_Actual.Cn.NoPoli;
    const std::int32_t d = Progreso_Barra(n, 0);
    auto cuenta = [&](std::int32_t i) { return " " + std::to_string(i) + " de " + std::to_string(n); };
    struct Area {
        std::int32_t pol;
        double area;
    };
    std::vector<Area> areas;
    for (std::int32_t i = 1; i <= n; ++i) {
        const udt_Conexion* p = polilinea(i);
        if (!p || !capa_visible(p->Capa) || p->nVer <= 2 || !Pol_Cerrada(i)) continue;
        if (p->Ver.UBound() >= 0 && p->Ver[0] == -200) continue;  // the terrain perimeter never colours
        double area = 0, perimetro = 0, l3d = 0;
        vlm::Pol_Superficie_Perimetro(i, area, perimetro, l3d);
        // Progress is refreshed only at multiples of d, and only for polylines that passed the
        // filters above.
        if (i % d == 0) {
            Progreso_Valor(i / d);
            Etiqueta_Estado(0, "Calculando colores MDT por Polilíneas");
            Etiqueta_Estado(1, cuenta(i));
            Atiende_Eventos();
        }
        // NaN fails the first test and infinity the second. A NaN area would also break the
        // ordering that the sort relies on.
        if (area > 0 && std::isfinite(area)) areas.push_back({i, area});
    }
    Etiqueta_Estado(1, cuenta(n));
    Atiende_Eventos();
    // Stable, so that equal areas keep slot order and the higher slot, stamped later, wins the
    // same way on each run.
    std::stable_sort(areas.begin(), areas.end(), [](const Area& a, const Area& b) { return a.area > b.area; });
    Pol_Orden_Area.clear();
    Pol_Orden_Area.reserve(areas.size());
    for (const Area& a : areas) Pol_Orden_Area.push_back(a.pol);
    Progreso_Oculta();
    Etiqueta_Estado(0, "");
}

Indice_Triangulos::Indice_Triangulos() {
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t nt = std::min({T.NoTri, T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    if (nt < 0) return;
    const std::int32_t tope = tope_puntos();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN marks a triangle without a test point. The arrays stay indexed by triangle number, so
    // such entries keep their place and are skipped when filing.
    x_.assign(static_cast<std::size_t>(nt) + 1, nan);
    y_.assign(static_cast<std::size_t>(nt) + 1, nan);
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    std::size_t validos = 0;
    for (std::int32_t t = 0; t <= nt; ++t) {
        const auto k = static_cast<std::size_t>(t);
        const std::int32_t a = T.V1[k], b = T.V2[k], c = T.V3[k];
        if (a < 1 || b < 1 || c < 1 || a > tope || b > tope || c > tope) continue;
        const auto ka = static_cast<std::size_t>(a), kb = static_cast<std::size_t>(b), kc = static_cast<std::size_t>(c);
        // For corners (0,0), (4,0) and (0,4) the middle of the opposite side is (2,2) and the test
        // point (1,1), inside the triangle.
        const double x = ((P.X[kb] + P.X[kc]) / 2 + P.X[ka]) / 2, y = ((P.Y[kb] + P.Y[kc]) / 2 + P.Y[ka]) / 2;
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        x_[k] = x;
        y_[k] = y;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        ++validos;
    }
    // The grid dimensions stay 0, and queries on such an index find nothing.
    if (validos == 0) return;
    // About two test points per cell.
    const double w = std::max(x1 - x0, 1e-9), h = std::max(y1 - y0, 1e-9);
    // With 200 points in a box of 100 by 100 the cell side is the root of 10000 / 100, that is 10,
    // which gives 11 columns and 11 rows.
    celda_ = std::sqrt(w * h / std::max<double>(1, validos / 2.0));
    if (!(celda_ > 0)) celda_ = std::max(w, h);
    // The cap is applied while the value is still a double, so a huge quotient never reaches the
    // integer cast; it also bounds the memory of the grid.
    nx_ = static_cast<std::int32_t>(std::min(4096.0, std::floor(w / celda_) + 1));
    ny_ = static_cast<std::int32_t>(std::min(4096.0, std::floor(h / celda_) + 1));
    // Recomputed because the cap may have left too few cells to cover the box: a height of 100 cut
    // to 4096 rows needs cells of at least 0.0244. The tiny excess keeps the far edge within the
    // last cell.
    celda_ = std::max(w / nx_, h / ny_) * (1 + 1e-12);
    ox_ = x0;
    oy_ = y0;
    const std::size_t nc = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    std::vector<std::uint32_t> celda_de(x_.size());
    inicio_.assign(nc + 1, 0);
    for (std::size_t t = 0; t < x_.size(); ++t) {
        if (std::isnan(x_[t])) continue;
        const auto i = std::min<std::int32_t>(nx_ - 1, static_cast<std::int32_t>((x_[t] - ox_) / celda_));
        const auto j = std::min<std::int32_t>(ny_ - 1, static_cast<std::int32_t>((y_[t] - oy_) / celda_));
        // Row by row numbering; en_caja computes the same formula, so both must change together.
        celda_de[t] = static_cast<std::uint32_t>(static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) +
                                                 static_cast<std::size_t>(i));
        // Counting one slot ahead lets the running sum turn counts into starts: cells holding 2, 0
        // and 3 points give 0, 2, 2, 5, and cell c occupies inicio_[c] up to, but not including,
        // inicio_[c + 1].
        ++inicio_[celda_de[t] + 1];
    }
    std::partial_sum(inicio_.begin(), inicio_.end(), inicio_.begin());
    lista_.resize(validos);
    // A copy serves as write positions, since inicio_ must keep the starts for later queries. The
    // last entry is the total, not a cell, and is left out.
    std::vector<std::uint32_t> lleno(inicio_.begin(), inicio_.end() - 1);
    for (std::size_t t = 0; t < x_.size(); ++t)
        if (!std::isnan(x_[t])) lista_[lleno[celda_de[t]]++] = static_cast<std::uint32_t>(t);
}

// Builds a whole index for a single polyline; for several, build one and pass it to the other
// overload.
void Triangulos_Capa_Polilinea(std::int32_t i) { Triangulos_Capa_Polilinea(i, Indice_Triangulos()); }

void Triangulos_Capa_Polilinea(std::int32_t i, const Indice_Triangulos& indice) {
    const udt_Conexion* p = polilinea(i);
    if (!p) return;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t tope = tope_puntos();
    std::vector<double> xs, ys;
    const std::int32_t nv = std::min(p->nVer, p->Ver.UBound());
    xs.reserve(static_cast<std::size_t>(std::max(nv, 0)));
    ys.reserve(xs.capacity());
    for (std::int32_t k = 1; k <= nv; ++k) {
        const std::int32_t v = p->Ver[static_cast<std::size_t>(k)];
        if (v < 0 || v > tope) break;  // a vertex list beyond the points is cut short
        xs.push_back(P.X[static_cast<std::size_t>(v)]);
        ys.push_back(P.Y[static_cast<std::size_t>(v)]);
    }
    if (xs.size() < 3) return;
    auto& capas = Dibujo_Actual.Capa_Tri;
    try {
        const vlm::Poligono_Rejilla pol(xs.data(), ys.data(), xs.size());
        if (!pol.valido()) return;
        const auto [xmin, xmax] = std::minmax_element(xs.begin(), xs.end());
        const auto [ymin, ymax] = std::minmax_element(ys.begin(), ys.end());
        // The grid rounds to centimetres: a point just outside the box may
        // still count as on the outline.
        indice.en_caja(*xmin - 0.01, *ymin - 0.01, *xmax + 0.01, *ymax + 0.01, [&](std::int32_t t, double x, double y) {
            // Whatever layer the triangle already had is replaced, so the order of calls decides.
            // Triangles beyond the current size of Capa_Tri are ignored.
            if (t <= capas.UBound() && pol.Contiene(x, y)) capas[static_cast<std::size_t>(t)] = p->Capa;
        });
    } catch (...) {
        // Coordinates beyond the grid: this polyline colours nothing.
    }
}

void MDT_Tri_Capa_Calcula(std::int32_t& NumPolCerradas) {
    auto& D = Dibujo_Actual;
    const std::int32_t nt = D.Tr.NoTri;
    D.Capa_Tri.ReDim(std::max(nt, 0));
    for (auto& c : D.Capa_Tri) c = 0;
    if (nt < 0) return;
    Colores_MDT_Pol_Calcula();
    const std::int32_t tope = tope_puntos();
    std::vector<char> usado(static_cast<std::size_t>(std::max(tope, 0)) + 1, 0);
    const auto& T = D.Tr;
    for (std::int32_t t = 0; t <= nt; ++t) {
        bool malo = false;
        // A true result ends the scan altogether, while malo drops only this triangle; vertices of
        // dropped triangles are not marked.
        if (Triangulo_Comprueba(t, &malo)) break;
        if (malo) continue;
        const auto k = static_cast<std::size_t>(t);
        usado[static_cast<std::size_t>(T.V1[k])] = usado[static_cast<std::size_t>(T.V2[k])] =
            usado[static_cast<std::size_t>(T.V3[k])] = 1;
    }
    // Layer and vertex count are checked again because the list may be one left by an earlier
    // computation. One vertex in common with a triangle is enough.
    auto toca = [&](std::int32_t i) {
        const udt_Conexion* p = polilinea(i);
        if (!p || !capa_visible(p->Capa) || p->nVer <= 2) return false;
        for (std::int32_t k = 1; k <= p->nVer && k <= p->Ver.UBound(); ++k) {
            const std::int32_t v = p->Ver[static_cast<std::size_t>(k)];
            if (v >= 0 && v <= tope && usado[static_cast<std::size_t>(v)]) return true;
        }
        return false;
    };
    // Counts the whole list, including polylines that touch no triangle and stamp nothing.
    NumPolCerradas = static_cast<std::int32_t>(Pol_Orden_Area.size());
    const Indice_Triangulos indice;
    // A parcel of 500 containing one of 40 stamps first, then the small one overwrites its own
    // part. The index is built once for the whole loop.
    for (const std::int32_t k : Pol_Orden_Area)
        if (k <= D.Cn.NoPoli && toca(k)) Triangulos_Capa_Polilinea(k, indice);
}

}  // namespace vlm::render
