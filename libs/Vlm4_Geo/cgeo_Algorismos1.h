/*
 * Declares a stateless toolbox whose methods return results directly or through reference
 * parameters. Many operations come in pairs, a float form ending in _s and a double form, and the
 * float form is usually a thin layer over the other. Callers must distinguish methods that treat
 * two points as an unbounded line from those that stop at the segment's ends, because the
 * signatures look alike. Angle units also vary between methods: grads for azimuths, degrees or
 * radians for some of the small angle functions.
 */
#pragma once
// Segment tests and intersections, distances, azimuths and small angle
// functions, heights and slopes in a triangle, cuts of a segment with a
// polyline. Azimuths are grads clockwise from north. The class holds no data.
#include <cstdint>

#include "libs/Vlm4_Geo/entorno.h"
#include "types/varray.h"

class cgeo_Algorismos1 {
public:
    // Segment tests and intersections.
    bool se_cruzan_2lineass_s(float X1, float Y1, float X2, float Y2, float x3, float y3,
                              float X4, float Y4);
    // Contact at an end counts as crossing.
    bool Se_cruzan_2lineas(double X1, double Y1, double X2, double Y2, double x3, double y3,
                           double X4, double Y4);
    bool Intersec_XY_2lineas_s(float X1, float Y1, float X2, float Y2, float x3, float y3,
                               float X4, float Y4, float& xi, float& yi);
    // Works on the unbounded lines; on false, xi and yi are left as they were.
    bool Intersec_XY_2lineas(double X1, double Y1, double X2, double Y2, double x3, double y3,
                             double X4, double Y4, double& xi, double& yi);
    bool Cruce_XY_2lineas_s(float X1, float Y1, float X2, float Y2, float x3, float y3,
                            float X4, float Y4, float& xi, float& yi);
    // True only when the segments themselves meet in a single computed point.
    bool Cruce_XY_2lineas(double X1, double Y1, double X2, double Y2, double x3, double y3,
                          double X4, double Y4, double& xi, double& yi);
    // Dotted line drawn point by point on `f`, in f's own units.
    void Linea_a_puntos_s(vlm::geo::ISuperficiePSet& f, float X1, float Y1, float X2, float Y2);
    void Linea_a_puntos(vlm::geo::ISuperficiePSet& f, double X1, double Y1, double X2,
                        double Y2);
    void Azimut_s(float dx, float dy, float& aZ);
    // aZ is from 0 to 400 for distinct points and far above 400 for dx = dy = 0.
    void Azimut(double dx, double dy, double& aZ);
    float Distancia_Punto_Punto_l(std::int32_t X1, std::int32_t Y1, std::int32_t X2,
                                  std::int32_t Y2);
    float Distancia_Punto_Linea_s(float Px, float Py, float X1, float Y1, float X2, float Y2);
    // Stops at the segment's ends, unlike Longitud_Linea, which measures to the whole line.
    double Distancia_Punto_Linea(double Px, double Py, double RX1, double RY1, double RX2,
                                 double RY2);
    float Toca_Punto_Recta_s(float Px, float Py, float X1, float Y1, float X2, float Y2,
                             float tolerancia);
    // Returns -1 or 0, not a distance; compare with zero instead of with 1.
    double Toca_Punto_Recta(double Px, double Py, double X1, double Y1, double X2, double Y2,
                            double tolerancia);
    double Toca_Punto_Recta_sSN(float Px, float Py, float X1, float Y1, float X2, float Y2,
                                float tolerancia);
    // Same measure as above, but a distance equal to the tolerance counts as touching.
    bool Toca_Punto_Recta_SN(double Px, double Py, double X1, double Y1, double X2, double Y2,
                             double tolerancia);
    float Longitud_Linea_s(float x0, float y0, float X1, float Y1, float X2, float Y2);
    double Longitud_Linea(double x0, double y0, double X1, double Y1, double X2, double Y2);
    // Codes: 1 beyond P, 2 from P to q, 3 beyond q. The float form adds 0 for a point off the
    // line.
    std::int16_t PntOnLine(double Px, double Py, double qx, double qy, double Tx, double Ty);
    std::int16_t PntOnLine_s(float Px, float Py, float qx, float qy, float Tx, float Ty);
    // Obsolete: show "obsoleto" and answer False (cgeo_api1 has the test).
    bool Pto_en_Poligono_d(const VArray<double>& XAPEX, const VArray<double>& yAPEX,
                           std::int32_t napex, double xpt, double ypt,
                           std::int16_t* Loc = nullptr);
    bool Pto_en_Poligono(const VArray<float>& XAPEX, const VArray<float>& yAPEX,
                         std::int32_t napex, float xpt, float ypt, std::int16_t& Loc);
    float Atan2(double Y, double X);
    // Y is in and out: a zero comes back as 1E-09.
    float Atn2(double X, double& Y);
    // Takes the cosine, despite the parameter's name, and gives radians.
    float Arccos(float sRadians);
    float An360(float An);
    float An400(float An);
    // Result in degrees.
    float GetAngle3P(float X1, float Y1, float X2, float Y2, float x3, float y3);

    // Heights, alignments and cuts.
    double Triangulo_Cota_1p_interior(double Vx1, double Vy1, double Vz1, double Vx2,
                                      double Vy2, double Vz2, double Vx3, double Vy3,
                                      double Vz3, double Px, double Py);
    // Height at P on the line from 1 to 2; if those points coincide in plan, z2.
    double Cota_en_alineacion(double X1, double Y1, double Z1, double X2, double Y2, double z2,
                              double Px, double Py);
    // Slope in percent, without sign; 0 also when it cannot be computed.
    double Triangulo_pendiente(double Vx1, double Vy1, double Vz1, double Vx2, double Vy2,
                               double Vz2, double Vx3, double Vy3, double Vz3);
    void recta_Angulo_y_Dist(double R1x1, double R1y1, double R1x2, double R1y2,
                             double& Angulo, double& Distancia);
    void XY_de_Z_en_Recta(double RX1, double RY1, double rZ1, double RX2, double RY2,
                          double rZ2, double& Px, double& Py, double PZ);
    void XY_dando_ANG_DIST(double Xbase, double YBase, double Angulo, double Distancia,
                           double& XR, double& YR);
    // Vx and Vy are read from index 1 to Nv. The cuts come back from index 1 to Pc, ordered by
    // distance from (XR1, YR1).
    void Cortes_R1_con_Pol(double XR1, double YR1, double XR2, double YR2, std::int32_t Nv,
                           const VArray<double>& Vx, const VArray<double>& Vy,
                           std::int32_t& Pc, VArray<double>& Xc, VArray<double>& Yc);

private:
    // Fills indice so that indice[1] is the position of the smallest value; valores itself is not
    // moved.
    void Ordena_Distancias_con_Indice(std::int32_t n, const VArray<double>& valores,
                                      VArray<std::int32_t>& indice);
};
