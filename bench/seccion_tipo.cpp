// The earthworks of a 20 km road: 1 000 cross-sections 20 m apart, each a
// terrain line of 200 vertices over 60 m across a rolling hillside, the
// typical section (platform 12 m, 8 vertices) fitted to it at the grade,
// the topsoil cleared, cut and fill measured, and the volumes by average end
// areas summed. Target: the whole run well under 5 s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/roads/movimiento/volumenes.h"
#include "app/roads/secciones/ajuste_seccion.h"

namespace {

using namespace vlm::secciones;

struct Carretera {
    std::vector<Linea> terreno;
    std::vector<double> pk, rasante;
    Linea tipo;
};

const Carretera& carretera() {
    static const Carretera c = [] {
        Carretera r;
        for (auto [x, y] : {std::pair{-8.0, -0.5}, {-6.5, -0.5}, {-6.0, 0.0}, {-3.0, 0.06}, {3.0, 0.06}, {6.0, 0.0},
                            {6.5, -0.5}, {8.0, -0.5}})
            r.tipo.pon(x, y);
        for (int k = 0; k < 1000; ++k) {
            const double pk = 20.0 * k;
            Linea t;
            for (int i = 0; i < 200; ++i) {
                const double x = -30 + 60.0 * i / 199;
                t.pon(x, 500 + 8 * std::sin(pk / 900) + 0.2 * x + 1.5 * std::sin(x / 7 + pk / 300));
            }
            r.terreno.push_back(std::move(t));
            r.pk.push_back(pk);
            r.rasante.push_back(500 + 6 * std::sin(pk / 1100));
        }
        return r;
    }();
    return c;
}

void BM_CajeoCarretera20km(benchmark::State& st) {
    const Carretera& c = carretera();
    const Taludes t{2, 0.5, 2, 0.5};
    double total = 0;
    for (auto _ : st) {
        std::vector<vlm::movimiento::Areas_Perfil> areas;
        areas.reserve(c.pk.size());
        for (std::size_t k = 0; k < c.pk.size(); ++k) {
            const Seccion_Ajustada a = Ajusta_Seccion(c.terreno[k], c.tipo, c.rasante[k], t);
            const auto limpio = Linea_Desbroce(a.terreno, 0.3, a.izq, a.dch, t.Desmonte_Iz, t.Desmonte_Dc);
            Linea suelo;
            for (const auto& p : limpio) suelo.pon(p.X, p.Y);
            const Areas ar = Areas_Entre(suelo, a.seccion);
            areas.push_back({c.pk[k], ar.Desmonte, ar.Terraplen, Area_Franja(a.terreno, suelo)});
        }
        const auto filas = vlm::movimiento::Volumenes_Areas_Medias(std::move(areas));
        total = filas.back().T_Desmonte + filas.back().T_Terraplen;
        benchmark::DoNotOptimize(total);
    }
    st.counters["secciones"] = static_cast<double>(c.pk.size());
    st.counters["m3"] = total;
}
BENCHMARK(BM_CajeoCarretera20km)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
