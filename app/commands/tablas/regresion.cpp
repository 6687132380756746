/*
 * Projects the surveyed points near an axis polyline onto it and makes a profile of their
 * distances along the axis and their own heights. The command asks for the parameters first and
 * then waits for a polyline. Moving over one runs Regresión without a drawing, which fills the
 * shared quick profile state and shows it; a click runs it again and makes the drawing too. The
 * parameters stay in g_param between those calls, so the dialog has to come before the picks.
 */
#include "app/commands/tablas/regresion.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/tablas/tabla_guitarra.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/indices/indice_plano.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/profiles/guitarra.h"
#include "app/profiles/servicio_perfil.h"
#include "app/project/gestion_dibujos.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

constexpr std::int32_t kRojo = 255;
// Slack along the segment: a foot this little past either end still counts as on it. The search
// box is widened by the same amount, so that no such point is lost beforehand.
constexpr double kSobreSegmento = 0.001;
const char* const kTitulo = "Perfil por Regresión:";

// The dialog's values, kept from the dialog to the picks.
struct Parametros {
    // franja is the reach to each side of the axis, so 5 covers a strip 10 wide.
    double pk = 0, franja = 5, altura = 2, deformacion = 4;
};
Parametros g_param;
std::int32_t g_previa = 0;  // the polyline previewed last

struct Entrada {
    double estacion = 0, cota = 0;
    std::string nombre;
};

}  // namespace

void Propiedades_Regresion(double& PK_Inicial, double& Franja, double& Altura, double& Deformacion) {
    vlm::Atrapa("Propiedades_Regresion - Error nº ", [&] {
        c_Prop1 p;
        p.Caption = kTitulo;
        const std::int32_t f1 = p.Add(p7_ValorDc, "PK Inicial", PK_Inicial);
        const std::int32_t f2 = p.Add(p7_ValorDc, "Franja de Regresión", Franja);
        p.Add(p5_Encabez, "Guitarra");
        const std::int32_t f3 = p.Add(p7_ValorDc, "Altura Rotulación", Altura);
        const std::int32_t f4 = p.Add(p7_ValorDc, "Deformación Vertical", Deformacion);
        p.Show();
        if (p.A_Anular) return;
        // Typed numbers take "," or ".".
        auto lee = [&](std::int32_t f) { return c_Prop1::s_val(vlm::texto_de_variante(p.PropertyGet(f))); };
        PK_Inicial = lee(f1);
        Franja = lee(f2);
        Altura = lee(f3);
        Deformacion = lee(f4);
    }, &vlm::informe_errores);
}

// Points are projected segment by segment into e, which is then sorted by distance, copied to the
// quick profile state and, if asked, drawn. Nothing is kept from an earlier preview: the click
// gathers the entries afresh.
void Regresión(std::int32_t poli, bool dialogo, bool dibujo) {
    vlm::Atrapa("Regresión - Error nº ", [&] {
        if (dialogo) Propiedades_Regresion(g_param.pk, g_param.franja, g_param.altura, g_param.deformacion);
        auto& D = Dibujo_Actual;
        // With poli 0 the call ends here, after the dialog.
        if (poli < 1 || poli > D.Cn.NoPoli || poli > D.Cn.Cn.UBound()) return;
        const udt_Conexion c = D.Cn.Cn[static_cast<std::size_t>(poli)];
        const auto& Pt = D.Pt;
        auto visible = [&](std::int32_t k) {
            // A point with no layer entry goes by layer 0, and one whose layer number is out of
            // range counts as visible.
            const std::int32_t capa = k <= Pt.CapaP.UBound() ? Pt.CapaP[static_cast<std::size_t>(k)] : 0;
            return capa < 0 || capa > D.Cp.nocap || capa > D.Cp.Capas.UBound() ||
                   es_cierto(D.Cp.Capas[static_cast<std::size_t>(capa)].activa);
        };
        std::vector<Entrada> e(1);  // entry 0 stands for the first vertex
        // L is the axis length up to the current segment; Hmax is the height at Smax, the farthest
        // station reached by a point so far.
        double L = 0, Smax = 0, Hmax = 0;
        bool hay_puntos = false;
        // The points of the visible layers in a tree, so each segment looks
        // only at those inside its band's box rather than at the whole survey.
        vlm::cercania::Indice_Plano arbol;
        {
            std::vector<double> xs, ys;
            std::vector<std::int32_t> ids;
            for (std::int32_t k = 1; k <= Pt.nPtos; ++k)
                if (visible(k)) {
                    xs.push_back(Pt.X[static_cast<std::size_t>(k)]);
                    ys.push_back(Pt.Y[static_cast<std::size_t>(k)]);
                    ids.push_back(k);
                }
            arbol.Construye(std::move(xs), std::move(ys), std::move(ids));
        }
        std::vector<std::int32_t> candidatos;
        for (std::int32_t j = 2; j <= c.nVer; ++j) {
            const std::int32_t a = c.Ver[static_cast<std::size_t>(j - 1)], b = c.Ver[static_cast<std::size_t>(j)];
            const double X1 = Pt.X[static_cast<std::size_t>(a)], Y1 = Pt.Y[static_cast<std::size_t>(a)];
            const double X2 = Pt.X[static_cast<std::size_t>(b)], Y2 = Pt.Y[static_cast<std::size_t>(b)];
            double az = 0, l = 0;
            Distancia_Acimut_2P(X1, Y1, X2, Y2, az, l);
            candidatos.clear();
            if (l > 0) {
                // The box is square to the axes, so for a slanted segment it also takes in points
                // outside the band; the exact tests follow below.
                const double m = g_param.franja + kSobreSegmento;
                arbol.Todos_En({std::min(X1, X2) - m, std::max(X1, X2) + m, std::min(Y1, Y2) - m, std::max(Y1, Y2) + m},
                               [&](std::int32_t k, double, double) { candidatos.push_back(k); });
                // In point order, as the profile's ties come.
                std::sort(candidatos.begin(), candidatos.end());
            }
            for (const std::int32_t k : candidatos) {
                if (k == a || k == b) continue;
                const double px = Pt.X[static_cast<std::size_t>(k)], py = Pt.Y[static_cast<std::size_t>(k)];
                // The foot on the axis line, its place along the segment.
                const double t = ((px - X1) * (X2 - X1) + (py - Y1) * (Y2 - Y1)) / (l * l);
                // On the segment (0,0) to (100,0) the point (30,4) gives t = 0.3 and the foot
                // (30,0), 4 away; with 50 of axis already behind, its station is 80.
                const double fx = X1 + t * (X2 - X1), fy = Y1 + t * (Y2 - Y1);
                // t is multiplied by l to compare lengths, so the slack is the same on short and
                // long segments. At a bend a point can pass for both segments and then enters once
                // for each.
                if (t * l < -kSobreSegmento || t * l > l + kSobreSegmento) continue;
                if (std::hypot(px - fx, py - fy) > g_param.franja) continue;
                Linea_Pinta_2P(px, py, fx, fy, kRojo);
                const double s = L + std::hypot(fx - X1, fy - Y1);
                const double z = Pt.z[static_cast<std::size_t>(k)];
                e.push_back({s, z, Pt.Nmb[static_cast<std::size_t>(k)]});
                hay_puntos = true;
                if (s > Smax) Smax = s, Hmax = z;
            }
            L += l;
            // Closes the segment at its end vertex unless the last entry already reaches it. The
            // height is that of the farthest point so far: with that point at 92, height 14.3, and
            // the vertex at 100, the vertex gets 14.3 too.
            if (e.back().estacion < L) e.push_back({L, Hmax, "V-" + std::to_string(j)});
        }
        if (!hay_puntos) {
            // Nothing in the band: no profile rather than a flat one at 0 m.
            if (dibujo)
                dialogos().MsgBox("No hay puntos en la franja de regresión de la polilínea nº " + std::to_string(poli),
                                  msg::Critical, kTitulo);
            // Leaving before the quick profile state is touched keeps the previous profile there.
            return;
        }
        // Each segment's points came in point order, not by distance; the stable sort keeps that
        // order for equal stations. Entry 0 is still a placeholder and stays out.
        std::stable_sort(e.begin() + 1, e.end(), [](const Entrada& x, const Entrada& y) { return x.estacion < y.estacion; });
        // The start takes the height of the nearest station.
        e[0] = {0, e[1].cota, "V-1"};
        const auto n = static_cast<std::int32_t>(e.size());
        auto& m = vlm::perfiles::Perfil_Rapido_Estado();
        m.Perfil_nPtos = n;
        m.Perfil_Dis.ReDim(n);
        m.Perfil_Cota.ReDim(n);
        m.Perfil_Texto.clear();
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto& x = e[static_cast<std::size_t>(i - 1)];
            m.Perfil_Dis[static_cast<std::size_t>(i)] = x.estacion;
            m.Perfil_Cota[static_cast<std::size_t>(i)] = x.cota;
            m.Perfil_Texto += std::to_string(i) + "\t" + vlm::texto_de(x.estacion) + "\t" + vlm::texto_de(x.cota) + "\t" +
                              x.nombre + "\r\n";
        }
        auto& pr = vlm::servicio_perfil_rapido();
        if (pr.CargaBarra) pr.CargaBarra();
        const auto p1 = static_cast<std::size_t>(c.Ver[1]), p2 = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(c.nVer)]);
        if (pr.Mete0)
            pr.Mete0(n, m.Perfil_Dis, m.Perfil_Cota, Pt.X[p1], Pt.Y[p1], Pt.X[p2], Pt.Y[p2], poli,
                     vlm::perfiles::Perfil_Rapido_Datos());
        if (!dibujo || n < 2) return;
        // The drawing continues the project; the plan it came from keeps its kind and name.
        Haz_Dibujo_Actual();
        Dibujo_Añade_Clase(1, "P. Regresión");
        Haz_Dibujo_Actual();
        Borra_Todo();
        Capas_crea("Terreno", true, kRojo, 0, true, 2, false, false);
        // The layer just made is taken as the last one by the counter, and so is the polyline
        // below, so nothing else may be created in between.
        const std::int32_t capa = Dibujo_Actual.Cp.nocap;
        Poli_crea(n, capa);
        const std::int32_t pol = Dibujo_Actual.Cn.NoPoli;
        double minimo = e[0].cota;
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto& x = e[static_cast<std::size_t>(i - 1)];
            // The station becomes X and the height becomes Y, so the profile is an ordinary
            // polyline in the plane of the drawing.
            Punto_crea(x.nombre, x.estacion, x.cota, 0, "", capa);
            Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[static_cast<std::size_t>(i)] = Dibujo_Actual.Pt.nPtos;
            minimo = std::min(minimo, x.cota);
        }
        // PC is the lowest height rounded down to a ten: 437.6 gives 430, and -3 gives -10.
        double PC = 10 * std::floor(minimo / 10), H = g_param.altura, DV = g_param.deformacion, E = 0;
        std::int16_t todos = 1, nombres = 1;
        std::int32_t p = pol;
        Guitarra_Terreno(p, PC, H, DV, E, todos, nombres);
        Guitarra_Termina(DV, true);
    }, &vlm::informe_errores);
}

namespace vlm::ordenes {

void Instala_Ordenes_Regresion() {
    // The parameters go back to their defaults at each start, then Regresión with polyline 0 only
    // shows the dialog. The name given to Iniciar is the one both steps below are registered
    // under.
    Registra_Rama("4219", [] {
        g_param = {};
        Regresión(0, true, false);
        g_previa = 0;
        std::int16_t cancelado = 0;
        Iniciar("POL", "Poli_Regresion", "Pol", cancelado, 0, "P1", "");
    }, Modifica::Si);
    Registra_Paso(Ruta::Previa, "Poli_Regresion", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Resaltada;
        // While the pointer stays on one polyline nothing is recomputed.
        if (p == g_previa) return;
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
        // The redraw that wipes the last preview forgets the polyline under
        // the pointer; a click without another move must still take it.
        interaccion().Pol_Resaltada = p;
        g_previa = p;
        if (p > 0) Regresión(p, false, false);
    });
    Registra_Paso(Ruta::Un_Clic, "Poli_Regresion", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Señalada;
        if (p > 0) Regresión(p, false, true);
        // The order ends whether or not the click hit a polyline.
        Orden_Anula(0);
    });
}

}  // namespace vlm::ordenes
