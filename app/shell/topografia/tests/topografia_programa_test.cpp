// The survey and tool windows reached from the program's commands, through
// the composition root on a copy of an example project.
#include <QCheckBox>
#include <QPushButton>

#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "libs/Vlm4_cmd/f_color.h"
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
