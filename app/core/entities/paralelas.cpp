#include "app/core/entities/paralelas.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/arrastre.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;

namespace {

// True coordinates of point p (the plan copies while the 3D view is on).
struct Coord {
    double x, y, z;
};
Coord coord(std::int32_t p) {
    const auto& pt = Dibujo_Actual.Pt;
    if (Vista_3D.ON) return {en(X_Planta, p), en(Y_Planta, p), en(Z_Planta, p)};
    return {en(pt.X, p), en(pt.Y, p), en(pt.z, p)};
}

struct Seg {
    double x1, y1, x2, y2;
};
Seg desplaza(const Coord& a, const Coord& b, double D) {
    Seg s{};
    Segmento_Desplazado(a.x, a.y, b.x, b.y, s.x1, s.y1, s.x2, s.y2, D);
    return s;
}

// Join of two consecutive offset segments: their lines' meeting point; the
// end of the first when the lines are parallel (a polyline turning back on
// itself) or meet too far away.
void une(const Seg& a, const Seg& b, double& X, double& Y) {
    bool paralelas = false;
    double x = a.x2, y = a.y2;
    Interseccion_Segmentos(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y, paralelas);
    // Two vertical lines are parallel too, although the intersection's rule
    // for them gives a point (the second segment's end) and no flag.
    if (a.x1 == a.x2 && b.x1 == b.x2) paralelas = true;
    if (paralelas || !std::isfinite(x) || !std::isfinite(y)) {
        x = a.x2;
        y = a.y2;
    }
    X = x;
    Y = y;
}

void punto(double x, double y, double z) { Punto_crea("", x, y, z, "", 0); }

void redibuja_polilineas() {
    if (auto& f = vlm::servicio_vista().Dibuja_Polilinea1) f(nullptr, 0);
}

std::string pide(double defecto) {
    std::string t = S_FM0(std::fabs(defecto), 3), titulo = "Distancia paralela:";
    return Pide_Texto(t, titulo);
}

}  // namespace

namespace {

// The circle of an arc or circle record (type codes 2 to 5) and, for an arc,
// its sweep in radians from its first point through its middle one to its
// last; false for any other polyline.
bool circulo_del_registro(const udt_Conexion& c, double& R, double& barrido) {
    const std::int32_t t = c.Ver.UBound() >= 0 ? c.Ver[0] : 0;
    if (t < 2 || t > 5 || Vista_3D.ON || c.nVer != (t == 2 || t == 4 ? 2 : 3)) return false;
    const Coord a = coord(en(c.Ver, 1)), b = coord(en(c.Ver, 2));
    double Xc = 0, Yc = 0;
    barrido = 2 * std::acos(-1.0);
    if (t == 2) {
        R = std::hypot(b.x - a.x, b.y - a.y);
        return R > 0;
    }
    if (t == 4) {
        R = std::hypot(b.x - a.x, b.y - a.y) / 2;
        return R > 0;
    }
    const Coord e = coord(en(c.Ver, 3));
    if (!vlm::Circulo_Por_3_Puntos(a.x, a.y, b.x, b.y, e.x, e.y, Xc, Yc, R)) return false;
    if (t == 3) {
        auto angulo = [&](const Coord& p) { return std::atan2(p.y - Yc, p.x - Xc); };
        auto giro = [&](double desde, double hasta) {
            const double v = std::fmod(hasta - desde, barrido);
            return v < 0 ? v + barrido : v;
        };
        const double hasta_e = giro(angulo(a), angulo(e)), hasta_m = giro(angulo(a), angulo(b));
        barrido = hasta_m <= hasta_e ? hasta_e : barrido - hasta_e;
    }
    return true;
}

}  // namespace

void vlm::Pol_Superficie_Perimetro(std::int32_t pol, double& area, double& perimetro, double& longitud3d) {
    const udt_Conexion& c = en(Dibujo_Actual.Cn.Cn, pol);
    // An arc or circle measures as the curve it shows, not as the chords
    // between its defining points; a circle's area is its disc's, an arc's
    // the segment between it and its chord.
    double R = 0, barrido = 0;
    if (circulo_del_registro(c, R, barrido)) {
        area = R * R * (barrido - std::sin(barrido)) / 2;
        perimetro = longitud3d = R * barrido;
        return;
    }
    double s = 0, p = 0, l = 0;
    for (std::int32_t v = 1; v < c.nVer; ++v) {
        const Coord a = coord(en(c.Ver, v)), b = coord(en(c.Ver, v + 1));
        s += (a.x - b.x) * (a.y + b.y) / 2;
        const double h = std::hypot(b.x - a.x, b.y - a.y);
        p += h;
        l += std::hypot(h, b.z - a.z);
    }
    area = std::fabs(s);
    perimetro = p;
    longitud3d = l;
}

double vlm::Distancia_Lado(double X1, double Y1, double X2, double Y2, double X, double Y, double& FX, double& FY) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(X1, Y1, X2, Y2, az, d);
    double QX = 0, QY = 0;
    Polar_a_XY(X, Y, az + 100, d, QX, QY);
    FX = X1;
    FY = Y1;
    if (!Interseccion_Rectas(X1, Y1, X2, Y2, X, Y, QX, QY, FX, FY)) {
        FX = X1;
        FY = Y1;
    }
    double aF = 0, dF = 0;
    Distancia_Acimut_2P(FX, FY, X, Y, aF, dF);
    double r = az + 100;
    if (r >= 400) r -= 400;
    if (r < 0) r += 400;
    return (std::fabs(aF - r) < 0.01 ? 1.0 : -1.0) * dF;
}

void Paralela_a_Pol(std::int32_t pol, double& D, std::int16_t sin_pregunta, std::int16_t sin_redibujo) {
    vlm::entidades::atrapa(" Paralela a Pol - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        const std::int32_t n0 = d.Pt.nPtos;
        double dist = D;
        if (sin_pregunta == 0) {
            const double dado = D;
            const double v = Numero_Respondido(pide(dado), "Distancia paralela:").value_or(0);
            D = v;
            if (v == 0) return;
            dist = dado >= 0 ? v : -v;
        }
        if (dist == 0 || pol == 0) return;
        // An arc or circle is offset along its curve: read as its vertex
        // polyline, built and taken away again (the record stays as it is).
        const udt_Conexion copia = en(d.Cn.Cn, pol);
        const bool curva = !Vista_3D.ON && Pol_Curva_a_Vertices(pol);
        const udt_Conexion& c = en(d.Cn.Cn, pol);
        const std::int32_t N = c.nVer;
        const bool cerrada = N >= 2 && Pol_Cerrada_Comprueba(pol) != 0;
        std::vector<Coord> V(static_cast<std::size_t>(std::max(N, 0)) + 1);
        for (std::int32_t i = 1; i <= N; ++i) V[static_cast<std::size_t>(i)] = coord(en(c.Ver, i));
        if (curva) {
            en(d.Cn.Cn, pol) = copia;
            d.Pt.nPtos = n0;
        }
        if (N < 2) return;
        auto az = [&](std::int32_t i, std::int32_t j) {
            double a = 0, l = 0;
            Acimut_y_Distancia(V[static_cast<std::size_t>(i)].x, V[static_cast<std::size_t>(i)].y,
                               V[static_cast<std::size_t>(j)].x, V[static_cast<std::size_t>(j)].y, a, l);
            return a;
        };
        auto S = [&](std::int32_t i, std::int32_t j) {
            return desplaza(V[static_cast<std::size_t>(i)], V[static_cast<std::size_t>(j)], dist);
        };
        // A segment of no length has no direction: each vertex joins the
        // nearest segments with length before and after it, so repeated
        // vertices (two shots at one spot, a converted arc's end computed
        // onto its last point) share one point of the parallel. Below a
        // micrometre the coordinates' rounding is the direction.
        auto largo = [&](std::int32_t i) {
            return std::hypot(V[static_cast<std::size_t>(i + 1)].x - V[static_cast<std::size_t>(i)].x,
                              V[static_cast<std::size_t>(i + 1)].y - V[static_cast<std::size_t>(i)].y) > 1e-6;
        };
        std::vector<std::int32_t> antes(static_cast<std::size_t>(N) + 1, 0), despues(static_cast<std::size_t>(N) + 1, 0);
        for (std::int32_t j = 2; j <= N; ++j)
            antes[static_cast<std::size_t>(j)] = largo(j - 1) ? j - 1 : antes[static_cast<std::size_t>(j - 1)];
        for (std::int32_t j = N - 1; j >= 1; --j)
            despues[static_cast<std::size_t>(j)] = largo(j) ? j : despues[static_cast<std::size_t>(j + 1)];
        if (despues[1] == 0) return;  // every vertex at one spot: no side to offset to
        if (cerrada) {
            // Round the ring: the first side follows the last.
            for (std::int32_t j = 1; j <= N && antes[static_cast<std::size_t>(j)] == 0; ++j)
                antes[static_cast<std::size_t>(j)] = antes[static_cast<std::size_t>(N)];
            for (std::int32_t j = N; j >= 1 && despues[static_cast<std::size_t>(j)] == 0; --j)
                despues[static_cast<std::size_t>(j)] = despues[1];
        }
        auto en_vertice = [&](std::int32_t j) {
            const std::int32_t a = antes[static_cast<std::size_t>(j)], b = despues[static_cast<std::size_t>(j)];
            const double z = V[static_cast<std::size_t>(j)].z;
            if (a == 0) {
                punto(S(b, b + 1).x1, S(b, b + 1).y1, z);
                return;
            }
            const Seg sa = S(a, a + 1);
            double x = sa.x2, y = sa.y2;
            // The closing vertex always takes the meeting of its two sides.
            if (b != 0 && b != a && ((cerrada && j == N) || std::fabs(az(a, a + 1) - az(b, b + 1)) >= 0.001))
                une(sa, S(b, b + 1), x, y);
            punto(x, y, z);
        };
        for (std::int32_t j = cerrada && N > 2 ? 2 : 1; j <= N; ++j) en_vertice(j);
        const std::int32_t M = d.Pt.nPtos - n0;
        const std::int32_t capa = vlm::entidades::capa_regla_ultima();
        const std::int32_t nv = cerrada && N > 2 ? M + 1 : M;
        crea_Pol(nv);
        udt_Conexion& r = en(d.Cn.Cn, d.Cn.NoPoli);
        r.Capa = capa;
        for (std::int32_t i = 1; i <= M; ++i) en(r.Ver, i) = n0 + i;
        if (nv == M + 1) en(r.Ver, nv) = n0 + 1;
        if (sin_redibujo == 0) redibuja_polilineas();
    });
}

void Paralela_Segemnto(std::int32_t P1, std::int32_t P2, double X, double Y, double) {
    vlm::entidades::atrapa(" Paralela Segemnto - Error nº ", [&] {
        const auto& p = Dibujo_Actual.Pt;
        const double x1 = en(p.X, P1), y1 = en(p.Y, P1), x2 = en(p.X, P2), y2 = en(p.Y, P2);
        const double z1 = en(p.z, P1), z2 = en(p.z, P2);
        double fx = 0, fy = 0;
        const double lado = vlm::Distancia_Lado(x1, y1, x2, y2, X, Y, fx, fy);
        const auto leido = Numero_Respondido(pide(lado), "Distancia paralela:");
        if (!leido) return;
        double dist = *leido;
        if (lado < 0) dist = -dist;
        Seg s{};
        Segmento_Desplazado(x1, y1, x2, y2, s.x1, s.y1, s.x2, s.y2, dist);
        punto(s.x1, s.y1, z1);
        punto(s.x2, s.y2, z2);
        crea_Pol(2);
        auto& d = Dibujo_Actual;
        udt_Conexion& c = en(d.Cn.Cn, d.Cn.NoPoli);
        c.Ver[1] = d.Pt.nPtos - 1;
        c.Ver[2] = d.Pt.nPtos;
    });
}

void Paralela_Dinamica(std::int32_t P1, std::int32_t P2, double X, double Y, std::int32_t pol) {
    vlm::entidades::atrapa(" Paralela Dinamica - Error nº ", [&] {
        const auto& p = Dibujo_Actual.Pt;
        const double x1 = en(p.X, P1), y1 = en(p.Y, P1), x2 = en(p.X, P2), y2 = en(p.Y, P2);
        double fx = 0, fy = 0;
        double lado = vlm::Distancia_Lado(x1, y1, x2, y2, X, Y, fx, fy);
        if (auto* s = vlm::servicio_vista().draw) {
            const auto ancho = s->DrawWidth;
            s->DrawWidth = 2;
            const std::int32_t blanco = vlm::platform::RGB(255, 255, 255);
            using vlm::Pantalla_X;
            using vlm::Pantalla_Y;
            s->Line(Pantalla_X(X), Pantalla_Y(Y), Pantalla_X(fx), Pantalla_Y(fy), blanco);
            s->Line(Pantalla_X(x1), Pantalla_Y(y1), Pantalla_X(x2), Pantalla_Y(y2), blanco);
            s->DrawWidth = ancho;
        }
        Paralela_a_Pol(pol, lado, 0, 0);
    });
}

std::int32_t Pol_Invertir(std::int32_t pol, std::int16_t sin_redibujo) {
    auto& d = Dibujo_Actual;
    const std::int32_t n0 = d.Pt.nPtos, p0 = d.Cn.NoPoli;
    std::int32_t r = 0;
    try {
        double D = 1;
        Paralela_a_Pol(pol, D, -1, sin_redibujo);
        if (d.Cn.NoPoli == p0 + 1) {
            double area = 0, per = 0, l3 = 0;
            vlm::Pol_Superficie_Perimetro(d.Cn.NoPoli, area, per, l3);
            if (area == 0) {
                vlm::platform::dialogos().MsgBox("La polilínea no tiene superficie", vlm::platform::msg::Exclamation,
                                                 "Plataforma");
            } else {
                double a2 = 0, per2 = 0;
                vlm::Pol_Superficie_Perimetro(pol, a2, per2, l3);
                r = per > per2 ? 0 : 1;
            }
        }
    } catch (...) {
        vlm::entidades::informa("Pol_Invertir - Error nº ", std::current_exception());
        r = 0;
    }
    // The temporary parallel and its points go: the counts come back.
    d.Pt.nPtos = n0;
    d.Cn.NoPoli = p0;
    return r;
}
