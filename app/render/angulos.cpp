/*
 * Takes the azimuths from C to both points and folds their difference, once keeping the turning
 * sense and once dropping it.
 */
#include "app/render/angulos.h"

#include "app/core/util/topografia.h"

void Angulo_Bisectriz(double X1, double Y1, double Xc, double Yc, double X2, double Y2, double& angulo,
                      double& bisectriz) {
    double az1 = 0, az2 = 0, d = 0;
    Acimut_y_Distancia(Xc, Yc, X1, Y1, az1, d);
    Acimut_y_Distancia(Xc, Yc, X2, Y2, az2, d);
    angulo = az2 - az1;
    // Azimuths 350 and 90 give a sweep of -260, wrapped to 140, and a halfway azimuth of 420,
    // brought back to 20.
    if (angulo < 0) angulo += 400;
    bisectriz = az1 + angulo / 2;
    if (bisectriz > 400) bisectriz -= 400;
}

void Angulo_Entre_Direcciones(double X1, double Y1, double Xc, double Yc, double X2, double Y2, double& angulo,
                              double& d1, double& d2) {
    double az1 = 0, az2 = 0;
    Acimut_y_Distancia(Xc, Yc, X1, Y1, az1, d1);
    Acimut_y_Distancia(Xc, Yc, X2, Y2, az2, d2);
    angulo = az2 - az1;
    if (angulo < 0) angulo += 400;
    if (angulo > 400) angulo -= 400;
    if (angulo > 200) angulo = 400 - angulo;
}
