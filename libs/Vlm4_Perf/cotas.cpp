// Heights on the held terrain model: the containing triangle, the height at a
// point, in a triangle and on a 3D segment, the plan intersection of two
// lines, the model's edge list and the ordered, de-duplicated samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"
#include "libs/Vlm4_Perf/muestras.h"
#include "platform/progress/progreso.h"

using vlm::perf::detail::en;
using vlm::perf::detail::junto;

void c_Perfil1::Triangulo_de_Punto(double X0, double Y0, double& Zv, std::int32_t& Indice) {
    Indice = -1;
    // A model of one triangle has NoTri 0: only a negative NoTri means none.
    if (NoTri < 0) return;
    namespace pred = vlm::geo::pred;
    const auto cerca = triangulos_indice().Cerca_Punto(X0, Y0);
    // First the triangle that holds the point by the exact orientation (its
    // sides included), or one of whose corners it stands on: a point a few
    // millimetres from a side belongs to the triangle on its own side.
    for (std::int32_t k : cerca) {
        if (k > NoTri) break;
        const std::int32_t a = en(V1, k), b = en(V2, k), c = en(V3, k);
        const double xa = en(X, a), ya = en(Y, a), xb = en(X, b), yb = en(Y, b), xc = en(X, c), yc = en(Y, c);
        if (junto(xa, ya, X0, Y0)) {
            Indice = k;
            Zv = en(z, a);
            return;
        }
        if (junto(xb, yb, X0, Y0)) {
            Indice = k;
            Zv = en(z, b);
            return;
        }
        if (junto(xc, yc, X0, Y0)) {
            Indice = k;
            Zv = en(z, c);
            return;
        }
        const int giro = pred::orient2d(xa, ya, xb, yb, xc, yc);
        if (giro == 0) continue;
        const int o1 = pred::orient2d(xa, ya, xb, yb, X0, Y0), o2 = pred::orient2d(xb, yb, xc, yc, X0, Y0),
                  o3 = pred::orient2d(xc, yc, xa, ya, X0, Y0);
        if (o1 * giro >= 0 && o2 * giro >= 0 && o3 * giro >= 0) {
            Indice = k;
            return;
        }
    }
    // Outside every triangle: within 5 mm of a side still counts (the
    // model's outline as drawn).
    cgeo_Algorismos1 alg;
    for (std::int32_t k : cerca) {
        if (k > NoTri) break;
        const std::int32_t a = en(V1, k), b = en(V2, k), c = en(V3, k);
        const double xa = en(X, a), ya = en(Y, a), xb = en(X, b), yb = en(Y, b), xc = en(X, c), yc = en(Y, c);
        // Only within the triangle's X and Y range.
        const double px = X0 - xa, py = Y0 - ya;
        const double bx = xb - xa, by = yb - ya, cx = xc - xa, cy = yc - ya;
        if (px > 0 && px > bx && px > cx) continue;
        if (px < 0 && px < bx && px < cx) continue;
        if (py > 0 && py > by && py > cy) continue;
        if (py < 0 && py < by && py < cy) continue;
        if (alg.Toca_Punto_Recta_SN(X0, Y0, xa, ya, xb, yb, 0.005) ||
            alg.Toca_Punto_Recta_SN(X0, Y0, xa, ya, xc, yc, 0.005) ||
            alg.Toca_Punto_Recta_SN(X0, Y0, xb, yb, xc, yc, 0.005)) {
            Indice = k;
            return;
        }
    }
}

double c_Perfil1::Cota_en_Punto_MDT(double X0, double Y0, bool& Vertice, bool Modo) {
    Vertice = false;
    double Zv = 0;
    std::int32_t k = -1;
    Triangulo_de_Punto(X0, Y0, Zv, k);
    if (k < 0) return kSinTerreno;
    if (!Modo && Zv != 0) {
        Vertice = true;
        return Zv;
    }
    const std::int32_t a = en(V1, k), b = en(V2, k), c = en(V3, k);
    return Triangulo_Cota_1p_interior(en(X, a), en(Y, a), en(z, a), en(X, b), en(Y, b), en(z, b), en(X, c), en(Y, c),
                                      en(z, c), X0, Y0);
}

double c_Perfil1::Triangulo_Cota_1p_interior(double Vx1, double Vy1, double Vz1, double Vx2, double Vy2, double Vz2,
                                             double Vx3, double Vy3, double Vz3, double Px, double Py) {
    if (junto(Vx1, Vy1, Px, Py)) return Vz1;
    if (junto(Vx2, Vy2, Px, Py)) return Vz2;
    if (junto(Vx3, Vy3, Px, Py)) return Vz3;
    // The triangle's plane, on coordinates relative to its first corner: the
    // same height inside, and a point just outside (within the outline's
    // 5 mm) continues the plane instead of mirroring it.
    const double ux = Vx2 - Vx1, uy = Vy2 - Vy1, vx = Vx3 - Vx1, vy = Vy3 - Vy1;
    const double det = ux * vy - uy * vx;
    if (det == 0) {
        double xi = 0, yi = 0;
        if (!Intersec_XY_2lineas(Vx1, Vy1, Px, Py, Vx2, Vy2, Vx3, Vy3, xi, yi)) return 0;
        const double zi = Cota_en_Segmento(Vx2, Vy2, Vz2, Vx3, Vy3, Vz3, xi, yi);
        return Cota_en_Segmento(Vx1, Vy1, Vz1, xi, yi, zi, Px, Py);
    }
    const double px = Px - Vx1, py = Py - Vy1;
    const double s = (px * vy - py * vx) / det, t = (ux * py - uy * px) / det;
    return Vz1 + s * (Vz2 - Vz1) + t * (Vz3 - Vz1);
}

double c_Perfil1::Cota_en_Segmento(double Xa, double Ya, double Za, double Xb, double Yb, double Zb, double Px,
                                   double Py) {
    if (junto(Xa, Ya, Px, Py)) return Za;
    if (junto(Xb, Yb, Px, Py)) return Zb;
    const double dAB = vlm::perf::detail::dist(Xa, Ya, Xb, Yb);
    const double dBP = vlm::perf::detail::dist(Xb, Yb, Px, Py);
    if (dAB >= 0.0001) return Zb - dBP * (Zb - Za) / dAB;
    return Zb;
}

bool c_Perfil1::Intersec_XY_2lineas(double X1, double Y1, double X2, double Y2, double x3, double y3, double X4,
                                    double Y4, double& Xi, double& Yi) {
    if (X1 == X2 && Y1 == Y2) {
        Xi = X1;
        Yi = Y1;
        return false;
    }
    if (X1 != X2 && x3 != X4) {
        const double m1 = (Y2 - Y1) / (X2 - X1), m2 = (Y4 - y3) / (X4 - x3);
        if (m1 == m2) return false;
        const double b1 = Y1 - X1 * m1, b2 = y3 - x3 * m2;
        Xi = (b2 - b1) / (m1 - m2);
        Yi = b1 + m1 * Xi;
        return true;
    }
    if (X1 != X2) {
        Xi = x3;
        Yi = Y1 + (Y2 - Y1) * (x3 - X1) / (X2 - X1);
        return true;
    }
    if (x3 == X4) return false;
    Xi = X1;
    Yi = y3 + (Y4 - y3) * (X1 - x3) / (X4 - x3);
    return true;
}

namespace {

// The text order of the edge keys "a,b" (',' sorts before the digits, so a
// key whose first number is a prefix of another's comes first), compared on
// the numbers: each non-negative number becomes its digits read as a
// fraction, with its length to break the prefix ties.
struct Clave_Texto {
    std::uint64_t a = 0, b = 0;
    bool operator<(const Clave_Texto& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Clave_Texto& o) const = default;
};

std::uint64_t orden_texto(std::int64_t v) {
    std::uint64_t u = static_cast<std::uint64_t>(v);
    int largo = 1;
    std::uint64_t p = 10;
    while (p <= u && largo < 19) {
        p *= 10;
        ++largo;
    }
    std::uint64_t escala = 1;
    for (int i = largo; i < 10; ++i) escala *= 10;
    return (u * escala) * 16 + static_cast<std::uint64_t>(largo);
}

}  // namespace

void c_Perfil1::Rectas_Mdt() {
    try {
        Rt = 0;
        const std::int32_t q = Progreso_Inicia_intervalo(NoTri, 100);
        struct Lado {
            std::int32_t p, s;
        };
        std::vector<Lado> lados;
        lados.reserve(static_cast<std::size_t>(std::max(NoTri + 1, 0)) * 3);
        bool negativos = false;
        for (std::int32_t i = 0; i <= NoTri; ++i) {
            tick(i, q, false);
            const std::int32_t v[3] = {en(V1, i), en(V2, i), en(V3, i)};
            for (int k = 0; k < 3; ++k) {
                std::int32_t a = v[k], b = v[(k + 1) % 3];
                if (en(X, b) < en(X, a)) std::swap(a, b);
                if (a < 0 || b < 0) negativos = true;
                lados.push_back({a, b});
            }
        }
        if (!negativos) {
            std::vector<std::pair<Clave_Texto, std::size_t>> claves(lados.size());
            for (std::size_t i = 0; i < lados.size(); ++i)
                claves[i] = {{orden_texto(lados[i].p), orden_texto(lados[i].s)}, i};
            std::sort(claves.begin(), claves.end());
            std::vector<Lado> ordenados;
            ordenados.reserve(lados.size());
            for (std::size_t i = 0; i < claves.size(); ++i)
                if (i == 0 || !(claves[i].first == claves[i - 1].first)) ordenados.push_back(lados[claves[i].second]);
            lados.swap(ordenados);
        } else {
            // Emptied slots can name negative points: the keys as texts.
            std::vector<std::string> t(lados.size());
            for (std::size_t i = 0; i < lados.size(); ++i)
                t[i] = std::to_string(lados[i].p) + "," + std::to_string(lados[i].s);
            std::vector<std::size_t> o(lados.size());
            for (std::size_t i = 0; i < o.size(); ++i) o[i] = i;
            std::sort(o.begin(), o.end(), [&](std::size_t x, std::size_t y) { return t[x] < t[y]; });
            std::vector<Lado> ordenados;
            for (std::size_t i = 0; i < o.size(); ++i)
                if (i == 0 || t[o[i]] != t[o[i - 1]]) ordenados.push_back(lados[o[i]]);
            lados.swap(ordenados);
        }
        const auto n = static_cast<std::int32_t>(lados.size());
        const std::int32_t q2 = Progreso_Inicia_intervalo(n, 100);
        R1.ReDim(n);
        R2.ReDim(n);
        for (std::int32_t k = 1; k <= n; ++k) {
            tick(k, q2, false);
            R1[static_cast<std::size_t>(k)] = lados[static_cast<std::size_t>(k - 1)].p;
            R2[static_cast<std::size_t>(k)] = lados[static_cast<std::size_t>(k - 1)].s;
        }
        Rt = n;
        if (Progreso) Progreso->set_Value(Progreso->max());
        indice_aristas_.Vacia();
    } catch (...) {
        indice_aristas_.Vacia();
        vlm::perf::detail::informa("*Rectas_Mdt : Error nº ");
    }
}

void c_Perfil1::Ordena_terreno_e_Inf_y_quita_repetidos(std::int32_t& Ptos, VArray<double>& DistO, VArray<double>& Z,
                                                       VArray<std::string>& Cd) {
    try {
        if (Ptos <= 1) return;
        if (DistO.UBound() < Ptos || Z.UBound() < Ptos) vlm::perf::detail::fuera_de_intervalo();
        if (Cd.UBound() < Ptos) Cd.ReDimPreserve(Ptos);
        vlm::perf::Ordena_Muestras(Ptos, DistO, Z, &Cd, 0.001);
    } catch (...) {
    }
}

void c_Perfil1::Ordena_terreno_y_quita_repetidos(std::int32_t& Ptos, VArray<double>& DistO, VArray<double>& Z,
                                                 bool Repetidos) {
    if (Ptos < 2) return;
    if (DistO.UBound() < Ptos || Z.UBound() < Ptos) vlm::perf::detail::fuera_de_intervalo();
    vlm::perf::Ordena_Muestras(Ptos, DistO, Z, nullptr, 0.001, Repetidos);
}

void c_Perfil1::Cambia(double& Val1, double& val2) { std::swap(Val1, val2); }
void c_Perfil1::CambiaS(std::string& Val1, std::string& val2) { std::swap(Val1, val2); }
