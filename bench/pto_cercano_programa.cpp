// The first pick after an edit as the user makes it in the program as
// installed (its own view offscreen at 1920 x 1080) on a lattice of
// 2237 x 2237 points (5 M) 0.5 m apart (VLM_BENCH_LADO=3163: 10 M and 20 M
// triangles), the points shown: a point moved with
// "Mover punto" (two clicks on the view) and the events after it taken, as
// while the user's hand travels; then the pointer moved onto the moved
// point. Figures:
// - Primera_Busqueda: that move event's delivery (the snap's search under
//   the pointer, its marker and read-out);
// - Mover_Soltar: the click that places the point, to the end of its
//   redraw and the events it lets through (where the indexes' check now
//   runs), beside the full redraw alone (Referencia_Redibujo);
// - Primer_Triangulo / Primera_Polilinea: the first triangle pick after a
//   point is moved, and the first polyline pick after a vertex of a break
//   line (one every tenth row) is, 20 ms of events after the redraw (0) or
//   once the idle check is done (1);
// - Reposo_Tras_Soltar: the idle check's turns until the point, triangle
//   and polyline indexes are at the drawing, and the longest of them;
// - the indexed search alone on an index at the drawing, and the plain scan
//   of a square off the survey (every point visited).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/render/redibujo_planta.h"
#include "app/shell/cercania/indices_reposo_qt.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/vista/vista_zoom.h"
#include "bench/programa_lidar.h"

namespace {

using namespace vlm::cercania;

// The lattice side: VLM_BENCH_LADO, 2237 (5 M points) unless told.
int lado() { return vlm::bench::Lado_Malla(2237); }

// Break lines along every tenth row of the lattice, a vertex a point.
void pon_polilineas() {
    auto& D = Dibujo_Actual;
    const int L = lado(), n = L / 10;
    D.Cn.NoPoli = n;
    D.Cn.Cn.ReDim(n);
    for (int c = 1; c <= n; ++c) {
        auto& cn = D.Cn.Cn[c];
        const int j = 10 * (c - 1) + 5;
        cn.nVer = L;
        cn.Ver.ReDim(L);
        cn.Ver[0] = 0;
        cn.Capa = 1;
        for (int i = 1; i <= L; ++i) cn.Ver[i] = j * L + i;
    }
    D.Pols.DibujaPol = 1;
}

vlm::bench::Programa_Lidar& programa() {
    static auto* p = [] {
        auto* q = new vlm::bench::Programa_Lidar("pto_cercano_programa", lado());  // kept: no widget outlives the app
        Dibujo_Actual.Pun.DibujaPtos = 1;
        pon_polilineas();
        Zoom_dibuja(2, true);
        vlm::bench::Programa_Lidar::eventos(100);
        return q;
    }();
    return *p;
}

void envia(QPoint p, QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons bs) {
    QWidget* area = programa().w->draw;
    QMouseEvent e(t, p, area->mapToGlobal(p), b, bs, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
}
void clic(QPoint p) {
    envia(p, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    envia(p, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    envia(p, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

// Every redraw ended and every event taken.
void espera() {
    vlm::render::Redibujo_Aplazado_Espera();
    vlm::bench::Programa_Lidar::eventos(20);
}

// The point under a spot near the middle of the view taken by "Mover punto"
// and the pointer brought a few pixels aside; the placing click is left.
QPoint toma_en(QPoint a) {
    const QPoint b = a + QPoint(7, 0);
    vlm::ordenes::Orden_Ejecuta("3024");
    espera();
    clic(a);
    espera();
    envia(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    espera();
    return b;
}
QPoint toma_un_punto(int k) {
    QWidget* area = programa().w->draw;
    return toma_en(area->rect().center() + QPoint((k * 37) % 400 - 200, (k * 53) % 300 - 150));
}
void suelta(QPoint b) {
    envia(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    envia(b, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    vlm::render::Redibujo_Aplazado_Espera();
}

void cuenta(benchmark::State& st, std::int32_t hechas, std::int32_t construidas) {
    const auto& ix = indices_cercania();
    st.counters["seguidas"] = ix.Actualizaciones() - hechas;  // moves followed in place
    st.counters["construcciones"] = ix.Construcciones() - construidas;
}

void BM_Primera_Busqueda(benchmark::State& st) {
    programa();
    auto& ix = indices_cercania();
    const auto hechas = ix.Actualizaciones(), construidas = ix.Construcciones();
    int k = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const QPoint b = toma_un_punto(k++);
        suelta(b);
        espera();
        st.ResumeTiming();
        envia(b + QPoint(1, 0), QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    }
    cuenta(st, hechas, construidas);
}
BENCHMARK(BM_Primera_Busqueda)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_Mover_Soltar(benchmark::State& st) {
    programa();
    auto& ix = indices_cercania();
    const auto hechas = ix.Actualizaciones(), construidas = ix.Construcciones();
    int k = 100;
    for (auto _ : st) {
        st.PauseTiming();
        const QPoint b = toma_un_punto(k++);
        st.ResumeTiming();
        suelta(b);
        st.PauseTiming();
        espera();
        st.ResumeTiming();
    }
    cuenta(st, hechas, construidas);
}
BENCHMARK(BM_Mover_Soltar)->Unit(benchmark::kMillisecond)->Iterations(6);

// The picks the commands make: the triangle under the pointer (as the hover
// of "Borrar triángulo" asks) and the polyline under it.
std::int32_t pica_triangulo(double x, double y) {
    Tri_Cercano(x, y, -1, 0, 0);
    return vlm::ordenes::interaccion().Tri_Cercano;
}
std::int32_t pica_polilinea(double x, double y) {
    std::int32_t n = 0, k = 0;
    vlm::ordenes::fachada().Polilinea_cercana(x, y, n, k);
    return n;
}
void pica_triangulo_y_polilinea(double x, double y) {
    pica_triangulo(x, y);
    pica_polilinea(x, y);
}

// The first triangle pick after a point is moved with "Mover punto", and
// the first polyline pick after a vertex of a break line is, each where the
// point now lies; the user picked the same kind before the edit. Argument 0:
// after the events of the hand's travel (as Primera_Busqueda); 1: once the
// idle check is done.
template <class Pica>
void primera_tras_mover(benchmark::State& st, bool en_polilinea, Pica pica) {
    programa();
    auto& d = Dibujo_Actual;
    const int L = lado();
    int k = 0, al_dia = 0;
    double reposo = 0;
    std::int64_t h = 0;
    for (auto _ : st) {
        st.PauseTiming();
        QWidget* area = programa().w->draw;
        QPoint a = area->rect().center() + QPoint((k * 37) % 400 - 200, (k * 53) % 300 - 150);
        if (en_polilinea) {
            // The lattice point of a break line nearest that spot.
            const int c = std::clamp(static_cast<int>(std::lround((Pantalla_a_Y(a.y()) / 0.5 - 5) / 10)), 0, L / 10 - 1);
            const int i = std::clamp(static_cast<int>(std::lround(Pantalla_a_X(a.x()) / 0.5)), 0, L - 1);
            const std::size_t p = static_cast<std::size_t>((10 * c + 5) * L + i + 1);
            a = QPoint(vlm::Pantalla_X(d.Pt.X[p]), vlm::Pantalla_Y(d.Pt.Y[p]));
        }
        ++k;
        pica(Pantalla_a_X(a.x()), Pantalla_a_Y(a.y()));
        const QPoint b = toma_en(a);
        suelta(b);
        espera();
        if (st.range(0) == 1) {
            // The user's hand rests until the idle check is done.
            const auto t0 = std::chrono::steady_clock::now();
            const auto listo = [&] {
                return !(en_polilinea ? indice_polilineas().Por_Comprobar() : indice_triangulos().Por_Comprobar());
            };
            while (!listo() && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(2))
                QCoreApplication::processEvents();
            reposo += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
        const double x = Pantalla_a_X(b.x()), y = Pantalla_a_Y(b.y());
        al_dia += !(en_polilinea ? indice_polilineas().Por_Comprobar() : indice_triangulos().Por_Comprobar());
        st.ResumeTiming();
        h += pica(x, y);
    }
    benchmark::DoNotOptimize(h);
    st.counters["al_dia"] = al_dia;  // picks that found their index checked while idle
    // With the hand resting: the idle turns still to come after the events above, mean.
    st.counters["resto_reposo_ms"] = reposo / std::max(k, 1);
}
void BM_Primer_Triangulo(benchmark::State& st) { primera_tras_mover(st, false, pica_triangulo); }
BENCHMARK(BM_Primer_Triangulo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(6);
void BM_Primera_Polilinea(benchmark::State& st) { primera_tras_mover(st, true, pica_polilinea); }
BENCHMARK(BM_Primera_Polilinea)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(6);

// The indexes' check at the idle turns after a redraw, as the event loop
// runs it: a triangle and a polyline picked, a point moved in place, the
// redraw's two calls (Invalida before, the idle post after), then the
// events taken a turn at a time until the three indexes are at the drawing. The longest turn (turno_mayor_ms, goal
// 20 ms), the turns and their sum.
void BM_Reposo_Tras_Soltar(benchmark::State& st) {
    programa();
    auto& ix = indices_cercania();
    ix.Actualiza(Dibujo_Actual);
    auto& P = Dibujo_Actual.Pt;
    std::size_t k = 1;
    double mayor = 0, suma = 0, turnos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        espera();
        k = 1 + (k * 7919 + 13) % std::size_t(P.nPtos);
        pica_triangulo_y_polilinea(P.X[k], P.Y[k]);
        P.X[k] += 0.25;
        Indices_Cercania_Invalida();
        Indices_Cercania_En_Reposo();
        st.ResumeTiming();
        mayor = suma = turnos = 0;
        while ((ix.Por_Comprobar() || indice_triangulos().Por_Comprobar() || indice_polilineas().Por_Comprobar()) &&
               turnos < 100000) {
            const auto t0 = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            mayor = std::max(mayor, ms), suma += ms, ++turnos;
        }
    }
    st.counters["turno_mayor_ms"] = mayor;
    st.counters["turnos"] = turnos;
    st.counters["suma_ms"] = suma;
}
BENCHMARK(BM_Reposo_Tras_Soltar)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Referencia_Redibujo(benchmark::State& st) {
    programa();
    for (auto _ : st) {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        vlm::render::Redibujo_Aplazado_Espera();
        st.PauseTiming();
        espera();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Referencia_Redibujo)->Unit(benchmark::kMillisecond)->Iterations(6);

Consulta_Punto consulta_en_medio() {
    QWidget* area = programa().w->draw;
    const QPoint c = area->rect().center();
    const auto& z = Dibujo_Actual.Zm;
    return Consulta_En(Pantalla_a_X(c.x()), Pantalla_a_Y(c.y()), z.EE, z.Def_Vert);
}

void BM_Referencia_Busqueda_Indice(benchmark::State& st) {
    programa();
    auto& ix = indices_cercania();
    ix.Actualiza(Dibujo_Actual);
    const Consulta_Punto q = consulta_en_medio();
    std::int64_t h = 0;
    for (auto _ : st) h += Primer_Punto(Dibujo_Actual, ix, q).f;
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Referencia_Busqueda_Indice)->Unit(benchmark::kMillisecond);

void BM_Referencia_Barrido(benchmark::State& st) {
    programa();
    Consulta_Punto q = consulta_en_medio();
    q.X = q.Y = -1e9;  // off the survey: every point visited
    std::int64_t h = 0;
    for (auto _ : st) h += Primer_Punto_Barrido(Dibujo_Actual, q).f;
    benchmark::DoNotOptimize(h);
}
BENCHMARK(BM_Referencia_Barrido)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
