/*
 * Registers the two clicked steps that draw a parallel to a segment picked earlier, whose end
 * points are read from extremos(). Both steps take the position from por_donde, which prefers a
 * snapped point to the raw pointer. The segment step then leaves the two-point input open for more
 * clicks, while the polyline step searches the table for the polyline that owns the segment,
 * cancels the command and draws once.
 */
#include "app/commands/construccion/pasos_paralelas.h"

#include <cstdint>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/paralelas.h"
#include "app/core/model/estado.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

bool punto_valido(std::int32_t p) { return p >= 1 && p <= Dibujo_Actual.Pt.nPtos; }

// The polyline holding a-b as one of its segments (either way round), 0 none.
std::int32_t polilinea_del_segmento(std::int32_t a, std::int32_t b) {
    const auto& C = Dibujo_Actual.Cn;
    for (std::int32_t p = 1; p <= C.NoPoli; ++p) {
        const auto& c = C.Cn[std::size_t(p)];
        // Vertices count from 1, so nVer vertices give nVer - 1 segments; the lowest-numbered
        // polyline with the segment wins.
        for (std::int32_t j = 1; j < c.nVer; ++j) {
            const std::int32_t u = c.Ver[std::size_t(j)], v = c.Ver[std::size_t(j + 1)];
            if ((u == a && v == b) || (u == b && v == a)) return p;
        }
    }
    return 0;
}

// The position the parallel goes through: the point snapped at the pointer,
// else the pointer itself.
void por_donde(const Clic& c, double& X, double& Y) {
    X = c.Xp, Y = c.Yp;
    const auto& f = fachada().Pto_Cercano;
    const std::int32_t p = f ? f(c.Xp, c.Yp) : 0;
    if (!punto_valido(p)) return;
    X = Dibujo_Actual.Pt.X[std::size_t(p)];
    Y = Dibujo_Actual.Pt.Y[std::size_t(p)];
}

}  // namespace

void Instala_Pasos_Paralelas() {
    // Each further click draws another parallel to the same segment.
    Registra_Paso(Ruta::Dos_Puntos, "Paralela_Segm", [](Clic& c) {
        const auto& e = extremos();
        if (punto_valido(e.Seg_Pto1_Fijo) && punto_valido(e.Seg_Pto2_Fijo)) {
            double X = 0, Y = 0;
            por_donde(c, X, Y);
            Paralela_Segemnto(e.Seg_Pto1_Fijo, e.Seg_Pto2_Fijo, X, Y);
            redibuja();
        }
        // Set even when the ends were not valid, so the command goes on waiting for clicks.
        interaccion().Dos_Puntos.ON = VTrue;
    });
    Registra_Paso(Ruta::Dos_Puntos, "Paralela_Poli", [](Clic& c) {
        // A copy, not a reference: the ends used after Orden_Anula are the ones read here,
        // whatever the cancel does to the shared state.
        const auto e = extremos();
        const std::int32_t pol = polilinea_del_segmento(e.Seg_Pto1, e.Seg_Pto2);
        double X = 0, Y = 0;
        por_donde(c, X, Y);
        Orden_Anula(0);
        if (pol > 0) Paralela_Dinamica(e.Seg_Pto1, e.Seg_Pto2, X, Y, pol);
        redibuja();
    });
}

}  // namespace vlm::ordenes
