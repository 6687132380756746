#pragma once
// What these painters ask of the renderers of the other subsystems (the
// extents of the drawing, the text, polyline and triangle painters, the
// running command, the colour of a triangle by height) and of the DXF
// export's capture. An empty hook does the least sound thing: the defaults
// below compute point extents and paint the block buffer plainly.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/gdi/gdi.h"

struct T_Texto;

namespace vlm::render {

struct Servicios_Render {
    // Extents of the current drawing into its view record (MaxX .. MinY).
    std::function<void()> MaximosyMinimos;
    // Draws every text of the current drawing.
    std::function<void()> Dibuja_Textos;
    // Painters of the block buffer (Dibujo_Bloque), moved by the insertion
    // offset: its triangles; its polylines in the colour (sheet: the panel
    // rectangles are filled with the background); one of its texts.
    std::function<void(platform::Superficie&)> Dibuja_Tril_Todos;
    std::function<void(platform::Superficie&, std::int32_t color, std::int16_t modo, bool hoja)>
        Dibuja_Polilinea_Bloque;
    std::function<void(platform::Superficie&, const T_Texto&)> Dibuja_Texto_Bloque;
    // Colour of triangle t by its height.
    std::function<std::int32_t(std::int32_t t)> Color_Triangulo_por_Cota;
    // Colour of an elevation from the current palette (points coloured by
    // elevation); empty: white.
    std::function<std::int32_t(double z)> Color_por_Cota;
    // The grade-line, typical-section and linear-work parts of polyline p of
    // code tipo (curves, labels, bands, slope marks, axis painting; modo 2
    // erases), profile and road renderers; true when it drew the polyline.
    std::function<bool(platform::Superficie&, std::int32_t p, std::int16_t tipo, std::int16_t modo)>
        Polilinea_Especial;
    // True when the user asked to stop a long drawing, process engine.
    std::function<bool()> Aborto_Pedido;
    // Writes text record `indice` of TeX with its daz-left corner at (X, Y)
    // (drawing units, display offset added) in the colour, text renderer;
    // empty: a plain one-line writer.
    std::function<void(std::int32_t indice, double X, double Y, std::int32_t color)> Texto_solo;
    // DXF capture of what is painted: on while Captura_Dxf is set.
    bool Captura_Dxf = false;
    std::function<void(double X1, double Y1, double X2, double Y2, std::int32_t color)> Dxf_Guarda_Linea;
    std::function<void(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color)>
        Dxf_Guarda_Solido;
};

Servicios_Render& servicios_render();
// Default hooks (tests).
void Servicios_Render_Reinicia();

// The defaults, usable by hooks that extend them.
void MaximosyMinimos_Puntos();
void Tril_Bloque_Basico(platform::Superficie& caja);
void Polilinea_Bloque_Basica(platform::Superficie& caja, std::int32_t color, std::int16_t modo, bool hoja);
void Texto_Bloque_Basico(platform::Superficie& caja, const T_Texto& t);

// Sets the plan-view hooks that these painters provide: servicio_vista()
// .Bloq_pinta (block insertions), .Dibuja_Flechas_Pendiente (slope
// arrows), and through Instala_Vista_Planta the points, the zoom to extents
// and the full extents, and through Instala_Polilineas the polylines of the
// drawing and of the block buffer. Calling again is harmless.
void Instala_Primitivas();

}  // namespace vlm::render
