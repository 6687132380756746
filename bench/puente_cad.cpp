// Entities per second of the CAD export: the bridge's points and terrain
// faces into the in-memory CAD plus the DXF save, beside the DXF writer
// alone writing the same records. The bridge should keep at least a third
// of the writer's rate. Items are points plus faces.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/carpeta_temporal.h"
#include "libs/Vlm4_Dxf_e/escritor_dxf.h"
#include "libs/Vlm4_ZWCAD26x64/c_ZCad26x64.h"
#include "libs/Vlm4_ZWCAD26x64/documento_dxf.h"

namespace {

// Points along one side of the square grid. The default of 1000 gives 1,000,000 points and 2 * 999
// * 999 = 1,996,002 faces. The products in proyecto() are 32-bit, and the height formula sets the
// tightest limit: sides up to 19064 fit.
std::int32_t lado() {
    const char* e = std::getenv("VLM_BENCH_LADO");
    return e ? std::atoi(e) : 1000;
}
std::string carpeta() { return vlm::bench::Carpeta_Datos(); }
std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// A grid of lado() x lado() points, every square cut in two triangles.
u_Velmora2 proyecto() {
    const std::int32_t n = lado();
    u_Velmora2 s;
    s.N = 1, s.a = 1;
    s.D.ReDim(1);
    u_Velmora1& d = s.D[1];
    d.Cp.nocap = 1;
    d.Cp.Capas.ReDim(1);
    d.Cp.Capas[1].Nombre = "Terreno", d.Cp.Capas[1].activa = VTrue;
    auto& p = d.Pt;
    p.nPtos = n * n;
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(p.nPtos);
    p.Nmb.ReDim(p.nPtos), p.Codigo.ReDim(p.nPtos), p.Inform.ReDim(p.nPtos), p.CapaP.ReDim(p.nPtos);
    for (std::int32_t j = 0; j < n; ++j)
        for (std::int32_t i = 0; i < n; ++i) {
            // Points are numbered from 1, row by row: with n = 1000, i = 2 and j = 1 give point
            // 1003.
            const std::int32_t k = j * n + i + 1;
            p.X[z(k)] = 440000 + i * 2.5, p.Y[z(k)] = 4470000 + j * 2.5;
            // The remainder spreads the heights over 600 to 699.999 without a random generator, so
            // every run exports the same terrain.
            p.z[z(k)] = 600 + 0.001 * ((i * 7919 + j * 104729) % 100000);
            p.CapaP[z(k)] = 1;
        }
    auto& t = d.Tr;
    // Unlike the point count, NoTri is the last index of arrays that start at 0: n = 3 has 4
    // squares and 8 faces, so NoTri is 7.
    t.NoTri = 2 * (n - 1) * (n - 1) - 1;
    t.V1.ReDim(t.NoTri), t.V2.ReDim(t.NoTri), t.V3.ReDim(t.NoTri);
    std::int32_t m = 0;
    for (std::int32_t j = 0; j + 1 < n; ++j)
        for (std::int32_t i = 0; i + 1 < n; ++i) {
            // Both triangles share the diagonal a-e and turn counterclockwise. The first square
            // for n = 1000 gives 1, 2, 1002 and 1, 1002, 1001.
            const std::int32_t a = j * n + i + 1, b = a + 1, c = a + n, e = c + 1;
            t.V1[z(m)] = a, t.V2[z(m)] = b, t.V3[z(m)] = e, ++m;
            t.V1[z(m)] = a, t.V2[z(m)] = e, t.V3[z(m)] = c, ++m;
        }
    return s;
}

// Built on the first call and then shared. Both benchmarks call it before their loop, so building
// the grid is never timed.
const u_Velmora2& datos() {
    static const u_Velmora2 s = proyecto();
    return s;
}

void BM_Puente(benchmark::State& st) {
    const u_Velmora2& s = datos();
    const std::string ruta = carpeta() + "/puente_cad_bench.dxf";
    for (auto _ : st) {
        // A static call, made before this pass's object exists; the one after the loop follows the
        // last pass.
        vlm::cad::c_ZCad26x64::Cierra_Sesion();
        vlm::cad::c_ZCad26x64 cad;
        bool sigue = false;
        cad.IniciaAutocad(sigue, "DXF");
        cad.Mete(s, {});
        vlm::cad::Opciones_Acad o;
        // With these eight off the export is left with the points and faces that BM_Escritor also
        // writes.
        o.chkNo = o.ChkNu = o.chkCod = o.ChkZ = false;
        o.chkCurv = o.chkPoli = o.chkText = o.chkBloq = false;
        cad.Peticiones(o);
        vlm::cad::Guarda_Documento_Dxf(cad.Documento(), ruta);
    }
    vlm::cad::c_ZCad26x64::Cierra_Sesion();
    const auto& d = s.D[1];
    // The + 1 turns the last face index into a count: 1,000,000 + 1,996,001 + 1 items by default.
    st.SetItemsProcessed(st.iterations() * (d.Pt.nPtos + d.Tr.NoTri + 1));
    std::filesystem::remove(ruta);
}

void BM_Escritor(benchmark::State& st) {
    const auto& d = datos().D[1];
    const std::string ruta = carpeta() + "/puente_cad_escritor.dxf";
    for (auto _ : st) {
        vlm::dxf::Escritor_Dxf w(ruta);
        vlm::dxf::Cabecera_Dxf c;
        c.capas.push_back({"3D_Terreno", 7});
        c.capas.push_back({"3D_TRI", 7});
        w.Cabecera(c);
        w.Entidades();
        const auto& p = d.Pt;
        for (std::int32_t i = 1; i <= p.nPtos; ++i) {
            vlm::dxf::Escritor_Dxf::Punto_Dxf q;
            q.capa = "3D_Terreno", q.x = p.X[z(i)], q.y = p.Y[z(i)], q.z = p.z[z(i)];
            w.Punto(q, 2, 0, 0, false, true);
        }
        for (std::int32_t j = 0; j <= d.Tr.NoTri; ++j) {
            const std::int32_t v[3] = {d.Tr.V1[z(j)], d.Tr.V2[z(j)], d.Tr.V3[z(j)]};
            double c12[12];
            // k % 3 returns to the first vertex for the fourth corner, so a triangle fills the
            // four corners of a face: 1, 2, 1002, 1.
            for (int k = 0; k < 4; ++k) {
                const std::int32_t q = v[k % 3];
                c12[3 * k] = p.X[z(q)], c12[3 * k + 1] = p.Y[z(q)], c12[3 * k + 2] = p.z[z(q)];
            }
            w.Cara("3D_TRI", c12);
        }
        w.Termina();
    }
    st.SetItemsProcessed(st.iterations() * (d.Pt.nPtos + d.Tr.NoTri + 1));
    std::filesystem::remove(ruta);
}

}  // namespace

BENCHMARK(BM_Puente)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Escritor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
