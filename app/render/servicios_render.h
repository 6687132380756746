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
#include "app/core/servicios/render.h"

struct T_Texto;

namespace vlm::render {


Servicios_Render& servicios_render();
// Default hooks (tests).
void Servicios_Render_Reinicia();

// The defaults, usable by hooks that extend them.
void Tril_Bloque_Basico(platform::Superficie& caja);
void Polilinea_Bloque_Basica(platform::Superficie& caja, std::int32_t color, std::int16_t modo, bool hoja);
void Texto_Bloque_Basico(platform::Superficie& caja, const T_Texto& t);
void Circulo_Basico(double Xc, double Yc, double R, std::int32_t color, std::int32_t ancho, platform::Superficie& caja);
void Triangulo_Relleno_Basico(platform::Superficie& caja, platform::POINTAPI& a, platform::POINTAPI& b,
                              platform::POINTAPI& c, std::int32_t color, std::int32_t modo, std::int16_t espejo);
void Arco_3P_Basico(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                    std::int32_t capa, platform::Superficie& caja, std::int16_t modo);
void En3D_Proyecta_Basico(double x, double y, double z, double a, double b, double c, double& X, double& Y);

// Sets the plan-view hooks that these painters provide: servicio_vista()
// .Bloq_pinta (block insertions), .Dibuja_Flechas_Pendiente (slope
// arrows), through Instala_Vista_Planta the points, the zoom to extents
// and the full extents, through Instala_Terreno_Vista the terrain
// model's painters, through Instala_Textos the texts, and through Instala_Polilineas the
// polylines of the drawing and of the block buffer. Calling again is
// harmless.
void Instala_Primitivas();

}  // namespace vlm::render
