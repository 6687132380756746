/*
 * Converts between coordinates and azimuth with distance, and finds the angle and bisector at a
 * vertex from the two azimuths that leave it.
 */
#include "libs/Vlm4_ejes/m_ejes.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "common/numero_escrito.h"
#include "common/texto.h"

namespace vlm::ejes {

void Acimut_y_Distancia(double X1, double Y1, double X2, double Y2, double& az, double& D) {
    const double dx = X2 - X1, dy = Y2 - Y1;
    D = std::sqrt(dx * dx + dy * dy);
    if (dx == 0 && dy == 0) az = 0;
    else if (dy == 0) az = dx >= 0 ? 100 : 300;
    else if (dx == 0) az = dy >= 0 ? 0 : 200;
    else {
        // atan measures from the X axis, so the angle is taken from 100 on the east side and from
        // 300 on the west: dx = -1, dy = 1 gives a = -50 and azimuth 350.
        const double a = std::atan(dy / dx) * 400 / 6.283185308;
        az = dx > 0 ? 100 - a : 300 - a;
    }
    if (az == 400) az = 0;
}

void Polar_a_XY(double X0, double Y0, double az, double D, double& X, double& Y) {
    X = X0 + D * std::sin(az * 0.01570796327);
    Y = Y0 + D * std::cos(az * 0.01570796327);
}

void Angulo_Bisectriz(double X1, double Y1, double Xc, double Yc, double X3, double Y3, double& angulo,
                      double& bisectriz) {
    double a1 = 0, a3 = 0, d = 0;
    Acimut_y_Distancia(Xc, Yc, X1, Y1, a1, d);
    Acimut_y_Distancia(Xc, Yc, X3, Y3, a3, d);
    angulo = a3 - a1;
    // With a1 = 350 and a3 = 100 the sweep is -250, then 150; the bisector is 425, then 25.
    if (angulo < 0) angulo += 400;
    bisectriz = a1 + angulo / 2;
    if (bisectriz > 400) bisectriz -= 400;
}

std::optional<double> Numero_Tecleado(const std::string& texto) { return vlm::Numero_Escrito(texto); }

}  // namespace vlm::ejes
