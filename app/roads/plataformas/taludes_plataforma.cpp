/*
 * Runs the side slopes of a platform out to the terrain and draws the edge line and the contact
 * line. The walk goes round the closed corner list once: at a corner a slope is run along the
 * outward bisector, then cross-sections fill the side between that contact and the previous one.
 * New points and lines go straight into the current drawing, while local lists collect their
 * numbers in walking order until both outlines are created at the end. The last two layers of the
 * drawing must already be the platform's and the contact's, in that order.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/profiles/talud_terreno.h"
#include "app/roads/plataformas/plataforma.h"
#include "app/roads/secciones/geometria_seccion.h"
#include "app/services/proceso.h"
#include "common/errores.h"

namespace vlm::roads {

namespace {

// Angles here are in grads, 400 to the turn, so they become radians as grads * kPi / 200.
constexpr double kPi = 3.141592654;

struct Punto {
    double x = 0, y = 0, z = 0;
};

Punto punto(std::int32_t k) {
    const auto& P = Dibujo_Actual.Pt;
    const auto q = static_cast<std::size_t>(k);
    return {P.X[q], P.Y[q], P.z[q]};
}

// The number returned is the point count right after the creation, so no other point may be
// created between the two statements.
std::int32_t nuevo(const Punto& p, const std::string& codigo, std::int32_t capa) {
    Punto_crea("", p.x, p.y, p.z, codigo, capa);
    return Dibujo_Actual.Pt.nPtos;
}

// Where the slopes from `desde` towards `hacia` meet the terrain, and whether it is fill.
Punto contacto(const Punto& desde, const Punto& hacia, double talud_desmonte, double talud_terraplen, bool& terraplen) {
    // The coordinates go in as the aim and come back as the contact found. The slopes are handed
    // over as local copies, so the caller's values stay as they were.
    double xd = hacia.x, yd = hacia.y, zr = 0, d = talud_desmonte, t = talud_terraplen;
    std::int16_t lado = 0;
    Biseccion_Corte_Cercano(desde.x, desde.y, desde.z, xd, yd, zr, d, t, lado);
    terraplen = lado != 0;
    return {xd, yd, zr};
}

// The azimuth from cur towards the meeting of the two sides moved 10 m to
// their left: the outward bisector of a walk with the outside on the left.
double bisectriz(const Punto& a, const Punto& b, const Punto& c) {
    // For the corner (0,0), (0,10), (10,10) the first side moves to x = -10 and the second to y =
    // 20; they meet at (-10,20), so the bisector leaves (0,10) diagonally outwards. A side of zero
    // length is not moved.
    auto izquierda = [](const Punto& p, const Punto& q, Punto& p2, Punto& q2) {
        const double dx = q.x - p.x, dy = q.y - p.y, l = std::hypot(dx, dy);
        const double nx = l > 0 ? -dy / l * 10 : 0, ny = l > 0 ? dx / l * 10 : 0;
        p2 = {p.x + nx, p.y + ny, 0}, q2 = {q.x + nx, q.y + ny, 0};
    };
    Punto a1, b1, b2, c2;
    izquierda(a, b, a1, b1);
    izquierda(b, c, b2, c2);
    double x = 0, y = 0;
    // Two sides in line have no single meeting point; the moved corner then gives the
    // perpendicular to the side.
    if (!Interseccion_Rectas(a1.x, a1.y, b1.x, b1.y, b2.x, b2.y, c2.x, c2.y, x, y)) x = b1.x, y = b1.y;
    return Acimut_2P(b.x, b.y, x, y);
}

}  // namespace

// Nv counts from 1 and is a closed ring whose last entry repeats the first, with the outside on
// the left of the walk. The result is true only when the whole round was finished: too few
// vertices, an abort by the user or a reported error give false, and the points created until then
// stay in the drawing.
bool Plataf_Bisecciones(const std::vector<std::int32_t>& Nv, double parcial, double talud_desmonte,
                        double talud_terraplen) {
    bool hecho = false;
    Atrapa("Plataf_bisecciones en  - Error nº ", [&] {
        const auto nVt = static_cast<std::int32_t>(Nv.size()) - 1;
        if (nVt < 3) return;
        auto& Cp = Dibujo_Actual.Cp;
        const std::int32_t capa_contacto = Cp.nocap, capa_plataforma = Cp.nocap - 1;
        std::vector<std::int32_t> vertices_contacto, borde, linea_contacto;
        auto v = [&](std::int32_t i) { return Nv[static_cast<std::size_t>(i)]; };
        auto codigo = [](std::int32_t k) { return Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(k)]; };

        // The slope at a vertex along its outward bisector, stretched by the
        // corner so that the slope across each side is the one asked.
        auto biseccion = [&](std::int32_t prev, std::int32_t cur, std::int32_t next) {
            const Punto a = punto(prev), b = punto(cur), c = punto(next);
            double az1 = 0, az2 = 0, d = 0;
            Distancia_Acimut_2P(b.x, b.y, a.x, a.y, az1, d);
            Distancia_Acimut_2P(b.x, b.y, c.x, c.y, az2, d);
            double delta = az2 - az1;
            if (delta < 0) delta += 400;
            // Theta is how far the bisector turns away from the perpendicular to a side. A
            // right-angled corner has delta 100 or 300, theta 50 and a cosine of 0.707, so a slope
            // of 1.5 becomes 2.12; on a straight run delta is 200, theta 0 and the slope is
            // unchanged.
            const double theta = delta > 200 ? delta / 2 - 100 : 100 - delta / 2;
            double td = talud_desmonte, tt = talud_terraplen;
            // With both sides on the same azimuth theta is 100 and its cosine practically zero;
            // the division would blow up, so the slopes stay as given.
            if (delta != 0) {
                const double k = std::fabs(std::cos(theta * kPi / 200));
                if (k > 0) td /= k, tt /= k;
            }
            Punto direccion;
            Polar_a_XY(b.x, b.y, bisectriz(a, b, c), 1000, direccion.x, direccion.y);
            std::int32_t vc = cur;
            // A corner coded "C" serves as its own contact point: no new point and no slope line
            // are made for it.
            if (codigo(cur).substr(0, 6) != "C") {
                bool terraplen = false;
                const Punto q = contacto(b, direccion, td, tt, terraplen);
                vc = nuevo(q, terraplen ? "T" : "D", capa_contacto);
                Pol_crea_2_Puntos(cur, vc, capa_plataforma);
            }
            vertices_contacto.push_back(vc);
            return vc;
        };
        // The cross-sections of side prev-cur between the last two vertex contacts.
        auto secciones = [&](std::int32_t prev, std::int32_t cur, std::int32_t vc) -> bool {
            // The first corner has no earlier contact to pair with, so its side waits until the
            // end of the round.
            if (vertices_contacto.size() < 2) {
                if (vc) linea_contacto.push_back(vc);
                return true;
            }
            const Punto A = punto(vertices_contacto[vertices_contacto.size() - 2]);
            const Punto B = punto(vertices_contacto.back());
            double az = 0, L = 0;
            Distancia_Acimut_2P(A.x, A.y, B.x, B.y, az, L);
            if (parcial > 0 && L > parcial) {
                const Punto p1 = punto(prev), p2 = punto(cur);
                const double lado = std::hypot(p2.x - p1.x, p2.y - p1.y);
                const auto total = static_cast<std::int32_t>(L / parcial);
                std::int32_t hechas = 0;
                // The last section stops more than one interval short of the corner's contact.
                // With L = 11 and parcial = 2.5 the sections fall at 2.5, 5 and 7.5, leaving 3.5
                // to the end.
                for (double s = parcial; s < L - parcial; s += parcial) {
                    if (Pregunta_Abortar("Calculo de bisecciones plataforma ", ++hechas, total, true)) return false;
                    Punto P;
                    Polar_a_XY(A.x, A.y, az, s, P.x, P.y);
                    Punto F;
                    std::int32_t posicion = 0;
                    Proyecta_Punto_en_Segmento(P.x, P.y, p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, F.x, F.y, F.z, posicion);
                    // The foot lies on the side when its distances to both ends add up to the
                    // side's length, give or take 2 mm. Otherwise it stays out of the edge line,
                    // though its contact still joins the contact line.
                    const bool en_lado = std::hypot(F.x - p1.x, F.y - p1.y) + std::hypot(p2.x - F.x, p2.y - F.y) <
                                         lado + 0.002;
                    if (en_lado) borde.push_back(nuevo(F, "", capa_plataforma));
                    bool terraplen = false;
                    // These sections run from the foot towards the point projected onto the side,
                    // so they use the slopes unstretched.
                    const Punto q = contacto(F, P, talud_desmonte, talud_terraplen, terraplen);
                    linea_contacto.push_back(nuevo(q, terraplen ? "T" : "D", capa_contacto));
                }
            }
            // The corner's contact goes in after the sections that lead up to it, which keeps the
            // line in walking order.
            if (vc) linea_contacto.push_back(vc);
            return true;
        };

        for (std::int32_t i = 2; i <= nVt; ++i) {
            if (Pregunta_Abortar("Calculo de bisecciones plataforma ", i, nVt, true)) return;
            // The corner handled in each pass is v(i - 1), which needs a neighbour on both sides;
            // at i = 2 the previous one would be the unused entry 0.
            if (i == 2) continue;
            const std::int32_t vc = biseccion(v(i - 2), v(i - 1), v(i));
            if (!secciones(v(i - 2), v(i - 1), vc)) return;
            borde.push_back(v(i - 1));
        }
        // The last corner is the same point as v(1), so the vertex after it is v(2).
        const std::int32_t vc = biseccion(v(nVt - 1), v(nVt), v(2));
        if (!secciones(v(nVt - 1), v(nVt), vc)) return;
        borde.push_back(v(nVt));
        // The first side, closing the round: its vertex contact is the first one again.
        vertices_contacto.push_back(vertices_contacto.front());
        // The 0 tells secciones not to add the first contact again; it already opens the contact
        // line.
        if (!secciones(v(nVt), v(2), 0)) return;
        if (codigo(v(2)).substr(0, 6) == "C") linea_contacto.push_back(v(2));
        if (linea_contacto.empty()) return;
        linea_contacto.push_back(linea_contacto.front());
        borde.push_back(v(2));
        for (auto* l : {&borde, &linea_contacto}) l->insert(l->begin(), 0);  // the lists count from 1
        std::int32_t capa = capa_plataforma;
        Pol_crea_Lista(static_cast<std::int32_t>(borde.size()) - 1, borde, capa);
        capa = capa_contacto;
        Pol_crea_Lista(static_cast<std::int32_t>(linea_contacto.size()) - 1, linea_contacto, capa);
        auto& Cn = Dibujo_Actual.Cn;
        // The contact line has to be the last polyline and carry this mark; the edge line is the
        // one just before it, which the next statement relies on.
        Cn.Cn[static_cast<std::size_t>(Cn.NoPoli)].Ver[0] = -200;
        const auto& b = Cn.Cn[static_cast<std::size_t>(Cn.NoPoli - 1)];
        // The corners come from the caller on whatever layer they had; this brings them to the
        // platform's layer along with the feet.
        for (std::int32_t k = 1; k <= b.nVer; ++k)
            Dibujo_Actual.Pt.CapaP[static_cast<std::size_t>(b.Ver[static_cast<std::size_t>(k)])] =
                static_cast<std::int16_t>(capa_plataforma);
        hecho = true;
    }, informe_errores);
    return hecho;
}

}  // namespace vlm::roads
