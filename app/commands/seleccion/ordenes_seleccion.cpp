/*
 * Fills, copies and pastes the selection of the current drawing, and installs these commands as
 * hooks for the rest of the program. The polyline builders turn a test of each polyline into
 * marks, merge the marks with what is already selected and rebuild both lists from them. A paste
 * goes through slot 0 of the drawing store: the copy is put there, the entity counts are noted,
 * Sumar_Dibujo adds it, and layers that came in with a repeated name are merged using those
 * counts. The rotated-window command runs as a chain of registered steps that share Captura.
 * Failures in the builders and in the paste to a new drawing are reported here and do not reach
 * the caller.
 */
#include "app/commands/seleccion/ordenes_seleccion.h"

#include <string>
#include <type_traits>
#include <vector>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/indicaciones.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/paneles/panel_propiedades.h"
#include "app/commands/seleccion/lista_seleccion.h"
#include "app/commands/seleccion/ventana_seleccion.h"
#include "app/core/entities/borrar.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/seleccion.h"
#include "app/core/model/sumar.h"
#include "app/core/servicios/entidades.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/seleccion.h"
#include "app/core/servicios/vista.h"
#include "app/project/deshacer.h"
#include "app/project/gestion_dibujos.h"
#include "app/render/rectangulos_previa.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace gdi = vlm::platform;
using vlm::seleccion::Lista_de;
using vlm::seleccion::Lista_de_Marcas;
using vlm::seleccion::Seleccion_Cambia;

namespace {

std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// Call it only from inside a catch block: it reads the exception being handled through
// std::current_exception.
void informa(const std::string& prefijo) {
    vlm::informe_errores(vlm::mensaje_de_error(prefijo, vlm::error_de(std::current_exception())), "F_vlm");
}

// A layer number outside the table counts as off, so an entity with such a number is left out
// instead of causing an index error.
bool capa_encendida(const t_Dibujo_Actual& d, std::int32_t c) {
    return c >= 0 && c <= d.Cp.Capas.UBound() && es_cierto(d.Cp.Capas[z(c)].activa);
}

void vacia(t_Lista_Sel& s) {
    s.n = 0;
    s.L.ReDim(0);
}

// The polylines that pertenece() takes into S_pol and their vertex points
// into S_pun, each index once: what is already selected is not added again.
void añade_polilineas(const std::function<bool(std::int32_t)>& pertenece) {
    auto& d = Dibujo_Actual;
    // nl can come out negative when the polyline array has no elements; the table size below is
    // therefore clamped to 0 and the loop does not run.
    const std::int32_t np = std::max(0, d.Pt.nPtos), nl = std::min(d.Cn.NoPoli, d.Cn.Cn.UBound());
    // One mark per index, slot 0 unused. Marking twice changes nothing, which is what removes
    // repeats: with polylines 1-2-3 and 3-4 taken, point 3 is marked by both and listed once.
    std::vector<char> mp(z(np) + 1, 0), ml(z(std::max(0, nl)) + 1, 0);
    // Entries beyond the counts are the caller's fault, not kept.
    vlm::seleccion::Marca_Lista(d.Sel_Pun, mp);
    vlm::seleccion::Marca_Lista(d.Sel_Pol, ml);
    for (std::int32_t i = 1; i <= nl; ++i) {
        if (!pertenece(i)) continue;
        ml[z(i)] = 1;
        const auto& c = d.Cn.Cn[z(i)];
        for (std::int32_t v = 1; v <= std::min(c.nVer, c.Ver.UBound()); ++v) {
            // Vertex numbers of 0 or beyond the point count are passed over, since they would
            // index outside mp.
            const std::int32_t q = c.Ver[z(v)];
            if (q >= 1 && q <= np) mp[z(q)] = 1;
        }
    }
    Lista_de_Marcas(d.Sel_Pol, ml);
    Lista_de_Marcas(d.Sel_Pun, mp);
}

// The new generation lets the panel notice the change even if the lists are refilled to the same
// counts.
void reinicia_listas() {
    auto& d = Dibujo_Actual;
    for (t_Lista_Sel* s : {&d.Sel_Pun, &d.Sel_Pol, &d.Sel_Tri, &d.Sel_Tex}) vacia(*s);
    Seleccion_Cambia();
}

int mensaje(const std::string& texto, int estilo, const std::string& titulo) {
    return gdi::dialogos().MsgBox(texto, estilo, titulo);
}

bool hay_seleccion() {
    const auto& d = Dibujo_Actual;
    return d.Sel_Pun.n > 0 || d.Sel_Pol.n > 0 || d.Sel_Tex.n > 0 || d.Sel_Tri.n > 0;
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// The copy to paste: the file when the clipboard still announces it, else
// this run's copy; false when there is none or the file is refused.
bool copia_a_pegar() {
    if (Sel_en_Disco_Hay()) {
        Sel_en_Disco_Pega();
        // Once the file has been read, its contents decide: with no points, texts or polylines
        // there is nothing to paste.
        return Dibujo_Seleccion.Pt.nPtos > 0 || Dibujo_Seleccion.TeX.NoTex > 0 || Dibujo_Seleccion.Cn.NoPoli > 0;
    }
    return Sel_Copiada;
}

// The counts of the current drawing's layers, points, polylines and texts
// before a paste.
struct Cuentas_Pegado {
    // Each count is also the index of the last entity before the paste, so the pasted ones start
    // at count + 1.
    std::int32_t capas = 0, puntos = 0, polilineas = 0, textos = 0;
};
Cuentas_Pegado cuentas_pegado() {
    const auto& d = Dibujo_Actual;
    return {d.Cp.nocap, d.Pt.nPtos, d.Cn.NoPoli, d.TeX.NoTex};
}

// After a paste: a layer it added whose name the drawing already had (or
// that it added twice) is one layer. Its pasted points, polylines and texts
// go to the layer of that name, and the copy of the layer goes.
void une_capas_pegadas(const Cuentas_Pegado& antes) {
    auto& d = Dibujo_Actual;
    auto& C = d.Cp;
    const std::int32_t n = C.nocap;
    // Nothing was added, or the table is shorter than its count: the layers stay as they are.
    if (antes.capas < 0 || n <= antes.capas || C.Capas.UBound() < n) return;
    // nueva[j] is the final number of layer j. Layers present before the paste keep theirs, so
    // entities that were already there need no change.
    std::vector<std::int32_t> nueva(z(n) + 1);
    for (std::int32_t i = 0; i <= antes.capas; ++i) nueva[z(i)] = i;
    std::int32_t k = antes.capas;
    // Compacts the added layers in place, with k the last one kept. Example: A, B before and B, C,
    // C pasted (antes.capas 2, n 5). Layer 3 maps to 2; layer 4 is new, moves to 3 and k becomes
    // 3; layer 5 finds it there and maps to 3. nueva ends as 0, 1, 2, 2, 3, 3.
    for (std::int32_t j = antes.capas + 1; j <= n; ++j) {
        std::int32_t igual = 0;
        for (std::int32_t i = 1; i <= k && igual == 0; ++i)
            if (C.Capas[z(i)].Nombre == C.Capas[z(j)].Nombre) igual = i;
        if (igual == 0) {
            // Skipped when the layer is already in its place, which also avoids moving an element
            // onto itself.
            if (++k != j) C.Capas[z(k)] = std::move(C.Capas[z(j)]);
            igual = k;
        }
        nueva[z(j)] = igual;
    }
    if (k == n) return;
    // Translates one layer number in place, cast back to the field's own type; a number outside
    // 0..n is left alone because nueva has no entry for it.
    auto lleva = [&](auto& capa) {
        if (capa >= 0 && capa <= n) capa = static_cast<std::remove_reference_t<decltype(capa)>>(nueva[z(capa)]);
    };
    // Only entities past the earlier counts are translated, which relies on the paste appending at
    // the end. This has to come before the table is cut, while the old numbers still mean
    // something.
    for (std::int32_t i = antes.puntos + 1; i <= d.Pt.nPtos && i <= d.Pt.CapaP.UBound(); ++i) lleva(d.Pt.CapaP[z(i)]);
    for (std::int32_t i = antes.polilineas + 1; i <= d.Cn.NoPoli && i <= d.Cn.Cn.UBound(); ++i) lleva(d.Cn.Cn[z(i)].Capa);
    for (std::int32_t i = antes.textos + 1; i <= d.TeX.NoTex && i <= d.TeX.TeX.UBound(); ++i) lleva(d.TeX.TeX[z(i)].CAP);
    C.Capas.ReDimPreserve(k);
    C.nocap = k;
    if (auto& f = vlm::servicio_entidades().LISTA_DE_CAPAS) f();
}

// The store's slot 0 holds the copy for Sumar_Dibujo.
void copia_en_hueco_0() {
    auto& S = Dibujos;
    // An array without elements has no slot 0 to assign to, so one is made first.
    if (S.D.UBound() < 0) S.D.ReDim(0);
    S.D[0] = Dibujo_Seleccion;
}

}  // namespace

// A kind that is not displayed is skipped and keeps the list it had; a displayed one is rebuilt
// from scratch. The tests given to Lista_de may run on several workers, so they must go on only
// reading the drawing.
void Seleccionar_todo() {
    auto& d = Dibujo_Actual;
    if (d.Pols.DibujaPol == 1)
        Lista_de(d.Sel_Pol, std::min(d.Cn.NoPoli, d.Cn.Cn.UBound()),
                 [&](std::int32_t i) { return capa_encendida(d, d.Cn.Cn[z(i)].Capa); });
    if (d.Pun.DibujaPtos == 1) {
        const std::int32_t n = std::min({d.Pt.nPtos, d.Pt.CapaP.UBound()});
        Lista_de(d.Sel_Pun, n, [&](std::int32_t i) { return capa_encendida(d, d.Pt.CapaP[z(i)]); });
    }
    // Texts whatever their layer.
    if (d.Pun.posNum == 1)
        Lista_de(d.Sel_Tex, std::min(d.TeX.NoTex, d.TeX.TeX.UBound()), [](std::int32_t) { return true; });
    // Either display mode is enough. NoTri may be below 1, for example -1 with no model, and the
    // list then comes out empty.
    if (d.Tri.DibujarTrianulos == 1 || d.Tri.DibujarCurvado == 1)
        Lista_de(d.Sel_Tri, d.Tr.NoTri >= 1 ? d.Tr.NoTri : 0, [](std::int32_t) { return true; });
    // Waiting input is let through between the steps, as the drawers let it
    // through inside theirs, so a large survey's steps never add up to one
    // long wait of the interface.
    const auto atiende = [] {
        if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
    };
    atiende();
    Seleccion_Dibuja(nullptr, atiende);
    atiende();
    MOSTRAR_PROPIEDADES();
}

void Seleccion_Inicia() {
    auto& st = vlm::ordenes::interaccion();
    // The prompt label of the drawing area.
    vlm::ordenes::Pista p = vlm::ordenes::Pon_Pista({});
    // The call above swaps in an empty hint to obtain the current one; without putting it back the
    // area would lose its hint callbacks.
    vlm::ordenes::Pon_Pista(p);
    st.Etiqueta_Caption = "Selecciona Entidades y pulsa ratón derecho para terminar.";
    if (p.Caption) p.Caption(st.Etiqueta_Caption);
    if (p.Imagen_Quita) p.Imagen_Quita();
    Cursor(false);
    st.Seleccion_Libre = true;
}

void Sel_Añade_Pol_de_Capa(std::int32_t Poli, bool Reinicia, bool Pol_quita) {
    try {
        auto& d = Dibujo_Actual;
        // Checked before the lists are emptied, so a bad index is reported and the selection
        // survives.
        if (Poli < 1 || Poli > d.Cn.NoPoli || Poli > d.Cn.Cn.UBound()) throw vlm::VbError(9, "Subscript out of range");
        const std::int32_t capa = d.Cn.Cn[z(Poli)].Capa;
        if (Reinicia) reinicia_listas();
        // Pol_quita only keeps Poli from being added. If it was already selected and Reinicia is
        // false, it stays selected.
        añade_polilineas([&](std::int32_t i) { return d.Cn.Cn[z(i)].Capa == capa && !(Pol_quita && i == Poli); });
    } catch (...) {
        informa("Sel_Añade_Pol_de_Capa - Error nº ");
    }
}

void Sel_Añade_Polis_Plataf(std::int32_t Poli) {
    try {
        auto& d = Dibujo_Actual;
        // Emptied before the index check, unlike in Sel_Añade_Pol_de_Capa: a bad Poli is reported
        // and leaves nothing selected.
        reinicia_listas();
        if (Poli < 1 || Poli > d.Cn.NoPoli || Poli > d.Cn.Cn.UBound()) throw vlm::VbError(9, "Subscript out of range");
        // Compares names rather than numbers, so two layers with the same name count as one. A
        // number outside the table gives an empty name instead of an error.
        auto nombre = [&](std::int32_t c) {
            return c >= 0 && c <= d.Cp.Capas.UBound() ? d.Cp.Capas[z(c)].Nombre : std::string();
        };
        const std::string n = nombre(d.Cn.Cn[z(Poli)].Capa);
        añade_polilineas([&](std::int32_t i) { return i != Poli && nombre(d.Cn.Cn[z(i)].Capa) == n; });
    } catch (...) {
        informa("Sel_Añade_Polis_desde - Error nº ");
    }
}

void Sel_Añade_Polis_desde(std::int32_t Poli, bool Reinicia) {
    try {
        if (Reinicia) reinicia_listas();
        // Poli needs no range check, as it is only compared: 0 or less takes the whole drawing,
        // and a value past the last polyline takes none.
        añade_polilineas([&](std::int32_t i) { return i >= Poli; });
    } catch (...) {
        informa("Sel_Añade_Polis_desde - Error nº ");
    }
}

void mn_copia_sel_Click() {
    if (!hay_seleccion()) {
        mensaje("No hay ninguna entidad seleccionada", gdi::msg::Critical, "Copiar selección");
        return;
    }
    Sel_copia(true);
    // The area's menu offers the paste while this run holds a copy.
    vlm::ordenes::interaccion().Sel_Copiada = Sel_Copiada;
}

void mn_copia_y_Pega_sel_Click() {
    if (!hay_seleccion()) {
        mensaje("No hay ninguna entidad seleccionada", gdi::msg::Critical, "Copiar y Pegar selección");
        return;
    }
    Sel_copia(true);
    vlm::ordenes::interaccion().Sel_Copiada = Sel_Copiada;
    // Left empty, so the new drawing keeps the name it was created with.
    std::string nombre;
    Sel_Pegar_dibujo_Nuevo(nombre);
}

void mn_pegar_sel(bool Seleccionar) {
    auto& d = Dibujo_Actual;
    // Must be taken before Sumar_Dibujo: both the layer merge and the new selection tell pasted
    // entities from older ones by these counts.
    const Cuentas_Pegado antes = cuentas_pegado();
    copia_en_hueco_0();
    std::int16_t fuente = -1;
    bool mdt = true;  // copied triangles come with the paste
    Sumar_Dibujo(fuente, mdt, true, false, false);
    une_capas_pegadas(antes);
    if (!Seleccionar) return;
    // The pasted points and texts become the selection.
    reinicia_listas();
    // Selects the indices desde + 1..hasta. With 10 points before and 13 after, n is 3 and the
    // list holds 11, 12, 13; if nothing was pasted it is empty.
    auto rango = [](t_Lista_Sel& s, std::int32_t desde, std::int32_t hasta) {
        const std::int32_t n = std::max(0, hasta - desde);
        s.L.ReDim(n);
        for (std::int32_t k = 1; k <= n; ++k) s.L[z(k)] = desde + k;
        s.n = n;
    };
    rango(d.Sel_Pun, antes.puntos, d.Pt.nPtos);
    rango(d.Sel_Tex, antes.textos, d.TeX.NoTex);
    Seleccion_Cambia();
}

void mn_pegar_sel_Click() {
    if (!copia_a_pegar()) return;
    // Comes after the check, so a click with nothing to paste stops earlier, and before the paste,
    // while the drawing is still unchanged.
    Deshacer(0);
    mn_pegar_sel(true);
    redibuja();
}

void Sel_Pegar_dibujo_Nuevo(std::string& Nombre) {
    try {
        if (!copia_a_pegar()) return;
        auto& S = Dibujos;
        // Makes room for one more drawing after the last; the maximum keeps the array from ever
        // shrinking.
        S.D.ReDimPreserve(std::max(S.D.UBound(), S.N + 1));
        copia_en_hueco_0();
        Velmora_Haz();
        // Held as a copy, so the comparisons do not depend on slot 0 while a drawing is being
        // created.
        const std::string clase = S.D[0].CLASE;
        bool nuevo = true;
        if (clase == "PLANTA") Añadir_Planta_Velmora();
        else if (clase == "LONGITUDINAL") Añade_LONGITUDINAL_Velmora();
        else if (clase == "PERFIL") Añade_PERFIL_Velmora();
        else if (clase == "SECCION") Añade_SECCION_Velmora();
        else if (clase == "PLANOS") Añade_PLANOS_Velmora();
        else if (clase == "BLOQUE") Añade_BLOQUES_Velmora();
        else nuevo = false;
        // After the creation S.N is taken as the index of the new drawing. A kind without its own
        // creator made none, so no drawing is renamed.
        if (nuevo && !Nombre.empty() && S.N >= 1 && S.N <= S.D.UBound()) S.D[z(S.N)].Nombre = Nombre;
        // Filled again so that Sumar_Dibujo finds the copy there whatever the creation left in the
        // slot.
        copia_en_hueco_0();
        // Counted only now, because the current drawing may have just changed; counts from the
        // earlier one would give the layer merge wrong limits.
        const Cuentas_Pegado antes = cuentas_pegado();
        std::int16_t fuente = -1;
        bool mdt = true;  // copied triangles come with the paste
        Sumar_Dibujo(fuente, mdt, false, false, false);
        une_capas_pegadas(antes);
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        redibuja();
    } catch (...) {
        informa("Sel_Pegar_dibujo_Nuevo - Error nº ");
    }
}

namespace vlm::seleccion {

// True means that the name was recognised, not that anything was copied or pasted.
bool Menu_Seleccion_Elige(const std::string& n) {
    if (n == "mn_copia_sel") mn_copia_sel_Click();
    else if (n == "mn_copia_y_Pega_sel") mn_copia_y_Pega_sel_Click();
    else if (n == "mn_pegar_sel") mn_pegar_sel_Click();
    else if (n == "mn_pegar_sel_nueco") {
        std::string nombre;
        Sel_Pegar_dibujo_Nuevo(nombre);
    } else return false;
    return true;
}

namespace {

// The rotated window's command: P1 kept from the first pair, the preview
// drawn in the exclusive-or pen (the same drawing again erases it).
struct t_Captura_Girada {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // True while an outline is on the picture. Xm and Ym keep the pointer position it was drawn
    // for, since only an identical drawing erases it.
    bool Previa = false;
    double Xm = 0, Ym = 0;
};
t_Captura_Girada Captura;

// Draws or erases, depending on whether the same outline is already there. Captura's two points
// must not change between the two calls, or traces stay behind. The surface's mode and width are
// put back for whoever draws next.
void previa(double Xm, double Ym) {
    auto* c = servicio_vista().draw;
    if (!c) return;
    const auto modo = c->DrawMode;
    c->DrawMode = gdi::vbXorPen;
    std::int32_t color = gdi::RGB(255, 255, 255), ancho = 1, libre = 0;
    std::int16_t graba = -1;
    const auto previo = c->DrawWidth;
    Previa_Rectangulo_Girado_3P(Xm, Ym, Captura.X2, Captura.Y2, Captura.X1, Captura.Y1, color, ancho, *c, graba,
                                libre);
    c->DrawWidth = previo;
    c->DrawMode = modo;
    c->Refresh();
}

// Can be called at any time: without an outline on the picture it draws nothing.
void previa_quita() {
    if (Captura.Previa) previa(Captura.Xm, Captura.Ym);
    Captura.Previa = false;
}

// Three stages: 9057 starts a two-point input as "VenEnt 3P"; its step keeps that pair and moves
// on to "VenEnt 3PS", where the pointer drives the preview; the next completed pair supplies the
// third point and makes the capture.
void ordenes_captura_girada() {
    using namespace vlm::ordenes;
    Registra_Rama(
        "9057",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("", "VenEnt 3P", "", cancelado, 0, "1", "2");
            if (cancelado == -1) return;
            Captura = {};
            Estado_Orden.Dos_Puntos_En_Curso = true;
        },
        Modifica::No);
    Registra_Paso(Ruta::Dos_Puntos, "VenEnt 3P", [](Clic&) {
        auto& st = interaccion();
        auto& p = st.Dos_Puntos;
        // Copied before Dos_puntos_inicia starts the next pair from the second point, because p
        // refers to the shared state.
        Captura.X1 = p.X1, Captura.Y1 = p.Y1, Captura.X2 = p.X2, Captura.Y2 = p.Y2;
        Dos_puntos_inicia(Captura.X2, Captura.Y2);
        Rectangulo_Previa.Ventana_Rellena = -1;
        st.Orden_Actual = "VenEnt 3PS";
    });
    Registra_Paso(Ruta::Previa_Orden, "VenEnt 3PS", [](Clic& c) {
        // The old outline goes first, while Xm and Ym still hold its position; they are updated
        // only after the new one is drawn.
        previa_quita();
        previa(c.X0, c.Y0);
        Captura.Previa = true;
        Captura.Xm = c.X0, Captura.Ym = c.Y0;
    });
    Registra_Paso(Ruta::Dos_Puntos, "VenEnt 3PS", [](Clic& c) {
        auto& p = interaccion().Dos_Puntos;
        // Copied out of the shared pair before Dos_puntos_haz and the capture run.
        const double X3 = p.X2, Y3 = p.Y2;
        (void)c;
        previa_quita();
        Dos_puntos_haz(-1);
        // The third point only sets the depth of the window: with (0,0), (10,0) and (3,4) the
        // other corners are (0,4) and (10,4). The window has to be set before it is captured, and
        // the marks are drawn after the lists are filled.
        Ventana_Girada_Pon(Captura.X1, Captura.Y1, Captura.X2, Captura.Y2, X3, Y3);
        Ventana_captura_girada();
        Seleccion_Dibuja();
        Orden_Anula(-1);
    });
}

}  // namespace

void Instala_Seleccion(uP* p) {
    auto& s = servicio_seleccion();
    // The leading :: reaches the global function of the same name.
    s.Seleccion_Inicia = [] { ::Seleccion_Inicia(); };
    s.Sel_Pol_Añade = [](std::int32_t P) {
        // Sel_Pol_Añade has no parameter and reads the polyline from Pol_Cursor, so it is set
        // first.
        Dibujo_Actual.Pol_Cursor = P;
        ::Sel_Pol_Añade();
    };
    s.Sel_Ventana = [](const std::string&) { ::Sel_Ventana(); };
    s.Sel_Marcas = [] {
        Sel_punt_señala();
        Sel_Pol_señala();
    };
    s.Seleccionar_todo = [] { ::Seleccionar_todo(); };
    s.Sel_elimina = [](int p, int l, int t, int r, int) {
        // Local copies, so whatever Sel_elimina writes into its arguments is not passed back to
        // the caller of the hook.
        std::int32_t P = p, L = l, T = t, R = r;
        bool redibuja = false;
        ::Sel_elimina(P, L, T, R, redibuja);
    };
    s.Seleccion_Dibuja = [](gdi::Superficie* caja) { ::Seleccion_Dibuja(caja); };
    s.MOSTRAR_PROPIEDADES = [] { ::MOSTRAR_PROPIEDADES(); };
    s.Sel_Menu_Elige = [](const std::string& n) { return Menu_Seleccion_Elige(n); };
    // The window outline goes with the window state.
    auto& v = servicio_vista();
    // Set only if nobody has filled it yet, so an earlier handler is kept.
    if (!v.Oculta_Seleccion)
        v.Oculta_Seleccion = [] {
            vlm::ordenes::interaccion().Ventana_Pendiente = false;
            if (auto& f = servicio_vista().Ventana_Oculta) f();
        };
    // Records the counts together with the present generation, so that MOSTRAR_PROPIEDADES takes
    // this selection as already shown.
    servicio_ventana().Sel_Cuentas_Mostradas = [](std::int32_t n, std::int32_t l, std::int32_t t) {
        auto& m = Cuentas_Mostradas();
        m.Puntos = n, m.Polilineas = l, m.Textos = t;
        m.Generacion = Generacion_Seleccion();
    };
    auto& pn = panel();
    // The lambdas keep the bare pointer, so the panel must outlive these hooks. Without a panel
    // the callbacks are emptied, which drops any left from an earlier installation.
    if (p) {
        p->Seleccion = [] {
            const auto& d = Dibujo_Actual;
            return Cuentas_Seleccion{d.Sel_Pun.n, d.Sel_Pol.n, d.Sel_Tex.n};
        };
        pn.Mostrar = [p] { p->Mostrar(); };
        pn.Limpia = [p] { p->Limpia(); };
    } else {
        pn = {};
    }
    ordenes_captura_girada();
}

}  // namespace vlm::seleccion
