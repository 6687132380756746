/*
 * Draws circles and arcs through the surface's Arc call, and repeats each on the PDF output while
 * Pdf_Salida is on. The diameter and three-point circles only find a centre and leave the drawing
 * to Dibuja_Circulo_Centro. Three-point shapes must pass Puntos_Alineados before the centre is
 * used, since points on one line yield no real one. World coordinates get the Insercion offset
 * just before they become pixels.
 */
#include "app/render/circulos_puntos.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/util/topografia.h"
#include "app/render/geometria_vista.h"
#include "app/render/salida.h"

using vlm::Pantalla_X;
using vlm::Pantalla_Y;

namespace vlm::render {

bool Puntos_Alineados(double X1, double Y1, double X2, double Y2, double X3, double Y3) {
    double R = 0, Xc = 0, Yc = 0;
    Circulo_3P_Centro(Xc, Yc, X1, Y1, X2, Y2, X3, Y3, R);
    // Circulo_3P_Centro marks points without a circle by this exact radius and a zero centre.
    if (R == 100000 && Xc == 0 && Yc == 0) return true;
    // A sloping line: the cross product against the lengths' scale.
    const double ax = X2 - X1, ay = Y2 - Y1, bx = X3 - X1, by = Y3 - Y1;
    // The limit grows with the square of the largest difference, as the cross product does, so the
    // test does not depend on the drawing's size: a difference of 200 allows 4e-8. Coincident
    // points also count as aligned.
    const double escala = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by), 1e-300});
    return std::fabs(ax * by - ay * bx) <= 1e-12 * escala * escala || !std::isfinite(R);
}

}  // namespace vlm::render

void Dibuja_Circulo_Centro(double Xc, double Yc, double X, double Y, std::int32_t color, std::int32_t,
                           vlm::platform::Superficie& caja, std::int16_t) {
    double az = 0, R = 0;
    Acimut_y_Distancia(Xc, Yc, X, Y, az, R);
    if (R > 10000) return;
    const double dx = Insercion.X, dy = Insercion.Y;
    const std::int32_t xL = Pantalla_X(Xc + dx - R), yB = Pantalla_Y(Yc + dy - R);
    const std::int32_t xR = Pantalla_X(Xc + dx + R), yT = Pantalla_Y(Yc + dy + R);
    // The top of the circle serves as both start and end of the arc; GDI draws the whole ellipse
    // when the two coincide.
    const std::int32_t xS = Pantalla_X(Xc + dx), yS = Pantalla_Y(Yc + dy + R);
    if (xL == xR && xR == xS && yB == yT) return;
    // The box as GDI normalises it: left-top to right-bottom on the screen.
    caja.Arc(xL, yT, xR, yB, xS, yS, xS, yS);
    if (Pdf_Salida.ON) Api_Elipse(xL, yT, xR, yB, color, 1);
}

void Dibuja_Circulo_2P(double X1, double Y1, double X2, double Y2, std::int32_t color, std::int32_t capa,
                       vlm::platform::Superficie& caja, std::int16_t modo) {
    Dibuja_Circulo_Centro((X1 + X2) / 2, (Y1 + Y2) / 2, X2, Y2, color, capa, caja, modo);
}

void Dibuja_Circulo_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                       std::int32_t capa, vlm::platform::Superficie& caja, std::int16_t modo) {
    // Aligned points have no circle; the stand-in about the world origin
    // would draw an unrelated one.
    if (vlm::render::Puntos_Alineados(X1, Y1, X2, Y2, X3, Y3)) return;
    double Xc = 0, Yc = 0, R = 0;
    vlm::render::Circulo_3P_Centro(Xc, Yc, X1, Y1, X2, Y2, X3, Y3, R);
    // P1 is passed as the rim point, so the radius is measured again from the centre and R is not
    // needed.
    Dibuja_Circulo_Centro(Xc, Yc, X1, Y1, color, capa, caja, modo);
}

void Dibuja_Arco_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                    std::int32_t, vlm::platform::Superficie& caja, std::int16_t) {
    if (Distancia_2P(X1, Y1, X2, Y2) < 0.003 || Distancia_2P(X3, Y3, X2, Y2) < 0.003) return;
    const double EE = Dibujo_Actual.Zm.EE;
    // EE divides the radius below, so it must be positive.
    if (EE <= 0) return;
    const double dx = Insercion.X, dy = Insercion.Y;
    const std::int32_t x1 = Pantalla_X(X1 + dx), y1 = Pantalla_Y(Y1 + dy);
    const std::int32_t x3 = Pantalla_X(X3 + dx), y3 = Pantalla_Y(Y3 + dy);
    if (vlm::render::Puntos_Alineados(X1, Y1, X2, Y2, X3, Y3)) {
        // The arc of an infinite radius is its chord through P2.
        const vlm::platform::POINTAPI p[3] = {{x1, y1}, {Pantalla_X(X2 + dx), Pantalla_Y(Y2 + dy)}, {x3, y3}};
        caja.Polyline(p, 3);
        if (Pdf_Salida.ON) Api_Polilinea(Puntos_Salida(p, p + 3), 3, color, 1);
        return;
    }
    double Xc = 0, Yc = 0, R = 0;
    vlm::render::Circulo_3P_Centro(Xc, Yc, X1, Y1, X2, Y2, X3, Y3, R);
    // EE is world units per pixel: a radius of 50 at EE = 0.5 gives 100 pixels.
    const double rr = std::nearbyint(R / EE);
    // The negated test also rejects NaN, and the upper limit keeps the box width, 2r, within 32
    // bits before the cast.
    if (!(rr >= 2) || rr > 2147483647.0 / 4) return;
    const auto r = static_cast<std::int32_t>(rr);
    const std::int32_t xc = Pantalla_X(Xc + dx), yc = Pantalla_Y(Yc + dy);
    // Ends on the same pixel would make Arc draw the full circle.
    if (std::hypot(double(x1) - x3, double(y1) - y3) < 2) return;
    caja.Arc(xc - r, yc - r, xc + r, yc + r, x1, y1, x3, y3);
    if (Pdf_Salida.ON) Api_Arco(xc - r, yc - r, xc + r, yc + r, x1, y1, x3, y3, color, 1);
}
