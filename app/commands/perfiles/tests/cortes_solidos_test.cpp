// The cuts of the drawing's 3D solids by a section line and by a polyline
// axis, over small drawings whose answers are worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/perfiles/cortes_solidos.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "common/errores.h"

namespace {

struct P3 {
    double x, y, z;
};

class CortesSolidos : public ::testing::Test {
protected:
    std::vector<std::string> errores;

    void SetUp() override {
        Borra_Todo();
        vlm::Entidades_Inicia();
        vlm::perfiles::Revit_Longitudinal_Reinicia();
        vlm::ordenes::Interaccion_Reinicia();
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
        auto& cp = Dibujo_Actual.Cp;
        cp.nocap = 2;
        cp.Capas.ReDim(2);
        cp.Capas[1] = {"BIM", VTrue, 255};
        cp.Capas[2] = {"Apagada", VFalse, 65280};
    }
    void TearDown() override {
        vlm::set_informe_errores({});
        Borra_Todo();
        vlm::Servicios_Reinicia();
    }

    // A polyline of the given type through new points.
    std::int32_t polilinea(const std::vector<P3>& v, std::int32_t tipo = -71, std::int32_t capa = 1) {
        auto& d = Dibujo_Actual;
        std::vector<std::int32_t> ver{tipo};
        for (const P3& p : v) {
            const std::int32_t n = ++d.Pt.nPtos;
            for (auto* a : {&d.Pt.X, &d.Pt.Y, &d.Pt.z}) a->ReDimPreserve(n);
            d.Pt.CapaP.ReDimPreserve(n);
            d.Pt.X[n] = p.x, d.Pt.Y[n] = p.y, d.Pt.z[n] = p.z;
            d.Pt.CapaP[n] = 1;
            ver.push_back(n);
        }
        const std::int32_t i = ++d.Cn.NoPoli;
        d.Cn.Cn.ReDimPreserve(i);
        d.Cn.Cn[i].nVer = static_cast<std::int32_t>(v.size());
        d.Cn.Cn[i].Ver.assign(ver);
        d.Cn.Cn[i].Capa = capa;
        return i;
    }
    // The closed outline 0..10 x 0..10 with its corners at 10, 20, 30, 20 m.
    std::int32_t caja(std::int32_t capa = 1) {
        return polilinea({{0, 0, 10}, {10, 0, 20}, {10, 10, 30}, {0, 10, 20}, {0, 0, 10}}, -71, capa);
    }
};

struct Seg {
    double x1, y1, x2, y2;
};

void espera(const T_Perfiles& P, const std::vector<Seg>& s) {
    ASSERT_EQ(P.Lin, static_cast<std::int32_t>(s.size()));
    ASSERT_EQ(P.X1.UBound(), P.Lin);
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_NEAR(P.X1[i + 1], s[i].x1, 1e-6) << i;
        EXPECT_NEAR(P.Y1[i + 1], s[i].y1, 1e-6) << i;
        EXPECT_NEAR(P.X2[i + 1], s[i].x2, 1e-6) << i;
        EXPECT_NEAR(P.Y2[i + 1], s[i].y2, 1e-6) << i;
    }
}

TEST_F(CortesSolidos, LineaQueCruzaUnaCajaDaUnSegmentoAlturasInterpoladas) {
    caja();
    struct Caso {
        const char* que;
        double x1, y1, x2, y2;
        std::vector<Seg> segs;
    };
    const double r2 = std::sqrt(2.0);
    const std::vector<Caso> casos = {
        // Crosses x = 10 at 25 m and x = 0 at 15 m; distances from the first point, the far end first.
        {"a traves", -5, 5, 15, 5, {{15, 25, 5, 15}}},
        // Through two corners: each met by two edges, counted once.
        {"por vertices", -5, -5, 15, 15, {{15 * r2, 30, 5 * r2, 10}}},
        {"fuera", 20, 0, 30, 10, {}},
        // Ends short of the outline: no crossing.
        {"corta", 2, 5, 8, 5, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        T_Perfiles P;
        EXPECT_TRUE(vlm::perfiles::Cortes_Solidos_Linea(P, c.x1, c.y1, c.x2, c.y2));
        espera(P, c.segs);
        if (!c.segs.empty()) {
            EXPECT_EQ(P.Col[1], 255);
            EXPECT_EQ(P.Cap[1], 1);
            EXPECT_GE(P.X1[1], P.X2[1]);
        }
    }
    EXPECT_TRUE(errores.empty());
}

TEST_F(CortesSolidos, ContornoAbiertoYSolidoApagado) {
    // Open: no closing edge; a line across one edge only leaves an odd crossing, dropped.
    polilinea({{0, 0, 0}, {10, 0, 0}, {10, 10, 10}, {0, 10, 10}});
    T_Perfiles P;
    vlm::perfiles::Cortes_Solidos_Linea(P, 5, -5, 5, 15);
    espera(P, {{15, 10, 5, 0}});
    vlm::perfiles::Cortes_Solidos_Linea(P, -5, 5, 15, 5);
    espera(P, {});
    // A second solid on a layer that is off adds nothing.
    caja(2);
    vlm::perfiles::Cortes_Solidos_Linea(P, 5, -5, 5, 15);
    espera(P, {{15, 10, 5, 0}});
}

TEST_F(CortesSolidos, SinSolidoVisibleElRegistroQuedaComoVino) {
    caja(2);
    polilinea({{0, 5, 0}, {20, 5, 0}}, 0);
    T_Perfiles P;
    P.Lin = 7;
    P.X1.ReDim(7);
    auto& d = vlm::ordenes::interaccion().Dos_Puntos;
    d.X1 = -5, d.Y1 = 5, d.X2 = 15, d.Y2 = 5;
    Revit_Perfil_Rápido(P, false);
    EXPECT_EQ(P.Lin, 7);
    std::int32_t eje = 2;
    auto& store = vlm::perfiles::Revit_Longitudinal();
    store.n = 3;
    Revit_Perfil_Longitud(eje, P);
    EXPECT_EQ(P.Lin, 7);
    EXPECT_EQ(store.n, 3);  // kept when there is nothing to cut
    EXPECT_TRUE(errores.empty());
}

TEST_F(CortesSolidos, LineaDelRegistroOPuntosSeñaladosSinTocarLosPuntos) {
    caja();
    auto& d = vlm::ordenes::interaccion().Dos_Puntos;
    d.X1 = -5, d.Y1 = 5, d.X2 = 15, d.Y2 = 5;
    T_Perfiles P;
    Revit_Perfil_Rápido(P, false);
    espera(P, {{15, 25, 5, 15}});
    P.S.X1 = 5, P.S.Y1 = -5, P.S.X2 = 5, P.S.Y2 = 15;
    Revit_Perfil_Rápido(P, true);
    espera(P, {{15, 25, 5, 15}});
    // The section line of the record does not overwrite the user's two points.
    EXPECT_EQ(d.X1, -5);
    EXPECT_EQ(d.Y2, 5);
}

TEST_F(CortesSolidos, AlLargoDeUnEjeConQuiebroLasDistanciasSiguenElEje) {
    caja();
    std::int32_t eje = polilinea({{-5, 5, 0}, {5, 5, 0}, {5, 15, 0}}, 0);
    auto& d = vlm::ordenes::interaccion().Dos_Puntos;
    d.X1 = 1, d.Y1 = 2, d.X2 = 3, d.Y2 = 4;
    T_Perfiles P;
    Revit_Perfil_Longitud(eje, P);
    // In at x = 0 (5 m along, 15 m high); out at y = 10, 10 + 5 m along the axis, 25 m high.
    espera(P, {{5, 15, 15, 25}});
    const auto& s = vlm::perfiles::Revit_Longitudinal();
    ASSERT_EQ(s.n, 1);
    EXPECT_DOUBLE_EQ(s.X2[1], P.X2[1]);
    EXPECT_EQ(s.Col[1], 255);
    // The walk along the axis leaves the user's two points alone.
    EXPECT_EQ(d.X1, 1);
    EXPECT_EQ(d.Y2, 4);
    EXPECT_TRUE(errores.empty());
}

TEST_F(CortesSolidos, EjeQueCruzaMuchasVecesUnaAristaNoSeQuedaSinSitio) {
    // A thin strip of 5 vertices crossed by a zigzag axis 36 times.
    polilinea({{0, 0, 1}, {100, 0, 1}, {100, 1, 2}, {0, 1, 2}, {0, 0, 1}});
    std::vector<P3> zz;
    for (int k = 0; k <= 18; ++k) zz.push_back({5.0 + 5 * k, k % 2 ? 2.0 : -1.0, 0});
    std::int32_t eje = polilinea(zz, 0);
    T_Perfiles P;
    Revit_Perfil_Longitud(eje, P);
    EXPECT_TRUE(errores.empty());
    ASSERT_EQ(P.Lin, 18);
    EXPECT_EQ(vlm::perfiles::Revit_Longitudinal().n, 18);
    const double tramo = std::hypot(5.0, 3.0);
    for (std::int32_t i = 1; i <= P.Lin; ++i) {
        // Each pair lies within one axis segment, from 1/3 to 2/3 of it.
        EXPECT_NEAR(P.X1[i], (i - 1) * tramo + tramo / 3, 1e-6);
        EXPECT_NEAR(P.X2[i], (i - 1) * tramo + 2 * tramo / 3, 1e-6);
        EXPECT_LE(P.X1[i], P.X2[i]);
    }
}

TEST_F(CortesSolidos, EjeQueEsUnSolidoVaciaElAlmacen) {
    caja();
    std::int32_t eje = caja();
    std::int32_t otro = polilinea({{-5, 5, 0}, {15, 5, 0}}, 0);
    T_Perfiles P;
    Revit_Perfil_Longitud(otro, P);
    ASSERT_EQ(vlm::perfiles::Revit_Longitudinal().n, 2);  // both boxes
    P.Lin = 9;
    Revit_Perfil_Longitud(eje, P);
    EXPECT_EQ(P.Lin, 9);
    EXPECT_EQ(vlm::perfiles::Revit_Longitudinal().n, 0);
}

}  // namespace
