/*
 * Registers the linear-work commands by number and the click steps they start by name. Most
 * numbered commands only call Iniciar with a step name; the Un_Clic step registered under that
 * name then receives the clicks and finds the polyline or segment under the cursor. A step that
 * calls Orden_Anula ends the order, while one that just returns goes on waiting for clicks. What a
 * polyline is comes from the type code in its Ver[0], which the steps read to tell an axis or
 * alignment from a plain polyline. Curve changes go through Clo_Convierte and Clo_Vertice_Editar,
 * whose true result is the signal to redraw.
 */
#include "app/roads/alineacion/ordenes_obra.h"

#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/pasos/pasos_alineaciones.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "platform/gdi/gdi.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/acuerdos.h"
#include "app/roads/alineacion/acuerdos_qt.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/invierte_eje.h"
#include "app/roads/alineacion/obra_cubica.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/polilinea_eje.h"
#include "app/roads/alineacion/propiedades_eje.h"
#include "app/services/anula.h"
#include "common/texto.h"
#include "libs/Vlm4_ejes/c_Ejes1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

using vlm::ordenes::Es_Alineacion;
using vlm::ordenes::Obra_Lineal_Eliminar;

namespace {

// Serves both as the message title and as the name that ties command 5106 to its click step, so
// Iniciar and Registra_Paso must go on using the same constant.
constexpr const char* kTitulo = "Linear Work";

void informa(const std::string& texto) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Information, kTitulo);
}

// Gives a reference, so assigning to it changes the polyline's type in the drawing. No bounds are
// checked here: pol must be an existing polyline with at least one Ver entry.
std::int32_t& tipo(std::int32_t pol) { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0]; }

// Polylines count from 1. Both the polyline count and the array's upper bound are tested, and Ver
// must have its entry 0, since that is where the type code is read.
bool es_polilinea(std::int32_t pol) {
    const auto& c = Dibujo_Actual.Cn;
    return pol >= 1 && pol <= c.NoPoli && pol <= c.Cn.UBound() && c.Cn[static_cast<std::size_t>(pol)].Ver.UBound() >= 0;
}

// The index of the current drawing is tested first, so with no valid drawing selected the answer
// is simply false.
bool en_planta() {
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.D.UBound() && Dibujos.D[static_cast<std::size_t>(a)].CLASE == "PLANTA";
}

// Starts the step when the drawing holds an alignment; else the check's message and the cancel.
void inicia_si_hay_alineacion(const char* paso) {
    std::int16_t hay = 0;
    std::int32_t comprueba = -1;
    Obra_Lineal_Eliminar(hay, comprueba);
    // The check answers through hay, where -1 means yes. Any other value, the initial 0 included,
    // ends the order before a step has been started.
    if (hay != -1) {
        Orden_Anula(0);
        return;
    }
    std::int16_t cancelado = 0;
    Iniciar("", paso, "", cancelado, 0, "", "");
}

}  // namespace

// The vertex table of the clothoid curves, as 5104 asks them.
bool Editor_Clotoides_Tabla(std::int32_t m, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& L,
                             std::vector<double>& A, std::vector<double>& R, double& altura) {
    vlm::ejes::c_Ejes1 e;
    std::int16_t geometria = 1;
    // Starts as true, so the table counts as cancelled unless A_Eje_Clotoides clears the flag.
    bool cancelar = true;
    e.A_Eje_Clotoides(m, X, Y, L, A, R, altura, geometria, cancelar, false);
    return !cancelar;
}

bool Clo_Convierte(std::int32_t pol) {
    if (!es_polilinea(pol)) return false;
    const auto propuesta = Clo_Convierte_Propone(pol);
    // The dialog works on a copy of the proposed selection. The proposal itself stays as it was
    // made, and Clo_Convierte_Aplica gets both. Nothing is applied until the dialog has been
    // accepted.
    auto s = propuesta.s;
    if (!a_Seleccion(s)) return false;
    Clo_Convierte_Aplica(pol, propuesta, s);
    return true;
}

// With the point 3 units from a and 8 from b, a is edited; at 5 and 5, b is. An index that is not
// a valid vertex gives false before anything is drawn or asked.
bool Clo_Vertice_Editar(std::int32_t a, std::int32_t b, double X, double Y) {
    auto& P = Dibujo_Actual.Pt;
    auto valido = [&](std::int32_t k) { return k >= 1 && k <= P.nPtos && k <= P.Codigo.UBound(); };
    if (!valido(a) || !valido(b)) return false;
    const auto qa = static_cast<std::size_t>(a), qb = static_cast<std::size_t>(b);
    // A tie takes the second.
    const std::int32_t k = Distancia_2P(X, Y, P.X[qa], P.Y[qa]) < Distancia_2P(X, Y, P.X[qb], P.Y[qb]) ? a : b;
    const auto q = static_cast<std::size_t>(k);
    // Two rings mark the chosen vertex on screen while its dialog is open. Without a drawing
    // surface the edit goes ahead unmarked.
    if (auto* d = vlm::servicio_vista().draw) {
        const auto x = Pantalla_X(P.X[q]), y = Pantalla_Y(P.Y[q]);
        d->Circle(x, y, 10, 0xFFFFFF);
        d->Circle(x, y, 15, 0xFFFFFF);
    }
    // The editor rewrites a copy; the vertex keeps its code's other words.
    std::string cod = P.Codigo[q];
    std::int32_t tipo = 0, punto = k;
    double r1 = 0, l1 = 0, rc = 0;
    vlm::ejes::c_Acuerdos().a_Editar_Vertice(tipo, r1, l1, rc, cod, punto);
    // An unchanged code is taken as a cancel, so accepting the dialog without altering anything
    // also gives false and causes no redraw.
    if (cod == P.Codigo[q]) return false;
    double R = -1, L = -1;
    // Only R and L are taken from the edited copy. They are merged into the code the vertex
    // already had, and the values a_Editar_Vertice left in tipo, r1, l1 and rc are not used.
    Vertice_Valores(cod, R, L);
    P.Codigo[q] = Vertice_Codigo_Con(P.Codigo[q], R, L);
    return true;
}

void Instala_Ordenes_Obra_Lineal() {
    using namespace vlm::ordenes;
    Instala_Ordenes_Propiedades_Eje();
    Instala_Ordenes_Cubica();
    Registra_Rama(
        "5106",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("", kTitulo, "", cancelado, 0, "", "");
            // The step is started first and the plan is checked afterwards, so a failed check has
            // to cancel an order that is already under way. The commands that need an alignment
            // check before starting instead.
            if (Hay_Planta_con_MDT(kTitulo) != -1) Orden_Anula(0);
        },
        Modifica::Si);
    Registra_Rama(
        "5105",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("", "Eje_Crea", "", cancelado, 0, "", "");
        },
        Modifica::Si);
    // Curves at every vertex of the picked polyline; the step waits for the next one.
    Registra_Paso(Ruta::Un_Clic, "Eje_Crea", [](Clic& c) {
        const std::int32_t pol = pasos::Polilinea_En(c);
        // A click that hits no polyline is ignored and the order keeps waiting. Outside a plan
        // drawing, by contrast, the order ends after the message below.
        if (pol <= 0) return;
        if (!en_planta()) {
            vlm::platform::dialogos().MsgBox("Debes estar en un dibujo de planta", vlm::platform::msg::Information,
                                             "Eje automático en planta");
            Orden_Anula(0);
            return;
        }
        if (Clo_Convierte(pol)) pasos::Redibuja_Simple();
    });
    // Editing the curves of an alignment, or of one of its vertices, once the drawing has one.
    Registra_Rama("5182", [] { Clo_Invertir(); }, Modifica::Si);
    // The two names given here must match the Eje_Edita and Eje_Edita_V steps registered below,
    // which do the work once the user clicks.
    Registra_Rama("5116", [] { inicia_si_hay_alineacion("Eje_Edita"); }, Modifica::Si);
    Registra_Rama("5124", [] { inicia_si_hay_alineacion("Eje_Edita_V"); }, Modifica::Si);
    // Only shows the message: it returns nothing, and the steps that call it carry on afterwards.
    auto aviso_planta = [] {
        if (!en_planta())
            vlm::platform::dialogos().MsgBox("Debes estar en un dibujo de planta", vlm::platform::msg::Information,
                                             "Eje automático en planta");
    };
    Registra_Paso(Ruta::Un_Clic, "Eje_Edita", [aviso_planta](Clic& c) {
        std::int32_t pol = pasos::Polilinea_En(c);
        if (pol <= 0) return;
        aviso_planta();
        const bool alineacion = Es_Alineacion(tipo(pol));
        // Type and alignment state are read before Clo_Convierte runs, because the type is written
        // back after the conversion. Reading it later could pick up a value the conversion had
        // changed.
        const std::int32_t antes = tipo(pol);
        if (!Clo_Convierte(pol)) return;
        // An axis picked as one stays the current work's, or becomes a plain alignment.
        if (alineacion) {
            // The type goes back before Clotoide_Acuerdos is called, so the curves are built on a
            // polyline that already carries its old code again.
            tipo(pol) = antes;
            Clotoide_Acuerdos(pol, false, true);
        }
        pasos::Redibuja_Simple();
    });
    Registra_Paso(Ruta::Un_Clic, "Eje_Edita_V", [aviso_planta](Clic& c) {
        pasos::Segmento s;
        if (!pasos::Segmento_En(c, s)) return;
        aviso_planta();
        if (!Es_Alineacion(tipo(s.pol))) {
            vlm::platform::dialogos().MsgBox("No es una alineación", vlm::platform::msg::Information,
                                             "Editar vértice alineación");
            return;
        }
        // The segment's two ends are the candidates, and the click position decides which one is
        // edited.
        if (Clo_Vertice_Editar(s.p1, s.p2, c.Xp, c.Yp)) pasos::Redibuja_Simple();
    });
    // The curves the picked polyline's codes give, built into its alignment polyline.
    Registra_Rama(
        "5104",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("", "Eje en PlantC", "", cancelado, 0, "", "");
        },
        Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Eje en PlantC", [](Clic& c) {
        std::int32_t pol = pasos::Polilinea_En(c);
        if (pol > 0) {
            Deshacer_Simple();
            // Passing the table editor lets Clotoide_Acuerdos ask for the vertex values. The
            // Eje_Edita step calls the same function without an editor.
            Clotoide_Acuerdos(pol, true, false, Editor_Clotoides_Tabla);
            pasos::Redibuja_Simple();
        }
        // Reached whether or not a polyline was hit, so this command takes a single click, unlike
        // the steps above that wait for more.
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Un_Clic, kTitulo, [](Clic& c) {
        const std::int32_t pol = pasos::Polilinea_En(c);
        if (pol > 0) {
            const std::int32_t t = tipo(pol);
            // Axis types run from -3001 to -3098 and hold the work number: -3005 is axis 5 and
            // -3098 is axis 98. A type of -3000 or -3099 is treated as a plain polyline.
            const bool eje = t <= -3001 && t >= -3098;
            if (eje) {
                const std::int32_t n = -t - 3000;
                // The number is compared before Obra_Lineal_Inicia runs, while Obra_Actual still
                // tells which work was current at the click. The message only informs; the work is
                // started either way.
                if (n == Obra_Actual().Numero) informa("Se recalculará el Eje " + std::to_string(n));
                else informa("Eje " + std::to_string(n) + " seleccionado como eje activo");
            }
            if (Obra_Lineal_Inicia(pol, eje)) pasos::Redibuja_Simple();
        }
        Orden_Anula(0);
    });
}

}  // namespace vlm::roads
