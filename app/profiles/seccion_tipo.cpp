/*
 * Prepares polylines of the current drawing for use as a typical section and writes chainage
 * texts. The polyline routines edit Dibujo_Actual in place: one reverses a vertex list, the other
 * moves the points themselves in X. Both check their indices before changing anything and report
 * errors through Atrapa, so their callers see no exception from a bad index.
 */
#include "app/profiles/seccion_tipo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/model/estado.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace {

namespace msg = vlm::platform::msg;

// Division rounded downwards, where C++ rounds towards zero: -1 by 1000 gives -1, not 0. b must
// not be 0.
long long floor_div(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

void Pol_ordena_Izq_Dch(std::int32_t& p, std::int16_t comprobar) {
    vlm::Atrapa("Pol_ordena_Izq_Dch - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (p < 1 || p > d.Cn.NoPoli || p > d.Cn.Cn.UBound()) throw vlm::VbError(9, "Subscript out of range");
        auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
        const std::int32_t n = c.nVer;
        if (n < 1 || n > c.Ver.UBound()) throw vlm::VbError(9, "Subscript out of range");
        auto x = [&](std::int32_t k) {
            const std::int32_t q = c.Ver[static_cast<std::size_t>(k)];
            if (q < 0 || q > d.Pt.X.UBound()) throw vlm::VbError(9, "Subscript out of range");
            return d.Pt.X[static_cast<std::size_t>(q)];
        };
        // Only the order of the vertex indices is reversed; slot 0 is unused and stays put, and
        // the points keep their coordinates.
        if (x(1) > x(n)) std::reverse(c.Ver.begin() + 1, c.Ver.begin() + 1 + n);
        // Only -1 asks for the checks; with any other value the polyline is ordered and p stays as
        // it was.
        if (comprobar != -1) return;
        const double x1 = x(1), xn = x(n);
        // After the ordering, the first X must be negative and the last positive. Setting p to 0
        // tells the caller of the refusal, and both messages can appear for one polyline.
        if (x1 >= 0 || xn <= 0) {
            vlm::platform::dialogos().MsgBox(
                "La poliínea de la Sección Tipo debe tener puntos con coordenadas en X negativas y positivas",
                msg::Critical, "Cajear Sección Tipo");
            p = 0;
        }
        if (n < 4) {
            vlm::platform::dialogos().MsgBox("La polilínea de la Sección Tipo debe tener al menos 4 puntos",
                                             msg::Critical, "Cajear Sección Tipo");
            p = 0;
        }
    }, &vlm::informe_errores);
}

void Pol_ordena_Izq_Dch_Taludes(std::int32_t& p, std::int16_t comprobar) { Pol_ordena_Izq_Dch(p, comprobar); }

void Pol_quita_paderes(std::int32_t p) {
    vlm::Atrapa("Pol_quita_paderes - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (p < 1 || p > d.Cn.NoPoli || p > d.Cn.Cn.UBound()) throw vlm::VbError(9, "Subscript out of range");
        const auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
        if (c.nVer < 0 || c.nVer > c.Ver.UBound()) throw vlm::VbError(9, "Subscript out of range");
        // A copy of the indices with slot 0 included, so that v[k] is vertex k. The points are
        // checked in full before the first one is moved.
        const std::vector<std::int32_t> v(c.Ver.begin(), c.Ver.begin() + 1 + c.nVer);
        for (std::size_t k = 1; k < v.size(); ++k)
            if (v[k] < 0 || v[k] > d.Pt.X.UBound()) throw vlm::VbError(9, "Subscript out of range");
        // Returns a reference into the drawing's points, so a move shows in everything else that
        // uses the same point.
        auto X = [&](std::size_t k) -> double& { return d.Pt.X[static_cast<std::size_t>(v[k])]; };
        const std::size_t n = v.size() - 1;
        long long movidos = 0;
        // A vertex that names the wall's own first point again can never be
        // moved off it, and a point used twice could be pushed on and on:
        // such vertices are left, and the passes end after one per vertex.
        bool otra = true;
        // A moved vertex can land on the X of its neighbour, so the passes repeat until one moves
        // nothing or the limit is reached.
        for (std::size_t pasada = 0; otra && pasada <= n; ++pasada) {
            otra = false;
            for (std::size_t k = 2; k <= n; ++k) {
                if (v[k] == v[k - 1] || X(k - 1) != X(k)) continue;
                const double X0 = X(k - 1);
                // Looks at up to four vertices from k on and spreads those that share X0: three
                // vertices at X = 5 become 5, 5.003 and 5.006.
                for (std::size_t j = 0; j < 4 && k + j <= n; ++j) {
                    if (v[k + j] == v[k - 1] || X(k + j) != X0) continue;
                    X(k + j) = X0 + 0.003 * static_cast<double>(j + 1);
                    ++movidos;
                    otra = true;
                }
            }
        }
        if (movidos == 0) return;
        vlm::platform::dialogos().MsgBox(
            "La poliínea de rasante de la Sección Tipo no puede tener paderes verticales.\r\nSe han movido " +
                vlm::texto_de(movidos) + " puntos de la pared 3 milímetros en X",
            msg::Critical, "Cajear sección tipo");
    }, &vlm::informe_errores);
}

std::string Texto_PK(double pk, std::int16_t) {
    // Whole millimetres, so that a fraction that rounds up carries into the
    // metres; the kilometres and metres are taken downwards.
    const long long mm = std::llround(pk * 1000.0);
    const long long metros = floor_div(mm, 1000), fraccion = mm - metros * 1000;
    const long long km = floor_div(metros, 1000), m = metros - km * 1000;
    std::string t = "PK " + vlm::texto_de(km) + "+";
    const std::string tres = std::to_string(m);
    t += std::string(3 - std::min<std::size_t>(3, tres.size()), '0') + tres;
    // The test looks at pk itself, not at the rounded millimetres: 1000 gives "PK 1+000", while
    // 999.9999 gives "PK 1+000.000".
    if (pk - std::floor(pk) > 0) {
        const std::string f = std::to_string(fraccion);
        t += "." + std::string(3 - std::min<std::size_t>(3, f.size()), '0') + f;
    }
    return t;
}
