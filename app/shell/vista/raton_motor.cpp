#include "app/shell/vista/raton_motor.h"

#include "app/commands/motor/motor_ventana.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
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

}  // namespace

void Raton_Motor_Conecta(Vista_Caja& vista) {
    // The layer list catches up with the drawing at the mouse's first move
    // after an edit.
    vista.Raton_Abajo = [](const Evento_Raton& r) {
        Capas_Lista_Al_Dia();
        if (arranca_pan(r)) return false;
        ordenes::Raton_Abajo(r.boton, r.shift, r.x, r.y);
        return true;
    };
    vista.Raton_Mueve = [](const Evento_Raton& r) {
        Capas_Lista_Al_Dia();
        ordenes::Raton_Mueve(r.boton, r.shift, r.x, r.y);
        return true;
    };
    vista.Raton_Arriba = [](const Evento_Raton& r) {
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
