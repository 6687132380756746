#pragma once
// The 3D view's box and centre: the bounding box of what is shown (from the
// terrain model, the points and the polylines, in true coordinates), the
// centre the view turns about, the box's edges and two faces drawn in the
// view, the box made into entities on two layers, and the 3D options a
// drawing keeps in its property string.
//
// The view's own state (shown, centre, turns, exaggeration, the kept plan
// view) is Vista_3D (estado.h); entering, turning and leaving are in
// vista_3d_control.h.
#include <cstdint>

namespace vlm::render {

struct t_Caja_3D {
    double MaxX = 0, MaxY = 0, MaxZ = 0, MinX = 0, MinY = 0, MinZ = 0;
};

// The options of the 3D view; flags -1 on, 0 off.
struct t_En3D {
    t_Caja_3D Caja;
    std::int16_t Aristas = -1;            // box edges shown ("3D_cj")
    std::int16_t Caras = 0;               // box faces shown ("3D_cS")
    std::int16_t Ejes = -1;               // axes shown ("3D_Ej")
    std::int16_t Cotas_Cero_2D = 0;       // heights of exactly 0 left out of the box ("3D_2D")
    bool Terreno_del_Dibujo = false;      // the load took the terrain display settings from the drawing
    // The orbit gesture: mode on; a drag started by a mouse-down; the pointer
    // and the turns at its start; the mouse moved during it.
    bool Orbita_Activa = false, Arrastre_Activo = false, Arrastre_Movido = false;
    double Ancla_Arrastre[2] = {0.6, 0.7};
    double Rot_Inicio_Arrastre[3] = {0, 0, 0};
    bool Proyeccion_Pendiente = false;    // nothing was shown at the last projection
    std::int16_t Boton_3D = 0;            // 1 while the view was entered by its command
    double Duracion_Redibujo = 0;         // seconds of the last full redraw
};
extern t_En3D En3D;

// The view record's extents and, when points are not drawn, the box from the
// vertices of the terrain model; false, and nothing written, when it holds
// no triangle of real points (a model of one has NoTri 0).
bool En3D_Extension_MDT();
// Box and centre from what is shown.
void En3D_Centro_Calcula();
// The view record's extents, lengths and origin from the eight corners of
// the box as the view projects them.
void En3D_Caja_Extensiones();
// The twelve box edges when mostrar is -1 (and the clipping box's prism
// while it and the 3D view are on).
void En3D_Caja_Aristas(std::int16_t mostrar);
// The bottom and far faces, shaded grey, while En3D.Caras is -1.
void En3D_Caja_Caras(std::int16_t no_usado = 0);
// The box as entities: layers "Panos3D_Inferior" and "Panos3D_Superior",
// eight corner points, two closed rectangles and four uprights.
void En3D_Panos_Crea();
// The 3D options from the drawing's property string when "3D_Si" is "Si".
// A value that does not convert stops there, reported as
// "En3D_Saca_val - Error nº ...".
void En3D_Saca_val();

// A 3D segment projected about the view's centre and drawn on the view with
// the width and pen style (nothing for width 0); the screen ends returned.
void En3D_Dibuja_Linea(double X1, double Y1, double Z1, double X2, double Y2, double Z2, std::int32_t color,
                       std::int32_t ancho, std::int32_t estilo, double& x1, double& y1, double& x2, double& y2);
// A 3D quadrilateral projected and filled on the view with the colour shaded
// by its orientation.
void En3D_Dibuja_Poligono(const double X[4], const double Y[4], const double Z[4], std::int32_t color);

}  // namespace vlm::render
