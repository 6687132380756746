#pragma once
// The plan view's window and its points: the drawing's extents, the fit of
// the view to them, the survey points with their marks and labels, and the
// origin mark. All read the current drawing; none changes it (a damaged
// record is marked for the repair and left out).
#include <cstdint>
#include <string>

#include "app/core/model/extension_dibujo.h"
#include "platform/gdi/gdi.h"

namespace vlm::render {

// Extents of what the drawing shows into its view record (MaxX..MinZ) and,
// unless Sin_Ventana, the view lengths (10 % margin) and origin. An empty
// drawing gets a default window (X -5..60, Y -5..30; "SECCION" -10..10,
// -1..4). The first argument is kept for callers and not read;
// `solo_puntos_polis` counts only the points and polylines (no texts, model
// or photo) and takes no part in the one count a zoom to extents shares.
void MaximosyMinimos(bool = false, bool solo_puntos_polis = false, bool Sin_Ventana = false);
// The same for the plan while the 3D view is shown too: what a sheet's scale
// or a photo's fit measures.
void MaximosyMinimos_Planta();

// Where what a stored drawing shows lies, counted as the zoom to extents
// counts it: points, polylines (an arc or circle record by its curve) and
// texts (by Esquinas_Texto) on layers that are on, the model's triangles,
// each as the drawing's own switches show them, and for the current drawing
// its shown blocks and photo. What is on a hidden layer is neither drawn nor
// printed, so it takes no part. Nothing: hay false. A lent record gives the
// current drawing's, with its current layers. Changes nothing.
// A drawing printed as itself shows what its switches show; one inserted as
// a block (a format's sheet) draws everything on its layers that are on,
// whatever its switches, and takes no blocks or photo of the current one.
enum class Dibujo_Como { Abierto, Bloque };
Caja_Dibujo Extension_Dibujo(const u_Velmora1& r, Dibujo_Como como = Dibujo_Como::Abierto);

// How many times the plan's extents were counted over the drawing (each a
// pass over its points, and maybe its model): what a fit costs.
extern std::int64_t Extensiones_Contadas;

// Fits the view window to the extents in the drawing area (mode 2); redraws
// unless NoDibujar. A drawing area without size leaves the view as it was.
void Zoom_Calcula(std::int16_t Modo_Zoom, bool NoDibujar);
// Fits twice (the second fit uses the lengths of the first) and redraws;
// the extents are counted once for both fits.
void Zoom_Extensiones();

// Points of the current drawing on `caja`. Kind 0 all points on visible
// layers (layer > 0: only that layer, erased when hidden); 1, -1, -3 the
// current point; 2 the current point erased; 3 the selected points; 4 the
// selected points with their symbols wiped; 7 the last point. Others draw
// nothing. Repeated on the PDF output while it runs.
void Dibuja_Puntos_1(platform::Superficie& caja, std::int16_t tipo, std::int16_t capa = 0);
// Block insertion points ("**" codes) marked red on the view.
void Dibuja_Puntos_Asterisco();
// Daz-left corner of a label at position 1 above, 2 centre, 3 below.
void Rotulo_Posicion(std::int32_t posicion, std::int32_t w, float& x, float& y, std::int32_t Xs, std::int32_t Ys,
                     bool vertical);
// Label settings of the points drawing (the points dialog stores them).
struct t_Rotulos_Puntos {
    std::int32_t RotX = 0, RotY = 0;  // 1: X / Y added to the number label
    std::int32_t DecX = 3, DecY = 3, DecZ = 3;
    std::int32_t ColorAtrNum = 0xFFFFFF, ColorAtrNom = 0x00FFFF, ColorAtrCod = 0x00FF00, ColorAtrCota = 0x0000FF;
    std::int32_t PosAtrNum = 2, PosAtrNom = 1, PosAtrCod = 1, PosAtrCota = 3;  // 1 above, 2 centre, 3 below
};
extern t_Rotulos_Puntos Rotulos_Puntos;
// Current point of the points drawing (kinds 1, -1, -3, 2).
extern std::int32_t Punto_Actual;
// Points on visible layers met by the last kind-0 drawing.
extern std::int32_t Puntos_Visibles;

// The world origin (0, 0) as a small cross on `caja` in a colour that stands
// out from its background.
void Dibuja_Origen(platform::Superficie& caja);

// A world point marked by a dot of pen width `ancho` in `color` on the view
// (nothing without one); a colour equal to the background becomes dark grey
// and is written back.
void Marca_Punto(double X, double Y, std::int32_t& color, std::int32_t ancho);
// An ellipse in the pixel rectangle on `caja`, the same colour rule.
void Marca_Circulo(platform::Superficie& caja, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b,
                   std::int32_t& color, std::int32_t ancho);

// Installs the points drawing and the zoom to extents behind the plan-view
// service (Dibuja_Puntos_1, Zoom_Extensiones), the full extents behind
// servicios_render().MaximosyMinimos, and the full redraw with the colour
// bands and fast contours (Instala_Redibujo_Planta).
void Instala_Vista_Planta();

}  // namespace vlm::render
