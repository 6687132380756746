// The text layer of a survey: 100 000 point labels and notes ("P12345",
// "Arqueta 12", ...) in two heights and two directions, drawn by
// Dibuja_Textos into a 1920x1080 image surface, beside the least any text
// painter does: one QPainter on the same image drawing the same strings at
// the same pixel points with a font chosen once per size (the strings are
// converted from the drawing's UTF-8 in both).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/render/servicios_render.h"
#include "app/render/textos.h"
#include "platform/gdi/gdi_qt.h"

namespace gdi = vlm::platform;

namespace {

constexpr int kTextos = 100000;

struct Escena {
    gdi::Superficie_Imagen img{1920, 1080};
    Escena() {
        vlm::Estado_Reinicia();
        vlm::render::Instala_Primitivas();
        vlm::servicio_vista().draw = &img;
        auto& z = Dibujo_Actual.Zm;
        z.EE = 0.1;
        z.Ox = 0;
        z.oY = 0;
        z.DrawY = 1080;
        z.Def_Vert = 1;
        auto& c = Dibujo_Actual.Cp;
        c.nocap = 2;
        c.Capas.ReDim(2);
        for (int i = 1; i <= 2; ++i) {
            c.Capas[i].activa = VTrue;
            c.Capas[i].Color = i == 1 ? 0x0000FF : 0x00AA00;
        }
        Dibujo_Actual.Capa_Actual = 1;
        auto& tx = Dibujo_Actual.TeX;
        tx.NoTex = kTextos;
        tx.TeX.ReDim(kTextos);
        unsigned s = 12345;
        for (int i = 1; i <= kTextos; ++i) {
            s = s * 1103515245u + 12345u;
            T_Texto& t = tx.TeX[i];
            t.Text = (i % 3 ? "P" : "Arqueta ") + std::to_string(i);
            t.X1 = (s >> 8) % 1900 * 0.1;
            t.Y1 = (s >> 4) % 1060 * 0.1;
            t.Alto = i % 2 ? 1.0 : 0.8;  // 16 and 13 pixel cells
            t.Angl = i % 5 ? 0 : 100;
            t.CAP = static_cast<std::int16_t>(1 + i % 2);
            t.estilo = "Arial";
            t.Tipo = "0";
        }
    }
};

Escena& escena() {
    static Escena e;
    return e;
}

void BM_Dibuja_Textos(benchmark::State& st) {
    Escena& e = escena();
    for (auto _ : st) {
        Dibuja_Textos();
        benchmark::DoNotOptimize(e.img.Imagen().constBits());
    }
    st.counters["textos"] = Textos_Dibujados;
}

// The same strings at the view points the renderer computes, one painter.
void BM_Referencia_drawText(benchmark::State& st) {
    Escena& e = escena();
    const auto& tx = Dibujo_Actual.TeX;
    QFont f16 = gdi::Fuente_Qt(gdi::LOGFONT{16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"});
    QFont f13 = gdi::Fuente_Qt(gdi::LOGFONT{13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"});
    QFontMetricsF m16(f16), m13(f13);
    for (auto _ : st) {
        QPainter p(&e.img.Imagen());
        for (int i = 1; i <= kTextos; ++i) {
            const T_Texto& t = tx.TeX[i];
            const bool grande = t.Alto == 1.0;
            p.setFont(grande ? f16 : f13);
            p.setPen(QColor(t.CAP == 1 ? Qt::red : Qt::darkGreen));
            const double x = vlm::Pantalla_X(t.X1), y = vlm::Pantalla_Y(t.Y1 + 1.28 * t.Alto);
            const QString s = QString::fromStdString(t.Text);
            const double asc = grande ? m16.ascent() : m13.ascent();
            if (t.Angl == 0) {
                p.drawText(QPointF(x, y + asc), s);
            } else {
                p.save();
                p.translate(x, y);
                p.rotate(90);
                p.drawText(QPointF(0, asc), s);
                p.restore();
            }
        }
        p.end();
        benchmark::DoNotOptimize(e.img.Imagen().constBits());
    }
}

}  // namespace

BENCHMARK(BM_Dibuja_Textos)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Referencia_drawText)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
