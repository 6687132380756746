#include "app/shell/vista/raton_motor.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>

#include "app/commands/motor/motor_ventana.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/reinicio.h"
#include "app/render/estado_planta.h"
#include "app/services/anula.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/edicion/f_polcrea.h"
#include "app/shell/vista/gomas.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/vista/zoom_ventana.h"

namespace vlm {

namespace {

// The press starts a drag pan that the view itself carries out.
bool arranca_pan(const Evento_Raton& r) {
    if (Vista_3D.Activa && Estado_Orden.Orbita && r.boton == 1 && r.shift == 0) return false;
    return Estado_Orden.Desplaza.Zoom != 0 || r.boton == 4 || (r.boton == 1 && (r.shift & 2));
}

// The mouse while a full redraw of the plan runs: its loops let input
// through, and a command step started in the middle of a paint would be
// refused (or draw into it). Presses, moves and releases are kept in their
// order (a run of moves as its last) and handed on once the redraw has
// ended; what comes while some wait queues behind them.
enum class Tipo_Raton { Abajo, Mueve, Arriba };
struct Raton_Pendiente {
    Tipo_Raton tipo;
    Evento_Raton r;
};
std::deque<Raton_Pendiente> g_pendientes;
bool g_soltando = false;

void entrega(const Raton_Pendiente& p) {
    const auto& r = p.r;
    switch (p.tipo) {
        case Tipo_Raton::Abajo: ordenes::Raton_Abajo(r.boton, r.shift, r.x, r.y); break;
        case Tipo_Raton::Mueve: ordenes::Raton_Mueve(r.boton, r.shift, r.x, r.y); break;
        case Tipo_Raton::Arriba: ordenes::Raton_Arriba(r.boton, r.shift, r.x, r.y); break;
    }
}

void suelta_pendientes();
void espera_redibujo() {
    if (auto* app = QCoreApplication::instance()) QTimer::singleShot(10, app, &suelta_pendientes);
    else g_pendientes.clear();
}

void suelta_pendientes() {
    if (g_soltando || g_pendientes.empty()) return;  // the loop below hands them on
    if (render::Estado_Planta.Redibujos_En_Curso > 0) return espera_redibujo();
    g_soltando = true;
    try {
        // A step may redraw again: what it lets in waits behind, and the
        // rest waits for that redraw too (it has ended when the step returns).
        while (!g_pendientes.empty()) {
            const Raton_Pendiente p = g_pendientes.front();
            g_pendientes.pop_front();
            entrega(p);
        }
    } catch (...) {
        g_soltando = false;
        throw;
    }
    g_soltando = false;
}

void pendientes_reinicia() {
    g_pendientes.clear();
    g_soltando = false;
}
const bool reinicio_registrado = Reinicio_Registra(&pendientes_reinicia);

// True when the event waits for the redraw (or behind others waiting).
bool aplaza(Tipo_Raton tipo, const Evento_Raton& r) {
    if (render::Estado_Planta.Redibujos_En_Curso <= 0 && g_pendientes.empty()) return false;
    if (tipo == Tipo_Raton::Mueve && !g_pendientes.empty() && g_pendientes.back().tipo == Tipo_Raton::Mueve)
        g_pendientes.back().r = r;
    else g_pendientes.push_back({tipo, r});
    if (g_pendientes.size() == 1) espera_redibujo();
    return true;
}

}  // namespace

void Raton_Motor_Conecta(Vista_Caja& vista) {
    // The layer list catches up with the drawing at the mouse's first move
    // after an edit.
    vista.Raton_Abajo = [](const Evento_Raton& r) {
        Capas_Lista_Al_Dia();
        if (arranca_pan(r)) return false;
        if (aplaza(Tipo_Raton::Abajo, r)) return true;
        ordenes::Raton_Abajo(r.boton, r.shift, r.x, r.y);
        return true;
    };
    vista.Raton_Mueve = [](const Evento_Raton& r) {
        if (aplaza(Tipo_Raton::Mueve, r)) return true;
        Capas_Lista_Al_Dia();
        ordenes::Raton_Mueve(r.boton, r.shift, r.x, r.y);
        return true;
    };
    vista.Raton_Arriba = [](const Evento_Raton& r) {
        if (aplaza(Tipo_Raton::Arriba, r)) return true;
        ordenes::Raton_Arriba(r.boton, r.shift, r.x, r.y);
        return true;
    };
    // Enter in a dynamic input box places the point: the mouse-up of a left
    // click takes the typed distance and angle. Esc there, and a key over the
    // pan relays, go to the window's key handler (Esc cancels).
    vista.Entrada_Tomada = [] { ordenes::Raton_Arriba(1, 0, 0, 0); };
    vista.Tecla_Abajo = [](int codigo, int shift) {
        auto c = static_cast<std::int16_t>(codigo), m = static_cast<std::int16_t>(shift);
        Form_KeyDown(c, m);
    };
    auto& f = ordenes::fachada();
    if (!f.Zoom_por) f.Zoom_por = [](float x, float y, std::int32_t modo) { ::Zoom_por(x, y, modo); };
    if (!f.Zoom_Ventana_Clic) f.Zoom_Ventana_Clic = [](float x, float y) { ::Zoom_Ventana_Clic(x, y); };
    if (!f.Zoom_Ventana_Goma) f.Zoom_Ventana_Goma = [](float x, float y) { ::Zoom_Ventana_Goma(x, y); };
    if (!f.Zoom_Esquina) f.Zoom_Esquina = [] { return Zoom_Ventana_Estado.Zoom_Esquina; };
    if (!f.Cursor_Ver)
        f.Cursor_Ver = [](float x, float y) {
            if (Cursor_Activado) ::Cursor_Ver(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        };
    if (!f.Dos_puntos_Mueve) f.Dos_puntos_Mueve = [](double x, double y) { ::Dos_puntos_Mueve(x, y); };
    if (!f.Dos_puntos_Goma)
        f.Dos_puntos_Goma = [](double x1, double y1, double x2, double y2, int borrar) {
            ::Dos_puntos_Goma(x1, y1, x2, y2, borrar);
        };
    ordenes::Instala_Puntos_Construccion();
    Gomas_Instala();
    if (!f.Barra_Polcrea) Barra_Polilinea_Instala(&vista);
}

}  // namespace vlm
