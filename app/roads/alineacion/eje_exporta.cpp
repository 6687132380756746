/*
 * Turns computed axes into drawing entities that exist only as long as an Ejes_Para_Exportar
 * object lives. Its constructor copies the point, polyline and text tables, then walks the
 * polylines, computes each axis that qualifies and appends its station lines, axis polyline and
 * labels to the current drawing. Its destructor puts the copies back, so whatever else was added
 * to those tables meanwhile goes too.
 */
#include "app/roads/alineacion/eje_exporta.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"

namespace vlm::roads {

Geometria_Eje Clo_Dib_Genera(const T_Obra& o) {
    Geometria_Eje g;
    const auto& E = o.Eje;
    const double s = o.P.Intervalo >= kIntervalo_Minimo ? o.P.Intervalo : 20;
    g.Eje.reserve(E.size());
    for (std::size_t j = 0; j < E.size(); ++j) {
        const auto& m = E[j];
        // With an interval of 20, PK 40 gives q = 2 and gets a cross line; PK 47.3 gives 2.365 and
        // gets one only as the first or last sample.
        const double q = m.Eje_PK / s;
        if (j == 0 || j + 1 == E.size() || std::fabs(q - std::round(q)) < 1e-9) {
            g.PK_Estacion.push_back(m.Eje_PK);
            g.Estaciones.push_back({{m.Izq_X, m.Izq_Y, m.Izq_Z}, {m.Dch_X, m.Dch_Y, m.Dch_Z}});
        }
        g.Eje.push_back({m.Eje_X, m.Eje_Y, m.Eje_Z});
    }
    g.Textos = o.Tex;
    return g;
}

namespace {

// A polyline without codes yields 0, which matches no axis type.
std::int32_t tipo_de(std::int32_t i) {
    const auto& c = Dibujo_Actual.Cn;
    const auto& v = c.Cn[static_cast<std::size_t>(i)].Ver;
    return v.UBound() < 0 ? 0 : v[0];
}

// A layer index outside the table counts as switched on.
bool encendida(std::int32_t capa) {
    const auto& c = Dibujo_Actual.Cp.Capas;
    return capa < 0 || capa > c.UBound() || es_cierto(c[static_cast<std::size_t>(capa)].activa);
}

// Appends the entities of one computed axis.
void añade(const Geometria_Eje& g) {
    auto& d = Dibujo_Actual;
    d.Pun.posNum = 1;
    for (const auto& [izq, dch] : g.Estaciones) {
        Punto_crea("", izq.X, izq.Y, izq.Z, "", 0);
        // nPtos is the index of the point just created, so it must be read before the next
        // Punto_crea.
        std::int32_t a = d.Pt.nPtos;
        Punto_crea("", dch.X, dch.Y, dch.Z, "", 0);
        std::int32_t b = d.Pt.nPtos, capa = d.Cp.nocap, tipo = 0;
        Poli_crea_LINEA(a, b, capa, tipo);
    }
    if (g.Eje.size() >= 2) {
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(g.Eje.size()));
        for (std::size_t j = 0; j < g.Eje.size(); ++j) {
            Punto_crea("", g.Eje[j].X, g.Eje[j].Y, g.Eje[j].Z, "", 0);
            // The index list is 1-based, hence j + 1.
            l[j + 1] = d.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(g.Eje.size()), l);
    }
    auto& t = d.TeX;
    const auto n = static_cast<std::int32_t>(g.Textos.size());
    if (n == 0) return;
    t.TeX.ReDimPreserve(t.NoTex + n);
    for (const Texto_Eje& e : g.Textos) {
        T_Texto x;
        x.Text = e.Tex_Texto;
        x.CAP = static_cast<std::int16_t>(d.Cp.nocap);
        x.X1 = e.Tex_X, x.Y1 = e.Tex_Y, x.X3 = e.Tex_X2, x.Y3 = e.Tex_Y2;
        x.Angl = e.Tex_Ang;
        x.Alto = e.Tex_Alto;
        x.Color = e.Tex_Color;
        x.Tipo = std::to_string(e.Tex_Tipo);
        t.TeX[static_cast<std::size_t>(++t.NoTex)] = x;
    }
}

}  // namespace

void Clo_Dib_Añade() {
    auto& c = Dibujo_Actual.Cn;
    // Fixed before the loop because añade appends polylines to this same table; the new ones are
    // not visited.
    const std::int32_t n = std::min(c.NoPoli, c.Cn.UBound());
    // Work number 1 gives -3001.
    const std::int32_t actual = -3000 - Obra_Actual().Numero;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t t = tipo_de(i);
        if ((t != actual && t != -3200) || !encendida(c.Cn[static_cast<std::size_t>(i)].Capa)) continue;
        const T_Obra& o = Eje_Calculado(i, t == actual);
        if (!o.Eje.empty()) añade(Clo_Dib_Genera(o));
    }
}

Ejes_Para_Exportar::Ejes_Para_Exportar()
    : Pt_(Dibujo_Actual.Pt), Cn_(Dibujo_Actual.Cn), TeX_(Dibujo_Actual.TeX), posNum_(Dibujo_Actual.Pun.posNum) {
    Clo_Dib_Añade();
}

// Haz_Dibujo_Actual runs last, once the tables hold their earlier contents again.
Ejes_Para_Exportar::~Ejes_Para_Exportar() {
    auto& d = Dibujo_Actual;
    d.Pt = std::move(Pt_);
    d.Cn = std::move(Cn_);
    d.TeX = std::move(TeX_);
    d.Pun.posNum = posNum_;
    Haz_Dibujo_Actual();
}

}  // namespace vlm::roads
