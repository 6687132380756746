/*
 * Finds polylines by the type code held in Ver[0], fits curves to a polyline's vertices and turns
 * the computed axis into plain points, a polyline and texts. Clotoide_Acuerdos reads the vertices
 * into 1-based tables, lets the editor change them, writes R and L back into the point codes and
 * then marks the polyline as the work's axis. Clo_Pol_Crea comes after that, because it accepts a
 * polyline by that mark. Everything works on the shared Dibujo_Actual and Obra_Actual, so the
 * order of the writes matters.
 */
#include "app/roads/alineacion/polilinea_eje.h"

#include <string>

#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/eje.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/render/angulos.h"

namespace vlm::roads {

namespace {

// A layer index outside the table counts as on, so a polyline with a stray layer number is still
// found.
bool capa_encendida(std::int32_t capa) {
    const auto& c = Dibujo_Actual.Cp.Capas;
    return capa < 0 || capa > c.UBound() || es_cierto(c[static_cast<std::size_t>(capa)].activa);
}

// Gives a writable reference with no bounds check: the caller must know that pol exists and that
// its Ver has slot 0.
std::int32_t& tipo_de(std::int32_t pol) { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0]; }

}  // namespace

std::int32_t Pol_Busca_Tipo_Activa(std::int32_t tipo) {
    const auto& c = Dibujo_Actual.Cn;
    // Bounded by both the count and the array, which may disagree; the lowest number wins when
    // several polylines match.
    for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound(); ++j) {
        const auto& r = c.Cn[static_cast<std::size_t>(j)];
        if (r.Ver.UBound() >= 0 && r.Ver[0] == tipo && capa_encendida(r.Capa)) return j;
    }
    return 0;
}

std::int32_t Pol_Busca_Tipo_Visible(std::int32_t& Indice, std::int32_t tipo) {
    const std::int32_t j = Pol_Busca_Tipo_Activa(tipo);
    if (j == 0) return 0;
    Indice = j;
    return 1;
}

std::int32_t Clo_Pol_Crea(std::int32_t& pol, double altura) {
    auto& d = Dibujo_Actual;
    if (d.Cn.NoPoli < 1) return 0;
    auto& o = Obra_Actual();
    // Work n marks its axis with -3000 - n, so work 5 looks for -3005.
    const std::int32_t propio = -3000 - o.Numero;
    // The polyline handed in is built when it is the work's axis: another
    // polyline that carries the code too is a different axis, left alone.
    const bool dado = pol >= 1 && pol <= d.Cn.NoPoli && pol <= d.Cn.Cn.UBound() &&
                      d.Cn.Cn[static_cast<std::size_t>(pol)].Ver.UBound() >= 0 && tipo_de(pol) == propio &&
                      capa_encendida(d.Cn.Cn[static_cast<std::size_t>(pol)].Capa);
    if (!dado && !Pol_Busca_Tipo_Visible(pol, propio)) return 0;
    const T_Obra eje = Eje_Calculado(pol, true);
    // Tested before the layer, the points and the polyline are made, so an axis too short for a
    // line adds none of them.
    if (eje.Eje.size() < 2) return 0;
    std::string nombre = "Eje Clotoides";
    std::int32_t color = 255, tiplin = 0, capa = 0;
    std::int16_t grosor = 0;
    bool actual = true;
    Capa_Busca_o_Crea(nombre, color, grosor, actual, tiplin, capa);
    const auto n = static_cast<std::int32_t>(eje.Eje.size());
    Poli_crea(n, capa);
    const std::int32_t nueva = d.Cn.NoPoli;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto& m = eje.Eje[static_cast<std::size_t>(i)];
        Ptos_crea_uno_NXYZC("", m.Eje_X, m.Eje_Y, 0, m.Eje_Rotulo.empty() ? "/" : m.Eje_Rotulo, capa);
        // Ver[0] is the type code, so sample i goes to slot i + 1; nPtos is the number of the
        // point just created.
        d.Cn.Cn[static_cast<std::size_t>(nueva)].Ver[static_cast<std::size_t>(i + 1)] = d.Pt.nPtos;
    }
    if (altura > 0)
        for (const auto& t : eje.Tex) {
            if (t.Tex_Tipo != 1) continue;
            Crea_Texto(t.Tex_Texto, t.Tex_X, t.Tex_Y, t.Tex_Ang, altura, "Arial", 0, 1);
            auto& x = d.TeX.TeX[static_cast<std::size_t>(d.TeX.NoTex)];
            x.X3 = t.Tex_X2;
            x.Y3 = t.Tex_Y2;
        }
    return nueva;
}

void Clotoide_Acuerdos(std::int32_t& pol, bool standalone, bool eje_elegido, const Editor_Clotoides& editor) {
    auto& d = Dibujo_Actual;
    auto& c = d.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return;
    auto& o = Obra_Actual();
    if (o.Numero < 1 || o.Numero > 98) Obra_Numero_Pon(1);
    const std::int32_t propio = -3000 - o.Numero;
    const auto& r = c.Cn[static_cast<std::size_t>(pol)];
    const std::int32_t nv = std::min(r.nVer, r.Ver.UBound());
    if (nv < 2) return;
    if (nv == 2) {
        tipo_de(pol) = propio;
        return;
    }
    std::vector<std::int32_t> V;
    for (std::int32_t k = 1; k <= nv; ++k) V.push_back(r.Ver[static_cast<std::size_t>(k)]);
    // A closed polyline 1,2,3,1 becomes 1,2,3,1,2: the closing vertex gains a neighbour on each
    // side and is treated as interior like the rest.
    if (V.front() == V.back()) V.push_back(V[1]);
    auto& P = d.Pt;
    const auto m = static_cast<std::int32_t>(V.size());
    std::vector<double> X(V.size() + 1), Y(V.size() + 1), L(V.size() + 1), A(V.size() + 1), R(V.size() + 1);
    auto codigo = [&](std::size_t k) -> Texto_Compacto* {
        const auto q = static_cast<std::size_t>(V[k - 1]);
        return q <= static_cast<std::size_t>(P.Codigo.UBound()) ? &P.Codigo[q] : nullptr;
    };
    for (std::size_t k = 1; k <= V.size(); ++k) {
        const auto q = static_cast<std::size_t>(V[k - 1]);
        if (q > static_cast<std::size_t>(P.X.UBound()) || q > static_cast<std::size_t>(P.Y.UBound())) continue;
        X[k] = P.X[q];
        Y[k] = P.Y[q];
    }
    for (std::size_t k = 2; k < V.size(); ++k) {
        double bis = 0;
        Angulo_Bisectriz(X[k - 1], Y[k - 1], X[k], Y[k], X[k + 1], Y[k + 1], A[k], bis);
        // Folds the angle to the inner side of the corner: 270 grads becomes 130.
        if (A[k] > 200) A[k] = 400 - A[k];
        if (const Texto_Compacto* c = codigo(k)) Vertice_Valores(*c, R[k], L[k]);
    }
    double altura = o.P.Altura_Esp;
    // Runs before any code or type is written, which is what lets a cancel leave the drawing as it
    // was. Of the tables only L and R are used afterwards; changes to X, Y or the angles go
    // nowhere.
    if (editor && !editor(m, X, Y, L, A, R, altura)) {
        pol = -1;
        return;
    }
    bool alguna = false;
    for (std::size_t k = 2; k < V.size(); ++k) {
        Texto_Compacto* c = codigo(k);
        if (!c) continue;
        *c = Vertice_Codigo_Con(*c, R[k], L[k]);
        alguna = alguna || R[k] > 0 || L[k] > 0;
    }
    if (eje_elegido) {
        if (tipo_de(pol) != propio) tipo_de(pol) = -3200;
        return;
    }
    // The work's own axis stays the work's: its stations, offset lines and
    // volumes hang on that code, so it never becomes a vertex polygon.
    const bool de_la_obra = tipo_de(pol) == propio;
    tipo_de(pol) = propio;
    if (!standalone || !alguna) return;
    // A copy, since Clo_Pol_Crea may point its argument at another polyline.
    std::int32_t eje = pol;
    if (Clo_Pol_Crea(eje, altura) > 0 && !(de_la_obra && eje == pol)) tipo_de(eje) = -601;
    pol = eje;
}

}  // namespace vlm::roads
