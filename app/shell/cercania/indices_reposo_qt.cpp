#include "app/shell/cercania/indices_reposo_qt.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/render/estado_planta.h"
#include "app/render/redibujo_planta.h"
#include "app/shell/cercania/pto_cercano.h"

namespace vlm::cercania {

namespace {

// What one idle turn reads, in points' worth (their fingerprints, or as
// long a part of the triangle or polyline index's check): a few
// milliseconds, so the events waiting behind it go through between the parts.
constexpr std::size_t Puntos_Por_Turno = std::size_t(1) << 20;

void parte() {
    // A redraw begun meanwhile invalidates again and posts anew at its end.
    if (render::Estado_Planta.Redibujos_En_Curso > 0 || render::Redibujo_Aplazado_En_Curso()) return;
    bool hecho = true;
    try {
        hecho = Indices_Cercania_Al_Dia_Parte(Puntos_Por_Turno);
    } catch (...) {
        // Left for the next pick, which makes the check again and
        // reports its own failure.
        Indices_Cercania_Invalida();
    }
    // The rest at the next turn, behind whatever came in meanwhile. Parts
    // posted by redraws in a row share the one check and end with it.
    if (!hecho) QTimer::singleShot(0, QCoreApplication::instance(), &parte);
}

}  // namespace

void Indices_Cercania_En_Reposo() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    QTimer::singleShot(0, app, &parte);
}

}  // namespace vlm::cercania
