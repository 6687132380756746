#pragma once
// What the entity operations of this share ask of the main window, the plan
// view and the terrain model. They sit below those modules, so they reach
// them through these replaceable hooks; an empty hook skips its step
// (headless runs and tests), except where a default is named.
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {

struct Servicios_Entidades {
    // Plan view: draw the points (mode 0 all, mode 4 the selected ones in
    // the background colour, erasing them). Dibuja_Entidades of the model's
    // services is the full redraw.
    std::function<void(std::int16_t modo)> Dibuja_Puntos_1;
    // Clears the drawing box.
    std::function<void()> Borra_Area;
    // Sets the layer counts flag: the next redraw refreshes the per-layer
    // counts of the layers panel.
    std::function<void()> Capas_Recuento;
    // The status label LabXYZ(0) of the main window.
    std::function<void(const std::string&)> Etiqueta;
    // Lets pending window messages through (only when input is waiting).
    std::function<void()> Atiende_Eventos;
    // The properties panel: records the selection counts last shown
    // (points, polylines, texts), and shows the selection again.
    std::function<void(std::int32_t, std::int32_t, std::int32_t)> Sel_Cuentas_Mostradas;
    // Terrain model: the triangle containing (X, Y) from triangle Desde, or
    // a negative value. Default: a scan of the current drawing's triangles.
    std::function<std::int32_t(double X, double Y, std::int32_t Desde)> MDT_tocado;
    // 3D area of the terrain model inside a polyline; sets the text.
    // Default: the text stays unchanged.
    std::function<void(std::int32_t pol, std::string& texto)> Superficie_3D_MDT;
    // The 3D view option "3D_2D" of the current drawing (switched off by the
    // elevation selection).
    std::function<void(bool)> En3D_2D;
};

Servicios_Entidades& servicios_entidades();
// Back to empty hooks (tests).
void Servicios_Entidades_Reinicia();

// The triangle containing (X, Y), edges included, from triangle `desde`;
// negative when none. Through the MDT_tocado hook when it is set (the
// terrain model's indexed search), else a scan of the triangles.
std::int32_t Triangulo_Tocado(double X, double Y, std::int32_t desde = 0);

}  // namespace vlm
