#include "app/render/colores_cota.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/model/estado.h"
#include "app/render/geometria_vista.h"
#include "app/render/progreso_vista.h"
#include "app/render/servicios_render.h"
#include "app/render/teselas_planta.h"
#include "platform/gdi/gdi.h"

namespace vlm::render {

std::int32_t Color_Cota_en_Rango(double Z, double maximo, double minimo) {
    const double N = Paleta_Actual.N;
    double paso = N == 0 ? 0 : std::fabs(maximo - minimo) / N;
    if (paso == 0) paso = 1;
    return Paleta_Color(std::fabs(Z - minimo) / paso);
}

namespace {
using platform::RGB;

// Linear blend through the given stops, n + 2 entries (classes 0..n + 1).
void gradiente(const std::int32_t* paradas, int k, int n) {
    Paleta_Actual.N = n;
    Paleta_Actual.Colores.assign(static_cast<std::size_t>(n + 2), 0xFFFFFF);
    for (int i = 0; i <= n + 1; ++i) {
        const double t = std::clamp(static_cast<double>(i) / n, 0.0, 1.0) * (k - 1);
        const int a = std::min(static_cast<int>(t), k - 2);
        const double f = t - a;
        const std::int32_t c0 = paradas[a], c1 = paradas[a + 1];
        auto mezcla = [&](int x0, int x1) { return static_cast<int>(std::lround(x0 + (x1 - x0) * f)); };
        Paleta_Actual.Colores[static_cast<std::size_t>(i)] =
            RGB(mezcla(platform::Rojo_de(c0), platform::Rojo_de(c1)),
                mezcla(platform::Verde_de(c0), platform::Verde_de(c1)),
                mezcla(platform::Azul_de(c0), platform::Azul_de(c1)));
    }
}
}  // namespace

void Paleta_Colores_Basica() {
    const std::int32_t p[] = {RGB(255, 0, 255), RGB(255, 0, 0), RGB(255, 255, 0),
                              RGB(0, 255, 0),   RGB(0, 255, 255), RGB(0, 0, 255)};
    gradiente(p, 6, 16);
}

void Paleta_Tierras_Basica() {
    const auto& Z = Dibujo_Actual.Zm;
    if (Z.MinZ >= 0) {
        const std::int32_t p[] = {RGB(255, 220, 220), RGB(160, 0, 0)};  // fill only
        gradiente(p, 2, 16);
    } else if (Z.MaxZ <= 0) {
        const std::int32_t p[] = {RGB(0, 0, 160), RGB(220, 220, 255)};  // cut only
        gradiente(p, 2, 16);
    } else {
        const std::int32_t p[] = {RGB(0, 0, 160), RGB(235, 235, 255), RGB(255, 235, 235), RGB(160, 0, 0)};
        gradiente(p, 4, 16);
    }
}

void Paleta_Construye(bool tierras) {
    auto& s = servicios_render();
    auto& f = tierras ? s.Paleta_Tierras : s.Paleta_Colores_Crea;
    if (f) f();
    else if (tierras) Paleta_Tierras_Basica();
    else Paleta_Colores_Basica();
}

bool Rango_Alturas_MDT(double& zmax, double& zmin, bool atiende) {
    const auto& R = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t nt = std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()});
    const std::int32_t np = std::min(P.nPtos, P.z.UBound());
    struct Rango {
        bool hay = false;
        double mx = 0, mn = 0;
        void pon(double z) {
            if (!hay) mx = mn = z, hay = true;
            mx = std::max(mx, z);
            mn = std::min(mn, z);
        }
    };
    auto tramo = [&](std::size_t a, std::size_t b, std::int32_t np) {
        Rango r;
        for (std::size_t k = a; k < b; ++k)
            for (const std::int32_t v : {R.V1[k], R.V2[k], R.V3[k]})
                if (v >= 1 && v <= np) r.pon(P.z[static_cast<std::size_t>(v)]);
        return r;
    };
    const std::size_t n = nt < 0 ? 0 : static_cast<std::size_t>(nt) + 1;
    Rango total;
    if (std::int64_t(n) < Teselas_Planta.Umbral) {
        total = tramo(0, n, np);
    } else {
        // A large model on the threads, a range each, joined in order. The
        // ranges go a round of threads at a time, for a drawing with the
        // events let through between rounds: each round is bounded by the
        // arrays as they stand then.
        std::vector<Rango> partes(Trozos_de(n));
        const std::size_t T = partes.size(), ronda = static_cast<std::size_t>(std::max(Hilos_Teselas(), 1));
        for (std::size_t k0 = 0; k0 < T; k0 += ronda) {
            if (k0 > 0 && atiende) Atiende_Eventos_al_Pulso();
            const std::int32_t ya_nt = std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()});
            const std::size_t hay = ya_nt < 0 ? 0 : static_cast<std::size_t>(ya_nt) + 1;
            const std::int32_t ya_np = std::min(P.nPtos, P.z.UBound());
            const std::size_t m = std::min(ronda, T - k0);
            En_Trozos(m, m, [&](std::size_t i, std::size_t, std::size_t) {
                // The same ranges as one call over all of them would make.
                const std::size_t k = k0 + i, a = n * k / T;
                partes[k] = tramo(a, std::max(a, std::min(n * (k + 1) / T, hay)), ya_np);
            });
        }
        for (const Rango& p : partes)
            if (p.hay) total.pon(p.mx), total.pon(p.mn);
    }
    if (total.hay) zmax = total.mx, zmin = total.mn;
    return total.hay;
}

}  // namespace vlm::render
