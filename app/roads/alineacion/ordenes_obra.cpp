#include "app/roads/alineacion/ordenes_obra.h"

#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/acuerdos.h"
#include "app/roads/alineacion/acuerdos_qt.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/polilinea_eje.h"
#include "app/roads/alineacion/propiedades_eje.h"
#include "app/services/anula.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {

constexpr const char* kTitulo = "Linear Work";

void informa(const std::string& texto) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Information, kTitulo);
}

std::int32_t& tipo(std::int32_t pol) { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0]; }

bool es_polilinea(std::int32_t pol) {
    const auto& c = Dibujo_Actual.Cn;
    return pol >= 1 && pol <= c.NoPoli && pol <= c.Cn.UBound() && c.Cn[static_cast<std::size_t>(pol)].Ver.UBound() >= 0;
}

bool en_planta() {
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.D.UBound() && Dibujos.D[static_cast<std::size_t>(a)].CLASE == "PLANTA";
}

}  // namespace

bool Clo_Convierte(std::int32_t pol) {
    if (!es_polilinea(pol)) return false;
    const auto propuesta = Clo_Convierte_Propone(pol);
    auto s = propuesta.s;
    if (!a_Seleccion(s)) return false;
    Clo_Convierte_Aplica(pol, propuesta, s);
    return true;
}

std::int32_t Eje_Numero_Libre() {
    const auto& c = Dibujo_Actual.Cn;
    for (std::int32_t n = 1; n <= 98; ++n) {
        bool usado = false;
        for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound() && !usado; ++j) {
            const auto& v = c.Cn[static_cast<std::size_t>(j)].Ver;
            usado = v.UBound() >= 0 && v[0] == -3000 - n;
        }
        if (!usado) return n;
    }
    return 0;
}

bool Obra_Lineal_Inicia(std::int32_t pol) {
    if (!es_polilinea(pol)) return false;
    auto& o = Obra_Actual();
    const std::int32_t t = tipo(pol);
    if (t <= -3001 && t >= -3098) {
        const std::int32_t n = -t - 3000;
        if (n == o.Numero) informa("Se recalculará el Eje " + std::to_string(n));
        else informa("Eje " + std::to_string(n) + " seleccionado como eje activo");
        o.Numero = n;
    } else {
        const std::int32_t n = Eje_Numero_Libre();
        if (n == 0) {
            informa("No quedan números de eje libres: elimina alguna obra lineal");
            return false;
        }
        tipo(pol) = -3000 - n;
        o.Numero = n;
    }
    Eje_Calculado(pol, true);
    o.Obra_Calculada = true;
    return true;
}

void Instala_Ordenes_Obra_Lineal() {
    using namespace vlm::ordenes;
    Instala_Ordenes_Propiedades_Eje();
    Registra_Rama(
        "5106",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("", kTitulo, "", cancelado, 0, "", "");
            if (Hay_Planta_con_MDT(kTitulo) != -1) Orden_Anula(0);
        },
        Modifica::Si);
    Registra_Rama(
        "5105",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("", "Eje_Crea", "", cancelado, 0, "", "");
        },
        Modifica::Si);
    // Curves at every vertex of the picked polyline; the step waits for the next one.
    Registra_Paso(Ruta::Un_Clic, "Eje_Crea", [](Clic& c) {
        const std::int32_t pol = pasos::Polilinea_En(c);
        if (pol <= 0) return;
        if (!en_planta()) {
            vlm::platform::dialogos().MsgBox("Debes estar en un dibujo de planta", vlm::platform::msg::Information,
                                             "Eje automático en planta");
            Orden_Anula(0);
            return;
        }
        if (Clo_Convierte(pol)) pasos::Redibuja_Simple();
    });
    // The curves the picked polyline's codes give, built into its alignment polyline.
    Registra_Rama(
        "5104",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("", "Eje en PlantC", "", cancelado, 0, "", "");
        },
        Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Eje en PlantC", [](Clic& c) {
        std::int32_t pol = pasos::Polilinea_En(c);
        if (pol > 0) {
            Deshacer_Simple();
            Clotoide_Acuerdos(pol, true, false);
            pasos::Redibuja_Simple();
        }
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Un_Clic, kTitulo, [](Clic& c) {
        const std::int32_t pol = pasos::Polilinea_En(c);
        if (pol > 0) {
            Obra_Lineal_Inicia(pol);
            pasos::Redibuja_Simple();
        }
        Orden_Anula(0);
    });
}

}  // namespace vlm::roads
