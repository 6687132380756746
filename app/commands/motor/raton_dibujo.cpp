/*
 * Turns presses, moves and releases over the drawing area into selection, zoom, pan, orbit and
 * command steps, and builds the area's context menu. A press arms a drag or a selection, a move
 * finds the adjusted world point and drives the previews, and a release settles the click point
 * and looks up the step under the running command's name. The handlers share interaccion(),
 * Estado_Orden and Dibujo_Actual, and reach the window through fachada() hooks that are tested for
 * being set before they are called. Modes are tested in turn and return early, so the order of the
 * tests decides which mode takes an event.
 */
#include "app/commands/motor/raton_dibujo.h"

#include <cmath>
#include <functional>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/menus/etiqueta_rica.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/construccion/previas.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/transformadas.h"
#include "app/services/anula.h"
#include "app/services/entrada.h"
#include "app/services/proceso.h"
#include "app/core/model/seleccion.h"
#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {
namespace {

// Written to Raton_Ultimo_X and Raton_Ultimo_Y on a release, so that the next draw_MouseMove finds
// a different position and counts as a movement.
constexpr float kMovido = -1000.07f;
constexpr double kPi = 3.141592654;

void llama(const std::function<void()>& f) {
    if (f) f();
}

// Lets draw_MouseUp through while Orden_En_Curso() holds, which otherwise makes it return at once.
bool programa = false;  // a release made by the program is running
bool scroll_marcado = false;

bool dos_puntos() { return Estado_Orden.Dos_Puntos_En_Curso; }
T_Pto_Cerno& pto_cerca() { return Estado_Orden.Pto_Cerno; }
// Point numbers start at 1, so both 0 (none found) and -1 (no capture in this mode) fail here. The
// UBound tests also cover coordinate arrays shorter than nPtos; callers index Pt.X and Pt.Y right
// after this check.
bool punto_valido(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    return n >= 1 && n <= p.nPtos && n <= p.X.UBound() && n <= p.Y.UBound();
}
// The polyline and the triangle found under the pointer belong to the
// drawing they were found in: after a change of drawing they are forgotten,
// so the area's menu never offers the other drawing's entities.
void cercanos_del_dibujo_actual() {
    auto& st = interaccion();
    if (st.Dibujo_Cercanos == Dibujos.a) return;
    st.Dibujo_Cercanos = Dibujos.a;
    // Polylines count from 1 and triangles from 0, hence the two different values for none.
    st.Pol_Cercana = 0;
    st.Tri_Cercano = -1;
}

// The pending window is flagged both in the interaction state and in the current drawing, and
// either flag counts. The setter has to write both, or a finished window would still read as open.
bool ventana_sel() { return interaccion().Ventana_Pendiente || Dibujo_Actual.Ventana_Sel; }
void ventana_sel_pon(bool v) {
    interaccion().Ventana_Pendiente = v;
    Dibujo_Actual.Ventana_Sel = v;
}

// The plain two-point pair until the two-point input module installs its own.
int dos_puntos_inicia(double x, double y) {
    // Returns 0 when the point opened a pair and -1 when it closed one; draw_MouseUp chooses
    // between the first-point and second-point steps by that value. Without a hook, `ON` tells
    // which of the two clicks this is.
    auto& f = fachada();
    if (f.Dos_puntos_inicia) return f.Dos_puntos_inicia(x, y);
    auto& d = interaccion().Dos_Puntos;
    const std::int32_t n = pto_cerca().Num > 0 ? pto_cerca().Num : 0;
    if (d.ON != VTrue) {
        d.X1 = d.aX = x;
        d.Y1 = d.aY = y;
        d.P1 = n;
        d.ON = VTrue;
        d.Rd = VTrue;
        return 0;
    }
    d.X2 = x;
    d.Y2 = y;
    d.p2 = n;
    d.ON = VFalse;
    return -1;
}

// A layer number out of range gives an empty name, so a caption then shows "<>" instead of
// failing.
std::string nombre_capa(std::int32_t c) {
    const auto& cp = Dibujo_Actual.Cp;
    if (c < 0 || c > cp.Capas.UBound()) return {};
    return cp.Capas[c].Nombre;
}

// Filled on first use and kept for the whole run, in display order. A caption or flag set by one
// build survives into the next unless it is set again.
Menu_Modelo& modelo() {
    static Menu_Modelo m;
    if (m.empty()) {
        auto e = [](const char* n, const char* c, bool sep = false) {
            Entrada_Menu x;
            x.nombre = n;
            x.caption = c;
            x.separador = sep;
            return x;
        };
        m = {e("mn_repetir_orden", "Repetir última orden <Intro>"),
             e("mnn1", "", true),
             e("mn_Raton1_Cancelar", "Cancelar "),
             e("mn_selecionar_todo3", "Seleccionar todo"),
             e("mn_Raton1_Pol", "Propiedades Pol"),
             e("mn_Capa_desact", ""),
             e("mn_Capa_act", ""),
             e("mn_Capa_pol_ac", ""),
             e("mn_Raton1_Pro", "", true),
             e("Rat1_Editar_pto_numero", ""),
             e("mn_Sel_elimina_pun", "Elimina puntos seleccionados"),
             e("mn_Sel_elimina", "Eliminar selección"),
             e("mn_Capa_todo", ""),
             e("mn_sel_edita_puntos", "Editar Puntos Seleccionados "),
             e("mn_copia_sel", "Copiar"),
             e("mn_copia_y_Pega_sel", "Copiar y Pegar selección en un Dibujo nuevo"),
             e("mn_pegar_sel", "Pegar con Cooodenadas Originales "),
             e("mn_pegar_sel_nueco", "Pegar con Cooodenadas Originales creando un dibujo nuevo"),
             e("mn_s1", "", true),
             e("mn_sel_Mover", "Mover seleccion"),
             e("mn_Sel_elimina_pol", "Elimina Pol. seleccionados"),
             e("mn_Sel_elimina_tex", "Elimina textos seleccionados"),
             e("mn_Sel_elimina_tri", "Elimina triángulos seleccionados"),
             e("mn_Raton1_Cercano", "Cercano"),
             e("mn_Raton1_Zoom_desplaza", "Zoom Desplaza"),
             e("mn_Raton1_Scrool", "Scroll automático")};
    }
    return m;
}
Entrada_Menu& entrada(const std::string& n) {
    for (auto& e : modelo())
        if (e.nombre == n) return e;
    // An unknown name gets this shared dummy, so a write through the reference never reaches the
    // menu.
    static Entrada_Menu nula;
    return nula;
}

void menu_raton() {
    auto& f = fachada();
    // Automatic scrolling is stopped while the menu is open. It is resumed below according to the
    // mark as it stands after the choice, because the chosen entry may have changed it.
    if (f.Auto_Scroll_Pon) f.Auto_Scroll_Pon(false);
    const Menu_Modelo m = Menu_Raton_Construye();
    std::string elegida;
    if (f.Menu_Muestra) elegida = f.Menu_Muestra(m);
    if (!elegida.empty()) Menu_Raton_Elige(elegida);
    if (Menu_Scroll_Marcado() && f.Auto_Scroll_Pon) f.Auto_Scroll_Pon(true);
}

}  // namespace

// The step must not be zero, and both callers replace a step that is not positive with 5
// beforehand. With a step of 5, 12.4 gives 2.48, rounded to 2, so 10; 12.6 gives 2.52, rounded to
// 3, so 15.
double Forzar_Reja(double v, double paso) {
    // The nearest grid node: the cursor shows where the click lands, not a
    // node up to one step down and to the left.
    return std::round(v / paso) * paso;
}

bool Menu_Scroll_Marcado() { return scroll_marcado; }
void Menu_Scroll_Marca(bool m) {
    scroll_marcado = m;
    entrada("mn_Raton1_Scrool").checked = m;
}

// Updates the shared model in place and returns a copy of it. The separators mnn1 and
// mn_Raton1_Pro start hidden, and the blocks below show them again when they have entries to set
// apart.
Menu_Modelo Menu_Raton_Construye() {
    cercanos_del_dibujo_actual();
    auto& st = interaccion();
    auto& d = Dibujo_Actual;
    auto& f = fachada();
    auto muestra = [](const char* n, bool v) { entrada(n).visible = v; };
    entrada("mnn1").visible = false;
    entrada("mn_Raton1_Pro").visible = false;
    // Repeat.
    if (!st.Orden_Ultima.empty()) {
        entrada("mn_repetir_orden").caption =
            "Repetir: " + Etiqueta_Nombre(st.Orden_Ultima) + "      <BARRA ESPACIADORA>";
        muestra("mn_repetir_orden", true);
        muestra("mnn1", true);
    } else {
        muestra("mn_repetir_orden", false);
    }
    // Triangle layer.
    auto capa_tri = [&]() -> std::int32_t {
        // Gives 0 both for a triangle with no layer and for a number outside the layer array.
        const std::int32_t t = st.Tri_Cercano;
        return t >= 0 && t <= d.Capa_Tri.UBound() ? d.Capa_Tri[t] : 0;
    };
    // This can write false, so it has to run before the polyline and point blocks, which only ever
    // turn the separator on.
    if (st.Tri_Cercano >= 0) muestra("mn_Raton1_Pro", capa_tri() > 0);
    // Polyline entries.
    const std::int32_t p = st.Pol_Cercana;
    // The remembered number is checked against the count and the array, since the polyline may no
    // longer exist; a number out of range is treated as no polyline at all.
    if (p >= 1 && p <= d.Cn.NoPoli && p <= d.Cn.Cn.UBound()) {
        const std::int32_t capa = d.Cn.Cn[p].Capa;
        entrada("mn_Raton1_Pol").caption = "Propiedades de la Polilinea nº" + std::to_string(p);
        muestra("mn_Raton1_Pol", true);
        entrada("mn_Capa_desact").caption = "Desactivar la capa <" + nombre_capa(capa) + "> de la polilínea";
        muestra("mn_Capa_desact", true);
        // When the polyline is already on the current layer, activating that layer or moving the
        // polyline to it would change nothing, so both entries are hidden.
        if (capa == d.Capa_Actual) {
            muestra("mn_Capa_act", false);
            muestra("mn_Capa_pol_ac", false);
        } else {
            entrada("mn_Capa_act").caption = "Activar la capa <" + nombre_capa(capa) + "> como capa principal";
            entrada("mn_Capa_pol_ac").caption =
                "Pasar Pol a la capa activa <" + nombre_capa(d.Capa_Actual) + ">";
            muestra("mn_Capa_act", true);
            muestra("mn_Capa_pol_ac", true);
        }
        muestra("mn_Raton1_Pro", true);
    } else {
        muestra("mn_Raton1_Pol", false);
        muestra("mn_Capa_pol_ac", false);
        if (st.Tri_Cercano >= 0 && capa_tri() == 0) {
            muestra("mn_Capa_desact", false);
            muestra("mn_Capa_act", false);
        }
    }
    // Point entry.
    const std::int32_t n = pto_cerca().Num;
    auto& ep = entrada("Rat1_Editar_pto_numero");
    if (st.Snap_Punto && n > 0) {
        const std::int32_t capa = n <= d.Pt.CapaP.UBound() ? d.Pt.CapaP[n] : 0;
        ep.caption = "Propiedades del Punto nº" + std::to_string(n) + " <" + nombre_capa(capa) + ">";
        ep.enabled = ep.visible = true;
        muestra("mn_Raton1_Pro", true);
    } else {
        ep.enabled = ep.visible = false;
    }
    // Selection entries.
    const std::int32_t P = d.Sel_Pun.n, L = d.Sel_Pol.n, T = d.Sel_Tex.n, R = d.Sel_Tri.n;
    // Triangles are left out on purpose of this flag's uses: with only triangles selected, copying
    // is enabled and their own delete entry shows, but moving, deleting everything and changing
    // layer stay hidden.
    const bool alguna = P > 0 || L > 0 || T > 0;
    auto& pun = entrada("mn_Sel_elimina_pun");
    pun.visible = P >= 1;
    pun.caption = "Elimina puntos seleccionados:" + (pun.visible ? std::to_string(P) : std::string());
    auto& todo = entrada("mn_Sel_elimina");
    todo.visible = alguna;
    // The total leaves triangles out: 3 points, 2 polylines and 1 text give 6, however many
    // triangles are selected.
    todo.caption = alguna ? "Elimina toda la selección:" + std::to_string(P + L + T) : "Elimina selección:";
    if (alguna) muestra("mnn1", true);
    auto& ct = entrada("mn_Capa_todo");
    ct.visible = alguna;
    if (alguna) {
        // Building the menu has a side effect here: with a selection and current layer 0, layer 1
        // becomes the current one and the hook is told, so the caption below names layer 1 as the
        // target.
        if (d.Capa_Actual == 0) {
            d.Capa_Actual = 1;
            if (f.Capa_Actual_Pon_Si_Cero) f.Capa_Actual_Pon_Si_Cero(1);
        }
        ct.caption = "Pasar selección a la capa actual <" + nombre_capa(d.Capa_Actual) + ">";
    }
    muestra("mn_sel_edita_puntos", P > 0 || L > 0);
    const bool copia = alguna || R > 0;
    entrada("mn_copia_sel").enabled = copia;
    entrada("mn_copia_y_Pega_sel").enabled = copia;
    const bool pega = st.Sel_Copiada || Sel_en_Disco_Hay();
    entrada("mn_pegar_sel").enabled = pega;
    entrada("mn_pegar_sel_nueco").enabled = pega;
    // Never shown: the copy-and-paste entry reaches its paste into a new drawing.
    entrada("mn_pegar_sel_nueco").visible = false;
    auto& mv = entrada("mn_sel_Mover");
    mv.visible = alguna;
    muestra("mn_s1", alguna);
    if (alguna) {
        // Only the kinds present are listed: 3 points and 1 text give "3 pun 1 tex " after the
        // heading.
        std::string c = "Mover selección:  ";
        if (P > 0) c += std::to_string(P) + " pun ";
        if (L > 0) c += std::to_string(L) + " pol ";
        if (T > 0) c += std::to_string(T) + " tex ";
        mv.caption = c;
    } else {
        mv.caption = "Mover selección:";
    }
    auto& pol = entrada("mn_Sel_elimina_pol");
    pol.visible = L >= 1;
    pol.caption = "Elimina polilineas seleccionadas:" + (pol.visible ? std::to_string(L) : std::string());
    auto& tex = entrada("mn_Sel_elimina_tex");
    tex.visible = T >= 1;
    tex.caption = "Elimina textos seleccionados:" + std::to_string(T);
    auto& tri = entrada("mn_Sel_elimina_tri");
    tri.visible = R >= 1;
    tri.caption = "Elimina triángulos seleccionados:" + std::to_string(R);
    entrada("mn_Raton1_Cercano").checked = st.Cercano_Menu;
    entrada("mn_Raton1_Scrool").checked = scroll_marcado;
    return modelo();
}

// Makes a plain left click at a pixel position without a press before it. The coordinates are
// copies, so the adjusted pixel that draw_MouseUp writes back does not reach the caller.
void Clic_Programa(float x, float y) {
    const bool antes = programa;
    programa = true;
    // Puts back the earlier value, not false: when a step run by one programmed click makes
    // another, the outer click is still marked after the inner one returns. The destructor does it
    // on an exception too.
    struct Repon {
        bool antes;
        ~Repon() { programa = antes; }
    } repon{antes};
    std::int16_t b = 1, s = 0;
    draw_MouseUp(b, s, x, y);
}

}  // namespace vlm::ordenes

using namespace vlm::ordenes;

// The arguments are rewritten for the caller: X and Y may become the pixel of the adjusted point,
// and Button 10 (typed coordinates) becomes 1.
void draw_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
    auto& st = interaccion();
    auto& f = fachada();
    auto& d = Dibujo_Actual;
    try {
        if (st.Dibujando || (Orden_En_Curso() && !programa)) return;
        llama(f.Informacion_Oculta);
        // A copy, so that this release keeps the name it began with even if something called below
        // changes Orden_Actual.
        const std::string o = st.Orden_Actual;
        // Orbit release.
        if (Button == 1 && Vista_3D.Activa && Estado_Orden.Orbita && st.Orbita_Arrastre && Shift == 0 &&
            !Estado_Orden.Zoom_Ventana) {
            st.Orbita_Arrastre = false;
            // After a drag that moved, or when Tiempo_Dibujo reaches 0.5, the release ends here
            // with a full redraw. Otherwise the view is redrawn and the release carries on below
            // as an ordinary click.
            if (st.Tiempo_Dibujo >= 0.5 || st.Redibujo_3D_Pendiente) {
                st.Redibujo_3D_Pendiente = false;
                llama(f.En3d_Pon);
                llama(f.Dibuja3D);
                return;
            }
            llama(f.Dibuja3D);
            if (f.Lupa_Visible) f.Lupa_Visible(false);
        }
        // Grip move of a marked selected point.
        if ((o.empty() || o == "MoverPunto") && Button == 1 && (st.Vertice_Sel_Cercano > 0 || st.Pto_Sel_Cercano > 0) &&
            !dos_puntos() && !Vista_3D.Activa && f.Cercano_Seleccionado && f.Cercano_Seleccionado()) {
            llama(f.Pto_cercano_Mover);
            return;
        }
        // The end of a selection's point move, any button.
        if (o == "seleccion_mover_Pto") {
            st.Pol_Resaltada = 0;
            if (f.Dos_puntos_Goma && punto_valido(st.Pto_Mover))
                f.Dos_puntos_Goma(st.Dos_Puntos.X1, st.Dos_Puntos.Y1, d.Pt.X[st.Pto_Mover],
                                  d.Pt.Y[st.Pto_Mover] + 0.001, -1);
            Orden_Anula(-1);
            llama(f.Dibuja_Entidades);
            llama(f.Sel_Marcas);
            // After Orden_Anula these two commands are run again, while any other last command is
            // ended and its message cleared.
            if (st.Orden_Ultima == "3024" || st.Orden_Ultima == "9256") {
                Orden_Ejecuta(st.Orden_Ultima);
            } else {
                Orden_Termina();
                Informa_Borra();
            }
            return;
        }
        // The click point.
        double X0 = 0, Y0 = 0;
        if (Estado_Orden.Etapa_Tecleo >= 2) {
            // Reset before the boxes are read, so after a refused entry the next release is taken
            // from the pointer again.
            Estado_Orden.Etapa_Tecleo = 0;
            // Each box read whole: a typed "5 5" or "1,5,2" is refused and
            // named, never placed at its leading number.
            const std::string ta = f.Caja_Angulo ? f.Caja_Angulo() : std::string();
            const std::string td = f.Caja_Distancia ? f.Caja_Distancia() : std::string();
            const auto a = vlm::Numero_Escrito(ta), dd = vlm::Numero_Escrito(td);
            if (!a || !dd) {
                const std::string m = !dd ? "La distancia < " + td + " > no es un número."
                                          : "El ángulo < " + ta + " > no es un número.";
                vlm::platform::dialogos().MsgBox(m, vlm::platform::msg::Exclamation, "Velmora");
                return;
            }
            const double A = *a, D = *dd;
            auto& p = st.Dos_Puntos;
            // Angles are in gons, 400 to the circle, and the typed one is measured from the +X
            // axis towards the side where the second point lies. With Y2 above Y1, 50 gives 450,
            // the same as 50, up and to the right; otherwise 50 gives 150, down and to the right.
            // An angle of 0 points along +X either way.
            const double az = p.Y2 > p.Y1 ? 500 - A : A + 100;
            p.X2 = p.X1 + D * std::sin(az * kPi / 200);
            p.Y2 = p.Y1 + D * std::cos(az * kPi / 200);
            X0 = p.X2;
            Y0 = p.Y2;
        } else {
            X0 = Pantalla_a_X(X);
            Y0 = Pantalla_a_Y(Y);
            st.Raton_Ultimo_X = st.Raton_Ultimo_Y = kMovido;
            // While that marker is visible the raw pointer position stands: capture, grid and
            // ortho are skipped, and X and Y stay as they came.
            if (!(f.Marca_Pol_Visible && f.Marca_Pol_Visible())) {
                // When this search is skipped, `Num` keeps what the last draw_MouseMove left in
                // it, and the two-point route below still reads that value.
                if (st.Snap_Punto && d.Pt.nPtos > 0 && d.Pun.DibujaPtos == 1 && st.Pol_Cercana > 0) {
                    pto_cerca().Num = f.Pto_Cercano ? f.Pto_Cercano(X0, Y0) : 0;
                    if (punto_valido(pto_cerca().Num)) {
                        X0 = d.Pt.X[pto_cerca().Num];
                        Y0 = d.Pt.Y[pto_cerca().Num];
                    }
                }
                // The grid acts on the captured point too: with a step of 5, a point at 12.3 moves
                // to 10. The two-point route takes the exact coordinates again later.
                if (st.Modo_Forzar) {
                    // Written as a negated comparison so that NaN is replaced as well as zero and
                    // negative steps.
                    if (!(st.Paso_Forzar > 0)) st.Paso_Forzar = 5;
                    X0 = Forzar_Reja(X0, st.Paso_Forzar);
                    Y0 = Forzar_Reja(Y0, st.Paso_Forzar);
                }
                if (st.Modo_Orto && st.Dos_Puntos.ON == VTrue) {
                    // The larger distance from the first point, measured at the raw pointer, picks
                    // the axis. From (100, 50) with the pointer at (130, 58), 8 is less than 30,
                    // so Y0 becomes 50 and the segment is horizontal. Equal distances give a
                    // vertical one.
                    const double dX = std::fabs(Pantalla_a_X(X) - st.Dos_Puntos.X1);
                    const double dY = std::fabs(Pantalla_a_Y(Y) - st.Dos_Puntos.Y1);
                    if (dY < dX) Y0 = st.Dos_Puntos.Y1;
                    else X0 = st.Dos_Puntos.X1;
                }
                X = static_cast<float>(vlm::Pantalla_X(X0));
                Y = static_cast<float>(vlm::Pantalla_Y(Y0));
            }
        }
        // Typed coordinates.
        if (Button == 10) {
            // The typed point replaces whatever was worked out above and then acts as a left
            // click. X, Y and the Xp, Yp derived from them still come from the pointer.
            X0 = st.Punto_Tecleado_X;
            Y0 = st.Punto_Tecleado_Y;
            Button = 1;
        }
        // Buttons.
        if (Button == 2) {
            // The right button has three uses, in this order: it ends a free selection and repeats
            // a command, it opens the menu when no zoom mode is on, or it leaves the zoom mode and
            // puts its saved pointer back.
            if (st.Seleccion_Libre) {
                st.Seleccion_Libre = false;
                Orden_Ejecuta(Orden_A_Repetir());
            } else if (Estado_Orden.Zoom_Modo < 1) {
                menu_raton();
            } else {
                if (f.Puntero_Area) f.Puntero_Area(Estado_Orden.Zoom_Cursor);
                Estado_Orden.Zoom_Modo = 0;
            }
            return;
        }
        if (Button == 4) {
            if (Estado_Orden.Desplaza.ON) {
                llama(f.DRAW_DESPLAZA);
                Estado_Orden.Desplaza.ON = VFalse;
            }
            return;
        }
        if (Button != 1) return;
        // The release that ends a pan must return here, or it would also count as a click for the
        // running command.
        if (Estado_Orden.Desplaza.ON) {
            llama(f.DRAW_DESPLAZA);
            Estado_Orden.Desplaza.ON = VFalse;
            return;
        }
        if (Estado_Orden.Zoom_Modo > 0) {
            // Zoom_Modo is not cleared here; leaving the mode is done by the right button branch
            // above.
            if (f.Zoom_por) f.Zoom_por(X, Y, Estado_Orden.Zoom_Modo);
            return;
        }
        if (Estado_Orden.Zoom_Ventana) {
            if (f.Zoom_Ventana_Clic) f.Zoom_Ventana_Clic(X, Y);
            return;
        }
        Clic c;
        c.X0 = X0;
        c.Y0 = Y0;
        c.X = X;
        c.Y = Y;
        c.Button = Button;
        c.Shift = Shift;
        c.Xp = Pantalla_a_X(X);
        c.Yp = Pantalla_a_Y(Y);
        // Two-point route.
        if (dos_puntos()) {
            // A captured point comes first and is read again, because grid or ortho may have moved
            // X0 and Y0 off it. Typed coordinates count only when nothing is captured, and their
            // flag is cleared so that they serve one click.
            if (st.Snap_Punto && punto_valido(pto_cerca().Num)) {
                c.X0 = d.Pt.X[pto_cerca().Num];
                c.Y0 = d.Pt.Y[pto_cerca().Num];
            } else if (st.Entrada_Tecleada) {
                c.X0 = st.Punto_Tecleado_X;
                c.Y0 = st.Punto_Tecleado_Y;
                st.Dos_Puntos.X2 = c.X0;
                st.Dos_Puntos.Y2 = c.Y0;
                st.Entrada_Tecleada = false;
            }
            if (Vista_3D.Activa && pto_cerca().Num < 0) {
                vlm::platform::dialogos().MsgBox(
                    "Debes capturar puntos exitentes,\nEn esta versión no puedes crear puntos em 3D.",
                    vlm::platform::msg::Information, "Crear Polilínea");
                return;
            }
            // Anything but -1 means the pair is still open. The step's result is ignored, so a
            // command without a first-point row simply waits for its second point.
            if (dos_puntos_inicia(c.X0, c.Y0) != -1) {
                Ejecuta_Paso(Ruta::Primer_Punto, o, c);
                return;
            }
            // A step that takes the pair also ends the handling. Cadena_Fin is reached only when
            // no row matched, or in point creation with no command, where the row of the empty
            // name runs first.
            if (!o.empty() && Ejecuta_Paso(Ruta::Dos_Puntos, o, c)) return;
            if (o.empty() && st.Crear_Puntos) Ejecuta_Paso(Ruta::Dos_Puntos, "", c);
            Cadena_Fin();
            return;
        }
        // Point creation.
        if (st.Crear_Puntos) {
            Estado_Orden.Dos_Puntos_En_Curso = false;
            if (f.Puntos_crear) f.Puntos_crear(c.X0, c.Y0, -1);
            return;
        }
        // One-click route.
        Ejecuta_Paso(Ruta::Un_Clic, o, c);
    } catch (...) {
        // Errors thrown by hooks and steps end up here, reported with the command current at that
        // moment, which can differ from the one the release began with.
        vlm::detail::informa_seguro(vlm::informe_errores, "Draw_MouseUp " + st.Orden_Actual + " - Error nº ",
                                    std::current_exception());
    }
}

// A press runs no command step; that waits for draw_MouseUp. It arms an orbit or a pan, selects
// the highlighted polyline, or opens and closes a selection window.
void draw_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
    auto& st = interaccion();
    auto& f = fachada();
    try {
        if (st.Dibujando || Orden_En_Curso()) return;
        llama(f.Informacion_Oculta);
        if (Button == 1 && Vista_3D.Activa && Estado_Orden.Orbita && Shift == 0 && !Estado_Orden.Zoom_Ventana) {
            st.Orbita_Arrastre = true;
            if (f.Orbita_Inicia) f.Orbita_Inicia(X, Y);
            llama(f.Indicador_3D_Coloca);
            return;
        }
        st.Raton_Ultimo_X = st.Raton_Ultimo_Y = -1000.07f;
        if (st.Capas_Pendiente) {
            // The flag is cleared only after the hook returns, so an update that throws stays
            // pending for the next press or move.
            llama(f.Capas_Actualiza);
            st.Capas_Pendiente = false;
        }
        if (st.Orden_Actual == "seleccion_mover_Pto") st.Pol_Resaltada = 0;
        auto& dz = Estado_Orden.Desplaza;
        if ((Button == 1 && Shift == 2) || dz.Zoom || Button == 4) {
            dz.X1 = Raton_Pos_X();
            dz.Y1 = Raton_Pos_Y();
            dz.ON = VTrue;
            // The pointer in use has to be read before Puntero_Agarre replaces it.
            dz.cur = f.Puntero_Actual ? f.Puntero_Actual() : 0;
            llama(f.Pan_Arranca);
            llama(f.Puntero_Agarre);
            return;
        }
        // Zoom clicks are settled on release; without this return the press would go on to select
        // a polyline or open a selection window.
        if (Estado_Orden.Zoom_Modo > 0 || Estado_Orden.Zoom_Ventana) return;
        // On a selected vertex or point the press is left alone, because the release may start a
        // grip move. Elsewhere the polyline under the pointer is recorded, or 0 to clear the
        // earlier one, and only 0 lets the press go on towards a selection window.
        if (Button == 1 && st.Vertice_Sel_Cercano == 0 && st.Pto_Sel_Cercano == 0) {
            const std::int32_t P = st.Pol_Resaltada > 0 ? st.Pol_Resaltada : 0;
            st.Pol_Pulsada = P;
            st.Pol_Señalada = P;
            if (f.Polilinea_Señala) f.Polilinea_Señala(P, 3, 0);
            st.Cercano_Menu = false;
            if (f.Pista_Visible) f.Pista_Visible(false);
            if (P > 0) {
                if (st.Orden_Actual.empty() && f.Sel_Pol_Añade) f.Sel_Pol_Añade(P);
                if (st.Orden_Actual.empty()) llama(f.Dibuja_Entidades);
                return;
            }
        }
        if (Button != 1 || st.Crear_Puntos) return;
        // A command's click never starts or ends a window selection.
        if (!st.Orden_Actual.empty() || dos_puntos()) return;
        // The window takes two presses, not a drag. The first stores both corners at the same
        // place, draw_MouseMove stretches the second, and the next press applies the window with
        // the corner the last move left.
        if (ventana_sel()) {
            ventana_sel_pon(false);
            llama(f.Ventana_Oculta);
            if (f.Sel_Ventana) f.Sel_Ventana("");
        } else {
            st.Ventana_X1 = st.Ventana_X2 = Pantalla_a_X(X);
            st.Ventana_Y1 = st.Ventana_Y2 = Pantalla_a_Y(Y);
            ventana_sel_pon(true);
        }
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "draw_MouseDown en  - Error nº ", std::current_exception());
    }
}

// Button has two values beyond the real ones: -1 repeats the move at the last position and 10
// counts as 1.
void draw_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) {
    auto& st = interaccion();
    auto& f = fachada();
    auto& d = Dibujo_Actual;
    try {
        cercanos_del_dibujo_actual();
        if (Vista_3D.Activa && f.Menu_Bloquear) f.Menu_Bloquear(false);
        if (st.Dibujando || En_Proceso != 0 || Orden_En_Curso()) return;
        if (Marcas_Limpieza.empty()) Marcas_Limpieza = "00000000";
        // A failure to set the focus is swallowed here so that the rest of the move still runs.
        try {
            if (f.Caja_Visible && f.Caja_Visible()) llama(f.Caja_Foco);
            else llama(f.Foco_Area);
        } catch (...) {
        }
        if (!st.Snap_Punto) llama(f.Informacion_Oculta);
        st.Info_Visible = false;
        st.Redibujo_3D_Pendiente = false;
        if (Button == 0 && Vista_3D.Activa && f.Lupa_Visible) f.Lupa_Visible(false);
        // Orbit drag.
        if (Button == 1 && Vista_3D.Activa && Estado_Orden.Orbita && st.Orbita_Arrastre && Shift == 0 &&
            !Estado_Orden.Zoom_Ventana) {
            if (X != st.Orbita_Ultimo_X || Y != st.Orbita_Ultimo_Y) {
                st.Redibujo_3D_Pendiente = true;
                if (f.Orbita_Mueve) f.Orbita_Mueve(X, Y);
                if (f.Lupa_Visible) f.Lupa_Visible(true);
            }
            st.Orbita_Ultimo_X = X;
            st.Orbita_Ultimo_Y = Y;
            return;
        }
        // Recorded outside a drag as well, so a drag that starts on this same pixel does not count
        // as movement until the pointer leaves it.
        st.Orbita_Ultimo_X = X;
        st.Orbita_Ultimo_Y = Y;
        st.Raton_En_Menu = false;
        if (Estado_Orden.Buscando_Cercano) {
            llama(f.Informacion_Oculta);
            // A move that arrives while a nearest-point search is running asks it to stop, and the
            // capture below does not start a second one until Buscando_Cercano is cleared.
            Estado_Orden.Parar_Busqueda = 1;
        }
        if (Button == -1) {
            X = st.Raton_Ultimo_X;
            Y = st.Raton_Ultimo_Y;
            // Makes the repeated move count as movement: with a last X of 200, X becomes 200 and
            // the stored value 201, so `movido` is true. The stored value returns to 200 further
            // down.
            st.Raton_Ultimo_X += 1;
        }
        if (Button == 10) Button = 1;
        if (st.Contador_Dibujos > 4 && st.Contador_Dibujos < 19 && Carga_Terminada == -1) {
            if (f.Lateral_Actualiza) f.Lateral_Actualiza("");
            if (R_Lee_un_dato_en_Win("", "Opciones", "Mostrar sugerencias al iniciar", std::string_view("1")) != "1")
                llama(f.Sugerencia);
            // Moves the counter out of the 5 to 18 range tested above, so this block does not run
            // again on every move.
            st.Contador_Dibujos = 20;
        }
        st.Tri_Cercano = -1;
        if (st.Capas_Pendiente) {
            llama(f.Capas_Actualiza);
            st.Capas_Pendiente = false;
        }
        const bool movido = X != st.Raton_Ultimo_X || Y != st.Raton_Ultimo_Y;
        // `Num` is still the previous move's capture here, as the new search comes later. The
        // information stays up only while that point is the one it describes.
        if ((movido || Button != 0) && (pto_cerca().Num != st.Info_Punto || pto_cerca().Num < 1)) {
            llama(f.Informacion_Oculta);
            st.Info_Visible = false;
            st.Info_Punto = -2;
        }
        st.Raton_Ultimo_X = X;
        st.Raton_Ultimo_Y = Y;
        st.Puntero_X = X;
        st.Puntero_Y = Y;
        double WX = Pantalla_a_X(X), WY = Pantalla_a_Y(Y);
        float PX = X, PY = Y;
        st.Etiqueta_Caption = vlm::Trim(st.Etiqueta_Caption);
        // Pan drag.
        if (Estado_Orden.Desplaza.ON && (Button == 1 || Button == 4)) {
            llama(f.Pan_Mueve);
            return;
        }
        // Window rectangle.
        if (st.Orden_Actual.empty() && ventana_sel() && !dos_puntos()) {
            st.Ventana_X2 = WX;
            st.Ventana_Y2 = WY;
            if (f.Ventana_Dibuja) f.Ventana_Dibuja(st.Ventana_X1, st.Ventana_Y1, st.Ventana_X2, st.Ventana_Y2);
            return;
        }
        // Snap, grid and ortho.
        const bool marca_pol = f.Marca_Pol_Visible && f.Marca_Pol_Visible();
        if (!marca_pol && Estado_Orden.Etapa_Tecleo < 2 && !st.Modo_Texto) {
            // 0 means that no point was found, while -1, set in the other branch, means that this
            // mode does not capture points. The release tells them apart by testing for a negative
            // number in 3D.
            pto_cerca().Num = 0;
            if (d.Pun.DibujaPtos != 1 && d.Sel_Pun.n < 1) {
                llama(f.Cercano_Oculta);
            } else if (st.Snap_Punto && d.Pt.nPtos > 1) {
                if (!Estado_Orden.Buscando_Cercano) {
                    Estado_Orden.Parar_Busqueda = 0;
                    pto_cerca().Num = f.Pto_Cercano ? f.Pto_Cercano(WX, WY) : 0;
                }
                if (punto_valido(pto_cerca().Num)) {
                    WX = d.Pt.X[pto_cerca().Num];
                    WY = d.Pt.Y[pto_cerca().Num];
                } else {
                    llama(f.Cercano_Oculta);
                }
            }
            // Capture, grid and ortho each work on the result of the one before, so with ortho on
            // a captured point may keep only one of its coordinates.
            if (st.Modo_Forzar) {
                if (!(st.Paso_Forzar > 0)) st.Paso_Forzar = 5;
                WX = Forzar_Reja(WX, st.Paso_Forzar);
                WY = Forzar_Reja(WY, st.Paso_Forzar);
            }
            if (st.Modo_Orto && st.Dos_Puntos.ON == VTrue) {
                const double dX = std::fabs(WX - st.Dos_Puntos.X1), dY = std::fabs(WY - st.Dos_Puntos.Y1);
                if (dY < dX) WY = st.Dos_Puntos.Y1;
                else WX = st.Dos_Puntos.X1;
            }
            PX = static_cast<float>(vlm::Pantalla_X(WX));
            PY = static_cast<float>(vlm::Pantalla_Y(WY));
        } else {
            pto_cerca().Num = -1;
            if (st.Modo_Texto && st.Snap_Punto && f.Texto_cercano) st.Tex_Cercano = f.Texto_cercano(WX, WY);
        }
        // Cross-hair.
        if (st.Modo_Texto) {
            if (f.Cruz_Oculta) f.Cruz_Oculta(true);
        } else if (marca_pol) {
            if (f.Cruz_Oculta) f.Cruz_Oculta(true);
        } else if (!st.Seleccion_Libre && f.Cursor_Ver) {
            // With grid forcing the cross-hair jumps from node to node at the adjusted pixel;
            // without it, it follows the raw pointer even when a point is captured.
            if (!st.Modo_Forzar && !Estado_Orden.Orbita && !st.Info_Visible) f.Cursor_Ver(X, Y);
            else if (!Estado_Orden.Orbita && !st.Info_Visible) f.Cursor_Ver(PX, PY);
        }
        if (f.Propiedades_Rapidas) f.Propiedades_Rapidas(WX, WY, pto_cerca().Num);
        Clic c;
        c.X0 = c.Xp = WX;
        c.Y0 = c.Yp = WY;
        c.X = X;
        c.Y = Y;
        c.Button = Button;
        c.Shift = Shift;
        // This command's preview returns early, so automatic scrolling, the zoom window, the
        // two-point input and Previa_Nombre do not run for it.
        if (st.Orden_Actual == "InsertaBloque") {
            Ejecuta_Paso(Ruta::Previa, st.Orden_Actual, c);
            return;
        }
        if (f.Auto_Scroll && f.Auto_Scroll()) llama(f.Auto_Scroll_Arranca);
        if (Estado_Orden.Zoom_Ventana) {
            if (f.Zoom_Esquina && f.Zoom_Esquina()) {
                if (f.Zoom_Ventana_Goma) f.Zoom_Ventana_Goma(X, Y);
                return;
            }
            if (f.Etiqueta) f.Etiqueta(2, "indica comienzo ventana...");
        }
        if (Estado_Orden.Zoom_Modo > 0) return;
        if (dos_puntos()) {
            auto& p = st.Dos_Puntos;
            if (p.ON == VTrue) {
                // As on release, a captured point comes before typed coordinates. Entrada_Tecleada
                // is left set here, since the click itself consumes it.
                if (punto_valido(pto_cerca().Num)) {
                    WX = d.Pt.X[pto_cerca().Num];
                    WY = d.Pt.Y[pto_cerca().Num];
                } else if (st.Entrada_Tecleada) {
                    WX = p.X2 = st.Punto_Tecleado_X;
                    WY = p.Y2 = st.Punto_Tecleado_Y;
                }
                if (f.Dos_puntos_Mueve) f.Dos_puntos_Mueve(WX, WY);
                if (X != static_cast<float>(st.Previa_Ultimo_X) || Y != static_cast<float>(st.Previa_Ultimo_Y)) {
                    c.X0 = c.Xp = WX;
                    c.Y0 = c.Yp = WY;
                    Previa_Orden(c);
                }
            }
            if (st.Ver_Datos_Pol == 0 && f.Dos_puntos_Goma) f.Dos_puntos_Goma(p.X1, p.Y1, p.X2, p.Y2, 0);
        }
        if (!st.Etiqueta_Caption.empty() && (WX != st.Ultimo_Mundo_X || WY != st.Ultimo_Mundo_Y) && f.Informa_Coloca)
            f.Informa_Coloca(X, Y);
        // Filled again because the two-point block may have replaced WX and WY since the click was
        // first built.
        c.X0 = c.Xp = WX;
        c.Y0 = c.Yp = WY;
        Previa_Nombre(c);
        // Stored after the label test above, which compares against the previous world point:
        // while the pointer moves within reach of one captured point, the label is not placed
        // again.
        st.Ultimo_Mundo_X = WX;
        st.Ultimo_Mundo_Y = WY;
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "draw_MouseMove en  - Error nº ", std::current_exception());
    }
}
