#include "app/commands/entidades/ordenes_entidades.h"

#include <cstdint>
#include <string>

#include "app/commands/entidades/puntos_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"

namespace vlm::ordenes {

namespace {

// A point pick that stays current until cancelled; the code command also
// works on an existing point selection.
void inicia_punto(const char* nombre, std::int16_t usa_seleccion) {
    std::int16_t cancelado = 0;
    Iniciar("PUN", nombre, "PUN", cancelado, usa_seleccion, "1C", "");
}

}  // namespace

void Instala_Ordenes_Entidades() {
    Registra_Rama("2132", [] { inicia_punto("CambiarCodigo", -1); }, Modifica::Si);
    Registra_Rama("2135", [] { inicia_punto("CambiarNombre", 0); }, Modifica::Si);
    Registra_Rama("2136", [] { inicia_punto("Permuta_Estacion", 0); }, Modifica::Si);
    Registra_Rama("2117", [] { inicia_punto("Pto_Incrementar", 0); }, Modifica::Si);
    Registra_Rama("2118", [] { inicia_punto("Pto_Incrementar_Nuevo", 0); }, Modifica::Si);
    Registra_Rama("2128", [] { Eliminar_por_cotas(); }, Modifica::Si);
    Registra_Rama("2119", [] { Bases_crear(); }, Modifica::Si);

    Registra_Paso(Ruta::Un_Clic, "CambiarCodigo", [](Clic& c) { Punto_Codigo_Cambia(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "CambiarNombre", [](Clic& c) { Punto_Nombre_Cambia(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "Permuta_Estacion", [](Clic& c) { Pto_Permuta_Estacion(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "Pto_Incrementar", [](Clic& c) {
        std::int16_t nuevo = 0;
        Incrementar_puntos_nuevos(c.X0, c.Y0, nuevo);
    });
    Registra_Paso(Ruta::Un_Clic, "Pto_Incrementar_Nuevo", [](Clic& c) {
        std::int16_t nuevo = -1;
        Incrementar_puntos_nuevos(c.X0, c.Y0, nuevo);
    });
}

}  // namespace vlm::ordenes
