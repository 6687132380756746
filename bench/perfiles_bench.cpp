// Quick profiles (goal: under 50 ms per pointer move), a 1000-segment
// polyline profile (goal: under 1 s) and 1000 cross-sections of a 20 km axis
// with their section drawings (goal: under 2 s) over a 2 M-triangle model,
// with the scan of every triangle's sides as the reference in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Perf/c_perfil1.h"

namespace {

constexpr int kLado = 1000;  // (kLado + 1)^2 points, 2 kLado^2 triangles: 2 M

// A jittered 1 m lattice over 1 km^2, heights of a paraboloid.
c_Perfil1& Modelo() {
    static c_Perfil1 p = [] {
        c_Perfil1 m;
        const int n = (kLado + 1) * (kLado + 1);
        std::mt19937 g(5);
        std::uniform_real_distribution<double> u(-0.3, 0.3);
        m.nPtos = n;
        m.X.ReDim(n);
        m.Y.ReDim(n);
        m.z.ReDim(n);
        auto id = [](int i, int j) { return j * (kLado + 1) + i + 1; };
        for (int j = 0; j <= kLado; ++j)
            for (int i = 0; i <= kLado; ++i) {
                const int k = id(i, j);
                const bool borde = i == 0 || j == 0 || i == kLado || j == kLado;
                m.X[k] = i + (borde ? 0 : u(g));
                m.Y[k] = j + (borde ? 0 : u(g));
                m.z[k] = 100 + 1e-4 * ((m.X[k] - 500) * (m.X[k] - 500) + (m.Y[k] - 400) * (m.Y[k] - 400));
            }
        const int T = 2 * kLado * kLado - 1;
        VArray<std::int32_t> a, b, c;
        a.ReDim(T);
        b.ReDim(T);
        c.ReDim(T);
        int t = 0;
        for (int j = 0; j < kLado; ++j)
            for (int i = 0; i < kLado; ++i) {
                a[t] = id(i, j), b[t] = id(i + 1, j), c[t] = id(i + 1, j + 1), ++t;
                a[t] = id(i, j), b[t] = id(i + 1, j + 1), c[t] = id(i, j + 1), ++t;
            }
        m.Meter_Pol(0, {}, T, a, b, c);
        return m;
    }();
    return p;
}

void BM_Perfil_Rapido(benchmark::State& st) {
    c_Perfil1& p = Modelo();
    std::mt19937 g(9);
    std::uniform_real_distribution<double> u(10, 990);
    std::string lista;
    std::int32_t ct = 0;
    VArray<double> d, h;
    T_Perfiles P;
    double x1 = 20, y1 = 30, x2 = 980, y2 = 950;
    p.Perfil_rapido1_Sin_R(x1, y1, x2, y2, nullptr, lista, ct, d, h, P, false);  // index built once
    for (auto _ : st) {
        // The pointer moves the end point: a new line each time.
        x2 = u(g), y2 = u(g);
        p.Perfil_rapido1_Sin_R(x1, y1, x2, y2, nullptr, lista, ct, d, h, P, false);
        benchmark::DoNotOptimize(ct);
    }
    st.counters["muestras"] = ct;
}
BENCHMARK(BM_Perfil_Rapido)->Unit(benchmark::kMillisecond);

// The reference: the three sides of every triangle tested against the line.
void BM_Perfil_Rapido_Barrido(benchmark::State& st) {
    c_Perfil1& p = Modelo();
    cgeo_Algorismos1 alg;
    const double x1 = 20, y1 = 30, x2 = 980, y2 = 950;
    for (auto _ : st) {
        int n = 0;
        for (int t = 0; t <= p.NoTri; ++t) {
            const int v[3] = {p.V1[t], p.V2[t], p.V3[t]};
            for (int k = 0; k < 3; ++k) {
                double xi = 0, yi = 0;
                n += alg.Cruce_XY_2lineas(x1, y1, x2, y2, p.X[v[k]], p.Y[v[k]], p.X[v[(k + 1) % 3]],
                                          p.Y[v[(k + 1) % 3]], xi, yi);
            }
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Perfil_Rapido_Barrido)->Unit(benchmark::kMillisecond);

// A 1000-segment road-like line wandering across the model, on points of
// its own: polyline 1 of the model.
c_Perfil1& Modelo_con_Polilinea() {
    c_Perfil1& m = Modelo();
    if (m.NoPoli == 0) {
        std::mt19937 g(2);
        std::uniform_real_distribution<double> giro(-0.3, 0.3);
        double x = 50, y = 50, a = 0.7;
        udt_Conexion c;
        c.nVer = 1001;
        c.Ver.ReDim(1001);
        for (int i = 1; i <= 1001; ++i) {
            m.Punto_crea("", x, y, 0, "", 0);
            c.Ver[i] = m.nPtos;
            a += giro(g);
            x = std::clamp(x + 0.9 * std::cos(a), 5.0, 995.0);
            y = std::clamp(y + 0.9 * std::sin(a), 5.0, 995.0);
        }
        m.NoPoli = 1;
        m.Cn.ReDim(1);
        m.Cn[1] = c;
    }
    return m;
}

void BM_Perfil_Polilinea_1000(benchmark::State& st) {
    c_Perfil1& m = Modelo_con_Polilinea();
    std::string lista;
    std::int32_t n = 0;
    VArray<double> d, h;
    VArray<std::string> cd;
    T_Perfiles P;
    for (auto _ : st) {
        m.Perfil_POL2(1, nullptr, lista, n, d, h, cd, P);
        benchmark::DoNotOptimize(n);
    }
    st.counters["muestras"] = n;
}
BENCHMARK(BM_Perfil_Polilinea_1000)->Unit(benchmark::kMillisecond);

// The same 1000-segment line inserted as a break line, each time into a
// fresh copy of the model (the copy is outside the timing).
void BM_Inserta_Polilinea_1000(benchmark::State& st) {
    c_Perfil1& m = Modelo_con_Polilinea();
    const u_Velmora1 r0 = m.Sacar();
    std::int32_t vertices = 0, triangulos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        u_Velmora1 r = r0;
        c_Perfil1 s;
        std::int32_t pol = 1;
        bool proyectar = true;
        st.ResumeTiming();
        s.MDT_inserta_pol(pol, r, proyectar, nullptr);
        vertices = r.Cn.Cn[1].nVer;
        triangulos = r.Tr.NoTri;
    }
    st.counters["vertices"] = vertices;
    st.counters["triangulos"] = triangulos;
}
BENCHMARK(BM_Inserta_Polilinea_1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A 20 km axis folded over the model: 21 legs of 940 m running east and west
// 47 m apart. A cross-section every 20 m, 15 m to each side, each cut from
// the model and made into its section drawing, as the axis command does,
// the listing of the model's sides included.
void BM_Transversales_Eje_20km(benchmark::State& st) {
    c_Perfil1& p = Modelo();
    struct Tramo {
        double x0, y0, x1, y1;
    };
    std::vector<Tramo> eje;
    for (int k = 0; k < 21; ++k) {
        const double y = 20 + 47.0 * k, a = k % 2 ? 970 : 30, b = k % 2 ? 30 : 970;
        eje.push_back({a, y, b, y});
        if (k < 20) eje.push_back({b, y, b, y + 47});
    }
    const VArray<udt_capa> capas = [] {
        VArray<udt_capa> c;
        c.ReDim(0);
        return c;
    }();
    std::int32_t secciones = 0, muestras = 0;
    for (auto _ : st) {
        // The run lists the model's sides once, before its first section.
        p.Rectas_Mdt();
        secciones = muestras = 0;
        double resto = 0;  // metres of the leg already walked past the last section
        for (const Tramo& t : eje) {
            const double L = std::hypot(t.x1 - t.x0, t.y1 - t.y0);
            const double ux = (t.x1 - t.x0) / L, uy = (t.y1 - t.y0) / L;
            for (double s = resto; s < L; s += 20) {
                const double xe = t.x0 + ux * s, ye = t.y0 + uy * s;
                T_Perfiles P;
                P.Izq = P.Dch = 15;
                P.S.Xe = xe, P.S.Ye = ye;
                P.S.X1 = xe - uy * 15, P.S.Y1 = ye + ux * 15;
                P.S.X2 = xe + uy * 15, P.S.Y2 = ye - ux * 15;
                P.S.Ze = c_Perfil1::kSinTerreno;
                p.Perfil_Eje0(P, nullptr, true);
                u_Velmora1 r = p.M_perfil_Revit_añade(P, "PK", capas, P.Lin, P.X1, P.Y1, P.X2, P.Y2, P.Col, 0, P.Cap);
                benchmark::DoNotOptimize(r.Pt.nPtos);
                ++secciones;
                muestras += P.Ptos;
                resto = s + 20 - L;
            }
        }
    }
    st.counters["secciones"] = secciones;
    st.counters["muestras"] = muestras;
}
BENCHMARK(BM_Transversales_Eje_20km)->Unit(benchmark::kMillisecond);

// The listing of the model's sides alone: the part of the run above that
// does not depend on the number of sections.
void BM_Lados_del_Modelo(benchmark::State& st) {
    c_Perfil1& p = Modelo();
    for (auto _ : st) p.Rectas_Mdt();
    st.counters["lados"] = p.Rt;
}
BENCHMARK(BM_Lados_del_Modelo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
