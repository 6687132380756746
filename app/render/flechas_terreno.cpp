// The slope-arrow driver of the terrain model: which triangles get their
// arrow painted, with the pacing of a long drawing.
#include <algorithm>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/colores_triangulos.h"
#include "app/render/flechas.h"
#include "app/render/paleta.h"
#include "app/render/progreso_vista.h"
#include "app/render/triangulos.h"

namespace gdi = vlm::platform;

void Dibuja_Flechas_Pendiente(gdi::Superficie& caja, std::int16_t modo) {
    using namespace vlm::render;
    const double W = caja.ScaleWidth() + 50, H = caja.ScaleHeight() + 50;
    gdi::Lote_Superficie lote(caja);
    Reloj reloj;
    if (Dibujo_Actual.Tri.Contorno == 0) Paleta_Colores_Crea();
    Etiqueta_Estado(0, "Dibujando Flechas de Pendiente...");
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const auto& S = Triangulos_Vista;
    const std::int32_t n = modo == 0 ? T.NoTri : std::min(S.Tri_Lista_N, S.Tri_Lista.UBound());
    const std::int32_t c = Progreso_Barra(n, 500);
    const double dX = Insercion.X, dY = Insercion.Y;
    const bool pdf = Pdf_Salida.ON;
    const std::int32_t desde = modo == 0 ? 0 : 1;
    for (std::int32_t j = desde; j <= n; ++j) {
        const std::int32_t t = modo == 0 ? j : S.Tri_Lista[static_cast<std::size_t>(j)];
        bool malo = false;
        if (Triangulo_Comprueba(t, &malo) || malo) continue;  // costs only its own arrow
        const auto k = static_cast<std::size_t>(t);
        gdi::POINTAPI p[3];
        const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
        for (int i = 0; i < 3; ++i) {
            p[i].x = vlm::Pantalla_X(P.X[static_cast<std::size_t>(v[i])] + dX);
            p[i].y = vlm::Pantalla_Y(P.Y[static_cast<std::size_t>(v[i])] + dY);
        }
        if (!pdf) {
            auto todos = [&](auto f) { return f(p[0]) && f(p[1]) && f(p[2]); };
            if (todos([](const gdi::POINTAPI& q) { return q.x < -50; }) ||
                todos([&](const gdi::POINTAPI& q) { return q.x > W; }) ||
                todos([](const gdi::POINTAPI& q) { return q.y < -50; }) ||
                todos([&](const gdi::POINTAPI& q) { return q.y > H; }))
                continue;
        }
        double hueco = 0;
        MDT_Flechas_Pendiente(t, hueco, modo);
        if (t % c == 0) {
            if (reloj.ms() > 100) {
                Progreso_Valor(t / c);
                Etiqueta_Estado(1, "");
                if (gdi::Superficie* d = vlm::servicio_vista().draw) d->Refresh();
                Atiende_Eventos();
                reloj.Reinicia();
            }
            if (Aborto_Pedido()) break;
        }
    }
    Etiqueta_Estado(0, "");
    Progreso_Oculta();
}
