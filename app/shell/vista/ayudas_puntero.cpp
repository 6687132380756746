/*
 * Keeps the overlay model of the drawing area, in pixels, and the rules by which the pointer and
 * keys change it. The functions write positions, colours and visibility into Superposiciones; the
 * window pick is first converted from the world corners in Ventana_Pick. Whether the dynamic input
 * is on is not held here but read from and written to the engine's Ver_Datos_Pol, where 0 means
 * on.
 */
#include "app/shell/vista/ayudas_puntero.h"

#include <algorithm>
#include <cstdlib>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/reinicio.h"
#include "app/services/anula.h"
#include "app/shell/vista/vista_zoom.h"

t_Superposiciones Superposiciones;
T_Ventana Ventana_Pick;

void vlm::Superposiciones_Reinicia() {
    Superposiciones = t_Superposiciones{};
    Ventana_Pick = T_Ventana{};
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&vlm::Superposiciones_Reinicia);
}  // namespace

void Cursor_Ver(std::int16_t X, std::int16_t Y) {
    auto& s = Superposiciones;
    s.LineH.Visible = s.LineV.Visible = true;
    // The 16-bit sums wrap as the control's coordinates do.
    auto c = [](int v) { return static_cast<std::int16_t>(v); };
    // With X = 32767 the right end, 32817, wraps to -32719 instead of being clamped.
    s.LineH.Y1 = s.LineH.Y2 = Y;
    s.LineH.X1 = c(X - 50);
    s.LineH.X2 = c(X + 50);
    s.LineV.X1 = s.LineV.X2 = X;
    s.LineV.Y1 = c(Y - 50);
    s.LineV.Y2 = c(Y + 50);
}

bool Entrada_Dinamica_Activa() { return vlm::ordenes::interaccion().Ver_Datos_Pol == 0; }

void Entrada_Dinamica_Muestra(bool Visible) {
    auto& s = Superposiciones;
    vlm::ordenes::interaccion().Ver_Datos_Pol = Visible ? 0 : 1;
    // Shown at their last place they would stand where no pointer is: the
    // rubber line shows them when it places them, at the pointer's next move.
    s.TxtDist.Visible = s.txtAng.Visible = false;
    s.lineTri1.Visible = false;
    s.lineTri1.Y1 = s.lineTri1.Y2 = -1000;
    Dibuja_Vista();
}

void Entrada_Dinamica_Conmuta(bool Cambia) {
    auto& st = vlm::ordenes::interaccion();
    try {
        // A non-zero value turns into 0 and 0 into 1. A failure here is swallowed on its own, so
        // the stored state is still applied below.
        if (Cambia) st.Ver_Datos_Pol = st.Ver_Datos_Pol == 0 ? 1 : 0;
    } catch (...) {
    }
    try {
        Entrada_Dinamica_Muestra(st.Ver_Datos_Pol == 0);
    } catch (...) {
    }
}

void Ventana_Rectangulo_Muestra() {
    auto& r = Superposiciones.shaPol;
    const std::int32_t x1 = vlm::Pantalla_X(Ventana_Pick.X1), x2 = vlm::Pantalla_X(Ventana_Pick.X2);
    const std::int32_t y1 = vlm::Pantalla_Y(Ventana_Pick.Y1), y2 = vlm::Pantalla_Y(Ventana_Pick.Y2);
    // Only the horizontal direction picks the style: x1 = 300, x2 = 120 gives Left 120, Width 180
    // and the dotted border. Equal values also land here, with width 0.
    if (x1 >= x2) {
        r.FillColor = 0x4000;
        r.BorderStyle = 3;
        r.Width = x1 - x2;
        r.Left = x2;
    } else {
        r.Width = x2 - x1;
        r.Left = x1;
        r.FillColor = 0x400000;
        r.BorderStyle = 1;
    }
    r.Height = std::abs(y1 - y2);
    r.Top = std::min(y1, y2);
    r.Visible = true;
}

Accion_Entrada Entrada_Tecla(bool angulo, std::int16_t& KeyAscii) {
    switch (KeyAscii) {
        case 13:
            // Enter leaves KeyAscii as it is; only Space clears it, so that no blank reaches the
            // box.
            Estado_Orden.Etapa_Tecleo = 2;
            return Accion_Entrada::Enter;
        case 27: return Accion_Entrada::Esc;
        case 32:
            // The stage names the box that comes next: 1 after leaving the distance box, 0 after
            // leaving the angle box.
            Estado_Orden.Etapa_Tecleo = angulo ? 0 : 1;
            KeyAscii = 0;
            return Accion_Entrada::Otra_Caja;
        default: return Accion_Entrada::Escribe;
    }
}

namespace {
std::optional<double> lee(const VArray<double>& a, std::int32_t N) {
    // Both limits count: with 10 points, N = 11 gives none even if the array reaches further.
    // Index 0 is accepted.
    if (N < 0 || N > a.UBound() || N > Dibujo_Actual.Pt.nPtos) return std::nullopt;
    return a[static_cast<std::size_t>(N)];
}
}  // namespace

std::optional<double> Punto_X_Lee(std::int32_t N) { return lee(Dibujo_Actual.Pt.X, N); }
std::optional<double> Punto_Y_Lee(std::int32_t N) { return lee(Dibujo_Actual.Pt.Y, N); }
