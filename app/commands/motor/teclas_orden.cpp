#include "app/commands/motor/teclas_orden.h"

#include <cmath>
#include <functional>
#include <map>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/menus/teclas_rapidas.h"
#include "app/core/entities/capas_orden.h"
#include "app/core/entities/polilineas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "app/project/gestion_dibujos.h"
#include "app/render/estado_planta.h"
#include "app/render/redibujo_planta.h"
#include "common/errores.h"
#include "common/registro.h"

namespace vlm::ordenes {
namespace {

void llama(const std::function<void()>& f) {
    if (f) f();
}
void redibuja() { llama(fachada().Dibuja_Entidades); }

std::int32_t paso_K() {
    float w = 0, h = 0;
    if (auto& a = servicio_vista().Area_Dibujo_Tamaño) a(w, h);
    return static_cast<std::int32_t>(std::lround(w / 8.0));
}

struct Tecla_Ctx {
    std::int16_t& codigo;
    std::int16_t& mayus;
    std::int32_t K;
};
using Accion = std::function<void(Tecla_Ctx&)>;

double def_vert() {
    const double v = Dibujo_Actual.Zm.Def_Vert;
    return v == 0 ? 1 : v;
}
// The view moved by (dx, dy) in the world: the redraw is a pan, the picture
// moved by as many pixels (to the nearest) shows at once.
void mueve(double dx, double dy) {
    auto& z = Dibujo_Actual.Zm;
    z.Ox += dx, z.oY += dy;
    if (z.EE > 0) {
        const double px = -dx / z.EE, py = dy * def_vert() / z.EE;
        if (std::fabs(px) < 1e5 && std::fabs(py) < 1e5)
            vlm::render::Pan_Pedido(static_cast<std::int32_t>(std::lround(px)), static_cast<std::int32_t>(std::lround(py)));
    }
    redibuja();
    vlm::render::Pan_Pedido_Anula();  // for this redraw only
}
void mueve_y(double d) { mueve(0, d); }
void mueve_x(double d) { mueve(d, 0); }
std::int32_t tercio(std::int32_t K) { return static_cast<std::int32_t>(std::lround(K / 3.0)); }

// Next and previous candidate under the pointer.
void siguiente() {
    auto& st = interaccion();
    auto& f = fachada();
    if (st.Ptos_Cerca_N > 1) {
        st.Ptos_Cerca_i = st.Ptos_Cerca_i >= st.Ptos_Cerca_N ? 1 : st.Ptos_Cerca_i + 1;
        if (f.Punto_Informa && st.Ptos_Cerca_i < static_cast<std::int32_t>(st.Ptos_Cerca.size()))
            f.Punto_Informa(st.Ptos_Cerca[st.Ptos_Cerca_i], st.Ptos_Cerca_N);
    }
    if (st.Pols_Cerca_N > 1) {
        st.Pols_Cerca_i = st.Pols_Cerca_i >= st.Pols_Cerca_N ? 1 : st.Pols_Cerca_i + 1;
        const std::int32_t p =
            st.Pols_Cerca_i < static_cast<std::int32_t>(st.Pols_Cerca.size()) ? st.Pols_Cerca[st.Pols_Cerca_i] : 0;
        if (p != st.Pol_Resaltada) {
            if (f.Polilinea_Señala) {
                if (st.Pol_Resaltada > 0) f.Polilinea_Señala(st.Pol_Resaltada, 0, 0);
                f.Polilinea_Señala(p, 0, 0);
            }
            st.Pol_Resaltada = p;
        }
        st.Pol_Elegida = st.Pol_Permuta = st.Pol_Resaltada;
        if (f.Informa_Poli) f.Informa_Poli(st.Pol_Elegida);
    }
}
void anterior() {
    auto& st = interaccion();
    if (st.Ptos_Cerca_N > 1) st.Ptos_Cerca_i = st.Ptos_Cerca_i <= 1 ? st.Ptos_Cerca_N : st.Ptos_Cerca_i - 1;
    if (st.Ptos_Cerca_N >= 1 && fachada().Punto_Informa &&
        st.Ptos_Cerca_i < static_cast<std::int32_t>(st.Ptos_Cerca.size()))
        fachada().Punto_Informa(st.Ptos_Cerca[st.Ptos_Cerca_i], st.Ptos_Cerca_N);
}
void elige_pol() {
    auto& st = interaccion();
    if (st.Pol_Permuta <= 0) return;
    st.Pol_Elegida = st.Pol_Pulsada = st.Pol_Permuta;
    // The choice is handed once: the command it goes to may delete or
    // renumber polylines, and the list of those under the pointer is of
    // before. The next hover finds them anew.
    st.Pol_Permuta = 0;
    st.Pols_Cerca_N = st.Pols_Cerca_i = 0;
    if (fachada().Sel_Pol_Añade) fachada().Sel_Pol_Añade(st.Pol_Elegida);
    st.Pol_Señalada = st.Pol_Elegida;
    // The click is the pointer's: a step that finds its segment by the click
    // must not look at the view's corner.
    Clic_Programa(st.Puntero_X, st.Puntero_Y);
}

int paso_esc = 0;

}  // namespace

bool Ventana_Seleccion_Suelta() {
    auto& st = interaccion();
    if (!st.Ventana_Pendiente && !Dibujo_Actual.Ventana_Sel) return false;
    st.Ventana_Pendiente = false;
    Dibujo_Actual.Ventana_Sel = false;
    llama(fachada().Ventana_Oculta);
    return true;
}

namespace {

// Esc, in its order; true when the key was used up early.
void esc() {
    auto& st = interaccion();
    auto& f = fachada();
    try {
        R_Grabar_un_dato_en_Win("Velmora", "Control", "Abortarlo", std::string_view("Si"));
    } catch (...) {
    }
    if (st.Dibujando && !st.Dibujo_Abortar) {
        st.Dibujo_Abortar = true;
        st.Dibujando = false;
        return;
    }
    // A full redraw of the plan running below this key (its events let
    // through): the user's own (a view moved, zoomed, redrawn) stops at its
    // next test. A command's redraw shows what the command made, so it is
    // never stopped: a long process below takes the key as its own (a
    // pause, asked at its next step; spent when it has none left), and any
    // other command's redraw spends it. The key does nothing else: no
    // command cancelled, no redraw started under the running one.
    if (auto& ep = vlm::render::Estado_Planta; ep.Redibujos_En_Curso > 0 && !ep.Dibujo_Abortar) {
        if (!Estado_Proceso.empty()) Proceso_Esc();
        else if (!Orden_Modifica_En_Curso()) ep.Dibujo_Abortar = true;
        return;
    }
    if (Ventana_Seleccion_Suelta()) return;
    // A paused process that is no longer working below this key is
    // cancelled; one still running takes the key itself (pause, then its
    // stop request at the next step).
    if (Estado_Proceso == "Pausado" && !Bucle_En_Curso()) {
        Orden_Anula(0);
        redibuja();
        return;
    }
    if (!Estado_Proceso.empty() && Proceso_Esc()) return;
    const std::string& o = st.Orden_Actual;
    if (o == "Muevela_Poli") {
        paso_esc = 64;
        st.Dos_Puntos.X2 = st.Dos_Puntos.X1;
        st.Dos_Puntos.Y2 = st.Dos_Puntos.Y1;
        if (f.Pol_Mover_Haz) f.Pol_Mover_Haz(0);
    } else if (o == "BorraTriUno") {
        paso_esc = 65;
        std::int16_t c = 0;
        Iniciar("Mdt", "BorraTriUno", "Mdt", c, 0, "", "");
    } else if (o == "BorraPolilinea_Y_puntos") {
        paso_esc = 66;
        llama(f.Borra_Pol_y_Puntos_Inicia);
    } else if (o == "InsertaBloque" && st.Bloque_De_Fichero) {
        if (Dibujos.N > 1) llama(f.Dibujo_Ultimo_Quita);
        llama(f.Arbol_de_Trabajo);
    }
    paso_esc = 0;
    st.Orden_Actual.clear();
    Estado_Orden.Rotura_Crea.clear();
    st.Ptos_Cerca_N = 0;
    const bool barra = f.Barra_Polcrea_Visible && f.Barra_Polcrea_Visible();
    if (st.Crear_Puntos || barra) {
        if (f.Barra_Polcrea) f.Barra_Polcrea(false);
        if (f.Cercano_Activa) f.Cercano_Activa(false);
        st.Snap_Punto = false;
    }
    Orden_Anula(0);
    redibuja();
}

// The numbers keypad 2 and 8 (without Shift) and F2 (in the 3D view) run;
// their other work is the table's own.
constexpr const char* Orden_Tecla_2 = "9352";
constexpr const char* Orden_Tecla_8 = "9368";
constexpr const char* Orden_F2_3D = "8867";

const std::map<std::int32_t, Accion>& tabla() {
    static const std::map<std::int32_t, Accion> t = [] {
        std::map<std::int32_t, Accion> m;
        // A key whose command the program does not hold yet does nothing:
        // no log line, no undo level.
        auto ejecuta = [](const char* c) {
            return [c](Tecla_Ctx&) {
                if (Hay_Rama(c)) Orden_Ejecuta(c);
            };
        };
        for (const Tecla_Orden& t : Teclas_Ordenes())
            if (t.mayus == -1) m[t.tecla] = ejecuta(t.orden);
        m[27] = [](Tecla_Ctx&) { esc(); };
        m[32] = [](Tecla_Ctx&) {
            auto& f = fachada();
            if (f.Caja_Visible && f.Caja_Visible()) llama(f.Caja_Foco);
            else Orden_Ejecuta(interaccion().Orden_Ultima);
        };
        m[33] = [](Tecla_Ctx& c) { mueve_y(-2.0 * c.K * Dibujo_Actual.Zm.EE); };
        m[34] = [](Tecla_Ctx& c) { mueve_y(2.0 * c.K * Dibujo_Actual.Zm.EE); };
        m[35] = [](Tecla_Ctx&) {
            M_Dibujo_Salta("F", 0);
        };
        m[36] = [](Tecla_Ctx&) {
            M_Dibujo_Salta("I", 0);
        };
        m[66] = [](Tecla_Ctx&) { llama(fachada().Clo_Peraltes_Pinta); };
        m[75] = [](Tecla_Ctx&) { mueve_y(1); };
        m[88] = [](Tecla_Ctx&) {
            if (fachada().Clo_Ver_Ptos_Singul) fachada().Clo_Ver_Ptos_Singul(-1, 30);
        };
        m[98] = [](Tecla_Ctx& c) {
            if (c.mayus == 0) Orden_Ejecuta(Orden_Tecla_2);
            else if (c.mayus == 1) {
                if (fachada().Zoom_dibuja) fachada().Zoom_dibuja(1);
            } else if (c.mayus == 3) mueve_y(-tercio(c.K) * Dibujo_Actual.Zm.EE / def_vert());
        };
        m[100] = [](Tecla_Ctx& c) { mueve_x(-(c.mayus == 3 ? tercio(c.K) : c.K) * Dibujo_Actual.Zm.EE); };
        m[102] = [](Tecla_Ctx& c) { mueve_x((c.mayus == 3 ? tercio(c.K) : c.K) * Dibujo_Actual.Zm.EE); };
        m[104] = [](Tecla_Ctx& c) {
            if (c.mayus == 0) Orden_Ejecuta(Orden_Tecla_8);
            else if (c.mayus == 1) {
                if (fachada().Zoom_dibuja) fachada().Zoom_dibuja(0);
            } else if (c.mayus == 3) mueve_y(tercio(c.K) * Dibujo_Actual.Zm.EE / def_vert());
        };
        auto zoom = [](int d) {
            return [d](Tecla_Ctx&) {
                if (auto& a = servicio_proceso().Atiende_Mensajes) a();
                if (fachada().Zoom_dibuja) fachada().Zoom_dibuja(d);
            };
        };
        m[107] = m[10700] = zoom(1);
        m[109] = m[10900] = zoom(0);
        m[112] = [](Tecla_Ctx&) { llama(fachada().Recursos); };
        m[113] = [](Tecla_Ctx&) {
            if (Vista_3D.Activa) Orden_Ejecuta(Orden_F2_3D);
            else llama(servicio_vista().Zoom_Extensiones);
        };
        m[116] = [](Tecla_Ctx&) { siguiente(); };
        m[117] = [](Tecla_Ctx&) { anterior(); };
        m[118] = [](Tecla_Ctx&) { elige_pol(); };
        m[123] = [](Tecla_Ctx&) {
            llama(servicio_ventana().Buscador_Ordenes);
        };
        // The modifier keys themselves: left as they were.
        m[1600] = m[1700] = m[1800] = [](Tecla_Ctx& c) { c.codigo = c.codigo; };
#ifndef NDEBUG
        // Forces an error report (debug builds only).
        m[8100] = [](Tecla_Ctx&) { throw VbError(11, "Division by zero"); };
#endif
        m[8200] = [](Tecla_Ctx&) {};
        m[12300] = [](Tecla_Ctx&) { llama(fachada().Registro_Borra_Abre); };
        return m;
    }();
    return t;
}

}  // namespace

const std::vector<Tecla_Orden>& Teclas_Ordenes() {
    static const std::vector<Tecla_Orden> t{
        {46, -1, "1000"},          {65, -1, Orden_Peralte_AD}, {68, -1, Orden_Peralte_AD}, {70, -1, "1003"},
        {72, -1, "1001"},          {83, -1, "1001"},           {81, -1, Orden_E57},        {90, -1, Orden_Peralte_Z},
        {101, -1, "9355"},         {98, 0, Orden_Tecla_2},     {104, 0, Orden_Tecla_8},    {113, 0, Orden_F2_3D}};
    return t;
}

std::int32_t Numero_Tecla(std::int32_t codigo, std::int32_t mayus) { return mayus == 2 ? codigo * 100 : codigo; }

void Registra_Ramas_Teclas() {
    // The superelevation keys (A, D, Z: 5141, 5142) and the E57 cloud (Q:
    // 1428) run the branches their subsystems register.
}

bool Menu_Raton_Elige(const std::string& n) {
    auto& st = interaccion();
    auto& f = fachada();
    auto elimina = [&](int p, int l, int t, int r) {
        if (f.Sel_elimina) f.Sel_elimina(p, l, t, r, 0);
        redibuja();
    };
    if (n == "mn_repetir_orden") Orden_Ejecuta(st.Orden_Ultima);
    else if (n == "mn_Raton1_Cancelar") mn_Raton1_Cancelar_Click();
    else if (n == "mn_selecionar_todo3") llama(f.Seleccionar_todo);
    else if (n == "mn_sel_edita_puntos") llama(f.Editor_puntos_Sel);
    else if (n == "mn_Sel_elimina") elimina(1, 1, 1, 1);
    else if (n == "mn_Sel_elimina_pun") elimina(1, 0, 0, 0);
    else if (n == "mn_Sel_elimina_pol") elimina(0, 1, 0, 0);
    else if (n == "mn_Sel_elimina_tex") elimina(0, 0, 1, 0);
    else if (n == "mn_Sel_elimina_tri") elimina(0, 0, 0, 1);
    else if (n == "mn_Capa_todo") ::Sel_a_Capa_Actual();
    else if (n == "mn_Capa_desact") ::Capa_Menu_Desactiva(st.Pol_Cercana, st.Tri_Cercano);
    else if (n == "mn_Capa_act") ::Capa_Menu_Activa(st.Pol_Cercana, st.Tri_Cercano);
    else if (n == "mn_Capa_pol_ac") ::Capa_Menu_Pol_a_Actual(st.Pol_Cercana);
    else if (n == "mn_Raton1_Pol") {
        Pol_Propiedades_y_Dibuja(st.Pol_Cercana);
        redibuja();
    } else if (n == "mn_sel_Mover") Orden_Ejecuta("3012");
    else if (n == "mn_Raton1_Cercano") {
        st.Cercano_Menu = !st.Cercano_Menu;
        if (f.Cercano_Activa) f.Cercano_Activa(st.Cercano_Menu);
    } else if (n == "mn_Raton1_Zoom_desplaza") Orden_Ejecuta("1815");
    else if (n == "mn_Raton1_Scrool") {
        const bool marcado = Menu_Scroll_Marcado();
        if (Estado_Orden.Desplaza.Zoom || Estado_Orden.Desplaza.ON || marcado) {
            if (f.Auto_Scroll_Pon) f.Auto_Scroll_Pon(false);
            Menu_Scroll_Marca(false);
        } else {
            if (f.Auto_Scroll_Pon) f.Auto_Scroll_Pon(true);
            Menu_Scroll_Marca(true);
        }
    } else if (f.Sel_Menu_Elige && f.Sel_Menu_Elige(n)) {
    } else return false;
    return true;
}

}  // namespace vlm::ordenes

void Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift, const std::string& caracter) {
    using namespace vlm::ordenes;
    auto& st = interaccion();
    auto& f = fachada();
    std::int32_t numero = KeyCode;
    paso_esc = 0;
    try {
        if (KeyCode == 27 && f.Estado_Triangulacion && f.Estado_Triangulacion() > 0) {
            llama(f.Triangulacion_Abortar);
            return;
        }
        if (Estado_Orden.Zoom_Modo > 0) {
            if (f.Puntero_Area) f.Puntero_Area(Estado_Orden.Zoom_Cursor);
            Estado_Orden.Zoom_Modo = 0;
            Shift = 15;
            return;
        }
        if (Estado_Orden.Desplaza.Zoom) {
            Estado_Orden.Desplaza.Zoom = VFalse;
            if (f.Puntero_Mano_Repon) f.Puntero_Mano_Repon(Estado_Orden.Desplaza.cur);
            Shift = 15;
            return;
        }
        if (Shift == 0) {
            Teclas_rápidas(KeyCode, caracter);
            if (KeyCode == 0) return;
        }
        Tecla_Ctx c{KeyCode, Shift, paso_K()};
        numero = Numero_Tecla(KeyCode, Shift);
        const auto& t = tabla();
        if (auto i = t.find(numero); i != t.end()) {
            i->second(c);
            if (numero != 1600 && numero != 1700 && numero != 1800) KeyCode = 0;
            return;
        }
        const std::string n = Tecla_Nombre(KeyCode, Shift);
        if (n != "0") {
            KeyCode = 0;
            Orden_Ejecuta(n);
        }
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores,
                                    "Form_KeyDown en " + std::to_string(paso_esc) + " key=" + std::to_string(numero) +
                                        " - Error nº ",
                                    std::current_exception());
        try {
            Finaliza();
        } catch (...) {
        }
    }
    (void)st;
}
