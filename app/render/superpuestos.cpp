/*
 * Paints other drawings of the project in red over the current plan. Both painters look a drawing
 * up by name in Dibujos and hand its index to one helper, which loads it into the shared insertion
 * buffer, so whatever that buffer held is lost. The overlay slot carries the name, and
 * Dibujo_Superpuesto_Indice keeps the index of the last drawing painted, or 0 when none was.
 */
#include "app/render/superpuestos.h"

#include <cstdint>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/vista.h"
#include "app/render/bloques.h"
#include "app/render/polilineas.h"
#include "app/render/servicios_render.h"

namespace vlm::render {

namespace {

constexpr std::int32_t kRojo = 255;
constexpr std::size_t kMaxEjes = 99;

std::string sin_blancos_finales(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Makes element 0 when the array has none, so callers can read or write the slot without checking.
Texto_Compacto& ranura() {
    auto& c = Dibujo_Actual.Pt.Codigo;
    if (c.UBound() < 0) c.ReDim(0);
    return c[0];
}

// Drawing j loaded into the insertion buffer and painted in red at its own place.
void pinta(std::int32_t j) {
    auto* caja = servicio_vista().draw;
    if (!caja) return;
    Dibujo_Superpuesto_Indice = j;
    Bloque_Carga(Dibujos.D[static_cast<std::size_t>(j)], true);
    // Reset along with the zero position, so nothing left by an earlier insertion displaces the
    // overlay.
    Insercion = {};
    Bloq_pinta(*caja, 0, 0, 0, kRojo, false);
}

}  // namespace

void Dibuja_Dibujo_Superpuesto(const std::string& nombre) {
    // A damaged record makes the overlay go, never the redraw.
    try {
        if (!nombre.empty()) ranura() = nombre;
        Dibujo_Superpuesto_Indice = 0;
        const std::string buscado = ranura();
        if (buscado.empty()) return;
        // "-1" gets no test of its own: it matches no drawing unless one bears that name.
        for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
            if (Dibujos.D[static_cast<std::size_t>(j)].Nombre != buscado) continue;
            pinta(j);
            if (!nombre.empty()) ranura() = "-1";
            return;
        }
    } catch (...) {
    }
}

void Dibuja_Replanteo_Eje() {
    try {
        const auto& d = Dibujo_Actual;
        std::vector<std::int32_t> ejes;
        std::int32_t actual = 0;
        for (std::int32_t i = 1; i <= d.Cn.NoPoli && i <= d.Cn.Cn.UBound(); ++i) {
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(i)];
            if (c.Ver.UBound() < 0 || c.Capa < 0 || c.Capa > d.Cp.Capas.UBound()) continue;
            if (d.Cp.Capas[static_cast<std::size_t>(c.Capa)].activa != VTrue) continue;
            const std::int32_t t = c.Ver[0];
            if (t < -3098 || t > -3001) continue;
            // Vertex 0 holds -3000 - n: -3002 gives axis 2, and the codes let through are axes 1
            // to 98. Two polylines with the same code are listed twice.
            if (ejes.size() < kMaxEjes) ejes.push_back(-t - 3000);
            if (t == -3000 - Eje_De_Trabajo()) actual = i;  // none chosen yet: axis 1
        }
        Dibujo_Superpuesto_Indice = 0;
        bool alguno = false;
        for (const std::int32_t n : ejes) {
            const std::string nombre = "Replanteo Eje " + std::to_string(n);
            for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
                const auto& r = Dibujos.D[static_cast<std::size_t>(j)];
                if (r.CLASE != "PLANTA" || sin_blancos_finales(r.Nombre) != nombre) continue;
                ranura() = r.Nombre;
                pinta(j);
                alguno = true;
            }
        }
        // Whatever the slot held before is replaced here, so a caller that needs that name must
        // read it first.
        ranura() = alguno ? "-1" : "";
        if (ejes.size() < 2) return;
        // Drawn last, so the working axis lies over the red plans.
        if (auto* caja = servicio_vista().draw) Dibuja_Polilinea1(*caja, 0, -actual);
    } catch (...) {
    }
}

void Instala_Superpuestos() {
    auto& sr = servicios_render();
    sr.Dibuja_Dibujo_Superpuesto = Dibuja_Dibujo_Superpuesto;
    sr.Dibuja_Replanteo_Eje = Dibuja_Replanteo_Eje;
}

}  // namespace vlm::render
