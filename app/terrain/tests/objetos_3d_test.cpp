// The maximum-slope line's crossings and the deletion of one 3D object.
#include <gtest/gtest.h>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/terrain/mdt.h"
#include "app/terrain/objetos_3d.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using vlm::platform::DialogosGuionados;

class Objetos3D : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    DialogosGuionados guion;
    std::unique_ptr<DialogosGuionados::Instala> inst;
    void SetUp() override {
        dibujo_vacio();
        vlm::Entidades_Inicia();
        inst = std::make_unique<DialogosGuionados::Instala>(guion);
    }
    void TearDown() override {
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }
};

TEST_F(Objetos3D, LaMaximaPendienteCruzaLasPolilineasDeVerticesDelModelo) {
    pon_punto(0, 0, 10);
    pon_punto(10, 0, 20);
    pon_punto(10, 10, 30);
    pon_punto(0, 10, 40);
    pon_punto(50, 50, 0);  // not a model corner
    pon_triangulos({{1, 2, 3}, {1, 3, 4}});
    pon_polilinea({1, 2, 3, 4, 1});  // the model's outline
    pon_polilinea({5, 3});           // an end off the model: ignored
    pon_polilinea({2, 4}, 0, 2);     // a layer that is off: ignored
    const std::int32_t ptos = Dibujo_Actual.Pt.nPtos;
    // From the left of the model to its right at y = 5: two crossings.
    Crea_MaximaPte(0, 0, -5, 5, 15, 5);
    auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Cn.NoPoli, 4);
    const auto& c = D.Cn.Cn[4];
    ASSERT_EQ(c.nVer, 2);
    EXPECT_EQ(D.Pt.X[c.Ver[1]], 0);  // nearer to the first pick first
    EXPECT_EQ(D.Pt.X[c.Ver[2]], 10);
    EXPECT_EQ(D.Pt.z[c.Ver[1]], 25);  // mid-height of its side
    EXPECT_EQ(D.Pt.z[c.Ver[2]], 25);
    EXPECT_EQ(D.Pt.Codigo[c.Ver[1]], "X");
    EXPECT_EQ(D.Pt.nPtos, ptos + 2);
    EXPECT_TRUE(Es_Vertice_MDT(3));
    EXPECT_FALSE(Es_Vertice_MDT(5));
    EXPECT_EQ(Vertice_MDT_en_XY(10, 10), 3);
    EXPECT_EQ(Vertice_MDT_en_XY(10, 10.0001), 0);
}

TEST_F(Objetos3D, UnaCaraSinPuntosBIMNoBuscaSinFin) {
    // Two faces without "BIM" points share point 1; a "BIM" point elsewhere.
    pon_punto(0, 0);
    pon_punto(1, 0);
    pon_punto(0, 1);
    pon_punto(5, 5);
    Dibujo_Actual.Pt.Codigo[4] = "BIM";
    pon_polilinea({1, 2, 3, 1}, -71);
    pon_polilinea({1, 3, 2, 1}, -71);
    std::int32_t p = 1;
    Solidos_Eliminar_Sel(p, 1, 2);
    ASSERT_FALSE(guion.llamadas.empty());
    EXPECT_EQ(guion.llamadas.back().prompt, "No es un Sólido");
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
}

}  // namespace
}  // namespace vlm::terreno
