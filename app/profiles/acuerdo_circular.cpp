/*
 * Rounds the corners of a polyline with circular arcs and draws the result as a new plan axis.
 * Radio_por_Defecto and Curva_en_Vertice only compute from three points;
 * Acuerdo_Circular_Automatico reads the current drawing, lets the table settle radii and interval,
 * and then writes points, codes, names and layers. Nothing is written until the table accepts, and
 * the vertex list is read again once old axes are gone. New points are appended in travel order,
 * so the final polyline can be built from a run of consecutive indices.
 */
#include "app/profiles/acuerdo_circular.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/borrar.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "common/errores.h"
#include "common/texto.h"

namespace vlm::perfiles {

namespace {

constexpr double k = kGradARad;
// Bounds the memory a very small interval can ask for. When the cap is hit the sampling stops
// short, and the last chord runs from there straight to the tangent point that the caller adds.
constexpr std::size_t kMaxPuntosArco = 5000;

// Both azimuths are taken from V outwards, so their difference is the angle between the straights.
// It is folded into 0 to 200 grads: azimuths 350 and 30 differ by 320, which becomes 80.
double angulo_en(double X1, double Y1, double XV, double YV, double X3, double Y3, double& az1, double& az2,
                 double& L1, double& L2) {
    Distancia_Acimut_2P(XV, YV, X1, Y1, az1, L1);
    Distancia_Acimut_2P(XV, YV, X3, Y3, az2, L2);
    double alfa = std::fabs(az1 - az2);
    if (alfa > 200) alfa = 400 - alfa;
    return alfa;
}

}  // namespace

// Inverts T = R / tan(alfa / 2) for a tangent of 0.99 times half the shorter straight. With
// straights of 100 and 60 at 100 grads, T is 29.7 and so is R. Taking half of each straight leaves
// room for the curve at its other end, so two default curves in a row do not overlap.
double Radio_por_Defecto(double X1, double Y1, double XV, double YV, double X3, double Y3) {
    double az1, az2, L1, L2;
    const double alfa = angulo_en(X1, Y1, XV, YV, X3, Y3, az1, az2, L1, L2);
    const double R0 = std::min(L1 / 2, L2 / 2) * std::tan(alfa / 2 * k) * 0.99;
    // Straights in line fit no curve: the tangent of the right angle, with
    // the program's pi, is a huge negative number that the table would show
    // as a radius. The default there is the radius of no curve, 0.
    return R0 > 0 && std::isfinite(R0) ? R0 : 0;
}

// With R = 100 and a right angle at V, T is 100, E is 41.42 and Desarrollo is 157.08. Callers must
// test Arco before using tangent points or centre: those stay 0 when R is not positive or when V
// coincides with a neighbour.
Curva_Circular Curva_en_Vertice(double X1, double Y1, double XV, double YV, double X3, double Y3, double R,
                                double s) {
    Curva_Circular c;
    double az1, az2, L1, L2;
    c.Alfa = angulo_en(X1, Y1, XV, YV, X3, Y3, az1, az2, L1, L2);
    c.Delta = 200 - c.Alfa;
    // The geometry itself in true radians, from the straights' unit vectors:
    // the grads' rounded factor would tilt the arc at its tangent points by
    // some 1e-9 rad per quadrant.
    if (L1 == 0 || L2 == 0) return c;
    // Both unit vectors leave V, u1 back towards P1 and u2 on towards P3, so the direction of
    // arrival is -u1.
    const double u1x = (X1 - XV) / L1, u1y = (Y1 - YV) / L1, u2x = (X3 - XV) / L2, u2y = (Y3 - YV) / L2;
    // atan2 of cross and dot product gives 0 to pi and stays accurate near both ends, where an arc
    // cosine would lose digits.
    const double alfa = std::atan2(std::fabs(u1x * u2y - u1y * u2x), u1x * u2x + u1y * u2y);
    const double t = std::tan(alfa / 2);
    // A path that turns back on itself has alfa 0, and the division would give an infinite
    // tangent.
    c.T = t == 0 ? 0 : R / t;
    c.E = std::sqrt(c.T * c.T + R * R) - R;
    c.Desarrollo = R > 0 ? R * (M_PI - alfa) : 0;
    if (R <= 0) return c;
    c.Arco = true;
    c.XTE = XV + c.T * u1x;
    c.YTE = YV + c.T * u1y;
    c.XTS = XV + c.T * u2x;
    c.YTS = YV + c.T * u2y;
    // Travelling P1 -> V -> P3, a turn to the left sweeps counter-clockwise
    // (azimuths falling), to the right clockwise: the arc bulges towards V.
    const double giro = (-u1x) * u2y - (-u1y) * u2x;
    // From (0,0) through (10,0) to (10,10) giro is +1, a left turn, so Signo is -1.
    c.Signo = giro > 0 ? -1 : 1;
    double bx = u1x + u2x, by = u1y + u2y;
    const double b = std::hypot(bx, by);
    if (b == 0) {  // straights in line: the centre square to the travel
        bx = c.Signo * u1y;
        by = -c.Signo * u1x;
    } else {
        bx /= b;
        by /= b;
    }
    // E is the gap from V to the arc along the bisector, so the centre lies R + E from V.
    c.XC = XV + (R + c.E) * bx;
    c.YC = YV + (R + c.E) * by;
    if (s <= 0) s = 2;
    // With R = 100, s = 2 and a right angle the step is 0.02 rad and the sweep 1.5708, which gives
    // 79 points, the last at 1.56 rad.
    const double delta = s / R, barrido = M_PI - alfa;
    // The arguments are (dx, dy), so this is an azimuth from north; that is why X takes the sine
    // and Y the cosine below.
    const double aTE = std::atan2(c.XTE - c.XC, c.YTE - c.YC);
    for (std::size_t i = 0; i < kMaxPuntosArco; ++i) {
        const double a = aTE + c.Signo * delta * static_cast<double>(i);
        c.X.push_back(c.XC + R * std::sin(a));
        c.Y.push_back(c.YC + R * std::cos(a));
        // The next step is tested after the current point is stored, so TE is present even when
        // the interval is longer than the arc.
        if (static_cast<double>(i + 1) * delta > barrido) break;
    }
    return c;
}

}  // namespace vlm::perfiles

// The work runs in stages: check and copy the vertices, propose radii, ask the table, remove old
// axes, relabel the picked polyline, then create the new points and join them. p is passed by
// reference because deleting an earlier polyline shifts its index.
void Acuerdo_Circular_Automatico(std::int32_t& p, const vlm::perfiles::Tabla_Alineaciones& tabla) {
    using namespace vlm::perfiles;
    vlm::Atrapa("Acuerdo Circular Automatico - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto fuera = [] { throw vlm::VbError(9, "Subscript out of range"); };
        // The vertex list, vertex 2 again after the closing one of a closed alignment.
        bool cerrado = false;
        // Checks each index before using it and returns a copy whose slot 0 is kept, so v[i] is
        // vertex i. It also sets cerrado.
        auto lista = [&] {
            if (p < 1 || p > d.Cn.NoPoli || p > d.Cn.Cn.UBound()) fuera();
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
            if (c.nVer < 1 || c.nVer > c.Ver.UBound()) fuera();
            std::vector<std::int32_t> v(c.Ver.begin(), c.Ver.begin() + 1 + c.nVer);
            for (std::size_t i = 1; i < v.size(); ++i)
                if (v[i] < 1 || v[i] > d.Pt.nPtos) fuera();
            const std::int32_t a = v[1], b = v.back();
            // An alignment is closed when its ends are one point or two points with exactly equal
            // coordinates; ends that nearly meet count as open.
            cerrado = c.nVer >= 3 && (a == b || (d.Pt.X[static_cast<std::size_t>(a)] == d.Pt.X[static_cast<std::size_t>(b)] &&
                                                 d.Pt.Y[static_cast<std::size_t>(a)] == d.Pt.Y[static_cast<std::size_t>(b)]));
            // The extra entry gives the closing vertex its own curve. Vertices A, B, C, A become
            // A, B, C, A, B, and the triples are then centred on B, C and A.
            if (cerrado) v.push_back(v[2]);
            return v;
        };
        auto X = [&](std::int32_t q) { return d.Pt.X[static_cast<std::size_t>(q)]; };
        auto Y = [&](std::int32_t q) { return d.Pt.Y[static_cast<std::size_t>(q)]; };
        std::vector<std::int32_t> v = lista();
        const std::int32_t n = d.Cn.Cn[static_cast<std::size_t>(p)].nVer;
        // m equals n on an open alignment and n + 1 on a closed one; loops over curves run to m,
        // loops over real vertices to n.
        const auto m = static_cast<std::int32_t>(v.size()) - 1;
        std::vector<double> VX(static_cast<std::size_t>(n) + 2, 0.0), VY(VX), Ang(VX), Rad(VX);
        for (std::int32_t i = 1; i <= n; ++i) {
            VX[static_cast<std::size_t>(i)] = X(v[static_cast<std::size_t>(i)]);
            VY[static_cast<std::size_t>(i)] = Y(v[static_cast<std::size_t>(i)]);
        }
        if (cerrado) {
            VX[static_cast<std::size_t>(n) + 1] = VX[1];
            VY[static_cast<std::size_t>(n) + 1] = VY[1];
        }
        // h is the third point of each triple, so the curve vertex is h - 1 and its angle and
        // radius go to element h - 2.
        for (std::int32_t h = 3; h <= m; ++h) {
            const std::int32_t P1 = v[static_cast<std::size_t>(h) - 2], V = v[static_cast<std::size_t>(h) - 1],
                               P3 = v[static_cast<std::size_t>(h)];
            double az1, az2, L1, L2;
            Distancia_Acimut_2P(X(V), Y(V), X(P1), Y(P1), az1, L1);
            Distancia_Acimut_2P(X(V), Y(V), X(P3), Y(P3), az2, L2);
            double alfa = std::fabs(az1 - az2);
            if (alfa > 200) alfa = 400 - alfa;
            double R = Radio_por_Defecto(X(P1), Y(P1), X(V), Y(V), X(P3), Y(P3));
            const std::string& cod = d.Pt.Codigo[static_cast<std::size_t>(V)];
            // A code such as "R=150" on the vertex replaces the default radius; a value that is
            // zero or negative leaves the default.
            if (cod.rfind("R=", 0) == 0 && S_Val(std::string_view(cod).substr(2)) > 0)
                R = S_Val(std::string_view(cod).substr(2));
            Ang[static_cast<std::size_t>(h) - 2] = alfa;
            Rad[static_cast<std::size_t>(h) - 2] = R;
        }
        double s = 0;
        // An empty callback counts as a cancel. Up to here the drawing has only been read, so
        // returning leaves it untouched.
        if (!tabla || !tabla(m, VX, VY, Ang, Rad, s)) return;
        if (s <= 0) s = 2;

        // Earlier axis work goes; the picked polyline is followed. Only a
        // marked axis on this command's own layer is its earlier output: a
        // user's polyline marked as an axis elsewhere stays.
        for (std::int32_t q = 1; q <= d.Cn.NoPoli; ++q) {
            auto& c = d.Cn.Cn[static_cast<std::size_t>(q)];
            if (c.Ver.UBound() >= 0 && (c.Ver[0] == -601 || q == p)) c.Ver[0] = 0;
        }
        const std::int32_t capa_final = Capa_Indice("Eje_Final");
        // Runs downwards so that a deletion does not move polylines still to be visited. With p =
        // 5, deleting number 3 makes p 4.
        for (std::int32_t q = d.Cn.NoPoli; q >= 1; --q) {
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(q)];
            if (c.Ver.UBound() < 0 || c.Ver[0] != -600 || capa_final < 1 || c.Capa != capa_final) continue;
            Elimina_polilínea(q);
            if (q < p) --p;
        }
        v = lista();

        Capas_crea("Eje_Alineacion", true, 16776960, 2, true, 0, true, false);
        const std::int32_t capa_ali = d.Capa_Actual;
        d.Cn.Cn[static_cast<std::size_t>(p)].Capa = capa_ali;
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto q = static_cast<std::size_t>(v[static_cast<std::size_t>(i)]);
            d.Pt.CapaP[q] = static_cast<std::int16_t>(capa_ali);
            // Rad is indexed one below its vertex, so the name "V-3" shows Rad[2].
            d.Pt.Nmb[q] = i == 1 ? "INI" : i == n ? "FIN" : "V-" + std::to_string(i) + " R=" + S_FM0(Rad[static_cast<std::size_t>(i) - 1], 2);
        }

        // Points created from here on are base + 1 to nPtos. Creating any other point before the
        // polyline is joined would put it into the axis.
        const std::int32_t base = d.Pt.nPtos;
        auto punto = [&](double x, double y, const std::string& nombre, const std::string& codigo) {
            Punto_crea(nombre, x, y, 0, codigo, 0);
        };
        // An open axis starts at its first vertex; a closed one starts with what the first curve
        // yields.
        if (!cerrado) punto(X(v[1]), Y(v[1]), "", "");
        for (std::int32_t h = 3; h <= m; ++h) {
            const std::int32_t P1 = v[static_cast<std::size_t>(h) - 2], V = v[static_cast<std::size_t>(h) - 1],
                               P3 = v[static_cast<std::size_t>(h)];
            const double R = Rad[static_cast<std::size_t>(h) - 2];
            const Curva_Circular c = Curva_en_Vertice(X(P1), Y(P1), X(V), Y(V), X(P3), Y(P3), R, s);
            const std::string num = std::to_string(h - 2);
            if (c.Arco) {
                for (std::size_t i = 0; i < c.X.size(); ++i)
                    punto(c.X[i], c.Y[i], i == 0 ? num + "-T.E." : "", i == 0 ? "" : "/");
                punto(c.XTS, c.YTS, num + "-T.S.", "");
            } else if (c.Alfa != 0) {
                // Without an arc the vertex itself stays in the axis as a corner.
                punto(X(V), Y(V), "", "");
            }
            // This replaces an "R=" code, so on a later run the vertex starts from the default
            // radius again.
            d.Pt.Codigo[static_cast<std::size_t>(V)] =
                "Tang=" + S_FM0(c.T, 2) + "/" + "Des=" + S_FM0(c.Desarrollo, 2) + "/" + "Ang=" + S_FM0(c.Alfa, 2);
        }
        if (!cerrado) punto(X(v[static_cast<std::size_t>(m)]), Y(v[static_cast<std::size_t>(m)]), "", "");
        const std::int32_t hechos = d.Pt.nPtos - base;
        if (hechos < 2) return;

        Capas_crea("Eje_Final", true, 255, 0, true, 0, true, false);
        const std::int32_t capa_fin = d.Capa_Actual;
        VArray<std::int32_t> l;
        l.ReDim(hechos + (cerrado ? 1 : 0));
        for (std::int32_t i = 1; i <= hechos; ++i) {
            l[static_cast<std::size_t>(i)] = base + i;
            d.Pt.CapaP[static_cast<std::size_t>(base + i)] = static_cast<std::int16_t>(capa_fin);
        }
        // Repeating the first index closes the ring without a duplicate point.
        if (cerrado) l[static_cast<std::size_t>(hechos) + 1] = base + 1;
        Pol_crea_Indices(static_cast<std::int32_t>(l.UBound()), l);
        auto& nueva = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
        nueva.Capa = capa_fin;
        nueva.Ver[0] = 0;
        // On a closed axis whose first curve has an arc, this overwrites the "1-T.E." name.
        d.Pt.Nmb[static_cast<std::size_t>(base + 1)] = "INI";
        if (!cerrado) d.Pt.Nmb[static_cast<std::size_t>(base + hechos)] = "FIN";
    }, &vlm::informe_errores);
}
