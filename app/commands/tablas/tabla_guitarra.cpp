/*
 * Draws a band for a longitudinal or cross profile in a new drawing that begins as a copy of the
 * current one. The worker checks the drawing's class and the polyline number, a dialog takes the
 * values, and only then is the copy made, filled by the band drawer and finished by
 * Guitarra_Termina. The grade band needs two polylines, so the terrain one waits in
 * Guitarra_Terreno_Pol until the grade line is known.
 */
#include "app/commands/tablas/tabla_guitarra.h"

#include <cmath>
#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/polilineas.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/capas.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/profiles/guitarra.h"
#include "app/project/deshacer.h"
#include "app/project/gestion_dibujos.h"
#include "app/render/vista_planta.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "libs/Vlm4_Printer/c_print.h"
#include "platform/dialogs/dialogos.h"

namespace {

namespace msg = vlm::platform::msg;
using vlm::platform::dialogos;

// The terrain polyline the grade band's first click picked.
std::int32_t Guitarra_Terreno_Pol = 0;

// S.a must lie within both the drawing count and the array's upper bound before the record is
// read, so a project with no current drawing does not index out of range.
std::string clase_actual() {
    const auto& S = Dibujos;
    return S.a >= 1 && S.a <= S.N && S.a <= S.D.UBound() ? S.D[static_cast<std::size_t>(S.a)].CLASE : "";
}

// Gives 0 for a polyline number out of range, so Orden_Guitarra_Rasante can ask for both counts
// before its dialog without testing the numbers first.
std::int32_t vertices_de(std::int32_t p) {
    const auto& C = Dibujo_Actual.Cn;
    return p >= 1 && p <= C.NoPoli && p <= C.Cn.UBound() ? C.Cn[static_cast<std::size_t>(p)].nVer : 0;
}

// The band's drawing: a new longitudinal that starts as a copy of the
// current drawing. The drawing it continues is stored first and keeps its
// kind and name, even as the project's only drawing.
void añade_dibujo_banda(const std::string& nombre) {
    Haz_Dibujo_Actual();
    Dibujo_Añade_Clase(1, nombre);
    // The copy becomes the new record's; the drawing it came from keeps its own.
    Haz_Dibujo_Actual();
}

}  // namespace

// Last stage of both band commands, run while the new drawing is current. The view's services may
// be unset, so each is tested before its call.
void Guitarra_Termina(double DV, bool redibuja) {
    auto& d = Dibujo_Actual;
    vlm::perfiles::Guitarra_Deformacion_Pon(DV);
    bool bandera = false;
    CAPAS_ACTUALIZA(bandera);
    // The band drawers stretched the geometry itself.
    d.Zm.Def_Vert = 1;
    // Stored only now, so that the new drawing's record includes the tidied layers and the
    // exaggeration of 1 set just above.
    Haz_Dibujo_Actual();
    Arbol_de_Trabajo();
    auto& v = vlm::servicio_vista();
    if (v.EV_Texto) v.EV_Texto("EV: x1");
    if (v.EV_Slider) v.EV_Slider(1);
    Orden_Anula(0);
    if (v.Zoom_Extensiones) v.Zoom_Extensiones();
    if (redibuja && v.Dibuja_Entidades) v.Dibuja_Entidades();
}

namespace {

bool inicia(const char* nombre, const char* indicacion) {
    std::int16_t cancelado = 0;
    Iniciar("POL", nombre, "Pol", cancelado, 0, indicacion, "");
    return cancelado != -1;
}

}  // namespace

void Orden_Guitarra_Terreno(std::int32_t& Pol) {
    vlm::Atrapa("Guitarra_Terreno  - Error nº ", [&] {
        const std::string titulo = "Guitarra del Terreno:";
        double H = 0.5;
        const std::string clase = clase_actual();
        if (clase != "LONGITUDINAL" && clase != "PERFIL") {
            dialogos().MsgBox("El dibujo actual no es un Longitudinal ni un Perfil Transversal ", msg::Critical,
                              titulo);
            return;
        }
        if (Pol < 1 || Pol > Dibujo_Actual.Cn.NoPoli) {
            dialogos().MsgBox("Tienes que indicar el nº de polilinea", msg::Critical, titulo);
            return;
        }
        // PC starts as the polyline's lowest Y rounded down to a multiple of 10, so it does not
        // lie above the line: 637.4 gives 630, and -3.2 gives -10.
        double PC = 10 * std::floor(Pol_Y_min(Pol) / 10);
        double DV = 0, E = 0;
        std::int16_t todos = 0, de_paso = 0;
        std::int32_t p = Pol;
        c_Print().Propiedades_Gui_Terreno(p, PC, H, DV, E, todos, de_paso);
        // The dialog works on the copy p and reports a cancel as 0 there, so Pol keeps its number
        // for the calls below. The type mark and the new drawing come after this test, so a cancel
        // leaves neither.
        if (p == 0) return;
        Tipo_de_Pol_mete(Pol, 2);
        añade_dibujo_banda("Guitarra");
        // The dialog answers "yes" as a true flag; the band asks 1.
        std::int16_t por_vertices = todos != 0 ? 1 : 0, nombres = 0;
        Guitarra_Terreno(Pol, PC, H, DV, E, por_vertices, nombres);
        Guitarra_Termina(DV, true);
    }, &vlm::informe_errores);
}

void Orden_Guitarra_Rasante(std::int32_t& Trr, std::int32_t& Ras) {
    vlm::Atrapa("Guitarra_Rasante : Error nº ", [&] {
        double H = 2;
        vlm::render::MaximosyMinimos(false, false, true);
        // Read after MaximosyMinimos has run. The rounding is to whole units here, not tens: a
        // minimum of 637.4 gives 637.
        double PC = std::floor(Dibujo_Actual.Zm.MinY);
        double DV = 0, E = 0;
        std::int32_t t = Trr, r = Ras, PT = vertices_de(Trr), Pr = vertices_de(Ras);
        c_Print().Propiedades_Rasante(t, r, PC, H, DV, PT, Pr, E);
        if (t == 0) return;
        añade_dibujo_banda("Guitarra Rasante");
        Guitarra_Rasante(Trr, Ras, PC, H, DV, E);
        Guitarra_Termina(DV, false);
        // Guitarra_Termina was told not to redraw because this call still has to run; the redraw
        // below then follows it.
        Deshacer(-1);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    }, &vlm::informe_errores);
}

// Reached from the second click, or directly when both lines are already marked.
// Guitarra_Terreno_Pol must hold the terrain line by then, as it is passed on together with Ras.
void Comprueba_Guitarra_Rasante(std::int32_t& Ras) {
    const std::string titulo = "Guitarra Terreno y Rasante:";
    if (clase_actual() != "LONGITUDINAL") {
        dialogos().MsgBox("El dibujo actual debe ser un Longitudinal", msg::Information, titulo);
        return;
    }
    if (Ras < 1 || Ras > Dibujo_Actual.Cn.NoPoli) {
        dialogos().MsgBox("Tienes que indicar el nº de polilinea", msg::Critical, titulo);
        return;
    }
    Orden_Guitarra_Rasante(Guitarra_Terreno_Pol, Ras);
}

void Inicia_Guitarra_Rasante() {
    vlm::Atrapa("Guitarra_Rasante - Error nº ", [] {
        std::int32_t t = 0, r = 0;
        // Both searches must succeed. When one type is missing, whatever was found is dropped and
        // the user picks both lines.
        if (Poli_Tipo_Hay(-300, t) && Poli_Tipo_Hay(-400, r)) {
            // Both lines are marked: no click needed, but only a longitudinal
            // gets a grade band.
            Guitarra_Terreno_Pol = t;
            Comprueba_Guitarra_Rasante(r);
            return;
        }
        inicia("Guitarra_Ras", "PT");
    }, &vlm::informe_errores);
}

namespace vlm::ordenes {

void Instala_Ordenes_Guitarra() {
    Registra_Rama("4204", [] { inicia("Guitarra_Pol", "P1"); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Guitarra_Pol", [](Clic&) {
        std::int32_t p = interaccion().Pol_Señalada;
        Orden_Guitarra_Terreno(p);
        // Needed for the refused and cancelled cases, which return before Guitarra_Termina can end
        // the command.
        Orden_Anula(0);
    });
    Registra_Rama("4207", [] { Inicia_Guitarra_Rasante(); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Guitarra_Ras", [](Clic&) {
        auto& st = interaccion();
        if (st.Pol_Señalada <= 0) return;
        Guitarra_Terreno_Pol = st.Pol_Señalada;
        // Renaming the current command sends the next click to the Guitarra_Ras1 step, without
        // another Iniciar.
        st.Orden_Actual = "Guitarra_Ras1";
        st.Etiqueta_Caption = st.Indicacion_Pendiente = "Señala la rasante...";
    });
    Registra_Paso(Ruta::Un_Clic, "Guitarra_Ras1", [](Clic&) {
        std::int32_t p = interaccion().Pol_Señalada;
        // A miss, or a second click on the terrain line itself, is ignored and the command keeps
        // waiting for a pick.
        if (p <= 0 || p == Guitarra_Terreno_Pol) return;
        Comprueba_Guitarra_Rasante(p);
        Orden_Anula(0);
    });
}

}  // namespace vlm::ordenes
