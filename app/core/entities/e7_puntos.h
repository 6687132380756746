#pragma once
// Points appended one at a time or typed in, and the point selection by
// elevation.
#include <cstdint>
#include <string>

// Appends one point; it becomes number nPtos. A layer outside 1..nocap
// gives the current layer (a current layer of 0 or above nocap becoming
// nocap first); a drawing without user layers first gets its first layer. While the 3D view is on the plan arrays grow with it and the
// point is shown projected. Errors are reported
// (" Ptos_crea_uno_NXYZC - Error nº ").
void Ptos_crea_uno_NXYZC(const std::string& Nombre, double X, double Y, double Z, const std::string& Codigo,
                         std::int32_t Capa);
// Appends one empty point on the current layer (corrected as above); it
// becomes number nPtos. Errors reach the caller.
void Ptos_crea_uno_vacio();
// Command 2115: one point typed as "X Y [Z [name [code]]]". An empty Titulo
// becomes the default caption in the caller's variable. More than five
// fields, or a coordinate that is not a number, is refused with a message
// and creates nothing.
void Puntos_insertar(std::string& Titulo);
// Command 2116: X and Y typed, Z from the terrain model (code "Z_MDT").
void Puntos_insertar_XY_y_Z_del_MDT();

// Command 2128, first half: asks an elevation interval and makes the points
// on layers that are on with Lower - 0.01 <= z <= Upper + 0.01 the point
// selection (ascending). Closing the dialog leaves the selection as it was.
void Puntos_Elimina_por_Cotas();

namespace vlm {
// The caption Puntos_insertar asks with when none is given.
inline constexpr const char* Titulo_Insertar_Punto = "Escribe X e Y, opcional Z N C:";
// Highest and lowest elevation over the points on layers that are on, and
// their indices (lower index on ties); without such points both indices are
// 0 and the elevations are z(0).
void Cotas_Extremas(double& Zmax, double& Zmin, std::int32_t& Nmax, std::int32_t& Nmin);
}  // namespace vlm
