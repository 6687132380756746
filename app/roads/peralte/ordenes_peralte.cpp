/*
 * Connects the superelevation functions to the rest of the program by storing lambdas in the
 * service hooks and registering two key branches. Instala_Peralte has to run before those hooks or
 * keys can reach this code; both keys end in gira_seccion, which turns the current section and
 * redraws it.
 */
#include "app/roads/peralte/ordenes_peralte.h"

#include "app/commands/motor/despachador.h"
#include "app/core/servicios/obra_lineal.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/roads/peralte/diagrama_peralte.h"
#include "app/roads/peralte/peralte.h"

namespace vlm::roads {

namespace {

// The keys turn the section in hand with the parameters of the project.
void gira_seccion(bool gira, std::int16_t lado) {
    // Loaded first because Clo_Peralte_Haz takes crown, maximum and widening from the shared
    // parameters and does nothing when superelevation is off.
    Clo_Propiedades_Peralte(true);
    Clo_Peralte_Haz(gira, lado, 6, 6, 0, false);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

}  // namespace

void Instala_Peralte() {
    auto& s = vlm::servicio_obra_lineal();
    s.Clo_Peralte_Haz = [](std::int32_t gira, std::int16_t lado, double izq, double dch, std::int32_t desplaza,
                           std::int32_t bloque) {
        Clo_Peralte_Haz(gira != 0, lado, izq, dch, desplaza, bloque != 0);
    };
    s.Clo_Ver_Ptos_Singul = [](std::int32_t mostrar, std::int32_t) {
        // Clo_Ver_Ptos_Singul writes the transition length back through this reference; the hook
        // drops it.
        double t = 30;
        Clo_Ver_Ptos_Singul(mostrar != 0, t);
    };
    s.Clo_Peraltes_Pinta = [] { Clo_Peraltes_Pinta(); };
    s.Peralte_Demo = [] { Peralte_Demo(); };
    vlm::servicio_ordenes().Peralte_Aplica = [](double pk) { Peralte_Aplica_en_PK(pk); };
    vlm::servicio_vista().Clo_Pte_Máxima = [](bool crea, double& pte_dcha) { Clo_Pte_Máxima(crea, pte_dcha); };
    using vlm::ordenes::Modifica;
    vlm::ordenes::Registra_Rama("5141", [] { gira_seccion(true, -1); }, Modifica::Si);
    vlm::ordenes::Registra_Rama("5142", [] { gira_seccion(false, 0); }, Modifica::Si);
}

}  // namespace vlm::roads
