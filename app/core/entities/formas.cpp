/*
 * Builds shapes as polyline records over shared points and turns circle and arc records into
 * outlines. A record keeps a type code in Ver[0] and point indices from 1 on: 0 is a plain
 * polyline, 2 a circle by centre and point, 3 an arc through three points, 4 a circle by diameter
 * and 5 a circle through three points. The creating functions find or make points and append a
 * record. The converting ones rewrite a record into vertices with new points, while the reading
 * ones compute positions and leave the drawing as it was.
 */
#include "app/core/entities/formas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;

// Filled by Crea_RectanguloV; On is -1 when that call found a visible point inside and 0 when it
// found none.
t_Ventana_Fija Ventana_Fija;

namespace {

// A layer number outside the table counts as off, so its points are neither reused nor measured.
bool capa_encendida(std::int32_t capa) {
    const auto& cp = Dibujo_Actual.Cp;
    return capa >= 0 && capa <= cp.Capas.UBound() && cp.Capas[static_cast<std::size_t>(capa)].activa != VFalse;
}

// The first point or polyline of an empty drawing switches its kind's display on, so that it can
// be seen. This has to run before anything is created, while the counts are still zero.
void interruptores() {
    auto& d = Dibujo_Actual;
    if (d.Pt.nPtos == 0) d.Pun.DibujaPtos = 1;
    if (d.Cn.NoPoli == 0) d.Pols.DibujaPol = 1;
}

void añade_registro(const std::vector<std::int32_t>& v, std::int32_t tipo, std::int32_t capa) {
    auto& c = Dibujo_Actual.Cn;
    // Points {7, 9} with type 2 are stored as nVer 2 and Ver {2, 7, 9}. NoPoli rises last, so a
    // record counts only once it is complete.
    const std::int32_t k = c.NoPoli + 1;
    c.Cn.ReDimPreserve(k);
    udt_Conexion& r = c.Cn[static_cast<std::size_t>(k)];
    r = udt_Conexion{};
    r.nVer = static_cast<std::int32_t>(v.size());
    r.Ver.ReDim(r.nVer);
    r.Ver[0] = tipo;
    for (std::size_t i = 0; i < v.size(); ++i) r.Ver[i + 1] = v[i];
    r.Capa = capa;
    c.NoPoli = k;
}

void cerrada(std::vector<std::int32_t>& v) {
    // Closing repeats the first index at the end, so four corners make five vertices.
    if (!v.empty()) v.push_back(v.front());
}

// Azimuth offset of a position from a0 around the centre, in [0, 400).
double desfase(double Xc, double Yc, double X, double Y, double a0) {
    // With a0 at 350, a position at azimuth 20 gives -330, which wraps to 70.
    double a = Acimut_2P(Xc, Yc, X, Y) - a0;
    while (a < 0) a += 400;
    while (a >= 400) a -= 400;
    return a;
}

struct Vertice_Curva {
    double a;          // offset along the sweep
    int orden;         // a defining point before a new point at the same offset
    std::int32_t p;
};

// S, then the new points and the defining points in their order along the
// sweep (each placed by its own azimuth, wherever it falls), then the close.
std::vector<std::int32_t> lista_curva(std::int32_t S, std::vector<Vertice_Curva> v, std::int32_t cierre) {
    // Defining points fall where the curve passes them: one at 37 grads lands between the new
    // points at 30 and 40. S and the closing point stay out of the sort and hold the two ends.
    std::stable_sort(v.begin(), v.end(), [](const Vertice_Curva& x, const Vertice_Curva& y) {
        return x.a < y.a || (x.a == y.a && x.orden < y.orden);
    });
    std::vector<std::int32_t> r;
    r.reserve(v.size() + 2);
    r.push_back(S);
    for (const auto& x : v) r.push_back(x.p);
    r.push_back(cierre);
    return r;
}

}  // namespace

std::int32_t Busca_Punto_XY(double X, double Y) {
    const auto& p = Dibujo_Actual.Pt;
    // Stops at the shortest of the arrays read, so a count ahead of them cannot lead past their
    // end.
    const std::int32_t n = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.CapaP.UBound()});
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // The tolerance applies to each axis apart and the lowest index wins. Points on layers
        // that are off are passed over, so a new point can be made on top of a hidden one.
        if (std::abs(p.X[s] - X) < 0.005 && std::abs(p.Y[s] - Y) < 0.005 && capa_encendida(p.CapaP[s])) return i;
    }
    return 0;
}

// Shapes share points through this function: a visible point within tolerance is reused, and
// otherwise one is made at height 0. A layer of 0 turns into 1 in the caller's variable when a
// point has to be made.
std::int32_t vlm::Punto_Busca_o_Crea(double X, double Y, std::int16_t& capa) {
    const std::int32_t e = Busca_Punto_XY(X, Y);
    if (e > 0) return e;
    if (capa == 0) capa = 1;
    const std::int32_t antes = Dibujo_Actual.Pt.nPtos;
    Punto_crea("", X, Y, 0, "", capa);
    // The new point's index is taken from the count, which holds only if the count grew by exactly
    // one; anything else is raised as an error.
    if (Dibujo_Actual.Pt.nPtos != antes + 1) throw vlm::VbError(7, "Out of memory");
    return Dibujo_Actual.Pt.nPtos;
}

// ---- Shapes ----------------------------------------------------------------

void Crea_Poligono(double Xc, double Yc, double Xv, double Yv, std::int16_t& capa, std::int32_t lados) {
    vlm::entidades::atrapa("Crea_Poligono - Error nº ", [&] {
        // A vertex on the centre gives neither radius nor direction.
        if (Xv == Xc && Yv == Yc) return;
        if (lados < 1) return;
        interruptores();
        // Step between vertices in grads: 4 sides give 100, with vertices at a0, a0 + 100, a0 +
        // 200 and a0 + 300.
        const double d = 400.0 / lados;
        double a0 = 0, r = 0;
        Distancia_Acimut_2P(Xc, Yc, Xv, Yv, a0, r);
        std::vector<std::int32_t> v;
        for (std::int32_t i = 0; i < lados && i * d <= 400 - d / 2; ++i) {
            double x = 0, y = 0;
            // The first vertex takes the given position itself, free of the rounding of a trip
            // through polar form.
            if (i == 0) x = Xv, y = Yv;
            else Polar_a_XY(Xc, Yc, a0 + i * d, r, x, y);
            v.push_back(vlm::Punto_Busca_o_Crea(x, y, capa));
        }
        cerrada(v);
        añade_registro(v, 0, capa);
    });
}

void Crea_Rectangulo(double X1, double Y1, double X2, double Y2, std::int16_t& capa) {
    vlm::entidades::atrapa("Crea_Rectangulo - Error nº ", [&] {
        if (X1 == X2 && Y1 == Y2) return;
        interruptores();
        std::vector<std::int32_t> v;
        // The corners go round the edge, changing one coordinate at a time; another order would
        // make the sides cross.
        v.push_back(vlm::Punto_Busca_o_Crea(X1, Y1, capa));
        v.push_back(vlm::Punto_Busca_o_Crea(X1, Y2, capa));
        v.push_back(vlm::Punto_Busca_o_Crea(X2, Y2, capa));
        v.push_back(vlm::Punto_Busca_o_Crea(X2, Y1, capa));
        cerrada(v);
        añade_registro(v, 0, capa);
        // Switches polylines on even when the drawing already had some with their display off,
        // which interruptores leaves alone.
        Dibujo_Actual.Pols.DibujaPol = 1;
    });
}

// The four corners are joined in the order given, so the caller must pass them around the outline.
void Crea_Rectangulo_Esquinas(const double X[4], const double Y[4]) {
    vlm::entidades::atrapa("Crea_RectanguloGirado - Error nº ", [&] {
        if (X[0] == X[1] && Y[0] == Y[1]) return;
        interruptores();
        // A local copy is passed because finding or making a point may change layer 0 to 1; the
        // result is then written back as the current layer.
        std::int16_t capa = Dibujo_Actual.Capa_Actual;
        std::vector<std::int32_t> v;
        for (int i = 0; i < 4; ++i) v.push_back(vlm::Punto_Busca_o_Crea(X[i], Y[i], capa));
        Dibujo_Actual.Capa_Actual = capa;
        cerrada(v);
        añade_registro(v, 0, capa);
    });
}

void Crea_RectanguloV(double X1, double Y1, double X2, double Y2, std::int16_t& resultado) {
    vlm::entidades::atrapa("Crea_RectanguloV - Error nº ", [&] {
        const auto& p = Dibujo_Actual.Pt;
        // Leaving here keeps the previous window, its On value and resultado as they were.
        if ((X1 == X2 && Y1 == Y2) || p.nPtos == 0) return;
        auto& v = Ventana_Fija;
        v.Xmin = std::min(X1, X2);
        v.Xmax = std::max(X1, X2);
        v.Ymin = std::min(Y1, Y2);
        v.Ymax = std::max(Y1, Y2);
        v.Zmax = v.Zmin = 0;
        // The window is off until a point is found inside. If none is, the new limits stay with On
        // at 0, and resultado keeps the caller's value.
        v.On = 0;
        bool alguno = false;
        for (std::int32_t i = 1; i <= p.nPtos; ++i) {
            if (!capa_encendida(en(p.CapaP, i))) continue;
            const double x = en(p.X, i), y = en(p.Y, i), z = en(p.z, i);
            // Points exactly on the border do not count.
            if (!(x > v.Xmin && x < v.Xmax && y > v.Ymin && y < v.Ymax)) continue;
            // The first point found seeds both heights, since starting from 0 would pull 0 into
            // the range: heights 102 and 98 must give 98 to 102.
            if (!alguno) v.Zmax = v.Zmin = z;
            v.Zmax = std::max(v.Zmax, z);
            v.Zmin = std::min(v.Zmin, z);
            alguno = true;
        }
        // Points all at one height (every plan drawing) make a window too.
        if (alguno) {
            v.On = -1;
            resultado = -1;
        }
    });
}

// ---- Circle and arc records ----------------------------------------------------

namespace {
void avisa_alineados() {
    vlm::platform::dialogos().MsgBox("Los tres puntos están alineados: no definen un arco ni un círculo",
                                     vlm::platform::msg::Exclamation, "Círculo por 3 puntos:");
}
}  // namespace

void Crea_Circulo_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int16_t& capa,
                     std::int16_t tipo, double precision) {
    vlm::entidades::atrapa("Crea_Circulo_3P - Error nº ", [&] {
        // Equal neighbours end quietly. Equal first and third positions go on to the circle test,
        // which refuses them with the message.
        if ((X1 == X2 && Y1 == Y2) || (X2 == X3 && Y2 == Y3)) return;
        // Refused before anything is made: aligned positions would leave
        // their points and a record that never becomes an arc.
        double Xc = 0, Yc = 0, R = 0;
        if (!vlm::Circulo_Por_3_Puntos(X1, Y1, X2, Y2, X3, Y3, Xc, Yc, R, precision)) {
            avisa_alineados();
            return;
        }
        interruptores();
        std::vector<std::int32_t> v;
        // The order matters: later code reads the second point as the middle of the arc.
        v.push_back(vlm::Punto_Busca_o_Crea(X1, Y1, capa));
        v.push_back(vlm::Punto_Busca_o_Crea(X2, Y2, capa));
        v.push_back(vlm::Punto_Busca_o_Crea(X3, Y3, capa));
        añade_registro(v, tipo, capa);
    });
}

void Crea_circulo_CR(double X1, double Y1, double X2, double Y2, std::int16_t& capa, std::int16_t tipo) {
    vlm::entidades::atrapa(" Crea_circulo_CR - Error nº ", [&] {
        if (X1 == X2 && Y1 == Y2) return;
        interruptores();
        std::vector<std::int32_t> v;
        v.push_back(vlm::Punto_Busca_o_Crea(X1, Y1, capa));
        v.push_back(vlm::Punto_Busca_o_Crea(X2, Y2, capa));
        // The type decides how the two points are read: with 2 the first is the centre, with 4
        // they are the ends of a diameter.
        añade_registro(v, tipo, capa);
    });
}

// Makes an arc record from points that already exist, p2 being the middle one. The indices and
// their alignment are not checked here; the readers of the record do that.
void Crea_Circulo_3P_Numero(std::int32_t p1, std::int32_t p2, std::int32_t p3, std::int16_t capa) {
    vlm::entidades::atrapa("Crea_Circulo_3P_Numero - Error nº ", [&] { añade_registro({p1, p2, p3}, 3, capa); });
}

bool vlm::Circulo_Por_3_Puntos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double& Xc,
                               double& Yc, double& R, double precision) {
    // Relative to the first point, so large coordinates keep their digits.
    const double ax = X2 - X1, ay = Y2 - Y1, bx = X3 - X1, by = Y3 - Y1;
    // Four times the signed area of the triangle, so it approaches 0 as the points line up. For
    // (0,0), (2,0) and (0,2) it is 8, the centre comes out at (1,1) and R is the square root of 2.
    const double det = 2 * (ax * by - ay * bx);
    const double la = ax * ax + ay * ay, lb = bx * bx + by * by;
    // The limit grows with the two side lengths, so it is a test on the angle between them and
    // works alike for small and large figures.
    if (la == 0 || lb == 0 || std::abs(det) <= 1e-12 * 2 * std::sqrt(la * lb)) return false;
    if (precision > 0) {
        // Twice the area over the longest side: the least height.
        const double lado = std::sqrt(std::max({la, lb, (bx - ax) * (bx - ax) + (by - ay) * (by - ay)}));
        // A positive precision also refuses triangles that are nearly flat: the example above has
        // a height of about 1.414 and passes with 0.01.
        if (std::abs(det) / 2 / lado <= precision) return false;
    }
    const double ux = (by * la - ay * lb) / det, uy = (ax * lb - bx * la) / det;
    Xc = X1 + ux;
    Yc = Y1 + uy;
    R = std::hypot(ux, uy);
    return std::isfinite(R);
}

// ---- Records to vertex polylines ---------------------------------------------------

namespace {

// Record p rebuilt from the list (type code 0, colour and layer kept).
void pon_vertices(std::int32_t p, const std::vector<std::int32_t>& l) {
    udt_Conexion& r = en(Dibujo_Actual.Cn.Cn, p);
    r.nVer = static_cast<std::int32_t>(l.size());
    // Slot 0 is not written below, so the type code 0 comes from ReDim alone.
    r.Ver.ReDim(r.nVer);
    for (std::size_t i = 0; i < l.size(); ++i) r.Ver[i + 1] = l[i];
}

// A new point on the circle at azimuth a from the centre.
std::int32_t punto_en(double Xc, double Yc, double R, double a, const char* codigo, std::int32_t capa) {
    auto& d = Dibujo_Actual;
    double x = 0, y = 0;
    Polar_a_XY(Xc, Yc, a, R, x, y);
    const std::int32_t antes = d.Pt.nPtos;
    Punto_crea("", x, y, 0, codigo, capa);
    if (d.Pt.nPtos != antes + 1) throw vlm::VbError(7, "Out of memory");
    return d.Pt.nPtos;
}

// Record p through three points: the arc from its first to its last point
// through the middle one (or the whole circle), a point coded "/" every 10
// grads clockwise from the start. False for aligned points.
bool curva_3p(std::int32_t p, bool circulo, std::int32_t capa) {
    auto& d = Dibujo_Actual;
    const udt_Conexion& reg = en(d.Cn.Cn, p);
    // The indices are copied out first because pon_vertices overwrites the record they come from.
    const std::int32_t p1 = en(reg.Ver, 1), M = en(reg.Ver, 2), p3 = en(reg.Ver, 3);
    auto X = [&](std::int32_t q) { return en(d.Pt.X, q); };
    auto Y = [&](std::int32_t q) { return en(d.Pt.Y, q); };
    double Xc = 0, Yc = 0, R = 0;
    if (!vlm::Circulo_Por_3_Puntos(X(p1), Y(p1), X(M), Y(M), X(p3), Y(p3), Xc, Yc, R)) return false;
    auto off = [&](std::int32_t q, double a0) { return desfase(Xc, Yc, X(q), Y(q), a0); };
    // Clockwise from S the arc meets M before E.
    const double b0 = Acimut_2P(Xc, Yc, X(p1), Y(p1));
    // With p1 at azimuth 0 and p3 at 200, a middle point at 100 is met first and the arc starts at
    // p1. A middle point at 300 is not, so the list starts at p3 instead and still runs clockwise.
    const bool directo = off(M, b0) <= off(p3, b0);
    const std::int32_t S = directo ? p1 : p3, E = directo ? p3 : p1;
    const double a0 = Acimut_2P(Xc, Yc, X(S), Y(S));
    const double barrido = off(E, a0);
    std::vector<Vertice_Curva> v;
    // An arc sweeping 95 grads gets 9 new points, at 10 to 90. The small addition keeps rounding
    // from losing a step when the sweep is a whole number of tens. A circle needs 39, as the start
    // closes it.
    const int tope = circulo ? 39 : static_cast<int>(std::floor(barrido / 10 + 1e-9));
    for (int j = 1; j <= tope; ++j) v.push_back({10.0 * j, 1, punto_en(Xc, Yc, R, a0 + 10.0 * j, "/", capa)});
    v.push_back({off(M, a0), 0, M});
    // In a circle the third point lies on the way round and is sorted in; in an arc it is the
    // closing end.
    if (circulo) v.push_back({off(E, a0), 0, E});
    pon_vertices(p, lista_curva(S, std::move(v), circulo ? S : E));
    return true;
}

// A circle about (Xc, Yc) from its point S, closed on S, with a point every
// whole metre of arc near a fortieth of the circumference (every 10 grads
// below 40 m around); M, a defining point on it, keeps its place.
void circulo_desde(std::int32_t p, double Xc, double Yc, std::int32_t S, std::int32_t M, std::int32_t capa) {
    auto& d = Dibujo_Actual;
    const double R = std::hypot(en(d.Pt.X, S) - Xc, en(d.Pt.Y, S) - Yc);
    const double a0 = Acimut_2P(Xc, Yc, en(d.Pt.X, S), en(d.Pt.Y, S));
    const double c = R * kDosPi;
    const double largo = std::floor(c / 40);
    // Below 40 m around a whole metre would be no step at all.
    const double s = largo >= 1 ? largo * 400 / c : 10;
    std::vector<Vertice_Curva> v;
    for (int j = 1; j * s <= 400 * (1 + 1e-12); ++j) v.push_back({j * s, 1, punto_en(Xc, Yc, R, a0 + j * s, "", capa)});
    // An M of 0 means there is no second defining point, as for a circle given by its centre.
    if (M != 0) v.push_back({desfase(Xc, Yc, en(d.Pt.X, M), en(d.Pt.Y, M), a0), 0, M});
    pon_vertices(p, lista_curva(S, std::move(v), S));
}

}  // namespace

// Converts the last record, so it must follow directly on the creation of that record from the
// same three positions. The coordinates passed serve only to detect alignment; the curve is
// computed from the record's own points. Type 5 gives the whole circle, any other an arc.
bool Pol_Arco_Circulo_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int16_t tipo) {
    bool hecho = false;
    vlm::entidades::atrapa("Pol_Arco_Circulo_3P - Error nº ", [&] {
        double Xc = 0, Yc = 0, R = 0;
        if (!vlm::Circulo_Por_3_Puntos(X1, Y1, X2, Y2, X3, Y3, Xc, Yc, R)) {
            avisa_alineados();
            return;
        }
        auto& d = Dibujo_Actual;
        if (d.Capa_Actual == 0) d.Capa_Actual = 1;
        if (!curva_3p(d.Cn.NoPoli, tipo == 5, d.Capa_Actual)) return;
        // Set before the hooks run, since the record is already converted by then.
        hecho = true;
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
    });
    return hecho;
}

// Like Pol_Arco_Circulo_3P this works on the last record, whose two points must be the ends of the
// diameter given. Both stay as vertices of the outline.
void Pol_Circulo_Arco_2P(double X1, double Y1, double X2, double Y2) {
    vlm::entidades::atrapa("Pol_Circulo_Arco_2P - Error nº ", [&] {
        const double Xc = (X1 + X2) / 2, Yc = (Y1 + Y2) / 2, R = std::hypot(X2 - X1, Y2 - Y1) / 2;
        // Written this way round so that a radius that is not a number is refused as well.
        if (!(R > 0)) return;
        auto& d = Dibujo_Actual;
        const udt_Conexion& reg = en(d.Cn.Cn, d.Cn.NoPoli);
        const std::int32_t S = en(reg.Ver, 1), M = en(reg.Ver, 2);
        if (d.Capa_Actual == 0) d.Capa_Actual = 1;
        circulo_desde(d.Cn.NoPoli, Xc, Yc, S, M, d.Capa_Actual);
    });
}

// Rewrites record p in place as a vertex polyline, adding points to the drawing. The checks come
// before the first new point, so a false result leaves both record and points unchanged.
bool Pol_Curva_a_Vertices(std::int32_t p) {
    auto& d = Dibujo_Actual;
    if (p < 1 || p > d.Cn.NoPoli) return false;
    const udt_Conexion& r = en(d.Cn.Cn, p);
    const std::int32_t t = r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
    if (t < 2 || t > 5) return false;
    // Types 2 and 4 are defined by two points, 3 and 5 by three.
    const std::int32_t pide = t == 2 || t == 4 ? 2 : 3;
    if (r.nVer != pide) return false;
    for (std::int32_t k = 1; k <= pide; ++k) {
        const std::int32_t q = en(r.Ver, k);
        if (q < 1 || q > d.Pt.nPtos) return false;
    }
    // Used for the new points only; the record keeps its own layer.
    const std::int32_t capa = r.Capa >= 1 ? r.Capa : 1;
    const std::int32_t a = en(r.Ver, 1), b = en(r.Ver, 2);
    const double xa = en(d.Pt.X, a), ya = en(d.Pt.Y, a), xb = en(d.Pt.X, b), yb = en(d.Pt.Y, b);
    if (xa == xb && ya == yb) return false;
    if (t == 3 || t == 5) return curva_3p(p, t == 5, capa);
    // A circle by its centre and a point on it starts on that point: the
    // centre is no vertex of the outline.
    if (t == 2) circulo_desde(p, xa, ya, b, 0, capa);
    else circulo_desde(p, (xa + xb) / 2, (ya + yb) / 2, a, b, capa);
    return true;
}

// Gives the exact circle of a closed record and refuses arcs, type 3; Circulo_de_Curva accepts
// those too. The points come in as a parameter and each index is checked against count and arrays
// before use.
bool vlm::Circulo_de_Registro(const u_Puntos& Pt, const udt_Conexion& r, double& Xc, double& Yc, double& R) {
    const std::int32_t t = r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
    if (t != 2 && t != 4 && t != 5) return false;
    if (r.nVer != (t == 5 ? 3 : 2) || r.Ver.UBound() < r.nVer) return false;
    for (std::int32_t k = 1; k <= r.nVer; ++k) {
        const std::int32_t q = r.Ver[static_cast<std::size_t>(k)];
        if (q < 1 || q > Pt.nPtos || q > Pt.X.UBound() || q > Pt.Y.UBound()) return false;
    }
    auto X = [&](std::int32_t k) { return Pt.X[static_cast<std::size_t>(r.Ver[static_cast<std::size_t>(k)])]; };
    auto Y = [&](std::int32_t k) { return Pt.Y[static_cast<std::size_t>(r.Ver[static_cast<std::size_t>(k)])]; };
    if (t == 5) return Circulo_Por_3_Puntos(X(1), Y(1), X(2), Y(2), X(3), Y(3), Xc, Yc, R);
    // Points (0,0) and (6,8) give centre (0,0) and radius 10 for type 2, and centre (3,4) and
    // radius 5 for type 4.
    if (t == 2) Xc = X(1), Yc = Y(1), R = std::hypot(X(2) - X(1), Y(2) - Y(1));
    else Xc = (X(1) + X(2)) / 2, Yc = (Y(1) + Y(2)) / 2, R = std::hypot(X(2) - X(1), Y(2) - Y(1)) / 2;
    return R > 0;
}

bool vlm::Circulo_de_Registro(std::int32_t p, double& Xc, double& Yc, double& R) {
    const auto& d = Dibujo_Actual;
    if (p < 1 || p > d.Cn.NoPoli) return false;
    return Circulo_de_Registro(d.Pt, en(d.Cn.Cn, p), Xc, Yc, R);
}

// Computes a curve as positions, adding no point and changing no record. An unusable record gives
// an empty list. The smaller sag is, the closer the chords keep to the true curve.
std::vector<vlm::Punto_Curva> vlm::Curva_de_Registro(const u_Puntos& Pt, const udt_Conexion& r, double sag) {
    std::vector<Punto_Curva> v;
    const std::int32_t t = r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
    if (t < 2 || t > 5 || r.nVer != (t == 2 || t == 4 ? 2 : 3) || r.Ver.UBound() < r.nVer) return v;
    std::vector<Punto_Curva> def;
    for (std::int32_t k = 1; k <= r.nVer; ++k) {
        const std::int32_t q = r.Ver[static_cast<std::size_t>(k)];
        if (q < 1 || q > Pt.nPtos || q > Pt.X.UBound() || q > Pt.Y.UBound() || q > Pt.z.UBound()) return v;
        const auto u = static_cast<std::size_t>(q);
        def.push_back({Pt.X[u], Pt.Y[u], Pt.z[u]});
    }
    double Xc = 0, Yc = 0, R = 0;
    // Arcs get their circle here because Circulo_de_Registro turns type 3 down.
    if (t == 3) {
        if (!Circulo_Por_3_Puntos(def[0].X, def[0].Y, def[1].X, def[1].Y, def[2].X, def[2].Y, Xc, Yc, R)) return v;
    } else if (!Circulo_de_Registro(Pt, r, Xc, Yc, R)) {
        return v;
    }
    double Z = 0;
    if (t == 2) Z = def[0].Z;
    else {
        // The whole curve lies at one height, the mean of its defining points: 100, 102 and 104
        // give 102. A circle by centre takes the centre's height.
        for (const auto& q : def) Z += q.Z;
        Z /= static_cast<double>(def.size());
    }
    const double vuelta = 2 * std::acos(-1.0);
    auto angulo = [&](const Punto_Curva& q) { return std::atan2(q.Y - Yc, q.X - Xc); };
    // Angle from a forward to b, from 0 up to a full turn. fmod keeps the sign of its first
    // argument, hence the added turn: a quarter turn back becomes three quarters forward.
    auto desde = [&](double a, double b) { return std::fmod(std::fmod(b - a, vuelta) + vuelta, vuelta); };
    // Where it starts, and its signed sweep (counter-clockwise positive).
    const Punto_Curva& S = t == 2 ? def[1] : def[0];
    const double a0 = angulo(S);
    double barrido = vuelta;
    if (t == 3 || t == 5) {
        const double m = desde(a0, angulo(def[1])), e = desde(a0, angulo(def[2]));
        const bool directo = m <= e;  // counter-clockwise meets the middle point first
        // If the end lies 270 degrees ahead and the middle point 315, the middle is not met first,
        // so the sweep becomes -90 degrees and passes it at -45.
        if (t == 3) barrido = directo ? e : e - vuelta;
        else barrido = directo ? vuelta : -vuelta;
    }
    const double h = std::clamp(sag, 1e-9, R);
    // A chord spanning an angle p departs from the circle by R(1 - cos(p/2)), solved here for p.
    // With R = 10 and a sag of 0.1 the step is about 0.283 radians, and a full circle takes 23
    // chords.
    const double paso = 2 * std::acos(1 - h / R);
    // A circle gets at least 8 chords so that it still looks round with a coarse sag; the upper
    // limit bounds the list for a very fine one.
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(barrido) / paso)), t == 3 ? 1 : 8, 1 << 16);
    v.push_back({S.X, S.Y, Z});
    for (int j = 1; j < n; ++j) {
        const double a = a0 + barrido * j / n;
        v.push_back({Xc + R * std::cos(a), Yc + R * std::sin(a), Z});
    }
    // The ends are the stored positions, not computed ones, so a circle closes exactly and an arc
    // ends on its own point.
    if (t == 3) v.push_back({def[2].X, def[2].Y, Z});
    else v.push_back({S.X, S.Y, Z});
    return v;
}

// A true result means that the record is a curve and the user has been told, so an operation on
// straight segments should stop. An index outside the records gives false without a message.
bool Curva_Sin_Segmentos(std::int32_t p) {
    const auto& d = Dibujo_Actual;
    if (p < 1 || p > d.Cn.NoPoli) return false;
    const udt_Conexion& r = en(d.Cn.Cn, p);
    const std::int32_t tipo = r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
    if (tipo < 2 || tipo > 5) return false;
    vlm::platform::dialogos().MsgBox("Un arco o un círculo no tiene segmentos rectos: señala un segmento de polilínea",
                                     vlm::platform::msg::Information, "Segmento:");
    return true;
}

// Extends Circulo_de_Registro to arcs, giving the full circle on which the arc lies.
bool vlm::Circulo_de_Curva(const u_Puntos& Pt, const udt_Conexion& r, double& Xc, double& Yc, double& R) {
    if (Circulo_de_Registro(Pt, r, Xc, Yc, R)) return true;
    const std::int32_t t = r.Ver.UBound() >= 0 ? r.Ver[0] : 0;
    if (t != 3 || r.nVer != 3 || r.Ver.UBound() < 3) return false;
    double x[3], y[3];
    for (std::int32_t k = 1; k <= 3; ++k) {
        const std::int32_t q = r.Ver[static_cast<std::size_t>(k)];
        if (q < 1 || q > Pt.nPtos || q > Pt.X.UBound() || q > Pt.Y.UBound()) return false;
        x[k - 1] = Pt.X[static_cast<std::size_t>(q)], y[k - 1] = Pt.Y[static_cast<std::size_t>(q)];
    }
    return Circulo_Por_3_Puntos(x[0], y[0], x[1], y[1], x[2], y[2], Xc, Yc, R) && R > 0;
}

// Takes a crossing found on a chord of the drawn curve and moves (X, Y) to where line AB meets the
// true circle. X and Y are input and output, and stay as they were when no crossing is near
// enough.
void vlm::Cruce_en_Circulo(double XA, double YA, double XB, double YB, double Xc, double Yc, double R, double sag,
                           double& X, double& Y) {
    // About the centre, so that coordinates far from the origin lose nothing.
    const double dx = XB - XA, dy = YB - YA, fx = XA - Xc, fy = YA - Yc;
    // For A (0,0), B (10,0), centre (5,0) and R = 3 these are 100, -50 and 16; disc is 900 and t
    // is 0.2 or 0.8, so the crossings are at x = 2 and x = 8.
    const double a = dx * dx + dy * dy, b = fx * dx + fy * dy, c = fx * fx + fy * fy - R * R;
    const double disc = b * b - a * c;
    if (!(a > 0) || !(disc >= 0)) return;
    const double r = std::sqrt(disc);
    double mejor = 1e300, bx = X, by = Y;
    // t is not limited to 0..1, so the line counts beyond A and B as well.
    for (const double t : {(-b - r) / a, (-b + r) / a}) {
        const double x = XA + t * dx, y = YA + t * dy;
        const double e = std::hypot(x - X, y - Y);
        if (e < mejor) mejor = e, bx = x, by = y;
    }
    // The limit is about one chord of the drawn curve plus 0.01: R = 10 and a sag of 0.1 allow
    // about 2.84. A crossing further off is not taken for the same one.
    if (mejor < 0.01 + 2 * std::sqrt(2 * R * sag)) X = bx, Y = by;
}

// True means that the lists follow a curve and Xc, Yc and R describe its exact circle, as
// Cruce_en_Circulo needs. On false the lists hold plain vertices and the circle must not be used.
bool vlm::Borde_de_Polilinea(std::int32_t p, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z,
                             double& Xc, double& Yc, double& R) {
    const auto& d = Dibujo_Actual;
    x.clear(), y.clear(), z.clear();
    if (p >= 1 && p <= d.Cn.NoPoli && Circulo_de_Curva(d.Pt, en(d.Cn.Cn, p), Xc, Yc, R)) {
        const auto curva = Curva_de_Registro(d.Pt, en(d.Cn.Cn, p), Flecha_de_Borde);
        if (!curva.empty()) {
            for (const auto& q : curva) x.push_back(q.X), y.push_back(q.Y), z.push_back(q.Z);
            return true;
        }
    }
    Pol_Coordenadas_Vistas(p, x, y, z);
    return false;
}

// Gets the vertices of record p, with curves converted first. The conversion is done on the
// drawing itself and then undone, so the copy and the point count must be taken before it.
void Pol_Coordenadas_Vistas(std::int32_t p, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
    auto& d = Dibujo_Actual;
    const udt_Conexion copia = en(d.Cn.Cn, p);
    const std::int32_t n0 = d.Pt.nPtos;
    const bool curva = Pol_Curva_a_Vertices(p);
    const udt_Conexion& r = en(d.Cn.Cn, p);
    x.clear(), y.clear(), z.clear();
    for (std::int32_t k = 1; k <= r.nVer; ++k) {
        const std::int32_t q = en(r.Ver, k);
        x.push_back(en(d.Pt.X, q)), y.push_back(en(d.Pt.Y, q)), z.push_back(en(d.Pt.z, q));
    }
    // Without a conversion nothing was changed and there is nothing to restore.
    if (!curva) return;
    en(d.Cn.Cn, p) = copia;
    // The converted outline's points were all appended after n0, so lowering the count removes
    // exactly those.
    d.Pt.nPtos = n0;
}
