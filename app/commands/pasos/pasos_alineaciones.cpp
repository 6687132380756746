/*
 * Finds and rewrites the type code that each polyline record keeps in Ver[0]. Command 5125 starts
 * the step "Eje_Elimina", where each click clears one picked alignment; command 5117 converts all
 * linear-work axes at once. Both go through Obra_Lineal_Eliminar, where pol selects the mode and
 * hay carries -1 back when something was found.
 */
#include "app/commands/pasos/pasos_alineaciones.h"

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/core/model/estado.h"
#include "app/services/anula.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

// The caller must pass an existing record number. A record with an empty Ver reads as 0, an
// ordinary polyline.
std::int32_t tipo_de(std::int32_t pol) {
    const auto& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    return r.Ver.empty() ? 0 : r.Ver[0];
}

bool en_planta() {
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.D.UBound() && Dibujos.D[static_cast<std::size_t>(a)].CLASE == "PLANTA";
}

void informa(const char* texto, const char* titulo) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Information, titulo);
}

}  // namespace

bool Es_Alineacion(std::int32_t tipo) { return tipo == -3200 || (tipo >= -3098 && tipo <= -3001); }

void Obra_Lineal_Eliminar(std::int16_t& hay, std::int32_t& pol) {
    auto& c = Dibujo_Actual.Cn;
    if (pol > 0) {
        // A number beyond the records is ignored without a message, and hay is not touched in this
        // mode.
        if (pol <= c.NoPoli && pol <= c.Cn.UBound() && !c.Cn[static_cast<std::size_t>(pol)].Ver.empty())
            c.Cn[static_cast<std::size_t>(pol)].Ver[0] = 0;
        return;
    }
    if (pol == 0 || pol == -2) {
        // Every linear-work axis: a plain polyline (0) or an alignment (-2).
        bool visto = false;
        for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound(); ++j) {
            const std::int32_t t = tipo_de(j);
            // With pol -2 a code of -3050 becomes -3200, while 0 and an existing -3200 are
            // skipped. An empty Ver reads as 0 and is skipped too, so the write below has an
            // element to go to.
            if (t < -3098 || t > -3001) continue;
            c.Cn[static_cast<std::size_t>(j)].Ver[0] = pol == 0 ? 0 : -3200;
            visto = true;
        }
        if (visto) hay = -1;
        else if (pol == 0) informa("No encuentro nigun Eje de Obra Lineal", "Eliminar Obra Lineal");
        else informa("No hay ninguna Obra Lineal", "Eliminar Obra Lineal:");
        return;
    }
    // Other negative values of pol do nothing.
    if (pol != -1) return;
    for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound(); ++j)
        if (Es_Alineacion(tipo_de(j))) {
            hay = -1;
            return;
        }
    informa("No hay Alineaciones en el dibujo", "Alineaciones");
}

void Instala_Pasos_Alineaciones() {
    Registra_Rama(
        "5125",
        [] {
            std::int16_t cancelado = 0;
            // This name must match the one the click step is registered under below.
            Iniciar("", "Eje_Elimina", "", cancelado, 0, "", "");
        },
        Modifica::Si);
    // Every linear-work axis made a plain alignment.
    Registra_Rama(
        "5117",
        [] {
            std::int16_t hay = 0;
            std::int32_t todas = -2;
            Obra_Lineal_Eliminar(hay, todas);
            if (hay == -1) pasos::Redibuja_Simple();
        },
        Modifica::Si);
    // Whether any alignment exists is asked first, whatever was picked.
    Registra_Paso(Ruta::Un_Clic, "Eje_Elimina", [](Clic& c) {
        std::int16_t hay = 0;
        std::int32_t comprueba = -1;
        Obra_Lineal_Eliminar(hay, comprueba);
        // Once the last alignment has been removed, the next click ends the command here.
        if (hay != -1) {
            Orden_Anula(0);
            return;
        }
        std::int32_t pol = pasos::Polilinea_En(c);
        if (pol <= 0) return;
        // Outside a plan drawing the step still goes on.
        if (!en_planta()) informa("Debes estar en un dibujo de planta", "Eje automático en planta");
        if (!Es_Alineacion(tipo_de(pol))) {
            informa("No es una alineación", "Eliminar alineación");
            return;
        }
        // pol is above 0 here, so only this record changes. The command is not ended, and further
        // alignments can be picked.
        Obra_Lineal_Eliminar(hay, pol);
        pasos::Redibuja_Simple();
    });
}

}  // namespace vlm::ordenes
