// 1 000 polylines of 1 000 vertices (random walks inside a 1920 x 1080 view,
// one world unit a pixel) drawn by Dibuja_Polilinea1 into an image, beside
// QPainter::drawPolyline of the same pixel points into the same image with
// the same pen. The ratio of the two is the painter's own cost: extraction
// to screen points, the layer and type rules, the surface layer.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <random>
#include <vector>

#include "app/core/model/estado.h"
#include "app/render/polilineas.h"
#include "platform/gdi/gdi_qt.h"

namespace gdi = vlm::platform;

namespace {

constexpr int kPolis = 1000, kVertices = 1000, W = 1920, H = 1080;

struct Dibujo {
    std::vector<QPolygon> referencia;
    Dibujo() {
        vlm::Estado_Reinicia();
        auto& D = Dibujo_Actual;
        auto& P = D.Pt;
        const int n = kPolis * kVertices;
        P.nPtos = n;
        P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Nmb.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n),
            P.CapaP.ReDim(n);
        D.Cp.nocap = 1;
        D.Cp.Capas.ReDim(1);
        D.Cp.Capas[1].activa = VTrue;
        D.Cp.Capas[1].Color = 0x0000FF;
        D.Cp.Capas[1].grosor = 1;
        D.Capa_Actual = 1;
        D.Cn.NoPoli = kPolis;
        D.Cn.Cn.ReDim(kPolis);
        auto& z = D.Zm;
        z.EE = 1, z.Ox = 0, z.oY = 0, z.DrawY = H, z.Def_Vert = 1;
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> paso(-4, 4), x0(0, W), y0(0, H);
        int k = 0;
        for (int p = 1; p <= kPolis; ++p) {
            auto& c = D.Cn.Cn[static_cast<std::size_t>(p)];
            c.nVer = kVertices;
            c.Ver.ReDim(kVertices);
            c.Capa = 1;
            double x = x0(rng), y = y0(rng);
            QPolygon q(kVertices);
            for (int v = 1; v <= kVertices; ++v) {
                x = std::clamp(x + paso(rng), 0.0, W - 1.0);
                y = std::clamp(y + paso(rng), 1.0, H - 1.0);
                ++k;
                P.X[static_cast<std::size_t>(k)] = x;
                P.Y[static_cast<std::size_t>(k)] = y;
                c.Ver[static_cast<std::size_t>(v)] = k;
                q[v - 1] = QPoint(static_cast<int>(std::floor(x)), H - static_cast<int>(std::floor(y)));
            }
            referencia.push_back(std::move(q));
        }
    }
};

Dibujo& dibujo() {
    static Dibujo d;
    return d;
}

void BM_Dibuja_Polilinea1(benchmark::State& st) {
    dibujo();
    gdi::Superficie_Imagen img(W, H);
    img.BackColor = 0;
    for (auto _ : st) {
        img.Cls();
        Dibuja_Polilinea1(img, 0, 0);
        benchmark::DoNotOptimize(img.Imagen().constBits());
    }
    st.counters["vertices"] = Vertices_Dibujados;
}

void BM_QPainter_drawPolyline(benchmark::State& st) {
    const auto& d = dibujo();
    QImage img(W, H, QImage::Format_RGB32);
    for (auto _ : st) {
        img.fill(Qt::black);
        for (const auto& q : d.referencia) {
            // One painter per polyline, as a surface call opens one.
            QPainter p(&img);
            p.setPen(QPen(QColor(255, 0, 0), 1));
            p.drawPolyline(q);
        }
        benchmark::DoNotOptimize(img.constBits());
    }
}

void BM_QPainter_una_pasada(benchmark::State& st) {
    const auto& d = dibujo();
    QImage img(W, H, QImage::Format_RGB32);
    for (auto _ : st) {
        img.fill(Qt::black);
        QPainter p(&img);
        p.setPen(QPen(QColor(255, 0, 0), 1));
        for (const auto& q : d.referencia) p.drawPolyline(q);
        benchmark::DoNotOptimize(img.constBits());
    }
}

}  // namespace

BENCHMARK(BM_Dibuja_Polilinea1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainter_drawPolyline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainter_una_pasada)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
