#pragma once
// The plan view and its renderers, as the lower layers ask for them. Installed
// by the view at start-up; an empty hook skips its step (headless runs and
// tests draw nothing).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/gdi/gdi.h"

namespace vlm {

struct Servicio_Vista {
    platform::Superficie* draw = nullptr;    // the drawing area (view)
    platform::Superficie* imagen = nullptr;  // the saved copy of the view (Draw2), view
    // A renderer paints on the surface given, nullptr meaning the view itself;
    // the mode is the renderer's own (0 all, 4 the selected ones erased...).
    using Pintor = std::function<void(platform::Superficie*, std::int16_t modo)>;
    Pintor Dibuja_Puntos_1;            // the points, point renderer
    Pintor Dibuja_Polilinea1;          // the visible polylines, polyline renderer
    Pintor Dibujo_Curvado_Color1;      // coloured contours, contour renderer
    Pintor Dibuja_Curvado_Rapido;      // fast contours, contour renderer
    Pintor Dibuja_Triangulos_Lineas;   // triangle wireframe, terrain renderer
    Pintor Dibuja_Triangulos;          // filled triangles, terrain renderer
    Pintor Dibuja_Flechas_Pendiente;   // slope arrows, terrain renderer
    // Text record `indice` of TeX (0 = preview slot), text renderer.
    std::function<void(std::int32_t indice, std::int32_t modo, std::int32_t bandera)> Dibuja_1_texto;
    std::function<void(platform::Superficie&)> Dibuja_Textos_Seleccion;  // selected texts, text renderer
    // A block drawn at (x, y) with scale and rotation, block renderer.
    std::function<void(platform::Superficie&, double, double, double, std::int32_t, bool)> Bloq_pinta;
    std::function<void(std::int32_t)> Secc_Tipo_eje;  // typical section of an axis drawn, linear-works renderer
    std::function<void()> Pinta_Flecha_Sentido;       // direction arrow of the last picked segment, view
    std::function<void()> Dibuja_Entidades;           // full redraw, view
    std::function<void(platform::Superficie&)> Reja_Dibuja;  // reference grid while "Reja" is on (redraw step 30), view
    std::function<void()> Borra_Area;                 // clears the drawing box, view
    std::function<void()> Borra_Imagen_Vista;         // clears the view's picture, view
    std::function<void()> Vista_Repon_Imagen;         // puts the saved view image back, view
    std::function<void()> Zoom_Extensiones;           // zoom to the drawing's extents, view
    std::function<void(float&, float&)> Area_Dibujo_Tamaño;  // ScaleWidth, ScaleHeight of the area, view
    std::function<void()> Oculta_Foto, Oculta_Marcador, Oculta_Seleccion;  // overlays hidden, view
    Pintor Foto_Pinta;                                // the raster photo under the entities, photo painter
    std::function<void(bool)> Foto_Controles;         // photo toggle latched and its panel row shown, view
    std::function<void(double)> EV_Slider;            // vertical-exaggeration slider, view
    std::function<void(const std::string&)> EV_Texto; // exaggeration box text, view
    std::function<void(bool)> EV_Visible;             // exaggeration box shown, view
    std::function<void()> En3D_Saca_val;              // 3D view values read back, 3D view
    std::function<void(bool)> En3D_2D;                // the 3D view option "3D_2D" of the drawing, 3D view
    std::function<void()> Dibuja_3D_desactiva;        // 3D view off, 3D view
    std::function<void()> Oculta_Perfil;              // profile window hidden, view
    std::function<void()> Vista_Previa_Borra;         // dotted preview outline emptied, view
};

Servicio_Vista& servicio_vista();

}  // namespace vlm
