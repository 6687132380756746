// The plan view's full redraw of a LiDAR-sized drawing, 1 000 000 points on
// a 1000 x 1000 grid a metre apart and their 1 996 002 triangles, into a
// 1920 x 1080 picture with the points, the colour bands (height palette)
// and the fast contours (1 m, masters every 5 m) on; at full extent and
// zoomed in on a 190 m window. Each renderer is timed alone beside the floor:
// plain QPainter drawing of the same geometry on the same picture (every
// triangle filled in its band colour, every contour segment a line, every
// point a dot of the pen's width), each primitive with its own brush or pen as the renderer
// sets it. Then the same on a LiDAR-sized drawing (10 M points, 20 M filled
// triangles), below.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/colores_cota.h"
#include "app/render/curvado_color.h"
#include "app/render/curvado_rapido.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/redibujo_planta.h"
#include "app/render/servicios_render.h"
#include "app/render/colores_triangulos.h"
#include "app/render/teselas_planta.h"
#include "app/render/triangulos.h"
#include "app/render/vista_planta.h"
#include "bench/carpeta_temporal.h"
#include "bench/malla_lidar.h"
#include "platform/gdi/gdi_qt.h"

namespace gdi = vlm::platform;
using namespace vlm::render;

namespace {

constexpr int Lado = 1000;

QColor qcolor(std::int32_t c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

double altura(double x, double y) { return 50 + 20 * std::sin(x / 80) * std::cos(y / 60) + 0.02 * x; }

struct Mundo {
    std::unique_ptr<gdi::Superficie_Imagen> img;
    Mundo() {
        vlm::Estado_Reinicia();
        vlm::Entidades_Inicia();
        Instala_Primitivas();
        auto& D = Dibujo_Actual;
        auto& P = D.Pt;
        vlm::bench::Malla_Lidar(Lado, [&](std::size_t k, int i, int j) {
            P.X[k] = i, P.Y[k] = j, P.z[k] = altura(i, j), P.CapaP[k] = 1;
        });
        auto& C = D.Cp;
        C.nocap = 1;
        C.Capas.ReDim(1);
        C.Capas[1].Nombre = "Puntos";
        C.Capas[1].activa = VTrue;
        C.Capas[1].Color = 0x00FFFF;
        D.Pun.DibujaPtos = 1;
        D.Pun.Tamaño = 2;
        D.Tri.DibujarCurvado = 1, D.Tri.EstiloCurvas = 1, D.Tri.Contorno = 2;
        D.Tri.EquidFinas = 1, D.Tri.EquidMaestras = 5;
        D.Zm.PasaMaxMin = VTrue;
        D.Zm.Def_Vert = 1;
        img = std::make_unique<gdi::Superficie_Imagen>(1920, 1080);
        img->BackColor = 0;
        vlm::servicio_vista().draw = img.get();
        Rango_Alturas_MDT(D.Zm.MaxZ, D.Zm.MinZ);
        Paleta_Colores_Basica();
    }
    // Full extent, or a window of 190 m about the middle.
    void vista(bool cerca) {
        auto& z = Dibujo_Actual.Zm;
        z.DrawX = 1920, z.DrawY = 1080;
        z.EE = cerca ? 0.099 : 1000.0 / 1000;
        z.Ox = cerca ? 405 : -460;
        z.oY = cerca ? 447 : -40;
    }
};

Mundo& mundo() {
    static Mundo m;
    return m;
}

void cuenta(benchmark::State& s) {
    s.counters["puntos"] = Dibujo_Actual.Pt.nPtos;
    s.counters["triangulos"] = Dibujo_Actual.Tr.NoTri + 1;
}

void BM_Redibujo_Completo(benchmark::State& s) {
    auto& m = mundo();
    m.vista(s.range(0) != 0);
    for (auto _ : s) Dibuja_Entidades(*m.img, false);
    cuenta(s);
}

void BM_Puntos(benchmark::State& s) {
    auto& m = mundo();
    m.vista(s.range(0) != 0);
    for (auto _ : s) Dibuja_Puntos_1(*m.img, 0, 0);
    cuenta(s);
}

void BM_Bandas(benchmark::State& s) {
    auto& m = mundo();
    m.vista(s.range(0) != 0);
    for (auto _ : s) Dibujo_Curvado_Color1(*m.img, 0);
    s.counters["cruces"] = Estado_Planta.Curvas_Segmentos;
}

void BM_Curvas_Rapidas(benchmark::State& s) {
    auto& m = mundo();
    m.vista(s.range(0) != 0);
    for (auto _ : s) Dibuja_Curvado_Rapido(*m.img, 0);
    s.counters["segmentos"] = Estado_Planta.Curvas_Segmentos;
}

// Pixel corners of the triangles within the area widened by 50 px.
struct Geometria {
    std::vector<QPointF> tri;     // three per triangle
    std::vector<QColor> color;    // one per triangle
    std::vector<QLineF> seg;      // contour segments, each with its width
    std::vector<int> ancho;
    std::vector<QPointF> pts;
};

Geometria geometria() {
    const auto& D = Dibujo_Actual;
    Geometria g;
    const auto& T = D.Tr;
    const auto& P = D.Pt;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const auto k = static_cast<std::size_t>(t);
        QPointF q[3];
        double zs[3];
        int i = 0;
        for (auto v : {T.V1[k], T.V2[k], T.V3[k]}) {
            const auto p = static_cast<std::size_t>(v);
            q[i] = QPointF(vlm::Pantalla_X(P.X[p]), vlm::Pantalla_Y(P.Y[p]));
            zs[i++] = P.z[p];
        }
        const bool fuera = (q[0].x() < -50 && q[1].x() < -50 && q[2].x() < -50) ||
                           (q[0].x() > 1970 && q[1].x() > 1970 && q[2].x() > 1970) ||
                           (q[0].y() < -50 && q[1].y() < -50 && q[2].y() < -50) ||
                           (q[0].y() > 1130 && q[1].y() > 1130 && q[2].y() > 1130);
        if (fuera) continue;
        g.tri.insert(g.tri.end(), q, q + 3);
        g.color.push_back(qcolor(Color_Cota_en_Rango((zs[0] + zs[1] + zs[2]) / 3, D.Zm.MaxZ, D.Zm.MinZ)));
        const double lo = std::min({zs[0], zs[1], zs[2]}), hi = std::max({zs[0], zs[1], zs[2]});
        for (double L = std::ceil(lo); L < hi; L += 1) {
            // A segment across the triangle at that level, in pixels.
            QPointF a, b;
            int n = 0;
            for (int e = 0; e < 3 && n < 2; ++e) {
                const int f = (e + 1) % 3;
                if ((zs[e] <= L) != (zs[f] <= L)) {
                    const double u = (L - zs[e]) / (zs[f] - zs[e]);
                    (n++ ? b : a) = q[e] + (q[f] - q[e]) * u;
                }
            }
            if (n == 2) g.seg.emplace_back(a, b), g.ancho.push_back(std::fmod(L, 5) == 0 ? 2 : 1);
        }
    }
    for (std::int32_t i = 1; i <= P.nPtos; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QPointF q(vlm::Pantalla_X(P.X[k]), vlm::Pantalla_Y(P.Y[k]));
        if (q.x() < -80 || q.y() < -80 || q.x() > 2040 || q.y() > 1200) continue;
        g.pts.push_back(q);
    }
    return g;
}

void BM_Suelo_Relleno(benchmark::State& s) {
    auto& m = mundo();
    m.vista(s.range(0) != 0);
    const Geometria g = geometria();
    for (auto _ : s) {
        QPainter p(&m.img->Imagen());
        p.setPen(Qt::NoPen);
        for (std::size_t t = 0; t < g.color.size(); ++t) {
            p.setBrush(g.color[t]);
            p.drawConvexPolygon(&g.tri[3 * t], 3);
        }
    }
    s.counters["triangulos"] = static_cast<double>(g.color.size());
}

void BM_Suelo_Lineas(benchmark::State& s) {
    auto& m = mundo();
    m.vista(s.range(0) != 0);
    const Geometria g = geometria();
    for (auto _ : s) {
        QPainter p(&m.img->Imagen());
        for (std::size_t i = 0; i < g.seg.size(); ++i) {
            p.setPen(QPen(g.ancho[i] == 2 ? QColor(192, 188, 192) : QColor(255, 188, 0), g.ancho[i]));
            p.drawLine(g.seg[i]);
        }
    }
    s.counters["segmentos"] = static_cast<double>(g.seg.size());
}

void BM_Suelo_Puntos(benchmark::State& s) {
    auto& m = mundo();
    m.vista(s.range(0) != 0);
    const Geometria g = geometria();
    for (auto _ : s) {
        QPainter p(&m.img->Imagen());
        p.setPen(Qt::NoPen);
        for (const auto& q : g.pts) {
            p.setBrush(QColor(255, 255, 0));
            p.drawEllipse(QRectF(q.x() - 2, q.y() - 2, 4, 4));
        }
    }
    s.counters["puntos"] = static_cast<double>(g.pts.size());
}

// ---- A LiDAR-sized drawing: 10 M points, 20 M filled triangles ----------
// 3163 x 3163 points 0.5 m apart on five layers of their own colours, the
// model filled by height classes, points of symbol size 2; the full redraw
// through the installed painters (points in tiles merged per pixel,
// triangles in tiles on threads), at full extent and on a 95 m window,
// beside the same redraw by the one-painter loops and the floor: plain
// QPainter filling every triangle and drawing every point's dot, with
// positions and colours computed before the clock starts.
constexpr int Lado_Lidar = 3163;

struct Mundo_Lidar {
    std::unique_ptr<gdi::Superficie_Imagen> img;
    Mundo_Lidar() {
        vlm::Estado_Reinicia();
        vlm::Entidades_Inicia();
        Instala_Primitivas();
        auto& D = Dibujo_Actual;
        auto& P = D.Pt;
        vlm::bench::Malla_Lidar(Lado_Lidar, [&](std::size_t k, int i, int j) {
            P.X[k] = 0.5 * i, P.Y[k] = 0.5 * j, P.z[k] = altura(0.5 * i, 0.5 * j);
            P.CapaP[k] = vlm::bench::Capa_Lidar(i, j);
        });
        vlm::bench::Capas_Lidar();
        D.Pun.DibujaPtos = 1;
        D.Pun.Tamaño = 2;
        D.Pun.EstiloColor = 1;
        D.Tri.DibujarTrianulos = 1, D.Tri.EstiloTriangulos = 4, D.Tri.Contorno = 0, D.Tri.DibujarCurvado = 0;
        D.Zm.PasaMaxMin = VTrue;
        D.Zm.Def_Vert = 1;
        img = std::make_unique<gdi::Superficie_Imagen>(1920, 1080);
        img->BackColor = 0;
        vlm::servicio_vista().draw = img.get();
        Rango_Alturas_MDT(D.Zm.MaxZ, D.Zm.MinZ);
    }
    // Full extent (1581 m over 1080 px), or a window of 95 m about the middle.
    void vista(bool cerca) {
        auto& z = Dibujo_Actual.Zm;
        z.DrawX = 1920, z.DrawY = 1080;
        z.EE = cerca ? 0.0495 : 1581.0 / 1000;
        z.Ox = cerca ? 743 : -725;
        z.oY = cerca ? 763 : -60;
    }
};

Mundo_Lidar& mundo_lidar() {
    static Mundo_Lidar* m = nullptr;  // built at the first LiDAR benchmark, kept to the end
    if (!m) m = new Mundo_Lidar;
    return *m;
}

void cuenta_lidar(benchmark::State& s) {
    s.counters["puntos"] = Dibujo_Actual.Pt.nPtos;
    s.counters["triangulos"] = Dibujo_Actual.Tr.NoTri + 1.0;
    s.counters["hilos"] = Hilos_Teselas();
}

// Arg 0/1: full extent / window. The second argument 1 keeps the loops.
void BM_Lidar_Redibujo(benchmark::State& s) {
    auto& m = mundo_lidar();
    m.vista(s.range(0) != 0);
    const std::int64_t antes = Teselas_Planta.Umbral;
    if (s.range(1) != 0) Teselas_Planta.Umbral = std::int64_t{1} << 40;
    for (auto _ : s) Dibuja_Entidades(*m.img, false);
    Teselas_Planta.Umbral = antes;
    cuenta_lidar(s);
}

void BM_Lidar_Puntos(benchmark::State& s) {
    auto& m = mundo_lidar();
    m.vista(s.range(0) != 0);
    for (auto _ : s) Dibuja_Puntos_1(*m.img, 0, 0);
    cuenta_lidar(s);
}

void BM_Lidar_Triangulos(benchmark::State& s) {
    auto& m = mundo_lidar();
    m.vista(s.range(0) != 0);
    for (auto _ : s) {
        std::int32_t n = 0;
        Dibuja_Triangulos(*m.img, n, 0);
    }
    cuenta_lidar(s);
}

// The floor: every primitive through one QPainter, nothing culled but what
// lies wholly 50 px off the picture.
void BM_Lidar_Suelo(benchmark::State& s) {
    auto& m = mundo_lidar();
    m.vista(s.range(0) != 0);
    const auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const auto& T = D.Tr;
    std::vector<float> px(static_cast<std::size_t>(P.nPtos) + 1), py(px.size());
    std::vector<QRgb> col(static_cast<std::size_t>(T.NoTri) + 1);
    QRgb capa[6];
    for (auto _ : s) {
        // The screen positions and colours are part of every redraw, so the
        // floor pays for them inside the clock as the renderer does.
        for (std::int32_t i = 1; i <= P.nPtos; ++i)
            px[i] = static_cast<float>(vlm::Pantalla_X(P.X[i])), py[i] = static_cast<float>(vlm::Pantalla_Y(P.Y[i]));
        for (std::int32_t t = 0; t <= T.NoTri; ++t) col[t] = qcolor(Color_Triangulo_Estilo(t, 4)).rgb();
        for (int c = 1; c <= 5; ++c) capa[c] = qcolor(D.Cp.Capas[c].Color).rgb();
        QPainter p(&m.img->Imagen());
        p.setPen(Qt::NoPen);
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            if (px[i] < -50 || py[i] < -50 || px[i] > 1970 || py[i] > 1130) continue;
            p.setBrush(QColor(capa[P.CapaP[i]]));
            p.drawEllipse(QRectF(px[i] - 2, py[i] - 2, 4, 4));
        }
        for (std::int32_t t = 0; t <= T.NoTri; ++t) {
            const std::size_t v[3] = {static_cast<std::size_t>(T.V1[t]), static_cast<std::size_t>(T.V2[t]),
                                      static_cast<std::size_t>(T.V3[t])};
            const QPointF q[3] = {{px[v[0]], py[v[0]]}, {px[v[1]], py[v[1]]}, {px[v[2]], py[v[2]]}};
            if ((q[0].x() < -50 && q[1].x() < -50 && q[2].x() < -50) || (q[0].x() > 1970 && q[1].x() > 1970 && q[2].x() > 1970) ||
                (q[0].y() < -50 && q[1].y() < -50 && q[2].y() < -50) || (q[0].y() > 1130 && q[1].y() > 1130 && q[2].y() > 1130))
                continue;
            p.setBrush(QColor(col[t]));
            p.drawConvexPolygon(q, 3);
        }
    }
    cuenta_lidar(s);
}

}  // namespace

BENCHMARK(BM_Redibujo_Completo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Puntos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Suelo_Puntos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Bandas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Suelo_Relleno)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Curvas_Rapidas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Suelo_Lineas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Lidar_Redibujo)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Lidar_Puntos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Lidar_Triangulos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Lidar_Suelo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // The settings of this run go to a scratch folder, not the user's.
    const auto d = vlm::bench::Carpeta_Temporal() / "velmora_vista_bench";
    std::filesystem::create_directories(d);
    setenv("XDG_CONFIG_HOME", d.c_str(), 1);
    setenv("XDG_DATA_HOME", d.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
