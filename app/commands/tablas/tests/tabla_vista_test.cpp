#include <gtest/gtest.h>

#include <string>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

// The undo keys of the view group and the reports, through the dispatcher.
TEST(TablaVista, DeshacerYRehacer) {
    test::Motor_Mundo mundo;
    test::Motor_Mundo::pon_puntos(3);
    // A level of each state: undo goes back to the one before the last.
    Orden_Ejecuta("1001");
    test::Motor_Mundo::pon_puntos(6);
    Orden_Ejecuta("1001");
    Orden_Ejecuta("1831");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    Orden_Ejecuta("1832");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 6);
    // The two keys take no level of their own: a second undo finds none left.
    Orden_Ejecuta("1831");
    Orden_Ejecuta("1831");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_TRUE(mundo.errores.empty());
}

TEST(TablaVista, Informes) {
    const std::pair<const char*, const char*> filas[] = {
        {"1841", "Nº de Entidades:"},
        {"1842", "Valores máximos y mínimos:"},
    };
    for (const auto& [codigo, titulo] : filas) {
        SCOPED_TRACE(codigo);
        test::Motor_Mundo mundo;
        test::Motor_Mundo::pon_puntos(3);
        Orden_Ejecuta(codigo);
        ASSERT_EQ(mundo.dlg.prop_pedidas.size(), 1u);
        EXPECT_EQ(mundo.dlg.prop_pedidas[0].titulo, titulo);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
        EXPECT_TRUE(mundo.errores.empty());
        EXPECT_TRUE(mundo.informes.empty());
        // The extremes report marks the view as having passed them.
        if (std::string(codigo) == "1842") {
            EXPECT_EQ(Dibujo_Actual.Zm.PasaMaxMin, VTrue);
        }
    }
}

TEST(TablaVista, CodigoSinTrabajo) {
    test::Motor_Mundo mundo;
    test::Motor_Mundo::pon_puntos(3);
    ASSERT_TRUE(Hay_Rama("1992"));
    Orden_Ejecuta("1992");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_TRUE(mundo.dlg.prop_pedidas.empty());
    EXPECT_TRUE(mundo.dlg.cajas.llamadas.empty());
}

}  // namespace
