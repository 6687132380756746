#pragma once
// Triangle layers from enclosing polylines: with the colouring by polylines
// on, each terrain-model triangle takes the layer of the closed polyline
// that encloses its test point, the innermost of nested ones winning. The
// result is Dibujo_Actual.Capa_Tri (entries 0..NoTri, 0 for none).
//
// The drawing's polylines are never moved: the order of decreasing area
// lives in Pol_Orden_Area. Areas are compared as doubles (parcels of any
// size). Each polyline is tested only against the triangles whose test point
// falls in its bounding box, found through a grid of the test points, with
// the program's one point-in-polygon test.
#include <cstdint>
#include <vector>

namespace vlm::render {

// The area polylines of the last computation, largest first (slots of the
// drawing's polyline array).
extern std::vector<std::int32_t> Pol_Orden_Area;

// Polyline i has vertices and its first and last vertex lie on each other
// in X, Y and Z exactly (true coordinates in the 3D view).
bool Pol_Cerrada(std::int32_t i);

// Fills Pol_Orden_Area with the closed polylines of visible layers of more
// than 2 vertices, of positive area and not the terrain perimeter (-200),
// largest first (equal areas in slot order). Only on a "PLANTA" drawing with
// triangles; otherwise the list is left as it was.
void Colores_MDT_Pol_Calcula();

// The test points of the triangles (halfway between the first vertex and the
// middle of the opposite side) filed in a grid for bounding-box queries.
class Indice_Triangulos {
public:
    // Triangles 0..NoTri of the current drawing; those whose vertices are not
    // points have no test point.
    Indice_Triangulos();
    // f(t) for every triangle whose test point lies in the box.
    template <class F>
    void en_caja(double x0, double y0, double x1, double y1, F&& f) const;

private:
    std::vector<double> x_, y_;
    double ox_ = 0, oy_ = 0, celda_ = 1;
    std::int32_t nx_ = 0, ny_ = 0;
    std::vector<std::uint32_t> inicio_, lista_;
};

// Writes polyline i's layer into Capa_Tri for every triangle whose test point
// lies inside it. A polyline that cannot make a region changes nothing.
void Triangulos_Capa_Polilinea(std::int32_t i);
void Triangulos_Capa_Polilinea(std::int32_t i, const Indice_Triangulos& indice);

// The whole computation: Capa_Tri zeroed to 0..NoTri, the area order, then
// each area polyline that shares a vertex with the model stamps its layer,
// largest first. NumPolCerradas receives the number of area polylines.
void MDT_Tri_Capa_Calcula(std::int32_t& NumPolCerradas);

template <class F>
void Indice_Triangulos::en_caja(double x0, double y0, double x1, double y1, F&& f) const {
    if (nx_ == 0 || ny_ == 0 || !(x0 <= x1) || !(y0 <= y1)) return;
    auto col = [&](double v, double o, std::int32_t n) {
        const double c = (v - o) / celda_;
        if (c < 0) return std::int32_t{0};
        if (c >= n - 1) return n - 1;
        return static_cast<std::int32_t>(c);
    };
    const std::int32_t i0 = col(x0, ox_, nx_), i1 = col(x1, ox_, nx_), j0 = col(y0, oy_, ny_), j1 = col(y1, oy_, ny_);
    for (std::int32_t j = j0; j <= j1; ++j)
        for (std::int32_t i = i0; i <= i1; ++i) {
            const std::size_t c = static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i);
            for (std::uint32_t k = inicio_[c]; k < inicio_[c + 1]; ++k) {
                const std::uint32_t t = lista_[k];
                const double x = x_[t], y = y_[t];
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1) f(static_cast<std::int32_t>(t), x, y);
            }
        }
}

}  // namespace vlm::render
