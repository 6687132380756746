/*
 * Moves the near end of a segment to a crossing or along its own line, or makes a new point at a
 * crossing, and draws the ray these commands aim at. The commands work out the target from the
 * near and far points and write it into the shared point table of Dibujo_Actual, changing X and Y
 * but not the height. Cruce_Rectas supplies the crossings, both for a boundary and for the ray.
 * Rayo and Intersec_CreaP take their second line from Rayo_Estado, so its two points must be set
 * before either is called. Dibuja_Rayo clips the ray to the view before it reaches the screen.
 */
#include "app/core/entities/alargar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "platform/gdi/gdi.h"

using vlm::entidades::en;

// The functions here only read this state. Rayo and Intersec_CreaP use the two points whether or
// not Activo is set; the flag governs the redraw alone.
t_Rayo Rayo_Estado;

namespace {

double X_(std::int32_t p) { return en(Dibujo_Actual.Pt.X, p); }
double Y_(std::int32_t p) { return en(Dibujo_Actual.Pt.Y, p); }

// A circle of 15 pixels at a drawing position, in the area's own colour.
void marca(double X, double Y) {
    // With no drawing area in service the mark is skipped and the command goes on.
    if (auto* c = vlm::servicio_vista().draw) c->Circle(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y), 15);
}

}  // namespace

// Solves for t, the crossing's position as a fraction of P1-P2. For (0,0)-(10,0) and (4,-5)-(4,5),
// den is 100 and t = 40 / 100 = 0.4, which gives (4,0). t is not held to 0..1, so the crossing may
// lie beyond either segment, and a caller that needs it inside must test for that.
bool vlm::Cruce_Rectas(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4,
                       double& X, double& Y) {
    const double dx = X2 - X1, dy = Y2 - Y1, fx = X4 - X3, fy = Y4 - Y3;
    const double den = dx * fy - dy * fx;
    const double escala = std::hypot(dx, dy) * std::hypot(fx, fy);
    // den divided by escala is the sine of the angle between the lines, so the tolerance does not
    // depend on how long the segments are. The negated test also catches a segment of zero length
    // and NaN coordinates.
    if (!(escala > 0) || std::fabs(den) <= 1e-12 * escala) return false;
    const double t = ((X3 - X1) * fy - (Y3 - Y1) * fx) / den;
    X = X1 + t * dx;
    Y = Y1 + t * dy;
    return std::isfinite(X) && std::isfinite(Y);
}

// Tries each stretch of the boundary in turn and keeps the nearest valid crossing. The near-far
// line counts as endless, but the crossing has to fall within the stretch itself.
void Alargar(std::int32_t B, std::int32_t, std::int32_t cerca, std::int32_t lejos) {
    vlm::entidades::atrapa("Alargar - Error nº ", [&] {
        // An arc or circle bounds along its curve, not its defining points:
        // a crossing found on its chords is put on the curve itself.
        std::vector<double> bx, by, bz;
        double Xo = 0, Yo = 0, Ro = 0;
        const bool curva = vlm::Borde_de_Polilinea(B, bx, by, bz, Xo, Yo, Ro);
        double mejor = 0, mx = 0, my = 0;
        for (std::size_t i = 1; i < bx.size(); ++i) {
            const double px = bx[i - 1], py = by[i - 1], qx = bx[i], qy = by[i];
            double x = 0, y = 0;
            if (!vlm::Cruce_Rectas(px, py, qx, qy, X_(cerca), Y_(cerca), X_(lejos), Y_(lejos), x, y)) continue;
            const double d1 = std::hypot(x - px, y - py), d2 = std::hypot(x - qx, y - qy);
            const double L = std::hypot(qx - px, qy - py);
            // A point within the stretch has distances to its ends that add up to its length: on a
            // stretch of 10, 4 + 6 passes, while a point 3 past the end gives 13 + 3 = 16 and is
            // refused. The 0.001 absorbs rounding at the ends.
            if (!(L - 0.001 < d1 + d2 && d1 + d2 < L + 0.001)) continue;
            if (curva)
                vlm::Cruce_en_Circulo(X_(cerca), Y_(cerca), X_(lejos), Y_(lejos), Xo, Yo, Ro, vlm::Flecha_de_Borde, x, y);
            // Marks every accepted crossing, not only the one chosen in the end.
            marca(x, y);
            const double d = std::hypot(x - X_(cerca), y - Y_(cerca));
            if (mejor == 0 || d < mejor) mejor = d, mx = x, my = y;
        }
        // When no crossing is found mejor is still 0 and the point stays put. The move waits for
        // the end of the loop because the distances are measured from the near point's original
        // position.
        if (mejor > 0) {
            en(Dibujo_Actual.Pt.X, cerca) = mx;
            en(Dibujo_Actual.Pt.Y, cerca) = my;
        }
    });
}

// Both lines count as endless, so the near point can land outside the ray's own segment, or on the
// far side of the far point. Parallel lines leave it where it was, without a mark.
void Rayo(std::int32_t, std::int32_t, std::int32_t cerca, std::int32_t lejos) {
    vlm::entidades::atrapa("Rayo - Error nº ", [&] {
        const std::int32_t a = Rayo_Estado.Pto1, b = Rayo_Estado.Pto2;
        double x = 0, y = 0;
        if (!vlm::Cruce_Rectas(X_(a), Y_(a), X_(b), Y_(b), X_(cerca), Y_(cerca), X_(lejos), Y_(lejos), x, y)) return;
        marca(x, y);
        en(Dibujo_Actual.Pt.X, cerca) = x;
        en(Dibujo_Actual.Pt.Y, cerca) = y;
    });
}

void Prolongar_Segmento(std::int32_t, std::int32_t, std::int32_t cerca, std::int32_t lejos) {
    vlm::entidades::atrapa("Prolongar_Segmento - Error nº ", [&] {
        double az = 0, L = 0;
        // Measured from the far point to the near one, so that the distance pushes outwards: with
        // far (0,0) and near (0,10), an answer of 5 gives (0,15).
        Acimut_y_Distancia(X_(lejos), Y_(lejos), X_(cerca), Y_(cerca), az, L);
        // A segment of no length points nowhere: nothing to prolong.
        if (!(L > 0)) return;
        marca(X_(cerca), Y_(cerca));
        std::string t = S_FM0(L, 3), titulo = "Distancia a Prolongar";
        const std::string r = Pide_Texto(t, titulo);
        const auto leido = Numero_Respondido(r, titulo);
        // Without a usable number the point stays where it is; the mark on the near end has
        // already been drawn.
        if (!leido) return;
        const double d = *leido;
        double x = 0, y = 0;
        Polar_a_XY(X_(cerca), Y_(cerca), az, d, x, y);
        marca(x, y);
        en(Dibujo_Actual.Pt.X, cerca) = x;
        en(Dibujo_Actual.Pt.Y, cerca) = y;
    });
}

// Finds the crossing as Rayo does, but neither segment changes: the result becomes a point of its
// own, which may lie off both of them.
void Intersec_CreaP(std::int32_t, std::int32_t, std::int32_t cerca, std::int32_t lejos) {
    vlm::entidades::atrapa("Intersec_CreaP - Error nº ", [&] {
        const std::int32_t a = Rayo_Estado.Pto1, b = Rayo_Estado.Pto2;
        double x = 0, y = 0;
        if (!vlm::Cruce_Rectas(X_(a), Y_(a), X_(b), Y_(b), X_(cerca), Y_(cerca), X_(lejos), Y_(lejos), x, y)) return;
        Punto_crea("", x, y, 0, "Inters", 0);
        marca(x, y);
    });
}

namespace {
// The part of P-Q inside the box, by Liang-Barsky in doubles; false when none.
bool recorta(double& x1, double& y1, double& x2, double& y2, double xa, double ya, double xb, double yb) {
    // t0 and t1 bound the part kept, as fractions of the segment, and each side of the box can
    // only narrow them. From (-5,5) to (15,5) in a box from 0 to 10, the left side raises t0 to
    // 5/20 = 0.25 and the right side lowers t1 to 15/20 = 0.75, leaving (0,5) to (10,5).
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x1 - xa, xb - x1, y1 - ya, yb - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side of the box: outside it nothing remains, inside it
        // sets no limit. This also keeps the division below from meeting a zero.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    // The new start is held apart because the new end is still computed from the old x1 and y1.
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
    x1 = ax, y1 = ay;
    return true;
}
}  // namespace

void Dibuja_Rayo(vlm::platform::Superficie& caja, std::int32_t p1, std::int32_t p2) {
    vlm::entidades::atrapa("Dibuja Rayo - Error nº ", [&] {
        if (p1 == 0 && p2 == 0) p1 = Rayo_Estado.Pto1, p2 = Rayo_Estado.Pto2;
        const auto& z = Dibujo_Actual.Zm;
        if (z.EE == 0) return;
        const double L = 3 * std::max(z.LonX, z.LonY);
        double az = 0, d = 0;
        Acimut_y_Distancia(X_(p1), Y_(p1), X_(p2), Y_(p2), az, d);
        double ax = 0, ay = 0, bx = 0, by = 0;
        // One end lies L beyond p2 and the other, through the negative distance, L before p1, both
        // on the line of the segment.
        Polar_a_XY(X_(p2), Y_(p2), az, L, ax, ay);
        Polar_a_XY(X_(p1), Y_(p1), az, -L, bx, by);
        // The view in drawing units, a pixel wider on every side.
        const double xa = Pantalla_a_X(-1), xb = Pantalla_a_X(static_cast<float>(caja.ScaleWidth() + 1));
        const double y_1 = Pantalla_a_Y(-1), y_2 = Pantalla_a_Y(static_cast<float>(caja.ScaleHeight() + 1));
        // The conversion may turn the top of the screen into the larger Y, and recorta needs the
        // lower limit first, hence the sorting here and of xa and xb in the calls.
        const double ya = std::min(y_1, y_2), yb = std::max(y_1, y_2);
        const std::int16_t estilo = caja.DrawStyle;
        caja.DrawStyle = vlm::platform::PS_DOT;
        const std::int32_t blanco = vlm::platform::RGB(255, 255, 255);
        auto linea = [&](double x1, double y1, double x2, double y2) {
            if (!recorta(x1, y1, x2, y2, std::min(xa, xb), ya, std::max(xa, xb), yb)) return;
            caja.Line(vlm::Pantalla_X(x1), vlm::Pantalla_Y(y1), vlm::Pantalla_X(x2), vlm::Pantalla_Y(y2), blanco);
        };
        // Just the two extensions are drawn; the stretch between p1 and p2 is left out.
        linea(X_(p1), Y_(p1), bx, by);
        linea(X_(p2), Y_(p2), ax, ay);
        // The style is put back before the circles, so they are drawn in the surface's own style
        // and not dotted.
        caja.DrawStyle = estilo;
        for (std::int32_t p : {p1, p2}) {
            // A segment of zero length turns recorta into a test of whether the point is in view.
            // It gets copies because recorta overwrites its arguments.
            double x = X_(p), y = Y_(p), x2 = x, y2 = y;
            if (recorta(x, y, x2, y2, std::min(xa, xb), ya, std::max(xa, xb), yb))
                caja.Circle(vlm::Pantalla_X(X_(p)), vlm::Pantalla_Y(Y_(p)), 5, blanco);
        }
    });
}

void Dibuja_Rayo_Activo(vlm::platform::Superficie& caja) {
    // The two zeros make Dibuja_Rayo take the pair of points from Rayo_Estado.
    if (Rayo_Estado.Activo) Dibuja_Rayo(caja, 0, 0);
}
