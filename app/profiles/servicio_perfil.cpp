/*
 * Holds the program's long-lived profile service and the quick-profile records, and feeds the
 * current drawing to profile services: whole, as points with triangles, or as points with the
 * model's sides. It also writes the terrain model itself, either by triangulating a chosen list of
 * points or by having a polyline inserted through a short-lived service. Both of these end with
 * MDT_Modificado, after the new triangles are in Dibujo_Actual, so that point queries do not go on
 * using an index of the old ones. The shared state lives from Instala_Perfiles to
 * Desinstala_Perfiles, though the service is also created on first use.
 */
#include "app/profiles/servicio_perfil.h"

#include <memory>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/vista.h"
#include "app/core/servicios/ventana.h"
#include "app/terrain/bordes.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "platform/progress/progreso.h"

namespace vlm::perfiles {

namespace {
std::unique_ptr<c_Perfil1> g_servicio;
T_Perfiles g_rapido, g_rapido2;
Perfil_Rapido_Muestras g_muestras;
// What Perfil_mete_MDT handed over last.
std::int32_t g_tri_entregados = 0, g_ptos_entregados = 0;
}  // namespace

T_Perfiles& Perfil_Rapido_Datos() { return g_rapido; }
T_Perfiles& Perfil_Rapido_Datos2() { return g_rapido2; }
Perfil_Rapido_Muestras& Perfil_Rapido_Estado() { return g_muestras; }

c_Perfil1& Perfil_Servicio() {
    // Covers use before Instala_Perfiles or after Desinstala_Perfiles. The reference returned is
    // good only until either of them runs, since both destroy the service it points to, so fetch
    // it anew rather than keep it.
    if (!g_servicio) g_servicio = std::make_unique<c_Perfil1>();
    return *g_servicio;
}

void Instala_Perfiles() {
    g_servicio = std::make_unique<c_Perfil1>();
    vlm::perf::Pon_Atiende_Eventos([] { Atiende_Eventos(); });
}

void Desinstala_Perfiles() {
    g_servicio.reset();
    // The records are emptied in place, so references handed out earlier by the accessors stay
    // valid, unlike those to the service.
    g_rapido = {};
    g_rapido2 = {};
    g_muestras = {};
    g_tri_entregados = g_ptos_entregados = 0;
    // Takes the event pump out again, so the library no longer calls into the program after the
    // release.
    vlm::perf::Pon_Atiende_Eventos(nullptr);
}

namespace {

void Barra_Progreso_Visible(bool v) {
    // There may be no progress bar at all; the call then does nothing.
    if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(v);
}

}  // namespace

}  // namespace vlm::perfiles

void Perfil_mete_MDT(VBool&) {
    using namespace vlm::perfiles;
    auto& d = Dibujo_Actual;
    // Set by the last statement of the guarded body, so it is still false below if anything in
    // there failed. The block after the guard then hides the bar that the body had left showing.
    bool hecho = false;
    vlm::Atrapa(
        "Perfil Meter : Error nº ",
        [&] {
            Barra_Progreso_Visible(true);
            bool igual = d.Tr.NoTri == g_tri_entregados && d.Pt.nPtos == g_ptos_entregados;
            if (igual) {
                std::int32_t n = 0;
                VArray<std::int32_t> r1, r2;
                MDT_Rectas_Optimizadas(n, r1, r2);
                igual = n > 0;
            }
            if (!igual)
                Perfil_Servicio().Meter_TRI(d.Pt.nPtos, d.Pt.X, d.Pt.Y, d.Pt.z, d.Tr.NoTri, d.Tr.V1, d.Tr.V2,
                                            d.Tr.V3, vlm::servicio_vista().draw, vlm::platform::barra_progreso());
            Barra_Progreso_Visible(false);
            g_tri_entregados = d.Tr.NoTri;
            // The next call hands the model over again unless the drawing has no points.
            g_ptos_entregados = 0;
            hecho = true;
        },
        &vlm::informe_errores);
    if (!hecho) {
        // Everything goes over again at the next call.
        Barra_Progreso_Visible(false);
        g_tri_entregados = 0;
    }
}

void Perfil_mete(VBool& sin_mdt) {
    using namespace vlm::perfiles;
    vlm::Atrapa("Perfil Meter  - Error nº ", [&] {
        // The status line is an optional callback, so it is tested before it is called.
        if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, "Calculando ...");
        Barra_Progreso_Visible(true);
        auto& s = Perfil_Servicio();
        // The drawing has to be in the service before Mete_Datos3 prepares terrain lines from it.
        s.Meter(Mete());
        s.Mete_Datos3(vlm::servicio_vista().draw, es_cierto(sin_mdt), vlm::platform::barra_progreso());
        Barra_Progreso_Visible(false);
    }, &vlm::informe_errores);
}

void Triangulate(std::int32_t& n, const VArray<std::int32_t>& indices, const VArray<double>& values) {
    vlm::Atrapa("Triangulate - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        // Slot 0 of the three lists is a filler that makes them count from 1. The accepted points
        // are packed without gaps, and mapa gives the drawing's number for each packed one. Points
        // 4, 9, 12 and 15 with 9 on a layer that is off give mapa {0, 4, 12, 15} and m = 3.
        std::vector<double> X{0}, Y{0};
        std::vector<std::int32_t> mapa{0};
        for (std::int32_t j = 1; j <= n; ++j) {
            // at() throws if n runs past the end of the list. The model is written only at the
            // end, so it is still whole then. A point number outside the drawing is merely
            // skipped.
            const std::int32_t q = indices.vec().at(static_cast<std::size_t>(j));
            if (q < 1 || q > d.Pt.nPtos) continue;
            const std::int16_t c = d.Pt.CapaP.vec().at(static_cast<std::size_t>(q));
            // The layer number is checked against its range before it is used as an index.
            if (c < 0 || c > d.Cp.nocap || !es_cierto(d.Cp.Capas.vec().at(static_cast<std::size_t>(c)).activa)) continue;
            if (values.vec().at(static_cast<std::size_t>(j)) > 1) continue;
            X.push_back(d.Pt.X[static_cast<std::size_t>(q)]);
            Y.push_back(d.Pt.Y[static_cast<std::size_t>(q)]);
            mapa.push_back(q);
        }
        const auto m = static_cast<std::int32_t>(mapa.size()) - 1;
        if (m < 3) return;
        VArray<double> wx, wy;
        wx.assign(std::move(X));
        wy.assign(std::move(Y));
        VArray<VBool> usables;
        // Every packed point is marked usable, because the unwanted ones were already left out
        // above.
        usables.assign(std::vector<VBool>(static_cast<std::size_t>(m) + 1, VTrue));
        // Goes in as -1: a count still negative afterwards means no result, and the old model
        // stays. A count of 0 is accepted and leaves a model without triangles.
        std::int32_t cuenta = -1;
        VArray<std::int32_t> A, B, C;
        Triangulate0(m, wx, wy, cuenta, A, B, C, usables, 10000, -1);
        if (cuenta < 0) return;
        // Turns packed numbers back into the drawing's: with mapa {0, 4, 12, 15} the triangle 1,
        // 2, 3 becomes 4, 12, 15. Slot 0 maps to itself, and a number outside the packed range
        // becomes 0.
        auto vuelve = [&](VArray<std::int32_t>& v) {
            for (auto& k : v.vec()) k = k >= 0 && k <= m ? mapa[static_cast<std::size_t>(k)] : 0;
        };
        vuelve(A), vuelve(B), vuelve(C);
        d.Tr.NoTri = cuenta;
        d.Tr.V1 = std::move(A);
        d.Tr.V2 = std::move(B);
        d.Tr.V3 = std::move(C);
        vlm::terreno::MDT_Modificado();
    }, &vlm::informe_errores);
}

// Works out the sides at each call and passes them in place of the triangles. There is no error
// guard here, so a failure reaches the caller.
void Perfil_Entrega_Terreno(c_Perfil1& servicio) {
    auto& d = Dibujo_Actual;
    std::int32_t n = 0;
    VArray<std::int32_t> R1, R2;
    MDT_Rectas_Optimizadas(n, R1, R2);
    servicio.Meter_Terreno(d.Pt.nPtos, d.Pt.X, d.Pt.Y, d.Pt.z, n, R1, R2, vlm::servicio_vista().draw,
                           vlm::platform::barra_progreso());
}

void MDT_inserta_pol(std::int32_t p, VBool& proyectar) {
    // Stores pending edits first, because the insertion works on the stored record and not on
    // Dibujo_Actual.
    Haz_Dibujo_Actual();
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, "Insertando perímetro... ");
    auto& S = Dibujos;
    if (S.a < 0 || S.a > S.D.UBound()) return;
    // A copy is edited and put back only after the insertion returns, so an error on the way
    // leaves the stored drawing as it was.
    u_Velmora1 registro = S.D[static_cast<std::size_t>(S.a)];
    {
        c_Perfil1 servicio;
        bool drapea = es_cierto(proyectar);
        servicio.MDT_inserta_pol(p, registro, drapea, vlm::platform::barra_progreso());
    }
    S.D[static_cast<std::size_t>(S.a)] = std::move(registro);
    // Must follow the store above: it reads the record back into Dibujo_Actual, which until then
    // still holds the old triangles.
    Velmora_Lee1(false);
    // The triangles changed under the point queries' index.
    vlm::terreno::MDT_Modificado();
}
