#pragma once
// Entering, turning and leaving the 3D view. The drawing never leaves its
// plan coordinates nor its plan view record: the projection of the points
// lives in a buffer of the view and is lent to the point arrays only while
// the view is painted or picked (Proyeccion_Prestada), so saving, the
// autosave, switching drawings, exports and undo see plan data whatever the
// view shows. Texts and stored contour lines are hidden by the redraw in 3D,
// never switched off or deleted.
//
// The options, box and turns are En3D and Vista_3D (vista_3d.h, estado.h);
// what the main window shows of the view goes through servicio_vista().Ventana_3D.
#include <cstdint>
#include <functional>
#include <string>

#include "app/core/servicios/vista.h"
#include "platform/gdi/gdi.h"
#include "types/varray.h"

namespace vlm::render {

// The projected X and Y of the points 1..nPtos (element 0 unused).
extern VArray<double> X_Proyeccion, Y_Proyeccion;

// While one lives and the 3D view is shown, the point arrays X and Y hold the
// projection (the last paint's one, when neither the view nor the plan
// arrays changed since) and the plan waits in X_Planta, Y_Planta, Z_Planta
// (Vista_3D.ON); on its end the plan is back in X and Y. Nested ones do
// nothing; without the view shown it does nothing.
// What a lend needs besides the projection: a pick reads only positions,
// so its lend leaves the heights in z alone (Z_Planta then empty) instead of
// copying all of them; a full lend nested in it copies them then.
enum class Prestamo { Completo, Posiciones };

class Proyeccion_Prestada {
public:
    explicit Proyeccion_Prestada(Prestamo que = Prestamo::Completo);
    ~Proyeccion_Prestada();
    Proyeccion_Prestada(const Proyeccion_Prestada&) = delete;
    Proyeccion_Prestada& operator=(const Proyeccion_Prestada&) = delete;

private:
    bool presta_ = false;
};

// The next lend projects afresh (the full redraw calls it, and so should an
// edit of points in place that no redraw follows).
void Proyeccion_Caduca();

// The axes, ring and window hooks of the view are the view service's
// (t_Ejes_3D, t_Anillo_3D, servicio_vista().Ventana_3D).
using vlm::t_Anillo_3D;
using vlm::t_Ejes_3D;

// The projection into X and Y while they are lent (outside a paint the next
// lend projects); only marks it pending when none of points, triangles,
// contours and polylines is shown.
void En3d_Pon();
// The 3D options into the drawing's property string ("3D_Si" ... "3D_of").
void En3D_Guarda_Opciones();

// The 3D view command: force != 0 always enters; 0 leaves when Boton_3D is 1.
void Vision_3D_Conmuta(std::int16_t fuerza);
// Entry work; rapido != 0 re-enters without touching the interface.
void Dibuja_3D_activa(std::int16_t rapido);
// Leaving work; rapido -1 skips the interface and the redraw. The plan view
// record always comes back.
void Dibuja_3D_desactiva(std::int16_t rapido);
// One rotation step ("X+", "Z--", ...; others change nothing), then redraw.
void Dibuja3D(const std::string& paso);
// -1: orbit off; 0: toggle.
void En3D_Orbita_Conmuta(std::int16_t modo);
// Mouse-down of an orbit drag at (x, y) pixels; one drag step; mouse-up.
void Orbita_3D_Inicia(float x, float y);
void Orbita_3D_Arrastra(float x, float y);
void Orbita_3D_Suelta();
void En3D_Exageracion_Pon(std::int32_t E);
void En3D_Vista_1();
void En3D_Vista_2();
void En3D_Vista_3();
void En3D_Vista_Inicial();
void En3D_Aristas_Conmuta();
void En3D_Caras_Conmuta();
void En3D_Ejes_Conmuta();
void En3D_2D_Conmuta();
void Ver_Ejes(std::int16_t mostrar);
// Places (and returns) the axes and the centre marker.
t_Ejes_3D Ejes_3D();
// Places (and returns) the orbit ring.
t_Anillo_3D Indicador_3D_Coloca();
// Reproject and redraw with box and axes.
void En3D_Redibuja();
// Recentred on what is shown (zoom to extents, centre, projection, redraw).
void En3D_Recentra();

// The redraw's 3D step after painting on `caja`.
void En3D_Tras_Redibujo();

// Installs the 3D hooks of the view service (Dibuja_3D_desactiva).
void Instala_Vista_3D();
// Back to the start values (tests).
void Vista_3D_Reinicia();

}  // namespace vlm::render
