#include "app/shell/topografia/nube_lidar.h"

#include <algorithm>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/transformaciones_puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/entidades_visibles.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/edicion.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/render/capas_triangulos.h"
#include "app/render/redibujo_planta.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/cercania/pto_cercano.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Laz/C_Laz.h"
#include "libs/Vlm4_Laz/laz_lectura.h"
#include "platform/dialogs/dialogos.h"

namespace {
void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

std::string& resumen_pendiente() {
    static std::string r;
    return r;
}
// The last import's summary, once the command has drawn the cloud: a
// message, read whole whatever the window's width (a status cell cut it).
void muestra_resumen() {
    std::string r;
    r.swap(resumen_pendiente());
    if (r.empty()) return;
    vlm::platform::dialogos().MsgBox(r, vlm::platform::msg::Information, "Importar Lidar");
}
}  // namespace

void Laz_Pol(std::string& ruta, std::int32_t& pol) {
    resumen_pendiente().clear();
    vlm::Atrapa("Laz_Pol - Error nº ", [&] {
        C_Laz laz;
        auto& d = Dibujo_Actual;
        if (pol > 0) {
            if (pol > d.Cn.NoPoli) return;
            const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(pol)];
            if (cn.nVer < 3) return;
            if (!vlm::render::Pol_Cerrada(pol)) {
                vlm::platform::dialogos().MsgBox("La polilínea debe estar cerrada", vlm::platform::msg::Information,
                                                 "Laz por polilínea:");
                return;
            }
            std::vector<double> vx, vy;
            for (std::int32_t i = 1; i <= cn.nVer; ++i) {
                const auto v = static_cast<std::size_t>(cn.Ver[static_cast<std::size_t>(i)]);
                if (v >= d.Pt.X.size() || v >= d.Pt.Y.size()) return;
                vx.push_back(d.Pt.X[v]), vy.push_back(d.Pt.Y[v]);
            }
            const auto [x1, x2] = std::minmax_element(vx.begin(), vx.end());
            const auto [y1, y2] = std::minmax_element(vy.begin(), vy.end());
            laz.A_Laz_Poli(nullptr, ruta, pol, *x1, *y1, *x2, *y2, static_cast<std::int32_t>(vx.size()), vx, vy);
        } else {
            laz.A_Laz(nullptr, ruta, pol);
        }
        // Nothing came back (cancelled, refused, failed): the project stays as it was.
        std::int32_t n = 0, ncap = 0;
        VArray<double> X, Y, Z;
        VArray<std::string> cod, nmb;
        VArray<std::int16_t> capa;
        VArray<VBool> act;
        VArray<std::int32_t> col;
        // Sorted by height as they are copied out: one copy of each array
        // instead of a copy and a sorted copy. A sort stopped with Esc (the
        // stop confirmed) is the import cancelled: nothing comes in.
        bool parado = false;
        const auto& b = vlm::laz::buffer_laz();
        const std::int64_t marcados = b.Laz_Marcados;
        const double espaciado = b.Laz_Espaciado;
        laz.A_Datos(n, X, Y, Z, cod, capa, ncap, nmb, act, col,
                    [&parado](const double* z, std::int32_t m, std::vector<std::int32_t>& orden) {
                        if (m <= 1) return false;
                        parado = !Orden_de_Puntos("Z", z, m, orden);
                        return !parado;
                    });
        if (n < 1 || parado) return;
        // The new plan drawing is empty only until the cloud is in it: the
        // view keeps showing its picture until the cloud is drawn.
        const vlm::render::Conserva_Vista conserva;
        Velmora_Haz();
        M_Añade_planta(S_Extrae_Nomb_sin_Ext(S_Extrae_Nombre_de_Ruta(laz.A_Nombre_RutaTxt)), false);
        auto& P = Dibujo_Actual.Pt;
        P.nPtos = n;
        P.X = std::move(X), P.Y = std::move(Y), P.z = std::move(Z), P.Codigo = std::move(cod);
        P.CapaP = std::move(capa);
        P.Nmb.ReDim(n);
        P.Inform.ReDim(n);
        auto& C = Dibujo_Actual.Cp;
        C.nocap = std::max<std::int32_t>(ncap, 1);
        C.Capas.ReDimPreserve(C.nocap);
        for (std::int32_t k = 1; k <= ncap; ++k)
            C.Capas[static_cast<std::size_t>(k)] = udt_capa{nmb[static_cast<std::size_t>(k)], act[static_cast<std::size_t>(k)],
                                                            col[static_cast<std::size_t>(k)], 0, 0};
        if (n > 1) {
            if (!ruta.empty() && Dibujos.a >= 1 && Dibujos.a <= Dibujos.D.UBound())
                Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre = Nombre_Fichero_de_Ruta(ruta);
            auto& U = Dibujo_Actual.Pun;
            U.DibujaPtos = 1;
            U.EstiloColor = 3;
            U.Tamaño = n > 300000 ? 1 : 2;
            Entidades_Vista_Activa();
            if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
            if (vlm::cercania::Cercania.Cercano_Activo && n > 33000) vlm::cercania::Cercano_Conmuta();
        }
        Arbol_de_Trabajo();
        if (auto& f = vlm::servicio_ventana().Capas_Actualiza) f();
        // What came in, of what was ticked, by which spacing: the preview's
        // counts are what the filter may keep. Shown once the command has
        // drawn the cloud behind it.
        resumen_pendiente() = Resumen_Importacion_Lidar(n, marcados, espaciado);
    }, informa);
}

std::string Resumen_Importacion_Lidar(std::int64_t importados, std::int64_t marcados, double espaciado) {
    return "Importados" + vlm::laz::Pon_miles(importados) + " de" + vlm::laz::Pon_miles(marcados) +
           " puntos marcados, " + (espaciado > 0 ? "espaciado " + S_FM0(espaciado, 2) + " m" : std::string("sin espaciado"));
}

void E57(std::string& ruta) {
    vlm::Atrapa("E57 - Error nº ", [&] {
        std::string las;
        // Kept until the import is over: a LAS it had to write into a
        // temporary folder goes with it.
        C_Laz laz;
        laz.A_E57(nullptr, ruta, las);
        if (las.empty()) return;
        std::int32_t pol = 0;
        Laz_Pol(las, pol);
    }, informa);
}

namespace vlm::topografia {

void Instala_Ordenes_Lidar() {
    using namespace vlm::ordenes;
    // At start, as the autosave's orphans: half-written conversions of
    // programs killed while converting go.
    C_Laz::Limpia_Conversiones_Muertas();
    // The cloud clipped to a picked closed polyline: the pick ends the command.
    Registra_Rama("1421", [] {
        std::int16_t cancelado = 0;
        Iniciar("POL", "LAZ_Pol", "POL", cancelado, 0, "P1", "");
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "LAZ_Pol", [](Clic&) {
        std::int32_t pol = interaccion().Pol_Señalada;
        if (pol <= 0) return;
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
        std::string ruta;
        Laz_Pol(ruta, pol);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        muestra_resumen();
    });
    Registra_Rama("1422", [] {
        std::string ruta;
        std::int32_t pol = 0;
        const std::int32_t antes = Dibujo_Actual.Pt.nPtos;
        Laz_Pol(ruta, pol);
        // Shown once there is something imported to show.
        if (Dibujo_Actual.Pt.nPtos != antes) Entidades_Vista_Activa();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        muestra_resumen();
    }, Modifica::Si);
    // The summary is the command's to show, after its redraw.
    vlm::servicio_edicion().E57 = [] {
        std::string ruta;
        ::E57(ruta);
    };
    Registra_Rama("1428", [] {
        if (auto& f = vlm::servicio_edicion().E57) f();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        muestra_resumen();
    }, Modifica::Si);
}

}  // namespace vlm::topografia
