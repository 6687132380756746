/*
 * Connects the polyline commands to the menu, the mouse and the services. A menu code starts a
 * command by name, and the step registered under that name receives the clicks; a command with
 * several stages moves on by writing the next step's name in the interaction state. What must
 * survive between clicks is kept in variables of this file or in Rayo_Estado, while the two-point
 * shapes read their coordinates from the shared Dos_Puntos record, which must be filled before
 * they run. A command ends when its step calls Orden_Anula; steps that do not call it accept
 * further clicks.
 */
#include "app/commands/polilineas/ordenes_polilineas.h"

#include <cmath>
#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/alargar.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/filtrar.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/polilineas_propiedades.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/recortar.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/entidades.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/render/rectangulos_previa.h"
#include "app/services/anula.h"
#include "platform/dialogs/dialogos.h"

namespace {

using namespace vlm::ordenes;

// A view hook that is not installed is skipped, here and in the steps below, so the commands also
// work without a view.
void redibuja_polilineas() {
    if (auto& f = vlm::servicio_vista().Dibuja_Polilinea1) f(nullptr, 0);
}
void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// This changes the drawing's current layer itself, not just the layer of the next shape. It has to
// run before the layer is read, or a new entity would go to layer 0.
void capa_uno() {
    if (Dibujo_Actual.Capa_Actual == 0) Dibujo_Actual.Capa_Actual = 1;
}

// The first point on a layer that is on strictly within 0.0005 of (X, Y),
// only while the snap is on; 0 otherwise.
std::int32_t Punto_en_XY(double X, double Y) {
    if (!interaccion().Snap_Punto) return 0;
    const auto& p = Dibujo_Actual.Pt;
    const auto& cp = Dibujo_Actual.Cp;
    // Points start at element 1, which leaves 0 free to mean "none found".
    for (std::int32_t i = 1; i <= p.nPtos && i <= p.X.UBound(); ++i) {
        const auto s = static_cast<std::size_t>(i);
        const std::int32_t c = p.CapaP[s];
        // The range tests stand before the indexing, so a point with a layer number outside the
        // table is passed over, like one on a layer that is off.
        if (c < 0 || c > cp.Capas.UBound() || cp.Capas[static_cast<std::size_t>(c)].activa == VFalse) continue;
        // The two axes are tested apart, so the zone is a square: a point 0.0004 away in both X
        // and Y is accepted although it lies about 0.00057 away.
        if (std::abs(p.X[s] - X) < 0.0005 && std::abs(p.Y[s] - Y) < 0.0005) return i;
    }
    return 0;
}

// The two-point shapes: no entity check, pick "pun", prompts "1" and "2".
void inicia_forma(const std::string& nombre, const std::string& goma) {
    std::int16_t cancelado = 0;
    Iniciar("", nombre, "pun", cancelado, 0, "1", "2");
    // A refused start leaves before the two-point input is switched on; otherwise clicks would
    // feed a command that never began.
    if (cancelado == -1) return;
    Estado_Orden.Dos_Puntos_En_Curso = true;
    Estado_Orden.Rectangulo = goma;
}

// Set by the menu branch and read when the second point arrives, so the answer about the sides
// outlives the start of the command.
std::int32_t lados_poligono = 5;
std::int32_t pol_corte = 0;  // the cutting polyline of the trim, between its steps

// The polyline selection becomes that one polyline (no redraw).
void Marca_Pol(std::int32_t p) {
    auto& s = Dibujo_Actual.Sel_Pol;
    s.n = 1;
    s.L.ReDim(1);
    s.L[1] = p;
}

// Returns the polyline near the click, or 0, and in k its segment: segment k joins vertices k and
// k + 1. The hook works on copies of the coordinates, so the click keeps its own.
std::int32_t polilinea_en(const Clic& c, std::int32_t& k) {
    double X = c.X0, Y = c.Y0;
    std::int32_t n = 0;
    k = 0;
    if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, n, k);
    return n;
}

// The picked segment's point nearer to the click, and the other one.
bool segmento_en(const Clic& c, std::int32_t& pol, std::int32_t& cerca, std::int32_t& lejos) {
    std::int32_t k = 0;
    pol = polilinea_en(c, k);
    if (pol <= 0) return false;
    // An arc or circle record has no straight segment to extend, meet or move.
    if (Curva_Sin_Segmentos(pol)) return false;
    const auto& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    // Segment k needs vertex k + 1 as well: with 4 vertices, k may be 1 to 3, and 0 or 4 is
    // refused.
    if (k < 1 || k + 1 > r.nVer) return false;
    const std::int32_t a = r.Ver[static_cast<std::size_t>(k)], b = r.Ver[static_cast<std::size_t>(k + 1)];
    const auto& p = Dibujo_Actual.Pt;
    const double da = std::hypot(p.X[static_cast<std::size_t>(a)] - c.X0, p.Y[static_cast<std::size_t>(a)] - c.Y0);
    const double db = std::hypot(p.X[static_cast<std::size_t>(b)] - c.X0, p.Y[static_cast<std::size_t>(b)] - c.Y0);
    // On a segment 10 m long clicked 3 m from vertex a, da is 3 and db is 7, so cerca is a and
    // lejos is b. A click at equal distances takes a.
    cerca = da <= db ? a : b;
    lejos = da <= db ? b : a;
    return true;
}

// The ray pair is the picked segment's points in the polyline's vertex order.
void rayo_de(std::int32_t pol, const Clic& c) {
    // The pick is repeated to get k, and neither pol nor k is checked here. Call it only after
    // segmento_en has accepted the same click.
    std::int32_t k = 0;
    polilinea_en(c, k);
    const auto& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    Rayo_Estado.Pto1 = r.Ver[static_cast<std::size_t>(k)];
    Rayo_Estado.Pto2 = r.Ver[static_cast<std::size_t>(k + 1)];
    Rayo_Estado.Activo = true;
    if (auto* caja = vlm::servicio_vista().draw) Dibuja_Rayo(*caja, 0, 0);
}

void inicia_segmentos(const char* nombre, const char* a, const char* b) {
    std::int16_t cancelado = 0;
    Iniciar("POL", nombre, "Pol", cancelado, 0, a, b);
}

// Passes the command to its next stage: the following click is handled by the step named in paso.
// The prompt goes into both the label and the pending text so that the two agree.
void siguiente(const char* paso, const char* indicacion) {
    auto& st = interaccion();
    st.Etiqueta_Caption = st.Indicacion_Pendiente = indicacion;
    st.Orden_Actual = paso;
}

// The three-point circle or arc: the first click kept while the two-point
// input starts again from the second.
double circulo_X1 = 0, circulo_Y1 = 0;

// The name each branch gives to Iniciar must match a name registered in pasos letter for letter,
// as nothing else links the two. Branches that do not call Iniciar, such as 2215 or 2225, do their
// work at once and wait for no click. Each one is registered as changing the drawing.
void ramas() {
    Registra_Rama("2311", [] { inicia_forma("Circulo CR", "CircCR"); }, Modifica::Si);
    Registra_Rama("2312", [] { inicia_forma("Circulo 2P", "Circ2P"); }, Modifica::Si);
    Registra_Rama("2313", [] { inicia_forma("Circulo 3P", ""); }, Modifica::Si);
    Registra_Rama("2314", [] { inicia_forma("Arco 3P", ""); }, Modifica::Si);
    Registra_Rama(
        "2223",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("PUN", "Pol_Elimina_vert", "Pun", cancelado, 0, "V1", "");
        },
        Modifica::Si);
    Registra_Rama("3163", [] { inicia_segmentos("Pol_alargar", "PA", "PB"); }, Modifica::Si);
    Registra_Rama("3165", [] { inicia_segmentos("Rayo_alargar", "PA", "PB"); }, Modifica::Si);
    Registra_Rama("3167", [] { inicia_segmentos("Prolongar_1_Segem", "1SE", ""); }, Modifica::Si);
    Registra_Rama("3166", [] { inicia_segmentos("Intercc_2_Segem", "1SE", "2SE"); }, Modifica::Si);
    Registra_Rama("2215", [] { Pol_Crea_Numero_y_Dibuja(); }, Modifica::Si);
    Registra_Rama(
        "2244",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("POL", "Polilinea_Edita", "POL", cancelado, 0, "P1", "");
        },
        Modifica::Si);
    Registra_Rama(
        "2281",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("POL", "Poli_Propiedades", "Pol", cancelado, 0, "P1", "");
        },
        Modifica::Si);
    Registra_Rama(
        "5401",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("POL", "Eliminar_int_Pol", "Pol", cancelado, 0, "P1", "");
        },
        Modifica::Si);
    Registra_Rama(
        "3164",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("POL", "Pol_Recortar", "Pol", cancelado, 0, "PA", "PB");
        },
        Modifica::Si);
    Registra_Rama(
        "2171",
        [] {
            Filtrar_Polis(false);
            redibuja();
        },
        Modifica::Si);
    Registra_Rama(
        "7308",
        [] {
            Filtrar_Polis(true);
            redibuja();
        },
        Modifica::Si);
    Registra_Rama(
        "3441",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("", "Contorno", "", cancelado, 0, "1P", "");
        },
        Modifica::Si);
    Registra_Rama("2233", [] { Pol_Color_Capa_y_Dibuja(); }, Modifica::Si);
    Registra_Rama("2234", [] { Pol_Color_y_Dibuja(0); }, Modifica::Si);
    Registra_Rama(
        "2225",
        [] {
            Polilineas_Eliminar_Todas();
            redibuja();
        },
        Modifica::Si);
    Registra_Rama(
        "2316",
        [] {
            std::string t = "Nº de lados del Poligono";
            const double r = Pide_Numero_1(5, t);
            // A fraction is cut down, so 6.9 gives 6 sides and 2.9 gives 2, which is refused.
            const double n = std::floor(r);
            // Written as a negation so that a value that is not a number is refused too. The upper
            // limit is tested before the conversion to a 32-bit integer. A refused answer keeps
            // the former number of sides and starts no command.
            if (!(n >= 3) || n > 100000) return;
            lados_poligono = static_cast<std::int32_t>(n);
            inicia_forma("Poligono", "Polign");
        },
        Modifica::Si);
    Registra_Rama("2216", [] { inicia_forma("Rectangulo", "Rectan"); }, Modifica::Si);
    Registra_Rama("2315", [] { inicia_forma("Linea 2P", ""); }, Modifica::Si);
}

void pasos() {
    Registra_Paso(Ruta::Un_Clic, "Polilinea_Edita", [](Clic& c) {
        double X = c.X0, Y = c.Y0;
        std::int32_t n = 0, k = 0;
        if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, n, k);
        // Ends also on nothing: the command is started again for another one.
        if (n <= 0) {
            // The command has to be ended on this path as well, or it would go on waiting for a
            // pick.
            Orden_Anula(0);
            return;
        }
        Pol_Vertices_Edita(n);
        Orden_Anula(0);
        redibuja();
    });
    // Stays for further picks until cancelled.
    Registra_Paso(Ruta::Un_Clic, "Poli_Propiedades", [](Clic& c) {
        double X = c.X0, Y = c.Y0;
        std::int32_t n = 0, k = 0;
        if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, n, k);
        if (n > 0) Pol_Propiedades_y_Dibuja(n);
    });
    // Does not end the command, so several polylines can be treated one after another; a click on
    // nothing is ignored.
    Registra_Paso(Ruta::Un_Clic, "Eliminar_int_Pol", [](Clic& c) {
        double X = c.X0, Y = c.Y0;
        std::int32_t n = 0, k = 0;
        if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, n, k);
        if (n > 0) Poli_Recorta(n);
    });
    Registra_Paso(Ruta::Un_Clic, "Pol_Recortar", [](Clic& c) {
        std::int32_t k = 0;
        const std::int32_t n = polilinea_en(c, k);
        if (n <= 0) return;
        // The first pick is the cutting polyline. It is remembered here because the next click
        // brings only the polyline to be cut.
        pol_corte = n;
        Marca_Pol(n);
        auto& st = interaccion();
        st.Etiqueta_Caption = st.Indicacion_Pendiente = "Señala la polilínea a recortar...";
        st.Orden_Actual = "Pol_Recortar1";
    });
    Registra_Paso(Ruta::Un_Clic, "Pol_Recortar1", [](Clic& c) {
        std::int32_t k = 0;
        const std::int32_t n = polilinea_en(c, k);
        if (n <= 0 || pol_corte <= 0) return;
        // The click and its segment k go along with the two polylines, since the numbers alone do
        // not say where the second one was picked.
        Recortar(pol_corte, n, c.X0, c.Y0, k);
        // The selection goes back to the cutting polyline, which stays in force: each further
        // click trims another polyline with the same cutter.
        Marca_Pol(pol_corte);
        redibuja();
    });
    // The vertex nearest to the click leaves its polylines; the command stays.
    Registra_Paso(Ruta::Un_Clic, "Pol_Elimina_vert", [](Clic& c) { Pol_Quita_punto(c.Xp, c.Yp); });
    Registra_Paso(Ruta::Un_Clic, "Pol_alargar", [](Clic& c) {
        std::int32_t k = 0;
        const std::int32_t n = polilinea_en(c, k);
        if (n <= 0) return;
        pol_corte = n;
        Marca_Pol(n);
        siguiente("Pol_alargar1", "Señala la polilínea a alargar...");
    });
    Registra_Paso(Ruta::Un_Clic, "Pol_alargar1", [](Clic& c) {
        std::int32_t p = 0, cerca = 0, lejos = 0;
        // The pick is checked down to its segment, so an arc or circle record is ignored and the
        // command goes on waiting.
        if (!segmento_en(c, p, cerca, lejos) || pol_corte <= 0) return;
        // The vertex nearer to the click goes first, so the place of the click on the segment
        // decides which end is meant.
        Alargar(pol_corte, p, cerca, lejos);
        // The selection moves to the polyline just lengthened, while pol_corte still holds the one
        // picked first, ready for the next click.
        Marca_Pol(p);
        redibuja();
    });
    Registra_Paso(Ruta::Un_Clic, "Rayo_alargar", [](Clic& c) {
        std::int32_t p = 0, cerca = 0, lejos = 0;
        if (!segmento_en(c, p, cerca, lejos)) return;
        // The first segment is kept in Rayo_Estado and not in pol_corte. It is filled only after
        // the pick has been accepted, as rayo_de needs.
        rayo_de(p, c);
        siguiente("Rayo_alargar1", "Señala la polilínea a alargar...");
    });
    Registra_Paso(Ruta::Un_Clic, "Rayo_alargar1", [](Clic& c) {
        std::int32_t p = 0, cerca = 0, lejos = 0;
        if (!segmento_en(c, p, cerca, lejos)) return;
        // The first pair goes as zeros; the segment of the earlier click is in Rayo_Estado. The
        // step does not end, so the same ray can serve for several polylines.
        Rayo(0, 0, cerca, lejos);
        redibuja();
    });
    Registra_Paso(Ruta::Un_Clic, "Prolongar_1_Segem", [](Clic& c) {
        std::int32_t p = 0, cerca = 0, lejos = 0;
        if (!segmento_en(c, p, cerca, lejos)) {
            // A miss ends this command, whereas the two-stage segment commands keep waiting for
            // their first segment.
            Orden_Anula(0);
            return;
        }
        rayo_de(p, c);
        auto& st = interaccion();
        st.Etiqueta_Caption.clear();
        st.Orden_Actual.clear();
        Prolongar_Segmento(0, 0, cerca, lejos);
        // The points are redrawn only while the drawing shows them.
        if (Dibujo_Actual.Pun.DibujaPtos == 1)
            if (auto& f = vlm::servicio_vista().Dibuja_Puntos_1) f(nullptr, 0);
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Un_Clic, "Intercc_2_Segem", [](Clic& c) {
        std::int32_t p = 0, cerca = 0, lejos = 0;
        if (!segmento_en(c, p, cerca, lejos)) return;
        rayo_de(p, c);
        siguiente("Intercc_2_Segem1", "Señala otro segmento de polilínea...");
    });
    Registra_Paso(Ruta::Un_Clic, "Intercc_2_Segem1", [](Clic& c) {
        std::int32_t p = 0, cerca = 0, lejos = 0;
        // The second pick ends the command whether it hits or not, so after a miss both segments
        // must be picked again.
        if (segmento_en(c, p, cerca, lejos)) {
            if (auto* caja = vlm::servicio_vista().draw) Dibuja_Rayo(*caja, cerca, lejos);
            Intersec_CreaP(0, 0, cerca, lejos);
            if (auto& f = vlm::servicio_vista().Dibuja_Puntos_1) f(nullptr, 0);
        }
        Orden_Anula(0);
    });
    // Each click makes a further region; the command stays.
    Registra_Paso(Ruta::Un_Clic, "Contorno", [](Clic& c) {
        Contorno(c.X0, c.Y0);
        redibuja();
    });
    // The number tells Crea_Pol_circulo_CR how to read the two clicks: 2 for a centre and a point
    // of the circle, 4 for the two ends of a diameter.
    Registra_Paso(Ruta::Dos_Puntos, "Circulo CR", [](Clic&) {
        Crea_Pol_circulo_CR(2);
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Dos_Puntos, "Circulo 2P", [](Clic&) {
        Crea_Pol_circulo_CR(4);
        Orden_Anula(0);
    });
    // The circle and the arc share the same two stages and differ only in their names and in the
    // type passed at the end.
    for (const auto& [uno, dos] : {std::pair<const char*, const char*>{"Circulo 3P", "Circulo 3Ps"}, {"Arco 3P", "Arco 3Ps"}}) {
        const std::string siguiente_paso = dos;
        Registra_Paso(Ruta::Dos_Puntos, uno, [siguiente_paso](Clic&) {
            auto& st = interaccion();
            // The record holds only two points, so the first has to be saved before the second
            // takes its place. After clicks A and B, A is kept here and the record starts at B;
            // the third click C then leaves B and C in the record.
            circulo_X1 = st.Dos_Puntos.X1;
            circulo_Y1 = st.Dos_Puntos.Y1;
            st.Dos_Puntos.X1 = st.Dos_Puntos.aX = st.Dos_Puntos.X2;
            st.Dos_Puntos.Y1 = st.Dos_Puntos.aY = st.Dos_Puntos.Y2;
            st.Dos_Puntos.P1 = st.Dos_Puntos.p2;
            // The input stays open with its first point already given, so one more click completes
            // the pair and calls the second step.
            st.Dos_Puntos.ON = VTrue;
            st.Orden_Actual = siguiente_paso;
            st.Etiqueta_Caption = st.Indicacion_Pendiente = "Indica el tercer punto...";
        });
        // Compared as std::string because == on two char pointers would compare addresses, not
        // letters.
        const std::int16_t tipo = std::string(uno) == "Arco 3P" ? 3 : 5;
        Registra_Paso(Ruta::Dos_Puntos, dos, [tipo](Clic&) {
            crea_Pol_circulo_3P(tipo);
            Orden_Anula(0);
        });
    }
    Registra_Paso(Ruta::Dos_Puntos, "Poligono", [](Clic&) {
        // The number of sides is read when the step runs, not when it is registered, so it is the
        // latest answer.
        crea_Pol_Poligono(lados_poligono);
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Dos_Puntos, "Rectangulo", [](Clic&) {
        crea_Pol_rectangulo();
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Dos_Puntos, "Linea 2P", [](Clic&) {
        Crea_Pol_2P();
        // The command stays for the next line.
        auto& st = interaccion();
        // With the input off, the next click counts as a new first point: the lines are separate
        // and do not continue from the last end.
        st.Dos_Puntos.ON = VFalse;
        st.Etiqueta_Caption = st.Indicacion_Pendiente = "Señala el primer punto...";
    });
}

// Each hook is a plain slot, so installing again replaces the function and does not add a second
// call. The lambdas adapt the functions to the form the services expect.
void ganchos() {
    auto& o = vlm::servicio_ordenes();
    o.Propiedades_Polilineas1 = [](std::int32_t p) { Propiedades_Polilíneas1(p); };
    o.Quita_pto_de_Pol = [](std::int32_t p) { Quita_pto_de_Pol(p); };
    o.Polilinea_crea_por_numero = [](std::int16_t capa) { Polilínea_crea_por_número(capa); };
    o.Polilinea_colores_Por_Capa = [] { Polilínea_colores_Por_Capa(); };
    o.Poli_color_Individual = [](std::int16_t avisa) { Poli_color_Individual(avisa); };
    // Layers merged keeping the polylines' colours: each polyline by layer
    // takes its layer's colour first, silently.
    vlm::servicio_entidades().Pol_Color_y_Dibuja = [](bool) { Pol_Color_y_Dibuja(0); };
    // The cancel hides the ray of the segment commands.
    o.Anula_Pasos["Rayo"] = [](int, bool) { Rayo_Estado.Activo = false; };
}

}  // namespace

void crea_Pol_Poligono(std::int32_t lados) {
    vlm::entidades::atrapa("crea_Pol_Poligono - Error nº ", [&] {
        capa_uno();
        const auto& d = interaccion().Dos_Puntos;
        // Read after capa_uno, so a current layer of 0 has already become 1.
        std::int16_t capa = Dibujo_Actual.Capa_Actual;
        Crea_Poligono(d.X1, d.Y1, d.X2, d.Y2, capa, lados);
        redibuja_polilineas();
    });
}

void crea_Pol_rectangulo() {
    vlm::entidades::atrapa("crea_Pol_rectangulo - Error nº ", [&] {
        capa_uno();
        const auto& d = interaccion().Dos_Puntos;
        std::int16_t capa = Dibujo_Actual.Capa_Actual;
        Crea_Rectangulo(d.X1, d.Y1, d.X2, d.Y2, capa);
        // From 100000 points on, only the polylines are redrawn; smaller drawings get the full
        // redraw.
        if (Dibujo_Actual.Pt.nPtos >= 100000) redibuja_polilineas();
        else redibuja();
    });
}

void Crea_Pol_2P() {
    vlm::entidades::atrapa("Crea_Pol_2P - Error nº ", [&] {
        capa_uno();
        auto& dib = Dibujo_Actual;
        const auto& d = interaccion().Dos_Puntos;
        VArray<std::int32_t> lista;
        lista.ReDim(2);
        const double xs[2] = {d.X1, d.X2}, ys[2] = {d.Y1, d.Y2};
        for (int i = 0; i < 2; ++i) {
            std::int32_t p = Punto_en_XY(xs[i], ys[i]);
            // With the snap on, an end that falls on a visible point uses that point, so the line
            // shares it with whatever else is joined there. With the snap off this gives 0, and
            // both ends get new points.
            if (p == 0) {
                Punto_crea("", xs[i], ys[i], 0, "", dib.Capa_Actual);
                // The new point is the last one, so the count is its number.
                p = dib.Pt.nPtos;
            }
            lista[static_cast<std::size_t>(i + 1)] = p;
        }
        Pol_crea_Indices(2, lista);
        // Switches on the display of polylines, so the new line is seen even if they were hidden.
        dib.Pols.DibujaPol = 1;
        redibuja_polilineas();
    });
}

void crea_Pol_circulo_3P(std::int16_t tipo) {
    vlm::entidades::atrapa("crea_Pol_circulo_3P - Error nº ", [&] {
        const auto& d = interaccion().Dos_Puntos;
        // The clicks in order: the first from the saved pair, the second and third from the record
        // as the first stage left it.
        double x[3] = {circulo_X1, d.X1, d.X2}, y[3] = {circulo_Y1, d.Y1, d.Y2};
        // The first and third clicks change places when the first has the smaller azimuth seen
        // from the third; the middle one never moves. With the third at (0, 0), the first at (0,
        // 10) due north and the second at (10, 0) due east, the first azimuth is the smaller, so
        // they are exchanged.
        if (Acimut_2P(x[2], y[2], x[0], y[0]) < Acimut_2P(x[2], y[2], x[1], y[1])) {
            std::swap(x[0], x[2]);
            std::swap(y[0], y[2]);
        }
        capa_uno();
        std::int16_t capa = Dibujo_Actual.Capa_Actual;
        // Counted beforehand, since a larger count afterwards is the sign that the circle was
        // made. Without that test, a refused one would send the conversion to some earlier
        // polyline.
        const std::int32_t antes = Dibujo_Actual.Cn.NoPoli;
        // Clicks are known to a pixel: three within one of a line are aligned.
        Crea_Circulo_3P(x[0], y[0], x[1], y[1], x[2], y[2], capa, tipo, std::abs(Pixeles_a_Metros(1)));
        redibuja_polilineas();
        if (Dibujo_Actual.Cn.NoPoli > antes) Pol_Arco_Circulo_3P(x[0], y[0], x[1], y[1], x[2], y[2], tipo);
    });
}

void Crea_Pol_circulo_CR(std::int16_t tipo) {
    vlm::entidades::atrapa("crea_Pol_circulo_CR - Error nº ", [&] {
        capa_uno();
        auto& dib = Dibujo_Actual;
        const auto& d = interaccion().Dos_Puntos;
        // Copied because d refers to the live record, and the question to the user comes between
        // making the circle and converting it.
        const double X1 = d.X1, Y1 = d.Y1, X2 = d.X2, Y2 = d.Y2;
        std::int16_t capa = dib.Capa_Actual;
        const std::int32_t antes = dib.Cn.NoPoli;
        Crea_circulo_CR(X1, Y1, X2, Y2, capa, tipo);
        // The question is asked only if a polyline was added. Any answer but yes leaves the circle
        // as it was created.
        if (dib.Cn.NoPoli > antes &&
            vlm::platform::dialogos().MsgBox("Quieres convertir el círculo en una Polilínea", vlm::platform::msg::YesNo,
                                             "Círculo:") == vlm::platform::resp::Yes) {
            if (tipo == 2) {
                // Centre and a point: the diameter runs from the point through
                // the centre to the opposite point.
                const double Xo = 2 * X1 - X2, Yo = 2 * Y1 - Y2;
                // The new circle is the last record, hence the count as its index.
                udt_Conexion& r = dib.Cn.Cn[static_cast<std::size_t>(dib.Cn.NoPoli)];
                // The vertices change from centre and point to the two ends of the diameter. The
                // point must move to the first place before the second is overwritten. With centre
                // (10, 10) and point (13, 10), the opposite end is (7, 10).
                r.Ver[1] = r.Ver[2];
                r.Ver[2] = vlm::Punto_Busca_o_Crea(Xo, Yo, capa);
                Pol_Circulo_Arco_2P(X2, Y2, Xo, Yo);
            } else {
                // The two clicks are already the ends of the diameter, so the record needs no
                // change.
                Pol_Circulo_Arco_2P(X1, Y1, X2, Y2);
            }
        }
        redibuja_polilineas();
    });
}

void Crea_RectanguloGirado() {
    // The corners come from the preview rectangle and not from the two-point record, so the
    // preview must be complete before this is called. Its elements 1 to 4 become 0 to 3 here.
    const auto& e = Rectangulo_Previa.Esquina;
    const double X[4] = {e[1].X, e[2].X, e[3].X, e[4].X}, Y[4] = {e[1].Y, e[2].Y, e[3].Y, e[4].Y};
    Crea_Rectangulo_Esquinas(X, Y);
    redibuja_polilineas();
}

// Must run once before the commands are used: until then their menu codes, clicks and service
// hooks do not lead to the functions above.
void vlm::ordenes::Instala_Ordenes_Edicion_Polilineas() {
    ramas();
    pasos();
    ganchos();
}
