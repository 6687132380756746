#pragma once
// The plan view and its renderers, as the lower layers ask for them. Installed
// by the view at start-up; an empty hook skips its step (headless runs and
// tests draw nothing).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace vlm {

// Pixel positions of the 3D axes (origin and the three second ends) and of
// the centre marker.
struct t_Ejes_3D {
    bool Visible = false;
    double O[2] = {0, 0}, X[2] = {0, 0}, Y[2] = {0, 0}, Z[2] = {0, 0}, Centro[2] = {0, 0};
};
// The 3D orbit ring (left, top, side 80) and the centres of its four handles
// (daz, bottom, left, right).
struct t_Anillo_3D {
    bool Visible = false;
    double Left = 0, Top = 0, Lado = 80;
    double Asas[4][2] = {};
};

// One face of the coloured terrain model: four corners and its colour.
struct Cara_Color {
    double X[4] = {0, 0, 0, 0}, Y[4] = {0, 0, 0, 0}, Z[4] = {0, 0, 0, 0};
    std::int32_t Color = 0;
};

// What the 3D view asks of the main window.
struct Interfaz_3D {
    std::function<void(const std::string& codigo, bool)> Boton_Engancha;  // toolbar button of a code latched, window
    std::function<void()> Iconos_Refresca;      // the icons' looks follow the 3D options, window
    std::function<void(bool)> Menu_Grupos;      // the menu bar's group tabs enabled, window
    std::function<void()> Menu_Grupo_3D;        // the menu bar's 3D group opened, its submenu closed, window
    std::function<void(int)> Puntero;           // pointer of the drawing area: 0 default, 15 four-way, 11 busy, view
    std::function<void(bool)> Cruz_Visible;     // the cross-hair lines shown, view
    std::function<void(const t_Ejes_3D&)> Ejes;       // axes, their labels and the centre marker, view
    std::function<void(const t_Anillo_3D&)> Anillo;   // the orbit ring and its handles, view
    std::function<void(bool)> Lupa_Visible;     // the centre marker alone, view
    std::function<void()> Orden_Anula;          // the running command cancelled, selection kept, command engine
    std::function<void(bool)> Orbita_Modo;      // the mouse's orbit mode follows Orbita_Activa, command engine
};

// What the scale bar and colour scale overlays ask of the main window.
struct Interfaz_Escalas {
    std::function<void(const std::string& codigo, bool)> Boton_Engancha;  // toolbar button latched, window
    // The colour-map buttons: 1 shown, 0 hidden; -1 the whole colour frame hidden, window.
    std::function<void(int)> Botones_Color;
    std::function<void()> Marco_Color_Muestra;  // the side panel's colour frame shown, window
};

// The side panel's point controls as the point size step sees them; empty
// hooks: the label height is read from posCta and the size from Tamaño,
// the slider's range is 1 to 100.
struct Controles_Puntos {
    std::function<std::string()> Escala_Texto;             // cmbEscala's text
    std::function<void(const std::string&)> Escala_Pon;    // cmbEscala's text set (its change handler runs)
    std::function<void(std::int32_t&, std::int32_t&)> Slider_Limites;  // Slider1's Min and Max
    std::function<void(std::int32_t)> Slider_Pon;          // Slider1's Value set
};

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
    std::function<void(bool)> MDT_Sombreado_Pon;  // triangles filled shaded by their slope on/off, terrain renderer
    Pintor Dibuja_Flechas_Pendiente;   // slope arrows, terrain renderer
    // Triangle t of the current model filled on the view in the colour shaded by its slope with the
    // factor (a factor below 1 counts as 1), terrain renderer.
    std::function<void(std::int32_t t, std::int32_t color, double factor)> MDT_Tri_Rellena;
    // A world point marked by a dot of the pen width in the colour on the view, plan renderer.
    std::function<void(double X, double Y, std::int32_t color, std::int32_t ancho)> Marca_Punto;
    // Text record `indice` of TeX (0 = preview slot), text renderer.
    std::function<void(std::int32_t indice, std::int32_t modo, std::int32_t bandera)> Dibuja_1_texto;
    std::function<void(platform::Superficie&)> Dibuja_Textos_Seleccion;  // selected texts, text renderer
    // A block drawn at (x, y) with scale and rotation, block renderer.
    std::function<void(platform::Superficie&, double, double, double, std::int32_t, bool)> Bloq_pinta;
    std::function<void(std::int32_t)> Secc_Tipo_eje;  // typical section of an axis drawn, linear-works renderer
    // The crossfall labels of the crown of the current typical section: added as texts (crea) or painted
    // only; pte_dcha above 0 receives the right crossfall (%) instead of its label. Superelevation.
    std::function<void(bool crea, double& pte_dcha)> Clo_Pte_Máxima;
    std::function<void()> Pinta_Flecha_Sentido;       // direction arrow of the last picked segment, view
    std::function<void()> Dibuja_Entidades;           // full redraw, view
    // Steps of every full redraw of the view, whoever draws it: before, the
    // snap's indexes may be stale and its flagged repairs run; after, the marks
    // it painted over are gone. Snapping.
    std::function<void()> Redibujo_Antes, Redibujo_Tras;
    std::function<void(platform::Superficie&)> Reja_Dibuja;  // reference grid while "Reja" is on (redraw step 30), view
    std::function<void()> Borra_Area;                 // clears the drawing box, view
    std::function<void()> Borra_Imagen_Vista;         // clears the view's picture, view
    std::function<void()> Vista_Repon_Imagen;         // puts the saved view image back, view
    std::function<void()> Zoom_Extensiones;           // zoom to the drawing's extents, view
    // Every drawing (-1: every cross-section) fitted to its extents and stored back, view.
    std::function<void(std::int16_t solo_perfiles)> Zoom_Perfiles;
    // The faces the coloured terrain model fills in a full redraw (none when
    // its display is off), and the colour of a height in its height ramp. View.
    std::function<std::vector<Cara_Color>()> Caras_Color_Captura;
    std::function<std::int32_t(double z)> Color_Cota;
    std::function<void(float&, float&)> Area_Dibujo_Tamaño;  // ScaleWidth, ScaleHeight of the area, view
    std::function<void()> Oculta_Foto, Oculta_Marcador, Oculta_Seleccion;  // overlays hidden, view
    Pintor Foto_Pinta;                                // the raster photo under the entities, photo painter
    std::function<void(bool)> Foto_Controles;         // photo toggle latched and its panel row shown, view
    std::function<void(double)> EV_Slider;            // vertical-exaggeration slider, view
    std::function<void(const std::string&)> EV_Texto; // exaggeration box text, view
    std::function<void(bool)> EV_Visible;             // exaggeration box shown, view
    std::function<void()> En3D_Saca_val;              // 3D view values read back, 3D view
    std::function<void(bool)> En3D_2D;                // the 3D view option "3D_2D" set (nothing recomputed or redrawn), 3D view
    std::function<void()> Dibuja_3D_desactiva;        // 3D view off, 3D view
    // The terrain triangles in the model's own order while the 3D view paints
    // them sorted by depth (its next paint sorts again): before a save, 3D view
    std::function<void()> En3D_Orden_Del_Modelo;
    // That order forgotten, as another project's triangles replace these: before an open, 3D view
    std::function<void()> En3D_Orden_Olvida;
    // What the painters keep beside the model let go as the model goes (cleared, replaced): store, view
    std::function<void()> Olvida_Modelo;
    std::function<void()> Oculta_Perfil;              // profile window hidden, view
    std::function<void()> Vista_Previa_Borra;         // dotted preview outline emptied, view
    Interfaz_3D Ventana_3D;            // the window's side of the 3D view
    Interfaz_Escalas Escalas;          // the window's side of the scale overlays
    Controles_Puntos Puntos_Controles; // the point controls of the side panel
    // ---- What the command engine asks of the drawing view ----
    // Pointers and pick modes of the drawing area.
    std::function<void()> Puntero_Ayuda;       // arrow with question mark
    std::function<void()> Cursor_Pol_Pon;      // polyline pick mode
    std::function<void()> Cercano_Pon;         // point pick mode
    std::function<void()> Cursor_Cruz_Pon;     // text pick mode
    std::function<void(bool)> Cercano_Activa;  // nearest-point snap on or off (status panel, menu check)
    std::function<void()> Entrada_Dinamica_Apaga;  // dynamic input off: its boxes hidden, its icon released, window
    std::function<void(std::int32_t)> Puntero_Area;  // the drawing area's pointer (saved value)
    std::function<void(std::int32_t cur)> Puntero_Mano_Repon;  // pointer kept when the hand tool started
    std::function<void()> Puntero_Agarre;       // the grabbing hand of a pan drag
    std::function<std::int32_t()> Puntero_Actual;  // pointer shape of the drawing area
    std::function<void(bool)> Cruz_Oculta;      // cross-hair hidden (true) or free
    std::function<void(float, float)> Cursor_Ver;  // cross-hair centred on a pixel
    // Zoom, pan, picking and marks.
    std::function<void(int)> Zoom_dibuja;      // 1 zoom in, 0 zoom out (factor 1.5)
    std::function<void(float, float, std::int32_t)> Zoom_por;  // click zoom at a pixel
    std::function<void(float, float)> Zoom_Ventana_Clic;       // zoom window tool: a click
    std::function<void(float, float)> Zoom_Ventana_Goma;       // its rubber rectangle
    std::function<bool()> Zoom_Esquina;        // its first corner was given
    std::function<void()> DRAW_DESPLAZA;       // the pan ends: the view shifts by the drag
    std::function<void()> Pan_Arranca;         // the box keeps its offset to the pointer (drag start)
    std::function<void()> Pan_Mueve;           // the box follows the pointer
    std::function<std::int32_t(double, double)> Pto_Cercano;  // nearest point within tolerance, 0 none
    std::function<std::int32_t(double, double)> Texto_cercano;
    std::function<void(std::int32_t, int, int)> Polilinea_Señala;  // polyline marked (XOR)
    // The polyline within 3 pixels of (X, Y): N (0 none), K its segment's first vertex; marks it.
    std::function<void(double&, double&, std::int32_t&, std::int32_t&)> Polilinea_cercana;
    std::function<void(double, double, double, double)> Ventana_Dibuja;  // window rectangle shaPol
    std::function<void()> Ventana_Oculta;      // shaPol hidden
    std::function<bool()> Marca_Pol_Visible;   // shpPol shown
    std::function<bool()> Cercano_Seleccionado;  // shpCercano marks a selected point (border 255)
    std::function<void()> Cercano_Oculta;      // shpCercano hidden
    std::function<void(double, double, std::int32_t)> Propiedades_Rapidas;  // hover properties, LabXYZ(0)
    std::function<void(double, double, double, double, int)> Dos_puntos_Goma;  // rubber line
    std::function<void(double, double)> Dos_puntos_Mueve;  // rubber band of the figure
    // Rubber lines of the join, extend and triangle steps from points p, q to the pointer.
    std::function<void(std::int32_t&, std::int32_t&, double, double)> Pinta_dos_rectas;
    // The 3D view.
    std::function<void(int)> Vision3D_Conmuta;
    std::function<void()> En3d_Pon;
    std::function<void()> Dibuja3D;
    std::function<void(bool)> Lupa_Visible;     // SapeLupa
    std::function<void()> Indicador_3D_Coloca;
    std::function<void(float, float)> Orbita_Inicia;  // drag start: pointer and view angles kept
    std::function<void(float, float)> Orbita_Mueve;
};

Servicio_Vista& servicio_vista();

}  // namespace vlm
