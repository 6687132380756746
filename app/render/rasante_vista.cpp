#include "app/render/rasante_vista.h"

#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/render.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/roads/rasante/acuerdos_verticales.h"

namespace vlm::render {

namespace {

constexpr std::int32_t kRojo = 255;

bool dibuja(platform::Superficie& caja, std::int32_t p, std::int16_t tipo, std::int16_t modo) {
    if (tipo != -2) return false;
    std::vector<double> kv;
    double paso = 0.5;
    const rasante::Traza t = rasante::Ajustar_Kv(p, false, paso, kv, true);
    // Erasing leaves the curve to the redraw that follows.
    if (modo == 2 || t.m() < 2) return true;
    Puntos_Salida q(static_cast<std::size_t>(t.m()));
    for (std::int32_t k = 1; k <= t.m(); ++k) {
        const auto s = static_cast<std::size_t>(k);
        q[s - 1] = {Pantalla_X(t.X[s]), Pantalla_Y(t.Y[s])};
    }
    const std::int32_t ancho = caja.DrawWidth, color = caja.ForeColor;
    caja.DrawWidth = 4;
    caja.ForeColor = kRojo;
    caja.Polyline(q.data(), t.m());
    if (Pdf_Salida.ON) Api_Polilinea(q, t.m(), kRojo, 4);
    caja.DrawWidth = ancho;
    caja.ForeColor = color;
    return true;
}

}  // namespace

void Instala_Rasante_Vista() { servicios_render().Polilinea_Especial = dibuja; }

}  // namespace vlm::render
