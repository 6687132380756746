/*
 * Moves the points used by the current drawing's terrain triangles to a layer of their own and
 * reports how many there were. It needs a model, creates the layer first to learn its number, then
 * walks the triangles and changes each point the first time it is met.
 */
#include "app/terrain/vertices_mdt.h"

#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/terrain/interno.h"
#include "platform/dialogs/dialogos.h"

using namespace vlm::terreno;

void Vertices_MDT_a_Capa() {
    if (Hay_MDT("Vertices del MDT a capa") == 0) return;
    auto& D = Dibujo_Actual;
    Capas_crea("Puntos_MDT", true, 256 * 255, 0, true, 0, false, false);
    const auto capa = std::int16_t(D.Cp.nocap);
    auto& proceso = vlm::servicio_proceso();
    if (proceso.Cursor_Ocupado) proceso.Cursor_Ocupado(true);
    auto& P = D.Pt;
    const auto& T = D.Tr;
    // One flag per point number, with slot 0 left idle. Neighbouring triangles share corners, so
    // without it two triangles on a common side would report 6 points, not 4.
    std::vector<char> vertice(std::size_t(P.nPtos) + 1, 0);
    std::int32_t n = 0;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        // An emptied slot names no point (and never the probe slot 0).
        if (!triangulo_valido(T.V1[std::size_t(t)], T.V2[std::size_t(t)], T.V3[std::size_t(t)], P.nPtos)) continue;
        for (const std::int32_t v : {T.V1[std::size_t(t)], T.V2[std::size_t(t)], T.V3[std::size_t(t)]}) {
            if (vertice[std::size_t(v)]) continue;
            vertice[std::size_t(v)] = 1;
            P.CapaP[std::size_t(v)] = capa;
            ++n;
        }
    }
    if (proceso.Cursor_Ocupado) proceso.Cursor_Ocupado(false);
    vlm::platform::dialogos().MsgBox("Se han pasado" + str_signo(n) + " vértices del MDT a la capa <Vertices_MDT>",
                                     vlm::platform::msg::Information, "Vertices del MDT a capa:");
}
