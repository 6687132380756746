/*
 * Runs one box-cut pass over the axis of the current plan drawing and hands back its volumes. The
 * guards come first: a plan must be current, several alignments without an axis stop the pass, and
 * a single alignment is turned into an axis. Then the axis is computed and the typical sections
 * are loaded, because the box-cut needs both. The box-cut and its volumes follow, and at the end
 * the plan is made current again, its layers tidied and the view refreshed. The steps share the
 * global drawing store, so their order matters.
 */
#include "app/roads/movimiento/cajeo.h"

#include "app/commands/motor/despacho.h"
#include "app/core/model/almacen.h"
#include "app/core/model/capas.h"
#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/movimiento/volumenes.h"
#include "app/roads/secciones/ordenes_secciones.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "app/roads/secciones/secciones_por_pk.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::movimiento {

namespace {

namespace msg = vlm::platform::msg;

// Type mark, kept in Ver[0], of an alignment that has not been made an axis yet.
constexpr std::int32_t kAlineacion = -3200;

// Besides -600 and -603, the marks -3001 to -3099 count as an axis; they are -3000 minus the axis
// number, so axis 7 is -3007.
bool es_eje(std::int32_t tipo) { return tipo == -600 || tipo == -603 || (tipo <= -3001 && tipo >= -3099); }

// The typical sections that apply along the axis, by chainage, taken
// quietly from the stored table (or the default one). False when none.
bool secciones_tipo_por_pk() {
    std::int16_t cancelado = 0;
    vlm::secciones::Secion_Tipo_por_Pk(cancelado, -1, 0);
    return !vlm::secciones::Secc_Tipo_Pk().empty();
}

}  // namespace

void Cajeo(const std::string& tipo, Pasada_Cajeo& salida, bool dialogo_hecho, bool callado) {
    Atrapa("Cajeo - Error nº ", [&] {
        Busca_Datos1("");
        const std::int32_t a = Dibujos.a;
        if (a < 1 || a > Dibujos.N || Dibujos.D[static_cast<std::size_t>(a)].CLASE != "PLANTA") {
            platform::dialogos().MsgBox("debes estar en un dibujo de planta", msg::Information, "Cajear:");
            return;
        }
        const auto& C = Dibujo_Actual.Cn;
        bool eje = false;
        std::int32_t alineaciones = 0, alineacion = 0;
        // Stops at the first axis found. The alignment count may then be incomplete, which does no
        // harm because it is used only when there is no axis.
        for (std::int32_t k = 1; k <= C.NoPoli && k <= C.Cn.UBound() && !eje; ++k) {
            const auto& c = C.Cn[static_cast<std::size_t>(k)];
            // A polyline with no vertex array has no slot 0 to read the type from.
            if (c.Ver.UBound() < 0) continue;
            eje = es_eje(c.Ver[0]);
            if (c.Ver[0] == kAlineacion) {
                ++alineaciones;
                alineacion = k;
            }
        }
        if (!eje && alineaciones > 1) {
            platform::dialogos().MsgBox(
                "Exiten " + std::to_string(alineaciones) + " alineaciones, debes eligir un eje", msg::Information,
                "cajear:");
            // Starts the command for choosing an axis and gives up this pass; salida is left
            // untouched.
            vlm::ordenes::Orden_Ejecuta("5106");
            return;
        }
        if (!eje && alineaciones == 1 && !vlm::roads::Obra_Lineal_Inicia(alineacion, false)) return;
        // Each section is turned by the superelevation at its chainage, read
        // from the computed axis: a project just opened holds only its polyline.
        const std::int32_t tipo_eje = -3000 - Eje_De_Trabajo();
        // Only the polyline of the working axis is computed, and the first match is enough.
        for (std::int32_t k = 1; k <= C.NoPoli && k <= C.Cn.UBound(); ++k) {
            const auto& c = C.Cn[static_cast<std::size_t>(k)];
            if (c.Ver.UBound() < 0 || c.Ver[0] != tipo_eje) continue;
            vlm::roads::Eje_Calculado(k, true);
            break;
        }
        if (!secciones_tipo_por_pk()) {
            platform::dialogos().MsgBox("No hay secciones Tipo", msg::OK, "");
            return;
        }
        if (!dialogo_hecho) vlm::secciones::Sec_Tipo_Obra_Lineal();
        // Taken just before the box-cut, which may leave another drawing current; line of return
        // for the check further down.
        const std::int32_t vuelta = Dibujos.a;
        if (!vlm::secciones::Sec_Tipo_Cajea(tipo).ok) return;
        const Resultado_Volumenes v = Volumen_Seccion_Tipo(false);
        // Copied only once the box-cut has succeeded, so an earlier stop leaves the caller's
        // summary empty, which the compensation reads as nothing boxed.
        salida.Resumen = v.Resumen;
        salida.Vol_Desmonte = v.Desmonte;
        salida.Vol_Terraplen = v.Terraplen;
        salida.Vol_Diferencia = v.Diferencia;
        if (Dibujos.a != vuelta && vuelta >= 1 && vuelta <= Dibujos.N) Haz_y_Lee(vuelta);
        bool si = true, no = false, no2 = false;
        Capas_Agrupar_iguales(si);
        Capas_eliminar_vacias(no, no2);
        // The terrain line of every cross-section of the axis shown again.
        const std::int32_t numero = Eje_De_Trabajo();
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            // In a cross-section drawing Cb.CLASE holds the number of its axis, so sections of
            // other axes are passed over. Those without a layer 1 have nothing to switch on.
            if (d.CLASE != "PERFIL" || d.Cb.CLASE != numero || d.Cp.Capas.UBound() < 1) continue;
            d.Cp.Capas[1].activa = VTrue;
        }
        Haz_Dibujo_Actual();
        // The view services are optional hooks, called only when installed.
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
        if (!callado && !salida.Resumen.empty())
            platform::dialogos().MsgBox(salida.Resumen, msg::Information, "Cajear:");
    }, &informe_errores);
}

}  // namespace vlm::movimiento
