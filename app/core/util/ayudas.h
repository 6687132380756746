#pragma once
// Small helpers shared by many commands: a colour ramp for height-difference
// maps, the system's bitness, the round step of the 1-2-5 series, a two-point
// line, the height extremes of a polyline, dragging a control with the mouse
// and the queries for a polyline of a given kind. Those that work on the
// current drawing reach it through vlm::servicio_entidades() and report their own
// errors through the central error report.
#include <cstdint>
#include <string>

// Colour of step n of a 31-colour ramp (two steps per colour) from orange
// through red, magenta, blue, cyan and green to yellow; black for 2 or less.
std::int32_t Color_Rampa(std::int32_t n);
// "64" or "32": the bitness of the system the program runs on.
std::string Bits_Sistema();
// Round interval of the 1-2-5 series for a span; a negative span is made
// positive in the caller's variable and the interval is negated.
double Intervalo_Redondo(double& span);
// Two new points named "/" and a polyline joining them, drawn at once.
void Crea_Linea_2_Puntos(double X1, double Y1, double X2, double Y2);
// Lowest, highest and mean height of the vertices of polyline `poli`.
void Poli_MaxyMin_Z(std::int32_t poli, double& minimo, double& maximo, double& media);

namespace vlm {
// A control that can be dragged across its window (positions in twips).
class ControlMovil {
public:
    virtual ~ControlMovil() = default;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual void Move(double left, double top) = 0;
    virtual void ZOrder() = 0;  // bring to the front
};
}  // namespace vlm

// Left button (bit 1) down: keeps cursor - control offsets and brings the
// control to the front.
void Mueve_CtrlSeleccionar(std::int16_t boton, vlm::ControlMovil& control);
// Left button held and bit 2 of `modo`: moves the control with the cursor.
void Mueve_CtrlMover(std::int16_t boton, std::int16_t modo, vlm::ControlMovil& control);

// First polyline 1..NoPoli of kind `tipo` (element 0 of Ver) with two or more
// vertices on a layer that is on; `indice` is left alone when there is none.
bool Poli_Tipo_Hay(std::int32_t tipo, std::int32_t& indice);
// The same for the axis of a linear work (kinds -3098 to -3001).
bool Poli_Eje_Hay(std::int32_t& indice);
