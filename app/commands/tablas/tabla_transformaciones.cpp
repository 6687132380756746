/*
 * Fills the dispatcher with the commands that transform entities. Polyline and triangle picks go
 * through Inicia_Si_Hay_Paso, which refuses a command whose click step is not registered; the
 * selection's move, copy, turn and mirrors call Iniciar and leave the rest to their clicks; the
 * coordinate changes run their worker at once and then refresh terrain and view. Click steps are
 * looked up when a command runs, not when its branch is installed. Iniciar reports a refused start
 * by setting cancelado to -1, and state for later clicks is set only after that test.
 */
#include "app/commands/tablas/tabla_transformaciones.h"

#include <cstdint>
#include <utility>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/rotular.h"
#include "app/core/entities/transformaciones_puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/services/anula.h"
#include "app/terrain/mdt.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

bool Inicia_Si_Hay_Paso(const char* filtro, const std::string& nombre, const char* pick, const char* primera,
                        const char* segunda, bool pick_de_un_clic) {
    // A two-point step alone does not count when pick_de_un_clic is set, because such a command
    // must first receive its entity through a single click.
    const bool hay = pick_de_un_clic ? Hay_Paso(Ruta::Un_Clic, nombre)
                                     : Hay_Paso(Ruta::Un_Clic, nombre) || Hay_Paso(Ruta::Dos_Puntos, nombre) ||
                                           Hay_Paso(Ruta::Primer_Punto, nombre);
    if (!hay) {
        vlm::platform::dialogos().MsgBox("La orden \"" + nombre + "\" no está disponible en esta versión.",
                                         vlm::platform::msg::Information, "Velmora");
        return false;
    }
    // Starts at 0 because only -1 means refusal; true therefore tells the caller that the command
    // has really started.
    std::int16_t cancelado = 0;
    Iniciar(filtro, nombre, pick, cancelado, 0, primera, segunda);
    return cancelado != -1;
}

void Instala_Ordenes_Transformaciones() {
    // The old number of the polyline intersection runs the same command.
    Registra_Rama("3061", [] { Inicia_Si_Hay_Paso("POL", "Intersecc_Poli", "POL", "P1", ""); }, Modifica::Si);
    Registra_Rama("2623", [] { Inicia_Si_Hay_Paso("MDT", "BorraTriUnoSel", "Mdt", "1T", ""); }, Modifica::Si);
    Registra_Rama("2629", [] { Inicia_Si_Hay_Paso("POL", "Pol_Perimetro", "Pol", "P1", ""); }, Modifica::Si);
    Registra_Rama("3032", [] { Inicia_Si_Hay_Paso("POL", "Poli_Translación", "Pol", "P1", ""); }, Modifica::Si);
    Registra_Rama("3055", [] { Inicia_Si_Hay_Paso("POL", "Ptos_int_Pol", "Pol", "P1", ""); }, Modifica::Si);
    // The final true demands a one-click step for these two parallels: registered only under a
    // two-point route, they would be refused.
    Registra_Rama("3021", [] { Inicia_Si_Hay_Paso("POL", "Paralela_Poli", "POL", "P1", "PP", true); },
                  Modifica::Si);
    Registra_Rama("3181", [] { Inicia_Si_Hay_Paso("POL", "Paralela_Segm", "POL", "1SE", "PP", true); },
                  Modifica::Si);
    // The selection moved, copied or turned by clicks, over the saved picture.
    for (auto [codigo, nombre] : {std::pair{"3012", "seleccion_mover"}, std::pair{"3013", "seleccion_copiar"},
                                  std::pair{"3014", "seleccion_girar"}})
        Registra_Rama(codigo, [nombre = std::string(nombre)] {
            // Saved before Iniciar, so the picture is stored even when the start is then refused.
            Vista_Guarda_Imagen();
            std::int16_t cancelado = 0;
            // Only the turn has its own pair of step codes, 1GI and 2GI; move and copy share 1 and
            // 2.
            const bool girar = nombre == "seleccion_girar";
            Iniciar("Sel", nombre, "SEL", cancelado, 0, girar ? "1GI" : "1", girar ? "2GI" : "2");
            if (cancelado == -1) return;
            // Set only once the start has passed, so a refused command leaves no two-point gesture
            // marked as in course.
            Estado_Orden.Dos_Puntos_En_Curso = true;
            if (nombre == "seleccion_mover") interaccion().Indicacion_Pendiente = "Indica segundo punto...";
        }, Modifica::Si);
    // The mirrors about two clicks start over the saved picture.
    for (auto [codigo, nombre] : {std::pair{"3171", "seleccion_SimetrX"}, std::pair{"3172", "seleccion_SimetrC"}})
        Registra_Rama(codigo, [nombre = std::string(nombre)] {
            Vista_Guarda_Imagen();
            std::int16_t cancelado = 0;
            Iniciar("Sel", nombre, "SEL", cancelado, 0, "1", "2");
            if (cancelado == -1) return;
            Estado_Orden.Dos_Puntos_En_Curso = true;
            interaccion().Indicacion_Pendiente = "Indica segundo punto...";
        }, Modifica::Si);
    for (auto [codigo, nombre] : {std::pair{"3173", "seleccion_SimetrXX"}, std::pair{"3174", "seleccion_SimetrYY"},
                                  std::pair{"3175", "seleccion_SimetrXP"}, std::pair{"3176", "seleccion_SimetrYP"}})
        Registra_Rama(codigo, [nombre = std::string(nombre)] {
            std::int16_t cancelado = 0;
            // Nothing depends on the outcome here, so cancelado is not read: no picture is saved
            // and no state is set after the start.
            Iniciar("SEL", nombre, "SEL", cancelado, 0, "1P", "2");
        }, Modifica::Si);
    // The points renumbered by a coordinate, and two coordinates exchanged;
    // the triangles' queries index the points afresh.
    for (auto [codigo, clave] : {std::pair{"2161", "X"}, std::pair{"2162", "Y"}, std::pair{"2163", "Z"}})
        Registra_Rama(codigo, [clave = std::string(clave)] {
            ordenar_puntos(clave, false);
            // Told before the redraw, so that whatever the redraw asks of the triangles meets the
            // points in their new order.
            vlm::terreno::MDT_Modificado();
            if (auto& f = servicio_vista().Dibuja_Entidades) f();
        }, Modifica::Si);
    // Exchanged coordinates change the drawing's extents, so the zoom comes before the redraw. The
    // branches capture this local by value because they run long after the installation has
    // returned. A hook that is not set is skipped.
    auto tras_cambio = [] {
        vlm::terreno::MDT_Modificado();
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    };
    Registra_Rama("2164", [tras_cambio] {
        CambiarY_por_X();
        tras_cambio();
    }, Modifica::Si);
    Registra_Rama("2165", [tras_cambio] {
        CambiarY_por_Z();
        tras_cambio();
    }, Modifica::Si);
    // The points transformed by typed numbers.
    Registra_Rama("3031", [] { Traslación_puntos_propiedades(); }, Modifica::Si);
    Registra_Rama("3041", [] { Giro_puntos_propiedades(); }, Modifica::Si);
    Registra_Rama("3051", [] { Escala_puntos_propiedades(); }, Modifica::Si);
    Registra_Rama("3052", [] { Escalar_en_Y(); }, Modifica::Si);
    Registra_Rama("3033", [] {
        std::int16_t cancelado = 0;
        Iniciar("PUN", "Translación_Forzada_pto", "Pun", cancelado, 0, "", "");
    }, Modifica::Si);
    // The selection moved by typed increments, after the check that there is one.
    Registra_Rama("3034", [] {
        std::int16_t cancelado = 0;
        Iniciar("SEL", "Seleccion_Traslada", "SEL", cancelado, 0, "", "");
        // A refused start must leave here, or the increments would be applied without a checked
        // selection.
        if (cancelado == -1) return;
        Translación_Sel_puntos();
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    }, Modifica::Si);
    // A Y stretch taken off with the help of one point of known coordinates.
    Registra_Rama("7309", [] {
        std::int16_t cancelado = 0;
        Iniciar("PUN", "DeformaciónY", "Pun", cancelado, 0, "1P", "");
    }, Modifica::Si);
    // The step is registered under the very name that branch 7309 passes to Iniciar; the name is
    // what links the click to it, so both must change together.
    Registra_Paso(Ruta::Un_Clic, "DeformaciónY", [](Clic& c) {
        const auto& cerca = servicio_vista().Pto_Cercano;
        // Without the hook p stays 0, which the range test rejects because points count from 1:
        // with 50 points, 1 to 50 pass and 0 or 51 do nothing.
        const std::int32_t p = cerca ? cerca(c.Xp, c.Yp) : 0;
        if (p >= 1 && p <= Dibujo_Actual.Pt.nPtos) {
            Quitar_Deformacion_Y(p);
            if (auto& f = servicio_vista().Dibuja_Entidades) f();
        }
        // Outside the test on purpose of the flow: the command ends after one click, whether or
        // not a point was found near it.
        Orden_Anula(0);
    });
    // Both step codes are empty, yet the command still starts only if some route holds a step
    // under this name.
    Registra_Rama("3162", [] { Inicia_Si_Hay_Paso("POL", "Pol_inters_pol", "Pol", "", ""); }, Modifica::Si);
}

}  // namespace vlm::ordenes
