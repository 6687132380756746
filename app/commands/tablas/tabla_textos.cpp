/*
 * Registers the text commands' branches: two codes for each worker, which runs at once as a
 * modifying command, plus one code without a worker.
 */
#include "app/commands/tablas/tabla_textos.h"

#include "app/commands/motor/despachador.h"
#include "app/core/entities/textos.h"
#include "app/services/propiedades_textos.h"

namespace vlm::ordenes {

void Instala_Ordenes_Textos() {
    for (const char* c : {"2382", "2582"}) Registra_Rama(c, [] { Escalar_textos(); }, Modifica::Si);
    for (const char* c : {"2385", "2585"}) Registra_Rama(c, [] { Propiedades_Textos(); }, Modifica::Si);
    Registra_Rama("2515", nullptr, Modifica::No);
}

}  // namespace vlm::ordenes
