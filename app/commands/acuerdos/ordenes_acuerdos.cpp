#include "app/commands/acuerdos/ordenes_acuerdos.h"

#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/acuerdo_circular.h"
#include "app/profiles/acuerdo_parabolico.h"
#include "app/services/anula.h"
#include "libs/Vlm4_ejes/c_Ejes1.h"

namespace {

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// The vertical curves of the picked polyline, the editor being the
// alignment editors' vertex table.
void parabolico(bool completo) {
    std::int32_t p = vlm::ordenes::interaccion().Pol_Señalada;
    if (p <= 0) return;
    double paso = 1;
    vlm::perfiles::Acuerdo_Parabolico_automatico(p, paso, completo,
                                                [](std::vector<double>& pk, std::vector<double>& z,
                                                   std::vector<double>& kv) {
                                                    std::vector<std::string> nombres;
                                                    bool cancelar = true;
                                                    const auto n = static_cast<std::int32_t>(pk.size()) - 1;
                                                    vlm::ejes::C_EjesV1().A_EjesV(n, nombres, pk, z, kv, cancelar);
                                                    return !cancelar;
                                                });
    Orden_Anula(0);
    redibuja();
}

void inicia(const char* nombre) {
    std::int16_t cancelado = 0;
    Iniciar("POL", nombre, "Pol", cancelado, 0, "P1", "");
}

}  // namespace

void Acuerdo_Circular_automatico(std::int32_t& p) {
    Acuerdo_Circular_Automatico(p, [](std::int32_t m, const std::vector<double>& X, const std::vector<double>& Y,
                                      const std::vector<double>& angulo, std::vector<double>& radio, double& s) {
        vlm::ejes::c_Ejes1 e;
        bool cancelar = true;
        std::vector<double> x = X, y = Y, a = angulo;
        e.A_Ejes(m, x, y, a, radio, cancelar);
        if (cancelar) return false;
        s = e.A_intervalo;
        return true;
    });
    redibuja();
}

namespace vlm::ordenes {

void Instala_Ordenes_Acuerdos() {
    Registra_Rama("5101", [] { inicia("Eje en Planta"); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Eje en Planta", [](Clic&) {
        std::int32_t p = interaccion().Pol_Señalada;
        if (p <= 0) return;
        Acuerdo_Circular_automatico(p);
        Orden_Anula(0);
    });
    Registra_Rama("5103", [] { inicia("Eje en Alzado"); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Eje en Alzado", [](Clic&) { parabolico(true); });
    Registra_Rama("5126", [] { inicia("Eje Parabólico"); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Eje Parabólico", [](Clic&) { parabolico(false); });
}

}  // namespace vlm::ordenes
