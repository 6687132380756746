/*
 * Gives the tests a fixture whose state is wiped before and after each test, with a scripted
 * service installed and error reports collected in a list instead of going to the user. Its static
 * helpers build a polyline in the current drawing and read it back by polyline number, counting
 * vertices from 1. A free function computes the expected curve height independently of the code
 * under test.
 */
#pragma once
// A small grade line in the current drawing for the vertical-curve tests:
// a fresh profile and drawing, and the polyline of the vertices given.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/roads/rasante/acuerdos_verticales.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::rasante::test {

struct Rasante : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    std::vector<std::string> informes;

    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Servicios_Reinicia();
        Curvas_Verticales_Reinicia();
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
        auto& d = Dibujo_Actual;
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[1].Nombre = "Terreno";
        d.Capa_Actual = 1;
        Dibujos.D.ReDim(1);
        Dibujos.D[1].CLASE = "LONGITUDINAL";
        Dibujos.N = Dibujos.a = 1;
    }
    void TearDown() override {
        // The error handler captures this fixture, so it is unhooked before the fixture goes away.
        vlm::set_informe_errores({});
        inst.reset();
        Curvas_Verticales_Reinicia();
        vlm::Servicios_Reinicia();
        vlm::Estado_Reinicia();
    }

    // A grade line through (chainage, height) with the codes given.
    static std::int32_t rasante(const std::vector<std::pair<double, double>>& v,
                                const std::vector<std::string>& codigos = {}) {
        // Slots are counted from 1, so vertex k of v goes to l[k + 1]. Each new point is the last
        // in the drawing, which makes nPtos its index. Vertices past the end of codigos get an
        // empty code.
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) {
            Punto_crea("", v[k].first, v[k].second, 0, k < codigos.size() ? codigos[k] : "", 1);
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        return Dibujo_Actual.Cn.NoPoli;
    }
    static std::int32_t vertice(std::int32_t p, std::int32_t i) {
        // Slot 0 holds the polyline's type, so i starts at 1.
        return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)].Ver[static_cast<std::size_t>(i)];
    }
    static std::string codigo(std::int32_t p, std::int32_t i) {
        return Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(vertice(p, i))];
    }
    static std::int32_t tipo(std::int32_t p) { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)].Ver[0]; }
};

// The closed form of the curve at vertex i of (x, z), for a length L.
inline double parabola(double x0, double z0, double g1, double g2, double L, double X) {
    // s runs from the entry tangent point, half of L before the vertex. With vertex (200, 104),
    // slopes 0.02 and -0.02 and L 100, X = 200 gives s = 50 and 103 + 1 - 0.5 = 103.5. L must not
    // be 0.
    const double s = X - (x0 - L / 2);
    return (z0 - g1 * L / 2) + g1 * s + (g2 - g1) * s * s / (2 * L);
}

}  // namespace vlm::rasante::test
