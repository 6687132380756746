// Quick previews of a profile on the caller's canvas: a frame fitted to the
// data, the profile as one line and its points as dots, and for the record
// variant the record's extra segments over them. The quick profile is redrawn
// on every pointer move, so the line goes to the canvas as one polyline and
// the dots as one run sharing a painter.
#include <algorithm>
#include <cmath>
#include <vector>

#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/escala_marco.h"
#include "libs/Vlm4_Perf/interno.h"
#include "platform/gdi/gdi.h"

using vlm::perf::detail::en;

namespace {

// Colours pack red in the low byte, as GDI does: 65280 is 0x00FF00, full green, and 16776960 is
// 0xFFFF00, blue and green without red.
constexpr std::int32_t kVerde = 65280;
constexpr std::int32_t kCian = 16776960;
constexpr std::int32_t kFondo = 64;

using vlm::perf::detail::Escala;
using vlm::perf::detail::max_min;

// The profile line from point Ct back to point 1, in one polyline.
void linea_perfil(vlm::platform::Superficie& l, const Escala& e, std::int32_t Ct, const VArray<double>& dx,
                  const VArray<double>& Cz) {
    // One point makes no line. The record variant can arrive here with Ct below 2 when it has only
    // extra segments to draw.
    if (Ct < 2) return;
    std::vector<vlm::platform::POINTAPI> p;
    p.reserve(static_cast<std::size_t>(Ct));
    for (std::int32_t i = Ct; i >= 1; --i) p.push_back(e.p(en(dx, i), en(Cz, i)));
    // The canvas colour is put back after the line, so callers must choose the colour of their
    // dots after this call.
    const std::int32_t antes = l.ForeColor;
    l.ForeColor = kVerde;
    l.Polyline(p.data(), static_cast<std::int32_t>(p.size()));
    l.ForeColor = antes;
}

}  // namespace

// Adds margins in proportion to the data, returned as left, top, right, bottom. For S=0, E=100,
// Hmin=10, Hmax=30, c is 10 and h is 1, so the frame is -2, 31, 110.8, 7.5: the widest margin is
// below.
c_Perfil1::Marco_Perfil c_Perfil1::Marco_Vista(double S, double E, double Hmin, double Hmax) {
    const double c = (E - S) / 10;
    double h = (Hmax - Hmin) / 20;
    if (h == 0) h = 1;
    return {S - 0.2 * c, Hmax + h, E + 1.08 * c, Hmin - 2.5 * h};
}

void c_Perfil1::cuadro_perfil(Lienzo* l) {
    if (l) l->BackColor = kFondo;
}

void c_Perfil1::Dibuja_Perfil_rapido(std::int32_t Ct, const VArray<double>& dx, const VArray<double>& Cz,
                                     Lienzo* Dperf) {
    try {
        if (!Dperf) return;
        if (Ct < 2) {
            Dperf->Cls();
            return;
        }
        double Hmax = 0, Hmin = 0;
        max_min(Cz, Hmax, Hmin);
        // The horizontal range comes from the two end points alone, so dx has to run in order from
        // 1 to Ct.
        const double S = en(dx, 1), E = en(dx, Ct);
        // A span this short would leave the scale almost no width to divide by. The canvas is
        // cleared and Marco keeps its last value.
        if (std::abs(E - S) < 0.001) {
            Dperf->Cls();
            return;
        }
        // A flat profile gets one unit of height around it: 50 becomes 49.5 to 50.5.
        if (std::abs(Hmax - Hmin) < 0.001) {
            Hmax += 0.5;
            Hmin -= 0.5;
        }
        Marco = Marco_Vista(S, E, Hmin, Hmax);
        const Escala e{Marco, Dperf->ScaleWidth(), Dperf->ScaleHeight()};
        vlm::platform::Lote_Superficie lote(*Dperf);
        Dperf->Cls();
        Dperf->DrawWidth = 2;
        linea_perfil(*Dperf, e, Ct, dx, Cz);
        Dperf->ForeColor = kCian;
        for (std::int32_t i = 1; i <= Ct; ++i) Dperf->PSet(e.x(en(dx, i)), e.y(en(Cz, i)));
        Dperf->Refresh();
    } catch (...) {
        vlm::perf::detail::informa("Dibuja_Perfil_rapido  - Error nº ");
    }
}

void c_Perfil1::Dibuja_Perfil_rapido0(std::int32_t Ct, const VArray<double>& dx, const VArray<double>& Cz,
                                      Lienzo* Dperf, T_Perfiles& Pf) {
    try {
        if (!Dperf) return;
        // Too few points end the drawing only if the record brings no segments either.
        if (Ct < 2 && Pf.Lin == 0) {
            Dperf->Cls();
            return;
        }
        double Hmax = 0, Hmin = 0;
        max_min(Cz, Hmax, Hmin);
        double E = en(dx, Ct), S = en(dx, 1);
        if (Pf.Lin > 0) {
            double ma = 0, mi = 0;
            // Both ends of the extra segments widen the range, so a segment reaching past the
            // profile still fits in the frame.
            for (const VArray<double>* a : {&Pf.X1, &Pf.X2}) {
                max_min(*a, ma, mi);
                E = std::max(E, ma);
                S = std::min(S, mi);
            }
            for (const VArray<double>* a : {&Pf.Y1, &Pf.Y2}) {
                max_min(*a, ma, mi);
                Hmax = std::max(Hmax, ma);
                Hmin = std::min(Hmin, mi);
            }
        }
        // The record gets the true limits, before a flat profile is widened, and gets them even
        // when the span proves too short to draw.
        Pf.maX = E;
        Pf.miX = S;
        Pf.maY = Hmax;
        Pf.miY = Hmin;
        if (std::abs(E - S) < 0.001) {
            Dperf->Cls();
            return;
        }
        if (std::abs(Hmax - Hmin) < 0.001) {
            Hmax += 0.5;
            Hmin -= 0.5;
        }
        Marco = Marco_Vista(S, E, Hmin, Hmax);
        const Escala e{Marco, Dperf->ScaleWidth(), Dperf->ScaleHeight()};
        vlm::platform::Lote_Superficie lote(*Dperf);
        Dperf->BackColor = kFondo;
        Dperf->Cls();
        Dperf->DrawWidth = 2;
        linea_perfil(*Dperf, e, Ct, dx, Cz);
        Dperf->ForeColor = kCian;
        Dperf->PSet(e.x(en(dx, 1)), e.y(en(Cz, 1)));
        // Point 1 keeps the cyan set above, which marks the start of the profile; the rest are
        // green.
        for (std::int32_t i = 2; i <= Ct; ++i) Dperf->PSet(e.x(en(dx, i)), e.y(en(Cz, i)), kVerde);
        const std::int32_t L = Pf.Lin;
        for (std::int32_t k = 1; k <= L; ++k)
            Dperf->Line(e.x(en(Pf.X1, k)), e.y(en(Pf.Y1, k)), e.x(en(Pf.X2, k)), e.y(en(Pf.Y2, k)), en(Pf.Col, k));
        Dperf->Refresh();
    } catch (...) {
        vlm::perf::detail::informa("Dibuja_Perfil_rapido0  - Error nº ");
    }
}
