/*
 * Turns a picked polyline into a platform. The menu branches start a command that waits for one
 * polyline, and the one-click steps registered under the same names read the pick from the
 * interaction state, do the work and cancel the command. The design passes its gates in a fixed
 * order: a closed outline, a height, then a dialog result other than 0, and nothing is built
 * before all of them hold. Both design functions trap their own errors, so the mouse steps carry
 * none of that handling.
 */
#include "app/commands/plataformas/ordenes_plataforma.h"

#include <algorithm>
#include <string>

#include "app/commands/entidades/propiedades_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/core/model/registros.h"
#include "app/profiles/servicio_perfil.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "app/roads/plataformas/plataforma.h"
#include "app/services/proceso.h"
#include "app/terrain/medidas.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

// Ver keeps the polyline's type in element 0, and nVer counts just the vertices after it. The
// range tests come first, so a number outside the drawing gives false and is not used as an index.
bool es_polilinea(std::int32_t pol) {
    const auto& c = Dibujo_Actual.Cn;
    return pol >= 1 && pol <= c.NoPoli && pol <= c.Cn.UBound() && c.Cn[static_cast<std::size_t>(pol)].nVer >= 3;
}

void inicia(const char* nombre) {
    std::int16_t cancelado = 0;
    Iniciar("MDT", nombre, "POL", cancelado, 0, "P1", "");
}

// A click that picked no polyline (nothing, a point, a contour line) is
// told what the command waits for, and the command waits for it still.
bool polilinea_señalada(std::int32_t pol, const char* titulo) {
    if (pol > 0) return true;
    vlm::platform::dialogos().MsgBox(
        "Lo señalado no es una polilínea: señala la polilínea cerrada del contorno de la plataforma",
        vlm::platform::msg::Information, titulo);
    return false;
}

}  // namespace

// The result is declared outside the trapped block, so leaving early on a zero area returns 0,
// which the caller reads as "do not build".
double Prop_Esplanada2(std::int32_t pol) {
    double parcial = 0;
    Atrapa("Prop_Esplanada2 - Error nº ", [&] {
        double area = 0, l2 = 0, l3 = 0;
        std::string texto;
        Polili_Superfic_y_long1(pol, area, l2, l3, texto, false);
        if (area == 0) return;
        double tmin = 0, tmax = 0, tmed = 0, pmin = 0, pmax = 0, pmed = 0;
        // The terrain under the outline, by the profile service over the current drawing; its
        // greatest height comes first.
        auto& perfil = vlm::perfiles::Perfil_Servicio();
        perfil.Meter(Mete());
        // The service gets a copy, so pol still names the outline in the calls below.
        std::int32_t q = pol;
        perfil.Perfil_Pol_cotas(q, tmax, tmin, tmed);
        Poli_MaxyMin_Z(pol, pmin, pmax, pmed);
        roads::Ajustes_Plataforma a = roads::Ajustes_Plataforma_Lee();
        std::int32_t p = pol, sin_uso = 0, polis = 0;
        std::string modificado, sin_uso11;
        bool redondo = false;
        // The dialog opens with the stored spacing and answers through this same variable.
        parcial = a.parcial;
        Prop_Esplanada_saca(parcial, p, a.talud_desmonte, a.talud_terraplen, a.capa, a.capa_contacto, a.color,
                            a.color_contacto, sin_uso, modificado, sin_uso11, tmax, tmin, tmed, pmax, pmin, pmed,
                            a.color_desmonte, a.color_terraplen, redondo, polis);
    }, informe_errores);
    return parcial;
}

void Plataforma1(std::int32_t pol, std::int32_t automatico) {
    Atrapa("Plataforma1 en  - Error nº ", [&] {
        // The index check must come first: the calls after it take pol as a polyline that exists.
        if (!es_polilinea(pol) || Poli_Cerrada(pol, true) == 0) return;
        double cota = 0;
        // A cancelled height prompt ends the design: there is no platform to build.
        if (!roads::Plataforma_Cota(pol, cota)) return;
        // Only zero matters here; the spacing itself is not passed on to the builders.
        if (Prop_Esplanada2(pol) == 0) return;
        std::int32_t n = 1;
        if (automatico != 0) roads::Plataforma_Haz_A(pol, n, cota);
        else roads::Plataforma_Haz1(pol, n, cota);
        // Checked again because the builders have run since the first check. Writing element 0
        // changes the outline's type and none of its vertices.
        if (es_polilinea(pol)) Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0] = -4001;
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    }, [](const std::string& m, const std::string& lugar) {
        // Finaliza runs before the error is told, so a failed design is closed first.
        Finaliza();
        informe_errores(m, lugar);
    });
}

void Instala_Ordenes_Plataforma() {
    Registra_Rama("5403", [] { inicia("Plataforma"); }, Modifica::Si);
    Registra_Rama("5411", [] { inicia("Plataforma auto"); }, Modifica::Si);
    Registra_Rama("5407", [] { inicia("Plataforma_Comp"); }, Modifica::Si);
    struct Paso_Plataforma {
        const char* nombre;
        std::int32_t automatico;
        const char* titulo;
    };
    for (const Paso_Plataforma p : {Paso_Plataforma{"Plataforma", 0, "Plataforma"},
                                    Paso_Plataforma{"Plataforma auto", -1, "Plataforma aislada"}}) {
        // p is captured by value because the step runs long after the loop variable has gone.
        Registra_Paso(Ruta::Un_Clic, p.nombre, [p](Clic&) {
            const std::int32_t pol = interaccion().Pol_Señalada;
            if (!polilinea_señalada(pol, p.titulo)) return;
            Plataforma1(pol, p.automatico);
            // The command ends even when Plataforma1 built nothing, for instance on an open
            // outline or a cancelled prompt.
            if (auto& f = servicio_ordenes().Orden_Anula) f(false);
        });
    }
    Registra_Paso(Ruta::Un_Clic, "Plataforma_Comp", [](Clic&) {
        const std::int32_t pol = interaccion().Pol_Señalada;
        if (!polilinea_señalada(pol, "Compensar plataforma")) return;
        roads::Plataforma_Compensa(pol);
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
        if (auto& f = servicio_ordenes().Orden_Anula) f(false);
    });
}

}  // namespace vlm::ordenes
