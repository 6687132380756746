/*
 * Draws a world segment on a surface and repeats it on the PDF page while that output is on. The
 * 3D forms project the ends first and then share the plain drawing; the forms without a surface
 * use the view's own.
 */
#include "app/render/linea_pantalla.h"

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/vista.h"
#include "app/render/salida.h"

namespace vlm::render {

void Linea_Pantalla(platform::Superficie& caja, double x1, double y1, double x2, double y2, std::int32_t color,
                    std::int32_t ancho) {
    // Converted once, so screen and page receive the same device points.
    const platform::POINTAPI p[2] = {{Pantalla_X(x1), Pantalla_Y(y1)}, {Pantalla_X(x2), Pantalla_Y(y2)}};
    caja.ForeColor = color;
    caja.Polyline(p, 2);
    // The width reaches only the page; the screen line takes just the colour.
    if (Pdf_Salida.ON) Api_Polilinea({p[0], p[1]}, 2, color, ancho);
}

void Linea_Pantalla(double x1, double y1, double x2, double y2, std::int32_t color, std::int32_t ancho) {
    if (auto* caja = servicio_vista().draw) Linea_Pantalla(*caja, x1, y1, x2, y2, color, ancho);
}

void Linea_Pantalla_3D(platform::Superficie& caja, double x1, double y1, double z1, double x2, double y2, double z2,
                       std::int32_t color, std::int32_t ancho) {
    if (Vista_3D.ON) {
        // As the 3D view projects the points of the drawing.
        const auto m = En3D_Proyeccion_Vista();
        // The projected ends replace this function's own copies, so the caller's coordinates do
        // not change.
        m.Proyecta(x1, y1, z1, x1, y1);
        m.Proyecta(x2, y2, z2, x2, y2);
    }
    Linea_Pantalla(caja, x1, y1, x2, y2, color, ancho);
}

void Linea_Pantalla_3D(double x1, double y1, double z1, double x2, double y2, double z2, std::int32_t color,
                       std::int32_t ancho) {
    if (auto* caja = servicio_vista().draw) Linea_Pantalla_3D(*caja, x1, y1, z1, x2, y2, z2, color, ancho);
}

}  // namespace vlm::render
