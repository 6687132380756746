#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/tablas/tabla_puntos.h"
#include "app/services/anula.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

struct Respuesta {
    const char* texto;
    Cierre cierre = Cierre::Aceptar;
};

// One row run through the dispatcher with its scripted answers, and what it
// leaves: the point creation mode, the elevation mode and height, the
// running command, the points of the drawing.
struct Caso {
    const char* nombre;
    const char* codigo;
    std::vector<Respuesta> respuestas;
    bool con_mdt = false;
    bool crea = false;          // point creation on afterwards
    std::int32_t tipo_z = -1;   // elevation mode afterwards
    double z = 7;               // fixed height afterwards (7 before)
    int puntos = 3;             // points afterwards (3 before)
    std::optional<double> x{}, y{}, cota{};  // of the last point
    int avisos = 0;             // messages shown
};

TEST(TablaPuntos, FilasPorElDespachador) {
    const Caso casos[] = {
        {"crear a cota cero", "2111", {}, false, true, 0},
        {"cota fija tecleada", "2112", {{"12,5"}}, false, true, 1, 12.5},
        {"cota fija con punto", "2112", {{"-3.25"}}, false, true, 1, -3.25},
        // A cancel starts nothing: no point can be made at the cancel's mark.
        {"cota fija cancelada", "2112", {{"4", Cierre::Cancelar}}, false, false, -1, 7},
        {"cota fija vacía", "2112", {{""}}, false, false, -1, 7},
        // A typo is refused and asked again; it is not read as 0.
        {"cota fija con errata", "2112", {{"12a"}, {"3"}}, false, true, 1, 3, 3, {}, {}, {}, 1},
        {"errata y cancelación", "2112", {{"abc"}, {"", Cierre::Cancelar}}, false, false, -1, 7, 3, {}, {}, {}, 1},
        {"cota en cada clic", "2113", {}, false, true, 2},
        {"cota del MDT sin MDT", "2114", {}, false, false, -1, 7, 3, {}, {}, {}, 1},
        {"cota del MDT", "2114", {}, true, true, 3},
        {"punto tecleado", "2115", {{"1005 2006 7.5 P9 ARB"}}, false, false, -1, 7, 4, 1005, 2006, 7.5},
        {"punto tecleado sin cota", "2115", {{"1005.5 2006"}}, false, false, -1, 7, 4, 1005.5, 2006, 0},
        {"punto tecleado con errata", "2115", {{"1005 2006 7x"}}, false, false, -1, 7, 3, {}, {}, {}, 1},
        {"punto tecleado cancelado", "2115", {{"1 2", Cierre::Cancelar}}, false, false, -1, 7, 3},
        {"XY sin MDT", "2116", {}, false, false, -1, 7, 3, {}, {}, {}, 1},
        {"nada 2133", "2133", {}},
        {"nada 2153", "2153", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        test::Motor_Mundo mundo;
        test::Motor_Mundo::pon_puntos(3);
        if (c.con_mdt) {
            // Two triangles (the model counts from 0) over the three points.
            auto& t = Dibujo_Actual.Tr;
            t.NoTri = 1;
            for (auto* v : {&t.V1, &t.V2, &t.V3}) v->ReDim(1);
            for (int i = 0; i <= 1; ++i) {
                t.V1[i] = 1;
                t.V2[i] = 2;
                t.V3[i] = 3;
            }
        }
        Estado_Orden.Pto_Cerno.z = 7;
        Estado_Orden.Pto_Cerno.Tipo_Z = -1;
        for (const Respuesta& r : c.respuestas) mundo.dlg.imputs.push_back({r.texto, r.cierre});
        Orden_Ejecuta(c.codigo);
        EXPECT_TRUE(mundo.dlg.imputs.empty());
        EXPECT_EQ(interaccion().Crear_Puntos, c.crea);
        EXPECT_EQ(interaccion().Orden_Actual, c.crea ? "Crear puntos" : "");
        EXPECT_EQ(Estado_Orden.Pto_Cerno.Tipo_Z, c.tipo_z);
        EXPECT_DOUBLE_EQ(Estado_Orden.Pto_Cerno.z, c.z);
        const auto& p = Dibujo_Actual.Pt;
        ASSERT_EQ(p.nPtos, c.puntos);
        if (c.x) {
            EXPECT_DOUBLE_EQ(p.X[p.nPtos], *c.x);
            EXPECT_DOUBLE_EQ(p.Y[p.nPtos], *c.y);
            EXPECT_DOUBLE_EQ(p.z[p.nPtos], *c.cota);
        }
        EXPECT_EQ(static_cast<int>(mundo.dlg.cajas.llamadas.size()), c.avisos);
        EXPECT_TRUE(mundo.errores.empty());
        EXPECT_TRUE(mundo.informes.empty());
    }
}

TEST(TablaPuntos, LaErrataSeAvisaYSeVuelveAPreguntarConLoTecleado) {
    test::Motor_Mundo mundo;
    mundo.dlg.imputs.push_back({"1,2,3"});
    mundo.dlg.imputs.push_back({"1,5"});
    double z = 2;
    ASSERT_TRUE(Pide_Cota("Cota:", z));
    EXPECT_DOUBLE_EQ(z, 1.5);
    ASSERT_EQ(mundo.dlg.imputs_pedidos.size(), 2u);
    EXPECT_EQ(mundo.dlg.imputs_pedidos[0].first, "2.000");
    EXPECT_EQ(mundo.dlg.imputs_pedidos[1].first, "1,2,3");
    ASSERT_EQ(mundo.dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(mundo.dlg.cajas.llamadas[0].prompt, "Escribe un número.");
}

}  // namespace

namespace {

// Repeated points go with the dialog's settings; a cancelled dialog keeps them.
TEST(TablaPuntos, PuntosRepetidos) {
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "aceptado" : "cancelado");
        test::Motor_Mundo mundo;
        test::Motor_Mundo::pon_puntos(4);
        auto& p = Dibujo_Actual.Pt;
        p.X[4] = p.X[2];
        p.Y[4] = p.Y[2];
        p.z[4] = p.z[2];
        mundo.dlg.propiedades.push_back({acepta ? Cierre::Aceptar : Cierre::Cancelar, {}, {}, {}});
        Orden_Ejecuta("2122");
        EXPECT_EQ(mundo.dlg.prop_pedidas.size(), 1u);
        EXPECT_EQ(p.nPtos, acepta ? 3 : 4);
        EXPECT_TRUE(mundo.errores.empty());
        EXPECT_TRUE(mundo.informes.empty());
    }
}

}  // namespace
