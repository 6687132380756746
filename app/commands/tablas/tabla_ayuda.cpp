#include "app/commands/tablas/tabla_ayuda.h"

#include <utility>

#include "app/commands/motor/despachador.h"
#include "app/core/util/servicios_ui.h"
#include "app/services/propiedades.h"

namespace vlm::ordenes {

void Instala_Ordenes_Ayuda() {
    for (auto [codigo, rama] : {std::pair{"8003", &A_Foro}, std::pair{"8004", &A_Videos2},
                                std::pair{"8005", &Configura_Pagina_Impresora}, std::pair{"8007", &A_Videos},
                                std::pair{"8008", &Muestra_Novedades}, std::pair{"8009", &Muestra_Compatibilidad},
                                std::pair{"8013", &A_Donacion}, std::pair{"8015", &A_Web}})
        Registra_Rama(codigo, rama, Modifica::No);
}

}  // namespace vlm::ordenes
