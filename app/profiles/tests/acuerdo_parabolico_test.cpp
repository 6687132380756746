// The automatic parabolic vertical curves of a grade line: outside a
// longitudinal, fitted and edited, the Kv read as typed, and the full mode
// with its final grade line or a cancelled editor.
#include "app/profiles/acuerdo_parabolico.h"

#include "app/roads/rasante/acuerdos_verticales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "app/roads/rasante/tests/rasante_fixture.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::rasante;
using namespace vlm::perfiles;
using namespace vlm::rasante::test;

TEST_F(Rasante, AutomaticoFueraDeUnLongitudinalYConEditor) {
    Dibujos.D[1].CLASE = "PLANTA";
    std::int32_t p = rasante({{0, 100}, {100, 102}, {200, 99}});
    double paso = 1;
    Acuerdo_Parabolico_automatico(p, paso, true, {});
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "Debes de estar en un dibujo de longitudinales");
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Acuerdos Parabólicos:");
    EXPECT_EQ(tipo(p), 0);

    // Fitted at once, then the editor sees the default Kv and the chainages.
    Dibujos.D[1].CLASE = "LONGITUDINAL";
    std::vector<double> vistos;
    auto editor = [&](std::vector<double>& pk, std::vector<double>& z, std::vector<double>& kv) {
        vistos = kv;
        EXPECT_EQ(pk[2], 100);
        EXPECT_EQ(z[3], 99);
        kv[2] = 1500;
        z[2] = 102.5;
        return true;
    };
    Acuerdo_Parabolico_automatico(p, paso, false, editor);
    ASSERT_EQ(vistos.size(), 4u);
    EXPECT_EQ(vistos[2], 1600);  // 80 m of curve over a change of grade of 0.05, read back from its code
    EXPECT_EQ(codigo(p, 2), "Kv= 1500.000");
    EXPECT_EQ(Dibujo_Actual.Pt.Y[static_cast<std::size_t>(vertice(p, 2))], 102.5);
    EXPECT_EQ(Dibujo_Actual.Pt.Nmb[static_cast<std::size_t>(vertice(p, 2))], "PK 0+100");
    EXPECT_EQ(tipo(p), -2);
    EXPECT_TRUE(informes.empty());
}

TEST_F(Rasante, KvSinBlancoSeLeeEntero) {
    // "Kv=25" is 25, not 5: the editor gets it and the code is rewritten.
    const std::int32_t p = rasante({{0, 100}, {100, 102}, {200, 99}}, {"", "Kv=25", ""});
    double paso = 1;
    std::vector<double> vistos;
    Acuerdo_Parabolico_automatico(p, paso, false, [&](auto&, auto&, std::vector<double>& kv) {
        vistos = kv;
        return true;
    });
    ASSERT_EQ(vistos.size(), 4u);
    EXPECT_EQ(vistos[2], 25);
    EXPECT_EQ(codigo(p, 2), "Kv= 25.000");
    EXPECT_EQ(tipo(p), -400);  // it carried its Kv: not fitted again
}

TEST_F(Rasante, CompletoConstruyeLaRasanteFinalYCancelarNoCambiaNada) {
    const std::int32_t p = rasante({{0, 100}, {100, 102}, {200, 99}}, {"", "Kv= 2000", ""});
    const std::int32_t otra = rasante({{0, 90}, {200, 91}});
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(otra)].Ver[0] = -400;
    double paso = 1;
    Acuerdo_Parabolico_automatico(p, paso, true, [](auto&, auto&, auto&) { return false; });
    EXPECT_EQ(paso, 0);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 1);  // no layers made
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, otra);
    // The grade line keeps its type, the picked polyline its own and its codes.
    EXPECT_EQ(tipo(p), 0);
    EXPECT_EQ(tipo(otra), -400);
    EXPECT_EQ(codigo(p, 2), "Kv= 2000");

    paso = 1;
    Acuerdo_Parabolico_automatico(p, paso, true, [](auto&, auto&, auto&) { return true; });
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "Rasante_Alineacion");
    EXPECT_EQ(d.Cp.Capas[2].Color, 16776960);
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "Rasante_Final");
    EXPECT_EQ(d.Cp.Capas[3].Color, 255);
    ASSERT_EQ(d.Cn.NoPoli, otra + 1);
    for (std::int32_t k = 1; k <= d.Cn.NoPoli; ++k) EXPECT_EQ(tipo(k), 0);
    EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(p)].Capa, 2);
    EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(otra + 1)].Capa, 3);
    EXPECT_EQ(codigo(p, 1), "V-1");
    EXPECT_EQ(codigo(p, 2), "Kv= 2000");
    EXPECT_EQ(codigo(p, 3), "V-3");
    EXPECT_EQ(d.Pun.RotNom, 1);
    EXPECT_EQ(d.Pun.DibujaPtos, 1);
    // The final grade line follows the curve.
    const auto& f = d.Cn.Cn[static_cast<std::size_t>(otra + 1)];
    for (std::int32_t k = 2; k < f.nVer; ++k) {
        const auto q = static_cast<std::size_t>(f.Ver[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(d.Pt.Y[q], parabola(100, 102, 0.02, -0.03, 100, d.Pt.X[q]), 1e-9);
    }
    EXPECT_TRUE(informes.empty());
}

}  // namespace
