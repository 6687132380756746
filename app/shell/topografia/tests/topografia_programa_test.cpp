// The survey and tool windows reached from the program's commands, through
// the composition root on a copy of an example project.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_cmd/f_cmd.h"
#include "libs/Vlm4_cmd/f_color.h"
#include "libs/Vlm4_cmd/f_minimos.h"
#include "libs/Vlm4_cmd/f_propiedades.h"
#include "libs/Vlm4_cmd/herramientas.h"
#include "vlm_test/modal.h"

namespace {

struct Topografia : Programa_Fixture {};

TEST_F(Topografia, ConfiguracionDeColoresDesdeSuOrden) {
    vlm::test::responde<vlm::cmd::F_color>(
        [](vlm::cmd::F_color& f) {
            f.Restaurar();
            f.Aceptar->click();
        },
        [] { orden("9890"); });
    EXPECT_EQ(vlm::cmd::Lee_Colores(), vlm::cmd::kColores_Restaurar);
    EXPECT_TRUE(mensaje_visto("Necesitas cerrar y reiniciar el programa"));
}

TEST_F(Topografia, PropiedadesRapidasDesdeSuOrden) {
    vlm::test::responde<vlm::cmd::f_Propiedades>(
        [](vlm::cmd::f_Propiedades& f) {
            f.Check1[12]->click();
            f.Aceptar->click();
        },
        [] { orden("1892"); });
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", "12", ""), "0");
}

}  // namespace

namespace {

TEST_F(Topografia, PoligonalAjustadaEntraEnElDibujo) {
    const auto& d = Dibujo_Actual;
    const std::int32_t puntos = d.Pt.nPtos, polis = d.Cn.NoPoli, capas = d.Cp.nocap;
    vlm::test::responde<vlm::cmd::f_Minimos>(
        [](vlm::cmd::f_Minimos& f) {
            f.cmdEjem[0]->click();
            f.txtX->setText("1000");
            f.txtY->setText("2000");
            f.botRadiacion->click();
            f.CmdAceptar->click();
        },
        [] { orden("2155"); });
    ASSERT_EQ(d.Cn.NoPoli, polis + 1);
    EXPECT_EQ(d.Pt.nPtos, puntos + 6);  // the closing station is the first point again
    EXPECT_EQ(d.Cp.nocap, capas + 1);
    EXPECT_EQ(d.Cp.Capas[d.Cp.nocap].Nombre, "Poligonal");
    const auto& p = d.Cn.Cn[d.Cn.NoPoli];
    ASSERT_EQ(p.nVer, 7);
    EXPECT_EQ(p.Ver[7], p.Ver[1]);
    EXPECT_EQ(d.Pt.Nmb[p.Ver[2]], "B");
    EXPECT_NEAR(d.Pt.X[p.Ver[4]], 1000 + 1415.361, 5e-4);  // station 3 is vertex 4
    EXPECT_NEAR(d.Pt.Y[p.Ver[5]], 2000 - 185.747, 5e-4);
    EXPECT_EQ(d.Pt.CapaP[p.Ver[2]], d.Cp.nocap);
}

TEST_F(Topografia, TeclasRapidasMuestraLaTablaDeOrdenes) {
    std::int32_t filas = 0;
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            filas = f.tblCapas->Rows() - 1;
            f.Aceptar->click();
        },
        [] { orden("1861"); });
    EXPECT_GT(filas, 100);
}

}  // namespace
