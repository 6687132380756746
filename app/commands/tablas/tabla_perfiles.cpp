#include "app/commands/tablas/tabla_perfiles.h"

#include <cstdint>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/tablas/lectura_perfiles.h"
#include "app/commands/tablas/listados_obra.h"
#include "app/commands/tablas/listados_terreno.h"
#include "app/commands/tablas/planos_secciones.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/insercion_dibujo.h"
#include "app/profiles/servicio_perfil.h"
#include "app/project/gestion_dibujos.h"
#include "app/render/triangulos.h"

namespace vlm::ordenes {

void Instala_Ordenes_Perfiles() {
    // Profiles read from text files, and the sections gathered in 3D: each
    // adds drawings and leaves the last one current.
    Registra_Rama("4215", [] { Transversales_Lee(); }, Modifica::Si);
    Registra_Rama("4216", [] { Longitudinal_Lee(); }, Modifica::Si);
    Registra_Rama("4217", [] { Perfiles_a_3D(); }, Modifica::Si);
    // The terrain longitudinal of the current axis's sections, to a file.
    Registra_Rama("4412", [] { Exporta_Lon(); }, Modifica::No);
    // The guide document of the box-cut with a typical section.
    Registra_Rama("4213", [] { Novedades_Abre(); }, Modifica::No);
    // The terrain listings of the axis (5513, 5514, 5515), also printed by the print-all command.
    vlm::listados::Instala_Listados_Terreno();
    // The design listings of the linear work (5511, 5512, 5516, 5517, 5518), also printed by the print-all command.
    vlm::listados::Instala_Listados_Obra();
    // The model shaded by its slope, on and off; a cleared model (no
    // triangle list at all) leaves the switch as it is.
    Registra_Rama("4319", [] {
        if (Dibujo_Actual.Tr.NoTri < 0) return;
        auto& s = vlm::render::Triangulos_Vista.MDT_Sombreado;
        s = !s;
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    }, Modifica::No);
    // The sheets of the axis's cross-sections, and of the typical sections.
    // The view goes to the extents only when the sheets' drawing was made:
    // given up or refused, the command leaves the view where it was.
    Registra_Rama("5402", [] {
        const std::int32_t dibujos = Dibujos.N;
        Planos(0, 0);
        if (Dibujos.N == dibujos) return;
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
    }, Modifica::Si);
    Registra_Rama("5408", [] { Planos(0, -1); }, Modifica::Si);
    // The cross-sections on sheets of a paper format, framed by its template.
    Registra_Rama("5409", [] { Planos_1(); }, Modifica::Si);
    // Another plan's model inserted into a plan's, both chosen by the user.
    Registra_Rama("1522", [] {
        std::int32_t inicial = 0, insertar = 0;
        Inserta_Dibujo(inicial, insertar);
    }, Modifica::Si);
    // Needs points, polylines and a terrain model; asks for the polyline.
    Registra_Rama("2654", [] {
        std::int16_t cancelado = 0;
        Iniciar("PPM", "Mdt_ins_Pol_rotura", "Pol", cancelado, 0, "P1", "");
    }, Modifica::Si);
    // The picked polyline becomes a break line of the model, draped on it;
    // the command stays for the next polyline.
    Registra_Paso(Ruta::Un_Clic, "Mdt_ins_Pol_rotura", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Señalada;
        if (p <= 0) return;
        VBool proyectar = VTrue;
        ::MDT_inserta_pol(p, proyectar);
        if (auto& f = fachada().Dibuja_Entidades) f();
        // Loading the changed drawing ended the command: it starts again,
        // ready for the next polyline.
        Orden_Ejecuta("2654");
    });
}

}  // namespace vlm::ordenes
