#pragma once
// Cut and fill between two terrain models of the project: the final model
// resampled on a regular grid, every sample compared with the initial model,
// the height differences integrated over the grid's triangles as prisms, and
// a result drawing with the differences, labels and totals plus a document
// with the summary or the measurement listing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Totals of the last run (set to 0 at the start of every run): fill is the
// final ground above the initial one, cut below it; areas in plan.
extern double Vol_Terraplen, Vol_Desmonte, Sup_Terraplen, Sup_Desmonte;
// Plan area of the grid triangles left out of the totals because a corner
// has no initial ground under it, and their count.
extern double Sup_Sin_Terreno;
extern std::int32_t Tri_Sin_Terreno;

namespace vlm::terreno {

// Grid nodes x0 + i * paso, y0 + j * paso for i in 0..nx and j in 0..ny.
struct Rejilla_Volumen {
    double x0 = 0, y0 = 0, paso = 0;
    std::int32_t nx = 0, ny = 0;
    std::int64_t nodos() const { return std::int64_t(nx + 1) * std::int64_t(ny + 1); }
};
// The grid over a box starting at its lower left corner and reaching its
// upper right one (whole cells, the last may pass it); nx, ny -1 when the
// interval is not positive or the box holds too many nodes for 32-bit counts.
Rejilla_Volumen Rejilla_Sobre(double minx, double miny, double maxx, double maxy, double paso);
// The most nodes a run takes (about 60 bytes each while it runs).
constexpr std::int64_t kMaxNodosVolumen = 16'000'000;

// Samples from 0: position, height on the final model, height on the initial
// model where `cubierta`, and triangles as sample positions.
struct Muestras_Volumen {
    std::vector<double> X, Y, Zf, Zi;
    std::vector<char> cubierta;
    std::vector<std::array<std::int32_t, 3>> tri;
    // -1 for a triangle cut from a model sliver inverted in the doubles: it
    // takes back the ground it overlaps. Beside `tri`; missing entries are +1.
    std::vector<signed char> signo;
    double Signo(std::size_t k) const { return k < signo.size() ? signo[k] : 1.0; }
    // The outline the volume is measured inside (corners from 0, not
    // repeated); empty: the whole grid.
    std::vector<double> RX, RY;
    std::size_t size() const { return X.size(); }
    // Final minus initial; 0 where no initial ground lies under the sample.
    double D(std::size_t i) const { return cubierta[i] ? Zf[i] - Zi[i] : 0.0; }
};
// Height of a model at (x, y): true and z when a triangle holds the point.
using Cota_Modelo = std::function<bool(double x, double y, double& z)>;
// Progress of n items at item i; true asks to stop.
using Avance_Volumen = std::function<bool(std::int64_t i, std::int64_t n)>;

// A triangle of a model: corners' X, Y and heights.
struct Triangulo_Modelo {
    double x[3], y[3], z[3];
};
// Calls its argument with every triangle of a model.
using Recorre_Triangulos = std::function<void(const std::function<void(const Triangulo_Modelo&)>&)>;
// Every node the final model holds becomes a sample, row by row from the
// lowest; each cell gives two triangles over its A-C diagonal when its four
// corners are samples (counter-clockwise). A cell with fewer counts for its
// part on the final model's triangles `borde` (each piece a fan of samples
// on the piece's corners, heights on its triangle's plane, signed as its
// triangle is on the 0.1 mm lattice), so the cells along the model's outline
// are neither lost nor counted twice under a sliver; without `borde`, a cell with three
// corners gives one triangle and one with fewer nothing. False when stopped.
bool Muestrea_Rejilla(const Rejilla_Volumen& r, const Cota_Modelo& final_, Muestras_Volumen& m,
                      const Avance_Volumen& avance = {}, const Recorre_Triangulos& borde = {});
// Heights of the initial model under the samples. False when stopped.
bool Cotas_Iniciales(Muestras_Volumen& m, const Cota_Modelo& inicial, const Avance_Volumen& avance = {});

struct Totales_Volumen {
    double vol_terraplen = 0, vol_desmonte = 0, sup_terraplen = 0, sup_desmonte = 0;
    double sup_sin_terreno = 0;
    std::int32_t sin_terreno = 0;
};
// Keeps only the triangles with a part inside the outline RX, RY and the
// samples they use (nothing changes without an outline).
void Recorta_Muestras(Muestras_Volumen& m);
// The prism of every triangle whose three corners have initial ground: its
// mean depth H = initial minus final (positive cut, negative fill) times its
// plan area, times the triangle's sign; with an outline, only the
// triangle's part inside it, the depth integrated over that part. A triangle with a corner off the initial model adds its area to
// sup_sin_terreno instead of counting as no change. With `listado`, one
// measurement line per triangle counted is appended. False when stopped.
bool Prismas_Volumen(const Muestras_Volumen& m, Totales_Volumen& t, std::string* listado = nullptr,
                     const Avance_Volumen& avance = {});

// The volume between the surfaces themselves, no grid: every triangle of
// the final model cut by each triangle of the initial model under it, and
// each piece by the line where the two planes cross, so cut, fill and their
// plan areas are exact. A final triangle's part with no initial ground under
// it adds to sup_sin_terreno (the triangle counted once in sin_terreno).
Totales_Volumen Volumen_Entre_Triangulos(const std::vector<Triangulo_Modelo>& final_, const Recorre_Triangulos& inicial);

// Texts of the result: the two total lines as labelled, the line of the
// uncovered area (empty when none), the measurement listing's header and
// closing lines, the summary document.
std::string Linea_Terraplen(const Totales_Volumen& t);
std::string Linea_Desmonte(const Totales_Volumen& t);
std::string Linea_Sin_Terreno(const Totales_Volumen& t);
std::string Listado_Cabecera();
std::string Listado_Cierre(const Totales_Volumen& t);
std::string Resumen_Volumen(const std::string& titulo, const Totales_Volumen& t);
// The code of a result point: the final height, " - ", the initial height
// (3 decimals); off the initial model the initial height is left blank.
std::string Codigo_Muestra(const Muestras_Volumen& m, std::size_t i);

}  // namespace vlm::terreno

// The volume between two terrain models. modo 0: both chosen in a dialog;
// modo n > 0: the final model is drawing n (cut to a polyline by the
// caller), the initial chosen among the other plan drawings; modo -1: the
// initial is `dibujo`, the final the last drawing; modo below -1: the initial
// is the whole number nearest to -modo/10, the final `dibujo`. Leaves the
// result drawing current, followed by its document drawing.
void Volumen_2_MDT(std::int32_t modo, std::int32_t dibujo);
// The volume of the current drawing's model inside polyline pol against a
// chosen model: the grid cells across the polyline count for their part
// inside it; the drawing ends as it was.
void Volumen_Dentro_Pol(std::int32_t pol);
