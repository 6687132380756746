#pragma once
// Measures on the current drawing: lengths and areas of polylines and
// contour lines, the volume between the terrain model and a horizontal plane
// inside a closed polyline, and the 2D and 3D surfaces of the model. Plan
// areas of triangles are |cross product| / 2, never Heron's formula, so a
// sliver counts with its true (tiny) area.
#include <cstdint>
#include <functional>
#include <string>

// Height of the comparison plane of the last volume (kept for the run only).
extern double Plano_Comparacion;

double Poli_Longt(std::int32_t k);
double Poli_Cerrada(std::int32_t k, bool aviso);
void Polili_Superfic_y_long1(std::int32_t k, double& A, double& L2, double& L3, std::string& texto, bool listado);
void Polilínea_superficie_y_perímetro(std::int32_t k, double& A, double& L2, double& L3, std::string& texto,
                                       bool listado);
void curva_superficie_y_perímetro(std::int32_t c, double& A, double& P, std::string& texto, bool listado);

// Signed prism volume of triangle t against the plane (positive: terrain
// above, cut); area receives its plan area.
double Volumen_de_un_Triángulo(std::int32_t t, double plano, double& area);
// The volume report of polyline k ("" when nothing was computed).
void Volumen_de_una_Polilinea(std::int32_t k, std::string& informe);

// Paints one measured triangle (the commands give the shaded fill).
using Pinta_Triangulo = std::function<void(std::int32_t t)>;
void Superficie_3D_del_MDT(const Pinta_Triangulo& pinta = {});
void Superficie_3D_MDT(std::int32_t k, std::string& texto, const Pinta_Triangulo& pinta = {});

namespace vlm::terreno {

// Cut (>= 0) and fill (<= 0) volumes and plan area of the part of the model
// inside the polygon (xs, ys: n corners, closing corner not repeated) against
// the plane: each triangle clipped at the polygon and split at the plane.
// `tomado` sees each triangle with a part inside.
struct Volumen_Poligono {
    double desmonte = 0, terraplen = 0, area = 0;
    std::int32_t triangulos = 0;
};
Volumen_Poligono Volumen_en_Poligono(const double* xs, const double* ys, std::size_t n, double plano,
                                     const std::function<void(std::int32_t)>& tomado = {});
// +1, or -1 for a triangle the points' doubles show the other way round
// from the 0.1 mm lattice the model was laid out on: a sliver thinner than
// that lattice can overlap its neighbour in doubles, and counted negative it
// takes back what it overlaps, so areas and volumes add up to the ground.
double Signo_en_la_Malla(std::int32_t a, std::int32_t b, std::int32_t c);
// The same for corners given by their coordinates.
double Signo_en_la_Malla(double ax, double ay, double bx, double by, double cx, double cy);
// Plan and 3D areas of triangle t, with that sign.
void Areas_Triangulo(std::int32_t t, double& a2d, double& a3d);

}  // namespace vlm::terreno
