/*
 * Connects the terrain model's editing and calculation commands, the removal of solids, the
 * stockpile and the stake-out to their workers. Direct commands call the worker at once; the
 * others start an input through inicia, and a step registered under the same command name handles
 * the click or the finished line. The name given to inicia and the one given to Registra_Paso must
 * therefore match exactly. The picked polyline and the two points reach the steps through
 * interaccion().
 */
#include "app/commands/tablas/tabla_mdt_calculos.h"

#include <cmath>
#include <limits>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/model/estado.h"
#include "app/project/resultados_dibujos.h"
#include "app/render/vista_3d_control.h"
#include "app/services/anula.h"
#include "app/terrain/acopio.h"
#include "app/terrain/bordes.h"
#include "app/terrain/edicion_triangulos.h"
#include "app/terrain/localiza.h"
#include "app/terrain/mdt.h"
#include "app/terrain/objetos_3d.h"
#include "app/terrain/replanteo.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

// Iniciar reports a refusal by setting cancelado to -1. Callers that set further state do so only
// on true, so a refused start leaves no flag behind.
bool inicia(const char* filtro, const char* nombre, const char* pick, const char* primera, const char* segunda) {
    std::int16_t cancelado = 0;
    Iniciar(filtro, nombre, pick, cancelado, 0, primera, segunda);
    return cancelado != -1;
}

// The view is switched only when it is not active yet, so a command given with the 3D view already
// open does not call the switch again.
void abre_3d() {
    if (!Vista_3D.Activa)
        if (auto& f = servicio_vista().Vision3D_Conmuta) f(1);
}

// The ends of the segment of polyline p nearest to (x, y).
void segmento_cercano(std::int32_t p, double x, double y, std::int32_t& a, std::int32_t& b) {
    // The pair 0, 0 remains the answer when p is out of range or no segment has two valid points.
    a = b = 0;
    const auto& D = Dibujo_Actual;
    if (p < 1 || p > D.Cn.NoPoli) return;
    const auto& c = D.Cn.Cn[std::size_t(p)];
    const auto& P = D.Pt;
    double mejor = std::numeric_limits<double>::infinity();
    for (std::int32_t j = 1; j < c.nVer; ++j) {
        const auto u = std::size_t(c.Ver[std::size_t(j)]), v = std::size_t(c.Ver[std::size_t(j + 1)]);
        // A negative point number turns into a huge unsigned value in the cast above, so the upper
        // test rejects it too.
        if (u < 1 || v < 1 || u > std::size_t(P.nPtos) || v > std::size_t(P.nPtos)) continue;
        const double dx = P.X[v] - P.X[u], dy = P.Y[v] - P.Y[u], l = dx * dx + dy * dy;
        // The click is projected on the segment and held between its ends. For a segment from
        // (0,0) to (10,0) and a click at (13,4), t is 1.3, clamped to 1, and the distance to
        // (10,0) is 5. A segment of zero length uses t = 0, which measures to its first point.
        const double t = l > 0 ? std::clamp(((x - P.X[u]) * dx + (y - P.Y[u]) * dy) / l, 0.0, 1.0) : 0;
        const double d = std::hypot(P.X[u] + t * dx - x, P.Y[u] + t * dy - y);
        // The strict comparison keeps the earlier segment on a tie, such as a click nearest to a
        // shared vertex.
        if (d < mejor) mejor = d, a = std::int32_t(u), b = std::int32_t(v);
    }
}

}  // namespace

void Instala_Ordenes_MDT_Calculos() {
    Registra_Rama("2613", [] { Perimetro_MDT(false); }, Modifica::Si);
    Registra_Rama("2657", [] { MDT_Ordena_por('X'); }, Modifica::Si);
    Registra_Rama("2658", [] { MDT_Ordena_por('Y'); }, Modifica::Si);
    Registra_Rama("2659", [] { MDT_Ordena_por('Z'); }, Modifica::Si);

    // Triangles outside (2625) or inside (2626) the polyline picked next.
    static bool interiores = false;
    // Both commands start the same step, so the choice has to outlive this handler until the
    // click; that is why interiores is static. It changes only once the start has succeeded.
    Registra_Rama("2625", [] {
        if (inicia("PPM", "Tri_Eli_Ext_Pol", "Pol", "P1", "")) interiores = false;
    }, Modifica::Si);
    Registra_Rama("2626", [] {
        if (inicia("PPM", "Tri_Eli_Ext_Pol", "Pol", "P1", "")) interiores = true;
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Tri_Eli_Ext_Pol", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Señalada;
        if (p <= 0) return;
        // The choice goes to the worker through this shared variable and not as an argument, so it
        // must be set before the call.
        Eliminar_Interiores = interiores ? VTrue : VFalse;
        Triang_Elim_Ext_pol(p, false, false);
        Orden_Anula(0);
    });

    Registra_Rama("2653", [] { inicia("PUM", "Mdt_Inserta_Punto", "Pun", "1", ""); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Mdt_Inserta_Punto", [](Clic& c) {
        auto& f = servicio_vista().Pto_Cercano;
        std::int32_t p = f ? f(c.Xp, c.Yp) : 0;
        // With no lookup service or no point found, -1 is passed and the click's own coordinates
        // go along. The step does not end the command, so further clicks can insert more points.
        if (p < 1) p = -1;
        MDT_pto_inserta(p, c.Xp, c.Yp);
        redibuja();
    });
    Registra_Rama("2656", [] { inicia("POL", "Proyectar Pol en MDT", "Pol", "P1", ""); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Proyectar Pol en MDT", [](Clic&) {
        MDT_Pol_Proyecta(interaccion().Pol_Señalada);
        redibuja();
        Orden_Anula(0);
    });

    Registra_Rama("2754", [] {
        // The flag marks a two-point input in progress, which the Dos_Puntos step below depends
        // on, so it is raised only after a successful start.
        if (inicia("MDT", "MaximaPte", "PUN", "MT1", "MT2")) Estado_Orden.Dos_Puntos_En_Curso = true;
    }, Modifica::Si);
    Registra_Paso(Ruta::Dos_Puntos, "MaximaPte", [](Clic&) {
        const auto& d = interaccion().Dos_Puntos;
        Crea_MaximaPte(d.P1, d.p2, d.X1, d.Y1, d.X2, d.Y2);
        redibuja();
        Deshacer_Simple();
    });

    Registra_Rama("5135", [] { Solidos_Eliminar(); }, Modifica::Si);
    Registra_Rama("5136", [] {
        abre_3d();
        Solidos_Eliminar();
    }, Modifica::Si);
    // Shares its click step with 5138; the only difference is that the 3D view is opened first.
    Registra_Rama("5137", [] {
        abre_3d();
        inicia("POL", "Elimina_Un_Solido", "Pol", "P1", "");
    }, Modifica::Si);
    Registra_Rama("5138", [] { inicia("POL", "Elimina_Un_Solido", "Pol", "P1", ""); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Elimina_Un_Solido", [](Clic& c) {
        std::int32_t p = interaccion().Pol_Señalada;
        if (p <= 0) return;
        std::int32_t a = 0, b = 0;
        // a and b receive point numbers of the drawing, not positions along the polyline. They
        // tell the worker which side of p was clicked.
        segmento_cercano(p, c.Xp, c.Yp, a, b);
        Solidos_Eliminar_Sel(p, a, b);
        vlm::render::En3D_Orbita_Conmuta(-1);
        redibuja();
    });

    Registra_Rama("5303", [] { inicia("POL", "Acopio", "Pol", "P1", ""); }, Modifica::Si);
    Registra_Rama("5304", [] { Polilinea_Acopio(); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Acopio", [](Clic&) {
        std::string r;
        Polilinea_Acopio1(interaccion().Pol_Señalada, true, r);
        Orden_Anula(0);
        redibuja();
    });

    // A picked polyline copied into another drawing; the command stays.
    Registra_Rama("3022", [] { inicia("POL", "Copia_Polilinea", "Pol", "P1", ""); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Copia_Polilinea", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Señalada;
        if (p > 0) Polilinea_a_Copiar(p);
    });

    // The stake-out of the points of a layer or a code: their selection,
    // then the report of 2158.
    Registra_Rama("2288", [] {
        std::int16_t cancelado = 0;
        // Any value other than 0 counts as a cancel here, unlike in inicia, which tests for -1
        // alone.
        Replanteo_por_Capa(cancelado);
        if (!cancelado) Replanteo_Informe();
    }, Modifica::Si);
    Registra_Rama("2289", [] {
        std::int16_t cancelado = 0;
        Replanteo_por_Codigo(cancelado);
        if (!cancelado) Replanteo_Informe();
    }, Modifica::Si);
    Registra_Rama("2158", [] {
        // The report runs in this same handler as soon as the start returns without a refusal; no
        // click step is registered for it here.
        if (inicia("Sel", "seleccion_Replantea", "SEL", "1", "2")) Replanteo_Informe();
    }, Modifica::Si);
}

}  // namespace vlm::ordenes
