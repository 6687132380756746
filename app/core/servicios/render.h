#pragma once
// What the painters ask of the renderers of the other subsystems (the extents
// of the drawing, the text, polyline and triangle painters, the running
// command, the colour of a triangle by height) and of the DXF export's
// capture. The painters give the defaults (app/render/servicios_render.h).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/gdi/gdi.h"

struct T_Texto;

namespace vlm::render {

struct Servicios_Render {
    // Extents of the current drawing into its view record (MaxX .. MinY).
    std::function<void()> MaximosyMinimos;
    // Draws every text of the current drawing (the text layer).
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
    // Palette builders into Paleta_Actual (cut/fill; heights); empty: the
    // plain palettes of colores_cota.h. Colour of a piece of triangle t
    // shaded by its slope; empty: the colour as it is.
    std::function<void()> Paleta_Tierras, Paleta_Colores_Crea;
    std::function<std::int32_t(std::int32_t t, std::int32_t color, std::int32_t modo)> MDT_Tri_Color_Sombra;
    // Linear works seen by the full redraw: the side panel brought up to
    // date for the drawing's kind; whether drawing i is the stake-out plan of
    // the current axis; the named drawing laid over the view; the axis
    // stake-out. Empty: nothing (not a stake-out plan).
    std::function<void()> FRA_Pdef;
    std::function<bool(std::int32_t dibujo)> Clo_Es_Replanteo;
    // A vertex of polyline n of the current drawing carries a Kv label (a
    // grade line with vertical curves); empty: none does.
    std::function<bool(std::int32_t n)> Pol_Tiene_KV;
    std::function<void(const std::string& nombre)> Dibuja_Dibujo_Superpuesto;
    std::function<void()> Dibuja_Replanteo_Eje;
    // The axis of linear works polyline n drawn with thick strokes over the view (its highlight).
    std::function<void(std::int32_t n)> Clo_Pinta_Resaltado;
    // Circles through world points (the painter adds the display offset) in
    // the colour and pen width on the surface: by centre and a point on it
    // (none beyond a radius of 10000), by the ends of a diameter, through
    // three points. The defaults stroke the circle with the surface's pen.
    std::function<void(double Xc, double Yc, double X, double Y, std::int32_t color, std::int32_t ancho,
                       platform::Superficie&, std::int16_t modo)>
        Dibuja_Circulo_Centro;
    std::function<void(double X1, double Y1, double X2, double Y2, std::int32_t color, std::int32_t ancho,
                       platform::Superficie&, std::int16_t modo)>
        Dibuja_Circulo_2P;
    std::function<void(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                       std::int32_t ancho, platform::Superficie&, std::int16_t modo)>
        Dibuja_Circulo_3P;
    // Filled triangle of three pixel points (a, b the base, c the apex) on the
    // surface, in the colour with the region fill mode; espejo 1 first turns
    // it to open the other way (the new base written back into a and b).
    // Nothing when the view's Def_Vert is above 1.
    std::function<void(platform::Superficie&, platform::POINTAPI& a, platform::POINTAPI& b, platform::POINTAPI& c,
                       std::int32_t color, std::int32_t modo, std::int16_t espejo)>
        Pinta_Triangulo_Relleno;
    // Arc of the circle through three world points from the first to the
    // third, counter-clockwise on the screen, moved by the display offset, in
    // the surface's pen; the colour is its PDF copy's.
    std::function<void(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                       std::int32_t capa, platform::Superficie&, std::int16_t modo)>
        Dibuja_Arco_3P;
    // Decorations of the grid and graphic-scale texts between their two
    // corners, in the colour; empty: none.
    std::function<void(double& X1, double& Y1, double& X2, double& Y2, double& alto, std::int32_t& color,
                       std::int32_t& capa)>
        Dibuja_Marco_Cuadricula, Dibuja_Escala_Grafica;
    // Plane coordinates of a point of the 3D view, given relative to its
    // centre (z scaled), turned by the three angles (radians).
    std::function<void(double x, double y, double z, double a, double b, double c, double& X, double& Y)>
        En3D_Proyecta;
    // The grade-line, typical-section and linear-work parts of polyline p of
    // code tipo (curves, labels, bands, slope marks, axis painting; modo 2
    // erases), profile and road renderers; true when it drew the polyline.
    std::function<bool(platform::Superficie&, std::int32_t p, std::int16_t tipo, std::int16_t modo)>
        Polilinea_Especial;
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

}  // namespace vlm::render
