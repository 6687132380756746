/*
 * Ties command numbers to click steps that act on one picked polyline. A branch starts its command
 * through inicia, and the step registered under the same name later turns the click into a
 * polyline number and runs the action. Two of those actions are worked out here, the selection of
 * the points inside an outline and the formwork pieces; the others are handed to functions of the
 * drawing core. Everything reads and changes the shared Dibujo_Actual, whose points, polylines and
 * vertices count from 1.
 */
#include "app/commands/pasos/pasos_polilinea_pick.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/core/entities/acotar.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/encofrado.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/pared.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "libs/Vlm4_Printer/c_print.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/entities/recortar.h"
#include "app/core/model/estado.h"
#include "app/core/model/gml.h"
#include "app/core/servicios/seleccion.h"
#include "app/render/capas_triangulos.h"
#include "app/render/progreso_vista.h"
#include "app/render/vista_3d_control.h"
#include "app/services/proceso.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

// The name must match a Registra_Paso name exactly, or the click finds no step to run. The cancel
// result stays in this function, so a caller can't tell whether the command really started.
void inicia(const char* filtro, const char* nombre, const char* pick, const char* indicacion) {
    std::int16_t cancelado = 0;
    Iniciar(filtro, nombre, pick, cancelado, 0, indicacion, "");
}

// A row that works on the picked polyline and does nothing without one.
template <class F>
void con_polilinea(const char* nombre, F accion) {
    // The action is captured by copy because the registered step outlives this call. A click that
    // hits no polyline returns without ending the command.
    Registra_Paso(Ruta::Un_Clic, nombre, [accion](Clic& c) {
        const std::int32_t pol = pasos::Polilinea_En(c);
        if (pol > 0) accion(pol);
    });
}

}  // namespace

// Gathers the outline's coordinates into one region, then tests the drawing's points against it in
// a single pass, appending the hits to Sel_Pun.
std::int32_t Señala_interior_Pol(std::int32_t pol) {
    std::int32_t nuevos = 0;
    auto& d = Dibujo_Actual;
    if (!Pol_Cerrada_Comprueba(pol)) {
        vlm::platform::dialogos().MsgBox("La polilinea nº" + std::to_string(pol) + " no está cerrada ",
                                         vlm::platform::msg::Critical, "Selecionar puntos interior polilínea:");
        return 0;
    }
    Inicia("Selección puntos interior Pol", false);
    // Pairs Finaliza with the Inicia above on every way out. The open-polyline return comes before
    // Inicia, so it needs no pairing.
    struct Fin {
        ~Fin() { Finaliza(); }
    } fin;
    vlm::Atrapa("Señala interior Pol - Error nº ", [&] {
        const std::int32_t n = pasos::Vertices(pol);
        std::vector<double> xs, ys;
        for (std::int32_t v = 1; v <= n; ++v) {
            const std::int32_t i = pasos::Vertice(pol, v);
            // A vertex that refers to no existing point is left out, and the outline closes over
            // the gap.
            if (i < 1 || i > d.Pt.nPtos) continue;
            xs.push_back(d.Pt.X[static_cast<std::size_t>(i)]);
            ys.push_back(d.Pt.Y[static_cast<std::size_t>(i)]);
        }
        const vlm::Poligono_Rejilla region(xs.data(), ys.data(), xs.size());
        // Leaves only the lambda: the progress bar is still hidden below and the result is 0.
        if (!region.valido()) return;
        auto& s = d.Sel_Pun;
        // Points already selected keep their one entry: a mark per point,
        // apart from the points' own descriptions.
        std::vector<bool> ya(static_cast<std::size_t>(d.Pt.nPtos) + 1, false);
        for (std::int32_t k = 1; k <= s.n && k <= s.L.UBound(); ++k) {
            const std::int32_t i = s.L[static_cast<std::size_t>(k)];
            if (i >= 1 && i <= d.Pt.nPtos) ya[static_cast<std::size_t>(i)] = true;
        }
        // Copies the on/off state of the layers, numbered from 0 to nocap, so that the point loop
        // only looks up a flag. A layer without a table entry stays off.
        std::vector<char> activa(static_cast<std::size_t>(d.Cp.nocap) + 1, 0);
        for (std::int32_t c = 0; c <= d.Cp.nocap && c <= d.Cp.Capas.UBound(); ++c)
            activa[static_cast<std::size_t>(c)] = d.Cp.Capas[static_cast<std::size_t>(c)].activa != 0;
        s.L.ReDimPreserve(s.n);  // new entries follow the first s.n
        const auto& X = d.Pt.X;
        const auto& Y = d.Pt.Y;
        const auto& C = d.Pt.CapaP;
        const std::int32_t paso = vlm::render::Progreso_Barra(d.Pt.nPtos, 100);
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // One tick every paso points: with paso 50, point 100 sets the bar to 2.
            if (i % paso == 0) {
                vlm::render::Progreso_Valor(i / paso);
                vlm::render::Atiende_Eventos();
            }
            const std::int32_t c = C[k];
            if (c < 0 || c > d.Cp.nocap || !activa[static_cast<std::size_t>(c)]) continue;
            // The cheap lookup goes first, so points already selected skip the geometric test.
            if (ya[k] || !region.Contiene(X[k], Y[k])) continue;
            // The list and its count grow together: with three points selected, L ends at element
            // 3, the new one lands in element 4 and s.n becomes 4.
            s.L.push_back(i);
            ++s.n;
            ++nuevos;
        }
    }, vlm::informe_errores);
    vlm::render::Progreso_Oculta();
    return nuevos;
}

void Encofrado(std::int32_t pol) {
    vlm::Atrapa("Encofrado - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (pol < 1 || pol > d.Cn.NoPoli) return;
        // The boards run along straight sides: a curve record's defining points are none.
        if (Curva_Sin_Segmentos(pol)) return;
        std::vector<double> X, Y;
        for (std::int32_t v = 1; v <= pasos::Vertices(pol); ++v) {
            const std::int32_t i = pasos::Vertice(pol, v);
            if (i < 1 || i > d.Pt.nPtos) continue;
            X.push_back(d.Pt.X[static_cast<std::size_t>(i)]);
            Y.push_back(d.Pt.Y[static_cast<std::size_t>(i)]);
        }
        if (X.size() < 2) return;
        double perimetro = 0;
        double superficie = vlm::Superf_Perimetro_Pol(pol, perimetro);
        // The leftmost X of the outline is the starting value of Xs, which passes through the
        // panel and on to Calcula.
        double Xs = *std::min_element(X.begin(), X.end());
        std::int32_t numero = pol;
        bool h3 = true, h2 = true, h1 = true, anular = false;
        c_Print().Encofrado_Propiedades(numero, superficie, perimetro, h1, h2, h3, Xs, anular);
        // Cancelling leaves before any layer, point or line is created.
        if (anular) return;
        // The flags go in as h3, h2, h1, the reverse of the panel's order. All three are bool, so
        // a swap would compile unnoticed.
        const auto despiece = vlm::encofrado::Calcula(X, Y, Xs, h3, h2, h1);
        // Ten new layers every run, whatever layers of those names exist.
        const std::int32_t base = d.Cp.nocap;
        // Pieces name their layer as an offset from base, which therefore has to be read before
        // this loop: with base 7, capa 3 is layer 10.
        for (const auto& c : vlm::encofrado::Capas()) Capas_crea(c.nombre, true, c.color, 0, false, 0, false, false);
        // Number of the first point about to be created. Pieces refer to points from 0, so with 40
        // points in the drawing primero is 41 and piece (0, 1) joins points 41 and 42.
        const std::int32_t primero = d.Pt.nPtos + 1;
        for (const auto& p : despiece.puntos) Punto_crea(p.nombre, p.X, p.Y, 0, "", base + p.capa);
        // Each line takes the layer of its second point.
        for (const auto& [a, b] : despiece.piezas)
            Pol_crea_2_Puntos(primero + a, primero + b, base + despiece.puntos[static_cast<std::size_t>(b)].capa);
        std::string listado = vlm::encofrado::Listado(pol, superficie, perimetro, despiece);
        std::string titulo = "Despiece Encofrado:";
        Muestra_Mensaje(listado, titulo);
    }, vlm::informe_errores);
}

void Instala_Pasos_Polilinea_Pick() {
    Registra_Rama("5412", [] { inicia("POL", "Encofrado", "Pol", "P1"); }, Modifica::Si);
    con_polilinea("Encofrado", [](std::int32_t pol) {
        Encofrado(pol);
        pasos::Redibuja();
        Orden_Anula(0);
    });
    Registra_Rama("2221", [] { inicia("POL", "BorraPolilineaSolo", "POL", "P1"); }, Modifica::Si);
    Registra_Rama("2231", [] { inicia("POL", "Poli_Iguala_cotas", "Pol", "P1"); }, Modifica::Si);
    Registra_Rama("5406", [] { inicia("POL", "Pared_Poli", "POL", "P1"); }, Modifica::Si);
    // The same walls picked in the 3D view, opened first (none without points).
    Registra_Rama("5431", [] {
        Vista_3D_Asegura();
        inicia("POL", "Pared_Poli", "POL", "P1");
    }, Modifica::Si);
    Registra_Rama("9059", [] { inicia("POL", "Selecciona_int_Pol", "Pol", "P1"); }, Modifica::Si);
    Registra_Rama("1419", [] { inicia("POL", "GML_Pol", "POL", "P1"); }, Modifica::Si);

    // The terrain model's perimeter is a closed polyline of type -200.
    con_polilinea("Pol_Perimetro", [](std::int32_t pol) {
        if (vlm::render::Pol_Cerrada(pol)) {
            // Element 0 of Ver holds the polyline's type and the vertices start at element 1, so
            // the outline itself is unchanged.
            Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0] = -200;
            pasos::Redibuja();
            Orden_Anula(0);
            return;
        }
        // The command isn't ended here, unlike in the closed case.
        vlm::platform::dialogos().MsgBox("La polilínea seleccionada, nº " + std::to_string(pol) + ", no está cerrada",
                                         vlm::platform::msg::Information, "Perímetro del MDT");
    });
    con_polilinea("Ptos_int_Pol", [](std::int32_t pol) {
        Ptos_int_Pol(pol);
        Orden_Anula(0);
    });
    con_polilinea("Pared_Poli", [](std::int32_t pol) {
        PARED(pol);
        // The 3D view shows the new wall once it is built again.
        if (pol > 0 && Vista_3D.Activa) {
            vlm::render::Dibuja_3D_desactiva(-1);
            vlm::render::Dibuja_3D_activa(-1);
        }
        Orden_Anula(0);
    });
    con_polilinea("Eliminar_Polis_int_Pol", [](std::int32_t pol) { Poli_Recorta(pol); });
    con_polilinea("BorraPolilineaSolo", [](std::int32_t pol) { Polilinea_Suprime(pol, 0); });
    con_polilinea("Poli_Iguala_cotas", [](std::int32_t pol) { Polilinea_Igualar_Cotas(pol); });
    con_polilinea("Poli_Translación", [](std::int32_t pol) { Pol_Traslada_Propiedades(pol); });
    // Ends with or without a polyline; the points inside stay selected.
    Registra_Paso(Ruta::Un_Clic, "Selecciona_int_Pol", [](Clic& c) {
        const std::int32_t pol = pasos::Polilinea_En(c);
        // The count returned is never negative, so the call matters for its effect and Sel_Pun.n
        // decides: with five points selected before and none added, the selection is still drawn.
        if (pol > 0 && Señala_interior_Pol(pol) >= 0 && Dibujo_Actual.Sel_Pun.n > 0)
            if (auto& f = vlm::servicio_seleccion().Seleccion_Dibuja) f(nullptr);
        Orden_Anula(-1);
    });
    // Registered directly, because con_polilinea would skip Orden_Anula on a click that misses.
    Registra_Paso(Ruta::Un_Clic, "GML_Pol", [](Clic& c) {
        const std::int32_t pol = pasos::Polilinea_En(c);
        if (pol > 0) GML_Exporta(pol);
        Orden_Anula(0);
    });
}

}  // namespace vlm::ordenes
