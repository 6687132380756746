/*
 * Sizes the curves at the corners of a polyline and writes them into the codes of its points.
 * Clo_Convierte_Propone measures the corners and reads their codes into a proposal;
 * Acuerdos_Tamanos turns that and a choice into one radius and length per corner;
 * Clo_Convierte_Aplica calls it and stores the results. The proposal holds point indices into the
 * current drawing, so it must be applied while those indices still stand for the same points.
 */
#include "app/roads/alineacion/acuerdos.h"

#include <algorithm>
#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/roads/alineacion/eje.h"
#include "app/roads/alineacion/parametros_obra.h"

namespace vlm::roads {

namespace {

// The corner at V between the legs to A and to B, 0..200 grads.
double angulo_esquina(double Ax, double Ay, double Vx, double Vy, double Bx, double By) {
    // Adding 800 keeps the fmod argument positive. Azimuths 50 and 350 give 1100, then 300, folded
    // to 100; swapped they give 500, then 100.
    double a1 = 0, a2 = 0, d = 0;
    Acimut_y_Distancia(Vx, Vy, Ax, Ay, a1, d);
    Acimut_y_Distancia(Vx, Vy, Bx, By, a2, d);
    double g = std::fmod(a2 - a1 + 800.0, 400.0);
    return g > 200 ? 400 - g : g;
}

// Both radii grow with the leg and the corner. With A = 50 and a right-angled corner (theta 0.785)
// this gives about 34.95 and the circular one 44.94.
double recta_clotoide(const Vertice_Acuerdo& v) { return v.A * 0.7 * std::atan(v.theta) * 1.5; }
double recta_circular(const Vertice_Acuerdo& v) { return v.A * 0.9 * std::atan(v.theta) * 1.5; }

}  // namespace

Propuesta_Acuerdos Clo_Convierte_Propone(std::int32_t pol) {
    Propuesta_Acuerdos p;
    const auto& c = Dibujo_Actual.Cn;
    const auto& P = Dibujo_Actual.Pt;
    auto& o = Obra_Actual();
    Clo_Propiedades_Taludes(o);
    auto& s = p.s;
    s.Intervalo = std::max(o.P.Intervalo, 20.0);
    s.Altura = o.P.Altura;
    s.Desplazada_Izq = o.P.Desplazada_Izq;
    s.Desplazada_Dcha = o.P.Desplazada_Dcha;
    s.HRec = 10 * Dibujo_Actual.Zm.EE;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return p;
    const auto& r = c.Cn[static_cast<std::size_t>(pol)];
    const std::int32_t n = std::min(r.nVer, r.Ver.UBound());
    if (n < 2) return p;
    std::vector<std::int32_t> V;
    for (std::int32_t k = 1; k <= n; ++k) V.push_back(r.Ver[static_cast<std::size_t>(k)]);
    // A closed polyline repeats its first point at the end; adding the second makes the closing
    // point an interior vertex too. Points 1, 2, 3, 1 become 1, 2, 3, 1, 2, with corners at 2, 3
    // and 1.
    if (n >= 3 && V.front() == V.back()) V.push_back(V[1]);
    const std::size_t m = V.size();
    auto X = [&](std::size_t k) { return P.X[static_cast<std::size_t>(V[k - 1])]; };
    auto Y = [&](std::size_t k) { return P.Y[static_cast<std::size_t>(V[k - 1])]; };
    double R = 100000, RC = 100000, Lmin = 100000;
    for (std::size_t k = 2; k + 1 <= m; ++k) {
        Vertice_Acuerdo a;
        a.punto = V[k - 1];
        const double s1 = Distancia_2P(X(k - 1), Y(k - 1), X(k), Y(k)), s2 = Distancia_2P(X(k), Y(k), X(k + 1), Y(k + 1));
        a.A = std::min(s1, s2) / 2;
        a.theta = angulo_esquina(X(k - 1), Y(k - 1), X(k), Y(k), X(k + 1), Y(k + 1)) / 2 * (kDosPi / 400);
        // R, Lmin and RC are running minimums, because a single size offered for the whole
        // polyline has to suit its tightest corner.
        R = std::min(R, recta_clotoide(a));
        double T = std::tan(a.theta) > 0 ? R / std::tan(a.theta) : 0;
        if (T < 0.01) R = 0;
        T = std::min(T, a.A * 0.7);
        if (T < 0.01) T = 0;
        Lmin = std::min(Lmin, T);
        RC = std::min(RC, recta_circular(a));
        const auto q = static_cast<std::size_t>(a.punto);
        Vertice_Valores(q <= static_cast<std::size_t>(P.Codigo.UBound()) ? P.Codigo[q] : "", a.R_propio, a.L_propio);
        p.v.push_back(a);
    }
    s.Rad1 = R, s.Longitud1 = Lmin, s.RadC = RC;
    // The codes already there preset the dialog.
    double radio = 0, largo = 0;
    bool radios_distintos = false, largos_distintos = false;
    // Compares each value with the one before it; the flag, once set, stays. Radii 100, 100, 120
    // set it at the third.
    auto sigue = [](double& seguido, double v, bool& distintos) {
        if (seguido > 0 && v > 0 && seguido != v) distintos = true;
        seguido = v;
    };
    for (const auto& a : p.v) {
        if (a.L_propio > 0.01 && a.R_propio > 0.01) {
            sigue(radio, a.R_propio, radios_distintos);
            sigue(largo, a.L_propio, largos_distintos);
        } else if (a.R_propio > 0.1) {
            sigue(radio, a.R_propio, radios_distintos);
        }
    }
    s.Tipo1 = 0;
    if (radio > 0) {
        // Differing radii become -1, so that each vertex keeps its own.
        s.RadC = radios_distintos ? -1 : radio;
        s.Tipo1 = 1;
        if (largo > 0) {
            if (largos_distintos) s.Rad1 = s.Longitud1 = -1;
            else s.Longitud1 = largo, s.Rad1 = radio;
            s.Tipo1 = 3;
        }
    }
    s.Opciones1 = 0;
    if (m == 2) s.Tipo1 = 2;
    return p;
}

std::vector<std::pair<double, double>> Acuerdos_Tamanos(const Propuesta_Acuerdos& p, const Seleccion_Acuerdos& s) {
    std::vector<std::pair<double, double>> r;
    for (const auto& a : p.v) {
        double R = 0, L = 0;
        const double t = std::tan(a.theta);
        // Recommended sizes come from each corner alone, not from the minimums in the proposal.
        // For A = 50 and a right angle, R and L are both about 34.95, just under the length limit
        // of 35. Kind 2 matches no branch and leaves 0, 0.
        if (s.Tipo1 == 0 && s.Opciones1 == 0) {
            R = recta_clotoide(a);
            L = t > 0 ? R / t : 0;
            if (L < 0.01) R = 0;
            L = std::clamp(L, 0.0, a.A * 0.7);
        } else if (s.Tipo1 == 0) {
            R = s.Rad1 == -1 ? a.R_propio : s.Rad1;
            L = s.Longitud1 == -1 ? a.L_propio : s.Longitud1;
        } else if (s.Tipo1 == 1) {
            R = s.Opciones1 == 0 ? recta_circular(a) : s.RadC == -1 ? a.R_propio : s.RadC;
        }
        // A corner that doubles back takes no curve.
        if (!(t > 0)) R = 0;
        if (R < 0.01) R = 0;
        // A length never stands without a radius.
        if (L < 0.01 || R == 0) L = 0;
        r.push_back({R, L});
    }
    return r;
}

void Clo_Convierte_Aplica(std::int32_t pol, const Propuesta_Acuerdos& p, const Seleccion_Acuerdos& s) {
    auto& c = Dibujo_Actual.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return;
    auto& P = Dibujo_Actual.Pt;
    // Sizes pair with p.v by position.
    const auto tam = Acuerdos_Tamanos(p, s);
    for (std::size_t k = 0; k < p.v.size(); ++k) {
        const auto q = static_cast<std::size_t>(p.v[k].punto);
        if (q > static_cast<std::size_t>(P.Codigo.UBound())) continue;
        auto [R, L] = tam[k];
        if (!(R > 0.1 || L > 0.1)) R = L = 0;
        // Zero sizes remove the curve words already in the code.
        P.Codigo[q] = Vertice_Codigo_Con(P.Codigo[q], R, L);
    }
    auto& o = Obra_Actual();
    // An interval below the minimum, like a height of 0 below, leaves the stored value in place.
    o.P.Intervalo = s.Intervalo >= kIntervalo_Minimo ? s.Intervalo : o.P.Intervalo;
    o.P.Altura = s.Altura > 0 ? s.Altura : o.P.Altura;
    o.P.Altura_Esp = o.P.Altura;
    o.P.Desplazada_Izq = s.Desplazada_Izq;
    o.P.Desplazada_Dcha = s.Desplazada_Dcha;
    Clo_Datos_Guarda(o.P);
    // Element 0 holds the polyline's type, not a vertex. Types strictly between -3099 and -3000
    // stay, such as -3050; others become -3200.
    auto& t = c.Cn[static_cast<std::size_t>(pol)].Ver[0];
    if (t <= -3099 || t >= -3000) t = -3200;
}

}  // namespace vlm::roads
