/*
 * Runs the commands that start a polyline and checks the state they leave for the clicks to come:
 * construction on or off, the elevation mode and the fixed height. The table scripts what is typed
 * into the height prompt, and the loop rebuilds the world and the cursor state for each row so
 * that none depends on the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/services/anula.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

struct Caso {
    const char* nombre;
    const char* codigo;
    std::vector<Respuesta_Imput> respuestas;
    bool construye;            // polyline construction on afterwards
    std::int32_t tipo_z;       // vertices' elevation mode afterwards (-1 before)
    double z = 7;              // fixed height afterwards (7 before)
    int avisos = 0;
};

TEST(TablaPolilineas, ConstruccionPorElDespachador) {
    const Caso casos[] = {
        {"cota cero", "2211", {}, true, 0},
        {"cota fija", "2212", {{"104,25"}}, true, 1, 104.25},
        {"cota fija propuesta", "2212", {}, true, 1, 7},
        // A cancel starts nothing: no vertex can get the cancel's mark.
        {"cota fija cancelada", "2212", {{"5", Cierre::Cancelar}}, false, -1, 7},
        {"cota fija con errata", "2212", {{"1o4"}, {"104"}}, true, 1, 104, 1},
        {"cota en cada vértice", "2213", {}, true, 2},
        {"cota del MDT", "2214", {}, true, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        test::Motor_Mundo mundo;
        test::Motor_Mundo::pon_puntos(2);
        // No command here sets mode -1, so it marks an untouched state. The 7 is also what 2212
        // proposes, and the row without answers accepts it.
        Estado_Orden.Pto_Cerno.z = 7;
        Estado_Orden.Pto_Cerno.Tipo_Z = -1;
        for (const auto& r : c.respuestas) mundo.dlg.imputs.push_back(r);
        Orden_Ejecuta(c.codigo);
        // The scripted answers must all be used: 1o4 is refused with one notice, then 104 is read.
        EXPECT_TRUE(mundo.dlg.imputs.empty());
        EXPECT_EQ(interaccion().Crear_Puntos, c.construye);
        EXPECT_EQ(Estado_Orden.Dos_Puntos_En_Curso, c.construye);
        EXPECT_EQ(Estado_Orden.Pto_Cerno.Tipo_Z, c.tipo_z);
        EXPECT_DOUBLE_EQ(Estado_Orden.Pto_Cerno.z, c.z);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
        EXPECT_EQ(static_cast<int>(mundo.dlg.cajas.llamadas.size()), c.avisos);
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        if (c.codigo == std::string("2212")) {
            ASSERT_FALSE(mundo.dlg.imputs_pedidos.empty());
            EXPECT_EQ(mundo.dlg.imputs_pedidos[0].first, "7.000");
            EXPECT_EQ(mundo.dlg.imputs_pedidos[0].second, "Cota de la polilínea a crear :");
        }
        EXPECT_TRUE(mundo.errores.empty());
        EXPECT_TRUE(mundo.informes.empty());
    }
}

}  // namespace
