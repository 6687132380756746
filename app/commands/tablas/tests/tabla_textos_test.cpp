/*
 * Runs the commands that scale the texts or set the height for the next one, and checks both sides
 * each time: the two stored heights and Altura_Texto_Actual. Scaling must leave the next height
 * alone, and the properties dialog must leave the existing texts alone. Dialog answers are queued
 * before the command and have to be used up by it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/core/entities/textos.h"
#include "app/services/propiedades_textos.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

using Prop = Servicio_Guionado::Respuesta_Prop;

struct Caso {
    const char* nombre;
    const char* codigo;
    // Each answer says how the dialog closes and pairs a number with the text typed for it, with
    // comma or dot as decimal sign.
    std::vector<Prop> respuestas;
    const char* titulo;            // of the dialog asked; nullptr none
    double alto1, alto2;           // heights of the two texts afterwards (2 and 4 before)
    double altura_actual;          // height of the next text afterwards (1.25 before)
};

TEST(TablaTextos, FilasPorElDespachador) {
    const Caso casos[] = {
        {"escalar", "2382", {{Cierre::Aceptar, {{1, "0,5"}}}}, "Escalar los textos:", 1, 2, 1.25},
        {"escalar otro número", "2582", {{Cierre::Aceptar, {{1, "3"}}}}, "Escalar los textos:", 6, 12, 1.25},
        {"escalar cancelado", "2382", {{Cierre::Cancelar, {{1, "3"}}}}, "Escalar los textos:", 2, 4, 1.25},
        {"propiedades", "2385", {{Cierre::Aceptar, {{1, "2,5"}}}}, "Propiedades Textos:", 2, 4, 2.5},
        {"propiedades otro número", "2585", {{Cierre::Aceptar, {{1, "0.75"}}}}, "Propiedades Textos:", 2, 4, 0.75},
        // A cancelled dialog keeps the height set before.
        {"propiedades canceladas", "2385", {{Cierre::Cancelar, {{1, "9"}}}}, "Propiedades Textos:", 2, 4, 1.25},
        {"nada", "2515", {}, nullptr, 2, 4, 1.25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        test::Motor_Mundo mundo;
        Crea_Texto("a", 1000, 2000, 0, 2, "", 0, 0);
        Crea_Texto("b", 1010, 2010, 0, 4, "", 0, 0);
        // A global, set again for each row so that 2.5 from one row cannot reach the next.
        Altura_Texto_Actual = 1.25;
        for (const Prop& r : c.respuestas) mundo.dlg.propiedades.push_back(r);
        Orden_Ejecuta(c.codigo);
        EXPECT_TRUE(mundo.dlg.propiedades.empty());
        if (c.titulo) {
            ASSERT_EQ(mundo.dlg.prop_pedidas.size(), 1u);
            EXPECT_EQ(mundo.dlg.prop_pedidas[0].titulo, c.titulo);
        } else {
            EXPECT_TRUE(mundo.dlg.prop_pedidas.empty());
        }
        const auto& t = Dibujo_Actual.TeX;
        // Guards the two reads below. The expected heights are 2 and 4 times the factor: 0,5 gives
        // 1 and 2, while 3 gives 6 and 12.
        ASSERT_EQ(t.NoTex, 2);
        EXPECT_DOUBLE_EQ(t.TeX[1].Alto, c.alto1);
        EXPECT_DOUBLE_EQ(t.TeX[2].Alto, c.alto2);
        EXPECT_DOUBLE_EQ(Altura_Texto_Actual, c.altura_actual);
        EXPECT_TRUE(mundo.errores.empty());
        EXPECT_TRUE(mundo.informes.empty());
    }
}

}  // namespace
