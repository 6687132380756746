/*
 * Connects the menu codes of solids, walls and buildings to the object builders. A code starts a
 * polyline pick, and the step of the same name reads the picked polyline from the shared
 * interaction state, builds the object and redraws. Buildings skip the pick when polylines are
 * already selected. If the 3D view is active it is switched off and on after building, before the
 * plan is redrawn.
 */
#include "app/commands/tablas/tabla_objetos_3d.h"

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/tablas/solidos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/render/vista_3d_control.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

void inicia(const char* nombre) {
    std::int16_t cancelado = 0;
    Iniciar("POL", nombre, "Pol", cancelado, 0, "P1", "");
}

// The 3D view opened first; nothing starts on a drawing without points.
void inicia_en_3d(const char* nombre) {
    if (Dibujo_Actual.Pt.nPtos < 1) return;
    // The switch is called only while the view is inactive, so a view already open is left as it
    // is.
    if (!Vista_3D.Activa)
        if (auto& f = servicio_vista().Vision3D_Conmuta) f(1);
    inicia(nombre);
}

// Each picked polyline becomes an object; the command stays for the next.
void construye(bool muro) {
    std::int32_t p = interaccion().Pol_Señalada;
    if (p <= 0) return;
    vlm::objetos3d::Solido_Crear(p, muro);
    // p is tested again after the call: the 3D view is restarted only if it is still positive.
    if (Vista_3D.Activa && p > 0) {
        vlm::render::Dibuja_3D_desactiva(-1);
        vlm::render::Dibuja_3D_activa(-1);
    }
    redibuja();
}

// A building from the selected polylines, or the pick command; within a
// run the buildings after the first use the stored values.
void edificios() {
    if (Dibujo_Actual.Sel_Pol.n > 0) {
        // The number 0 stands for no single polyline, since here the selection supplies them.
        std::int32_t p = 0;
        vlm::objetos3d::Edifico_Crear(p, false);
        if (Vista_3D.Activa) {
            vlm::render::Dibuja_3D_desactiva(-1);
            vlm::render::Dibuja_3D_activa(-1);
        }
        redibuja();
        return;
    }
    inicia("Crear Edificio");
}

void edificio_señalado() {
    std::int32_t p = interaccion().Pol_Señalada;
    if (p <= 0) return;
    vlm::objetos3d::Edifico_Crear(p, Estado_Orden.Solido_Hecho);
    if (Vista_3D.Activa) {
        vlm::render::Dibuja_3D_desactiva(-1);
        vlm::render::Dibuja_3D_activa(-1);
    }
    redibuja();
}

}  // namespace

// The plan and 3D codes of solids and walls share one step each, because they differ only in how
// the command starts.
void Instala_Ordenes_Objetos_3D() {
    Registra_Rama("5107", [] { inicia("Crear Solido"); }, Modifica::Si);
    Registra_Rama("5108", [] { inicia_en_3d("Crear Solido"); }, Modifica::Si);
    Registra_Rama("5131", [] { inicia("Crear_Muro_Solido"); }, Modifica::Si);
    Registra_Rama("5132", [] { inicia_en_3d("Crear_Muro_Solido"); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Crear Solido", [](Clic&) { construye(false); });
    Registra_Paso(Ruta::Un_Clic, "Crear_Muro_Solido", [](Clic&) { construye(true); });
    Registra_Rama("5121", [] { edificios(); }, Modifica::Si);
    Registra_Rama("5122", [] { edificios(); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Crear Edificio", [](Clic&) { edificio_señalado(); });
}

}  // namespace vlm::ordenes
