#include "app/roads/movimiento/compensacion.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/marco_resultados.h"
#include "app/core/servicios/vista.h"
#include "app/roads/alineacion/obra_cubica.h"
#include "app/roads/movimiento/cajeo.h"
#include "app/roads/movimiento/volumenes.h"
#include "app/roads/secciones/ordenes_secciones.h"
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "app/services/proceso.h"
#include "common/errores.h"
#include "common/informes_dados.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Printer/c_print.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::movimiento {

namespace {

namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;
constexpr const char* kCrLf = "\r\n";
constexpr const char* kTitulo = "Compensar Linear Work";
constexpr std::int32_t kRasante = -400, kAlineacionRasante = -401;

int caja(const std::string& texto, int estilo, const std::string& titulo) {
    return vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
}

// One box-cut pass of the axis with its volumes; false when nothing was
// boxed (a guard stopped it or the sections gave no summary).
struct Pasada {
    bool ok = false;
    double desmonte = 0, terraplen = 0, diferencia = 0;
    std::string resumen;
};
Pasada pasada() {
    Pasada_Cajeo c;
    Cajeo("T4", c, true, true);
    Pasada p;
    p.ok = !c.Resumen.empty();
    p.desmonte = c.Vol_Desmonte;
    p.terraplen = c.Vol_Terraplen;
    p.diferencia = c.Vol_Diferencia;
    p.resumen = c.Resumen;
    return p;
}

// The grade's plan length: its segments in X and Y.
double longitud(std::int32_t q) {
    const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(q)];
    const auto& P = Dibujo_Actual.Pt;
    double l = 0;
    for (std::int32_t k = 2; k <= c.nVer; ++k) {
        const auto a = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k - 1)]);
        const auto b = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
        l += std::hypot(P.X[b] - P.X[a], P.Y[b] - P.Y[a]);
    }
    return l;
}

// The movable vertices of polyline q lowered by `c`; a point two of them
// share (the grade line and its alignment) moves once.
void baja(std::int32_t q, std::int32_t inicio_fijo, std::int32_t final_fijo, double c, std::vector<char>& movido) {
    if (q == 0) return;
    const auto& v = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(q)];
    for (std::int32_t k = inicio_fijo + 1; k <= v.nVer - final_fijo; ++k) {
        const auto p = static_cast<std::size_t>(v.Ver[static_cast<std::size_t>(k)]);
        if (p >= movido.size() || movido[p]) continue;
        movido[p] = 1;
        Dibujo_Actual.Pt.Y[p] -= c;
    }
}

// The report of pass i in the results box, and the summary the balance goes
// on with: the cut, the fill times the swell, their difference and the
// height correction made so far (positive: the grade went up).
std::string Informe_Pasada(std::int32_t i, std::int32_t pasadas, double desmonte, double terraplen,
                           double diferencia, double correccion) {
    return std::string("Compensación de Tierras ") + kCrLf + "Pasada " + std::to_string(i) + " de " +
           std::to_string(pasadas) + kCrLf + "Volumen Desmonte  = " + S_FM0(desmonte, 3) + kCrLf +
           "Volumen Terraplen = " + S_FM0(terraplen, 3) + kCrLf + "Diferencia        = " + S_FM0(diferencia, 3) + kCrLf +
           "Correción en cota = " + S_FM0(correccion, 3);
}

// The store put back as it was kept, its drawing a current and shown.
void repon(u_Velmora2 s) {
    vlm::modelo::Repon_Almacen(std::move(s));
    Arbol_de_Trabajo();
}

}  // namespace

double Correccion_Pasada(double desmonte, double terraplen, double esponja, double longitud) {
    if (esponja <= 0) esponja += 1;
    return (terraplen * esponja - desmonte) / (longitud * 30);
}

void Cajeo_Compensa() {
    Atrapa("Cajeo_Compensa - Error nº ", [&] {
        const std::int32_t planta = Dibujos.a;
        if (Dibujos.D[static_cast<std::size_t>(planta)].CLASE != "PLANTA") {
            caja("Debes de estar en un dibujo de Planta", msg::Information, kTitulo);
            return;
        }
        Haz_Dibujo_Actual();
        Busca_Datos1("");
        const std::int32_t eje = Eje_De_Trabajo();
        const std::string nombre = "Rasante Eje " + std::to_string(eje);
        std::int32_t longitudinal = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            if (d.CLASE == "LONGITUDINAL" && Trim(d.Nombre) == nombre) longitudinal = i;
        }
        std::int32_t rasante = 0, alineacion = 0, vertices = 0;
        if (longitudinal > 0) {
            const Entidades_Ref e = vlm::Entidades_de(longitudinal);
            for (std::int32_t q = 1; q <= e.Cn.NoPoli && q <= e.Cn.Cn.UBound(); ++q) {
                const auto& c = e.Cn.Cn[static_cast<std::size_t>(q)];
                if (c.Ver.UBound() < 0) continue;
                if (c.Ver[0] == kRasante && rasante == 0 && c.nVer >= 2) rasante = q, vertices = c.nVer;
                if (c.Ver[0] == kAlineacionRasante && alineacion == 0) alineacion = q;
            }
        }
        if (rasante == 0) {
            caja("No hay Rasante Vertical", msg::OK, "");
            return;
        }
        std::int32_t tipo = 0, pasadas = 0;
        double diferen = 0, esponja = 0;
        bool cancela = false;
        c_Print().Propiedades_Tierras(tipo, pasadas, diferen, esponja, cancela);
        if (cancela) return;
        const std::int32_t inicio_fijo = tipo == 1 || tipo == 2 ? 1 : 0;
        const std::int32_t final_fijo = tipo == 1 || tipo == 3 ? 1 : 0;
        if (vertices == 2 && inicio_fijo + final_fijo == 2) {
            caja("Con dos puntos en la rasante debes dejar al menos un extemos movible", msg::Information,
                 "Modificar Rasante");
            return;
        }
        // The work's earthwork values confirmed in its own window first.
        if (!vlm::roads::Obra_Lineal_Ventana_Cubica(0)) return;
        const double desbroce = vlm::secciones::Desbroce_Profundidad();
        if (desbroce > 0) {
            const int r = caja("En esta versión no se puede compensar con debroce y se quitará" + texto_de(desbroce) +
                                   kCrLf + " ¿Quieres continuar?",
                               msg::YesNoCancel | msg::Information, "Compensar:");
            if (r != resp::Yes) return;
            // Where the depth is read from: text 120 of the project record
            // once it holds the work's values, else the setting.
            auto& T = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX;
            if (T.UBound() >= 120 && T[120].X1 == -1) T[120].Anch_R = 0;
            else R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", std::string_view("0"));
        }
        if (esponja <= 0) esponja += 1;

        // The first pass only measures until the user agrees to the balance:
        // a No, or a pass or the passes stopped by the user (Esc answered
        // Yes), put the project back as it was.
        Haz_Dibujo_Actual();
        std::optional<u_Velmora2> antes(Dibujos);
        const std::uint64_t paradas = Paradas_Dadas();
        auto vuelve = [&] {
            antes->a = planta;
            repon(std::move(*antes));
        };
        Pasada p = pasada();
        if (!p.ok) {
            if (Paradas_Dadas() != paradas) vuelve();
            return;
        }
        // Balanced is judged on the same swollen fill that drives the
        // correction, so the passes can reach it.
        auto diferencia = [&] { return p.terraplen * esponja - p.desmonte; };
        if (std::fabs(diferencia()) < diferen) {
            caja("Ya está compensado", msg::Information, kTitulo);
            return;
        }
        Inicia("Compensación de Tierras", false);
        struct Fin_Proceso {
            ~Fin_Proceso() { Finaliza(); }
        } fin;
        // Each pass's report in the results box over the drawing, shown from
        // the first correction on.
        std::optional<Marco_Resultados> marco;
        double total = 0;
        std::string resumen = p.resumen;
        bool parada = false;
        for (std::int32_t i = 1; i <= pasadas; ++i) {
            // The grade line on screen while it is asked about and moved.
            if (Dibujos.a != longitudinal) vlm::Haz_y_Lee(longitudinal);
            if (i == 1) {
                const int r = caja(resumen + kCrLf + kCrLf + "¿Quieres Compensar?", msg::YesNo, "Compensacion Tierras:");
                if (r != resp::Yes) {
                    vuelve();
                    return;
                }
            }
            if (std::fabs(diferencia()) < diferen) break;
            if (Pregunta_Abortar("Compensación de Tierras ", i, pasadas, true)) {
                parada = true;
                break;
            }
            const double c = Correccion_Pasada(p.desmonte, p.terraplen, esponja, longitud(rasante));
            total -= c;
            std::vector<char> movido(static_cast<std::size_t>(Dibujo_Actual.Pt.nPtos) + 1, 0);
            baja(rasante, inicio_fijo, final_fijo, c, movido);
            baja(alineacion, inicio_fijo, final_fijo, c, movido);
            resumen = Informe_Pasada(i, pasadas, p.desmonte, p.terraplen * esponja, diferencia(), total);
            if (marco) marco->texto(resumen);
            else marco.emplace(resumen, pasadas);
            marco->avanza(i);
            Haz_Dibujo_Actual();
            vlm::Haz_y_Lee(planta);
            p = pasada();
            if (!p.ok) {
                parada = Paradas_Dadas() != paradas;
                break;
            }
            resumen = p.resumen;
        }
        if (parada) {
            if (marco) marco->oculta();
            vuelve();
            return;
        }
        antes.reset();
        if (Dibujos.a != planta) vlm::Haz_y_Lee(planta);
        Arbol_de_Trabajo();
        if (marco) {
            marco->completa();
            marco->oculta();
        }
        if (p.ok && std::fabs(diferencia()) < diferen) {
            auto& T = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX;
            if (T.UBound() >= 16) T[16].Text = kCrLf + resumen;
        }
        if (total != 0) {
            std::string texto = resumen + kCrLf + kCrLf + (total > 0 ? "Rasante subida " : "Rasante bajada ") +
                                S_FM0(std::fabs(total), 3) + " metros";
            std::string titulo = "Compesación:";
            Muestra_Mensaje(texto, titulo);
        }
    }, informe_errores);
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

void Instala_Compensacion() {
    vlm::ordenes::Registra_Rama("5193", [] { Cajeo_Compensa(); }, vlm::ordenes::Modifica::Si);
}

}  // namespace vlm::movimiento
