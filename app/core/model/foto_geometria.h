#pragma once
// Where the photo's pixels lie in the drawing, and the fits of the point
// commands that move, turn and scale it. Plain geometry over T_Foto's
// placement, so the commands and the painter share one transform.
#include <optional>
#include <vector>

#include "app/core/model/foto_mundo.h"

namespace vlm::foto {

// X = a·u + b·v + c, Y = d·u + e·v + f.
struct Afin {
    double a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
    void Aplica(double u, double v, double& X, double& Y) const {
        X = a * u + b * v + c;
        Y = d * u + e * v + f;
    }
};

struct Par {
    double x, y;  // where a point is
    double X, Y;  // where it belongs
};

// Pixel corner (u right, v down from the daz-left corner) to world.
Afin Foto_Afin(const t_Foto& f);
// The placement that this transform gives (a shear is dropped: see
// De_Geotransformacion); X2, Y2 follow.
void Pon_Afin(const Afin& m, t_Foto& f);
std::optional<Afin> Invierte(const Afin& m);
// t after m.
Afin Compone(const Afin& t, const Afin& m);
// Least-squares affine fit of the pairs (needs three points not in a line);
// least-squares similarity fit (turn, one scale, shift; needs two distinct
// points). None when the points cannot fix one.
std::optional<Afin> Ajuste_Afin(const std::vector<Par>& pares);
std::optional<Afin> Ajuste_Semejanza(const std::vector<Par>& pares);
// The affine fit, or the similarity fit where the points lie in a line.
std::optional<Afin> Ajuste_Foto(const std::vector<Par>& pares);

// Azimuth from (x1, y1) to (x2, y2): grads clockwise from +Y.
double Acimut(double x1, double y1, double x2, double y2);
// Turn by delta grads clockwise about (X, Y).
Afin Giro(double X, double Y, double delta);
// Scale by k along the unit direction (ux, uy), about (X, Y).
Afin Escala_Eje(double X, double Y, double ux, double uy, double k);
// Unit direction of the photo's rows (its X axis) in the drawing.
void Eje_X(const t_Foto& f, double& ux, double& uy);
void Eje_Y(const t_Foto& f, double& ux, double& uy);  // down its columns

// World box of the placed photo (turned corners included); false when no
// photo size or pixel size is known.
bool Extension(const t_Foto& f, double& MinX, double& MaxX, double& MinY, double& MaxY);

}  // namespace vlm::foto
