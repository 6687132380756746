/*
 * Joins undo, redo and the report codes to workers that run without clicks. One routine serves
 * both undo directions, chosen by its argument, and no branch here is registered as modifying.
 */
#include "app/commands/tablas/tabla_vista.h"

#include "app/commands/motor/despachador.h"
#include "app/core/entities/extremos.h"
#include "app/project/deshacer.h"
#include "app/render/estadisticas.h"

namespace vlm::ordenes {

void Instala_Ordenes_Vista() {
    Registra_Rama("1831", [] { Deshacer(1); }, Modifica::No);
    Registra_Rama("1832", [] { Deshacer(2); }, Modifica::No);
    // Reports: they change nothing an undo level keeps.
    Registra_Rama("1841", [] { Numero_Entidades(); }, Modifica::No);
    Registra_Rama("1842", [] { Ver_MaximosyMinimos(); }, Modifica::No);
    Registra_Rama("1992", nullptr, Modifica::No);
}

}  // namespace vlm::ordenes
