#include "app/shell/vista/fachada_vista.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/puntos.h"
#include "app/shell/vista/ayudas_puntero.h"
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
}

}  // namespace vlm
