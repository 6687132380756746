#include "app/shell/vista/reja.h"

#include <cmath>
#include <string>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/reinicio.h"

namespace gdi = vlm::platform;

double Intervalo_Reja = 10;
double Intervalo_Reja_Dibujado = 0;
bool Reja_Activa = false;

void vlm::Reja_Reinicia() {
    Intervalo_Reja = 10;
    Intervalo_Reja_Dibujado = 0;
    Reja_Activa = false;
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&vlm::Reja_Reinicia);
}  // namespace

std::optional<double> Reja_Intervalo(double EE) {
    // The length of 50 pixels, and the brackets, in single precision.
    const float s = static_cast<float>(EE * 50);
    if (!(s >= 0)) return std::nullopt;
    static const double pasos[3] = {1, 2, 5};
    // Bracket k: above U(k-1) up to U(k), interval U(k) / 2 (1-2-5: the
    // interval below each bound); the first bracket starts at 0.
    double potencia = 0.1;
    for (int decada = 0; decada < 9; ++decada, potencia *= 10) {
        for (int k = 0; k < 3; ++k) {
            const double cota = pasos[k] * potencia;  // 0.1, 0.2, 0.5, 1 ...
            if (cota > 1.5e7) return std::nullopt;
            if (s <= static_cast<float>(cota)) {
                // The interval is the step before the bound: 0.1 -> 0.05, 0.2 -> 0.1, 0.5 -> 0.2.
                const double d = k == 0 ? 0.5 * potencia : k == 1 ? potencia : 2 * potencia;
                // The decimals as written, not products of tenths.
                return std::stod(std::to_string(d));
            }
        }
    }
    return std::nullopt;
}

double Intervalo_Forzado() {
    if (Reja_Activa && Intervalo_Reja_Dibujado > 0) return Intervalo_Reja_Dibujado;
    return Intervalo_Reja > 0 ? Intervalo_Reja : 5;
}

void Reja_Dibuja(gdi::Superficie& caja) {
    const auto& z = Dibujo_Actual.Zm;
    if (!(z.EE > 0) || !std::isfinite(z.Ox) || !std::isfinite(z.oY)) return;
    const auto intervalo = Reja_Intervalo(z.EE);
    if (!intervalo) return;
    const double d = *intervalo;
    Intervalo_Reja_Dibujado = d;
    const double W = caja.ScaleWidth(), H = caja.ScaleHeight();
    const double dv = z.Def_Vert > 0 ? z.Def_Vert : 1;
    // Lines are counted in whole intervals from a multiple of five at or
    // below the edge: at survey coordinates every line falls on its multiple.
    const double k0x = std::floor(z.Ox / (5 * d)) * 5;
    const double k0y = std::floor(z.oY / (5 * d)) * 5;
    const double derecha = z.Ox + W * z.EE;
    const double arriba = z.oY + z.DrawY * z.EE / dv;
    caja.DrawStyle = gdi::PS_SOLID;
    for (long i = 1;; ++i) {
        const double x = (k0x + static_cast<double>(i)) * d;
        if (x > derecha || i > 100000) break;
        const std::int32_t px = vlm::Pantalla_X(x);
        if (px >= -4) caja.Line(px, -10, px, H + 10, i % 5 == 0 ? 0x808080 : 0x404040);
    }
    for (long j = 1;; ++j) {
        const double y = (k0y + static_cast<double>(j)) * d;
        if (y > arriba || j > 100000) break;
        const std::int32_t py = vlm::Pantalla_Y(y);
        if (py >= -4) caja.Line(-10, py, W + 10, py, j % 5 == 0 ? 0x808080 : 0x404040);
    }
    caja.DrawStyle = gdi::PS_DASH;
    const std::int32_t x0 = vlm::Pantalla_X(0), y0 = vlm::Pantalla_Y(0);
    caja.Line(x0, -10, x0, H + 10, gdi::RGB(255, 0, 0));
    caja.Line(-10, y0, W + 10, y0, gdi::RGB(0, 255, 0));
    caja.Circle(x0, y0, 3, gdi::RGB(255, 255, 255));
    caja.DrawStyle = gdi::PS_SOLID;
}
