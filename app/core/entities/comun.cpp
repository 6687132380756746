/*
 * Offers the entity operations short ways to create layers and texts, a default text height and a
 * search for the triangle under a point. The creation helpers only forward with fixed extra
 * arguments, while the search prefers the terrain service and falls back on a scan of the drawing.
 */
#include "app/core/entities/comun.h"

#include "app/core/entities/capas.h"
#include "app/core/entities/textos.h"
#include "app/core/model/estado.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::entidades {

void capa_añade(const std::string& nombre, bool activa, std::int32_t color, std::int32_t tiplin, bool actual,
                std::int16_t grosor) {
    Capas_crea(nombre, activa, color, tiplin, actual, grosor, false, false);
}

void texto_crea(const std::string& texto, double X1, double Y1, double angulo, double alto,
                const std::string& fuente, std::int16_t color, std::int32_t tipo) {
    Crea_Texto(texto, X1, Y1, angulo, alto, fuente, color, tipo);
}

double altura_textos_defecto() {
    const double h = S_Val(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", 2000)) / 1000.0;
    // A stored 2500 gives 2.5; a stored 5 gives 0.005, which is too small and becomes 2.
    return h < 0.01 ? 2.0 : h;
}

}  // namespace vlm::entidades

namespace vlm {

// The triangle of the current drawing containing (X, Y), edges included;
// negative when none (also without a terrain model).
std::int32_t Triangulo_Tocado(double X, double Y, std::int32_t desde) {
    if (auto& f = servicio_terreno().MDT_tocado) return f(X, Y, desde);
    const auto& d = Dibujo_Actual;
    const auto& p = d.Pt;
    const auto& t = d.Tr;
    if (t.NoTri <= 0) return -1;
    using vlm::entidades::en;
    // NoTri is the last index, not a count, so it is included. A negative start means from the
    // first triangle.
    for (std::int32_t k = desde < 0 ? 0 : desde; k <= t.NoTri; ++k) {
        const std::int32_t a = en(t.V1, k), b = en(t.V2, k), c = en(t.V3, k);
        const double ax = en(p.X, a), ay = en(p.Y, a), bx = en(p.X, b), by = en(p.Y, b);
        const double cx = en(p.X, c), cy = en(p.Y, c);
        const int o1 = vlm::geo::pred::orient2d(ax, ay, bx, by, X, Y);
        const int o2 = vlm::geo::pred::orient2d(bx, by, cx, cy, X, Y);
        const int o3 = vlm::geo::pred::orient2d(cx, cy, ax, ay, X, Y);
        const bool neg = o1 < 0 || o2 < 0 || o3 < 0, pos = o1 > 0 || o2 > 0 || o3 > 0;
        // Signs that do not mix put the point inside, whichever way the triangle is wound: +, +, 0
        // touches an edge and counts, +, -, + is outside. Three zeros mean a triangle without
        // area, which is passed over.
        if (!(neg && pos) && (neg || pos)) return k;
    }
    return -1;
}

}  // namespace vlm
