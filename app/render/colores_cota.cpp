#include "app/render/colores_cota.h"

#include <algorithm>
#include <atomic>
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

namespace {

struct Rango {
    bool hay = false;
    double mx = 0, mn = 0;
    void pon(double z) {
        if (!hay) mx = mn = z, hay = true;
        mx = std::max(mx, z);
        mn = std::min(mn, z);
    }
};

// The points that hold the lowest and the highest height of them all, when
// few enough to look for among the vertices.
struct Extremos {
    static constexpr std::size_t Cupo = 4;
    bool hay = false, raro = false;  // raro: a height not a number
    double mn = 0, mx = 0;
    std::int32_t bajos[Cupo], altos[Cupo];
    std::size_t n_bajos = 0, n_altos = 0;  // may pass Cupo: then too many
    static void añade(std::int32_t* v, std::size_t& n, std::int32_t k) {
        if (n < Cupo) v[n] = k;
        ++n;
    }
    void pon(double z, std::int32_t k) {
        if (std::isnan(z)) {
            raro = true;
            return;
        }
        if (!hay || z < mn) mn = z, n_bajos = 0;
        if (!hay || z > mx) mx = z, n_altos = 0;
        hay = true;
        if (z == mn) añade(bajos, n_bajos, k);
        if (z == mx) añade(altos, n_altos, k);
    }
    void junta(const Extremos& o) {
        raro = raro || o.raro;
        if (!o.hay) return;
        if (!hay || o.mn < mn) mn = o.mn, n_bajos = 0;
        if (!hay || o.mx > mx) mx = o.mx, n_altos = 0;
        hay = true;
        if (o.mn == mn)
            for (std::size_t i = 0; i < o.n_bajos; ++i) añade(bajos, n_bajos, i < Cupo ? o.bajos[i] : 0);
        if (o.mx == mx)
            for (std::size_t i = 0; i < o.n_altos; ++i) añade(altos, n_altos, i < Cupo ? o.altos[i] : 0);
    }
};

// The model's range read off the points, for a large model: the lowest and
// the highest height of all the points are the model's when a vertex holds
// each, found in one pass over the points and one over the vertex numbers,
// each in order of memory, with no height read through a vertex. False
// when that cannot tell (an extreme on no vertex, too many points on it, a
// height not a number, or a zero whose sign the vertices' order would pick).
bool rango_por_los_puntos(std::size_t n, std::int32_t np, double& zmax, double& zmin) {
    const auto& R = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    if (np < 1) return false;
    const auto m = static_cast<std::size_t>(np);
    std::vector<Extremos> partes(Trozos_de(m));
    En_Trozos(m, partes.size(), [&](std::size_t a, std::size_t b, std::size_t k) {
        Extremos e;
        for (std::size_t i = a; i < b; ++i) e.pon(P.z[i + 1], static_cast<std::int32_t>(i + 1));
        partes[k] = e;
    });
    Extremos e;
    for (const Extremos& p : partes) e.junta(p);
    if (!e.hay || e.raro || e.mn == 0 || e.mx == 0 || e.n_bajos > Extremos::Cupo || e.n_altos > Extremos::Cupo)
        return false;
    std::atomic<bool> bajo{false}, alto{false};
    const std::int32_t *v1 = R.V1.data(), *v2 = R.V2.data(), *v3 = R.V3.data();
    // Whether a vertex of [i, j) is point c: one plain comparison a vertex,
    // which the compiler does several at a time.
    const auto en = [&](std::size_t i, std::size_t j, std::int32_t c) {
        int hay = 0;
        for (std::size_t k = i; k < j; ++k) hay |= (v1[k] == c) | (v2[k] == c) | (v3[k] == c);
        return hay != 0;
    };
    const auto alguno = [&](std::size_t i, std::size_t j, const std::int32_t* cs, std::size_t nc) {
        for (std::size_t q = 0; q < nc; ++q)
            if (en(i, j, cs[q])) return true;
        return false;
    };
    En_Trozos(n, Trozos_de(n), [&](std::size_t a, std::size_t b, std::size_t) {
        constexpr std::size_t Tanda = 4096;  // between looks at what the others found
        for (std::size_t i = a; i < b; i += Tanda) {
            const std::size_t j = std::min(b, i + Tanda);
            const bool ya_bajo = bajo.load(std::memory_order_relaxed), ya_alto = alto.load(std::memory_order_relaxed);
            if (ya_bajo && ya_alto) return;
            if (!ya_bajo && alguno(i, j, e.bajos, e.n_bajos)) bajo.store(true, std::memory_order_relaxed);
            if (!ya_alto && alguno(i, j, e.altos, e.n_altos)) alto.store(true, std::memory_order_relaxed);
        }
    });
    if (!bajo.load() || !alto.load()) return false;
    zmax = e.mx, zmin = e.mn;
    return true;
}

}  // namespace

bool Rango_Alturas_MDT(double& zmax, double& zmin, bool atiende) {
    const auto& R = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t nt = std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()});
    const std::int32_t np = std::min(P.nPtos, P.z.UBound());
    const std::size_t n = nt < 0 ? 0 : static_cast<std::size_t>(nt) + 1;
    if (n > 0 && std::int64_t(n) >= Teselas_Planta.Umbral && rango_por_los_puntos(n, np, zmax, zmin)) return true;
    return Rango_Alturas_Vertices(zmax, zmin, atiende);
}

bool Rango_Alturas_Puntos(std::size_t n, double& zmax, double& zmin) {
    const auto& R = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t nt = std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()});
    const std::int32_t np = std::min(P.nPtos, P.z.UBound());
    if (n == 0 || nt < 0 || n > static_cast<std::size_t>(nt) + 1 || np < 1) return false;
    // A corner that is no point leaves the walk to tell (and to mark the repair).
    std::atomic<bool> malo{false};
    const std::int32_t *v1 = R.V1.data(), *v2 = R.V2.data(), *v3 = R.V3.data();
    En_Trozos(n, Trozos_de(n), [&](std::size_t a, std::size_t b, std::size_t) {
        int fuera = 0;
        for (std::size_t k = a; k < b; ++k)
            fuera |= (v1[k] < 1) | (v1[k] > np) | (v2[k] < 1) | (v2[k] > np) | (v3[k] < 1) | (v3[k] > np);
        if (fuera) malo.store(true, std::memory_order_relaxed);
    });
    return !malo.load() && rango_por_los_puntos(n, np, zmax, zmin);
}

bool Rango_Alturas_Vertices(double& zmax, double& zmin, bool atiende) {
    const auto& R = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t nt = std::min({R.NoTri, R.V1.UBound(), R.V2.UBound(), R.V3.UBound()});
    const std::int32_t np = std::min(P.nPtos, P.z.UBound());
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
