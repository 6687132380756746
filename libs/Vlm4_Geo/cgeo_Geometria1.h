#pragma once
// Plane geometry: azimuth and length of a line, point at an azimuth and
// distance, intersection and cut of two lines with their special cases, angle
// at a vertex, parallel segment. Azimuths in grads clockwise from north.
// GF_ methods return their value, GR_ methods write their by-reference outputs.

class cgeo_Geometria1 {
public:
    double GF_Angulo_de_1Recta(double R1x1, double R1y1, double R1x2, double R1y2);
    void GR_AngDist_de_1Recta(double R1x1, double R1y1, double R1x2, double R1y2,
                              double& Angulo, double& Distancia);
    double GF_Distancia(double X1, double Y1, double X2, double Y2);
    double GF_Distancia_S(float X1, float Y1, float X2, float Y2);
    void GR_XY_de_AngDist(double Xinic, double Yinic, double Angulo, double Distancia,
                          double& X, double& Y);
    void GR_Intersec_2_Rectas_S(float R1x1, float R1y1, float R1x2, float R1y2, float R2x1,
                                float R2y1, float R2x2, float R2y2, float& X, float& Y,
                                bool& Paralelas);
    void GR_Intersec_2_Rectas(double R1x1, double R1y1, double R1x2, double R1y2, double R2x1,
                              double R2y1, double R2x2, double R2y2, double& X, double& Y,
                              bool& Paralelas);
    void GR_Se_cortan_2_rectas(double R1x1, double R1y1, double R1x2, double R1y2,
                               double R2x1, double R2y1, double R2x2, double R2y2, double& X,
                               double& Y, bool& SECORTAN);
    bool GF_Se_cortan_2_rectas(double R1x1, double R1y1, double R1x2, double R1y2,
                               double R2x1, double R2y1, double R2x2, double R2y2, double& X,
                               double& Y);
    double GF_angulo_3_puntos(double P1x, double P1y, double P2x, double P2y, double P3x,
                              double P3y);
    void GR_Paralela(double X1, double Y1, double X2, double Y2, double& RX1, double& RY1,
                     double& RX2, double& RY2, double distanc);
};
