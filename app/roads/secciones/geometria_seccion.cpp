/*
 * Cleans, marks and classifies section lines in Dibujo_Actual, where X is the offset and Y the
 * elevation. Polylines hold point numbers, not coordinates, so the work goes from a vertex list to
 * the shared point arrays, and a code written on a point is seen by every line that uses it.
 * Numbering starts at 1 throughout. Repeated vertices should go before shared stretches are
 * marked, since the marking compares pairs of consecutive vertices.
 */
#include "app/roads/secciones/geometria_seccion.h"

#include <cmath>

#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"

using vlm::entidades::en;

namespace {

// A layer number outside the layer table counts as off instead of raising an error.
bool capa_encendida(std::int32_t i) {
    const auto& d = Dibujo_Actual;
    const std::int32_t c = en(d.Pt.CapaP, i);
    return c >= 0 && c <= d.Cp.Capas.UBound() && d.Cp.Capas[static_cast<std::size_t>(c)].activa != VFalse;
}

udt_Conexion& linea(std::int32_t p) {
    if (p < 1 || p > Dibujo_Actual.Cn.NoPoli) vlm::entidades::fuera_de_rango();
    return en(Dibujo_Actual.Cn.Cn, p);
}

double X(std::int32_t i) { return en(Dibujo_Actual.Pt.X, i); }
double Y(std::int32_t i) { return en(Dibujo_Actual.Pt.Y, i); }

// The vertex list of line p without repeats; `incluye`: a difference equal
// to the tolerance counts as a repeat.
void quita_repetidos(std::int32_t p, bool incluye) {
    constexpr double kTol = 0.0001;
    udt_Conexion& c = linea(p);
    auto dentro = [incluye](double a, double b) {
        return incluye ? (a - kTol <= b && b <= a + kTol) : (a - kTol < b && b < a + kTol);
    };
    std::vector<std::int32_t> lista;
    // Neighbours are compared, not the last vertex kept, so a chain of tiny steps shrinks to one
    // vertex even if its ends are farther apart than the tolerance. For A, A', B the first pair
    // adds nothing and the second adds A' and B; for A, B, B' the last pair adds only B.
    for (std::int32_t v = 1; v < c.nVer; ++v) {
        const std::int32_t a = en(c.Ver, v), b = en(c.Ver, v + 1);
        const bool ultimo = v + 1 == c.nVer;
        if (!(dentro(X(a), X(b)) && dentro(Y(a), Y(b)))) {
            lista.push_back(a);
            if (ultimo) lista.push_back(b);
        } else {
            en(Dibujo_Actual.Pt.Codigo, b) = "R";
            if (ultimo) lista.push_back(a);
        }
    }
    const auto m = static_cast<std::int32_t>(lista.size());
    // A one-vertex line never enters the loop and leaves lista empty; the nVer test keeps it from
    // being emptied.
    if (m == c.nVer || c.nVer < 2) return;
    // Only slots 1..m are rewritten; slot 0, where the polyline's type code lives, is left as it
    // was.
    for (std::int32_t k = 1; k <= m; ++k) c.Ver[static_cast<std::size_t>(k)] = lista[static_cast<std::size_t>(k - 1)];
    c.nVer = m;
    c.Ver.ReDimPreserve(m);
}

// Only the points of P are coded, which is why the caller runs it both ways. Each segment of P is
// tried against all those of Q, and the new code replaces an earlier "R".
void marca(std::int32_t P, std::int32_t Q) {
    const udt_Conexion& p = linea(P);
    const udt_Conexion& q = linea(Q);
    auto cerca = [](std::int32_t a, std::int32_t b) {
        return std::fabs(X(a) - X(b)) <= 0.01 && std::fabs(Y(a) - Y(b)) <= 0.01;
    };
    for (std::int32_t v = 1; v < p.nVer; ++v) {
        const std::int32_t a = en(p.Ver, v), b = en(p.Ver, v + 1);
        for (std::int32_t w = 1; w < q.nVer; ++w)
            if (cerca(a, en(q.Ver, w)) && cerca(b, en(q.Ver, w + 1))) {
                en(Dibujo_Actual.Pt.Codigo, a) = "-1";
                en(Dibujo_Actual.Pt.Codigo, b) = "-1";
            }
    }
}

// Greatest vertical gap from the points of positions desde..hasta to the
// segments of positions s0..s1 - 1 of the list, and its sign (Y - yc).
void grueso_desde(const std::vector<std::int32_t>& l, std::int32_t desde, std::int32_t hasta, std::int32_t s0,
                  std::int32_t s1, double& t, double& s) {
    auto pt = [&l](std::int32_t pos) { return l.at(static_cast<std::size_t>(pos)); };
    for (std::int32_t v = desde; v <= hasta; ++v) {
        const double x = X(pt(v)), y = Y(pt(v));
        for (std::int32_t d = s0; d < s1; ++d) {
            const double xa = X(pt(d)), xb = X(pt(d + 1));
            if (!(std::min(xa, xb) <= x && x <= std::max(xa, xb))) continue;
            double xc = 0, yc = 0;
            // A vertical line through the point is cut with the segment: for the point (2, 5) and
            // the segment (0, 1)-(4, 3), yc is 2, so the gap is 3 and the sign positive.
            if (!Interseccion_Rectas(x, y + 10000, x, y - 10000, xa, Y(pt(d)), xb, Y(pt(d + 1)), xc, yc)) continue;
            if (std::fabs(y - yc) > t) {
                t = std::fabs(y - yc);
                s = y - yc;
            }
        }
    }
}

}  // namespace

void Ptos_Extremos(double& Xmax, double& Ymin, double& Ymax) {
    const auto& d = Dibujo_Actual;
    std::int32_t a = 0, b = 0, c = 0;
    bool hay = false;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
        if (!capa_encendida(i)) continue;
        // The first point on a lit layer seeds all three, so slot 0 does not compete with real
        // points.
        if (!hay) {
            a = b = c = i;
            hay = true;
            continue;
        }
        if (X(i) > X(a)) a = i;
        if (Y(i) < Y(b)) b = i;
        if (Y(i) > Y(c)) c = i;
    }
    Xmax = X(a);
    Ymin = Y(b);
    Ymax = Y(c);
}

// lista needs n + 1 elements, since its slot 0 is skipped.
void Pol_crea_Lista(std::int32_t n, const std::vector<std::int32_t>& lista, std::int32_t& capa) {
    crea_Pol(n);
    auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    for (std::int32_t v = 1; v <= n; ++v) en(c.Ver, v) = lista.at(static_cast<std::size_t>(v));
    if (capa > 0) c.Capa = capa;
}

void Quita_Vertices_Repetidos(std::int32_t P, std::int32_t Q) {
    quita_repetidos(P, true);
    quita_repetidos(Q, false);
}

void Marca_Tramos_Comunes(std::int32_t P, std::int32_t Q) {
    marca(P, Q);
    marca(Q, P);
}

// The first call measures design points against the terrain, so a positive sign means design above
// terrain, fill; the second measures terrain points against the design, so positive means cut.
// With terrain (0, 10), (10, 10) and design (5, 12), (0, 10), k is 2 and n is 4: the point at 12
// gives t1 = 2, hence "Terraplen" with thickness 2. Equal thicknesses go to the first call.
void Tipo_Desmonte_Terraplen(std::int32_t k, std::int32_t n, const std::vector<std::int32_t>& lista,
                             std::string& tipo, double& grueso) {
    double t1 = 0, s1 = 0, t2 = 0, s2 = 0;
    grueso_desde(lista, k + 1, n - 1, 1, k, t1, s1);
    grueso_desde(lista, 2, k - 1, k, n, t2, s2);
    if (t2 > t1) {
        grueso = t2;
        tipo = s2 > 0 ? "Desmonte" : "Terraplen";
    } else {
        grueso = t1;
        tipo = s1 >= 0 ? "Terraplen" : "Desmonte";
    }
}
