#include "app/roads/alineacion/eje_exporta.h"

#include <cmath>

namespace vlm::roads {

Geometria_Eje Clo_Dib_Genera(const T_Obra& o) {
    Geometria_Eje g;
    const auto& E = o.Eje;
    const double s = o.P.Intervalo >= kIntervalo_Minimo ? o.P.Intervalo : 20;
    g.Eje.reserve(E.size());
    for (std::size_t j = 0; j < E.size(); ++j) {
        const auto& m = E[j];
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

}  // namespace vlm::roads
