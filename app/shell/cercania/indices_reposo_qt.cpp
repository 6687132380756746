#include "app/shell/cercania/indices_reposo_qt.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/render/estado_planta.h"
#include "app/render/redibujo_planta.h"
#include "app/shell/cercania/pto_cercano.h"

namespace vlm::cercania {

void Indices_Cercania_En_Reposo() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    QTimer::singleShot(0, app, [] {
        // A redraw begun meanwhile invalidates again and posts anew at its end.
        if (render::Estado_Planta.Redibujos_En_Curso > 0 || render::Redibujo_Aplazado_En_Curso()) return;
        try {
            Indices_Cercania_Al_Dia();
        } catch (...) {
            // Left for the next pick, which makes the check again and
            // reports its own failure.
            Indices_Cercania_Invalida();
        }
    });
}

}  // namespace vlm::cercania
