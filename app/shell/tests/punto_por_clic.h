#pragma once
// A point added as the user adds one: the point command, a click on the view
// and the mouse menu's "Cancelar" to end the command.
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/model/transformadas.h"
#include "app/shell/tests/programa_comun.h"

// (dx, dy): pixels from the view's centre.
inline void añade_punto(F_vlm& w, int dx, int dy) {
    Programa_Fixture::orden("2111");
    vlm::ordenes::interaccion().Snap_Punto = false;
    const QPoint c = w.draw->rect().center();
    clic(w, Pantalla_a_X(static_cast<float>(c.x() + dx)), Pantalla_a_Y(static_cast<float>(c.y() + dy)));
    vlm::ordenes::Menu_Raton_Elige("mn_Raton1_Cancelar");
    Programa_Fixture::pinta();
}
