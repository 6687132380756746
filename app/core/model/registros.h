#pragma once
// The current drawing handed to and taken from the libraries, the CAD bridge
// and the block drawers in the fixed shapes of the shared records.
#include <cstdint>
#include <string>

#include "app/core/model/estado.h"

// A new record holding the current drawing (class, name, header, OT empty;
// Caprincipal 0; the contour lines included).
u_Velmora1 Mete();
// Record a becomes Dibujo_Recibido, which is loaded and drawn.
void Repon_Dibujo_de_Cad();
// The record's content replaces the current drawing's (nothing cleared
// first; the view kept when keep_view).
void Lee_de_Registro(const u_Velmora1& registro, bool keep_view);
// Fills Dibujo_Bloque from a record (points projected while the 3D view is on).
void Bloque_Carga(const u_Velmora1& registro, bool con_triangulos);
// Layer lists 0..count from layers 0..count of the current drawing.
void Capas_a_Listas(std::int32_t count, VArray<std::string>& nombres, VArray<std::int32_t>& colores,
                    VArray<std::int16_t>& tiplin, VArray<VBool>& activas);
// Names 0..nocap of the current drawing's layers.
void Capas_Nombres(VArray<std::string>& nombres);
// Appends points 1..n of the lists (each indexed 1..n) to the current drawing.
void Puntos_Añade_Lista(std::int32_t n, const VArray<std::string>& nombres, const VArray<double>& X,
                        const VArray<double>& Y, const VArray<double>& Z, const VArray<std::string>& codigos,
                        const VArray<std::int16_t>& capas);

namespace vlm {
// The plane coordinates of a point turned by the three view angles.
void En3D_Proyecta(double dX, double dY, double dZ, double a, double b, double c, double& x, double& y);
// A true point (x, y, z) projected as the 3D view shows it: about the view's
// centre, heights exaggerated, turned by Ra, Rb and Rc + Desfase_Z.
void En3D_Proyecta_Vista(double x, double y, double z, double& X, double& Y);
// The view's projection with its sines and cosines worked out once, for
// projecting many points under one view; the same arithmetic as above.
struct Proyeccion_Vista {
    double xc = 0, yc = 0, zc = 0, e = 1;
    double m11 = 1, m12 = 0, m13 = 0, m21 = 0, m22 = 1, m23 = 0;
    void Proyecta(double x, double y, double z, double& X, double& Y) const {
        const double dX = x - xc, dY = y - yc, dZ = (z - zc) * e;
        X = m11 * dX + m12 * dY + m13 * dZ;
        Y = m21 * dX + m22 * dY + m23 * dZ;
    }
};
Proyeccion_Vista En3D_Proyeccion_Vista();
}  // namespace vlm
