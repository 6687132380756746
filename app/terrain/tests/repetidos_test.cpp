// Repeated points: which merge, which survive, what references follow, and
// the clean-up command with its dialog.
#include <gtest/gtest.h>

#include "app/core/model/estado.h"
#include "app/terrain/clasico.h"
#include "app/terrain/mdt.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;

class Repetidos : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    void SetUp() override {
        dibujo_vacio();
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
    }
    void TearDown() override { Reinicia_MDT(); }
    void pasada(double p, bool en3d) {
        std::int32_t c = 0;
        Puntos_sin_Repetir_3(p, en3d, c);
    }
};

TEST_F(Repetidos, SeFundenEnElPrimeroEnXYLasReferenciasLoSiguen) {
    pon_punto(50, 50);
    pon_punto(100.004, 200.005, 0);  // 0.0064 from the next one
    pon_punto(100.000, 200.000, 0);
    Dibujo_Actual.Pt.Codigo[2] = "ARB";
    Dibujo_Actual.Pt.z[2] = 12;
    pon_punto(60, 50);
    pon_polilinea({1, 2, 4});
    pon_triangulos({{1, 2, 4}, {2, 3, 2}, {1, 4, 3}});
    pasada(0.01, false);
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 3);
    EXPECT_DOUBLE_EQ(P.X[2], 100.0);
    EXPECT_EQ(P.Codigo[2], "ARB");  // the survivor takes the code and the height
    EXPECT_DOUBLE_EQ(P.z[2], 12);
    const auto& c = Dibujo_Actual.Cn.Cn[1];
    EXPECT_EQ(c.Ver[2], 2);
    EXPECT_EQ(c.Ver[3], 3);
    // (2,3,2) collapsed into one point and went; (1,2,4) became (1,2,3).
    ASSERT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    EXPECT_EQ(Dibujo_Actual.Tr.V2[0], 2);
    EXPECT_EQ(Dibujo_Actual.Tr.V3[0], 3);
}

TEST_F(Repetidos, PrecisionPlanoEspacioYOrdenExacto) {
    struct Caso {
        std::vector<std::array<double, 3>> p;
        double pre;
        bool en3d;
        std::int32_t quedan;
    };
    const std::vector<Caso> casos = {
        {{{0, 0, 1}, {0, 0, 5}}, 0.01, false, 1},
        {{{0, 0, 1}, {0, 0, 5}}, 0.01, true, 2},
        {{{0, 0, 1}, {0, 0, 1.005}}, 0.01, true, 1},
        {{{0, 0, 1}, {0.01, 0, 1}}, 0.01, false, 1},          // exactly the precision merges
        {{{0, 0, 1}, {0.0101, 0, 1}}, 0.01, false, 2},
        // A point between the two in list order whose X is past the first's
        // by more than the precision: only the exact order finds the pair.
        {{{100.00049, 0, 1}, {100.0006, 50, 1}, {100.00051, 0, 1}}, 0.0001, false, 2},
        {{{0, 0, 1}, {5, 5, 1}}, -1, false, 2},               // a negative precision merges nothing
    };
    for (std::size_t k = 0; k < casos.size(); ++k) {
        dibujo_vacio();
        for (const auto& p : casos[k].p) pon_punto(p[0], p[1], p[2]);
        pasada(casos[k].pre, casos[k].en3d);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, casos[k].quedan) << "caso " << k;
    }
}

TEST_F(Repetidos, BIMNiSeBorraNiAbsorbeYContarNoCambiaNada) {
    pon_punto(0, 0);
    pon_punto(0, 0);
    pon_punto(0, 0);
    Dibujo_Actual.Pt.Codigo[1] = "BIM";
    std::int32_t c = -1;
    Puntos_sin_Repetir_3(0.01, false, c);
    EXPECT_EQ(c, 1);  // 3 into 2; BIM 1 absorbs nothing
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    pasada(0.01, false);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[1], "BIM");
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);
}

TEST_F(Repetidos, LimpiezaConDialogoYSilenciosa) {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.001, 0.0}, {0.002, 0.0}, {10.0, 0.0}, {20.0, 0.0}}) pon_punto(x, y);
    // The dialog: precision 0.0015 in 2D.
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[2] = "0.0015";
    r.elegidos[3] = 1;
    guion.propiedades.push_back(r);
    bool en3d = true;
    Limpiar_3D(en3d, false, false);
    EXPECT_FALSE(en3d);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Eliminar puntos repetidos:");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntos Repetidos", "Pre", std::string_view("-")), "0.0015");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntos Repetidos", "3D", std::string_view("-")), "False");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Se han eliminado 1 puntos en  2 pasadas");
    // Silent and not fixed: the user's stored choices stay.
    pon_punto(10.00005, 0);
    Limpiar_3D(en3d, true, false);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntos Repetidos", "Pre", std::string_view("-")), "0.0015");
    EXPECT_TRUE(en3d);
}

}  // namespace
}  // namespace vlm::terreno
