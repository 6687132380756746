#pragma once
// The appenders through which commands, importers and computations add
// geometry to the current drawing: one point, an empty polyline, polylines
// from point lists, a rectangle, a layer without checks; the point table
// resized to a count, a temporary line on the drawing area. None redraws:
// the caller redraws what it changed. Each leaves the new entity last (point
// nPtos, polyline NoPoli, layer nocap).
//
// The arrays grow with spare capacity (amortised), so appending a million
// points one by one is linear; the counts and indices behave as if they grew
// one element at a time.
//
// Layers: an entity is never put on a layer that does not exist. A drawing
// without layers first gets its first layer (LISTA_DE_CAPAS), and a current
// layer beyond the table gives the highest layer.
#include <cstdint>
#include <string>

#include "types/varray.h"

// The seven point arrays (and the plan copies while the 3D view is on) to n
// elements, the contents below n kept; nPtos is the caller's to set.
void Puntos_Arrays_Tamaño(std::int32_t n);
// One point. `capa` in 1..nocap is used; otherwise the current layer (0
// becomes 1). While the 3D view is on the true coordinates go to the plan
// arrays and X, Y receive the projection (z stays 0). Errors are reported
// (" Punto_crea - Error nº ").
void Punto_crea(const std::string& nombre, double X, double Y, double Z, const std::string& codigo,
                std::int32_t capa);
// An ordinary polyline with vertex slots 1..n, all 0, on the current layer
// (0 becomes 1). Errors: " crea Pol - Error nº ".
void crea_Pol(std::int32_t n);
// An ordinary polyline whose vertices are lista(1..n), on the current layer
// (0 or above nocap becomes nocap). Errors: " crea Pol - Error nº ".
void Pol_crea_Indices(std::int32_t n, const VArray<std::int32_t>& lista);
// A polyline whose Ver(0..n) copies lista(0..n); a numbered axis code
// (-3098..-3001) becomes a plain axis (-3200). `capa` above 0 is its layer.
// Errors reach the caller.
void Pol_crea_Copia(std::int32_t n, const VArray<std::int32_t>& lista, std::int32_t capa);
void Pol_crea_2_Puntos(std::int32_t p1, std::int32_t p2, std::int32_t capa);
// Four points coded "/" (daz-left corner x0, y0; Y grows upwards) and a
// closed polyline, red unless `conserva` is not 0; optional band lines at d1
// below the daz edge and d2 above the bottom edge.
void Rectangulo_crea(double x0, double y0, double ancho, double alto, std::int32_t conserva, double d1, double d2);
// nPtos = n, keeping the points below; new slots on the current layer. n = 0
// also drops polylines, terrain model and contours.
void Puntos_Redimensiona(std::int32_t n);
// Appends a layer (no name check) and makes it current.
void Capa_Añade_Rapida(const std::string& nombre, std::int16_t activa, std::int32_t color, std::int32_t tiplin);
// A line between two world points on the drawing area; colour 0 is light cyan.
void Linea_Pinta_2P(double X1, double Y1, double X2, double Y2, std::int32_t color);
// Does nothing (called by the printed listings before they end the job).
void Nada(const std::string& texto);

namespace vlm {
// Screen position of a world coordinate on the drawing area, clamped to
// +-32000; 0 when the scale is 0 or the value is not finite.
std::int32_t Pantalla_X(double X);
std::int32_t Pantalla_Y(double Y);
// Pantalla_X(X[k] + dx) and Pantalla_Y(Y[k] + dy) into x[k], y[k] for k in
// [desde, hasta): the same values, the view read once for many points.
void Pantalla_XY(const double* X, const double* Y, std::size_t desde, std::size_t hasta, double dx, double dy,
                 std::int32_t* x, std::int32_t* y);
// A point's pixel, x and y side by side: a painter reading the points at
// random fetches one line for both. The pixels are held to +-32000, so 16
// bits each keep them whole, and a survey's table is half the memory a
// painter reads at random.
struct Pixel_XY {
    std::int16_t x, y;
};
// The same values into xy[k].
void Pantalla_XY(const double* X, const double* Y, std::size_t desde, std::size_t hasta, double dx, double dy,
                 Pixel_XY* xy);
// Installs the entity appenders service (servicio_entidades: the drawing's
// parts, Punto_crea, crea_Pol, Linea_Pinta_2P, the scale, the current layer
// and the layer hooks) and the view's Vista_Repon_Imagen. Called once at
// start-up (and by tests after Estado_Reinicia); calling again is harmless.
void Entidades_Inicia();
}  // namespace vlm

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
