/*
 * Takes an interactive command from its start to its end over the shared interaction record and
 * the window's callbacks. Iniciar cancels what ran, prepares the hint, checks the required
 * entities, and only then stores the step name and sets the pick flags. The cancel has to come
 * first, because Anula_Interaccion clears those same fields. The step endings clear smaller parts
 * of the record, and Orden_A_Repetir gives back a command that had to wait for a selection.
 */
#include "app/commands/motor/inicio_orden.h"

#include <cctype>

#include "app/commands/motor/despacho.h"
#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/indicaciones.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/project/deshacer.h"
#include "app/services/anula.h"
#include "app/core/entities/polilineas.h"
#include "common/errores.h"
#include "common/texto.h"

namespace {

using vlm::ordenes::fachada;
using vlm::ordenes::interaccion;

std::string mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Drops any exception of one step, so that the steps after it still run.
template <class F>
void sin_error(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

void llama(const std::function<void()>& f) {
    if (f) f();
}

// The hint shown: labInforma, picImagen, Shape1 and the question pointer.
void pista_muestra() {
    auto& f = fachada();
    if (f.Pista_Visible) f.Pista_Visible(true);
    llama(f.Puntero_Ayuda);
}

// labInforma's caption emptied through the installed hint.
void caption_vacia() {
    // The hint is reached by swapping it out; it goes back before the caption call, so it stays
    // installed even if that call throws.
    vlm::ordenes::Pista p = vlm::ordenes::Pon_Pista({});
    vlm::ordenes::Pon_Pista(p);
    if (p.Caption) p.Caption("");
}

}  // namespace

void Iniciar(const std::string& filtro, const std::string& nombre, const std::string& pick, std::int16_t& cancelado,
             std::int16_t usa_seleccion, std::string primera, const std::string& segunda) {
    auto& st = interaccion();
    auto& f = fachada();
    const std::string F = mayusculas(filtro), K = mayusculas(pick);
    // Tells the error message how far the start got: 1 the cancel, 2 the number and hint, 3 the
    // check, 4 the pick mode.
    std::string paso = "1-" + pick;
    try {
        // Only -1 means yes; 1 counts as no.
        st.Usa_Seleccion = usa_seleccion == -1;
        const auto& d = Dibujo_Actual;
        // A usable selection skips the cancel: polylines for "POL", points or polylines for "PUN".
        // "TEX" cancels regardless, and other picks such as "SEL" or "BLQ" cancel nothing here.
        if (K == "POL") {
            if (!(st.Usa_Seleccion && d.Sel_Pol.n > 0)) Orden_Anula(-1);
        } else if (K == "PUN") {
            if (!(st.Usa_Seleccion && (d.Sel_Pun.n != 0 || d.Sel_Pol.n != 0))) Orden_Anula(-1);
        } else if (K == "TEX") {
            Orden_Anula(-1);
        }
        paso = "2  ";
        // The command number comes from the last dispatcher call.
        std::size_t usados = 0;
        // An empty or non-numeric code throws, and "12a" is refused because only two of its three
        // characters were used.
        const long numero = std::stol(st.Orden_Ultima, &usados);
        if (usados != st.Orden_Ultima.size()) throw vlm::VbError(13, "Type mismatch");
        // What labInforma shows once the prompts are resolved: the first
        // prompt, else the command's caption. It titles the check's message.
        std::string titulo;
        if (const T_Etiqueta* e = vlm::ordenes::Busca_Etiqueta(static_cast<std::int32_t>(numero)))
            titulo = vlm::Trim(e->Texto) + "    ";
        // Resolved before Etiqueta_Ico, which overwrites primera: with "1" and "2" it comes back
        // as the second point's prompt, the wrong title for the check.
        const std::string resuelta = vlm::ordenes::Indicacion_Primera(primera);
        const std::string p1 = resuelta.empty() ? primera : resuelta;
        if (!p1.empty()) titulo = vlm::Trim(p1) + "     ";
        Etiqueta_Ico(static_cast<std::int32_t>(numero), primera, segunda);
        st.Etiqueta_Caption = titulo;
        // Hidden during the check; pista_muestra shows it again once the command is accepted and
        // waits for a pick.
        if (f.Pista_Visible) f.Pista_Visible(false);
        llama(f.Paneles_Oculta);
        paso = "3-" + filtro;
        if (vlm::Comprueba_Filtro(F, titulo) == 0) {
            cancelado = -1;
            if (F == "SEL") {
                st.Orden_Pendiente = st.Orden_Ultima;
                llama(f.Seleccion_Inicia);
                // Set after the selection starts, since a cancel run by that call would clear it.
                st.Seleccion_Libre = true;
            } else {
                Orden_Anula(-1);
            }
            return;
        }
        st.Orden_Actual = nombre;
        // The text slot as the command finds it, for its end to put back.
        if (auto& e = Estado_Orden; !e.Texto_Cero && d.TeX.TeX.UBound() >= 0) {
            // Taken only when no copy is held, so a later start does not replace the text first
            // found; the drawing's index goes with it.
            e.Texto_Cero = d.TeX.TeX[0];
            e.Texto_Cero_Dibujo = Dibujos.a;
        }
        paso = "4-" + pick;
        if (K == "POL") {
            if (st.Usa_Seleccion && d.Sel_Pol.n > 0) {
                // Runs on the selection at once, as a click of the program.
                vlm::ordenes::Clic_Programa(0, 0);
                // Ends the command without waiting for a pick. It must follow the click, because
                // the cancel clears the step name.
                Orden_Anula(-1);
            } else {
                pista_muestra();
                llama(f.Cursor_Pol_Pon);
                st.Modo_Orto = false;
                st.Snap_Punto = false;
            }
        } else if (K == "PUN" || K == "SEL" || K == "BLQ") {
            pista_muestra();
            llama(f.Cercano_Pon);
            st.Modo_Orto = false;
            st.Snap_Punto = true;
            st.Modo_Texto = false;
            if (K == "BLQ") st.Pick_Bloques = true;
        } else if (K == "TEX") {
            pista_muestra();
            llama(f.Cursor_Cruz_Pon);
            st.Modo_Texto = true;
            st.Modo_Orto = false;
            st.Snap_Punto = false;
        }
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Iniciar " + paso + " - Error nº ",
                                    std::current_exception());
    }
}

void Polilinea_Crear_Inicia() {
    auto& st = interaccion();
    auto& f = fachada();
    sin_error([] { Orden_Anula(-1); });
    // The polyline goes on the current layer: shown, with the rest of it.
    sin_error([&] {
        if (Capa_Actual_Enciende()) llama(f.Dibuja_Entidades);
    });
    // These flags follow the cancel, which would otherwise clear Crear_Puntos again.
    Estado_Orden.Dos_Puntos_En_Curso = true;
    st.Crear_Puntos = true;
    st.Pol_Secuencial = false;
    sin_error([&] {
        if (f.Cercano_Activa) f.Cercano_Activa(true);
        st.Snap_Punto = true;
    });
    sin_error([&] {
        if (f.Barra_Polcrea) f.Barra_Polcrea(true);
    });
    sin_error([&] { llama(f.Barra_Perfil_Oculta); });
    sin_error([&] {
        std::size_t usados = 0;
        // A code that is no number costs only the hint; construction still starts.
        const long n = std::stol(st.Orden_Ultima, &usados);
        std::string p = "1S";
        Etiqueta_Ico(static_cast<std::int32_t>(n), p, "2S");
    });
    Dibujo_Actual.Pols.DibujaPol = 1;
}

void mn_Raton1_Cancelar_Click() {
    auto& st = interaccion();
    auto& f = fachada();
    sin_error([&] {
        if (!st.Orden_Actual.empty()) Orden_Anula(0);
    });
    sin_error([&] {
        if (Vista_3D.Activa) {
            Estado_Orden.Orbita = false;
            llama(f.Indicador_3D_Coloca);
        }
    });
    // Passes an Escape without modifiers to the key handler; if mayus comes back as 15, the last
    // cancel and the redraw are skipped.
    std::int16_t tecla = 27, mayus = 0;
    sin_error([&] { Form_KeyDown(tecla, mayus); });
    if (mayus == 15) return;
    sin_error([] { Orden_Anula(0); });
    sin_error([&] { llama(f.Dibuja_Entidades); });
}

void Cad_pol_pegar_Inicia() {
    std::int16_t cancelado = 0;
    // With both prompts empty the hint keeps the command's caption, and the pending prompt becomes
    // "Indica el segundo punto...".
    Iniciar("POL", "Cad_pol_pegar", "Pol", cancelado, 0, "", "");
}

void Limpiar_3D_Ejecuta() {
    if (auto& f = fachada().Limpiar_3D) f(0, 0, 0);
}

void Pol_Quita_punto(double X, double Y) {
    auto& f = fachada();
    // Without the callback the result is -1 and nothing is removed; 0 is a valid point.
    const std::int32_t n = f.Pto_Cercano ? f.Pto_Cercano(X, Y) : -1;
    if (n >= 0) Pol_Quita_Punto_y_Dibuja(n);
}

void Orden_Termina() {
    auto& st = interaccion();
    auto& f = fachada();
    st.Etiqueta_Caption.clear();
    caption_vacia();
    llama(f.Pista_Oculta_Todo);
    Estado_Orden.Dos_Puntos_En_Curso = false;
    st.Orden_Actual.clear();
}

// Unlike Orden_Termina, it keeps the step name and does not hide the hint.
void Informa_Borra() {
    auto& st = interaccion();
    st.Etiqueta_Caption.clear();
    caption_vacia();
    Estado_Orden.Dos_Puntos_En_Curso = false;
    st.Dos_Puntos.Rd = VFalse;
    st.Ventana_Pendiente = false;
    Dibujo_Actual.Ventana_Sel = false;
}

void Deshacer_Simple() { Deshacer(0); }

void Cadena_Fin() {
    auto& d = interaccion().Dos_Puntos;
    // After a pair from (0,0) to (10,5), the next one starts at (10,5), with its point number
    // carried over too.
    d.X1 = d.X2;
    d.Y1 = d.Y2;
    d.P1 = d.p2;
    interaccion().Orden_Actual.clear();
}

namespace vlm::ordenes {

// caso sets the depth: 1 stops after the pick and typing flags, 2 also ends the redraw and
// selection marks, and other values, 0 and -1 included, clear the points, prompts and step name as
// well. conserva matters only in that full cancel, where it keeps a pending window.
void Anula_Interaccion(int caso, bool conserva) {
    auto& st = interaccion();
    st.Pick_Bloques = false;
    st.Entrada_Tecleada = false;
    st.Seleccion_Libre = false;
    st.Modo_Texto = false;
    st.Pol_Encontrada = 0;
    st.Pto_Mover = 0;
    if (caso == 1) return;
    st.Dibujando = false;
    st.Usa_Seleccion = false;
    if (caso == 2) return;
    st.Crear_Puntos = false;
    auto& d = st.Dos_Puntos;
    d.Nv = 0;
    d.ON = VFalse;
    d.T1 = d.T2 = d.T3 = 0;
    d.P1 = d.p2 = 0;
    d.Rd = VTrue;
    st.Pol_Señalada = 0;
    st.Pol_Pulsada = 0;
    // The polyline being built ends with its list of made points.
    Construccion_Reinicia();
    extremos().Pol_Activa = 0;
    extremos().Goma_Doble = 0;
    st.Indicacion_Pendiente.clear();
    st.Etiqueta_Caption.clear();
    st.Orden_Actual.clear();
    if (!conserva) st.Ventana_Pendiente = false;
}

std::string Orden_A_Repetir() {
    auto& st = interaccion();
    std::string o = st.Orden_Pendiente.empty() ? st.Orden_Ultima : st.Orden_Pendiente;
    // Reading uses up the pending command: with "120" pending and "35" last, the first call gives
    // "120" and the next "35".
    st.Orden_Pendiente.clear();
    return o;
}

}  // namespace vlm::ordenes
