// Points made by clicks and their removal: only the running construction's
// own points, never a loaded one, and never by a mark in the saved text.
#include <gtest/gtest.h>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/terreno.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

struct Construccion : ::testing::Test {
    test::Motor_Mundo mundo;
    int redibujos = 0, puntos_pintados = 0;
    void SetUp() override {
        Construccion_Reinicia();
        auto& d = Dibujo_Actual;
        d.Cp.nocap = 2;
        d.Cp.Capas.ReDim(2);
        d.Cp.Capas[1].activa = VTrue;
        d.Cp.Capas[2].activa = VFalse;
        d.Capa_Actual = 1;
        fachada().Dibuja_Entidades = [this] { ++redibujos; };
        servicio_vista().Dibuja_Puntos_1 = [this](platform::Superficie*, std::int16_t modo) {
            if (modo == 7) ++puntos_pintados;
        };
        Instala_Puntos_Construccion();
    }
    void TearDown() override { Construccion_Reinicia(); }
};

TEST_F(Construccion, TheFirstPointOfAnEmptyDrawingShowsPointsAndRedraws) {
    auto& d = Dibujo_Actual;
    d.Pun.DibujaPtos = 0;
    d.Cn.NoPoli = 4;
    Puntos_crear(12.5, -3, -1);
    ASSERT_EQ(d.Pt.nPtos, 1);
    EXPECT_EQ(d.Pun.DibujaPtos, 1);
    EXPECT_EQ(redibujos, 1);
    EXPECT_EQ(puntos_pintados, 1);
    EXPECT_DOUBLE_EQ(d.Pt.X[1], 12.5);
    EXPECT_DOUBLE_EQ(d.Pt.Y[1], -3);
    EXPECT_EQ(d.Pt.Nmb[1], "");
    EXPECT_EQ(d.Pt.Codigo[1], "");
    // No construction mark goes into the saved information text.
    EXPECT_EQ(d.Pt.Inform[1], "");
    EXPECT_EQ(construccion().Pol_Actual, 5);
    Puntos_crear(1, 1, -1);
    EXPECT_EQ(d.Pt.nPtos, 2);
    EXPECT_EQ(redibujos, 1);  // only the first point redraws everything
    EXPECT_EQ(puntos_pintados, 2);
}

TEST_F(Construccion, ElevationAndLayerOfTheNewPoint) {
    auto& d = Dibujo_Actual;
    test::Motor_Mundo::pon_puntos(3);  // z = 1, 2, 3 at (1010, 2010) ...
    auto& pc = Estado_Orden.Pto_Cerno;
    // Fixed elevation; a current layer beyond the layers becomes the last
    // one, which is switched on.
    pc.Tipo_Z = 1;
    pc.z = 7.25;
    d.Capa_Actual = 9;
    Puntos_crear(0, 0, -1);
    EXPECT_DOUBLE_EQ(d.Pt.z[4], 7.25);
    EXPECT_EQ(d.Pt.CapaP[4], 2);
    EXPECT_EQ(d.Capa_Actual, 2);
    EXPECT_TRUE(d.Cp.Capas[2].activa);
    // The terrain model's plane through the triangle's vertices; outside
    // the model, or without one, 0.
    d.Tr.NoTri = 1;
    d.Tr.V1.ReDim(1), d.Tr.V2.ReDim(1), d.Tr.V3.ReDim(1);
    d.Tr.V1[1] = 1, d.Tr.V2[1] = 2, d.Tr.V3[1] = 3;
    d.Pt.X[3] = 1030, d.Pt.Y[3] = 2000;  // not in line with 1 and 2
    pc.Tipo_Z = 3;
    servicio_terreno().MDT_tocado = [](double X, double, std::int32_t) { return X < 1100 ? 1 : 0; };
    Puntos_crear(1020, 2010, -1);
    EXPECT_NEAR(d.Pt.z[5], 2, 1e-9);
    Puntos_crear(5000, 2010, -1);
    EXPECT_DOUBLE_EQ(d.Pt.z[6], 0);
    servicio_terreno().MDT_tocado = nullptr;
    Puntos_crear(1020, 2010, -1);
    EXPECT_DOUBLE_EQ(d.Pt.z[7], 0);
    pc.Tipo_Z = 0;
    Puntos_crear(1020, 2010, -1);
    EXPECT_DOUBLE_EQ(d.Pt.z[8], 0);
    // Asked for each point, the last answer offered; a cancel still makes
    // the point, at the last answer rather than at the cancel mark.
    pc.Tipo_Z = 2;
    mundo.dlg.imputs.push_back({"12.5", Cierre::Aceptar});
    mundo.dlg.imputs.push_back({"", Cierre::Cancelar});
    Puntos_crear(1, 1, -1);
    Puntos_crear(2, 2, -1);
    ASSERT_EQ(d.Pt.nPtos, 10);
    EXPECT_DOUBLE_EQ(d.Pt.z[9], 12.5);
    EXPECT_DOUBLE_EQ(d.Pt.z[10], 12.5);
    ASSERT_EQ(mundo.dlg.imputs_pedidos.size(), 2u);
    EXPECT_EQ(mundo.dlg.imputs_pedidos[1].second, "Cota del punto a crear:");
    EXPECT_EQ(mundo.dlg.imputs_pedidos[1].first, "12.500");
    // A typo is refused with the message and asked again with what was
    // typed; it never becomes a height.
    for (const char* errata : {"abc", "12,x", "1,2,3"}) {
        SCOPED_TRACE(errata);
        mundo.dlg.imputs.clear();
        mundo.dlg.imputs_pedidos.clear();
        mundo.dlg.cajas.llamadas.clear();
        mundo.dlg.imputs.push_back({errata, Cierre::Aceptar});
        mundo.dlg.imputs.push_back({"4,25", Cierre::Aceptar});
        const std::int32_t n = d.Pt.nPtos + 1;
        Puntos_crear(3, 3, -1);
        ASSERT_EQ(d.Pt.nPtos, n);
        EXPECT_DOUBLE_EQ(d.Pt.z[static_cast<std::size_t>(n)], 4.25);
        ASSERT_EQ(mundo.dlg.imputs_pedidos.size(), 2u);
        EXPECT_EQ(mundo.dlg.imputs_pedidos[1].first, errata);
        ASSERT_EQ(mundo.dlg.cajas.llamadas.size(), 1u);
        EXPECT_EQ(mundo.dlg.cajas.llamadas[0].prompt, "Escribe un número.");
    }
}

TEST_F(Construccion, OnlyTheConstructionsOwnLastPointIsRemoved) {
    auto& d = Dibujo_Actual;
    test::Motor_Mundo::pon_puntos(3);
    d.Cn.NoPoli = 1;
    // A loaded point that happens to carry the text a construction of
    // polyline 2 would once have written.
    d.Pt.Inform[3] = "P2";
    construccion().Pol_Actual = 2;
    Puntos_quita_ultimo();
    Puntos_quita(3);
    EXPECT_EQ(d.Pt.nPtos, 3);
    EXPECT_EQ(Marcas_Limpieza.find('1'), std::string::npos);
    Puntos_crear(1, 1, -1);
    Puntos_crear(2, 2, -1);
    ASSERT_EQ(d.Pt.nPtos, 5);
    Puntos_quita(4);  // made here but not the last point
    EXPECT_EQ(d.Pt.nPtos, 5);
    Puntos_quita(5);
    EXPECT_EQ(d.Pt.nPtos, 4);
    EXPECT_EQ(d.Pt.X.UBound(), 4);
    Puntos_quita_ultimo();
    EXPECT_EQ(d.Pt.nPtos, 3);
    Puntos_quita_ultimo();  // the loaded point stays
    EXPECT_EQ(d.Pt.nPtos, 3);
    // Another construction's points are not this one's.
    Puntos_crear(3, 3, -1);
    construccion().Pol_Actual = 7;
    Puntos_quita_ultimo();
    EXPECT_EQ(d.Pt.nPtos, 4);
    // A slot that now holds another point (the drawing changed under the
    // list) is not taken.
    construccion().Pol_Actual = 2;
    d.Pt.X[4] = 99;
    Puntos_quita_ultimo();
    EXPECT_EQ(d.Pt.nPtos, 4);
    // No construction running: nothing is removed.
    d.Pt.X[4] = 3;
    Construccion_Reinicia();
    Puntos_quita_ultimo();
    EXPECT_EQ(d.Pt.nPtos, 4);
}

TEST_F(Construccion, RemovingTheOnlyPointKeepsTheOtherEntitiesAndBadNumbersAskForRepair) {
    auto& d = Dibujo_Actual;
    Puntos_crear(1, 1, -1);
    d.Cn.NoPoli = 3;
    d.Tr.NoTri = 2;
    Puntos_quita(1);
    EXPECT_EQ(d.Pt.nPtos, 0);
    EXPECT_EQ(d.Cn.NoPoli, 3);
    EXPECT_EQ(d.Tr.NoTri, 2);
    for (const std::int32_t n : {0, -1, 5}) {
        Marcas_Limpieza = "00000000";
        Puntos_quita(n);
        EXPECT_TRUE(Marca_Puesta(Marca_Puntos)) << n;
    }
    Marcas_Limpieza = "00000000";
    Puntos_quita_ultimo();
    EXPECT_TRUE(Marca_Puesta(Marca_Puntos));
}

TEST_F(Construccion, AClickInPointCreationMakesThePointWhereTheWorldIs) {
    interaccion().Crear_Puntos = true;
    const double wx = Pantalla_a_X(120), wy = Pantalla_a_Y(80);
    Raton_Arriba(1, 0, 120, 80);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[1], wx);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.Y[1], wy);
    EXPECT_TRUE(Punto_De_Construccion(1));
}

}  // namespace
