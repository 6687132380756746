/*
 * Works out a three-point rectangle in world coordinates, draws it through the screen conversion
 * and can leave the result in one shared record. Both painters first drop a perpendicular from the
 * moving point onto line A-B, then build the corners by polar offsets. They write the same corner
 * slots, so a caller must read them before the other painter records; the axis fields come from
 * the axis form only.
 */
#include "app/render/rectangulos_previa.h"

#include "app/core/entities/puntos.h"
#include "app/core/util/topografia.h"

namespace gdi = vlm::platform;
using vlm::Pantalla_X;
using vlm::Pantalla_Y;

t_Rectangulo_Previa Rectangulo_Previa;

namespace {

// Colours are packed 0xBBGGRR, so 0xFFFF00 is cyan, not yellow.
constexpr std::int32_t kBlanco = 0xFFFFFF, kCian = 0xFFFF00;

// Azimuth of A-B and F, the foot of the perpendicular from M on line A-B.
void pie(double Xm, double Ym, double Xa, double Ya, double Xb, double Yb, double& az, double& Fx, double& Fy) {
    double d = 0;
    Distancia_Acimut_2P(Xa, Ya, Xb, Yb, az, d);
    const double e = Distancia_Punto_Segmento(Xm, Ym, Xa, Ya, Xb, Yb);
    double x1, y1, x2, y2;
    // Azimuths are in grads: 100 is a right angle. Going 2e to both sides of M gives a line that
    // crosses A-B whichever side M is on.
    Polar_a_XY(Xm, Ym, az + 100, 2 * e, x1, y1);
    Polar_a_XY(Xm, Ym, az - 100, 2 * e, x2, y2);
    Fx = Xm, Fy = Ym;
    // M on the line (e = 0) is its own foot.
    if (e > 0 && !Interseccion_Rectas(x1, y1, x2, y2, Xa, Ya, Xb, Yb, Fx, Fy)) Fx = Xm, Fy = Ym;
}

void linea(gdi::Superficie& caja, double x1, double y1, double x2, double y2, std::int32_t color) {
    caja.Line(Pantalla_X(x1), Pantalla_Y(y1), Pantalla_X(x2), Pantalla_Y(y2), color);
}

}  // namespace

void Previa_Rectangulo_3P(double Xm, double Ym, double Xa, double Ya, double Xb, double Yb, std::int32_t&,
                          std::int32_t& ancho, gdi::Superficie& caja, std::int16_t& graba, std::int32_t&) {
    const std::int16_t izquierda = Xa < Xb ? -1 : 0;
    caja.DrawWidth = ancho;
    double az = 0, Fx = 0, Fy = 0;
    pie(Xm, Ym, Xa, Ya, Xb, Yb, az, Fx, Fy);
    // F found again from B, as the axis runs from F to B.
    double azBF = 0, L = 0;
    Distancia_Acimut_2P(Xb, Yb, Fx, Fy, azBF, L);
    Polar_a_XY(Xb, Yb, azBF, L, Fx, Fy);
    // With B (0,0), A (10,0) and M (6,3), F is (6,0), L is 6, w is 3 and the total width 6.
    const double w = Distancia_Punto_Segmento(Xm, Ym, Fx, Fy, Xb, Yb);
    double f1x, f1y, f2x, f2y, b1x, b1y, b2x, b2y;
    Polar_a_XY(Fx, Fy, az + 100, w, f1x, f1y);
    Polar_a_XY(Xb, Yb, az + 100, w, b1x, b1y);
    // A negative distance on the same azimuth gives the mirrored corner across the axis.
    Polar_a_XY(Fx, Fy, az + 100, -w, f2x, f2y);
    Polar_a_XY(Xb, Yb, az + 100, -w, b2x, b2y);
    linea(caja, Xb, Yb, Fx, Fy, kCian);
    linea(caja, f1x, f1y, b1x, b1y, kBlanco);
    linea(caja, f2x, f2y, b2x, b2y, kBlanco);
    linea(caja, f1x, f1y, f2x, f2y, kBlanco);
    linea(caja, b1x, b1y, b2x, b2y, kBlanco);
    if (graba != 0) return;
    auto& R = Rectangulo_Previa;
    R.Eje_Fin = {Xb, Yb};
    R.Eje_Inicio = {Fx, Fy};
    // The corners go round the outline, f1, f2, b2, b1, so neighbours in the array share a side.
    R.Esquina[1] = {f1x, f1y};
    R.Esquina[2] = {f2x, f2y};
    R.Esquina[3] = {b2x, b2y};
    R.Esquina[4] = {b1x, b1y};
    R.Largo_Eje = L;
    R.Ancho_Total = 2 * w;
    R.Medio_Ancho = w;
    R.A_la_Izquierda = izquierda;
}

void Previa_Rectangulo_Girado_3P(double Xm, double Ym, double Xa, double Ya, double Xb, double Yb,
                                 std::int32_t& color, std::int32_t&, gdi::Superficie& caja, std::int16_t& graba,
                                 std::int32_t&) {
    double az = 0, Fx = 0, Fy = 0;
    pie(Xm, Ym, Xa, Ya, Xb, Yb, az, Fx, Fy);
    double azMF = 0, d = 0;
    Distancia_Acimut_2P(Xm, Ym, Fx, Fy, azMF, d);
    double a2x, a2y, b2x, b2y;
    // The azimuth runs from M to F, so -d shifts A and B towards M: for A (0,0), B (10,0), M (4,3)
    // they land on (0,3) and (10,3).
    Polar_a_XY(Xa, Ya, azMF, -d, a2x, a2y);
    Polar_a_XY(Xb, Yb, azMF, -d, b2x, b2y);
    linea(caja, a2x, a2y, b2x, b2y, kBlanco);
    linea(caja, Xa, Ya, a2x, a2y, kBlanco);
    linea(caja, Xb, Yb, b2x, b2y, kBlanco);
    auto& R = Rectangulo_Previa;
    if (graba == 0) {
        R.Esquina[1] = {Xb, Yb};
        R.Esquina[2] = {b2x, b2y};
        R.Esquina[3] = {a2x, a2y};
        R.Esquina[4] = {Xa, Ya};
    }
    // Leaving here keeps the caller's `color` unchanged.
    if (R.Ventana_Rellena == 0) return;
    color = R.Esquina[1].X >= Fx ? 0x4000 : 0x400000;
    const gdi::POINTAPI p[5] = {{Pantalla_X(Xb), Pantalla_Y(Yb)},
                                {Pantalla_X(b2x), Pantalla_Y(b2y)},
                                {Pantalla_X(a2x), Pantalla_Y(a2y)},
                                {Pantalla_X(Xa), Pantalla_Y(Ya)},
                                {Pantalla_X(Xb), Pantalla_Y(Yb)}};
    const gdi::HRGN r = gdi::CreatePolygonRgn(p, 5, gdi::WINDING);
    const gdi::HBRUSH b = gdi::CreateSolidBrush(color);
    // A failed region skips only the fill; the brush is still released below.
    if (r) {
        caja.FillRgn(r, b);
        gdi::DeleteObject(r);
    }
    gdi::DeleteObject(b);
}
