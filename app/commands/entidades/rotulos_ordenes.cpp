/*
 * Labels the sides or the surface of polylines at a text height that the user confirms. For a
 * single order the height proposed comes from the shortest side, and an empty tipo means side
 * labels while any other value means a surface label. The batch order first gathers its polylines
 * into a list and then numbers them as it goes. In both, Acota_pol changes the height through its
 * argument, and a result not above 0 ends the order.
 */
#include "app/commands/entidades/rotulos_ordenes.h"

#include <limits>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/acotar.h"
#include "app/core/entities/acotar_lados.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/formas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/terrain/medidas.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// Both the count and the real size of the array are tested, so a true result makes indexing valid.
bool es_polilinea(std::int32_t p) {
    const auto& cn = Dibujo_Actual.Cn;
    return p >= 1 && p <= cn.NoPoli && p <= cn.Cn.UBound();
}

}  // namespace

namespace vlm {

double Altura_Propuesta_Rotulo(std::int32_t p) {
    if (!es_polilinea(p)) return 0;
    const auto& d = Dibujo_Actual;
    const auto& r = d.Cn.Cn[ix(p)];
    if (r.nVer < 2) return 0;
    double menor = std::numeric_limits<double>::infinity();
    for (std::int32_t k = 1; k < r.nVer; ++k) {
        const std::int32_t a = r.Ver[ix(k)], b = r.Ver[ix(k + 1)];
        if (a < 1 || b < 1 || a > d.Pt.nPtos || b > d.Pt.nPtos) continue;
        double az = 0, D = 0;
        Distancia_Acimut_2P(d.Pt.X[ix(a)], d.Pt.Y[ix(a)], d.Pt.X[ix(b)], d.Pt.Y[ix(b)], az, D);
        // Two consecutive vertices at the same place give a side of 0, and the proposal is then 0.
        if (D < menor) menor = D;
    }
    // Still infinite means that no side had two valid end points.
    if (!(menor < std::numeric_limits<double>::infinity())) return 0;
    // Formatting and reading back rounds to two decimals: a side of 8.46 gives 0.423 and so 0.42,
    // while one of 0.08 gives 0.
    return S_Val(S_FM0(menor / 20, 2));
}

}  // namespace vlm

void Acotar_Poli_Una(std::int32_t p, const std::string& tipo) {
    vlm::entidades::atrapa("Acotar Poli - Error nº ", [&] {
        const auto& s = Dibujo_Actual.Sel_Pol;
        // The sides of the selected polylines when there are: the first gives the height.
        const bool seleccion = tipo.empty() && s.n > 0 && s.n <= s.L.UBound() &&
                               vlm::ordenes::interaccion().Usa_Seleccion;
        // The picked polyline is replaced, so the checks and the proposed height below refer to
        // the first one selected.
        if (seleccion) p = s.L[1];
        if (!es_polilinea(p) || Dibujo_Actual.Cn.Cn[ix(p)].nVer < 2) return;
        // Its sides: an arc or circle record has none, said before the window.
        if (tipo.empty() && !seleccion && Curva_Sin_Segmentos(p)) return;
        double alto = vlm::Altura_Propuesta_Rotulo(p);
        Acota_pol(alto, tipo);
        if (!(alto > 0)) return;
        if (!tipo.empty()) {
            std::string modo = tipo;
            std::int32_t numero = 0;
            Acotar_Pol_Superf(p, alto, modo, numero, 0, 0);
        } else if (seleccion) {
            // The loop runs over a copy, so it does not depend on the selection staying unchanged
            // while labels are made.
            std::vector<std::int32_t> lista;
            for (std::int32_t i = 1; i <= s.n; ++i) lista.push_back(s.L[ix(i)]);
            for (std::int32_t q : lista) {
                double h = alto;
                if (es_polilinea(q)) Acotar_Pol(q, h, false, "");
            }
        } else {
            Acotar_Pol(p, alto, false, "");
        }
        redibuja();
    });
}

void Acotar_Poli_Todas(std::int32_t inicio, double direccion, double alto) {
    vlm::entidades::atrapa("Acotar Poli - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        // A height given by the caller suppresses the dialog, the message for an empty list and
        // the redraw, which is then up to the caller.
        const bool dado = alto != 0;
        double h = alto;
        if (!dado) {
            h = 0.5;
            Acota_pol(h, "Auto");
            if (!(h > 0)) return;
        }
        std::vector<std::int32_t> lista;
        auto& s = d.Sel_Pol;
        if (s.n > 0) {
            // Selected polylines are taken whether closed or not and whatever their layer; those
            // tests apply only to the search below.
            for (std::int32_t i = 1; i <= s.n; ++i)
                if (es_polilinea(s.L[ix(i)])) lista.push_back(s.L[ix(i)]);
        } else {
            for (std::int32_t k = inicio + 1; k <= d.Cn.NoPoli && k <= d.Cn.Cn.UBound(); ++k) {
                const std::int32_t c = d.Cn.Cn[ix(k)].Capa;
                if (c < 0 || c > d.Cp.nocap || !es_cierto(d.Cp.Capas[ix(c)].activa)) continue;
                // A circle record is closed by its curve, though its defining points are not.
                double Xc = 0, Yc = 0, R = 0;
                if (Poli_Cerrada(k, false) > 0 || vlm::Circulo_de_Registro(k, Xc, Yc, R)) lista.push_back(k);
            }
        }
        if (!dado && lista.empty()) {
            vlm::platform::dialogos().MsgBox("No hay polilíneas cerradas en las capas activas",
                                             vlm::platform::msg::Information, "Rotular superficies automáticamente");
            return;
        }
        std::int32_t n = 0;
        for (std::int32_t p : lista) {
            ++n;
            // Fresh copies for each polyline keep anything written into these arguments from
            // reaching the next label.
            std::string modo = "S";
            double a = h;
            std::int32_t numero = n;
            Acotar_Pol_Superf(p, a, modo, numero, direccion, dado ? alto : 0);
        }
        // The selection is emptied even when the caller gave the height.
        s.n = 0;
        if (!dado) redibuja();
    });
}
