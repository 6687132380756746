/*
 * Treats a terrain profile as two parallel arrays, distance from origin and height, and reads
 * heights from it by linear interpolation. Interpolation relies on distances in ascending order
 * and does not check them, so a profile should first go through TF_DistaOrigen_estan_ordenadas or
 * Ordena_terreno_y_quita_repetidos.
 */
#include "libs/Vlm4_Geo/cgeo_Terreno1.h"

#include <vector>

#include "libs/Vlm4_Geo/burbuja.h"
#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Geo/vb.h"

using namespace vlm::geo;
using vb::En;

void cgeo_Terreno1::TR_Cotas_en_unTerreno_dando_DistOr(const VArray<double>& Xterr,
                                                       const VArray<double>& Yterr,
                                                       const VArray<double>& DistOr,
                                                       VArray<double>& Cotas) {
    const std::int32_t n = DistOr.UBound();
    if (n < 1) vb::Falla(err::FueraDeIntervalo);
    // Results are built apart and moved at the end, so Cotas may be one of the input arrays, and a
    // failure midway leaves it untouched.
    VArray<double> r;
    r.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        r[static_cast<std::size_t>(i)] =
            TF_Y_del_Terreno_dando_su_X(Xterr, Yterr, DistOr[static_cast<std::size_t>(i)]);
    }
    Cotas = std::move(r);
}

double cgeo_Terreno1::TF_Y_del_Terreno_dando_su_X(const VArray<double>& X,
                                                  const VArray<double>& Y, double X1) {
    const std::int32_t n = X.UBound();
    if (n < 2) return 0;
    const double v = X1;
    if (v == En(X, 1)) return En(Y, 1);
    // Exact hits on the ends are settled first. Where distances repeat, the end gives the last
    // point's height, while the loop below gives the first match.
    if (v == En(X, n)) return En(Y, n);
    // Outside the profile the nearest end segment is prolonged: with points (0, 100) and (10,
    // 120), X1 = -5 gives 90 and X1 = 15 gives 130.
    if (v < En(X, 1)) return TF_ProyeccVertical_de_X_en_1R(En(X, 1), En(Y, 1), En(X, 2), En(Y, 2), v);
    if (v > En(X, n)) {
        return TF_ProyeccVertical_de_X_en_1R(En(X, n - 1), En(Y, n - 1), En(X, n), En(Y, n), v);
    }
    for (std::int32_t i = 2; i <= n; ++i) {
        if (En(X, i) == v) return En(Y, i);
        // The first point beyond v closes the segment that contains it, which holds only if X
        // ascends.
        if (En(X, i) > v) {
            return TF_ProyeccVertical_de_X_en_1R(En(X, i - 1), En(Y, i - 1), En(X, i), En(Y, i), v);
        }
    }
    return 0;
}

double cgeo_Terreno1::TF_ProyeccVertical_de_X_en_1R(double Xt1, double Yt1, double Xt2,
                                                    double Yt2, double X1) {
    // A vertical segment has no single height at that X; the first point's is used, which also
    // avoids dividing by zero.
    if (Xt2 == Xt1) return Yt1;
    return vb::Chk(vb::Div((Yt2 - Yt1) * (X1 - Xt1), Xt2 - Xt1) + Yt1);
}

double cgeo_Terreno1::TF_Yminima_del_Terreno(const VArray<double>& Y) {
    double r = En(Y, 1);
    const std::int32_t n = Y.UBound();
    if (n < 2) return 0;
    for (std::int32_t i = 2; i <= n; ++i) {
        if (Y[static_cast<std::size_t>(i)] < r) r = Y[static_cast<std::size_t>(i)];
    }
    return r;
}

double cgeo_Terreno1::TF_Ymaxima_del_Terreno(const VArray<double>& Y) {
    double r = En(Y, 1);
    const std::int32_t n = Y.UBound();
    if (n < 2) return 0;
    for (std::int32_t i = 2; i <= n; ++i) {
        if (Y[static_cast<std::size_t>(i)] > r) r = Y[static_cast<std::size_t>(i)];
    }
    return r;
}

bool cgeo_Terreno1::TF_DistaOrigen_estan_ordenadas(const VArray<double>& DistO) {
    for (std::int32_t i = 2; i <= DistO.UBound(); ++i) {
        // Equal neighbours are accepted, so vertical steps pass. 0, 5, 5, 3 fails at the fourth
        // element, and the check stops there with one message.
        if (DistO[static_cast<std::size_t>(i)] < DistO[static_cast<std::size_t>(i - 1)]) {
            MsgBox("ERROR: Las Distancia a origen no estan ordenadas.\r\n"
                   "      Hay distacias parciales negativas.\r\n"
                   "                  ¡¡Corigelas!!",
                   estilo::Critico);
            return false;
        }
    }
    return true;
}

void cgeo_Terreno1::Ordena_terreno_y_quita_repetidos(std::int32_t& Ptos, VArray<double>& DistO,
                                                     VArray<double>& Z) {
    const std::int32_t p = Ptos;
    if (p <= 0) vb::Falla(err::FueraDeIntervalo);
    if (p <= 1) return;
    (void)En(DistO, p);
    (void)En(Z, p);
    // Sorting comes first because the loop below compares each point only with the last one kept.
    const auto orden = detail::Orden_Burbuja(
        p, [&](std::int32_t i) { return DistO[static_cast<std::size_t>(i)]; });
    std::vector<double> d, z;
    d.reserve(static_cast<std::size_t>(p));
    z.reserve(static_cast<std::size_t>(p));
    for (std::int32_t k : orden) {
        const double dk = DistO[static_cast<std::size_t>(k)], zk = Z[static_cast<std::size_t>(k)];
        // A point is dropped only when distance and height both match exactly, so vertical steps
        // survive. (10, 5), (0, 1), (10, 5) becomes (0, 1), (10, 5) and Ptos 2.
        if (d.empty() || dk != d.back() || zk != z.back()) {
            d.push_back(dk);
            z.push_back(zk);
        }
    }
    const auto k = static_cast<std::int32_t>(d.size());
    Ptos = k;
    // Shrinking is harmless here, since the kept values already sit in d and z, which count from 0
    // while the arrays count from 1.
    DistO.ReDimPreserve(k);
    Z.ReDimPreserve(k);
    for (std::int32_t i = 1; i <= k; ++i) {
        DistO[static_cast<std::size_t>(i)] = d[static_cast<std::size_t>(i - 1)];
        Z[static_cast<std::size_t>(i)] = z[static_cast<std::size_t>(i - 1)];
    }
}
