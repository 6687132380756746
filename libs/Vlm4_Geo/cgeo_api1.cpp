#include "libs/Vlm4_Geo/cgeo_api1.h"

#include <cmath>
#include <vector>

#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Geo/vb.h"

using namespace vlm::geo;

namespace {
// Centimetre grid value; anything that does not fit comfortably in 62 bits
// (or is not a number) is an overflow.
std::int64_t a_centimetros(double v) {
    const double r = std::nearbyint(v * 100);
    if (!(std::fabs(r) < 4.0e18)) vb::Falla(err::Desbordamiento);
    return static_cast<std::int64_t>(r);
}
}  // namespace

bool cgeo_api1::Pto_in_Poligono(const VArray<double>& XX, const VArray<double>& YY,
                                std::int32_t nVer, double xp, double yp, std::int16_t* Loc) {
    try {
        const std::int64_t px = a_centimetros(xp), py = a_centimetros(yp);
        const std::int32_t n = nVer - 1;
        if (n < 3) {
            // The window system builds no region from fewer than three corners.
            for (std::int32_t i = 1; i <= n; ++i) {
                (void)vb::En(XX, i);
                (void)vb::En(YY, i);
            }
            if (Loc) *Loc = -1;
            return false;
        }
        // Relative to the first vertex in 64 bits, so surveys in large
        // projected coordinates never overflow the grid.
        const std::int64_t ox = a_centimetros(vb::En(XX, 1)), oy = a_centimetros(vb::En(YY, 1));
        std::vector<std::int64_t> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
        for (std::int32_t i = 1; i <= n; ++i) {
            x[static_cast<std::size_t>(i - 1)] = a_centimetros(vb::En(XX, i)) - ox;
            y[static_cast<std::size_t>(i - 1)] = a_centimetros(vb::En(YY, i)) - oy;
        }
        return pred::punto_en_poligono<std::int64_t>(x.data(), y.data(), x.size(), px - ox,
                                                     py - oy) != pred::Posicion::Fuera;
    } catch (const ErrorGeo& e) {
        MsgBox(Texto_Error("Pto en Poligono", e.Number, e.Description, false), estilo::Critico,
               e.Source);
        return false;
    }
}
