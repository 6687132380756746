/*
 * Connects the menu codes of terrain editing and measuring to their workers. A code either does
 * its work at once or starts an interactive command by name, and the mouse step registered under
 * that same name finishes it when the user clicks. Steps find their target through the optional
 * hooks of the facade, some with a pixel search of their own as fallback, and return without
 * acting when nothing is hit. Two file variables carry state between clicks: the point waiting for
 * its text, and the break polyline being extended. The code works on the current drawing, and the
 * redraw comes after the data has changed.
 */
#include "app/commands/tablas/tabla_mdt_edicion.h"

#include <exception>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/acotar.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/render/capas_triangulos.h"
#include "app/render/colores_triangulos.h"
#include "app/render/triangulos.h"
#include "app/services/anula.h"
#include "app/terrain/edicion_mdt.h"
#include "app/terrain/huecos.h"
#include "app/terrain/medidas.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi.h"

namespace vlm::ordenes {
namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// One measured triangle filled on the drawing area in red shaded by its slope.
void MDT_Tri_Rellena(std::int32_t t) {
    auto* caja = vlm::servicio_vista().draw;
    if (!caja) return;
    std::int32_t color = 255;
    color = vlm::render::MDT_Tri_Color_Sombra(t, color, 4.0);
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    // The first vertex is repeated as fourth corner, so the ring is already closed in the points
    // handed to Polygon.
    const std::int32_t v[4] = {T.V1[t], T.V2[t], T.V3[t], T.V1[t]};
    vlm::platform::POINTAPI p[4];
    for (int i = 0; i < 4; ++i) p[i] = {Pantalla_X(P.X[v[i]]), Pantalla_Y(P.Y[v[i]])};
    caja->DrawMode = 13;
    caja->FillStyle = vlm::platform::vbFSSolid;
    caja->FillColor = color;
    caja->ForeColor = color;
    caja->Polygon(p, 4);
    // The fill style ends as transparent whatever it was before, so shapes drawn later on the same
    // area are not filled by accident. The mode and both colours keep the values set here.
    caja->FillStyle = vlm::platform::vbFSTransparent;
}

// The polyline under a click, 0 none.
std::int32_t polilinea_en(const Clic& c) {
    // The hook works on copies, so the click keeps its own coordinates. Without a hook N stays 0,
    // which callers read as no polyline.
    double X = c.X0, Y = c.Y0;
    std::int32_t N = 0, K = 0;
    if (auto& f = fachada().Polilinea_cercana) f(X, Y, N, K);
    return N;
}

// The model vertex within a few pixels of the click: the model is often
// drawn without its points, which the point snap then does not see.
std::int32_t vertice_cercano(double X, double Y) {
    const auto& D = Dibujo_Actual;
    const std::int32_t px = Pantalla_X(X), py = Pantalla_Y(Y);
    // Neighbouring triangles share vertices, so each vertex is marked once measured and skipped
    // afterwards. Point numbers start at 1, hence the extra slot; a negative point count still
    // gives a valid one-element vector.
    std::vector<char> visto(std::size_t(std::max(D.Pt.nPtos, 0)) + 1, 0);
    // Distances are compared squared, in pixels, with a strict limit: offsets of 3 and 4 give 25
    // and pass, while 6 and 0 give 36 and fail. On a tie the vertex met first stays.
    std::int64_t mejor = 6 * 6;
    std::int32_t r = 0;
    for (std::int32_t t = 0; t <= D.Tr.NoTri; ++t)
        for (const std::int32_t v : {D.Tr.V1[t], D.Tr.V2[t], D.Tr.V3[t]}) {
            // The range test must come first, because v then indexes both the marks and the point
            // arrays.
            if (v < 1 || v > D.Pt.nPtos || visto[std::size_t(v)]) continue;
            visto[std::size_t(v)] = 1;
            const std::int64_t dx = Pantalla_X(D.Pt.X[v]) - px, dy = Pantalla_Y(D.Pt.Y[v]) - py;
            if (dx * dx + dy * dy < mejor) mejor = dx * dx + dy * dy, r = v;
        }
    return r;
}

// The text whose first reference point lies within a few pixels of the
// click, on a layer that is on (the nearest wins).
std::int32_t texto_cercano(double X, double Y) {
    const auto& D = Dibujo_Actual;
    const std::int32_t px = Pantalla_X(X), py = Pantalla_Y(Y);
    std::int64_t mejor = 15 * 15;
    std::int32_t r = 0;
    for (std::int32_t t = 1; t <= D.TeX.NoTex; ++t) {
        const auto& x = D.TeX.TeX[t];
        // The layer number is checked before it indexes the layer table; a text with a layer
        // outside the table cannot be picked.
        if (x.CAP < 0 || x.CAP > D.Cp.nocap || D.Cp.Capas[x.CAP].activa == VFalse) continue;
        const std::int64_t dx = Pantalla_X(x.X1) - px, dy = Pantalla_Y(x.Y1) - py;
        if (dx * dx + dy * dy < mejor) mejor = dx * dx + dy * dy, r = t;
    }
    return r;
}

// Common ending of the steps that delete triangles by vertex and by line. The contours were
// derived from the model before the deletion, so they are dropped as a whole rather than kept out
// of step with it.
void tras_borrar_triangulos() {
    Borra_Curvado();
    Dibujo_Actual.Tri.EstiloCurvas = 1;
    redibuja();
}

void Colores_por_polilineas() {
    auto& D = Dibujo_Actual;
    try {
        auto& S = vlm::render::Triangulos_Vista;
        S.MDT_Color_Pol = true;
        D.Tri.DibujarTrianulos = 1;
        std::int32_t m = 0;
        // m comes back from the calculation, and the messages below use it as the number of closed
        // polylines. The recalculation flag is lowered before the redraw, which therefore finds
        // the result ready.
        vlm::render::MDT_Tri_Capa_Calcula(m);
        S.MDT_Color_Pol_Recalcula = false;
        redibuja();
        const std::string titulo = "MDT por color de Poliílinea";
        // The model's own perimeter is a closed polyline that never colours.
        bool perimetro = false;
        for (std::int32_t i = 1; i <= D.Cn.NoPoli && i <= D.Cn.Cn.UBound(); ++i) {
            const auto& c = D.Cn.Cn[i];
            // Slot 0 of the vertex list holds a mark, not a vertex; vertices start at 1. The value
            // -200 there identifies the model's perimeter.
            if (c.nVer > 2 && c.Ver.UBound() >= 0 && c.Ver[0] == -200) perimetro = true;
        }
        if (m == 0 && perimetro) {
            dialogos().MsgBox("El perímetro del MDT no colorea triángulos: lo hacen las demás polilíneas cerradas del "
                              "MDT, y no hay ninguna",
                              msg::Exclamation, titulo);
        } else if (m == 0 && (D.Pols.DibujaPol != 0 || D.Cn.NoPoli <= 0)) {
            // Order matters among the cases with m = 0. The perimeter explanation goes first; then
            // comes the lack of closed polylines, and the last one remains only when polylines
            // exist but DibujaPol is 0, for example with NoPoli = 5.
            dialogos().MsgBox("No hay polilíneas cerradas en el MDT para colorear sus triángulos", msg::Exclamation,
                              titulo);
        } else if (m == 0) {
            dialogos().MsgBox("No hay polilíneas activadas", msg::Exclamation, titulo);
        } else {
            // The upper bound serves as the count of coloured triangles: 12 means 12, and the
            // negative bound of an empty array becomes 0.
            const std::int32_t n = std::max(D.Capa_Tri.UBound(), 0);
            if (n <= 0)
                dialogos().MsgBox("No hay triángulos interiores en " + std::to_string(m) + " polilíneas cerradas del MDT",
                                  msg::Information, titulo);
            else
                dialogos().MsgBox("Coloreados " + std::to_string(n) + " triángulos interiores a " + std::to_string(m) +
                                      " polilíneas cerradas del MDT",
                                  msg::Information, titulo);
        }
    } catch (...) {
        // No exception leaves the command. The switches raised before the failure are not put
        // back.
        vlm::informe_errores(vlm::mensaje_de_error("Colores_por_polilineas - Error nº ",
                                                   vlm::error_de(std::current_exception())),
                             "Velmora");
    }
}

void Eliminar_curvado() {
    const auto& D = Dibujo_Actual;
    if (D.Cv.NoCurvas == 0) {
        dialogos().MsgBox("No hay curvado creado", msg::Critical, "Curvado");
        return;
    }
    // No and Cancel have the same effect: anything but Yes keeps the contours.
    if (dialogos().MsgBox("¿Quieres eliminar  " + std::to_string(D.Cv.NoCurvas) + " curvas existentes?",
                          msg::YesNoCancel | msg::Critical, "Eliminar curvado:") != resp::Yes)
        return;
    Borra_Curvado();
    redibuja();
}

void Eliminar_Triangulacion() {
    const auto& D = Dibujo_Actual;
    if (Hay_MDT("Eliminar todos los triángulos:") == 0) return;
    std::string t = "¿Quieres eliminar  " + std::to_string(D.Tr.NoTri) + " triángulos existentes";
    // With 120 triangles and 35 contours the question ends in "120 triángulos existentes y 35
    // curvas ?"; without contours it ends in "existentes?". The contours are named because they
    // are deleted with the model.
    t += D.Cv.NoCurvas <= 0 ? "?" : " y " + std::to_string(D.Cv.NoCurvas) + " curvas ?";
    if (dialogos().MsgBox(t, msg::YesNoCancel | msg::Critical, "Eliminar Triangulación:") != resp::Yes) return;
    Borra_MDT();
    Borra_Curvado();
    redibuja();
}

void inicia(const char* filtro, const char* nombre, const char* pick, const char* primera = "",
            bool dos_puntos = false) {
    std::int16_t cancelado = 0;
    Iniciar(filtro, nombre, pick, cancelado, 0, primera, "");
    if (cancelado == -1) return;
    // Raised only after a successful start, so a refused command does not leave the two-point mode
    // on.
    if (dos_puntos) Estado_Orden.Dos_Puntos_En_Curso = true;
}

// The slope arrows switched: off redraws without them; on draws them over
// the picture as it is, and every later redraw draws them again.
void MDT_Mapa_por_Pte() {
    auto& T = Dibujo_Actual.Tri;
    if (Dibujo_Actual.Tr.NoTri < 1) {
        // Without triangles the switch is also forced off, so an earlier setting does not linger
        // until the next model.
        T.DibujaCentroT = 0;
        return;
    }
    if (T.DibujaCentroT == 1) {
        T.DibujaCentroT = 0;
        redibuja();
        return;
    }
    T.DibujaCentroT = 1;
    auto& v = servicio_vista();
    if (v.Dibuja_Flechas_Pendiente) v.Dibuja_Flechas_Pendiente(v.draw, 0);
}

// Point picked in the first stage of the height-from-text command, kept until the text is picked;
// 0 means none.
std::int32_t g_punto_cota = 0;
std::int32_t g_pol_rotura = 0;  // the polyline the break line grows along

void ramas() {
    Registra_Rama("2614", [] { MDT_busca_tri_vacio(-1); }, Modifica::Si);
    Registra_Rama("2615", [] { Colores_por_polilineas(); }, Modifica::No);
    Registra_Rama("2616", [] {
        Perimetro_MDT_Sel(0);
        redibuja();
    }, Modifica::Si);
    Registra_Rama("2617", [] {
        MDT_Subdidvidir();
        redibuja();
    }, Modifica::Si);
    Registra_Rama("2621", [] { Eliminar_Triangulacion(); }, Modifica::Si);
    Registra_Rama("2721", [] { Eliminar_curvado(); }, Modifica::Si);
    Registra_Rama("2624", [] { inicia("MDT", "Tri_Remove_by_view", "Pun"); }, Modifica::Si);
    Registra_Rama("2627", [] { inicia("MDT", "Delete_DTM_alignment", "Pun", "", true); }, Modifica::Si);
    Registra_Rama("4315", [] { MDT_Mapa_por_Pte(); }, Modifica::No);
    Registra_Rama("2129", [] { Filtra_Puntos(0, false); redibuja(); }, Modifica::Si);
    Registra_Rama("2172", [] { Filtra_Puntos(0, true); redibuja(); }, Modifica::Si);
    Registra_Rama("5302", [] { inicia("MDT", "Volumen_Poli", "Pol"); }, Modifica::No);
    Registra_Rama("5305", [] { inicia("POL", "Area 3D", "Pol", "P1"); }, Modifica::Si);
    // The worker receives the fill function as a callback, so the measuring code needs no
    // knowledge of the drawing area.
    Registra_Rama("5306", [] { Superficie_3D_del_MDT(MDT_Tri_Rellena); }, Modifica::No);
    Registra_Rama("2655", [] {
        if (Dibujo_Actual.Tr.NoTri <= 1) {
            Hay_MDT("Crear polilínea de rotura:");
            return;
        }
        // Forgetting the previous polyline makes the first side of this run start a new one.
        g_pol_rotura = 0;
        inicia("MDT", "CreaPolirotura", "Pun", "", true);
        // inicia returns nothing, so the current command's name tells whether the start was
        // accepted.
        if (interaccion().Orden_Actual == "CreaPolirotura") Estado_Orden.Rotura_Crea = "CreaPolirotura";
    }, Modifica::Si);
    Registra_Rama("2124", [] { inicia("POL", "Elimina_ptos_ext_Pol", "Pol"); }, Modifica::Si);
    Registra_Rama("2125", [] { inicia("POL", "Elimina_ptos_int_Pol", "Pol"); }, Modifica::Si);
    Registra_Rama("2422", [] { inicia("POL", "Pol_Elimina_por_Capa", "Pol", "P1"); }, Modifica::Si);
    Registra_Rama("7307", [] {
        g_punto_cota = 0;
        inicia("", "Cota_Texto_Pto", "Pun", "Punto 2D");
    }, Modifica::Si);
}

// The names here must match those used to start the commands letter for letter, since the name is
// what ties a click to its step.
void pasos() {
    Registra_Paso(Ruta::Un_Clic, "Tri_Remove_by_view", [](Clic& c) {
        const auto& f = fachada().Pto_Cercano;
        std::int32_t p = f ? f(c.X0, c.Y0) : 0;
        // The point snap has priority; the pixel search over the model runs only when it finds
        // nothing.
        if (p <= 0) p = vertice_cercano(c.X0, c.Y0);
        if (p <= 0) return;
        Tri_elimina_por_vertice(p);
        tras_borrar_triangulos();
    });
    Registra_Paso(Ruta::Dos_Puntos, "Delete_DTM_alignment", [](Clic&) {
        // Copied by value before the cancel, so the deletion does not depend on what the cancel
        // leaves in the shared state.
        const auto d = interaccion().Dos_Puntos;
        Orden_Anula(0);
        Tri_elimina_por_alineación(d.X1, d.Y1, d.X2, d.Y2);
        tras_borrar_triangulos();
    });
    // Each side drawn between two model points is forced into the model and
    // the polyline grows by it; the second point starts the next side.
    Registra_Paso(Ruta::Dos_Puntos, "CreaPolirotura", [](Clic&) {
        auto& d = interaccion().Dos_Puntos;
        const std::int32_t a = vertice_cercano(d.X1, d.Y1), b = vertice_cercano(d.X2, d.Y2);
        // Done after both vertices are looked up and before any rejection, so clicks A, B, C give
        // sides A-B and B-C. If B misses the model, both sides are rejected and drawing resumes
        // from C.
        d.X1 = d.X2, d.Y1 = d.Y2;
        d.ON = VTrue;
        if (a <= 0 || b <= 0 || a == b) return;
        auto& C = Dibujo_Actual.Cn;
        // The side is appended only if the remembered polyline still exists and ends at a. With a
        // last vertex of 12, side 12-20 extends it, while 15-20 starts another. The range tests
        // protect the indexing that follows them.
        if (g_pol_rotura < 1 || g_pol_rotura > C.NoPoli || C.Cn[g_pol_rotura].Ver[C.Cn[g_pol_rotura].nVer] != a) {
            Pol_crea_2_Puntos(a, b, 0);
            g_pol_rotura = C.NoPoli;
        } else {
            auto& p = C.Cn[g_pol_rotura];
            // Room is made before the count moves: with nVer = 2 the list grows to index 3, then
            // nVer becomes 3 and Ver[3] takes b.
            p.Ver.ReDimPreserve(p.nVer + 1);
            p.Ver[std::size_t(++p.nVer)] = b;
        }
        if (Dibujo_Actual.Tr.NoTri > 1) Calcula_MDT_rotura(a, b);
        redibuja();
    });
    Registra_Paso(Ruta::Un_Clic, "Volumen_Poli", [](Clic& c) {
        const std::int32_t p = polilinea_en(c);
        if (p <= 0) return;
        if (auto& f = fachada().Polilinea_Señala) f(p, 1, 0);
        std::string informe;
        Volumen_de_una_Polilinea(p, informe);
        if (!informe.empty()) {
            std::string titulo = "Volumen Polilínea:";
            Muestra_Mensaje(informe, titulo);
        }
        // A hit ends the command even when the report is empty; a miss returned earlier and leaves
        // it waiting.
        Orden_Anula(0);
    });
    // dentro is captured by value, so each of the two steps keeps its own side of the polyline.
    for (const bool dentro : {true, false})
        Registra_Paso(Ruta::Un_Clic, dentro ? "Elimina_ptos_int_Pol" : "Elimina_ptos_ext_Pol", [dentro](Clic& c) {
            const std::int32_t p = polilinea_en(c);
            if (p <= 0) return;
            Puntos_Elimina_Interior_Pol(p, dentro);
            Orden_Anula(0);
        });
    // The picked polyline's layer goes with everything on it.
    Registra_Paso(Ruta::Un_Clic, "Pol_Elimina_por_Capa", [](Clic& c) {
        const std::int32_t p = polilinea_en(c);
        if (p > 0) {
            // The selection is cleared first, as it could refer to entities that disappear with
            // the layer. Unlike the point deletions above, a miss here also ends the command.
            Sel_Anula();
            Capa_Elimina(Dibujo_Actual.Cn.Cn[p].Capa);
        }
        redibuja();
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Un_Clic, "Cota_Texto_Pto", [](Clic& c) {
        const auto& f = fachada().Pto_Cercano;
        g_punto_cota = f ? f(c.X0, c.Y0) : 0;
        if (g_punto_cota <= 0) return;
        std::int16_t cancelado = 0;
        Iniciar("", "Cota_Texto_Tex", "Tex", cancelado, 0, "Texto 2D", "");
    });
    Registra_Paso(Ruta::Un_Clic, "Cota_Texto_Tex", [](Clic& c) {
        const auto& f = fachada().Texto_cercano;
        std::int32_t t = f ? f(c.X0, c.Y0) : 0;
        if (t <= 0) t = texto_cercano(c.X0, c.Y0);
        if (t <= 0 || g_punto_cota <= 0) return;
        const std::int32_t p = g_punto_cota;
        // The stored point is used once: it is moved to a local and cleared before the cancel and
        // the calculation.
        g_punto_cota = 0;
        Orden_Anula(0);
        Calcula_Cota(p, t);
        redibuja();
    });
}

}  // namespace

// The hooks are plain assignments, so a repeated call replaces them. The surface hook adds the
// fill callback itself, and its callers pass just the polyline and the text.
void Instala_Ordenes_MDT_Edicion() {
    ramas();
    pasos();
    auto& t = vlm::servicio_terreno();
    t.Superficie_3D_MDT = [](std::int32_t pol, std::string& texto) { Superficie_3D_MDT(pol, texto, MDT_Tri_Rellena); };
    t.Tri_desac_por_pol = [](std::int32_t capa) { Tri_desac_por_pol(capa); };
    t.Tri_mira_por_pol = [](std::int32_t capa) { Tri_mira_por_pol(capa); };
}

}  // namespace vlm::ordenes
