#include "app/commands/tablas/tabla_puntos.h"

#include <cstdint>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pregunta_numero.h"
#include "app/core/entities/puntos.h"
#include "app/services/anula.h"
#include "app/terrain/clasico.h"
#include "common/texto.h"
#include "libs/Vlm4_formularios/c_imput1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

constexpr const char* Orden_Crear_Puntos = "Crear puntos";

// Starts point creation; the elevation mode is left only when the start
// passed its entity check.
void crear_puntos(const std::string& filtro, std::int32_t tipo_z) {
    std::int16_t cancelado = 0;
    Iniciar(filtro, Orden_Crear_Puntos, "", cancelado, 0, "1S", "");
    if (cancelado == -1) return;
    interaccion().Crear_Puntos = true;
    Estado_Orden.Pto_Cerno.Tipo_Z = tipo_z;
}

}  // namespace

bool Pide_Cota(const std::string& pregunta, double& cota) {
    std::string texto = S_FM0(cota, 3);
    for (;;) {
        // The box answers "" for a cancel; an empty accepted answer is no
        // height either, so both leave.
        const std::string mostrado = texto;
        texto = c_imput1().A_Imput1(texto, pregunta);
        if (Trim(texto).empty()) return false;
        // The box shows three decimals: accepted as shown, the height keeps
        // the digits it had beyond them.
        if (texto == mostrado) return true;
        // One field only, so a comma can be nothing but the decimal mark.
        std::string t = texto;
        for (char& ch : t)
            if (ch == ',') ch = '.';
        double v = 0;
        if (Lee_Numero_Tecleado(t, v)) {
            cota = v;
            return true;
        }
        vlm::platform::dialogos().MsgBox(Aviso_No_Numero, vlm::platform::msg::Critical, pregunta);
    }
}

void Instala_Ordenes_Puntos() {
    Registra_Rama("2111", [] { crear_puntos("", 0); }, Modifica::Si);
    // A cancelled box cancels the command: the fixed height stays as it was
    // and no point is made at the cancel's mark.
    Registra_Rama(
        "2112",
        [] {
            double z = Estado_Orden.Pto_Cerno.z;
            if (!Pide_Cota("Cota de los puntos a crear:", z)) return;
            Estado_Orden.Pto_Cerno.z = z;
            crear_puntos("", 1);
        },
        Modifica::Si);
    Registra_Rama("2113", [] { crear_puntos("", 2); }, Modifica::Si);
    Registra_Rama("2114", [] { crear_puntos("MDT", 3); }, Modifica::Si);
    Registra_Rama(
        "2115",
        [] {
            std::string titulo;
            Puntos_insertar(titulo);
        },
        Modifica::Si);
    Registra_Rama("2116", [] { Puntos_insertar_XY_y_Z_del_MDT(); }, Modifica::Si);
    // Repeated points removed with the dialog's own settings.
    Registra_Rama(
        "2122",
        [] {
            bool en3d = false;
            Limpiar_3D(en3d, false, false);
        },
        Modifica::Si);
    // Kept as codes of the menu that run the common steps only.
    Registra_Rama("2133", nullptr, Modifica::No);
    Registra_Rama("2153", nullptr, Modifica::No);
}

}  // namespace vlm::ordenes
