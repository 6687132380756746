// 1 000 index contours of 10 000 vertices (a metre apart, gently waving):
// Rotula_curvado places its labels every 50 m along each, beside the least
// any labeller does, one pass summing the segment lengths of every contour.
//
// 10 000 insertions of a 50-polyline block ("**Casa/2/50": scaled and
// turned) painted by Dibuja_Bloques through the installed block painter,
// beside painting the same 500 000 strokes already in pixels onto the same
// surface. The surface only counts what it is given.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/bloques.h"
#include "app/core/model/interaccion.h"
#include "app/render/etiquetas.h"
#include "app/render/servicios_render.h"
#include "bench/carpeta_temporal.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"

namespace gdi = vlm::platform;

namespace {

// A surface that counts the points it is handed.
class Contadora : public gdi::Superficie {
public:
    // Grows over the whole life of the surface; the benchmark divides it by the iterations to get
    // the points of one pass.
    long long puntos = 0;
    int32_t Ancho() const override { return 1920; }
    int32_t Alto() const override { return 1080; }
    int32_t GetPixel(int32_t, int32_t) const override { return 0; }

protected:
    // The one painting hook that does any work: it adds up vertices, so the time measured is that
    // of preparing and handing over the strokes, not of filling pixels.
    void pinta_lineas(const std::vector<gdi::PuntoD>& p, bool, const gdi::Estilo_Trazo&) override {
        puntos += static_cast<long long>(p.size());
    }
    void pinta_elipse(double, double, double, double, const gdi::Estilo_Trazo&) override {}
    void pinta_arco(double, double, double, double, double, double, const gdi::Estilo_Trazo&) override {}
    void pinta_texto(double, double, const std::string&, const gdi::Estilo_Texto&) override {}
    void pinta_pixel(int32_t, int32_t, int32_t, int16_t) override {}
    void rellena_todo(int32_t) override {}
    // A made-up but steady metric: each byte is 0.6 of the font height wide, so 4 bytes at height
    // 10 measure 24. The caller may pass a null alto when it wants the width alone.
    double mide_texto(const std::string& t, const gdi::LOGFONT& f, double* alto) override {
        if (alto) *alto = f.lfHeight;
        return 0.6 * f.lfHeight * static_cast<double>(t.size());
    }
    void copia_bloque(int32_t, int32_t, int32_t, int32_t, const gdi::Superficie&, int32_t, int32_t,
                      uint32_t) override {}
};

struct Perfil {
    // The settings the dialog stores go to a scratch folder, not the user's.
    Perfil() {
        const auto d = vlm::bench::Carpeta_Temporal() / "velmora_render_bench";
        std::filesystem::create_directories(d);
        setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        setenv("XDG_DATA_HOME", d.c_str(), 1);
    }
};

// Fills the current drawing with n contours of v vertices. Contours count from 1 but vertices from
// 0, so nVer holds the last index, not the count: 10 000 vertices give nVer = 9999 and x from 0 to
// 9999. Contour i waves 2 m either side of y = 20 i at height 100 + i; all wave in step, so
// neighbours stay 20 m apart and never cross.
void curvas(int n, int v) {
    auto& Cv = Dibujo_Actual.Cv;
    Cv.NoCurvas = n;
    Cv.Cv.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        T_Curvado0& c = Cv.Cv[static_cast<std::size_t>(i)];
        c.nVer = v - 1;
        c.Ver.ReDim(c.nVer);
        for (int k = 0; k < v; ++k)
            c.Ver.pon(static_cast<std::size_t>(k), {static_cast<double>(k), 20.0 * i + 2 * std::sin(k / 50.0),
                                                  100.0 + i});
        c.Maest = VTrue;
    }
    Dibujo_Actual.Tr.NoTri = 1;
}

void BM_Etiquetas_Automaticas(benchmark::State& st) {
    // Static, so the environment is redirected once, on the first call, and before the start-up
    // calls below; it stays redirected for the rest of the process.
    static Perfil perfil;
    vlm::Estado_Reinicia();
    vlm::Interaccion_Reinicia();
    vlm::Entidades_Inicia();
    vlm::Servicio_Guionado guion;
    // Declared after guion, so it is destroyed before the service it refers to.
    vlm::Servicio_Guionado::Instala instala(guion);
    curvas(1000, 10000);
    long long etiquetas = 0;
    for (auto _ : st) {
        st.PauseTiming();
        // Empties the label list outside the timing, so each pass labels a drawing without texts
        // and the final count is that of one pass, not a running sum.
        Dibujo_Actual.TeX = {};
        st.ResumeTiming();
        Rotula_curvado();
        etiquetas = Dibujo_Actual.TeX.NoTex;
    }
    st.counters["etiquetas"] = static_cast<double>(etiquetas);
    // 1e7 is 1 000 contours by 10 000 vertices, the work of one iteration; the flag multiplies it
    // by the iterations and divides by the time.
    st.counters["vertices/s"] = benchmark::Counter(1e7, benchmark::Counter::kIsIterationInvariantRate);
    vlm::Estado_Reinicia();
}

void BM_Referencia_Una_Pasada(benchmark::State& st) {
    vlm::Estado_Reinicia();
    curvas(1000, 10000);
    for (auto _ : st) {
        double total = 0;
        // The least a labeller must do to place labels by distance: walk each contour once for its
        // length.
        for (std::int32_t i = 1; i <= Dibujo_Actual.Cv.NoCurvas; ++i) total += Curva_Longitud(i);
        benchmark::DoNotOptimize(total);
    }
    st.counters["vertices/s"] = benchmark::Counter(1e7, benchmark::Counter::kIsIterationInvariantRate);
    vlm::Estado_Reinicia();
}

// The block: base (0, 0), 50 polylines of two vertices; the plan: 10 000
// insertions on a 100 x 100 grid.
void proyecto() {
    vlm::Estado_Reinicia();
    vlm::Interaccion_Reinicia();
    vlm::render::Servicios_Render_Reinicia();
    vlm::render::Instala_Primitivas();
    Dibujos.D.ReDim(2);
    Dibujos.N = 2;
    Dibujos.a = 1;
    Dibujos.D[1].CLASE = "PLANTA";
    Dibujos.D[1].Nombre = "Planta";
    // Drawing 2 is the block. Its Nombre, "Casa", is the name that the point codes of the plan
    // carry, so the two must change together.
    u_Velmora1& b = Dibujos.D[2];
    b.CLASE = "BLOQUE";
    b.Nombre = "Casa";
    auto& P = b.Pt;
    const int n = 100;
    P.nPtos = n;
    P.X.ReDim(n);
    P.Y.ReDim(n);
    P.z.ReDim(n);
    P.Nmb.ReDim(n);
    P.Codigo.ReDim(n);
    P.Inform.ReDim(n);
    P.CapaP.ReDim(n);
    // The 100 points lie on a circle of radius 3, 0.7 rad apart, so each stroke is a chord about
    // 2.06 long.
    for (int k = 1; k <= n; ++k) {
        P.X[static_cast<std::size_t>(k)] = std::cos(k * 0.7) * 3;
        P.Y[static_cast<std::size_t>(k)] = std::sin(k * 0.7) * 3;
        P.CapaP[static_cast<std::size_t>(k)] = 1;
    }
    b.Cn.NoPoli = 50;
    b.Cn.Cn.ReDim(50);
    for (int i = 1; i <= 50; ++i) {
        udt_Conexion& c = b.Cn.Cn[static_cast<std::size_t>(i)];
        c.nVer = 2;
        c.Ver.ReDim(2);
        // Polyline i joins points 2i - 1 and 2i: 1 and 2 for the first, 99 and 100 for the last.
        // No point is shared, and the 100 points are used up exactly.
        c.Ver[1] = 2 * i - 1;
        c.Ver[2] = 2 * i;
        c.Capa = 1;
    }
    // The block's points and polylines are all on layer 1, so this single layer, switched on,
    // covers them.
    b.Cp.nocap = 1;
    b.Cp.Capas.ReDim(1);
    b.Cp.Capas[1].activa = VTrue;
    auto& Q = Dibujo_Actual.Pt;
    const int m = 10000;
    Q.nPtos = m;
    Q.X.ReDim(m);
    Q.Y.ReDim(m);
    Q.z.ReDim(m);
    Q.Nmb.ReDim(m);
    Q.Codigo.ReDim(m);
    Q.Inform.ReDim(m);
    Q.CapaP.ReDim(m);
    for (int k = 1; k <= m; ++k) {
        // Column k % 100 and row k / 100, 10 units apart: k = 1 falls at (10, 0), k = 100 at (0,
        // 10) and k = 10 000 at (0, 1000), alone in its row.
        Q.X[static_cast<std::size_t>(k)] = 10.0 * (k % 100);
        Q.Y[static_cast<std::size_t>(k)] = 10.0 * (k / 100);
        Q.Codigo[static_cast<std::size_t>(k)] = "**Casa/2/50";
        Q.CapaP[static_cast<std::size_t>(k)] = 1;
    }
    Dibujo_Actual.Cp.nocap = 1;
    Dibujo_Actual.Cp.Capas.ReDim(1);
    Dibujo_Actual.Cp.Capas[1].activa = VTrue;
    auto& z = Dibujo_Actual.Zm;
    z.EE = 1;
    // The same height that Contadora reports.
    z.DrawY = 1080;
    z.Def_Vert = 1;
}

void BM_Inserciones_Bloque(benchmark::State& st) {
    proyecto();
    Contadora caja;
    for (auto _ : st) {
        std::int32_t todos = 0;
        Dibuja_Bloques(caja, todos);
    }
    // 10 000 insertions by 50 polylines, the strokes of one iteration.
    st.counters["trazos"] = benchmark::Counter(500000, benchmark::Counter::kIsIterationInvariantRate);
    st.counters["puntos"] = static_cast<double>(caja.puntos) / static_cast<double>(st.iterations());
    vlm::Estado_Reinicia();
}

void BM_Referencia_Trazos_Colocados(benchmark::State& st) {
    proyecto();
    // The same strokes, placed once beforehand.
    std::vector<std::array<gdi::POINTAPI, 2>> trazos;
    const auto& b = Dibujos.D[2];
    for (int k = 1; k <= 10000; ++k) {
        const double x0 = Dibujo_Actual.Pt.X[static_cast<std::size_t>(k)], y0 = Dibujo_Actual.Pt.Y[static_cast<std::size_t>(k)];
        for (int i = 1; i <= 50; ++i) {
            std::array<gdi::POINTAPI, 2> t;
            for (int j = 0; j < 2; ++j) {
                // Ver holds point numbers counted from 1, hence j + 1 here and v as the index into
                // the block's coordinates.
                const auto v = static_cast<std::size_t>(b.Cn.Cn[static_cast<std::size_t>(i)].Ver[static_cast<std::size_t>(j + 1)]);
                t[static_cast<std::size_t>(j)] = {vlm::Pantalla_X(x0 + 2 * b.Pt.X[v]), vlm::Pantalla_Y(y0 + 2 * b.Pt.Y[v])};
            }
            trazos.push_back(t);
        }
    }
    Contadora caja;
    for (auto _ : st) {
        for (const auto& t : trazos) {
            // A pen is made, selected and dropped for each stroke, so that cost is part of the
            // reference. The previous pen goes back before the delete, since GDI does not allow
            // deleting a pen that is still selected.
            const gdi::HPEN p = gdi::CreatePen(gdi::PS_SOLID, 1, 0);
            const gdi::HGDIOBJ previa = caja.SelectObject(p);
            caja.Polyline(t.data(), 2);
            caja.SelectObject(previa);
            gdi::DeleteObject(p);
        }
    }
    st.counters["trazos"] = benchmark::Counter(500000, benchmark::Counter::kIsIterationInvariantRate);
    vlm::Estado_Reinicia();
}

}  // namespace

BENCHMARK(BM_Etiquetas_Automaticas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Referencia_Una_Pasada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inserciones_Bloque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Referencia_Trazos_Colocados)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
