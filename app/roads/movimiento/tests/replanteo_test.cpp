// The setting-out plan of three boxed sections along a straight axis east:
// earthwork edges split where the left side turns from fill to cut, with
// the interpolated point on the platform edge, and the closed perimeter.
#include "app/roads/movimiento/replanteo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/fixture_modelo.h"

namespace {

using vlm::test_modelo::pon_almacen;
using vlm::secciones::Cajeo_Seccion;

struct Replanteo : vlm::test_modelo::Modelo {
    void SetUp() override {
        Modelo::SetUp();
        Eje_Actual = 0;
    }
};

TEST_F(Replanteo, BordesTramosTransicionYPerimetro) {
    pon_almacen({{"SECCION", "Tipo"}, {"PERFIL", "PK 0+000", 1}, {"PERFIL", "PK 0+020", 1}, {"PERFIL", "PK 0+040", 1},
                 {"PLANTA", "Planta"}});
    // Typical section: platform edges at -5 and 5, the axis vertex at 0.
    M_Dibujo_Pon(1, true);
    {
        auto& d = Dibujo_Actual;
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        VArray<std::int32_t> l;
        l.ReDim(5);
        const double xs[] = {-7, -5, 0, 5, 7};
        for (int k = 0; k < 5; ++k) {
            Punto_crea("", xs[k], k == 2 ? 0.1 : 0, 0, "", 1);
            l[static_cast<std::size_t>(k + 1)] = d.Pt.nPtos;
        }
        Pol_crea_Indices(5, l);
        d.Cn.Cn[1].Ver[0] = -500;
        Haz_Dibujo_Actual();
    }
    // Left side fill, cut, cut; right side fill throughout.
    const char* otro[] = {"SeccionTT", "SeccionDT", "SeccionDT"};
    std::vector<Cajeo_Seccion> s;
    for (int k = 0; k < 3; ++k) {
        auto& cb = Dibujos.D[static_cast<std::size_t>(k + 2)].Cb;
        cb.Pk = 20 * k;
        cb.Xeje = 1000 + 20 * k;
        cb.Yeje = 500;
        cb.XIzq = cb.XDch = cb.Xeje;
        cb.YIzq = 530;
        cb.YDrh = 470;
        cb.ZTerr = 100;
        cb.ZEje = 99;
        cb.Otro = otro[k];
        s.push_back({k + 2, 9, 8, 98, 98.5, 100, 0, {}});
    }
    s[1].Ancho_Izq = s[2].Ancho_Izq = 7;  // in cut: the slope 2 m wide
    const std::int32_t plano = vlm::movimiento::Dibuja_Sobreanchos(s, 1);
    ASSERT_EQ(plano, 6);
    EXPECT_EQ(Dibujos.D[6].Nombre, "Replanteo Eje 1");
    EXPECT_EQ(Dibujos.a, 6);
    const auto& d = Dibujo_Actual;
    const auto& P = d.Pt;
    auto capa = [&](const udt_Conexion& c) { return d.Cp.Capas[static_cast<std::size_t>(c.Capa)].Nombre; };
    // Left walk: the edge at 0 (fill), the change on the platform edge
    // 4/(4+2) of the way from 0 to 20, the edges at 20 and 40 (cut).
    EXPECT_EQ(P.Nmb[1], "0+000");
    EXPECT_NEAR(P.X[1], 1000, 1e-9);
    EXPECT_NEAR(P.Y[1], 509, 1e-9);
    EXPECT_EQ(P.Codigo[1], "DE=  -9.000/CR=   2.000");
    EXPECT_NEAR(P.X[2], 1000 + 20 * 4.0 / 6, 1e-9);
    EXPECT_NEAR(P.Y[2], 505, 1e-9);
    EXPECT_EQ(P.Codigo[2], "DE=  -5.000/Interpolado");
    EXPECT_EQ(P.Nmb[2], "0+013.333");
    EXPECT_NEAR(P.Y[3], 507, 1e-9);
    // The stretches: fill 1-2 and cut 2-3-4 on the left, fill on the right.
    const auto& C = d.Cn;
    ASSERT_GE(C.NoPoli, 3);
    EXPECT_EQ(capa(C.Cn[1]), "Terraplen");
    EXPECT_EQ(C.Cn[1].nVer, 2);
    EXPECT_EQ(capa(C.Cn[2]), "Desmonte");
    EXPECT_EQ(C.Cn[2].nVer, 3);
    EXPECT_EQ(C.Cn[2].Ver[1], 2);
    EXPECT_EQ(capa(C.Cn[3]), "Terraplen");
    EXPECT_EQ(C.Cn[3].nVer, 3);
    // One closed perimeter through every edge point and the end sections' vertices.
    int perimetros = 0;
    for (std::int32_t k = 1; k <= C.NoPoli; ++k) {
        const auto& c = C.Cn[static_cast<std::size_t>(k)];
        if (c.Ver[0] != -200) continue;
        ++perimetros;
        EXPECT_EQ(c.nVer, 4 + 3 + 3 + 3 + 1);
        EXPECT_EQ(c.Ver[1], c.Ver[static_cast<std::size_t>(c.nVer)]);
    }
    EXPECT_EQ(perimetros, 1);
    // The axis vertex carries the height of the grade above the terrain.
    bool eje = false;
    for (std::int32_t k = 1; k <= P.nPtos; ++k)
        if (P.Codigo[static_cast<std::size_t>(k)] == "DE=   0.000/CR=   1.000") eje = true;
    EXPECT_TRUE(eje);
    // Nothing boxed: no plan.
    EXPECT_EQ(vlm::movimiento::Dibuja_Sobreanchos({}, 1), 0);
}

}  // namespace
