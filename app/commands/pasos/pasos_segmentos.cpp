#include "app/commands/pasos/pasos_segmentos.h"

#include <string>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/core/entities/formas.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/perfil_especial.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

namespace {

std::int32_t pol_perfil = 0;  // Pol_Cercana: the profile polyline of "Inserta_Pto_Perfil"
std::int32_t pol_paralela = 0;

}  // namespace

std::int32_t& Pol_Inicial_Paralela() { return pol_paralela; }

void Instala_Pasos_Segmentos() {
    servicio_ordenes().Anula_Pasos["paralela"] = [](int, bool) { pol_paralela = 0; };
    Registra_Rama(
        "4209",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("POL", "Inserta_Pto_Perfil", "POL", cancelado, 0, "Pk", "");
        },
        Modifica::Si);

    Registra_Paso(Ruta::Un_Clic, "Inserta_Pto_de_Perfil", [](Clic& c) {
        pasos::Segmento s;
        if (pasos::Segmento_En(c, s)) Pol_Inserta_Punto_de_Perfil(s.pol, s.ini, c.Xp, c.Yp);
    });
    // The profile polyline first, then the points to insert into it; the
    // polyline outlives the restart.
    Registra_Paso(Ruta::Un_Clic, "Inserta_Pto_Perfil", [](Clic& c) {
        pasos::Segmento s;
        if (!pasos::Segmento_En(c, s)) return;
        std::int16_t cancelado = 0;
        Iniciar("PUN", "Inserta_Pto_Perfil_1", "PUN", cancelado, 0, "1S", "");
        pol_perfil = s.pol;
    });
    Registra_Paso(Ruta::Un_Clic, "Inserta_Pto_Perfil_1", [](Clic& c) {
        if (pasos::Vertices(pol_perfil) < 2) return;
        double X = c.Xp, Y = c.Yp;
        Pol_Inserta_Punto_Perfil(pol_perfil, pasos::Punto_En(c), X, Y);
    });
    // The first click of both parallels: the polyline (once) and its segment,
    // then the two-point input from the pointer; the second click draws the
    // parallel in the two-point route.
    for (const char* nombre : {"Paralela_Segm", "Paralela_Poli"}) {
        // The parallel to a whole polyline follows an arc or circle's
        // curve; the parallel to a segment has none on it.
        const bool curva_vale = std::string(nombre) == "Paralela_Poli";
        Registra_Paso(Ruta::Un_Clic, nombre, [curva_vale](Clic& c) {
            if (pol_paralela != 0) return;
            pasos::Segmento s;
            auto& e = extremos();
            if (!curva_vale && Curva_Sin_Segmentos(pasos::Polilinea_En(c))) return;
            if (pasos::Segmento_En(c, s, curva_vale)) {
                pol_paralela = s.pol;
                e.Seg_Pto1 = s.p1;
                e.Seg_Pto2 = s.p2;
            }
            auto& d = interaccion().Dos_Puntos;
            Estado_Orden.Dos_Puntos_En_Curso = true;
            d.ON = VTrue;
            d.X1 = d.aX = c.Xp;
            d.Y1 = d.aY = c.Yp;
            if (auto& f = vlm::servicio_vista().Cercano_Pon) f();
            e.Seg_Pto1_Fijo = e.Seg_Pto1;
            e.Seg_Pto2_Fijo = e.Seg_Pto2;
        });
    }
}

}  // namespace vlm::ordenes
