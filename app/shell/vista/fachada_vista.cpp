#include "app/shell/vista/fachada_vista.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/render/polilineas.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_3d_control.h"
#include "app/services/anula.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/core/entities/puntos.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/vista/gomas.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "platform/gdi/gdi.h"

namespace vlm {

void Instala_Fachada_Vista(Vista_Caja& vista) {
    auto& f = ordenes::fachada();
    QPointer<Vista_Caja> v(&vista);
    // The engine builds the entries before every show; the view only draws
    // them at the pointer and hands back the name of the one chosen.
    f.Menu_Muestra = [v](const ordenes::Menu_Modelo& m) -> std::string {
        if (!v) return {};
        QMenu menu(v);
        std::map<QAction*, std::string> nombres;
        for (const auto& e : m) {
            if (!e.visible) continue;
            if (e.separador || e.caption.empty()) {
                if (e.separador) menu.addSeparator();
                continue;
            }
            QAction* a = menu.addAction(QString::fromStdString(e.caption));
            a->setEnabled(e.enabled);
            a->setCheckable(e.checked);
            a->setChecked(e.checked);
            nombres[a] = e.nombre;
        }
        QAction* elegida = menu.exec(QCursor::pos());
        const auto it = nombres.find(elegida);
        return it == nombres.end() ? std::string() : it->second;
    };
    // The window pick: dotted on dark green when drawn leftwards (crossing),
    // solid on dark blue otherwise.
    f.Ventana_Dibuja = [v](double X1, double Y1, double X2, double Y2) {
        auto& s = Superposiciones.shaPol;
        const double x1 = Pantalla_X(X1), y1 = Pantalla_Y(Y1), x2 = Pantalla_X(X2), y2 = Pantalla_Y(Y2);
        const bool izquierda = x1 >= x2;
        s.FillColor = izquierda ? platform::RGB(0, 64, 0) : platform::RGB(0, 0, 64);
        s.BorderStyle = izquierda ? 3 : 1;
        s.Left = std::min(x1, x2);
        s.Top = std::min(y1, y2);
        s.Width = std::fabs(x2 - x1);
        s.Height = std::fabs(y2 - y1);
        s.Visible = true;
        if (v) v->update();
    };
    f.Ventana_Oculta = [v] {
        Superposiciones.shaPol.Visible = false;
        if (v) v->update();
    };
    f.Puntero_Agarre = [v] {
        if (v) v->setCursor(Qt::ClosedHandCursor);
    };
    f.Zoom_dibuja = [](int modo) { Zoom_dibuja(static_cast<std::int16_t>(modo), false); };

    // The area's pointers by the codes the engine keeps (Zoom_Cursor,
    // Desplaza.cur): 0 default, 1 hand, 2 zoom+, 3 zoom-, 4 window.
    const auto pon = [](std::int32_t c) {
        if (auto& p = servicios_vista_dibujo().Puntero_Pon) p(c);
    };
    f.Puntero_Area = pon;
    f.Puntero_Mano_Repon = pon;
    f.Puntero_Actual = [v]() -> std::int32_t {
        if (!v) return 0;
        switch (v->cursor().shape()) {
            case Qt::OpenHandCursor: return 1;
            case Qt::PointingHandCursor: return 2;
            default: return 0;
        }
    };
    f.Puntero_Ayuda = [v] {
        if (v) v->setCursor(Qt::WhatsThisCursor);
    };
    // Hidden while a pick runs; freed, the lines follow the forced mode and
    // the cross-hair switch again.
    f.Cruz_Oculta = [v](bool oculta) {
        if (!oculta) {
            cercania::Cruz_Actualiza();
            return;
        }
        Superposiciones.LineH.Visible = false;
        Superposiciones.LineV.Visible = false;
        if (v) v->update();
    };
    // The engine's pan drag: the image follows the pointer until the end.
    f.Pan_Arranca = [v] {
        if (v) v->Pan_Arranca(QCursor::pos());
    };
    f.Pan_Mueve = [v] {
        if (v) v->Pan_Mueve(QCursor::pos());
    };
    f.DRAW_DESPLAZA = [v] {
        if (v) v->Pan_Termina(QCursor::pos());
    };
    f.Lupa_Visible = [](bool visible) {
        if (auto& l = servicio_vista().Ventana_3D.Lupa_Visible) l(visible);
    };

    auto& s = servicio_vista();
    // The photo goes with its drawing: not painted, its toggle and row off.
    s.Oculta_Foto = [] {
        Foto_Visible = false;
        if (auto& c = servicio_vista().Foto_Controles) c(false);
    };
    // The option alone, as its value: the toggle's recomputing of the box
    // would put the terrain model's extents into the drawing's view record,
    // which the next save keeps, and redraw.
    s.En3D_2D = [](bool activa) {
        render::En3D.Cotas_Cero_2D = activa ? -1 : 0;
        if (auto& f = servicio_vista().Ventana_3D.Iconos_Refresca) f();
    };
    // A long read-out under the pointer gives up once the pointer has left
    // the place it was asked for.
    servicio_proceso().Movimiento_Pendiente = [v] {
        if (!v) return false;
        const QPoint p = v->mapFromGlobal(QCursor::pos());
        return std::fabs(p.x() - Estado_Vista.Raton_X) >= 1 || std::fabs(p.y() - Estado_Vista.Raton_Y) >= 1;
    };
    // A wheel zoom during a two-point input: the redraw wiped its feedback,
    // which comes back on the new view at the last pointer position, the
    // rubber line too while the dynamic input is on.
    servicios_vista_dibujo().Dos_Puntos_Redibuja = [] {
        const auto& st = ordenes::interaccion();
        const auto& p = st.Dos_Puntos;
        if (!Estado_Orden.Dos_Puntos_En_Curso || p.ON != VTrue) return;
        Dos_puntos_Mueve(p.X2, p.Y2);
        if (st.Ver_Datos_Pol == 0) Dos_puntos_Goma(p.X1, p.Y1, p.X2, p.Y2, 0);
    };
}

}  // namespace vlm
