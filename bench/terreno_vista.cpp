// The terrain model in the plan view on a survey of 1 M points and 2 M
// triangles (a 1000 x 1000 grid):
// - the filled triangles (fixed-colour style) into a 1920 x 1080 image,
//   beside one QPainter filling the same screen triangles (goal <= 1.5x);
// - the triangle layers of 500 parcels (closed polylines on the grid),
//   beside shapely's STRtree placing the same 2 M test points in the same
//   parcels (goal: faster).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/render/capas_triangulos.h"
#include "app/render/triangulos.h"
#include "bench/carpeta_temporal.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/programa.h"

namespace {

// The same side length gives the grid, the parcels and the view scale, so all three change
// together; the parcel loops further down assume 1000.
constexpr int kLado = 1000;  // points per side
constexpr int kAnchoImg = 1920, kAltoImg = 1080;

// Point ids run row by row and start at 1: id(0, 0) is 1, id(999, 0) is 1000 and id(0, 1) is 1001.
// They index the point arrays directly, so element 0 of those arrays belongs to no grid point.
std::int32_t id(int i, int j) { return j * kLado + i + 1; }

// The grid model, 500 parcels of 40 x 50 cells tiling it, and a view that
// shows it whole in the image.
void prepara() {
    // The model is built on the first call and shared by all the benchmarks and the shapely
    // export; later calls return at once.
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    vlm::Estado_Reinicia();
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    const int n = kLado * kLado;
    P.nPtos = n;
    P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.CapaP.ReDim(n);
    std::uint32_t s = 11;
    for (int j = 0; j < kLado; ++j)
        for (int i = 0; i < kLado; ++i) {
            const auto k = static_cast<std::size_t>(id(i, j));
            // Fixed-seed generator on 32-bit unsigned arithmetic, whose overflow wraps, so every
            // run gets the same points.
            s = s * 1664525u + 1013904223u;
            // Shifts the easting by 0 to 0.099, well under the spacing of 1, so columns keep their
            // order and no triangle turns over.
            P.X[k] = 500000 + i + ((s >> 8) % 100) / 1000.0;
            P.Y[k] = 4400000 + j;
            P.z[k] = 600 + 30 * std::sin(i / 90.0) * std::cos(j / 70.0);
            P.CapaP[k] = 1;
        }
    auto& T = D.Tr;
    const int nt = 2 * (kLado - 1) * (kLado - 1);
    // NoTri is the last index, not the count: 2 * 999 * 999 = 1996002 triangles occupy 0 to
    // 1996001. Loops over them therefore use <= and counts add 1.
    T.NoTri = nt - 1;
    T.V1.ReDim(T.NoTri), T.V2.ReDim(T.NoTri), T.V3.ReDim(T.NoTri);
    std::size_t t = 0;
    for (int j = 0; j + 1 < kLado; ++j)
        for (int i = 0; i + 1 < kLado; ++i) {
            // Both triangles of a cell share the diagonal from (i, j) to (i + 1, j + 1) and turn
            // the same way; the first cell gives 1, 2, 1002 and 1, 1002, 1001.
            T.V1[t] = id(i, j), T.V2[t] = id(i + 1, j), T.V3[t] = id(i + 1, j + 1), ++t;
            T.V1[t] = id(i, j), T.V2[t] = id(i + 1, j + 1), T.V3[t] = id(i, j + 1), ++t;
        }
    auto& C = D.Cp;
    C.nocap = 10;
    C.Capas.ReDim(10);
    for (int i = 0; i <= 10; ++i) {
        C.Capas[static_cast<std::size_t>(i)].activa = VTrue;
        C.Capas[static_cast<std::size_t>(i)].Color = 0x102030 * i + 255;
    }
    // Parcels: 25 x 20 rectangles of 40 x 50 cells along the grid points.
    auto& Cn = D.Cn;
    Cn.NoPoli = 500;
    Cn.Cn.ReDim(500);
    int k = 0;
    for (int b = 0; b < 20; ++b)
        for (int a = 0; a < 25; ++a) {
            // Neighbours share their border points. The last column and row are clamped to the
            // grid's edge: a = 24 spans 960 to 999, one cell short, and b = 19 spans 950 to 999.
            const int i0 = a * 40, j0 = b * 50, i1 = std::min(i0 + 40, kLado - 1), j1 = std::min(j0 + 50, kLado - 1);
            std::vector<std::int32_t> v;
            // Each of the four runs stops before its end corner, which the next run adds, so no
            // corner is doubled. Repeating the first id closes the ring: a full parcel has 40 + 50
            // + 40 + 50 + 1 = 181 vertices.
            for (int i = i0; i < i1; ++i) v.push_back(id(i, j0));
            for (int j = j0; j < j1; ++j) v.push_back(id(i1, j));
            for (int i = i1; i > i0; --i) v.push_back(id(i, j1));
            for (int j = j1; j > j0; --j) v.push_back(id(i0, j));
            v.push_back(v.front());
            // Parcels are numbered from 1, hence the increment before use; their vertices too,
            // hence q + 1 below.
            auto& p = Cn.Cn[static_cast<std::size_t>(++k)];
            p.nVer = static_cast<std::int32_t>(v.size());
            p.Ver.ReDim(p.nVer);
            for (std::size_t q = 0; q < v.size(); ++q) p.Ver[q + 1] = v[q];
            // Cycles through layers 1 to 10: parcel 1 gets layer 2, parcel 9 layer 10 and parcel
            // 10 layer 1.
            p.Capa = 1 + k % 10;
        }
    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE = "PLANTA";
    auto& Z = D.Zm;
    // Ground units per pixel: 1000 / 1070, about 0.93, so the grid's height fills the image less 5
    // pixels at each edge. The origin below is moved by those 5 pixels.
    Z.EE = 1.0 * kLado / (kAltoImg - 10);
    Z.Ox = 500000 - 5 * Z.EE;
    Z.oY = 4400000 - 5 * Z.EE;
    Z.DrawY = kAltoImg;
    Z.Def_Vert = 1;
    D.Tri.DibujarTrianulos = 1;
    D.Tri.EstiloTriangulos = 2;
}

// Seconds taken by the last layer iteration; 0 tells main that the benchmark did not run.
double ultimo_capas = 0;

void BM_Dibuja_Triangulos_2M(benchmark::State& st) {
    prepara();
    // Created outside the loop, so its allocation is not timed.
    vlm::platform::Superficie_Imagen img(kAnchoImg, kAltoImg);
    for (auto _ : st) {
        std::int32_t n = 0;
        vlm::render::Dibuja_Triangulos(img, n, 0);
    }
    st.counters["triangulos"] = Dibujo_Actual.Tr.NoTri + 1;
}

void BM_Referencia_QPainter_2M(benchmark::State& st) {
    prepara();
    QImage img(kAnchoImg, kAltoImg, QImage::Format_RGB32);
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    // The timed part includes opening the painter and converting every vertex to pixels, not just
    // the fill.
    for (auto _ : st) {
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 255, 0));
        for (std::int32_t t = 0; t <= T.NoTri; ++t) {
            const auto k = static_cast<std::size_t>(t);
            QPoint q[3];
            const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
            for (int i = 0; i < 3; ++i)
                q[i] = QPoint(vlm::Pantalla_X(P.X[static_cast<std::size_t>(v[i])]),
                              vlm::Pantalla_Y(P.Y[static_cast<std::size_t>(v[i])]));
            p.drawConvexPolygon(q, 3);
        }
    }
}

void BM_Capas_Triangulos_500x2M(benchmark::State& st) {
    prepara();
    for (auto _ : st) {
        // Timed by hand as well, because main needs the seconds for its ratio.
        const auto t0 = std::chrono::steady_clock::now();
        std::int32_t n = 0;
        vlm::render::MDT_Tri_Capa_Calcula(n);
        ultimo_capas = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(n);
    }
}

BENCHMARK(BM_Dibuja_Triangulos_2M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Referencia_QPainter_2M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Capas_Triangulos_500x2M)->Unit(benchmark::kMillisecond)->Iterations(3);

// shapely's time on the same test points and parcels; -1 when unavailable.
std::pair<double, long> tiempo_shapely() {
    prepara();
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const auto& Cn = Dibujo_Actual.Cn;
    const auto ruta = vlm::bench::Carpeta_Temporal() / "terreno_vista_capas.bin";
    {
        // Layout: two 64-bit counts, all x, all y, then for each parcel a 64-bit vertex count, its
        // x and its y. The enclosing block closes the stream, so the file is complete before the
        // script reads it.
        std::ofstream f(ruta, std::ios::binary);
        const std::int64_t cab[2] = {T.NoTri + 1, Cn.NoPoli};
        f.write(reinterpret_cast<const char*>(cab), sizeof cab);
        std::vector<double> x(static_cast<std::size_t>(T.NoTri) + 1), y(x.size());
        for (std::size_t t = 0; t < x.size(); ++t) {
            const auto a = static_cast<std::size_t>(T.V1[t]), b = static_cast<std::size_t>(T.V2[t]),
                       c = static_cast<std::size_t>(T.V3[t]);
            // Weights 1/2, 1/4 and 1/4 put the point strictly inside the triangle: (0, 0), (1, 0),
            // (1, 1) gives (0.5, 0.25).
            x[t] = ((P.X[b] + P.X[c]) / 2 + P.X[a]) / 2;
            y[t] = ((P.Y[b] + P.Y[c]) / 2 + P.Y[a]) / 2;
        }
        f.write(reinterpret_cast<const char*>(x.data()), static_cast<std::streamsize>(8 * x.size()));
        f.write(reinterpret_cast<const char*>(y.data()), static_cast<std::streamsize>(8 * y.size()));
        for (std::int32_t i = 1; i <= Cn.NoPoli; ++i) {
            const auto& p = Cn.Cn[static_cast<std::size_t>(i)];
            const std::int64_t nv = p.nVer;
            f.write(reinterpret_cast<const char*>(&nv), sizeof nv);
            for (int eje = 0; eje < 2; ++eje)
                for (std::int32_t k = 1; k <= p.nVer; ++k) {
                    const auto v = static_cast<std::size_t>(p.Ver[static_cast<std::size_t>(k)]);
                    const double c = eje == 0 ? P.X[v] : P.Y[v];
                    f.write(reinterpret_cast<const char*>(&c), sizeof c);
                }
        }
    }
    std::string py = "/usr/bin/python3";
    if (!std::filesystem::exists(py)) py = "python3";
    const auto r = vlm::test::ejecuta({py, VLM_CAPAS_REF, ruta.string()}, vlm::test::opciones().sin_errores());
    double t = -1;
    long n = -1;
    // A failed exit or output without both numbers counts as no reference, even if a time was
    // read.
    if (r.estado != 0 || std::sscanf(r.salida.c_str(), "%lf %ld", &t, &n) != 2) t = -1;
    std::filesystem::remove(ruta);
    return {t, n};
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform on construction; the final 0
    // keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (ultimo_capas == 0) {  // the layers were not run: no reference either
        benchmark::Shutdown();
        return 0;
    }
    long nuestros = 0;
    // Counts the triangles given a layer, to print beside shapely's count of points inside a
    // parcel.
    for (std::int32_t t = 0; t <= Dibujo_Actual.Capa_Tri.UBound(); ++t) nuestros += Dibujo_Actual.Capa_Tri[t] > 0;
    const auto [ref, n] = tiempo_shapely();
    // The ratio is shapely's time over ours, so above 1 means faster here: 3 s against 0.5 s
    // prints 6.0x.
    if (ref > 0)
        std::printf("shapely STRtree: %.3f s for %ld points in a parcel; MDT_Tri_Capa_Calcula: %.3f s for %ld; "
                    "ratio %.1fx (goal: faster)\n",
                    ref, n, ultimo_capas, nuestros, ref / ultimo_capas);
    else
        std::printf("shapely not available: MDT_Tri_Capa_Calcula %.3f s\n", ultimo_capas);
    benchmark::Shutdown();
    return 0;
}
