// 1000 cross-sections of a 20 km road, one every 20 m: a terrain line of 61
// vertices (every metre over 60 m, a rolling side slope) and a 12 m
// carriageway with 1/1 and 3/2 slopes at a grade that moves above and below
// the terrain; the slopes run on past the terrain (they are not fitted to
// it here), so most sections have both cut and fill regions. Each run measures every section in turn against its typical
// section and annotates it, with the volume lines and the band, as the
// box-cut does; the reference, in the same run, is the cut and fill areas
// alone of the same lines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/roads/secciones/areas_seccion.h"
#include "app/roads/secciones/medida_seccion.h"

namespace {

constexpr int kSecciones = 1000;

struct Seccion {
    vlm::secciones::Linea_Seccion terreno, tipo;
    double pk = 0, rasante = 0;
};

const std::vector<Seccion>& secciones() {
    static const std::vector<Seccion> s = [] {
        std::vector<Seccion> r;
        for (int k = 0; k < kSecciones; ++k) {
            Seccion c;
            c.pk = 20.0 * k;
            const double base = 100 + 5 * std::sin(c.pk / 900), ladera = 0.08 * std::cos(c.pk / 400);
            for (int i = -30; i <= 30; ++i)
                c.terreno.push_back({double(i), base + ladera * i + 0.3 * std::sin(i * 0.7 + k)});
            c.rasante = base + 2 * std::sin(c.pk / 300);
            const double z = c.rasante;
            // Slopes long enough to reach the terrain either way.
            c.tipo = {{-26, z + (z > base ? -20 : 13.3)}, {-6, z}, {6, z}, {26, z + (z > base ? -20 : 13.3)}};
            r.push_back(std::move(c));
        }
        return r;
    }();
    return s;
}

// The section drawing: terrain line 1, typical-section line 2 with its
// grade points, three layers.
void carga(const Seccion& c) {
    auto& d = Dibujo_Actual;
    d = t_Dibujo_Actual{};
    const auto n = static_cast<std::int32_t>(c.terreno.size() + c.tipo.size());
    auto& p = d.Pt;
    p.nPtos = n;
    p.Nmb.ReDim(n), p.X.ReDim(n), p.Y.ReDim(n), p.z.ReDim(n), p.Codigo.ReDim(n), p.Inform.ReDim(n), p.CapaP.ReDim(n);
    d.Cp.nocap = 3;
    d.Cp.Capas.ReDim(3);
    for (int i = 1; i <= 3; ++i) d.Cp.Capas[static_cast<std::size_t>(i)].activa = VTrue;
    d.Capa_Actual = 1;
    d.Cn.NoPoli = 2;
    d.Cn.Cn.ReDim(2);
    std::int32_t k = 0;
    for (const auto* l : {&c.terreno, &c.tipo}) {
        auto& pol = d.Cn.Cn[l == &c.terreno ? 1 : 2];
        pol.nVer = static_cast<std::int32_t>(l->size());
        pol.Ver.ReDim(pol.nVer);
        pol.Capa = 1;
        for (std::int32_t v = 1; v <= pol.nVer; ++v) {
            ++k;
            p.X[static_cast<std::size_t>(k)] = (*l)[static_cast<std::size_t>(v - 1)].x;
            p.Y[static_cast<std::size_t>(k)] = (*l)[static_cast<std::size_t>(v - 1)].y;
            p.CapaP[static_cast<std::size_t>(k)] = 1;
            if (l == &c.tipo) p.Inform[static_cast<std::size_t>(k)] = "Rasante";
            pol.Ver[static_cast<std::size_t>(v)] = k;
        }
    }
    auto& cb = Dibujos.D[1].Cb;
    cb.Pk = c.pk;
    cb.ZTerr = c.rasante;
    cb.ZEje = c.terreno[30].y;
}

void prepara() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    Dibujos.D.ReDim(1);
    Dibujos.D[1].CLASE = "PERFIL";
    Dibujos.N = Dibujos.a = 1;
    secciones();
}

void BM_Secciones_Medidas_y_Rotuladas(benchmark::State& st) {
    prepara();
    vlm::secciones::Opciones_Seccion o;
    o.Secc_Volumenes = 1;
    o.Secc_Guitarra = 1;
    double total = 0;
    for (auto _ : st) {
        Secc_Acumulados_Reinicia(0);
        for (const auto& c : secciones()) {
            carga(c);
            double cut = 0, fill = 0, veg = 0;
            std::int32_t s = 2;
            Superf_Sec_Tipo(1, s, 0, cut, fill, veg, o);
            total += cut + fill;
        }
    }
    benchmark::DoNotOptimize(total);
    st.counters["secciones"] = kSecciones;
    st.counters["m3_desmonte"] = Secc_Acumulados.Desm_Acu;
}
BENCHMARK(BM_Secciones_Medidas_y_Rotuladas)->Unit(benchmark::kMillisecond);

// The reference: the areas alone, with the drawing loaded as above.
void BM_Referencia_Solo_Areas(benchmark::State& st) {
    prepara();
    double total = 0;
    for (auto _ : st)
        for (const auto& c : secciones()) {
            carga(c);
            const auto a = vlm::secciones::Areas_Entre_Lineas(c.terreno, c.tipo);
            total += a.desmonte + a.terraplen;
        }
    benchmark::DoNotOptimize(total);
    st.counters["secciones"] = kSecciones;
}
BENCHMARK(BM_Referencia_Solo_Areas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
