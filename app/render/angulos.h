#pragma once
// The angle at a vertex C between the directions to P1 and P2 (grads,
// azimuths clockwise from north as Acimut_y_Distancia gives them).

// angulo: the clockwise sweep from the direction of P1 to that of P2, in
// [0, 400); bisectriz: the azimuth halfway along it (above 400 less 400).
void Angulo_Bisectriz(double X1, double Y1, double Xc, double Yc, double X2, double Y2, double& angulo,
                      double& bisectriz);
// The angle between the two directions regardless of side, 0 to 200, and
// the distances from C to P1 and P2.
void Angulo_Entre_Direcciones(double X1, double Y1, double Xc, double Yc, double X2, double Y2, double& angulo,
                              double& d1, double& d2);
