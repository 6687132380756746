/*
 * Draws the superelevation of the current linear work in two ways. Clo_Peraltes_Pinta refreshes
 * the shared lists of Peraltes() and plots them as polylines in a new longitudinal drawing.
 * Peralte_Demo takes the tilts from Peralte_Demo_Pasos and applies them one by one to the section
 * on screen, putting the original points back before each. Both load the parameters first and act
 * on Dibujo_Actual.
 */
#include "app/roads/peralte/diagrama_peralte.h"

#include <chrono>
#include <thread>

#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/project/gestion_dibujos.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "common/errores.h"
#include "common/informes_dados.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {

// The preview's pace: each step shows a moment, and the turn at full
// superelevation holds a little longer.
constexpr auto kPaso = std::chrono::milliseconds(20);
constexpr auto kPausa = std::chrono::milliseconds(250);

// A polyline on capa through new points at (x, y) coded as given.
void polilinea(std::size_t n, std::int32_t capa, const auto& x, const auto& y, const auto& codigo) {
    if (n < 2) return;
    Poli_crea(static_cast<std::int32_t>(n), capa);
    auto& d = Dibujo_Actual;
    const std::int32_t p = d.Cn.NoPoli;
    for (std::size_t k = 1; k <= n; ++k) {
        Punto_crea("", x(k), y(k), 0, codigo(k), capa);
        // The point just created is the last one, so nPtos is its number; it must be read before
        // another point is added.
        d.Cn.Cn[static_cast<std::size_t>(p)].Ver[k] = d.Pt.nPtos;
    }
}

bool en_seccion() {
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.N && a <= Dibujos.D.UBound() &&
           Dibujos.D[static_cast<std::size_t>(a)].CLASE == "SECCION";
}

// Polyline 1 of the drawing is the outline the turn moves.
bool tiene_contorno() {
    const auto& c = Dibujo_Actual.Cn;
    // Clo_Peralte_Haz reads the second and third vertices from each end, hence at least three.
    return c.NoPoli >= 1 && c.Cn.UBound() >= 1 && c.Cn[1].nVer >= 3;
}

void muestra() {
    auto& v = vlm::servicio_vista();
    if (v.Dibuja_Entidades) v.Dibuja_Entidades();
    if (v.draw) v.draw->Refresh();
}

}  // namespace

void Clo_Peraltes_Pinta() {
    const auto& o = Obra_Actual();
    if (o.Sing_PK.empty()) {
        vlm::platform::dialogos().MsgBox("La obra lineal no tiene eje calculado", vlm::platform::msg::Information,
                                         "Peraltes:");
        return;
    }
    vlm::Atrapa("Clo_Peraltes_Pinta - Error nº ", [&] {
        double transicion = 30;
        Clo_Ver_Ptos_Singul(false, transicion);
        Clo_Propiedades_Peralte(true);
        Añade_LONGITUDINAL_Velmora();
        const double desde = o.P.PK_Origen, hasta = o.PK_Final;
        Punto_crea("", desde, 0, 0, "", 1);
        Punto_crea("", hasta, 0, 0, "", 1);
        const std::int32_t n = Dibujo_Actual.Pt.nPtos;
        Pol_crea_2_Puntos(n - 1, n, 1);
        const std::int32_t izq = Capa_Busca_o_Crea("Izq", 255, false);
        const std::int32_t dch = Capa_Busca_o_Crea("Dch", 65280, false);
        const std::int32_t curv = Capa_Busca_o_Crea("Curv", 0, false);
        Clo_Peraltes_Calcula();
        const auto& s = Peraltes();
        // A negative count would turn into a huge size_t, so it is held at 0; polilinea then draws
        // nothing.
        const auto np = static_cast<std::size_t>(std::max(s.n_p, 0));
        auto sin_codigo = [](std::size_t) { return std::string(); };
        polilinea(np, izq, [&](std::size_t k) { return s.PK_Izq[k]; }, [&](std::size_t k) { return 10 * s.V_Izq[k]; },
                  sin_codigo);
        polilinea(np, dch, [&](std::size_t k) { return s.PK_Dch[k]; }, [&](std::size_t k) { return 10 * s.V_Dch[k]; },
                  sin_codigo);
        Clo_Peraltes_Ordena();
        const auto m = static_cast<std::size_t>(std::max(s.n_cur(), 0));
        // Cur_V holds -1, 0 or 1 from Clo_Peraltes_Ordena, which must run first, so the line moves
        // between 149 and 151.
        polilinea(m, curv, [&](std::size_t k) { return s.Cur_PK[k]; }, [&](std::size_t k) { return s.Cur_V[k] + 150; },
                  [&](std::size_t k) { return s.Cur_Rot[k]; });
    }, vlm::informe_errores);
    if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
}

std::vector<Paso_Peralte> Peralte_Demo_Pasos(double P) {
    std::vector<Paso_Peralte> v;
    // Also stops a NaN. With P at 0 the step would be 0 and the rising loop below would never end.
    if (!(P > 0)) return v;
    const double s = P / 10;
    for (const std::int16_t lado : {std::int16_t{0}, std::int16_t{-1}}) {
        // The right side rises (-c, +c), the left side the other way.
        auto paso = [&](double c, bool pausa) {
            v.push_back(lado == 0 ? Paso_Peralte{lado, -c, c, pausa} : Paso_Peralte{lado, c, -c, pausa});
        };
        for (double c = s; c <= P; c += s) paso(c, false);
        bool primero = true;
        // Starts from P itself, not from where the rise stopped, so the peak is shown even when
        // rounding made the rise end a step short; this first step alone asks for the pause.
        for (double c = P; c >= s; c -= s) {
            paso(c, primero);
            primero = false;
        }
    }
    return v;
}

void Peralte_Demo() {
    if (!en_seccion() || !tiene_contorno()) return;
    auto& Pt = Dibujo_Actual.Pt;
    // The turn moves points in place, so these copies are the untouched section that every step
    // starts from and that is put back at the end.
    const VArray<double> X = Pt.X, Y = Pt.Y;
    Clo_Propiedades_Peralte(true);
    const auto& P = Peraltes().P;
    if (P.Aplicar == 0 || !(P.p > 0) || !(P.p > P.b)) return;
    // A turn that fails fails at every step: the sweep stops at the first.
    const std::uint64_t informes = vlm::Informes_Dados();
    for (const Paso_Peralte& p : Peralte_Demo_Pasos(P.p)) {
        if (p.pausa) std::this_thread::sleep_for(kPausa);
        Pt.X = X;
        Pt.Y = Y;
        // The 1.5 has no effect here: Clo_Peralte_Haz uses desplaza only on a block, and the last
        // argument says this is not one.
        Clo_Peralte_Haz(true, p.lado, p.izq, p.dch, 1.5, false);
        if (vlm::Informes_Dados() != informes) break;
        muestra();
        std::this_thread::sleep_for(kPaso);
    }
    // Reached after a break too, so a failed turn leaves the section's points as they were.
    Pt.X = X;
    Pt.Y = Y;
    muestra();
}

}  // namespace vlm::roads
