/*
 * Walks the vertex list adding up segment lengths and notes for a section its segment, the
 * distance at that segment's end and the azimuth. Geometria_Seccion can then place the section
 * without walking again, provided it gets the same list. Nothing is kept between calls.
 */
#include "app/commands/transversales/recorrido_eje.h"

#include <algorithm>
#include <cmath>

#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"

namespace vlm::transversales {

namespace {

void tramo(const std::vector<Punto_Eje>& P, std::size_t i, double& az, double& l) {
    Distancia_Acimut_2P(P[i - 1].X, P[i - 1].Y, P[i].X, P[i].Y, az, l);
}

}  // namespace

std::vector<Seccion_Eje> Secciones_Eje(const std::vector<Punto_Eje>& P, double paso, bool extras) {
    std::vector<Seccion_Eje> r;
    // Written as !(paso > 0) so that NaN is refused too; an infinite spacing is caught separately.
    if (P.size() < 2 || !(paso > 0) || !std::isfinite(paso)) return r;
    // `s` starts one step before the axis, which puts the first section at 0. With an axis of 25
    // and a spacing of 10 the loop gives 0, 10 and 20; then 5 is left, `d` shrinks to 5 and the
    // last section falls at 25.
    double d = paso, s = -paso, L = 0;
    bool hay = false;  // a section was made; `ultima` is its distance
    double ultima = 0;
    const std::size_t n = P.size();
    for (std::size_t i = 1; i < n; ++i) {
        double az = 0, l = 0;
        tramo(P, i, az, l);
        L += l;
        const bool ultimo = i + 1 == n;
        while (s + d <= L) {
            s += d;
            r.push_back({s, i, L, az, false});
            hay = true;
            ultima = s;
            // The end of the axis gets the last section, unless only a
            // rounding remainder is left.
            if (ultimo && s + d > L && L - s > kMismaDistancia) d = L - s;
        }
        if (extras && P[i].arroba && !(hay && std::abs(ultima - L) < kMismaDistancia)) {
            r.push_back({L, i, L, az, true});
            hay = true;
            ultima = L;
        }
    }
    return r;
}

std::string Nombre_Seccion(double pk) {
    std::int16_t ancho = 0;
    return "PK " + vlm::Trim(PK_a_Texto(pk, ancho));
}

bool Situa_en_Eje(const std::vector<Punto_Eje>& P, double t, Seccion_Eje& s) {
    if (P.size() < 2 || !(t >= 0)) return false;
    double L = 0;
    for (std::size_t i = 1; i < P.size(); ++i) {
        double az = 0, l = 0;
        tramo(P, i, az, l);
        L += l;
        // Repeated vertices give a segment without direction, so it is passed over. The small
        // slack keeps a t equal to the axis length from being lost to rounding.
        if (l > 0 && t <= L + 1e-9) {
            s = {t, i, L, az, false};
            return true;
        }
    }
    return false;
}

Linea_Seccion Geometria_Seccion(const std::vector<Punto_Eje>& P, const Seccion_Eje& s, double Izq, double Dch) {
    Linea_Seccion g;
    const Punto_Eje& fin = P.at(s.seg);
    // From the segment's end vertex, backwards to distance t.
    Polar_a_XY(fin.X, fin.Y, s.az, s.t - s.L, g.Xe, g.Ye);
    // Adding 100 grads points to the right, so the negative distance goes left; the next line
    // mirrors this.
    Polar_a_XY(g.Xe, g.Ye, s.az + 100, -Izq, g.X1, g.Y1);
    Polar_a_XY(g.Xe, g.Ye, s.az - 100, -Dch, g.X2, g.Y2);
    return g;
}

double Longitud_Eje(const std::vector<Punto_Eje>& P) {
    double L = 0;
    for (std::size_t i = 1; i < P.size(); ++i) L += std::hypot(P[i].X - P[i - 1].X, P[i].Y - P[i - 1].Y);
    return L;
}

double Distancia_Proyectada(const std::vector<Punto_Eje>& P, std::int32_t k, double x, double y) {
    if (k < 1 || static_cast<std::size_t>(k) >= P.size()) return -1;
    double L = 0;
    for (std::size_t i = 1; i < static_cast<std::size_t>(k); ++i)
        L += std::hypot(P[i].X - P[i - 1].X, P[i].Y - P[i - 1].Y);
    const Punto_Eje& a = P[static_cast<std::size_t>(k) - 1];
    const Punto_Eje& b = P[static_cast<std::size_t>(k)];
    const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return L;
    // After 30 of earlier segments, a foot 4 along this one gives 34; before its start it gives
    // 30.
    const double u = std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / l2, 0.0, 1.0);
    return L + u * std::sqrt(l2);
}

}  // namespace vlm::transversales
