#pragma once
// The moving outline of a rectangle built from three points (the rubber band
// of "Rectang3P", "EjeAnhc3P", "RectGi3P" and the rotated selection window
// "VenEnt3P"), drawn in the target's current mode (the XOR pen: a second
// identical call erases), and the rectangle it drew, from which the commands
// build the entity.
#include <cstdint>

#include "platform/gdi/gdi.h"

struct t_Punto2 {
    double X = 0, Y = 0;
};
struct t_Rectangulo_Previa {
    t_Punto2 Eje_Inicio, Eje_Fin;
    t_Punto2 Esquina[5];  // 1..4 along the outline
    double Largo_Eje = 0, Ancho_Total = 0, Medio_Ancho = 0;
    std::int16_t A_la_Izquierda = 0;  // -1 when A lies west of B
    std::int16_t Ventana_Rellena = 0; // -1: the rotated window is filled
};
extern t_Rectangulo_Previa Rectangulo_Previa;

// M the moving point, A the last point clicked, B the first. A rectangle
// symmetric about the axis from F (the foot of M on A-B) to B, as wide on
// each side as M is far from the axis; the axis light cyan, the sides white;
// sets the target's DrawWidth to `ancho`. graba 0 records the figure.
void Previa_Rectangulo_3P(double Xm, double Ym, double Xa, double Ya, double Xb, double Yb, std::int32_t& color,
                          std::int32_t& ancho, vlm::platform::Superficie& caja, std::int16_t& graba,
                          std::int32_t& no_usado);
// A rectangle on the side A-B with its opposite side through M (that side
// and the two joining ones drawn white); when Ventana_Rellena the window is
// filled dark green or dark blue by its direction, written to `color`.
void Previa_Rectangulo_Girado_3P(double Xm, double Ym, double Xa, double Ya, double Xb, double Yb,
                                 std::int32_t& color, std::int32_t& ancho, vlm::platform::Superficie& caja,
                                 std::int16_t& graba, std::int32_t& no_usado);
