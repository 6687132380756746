/*
 * Sends the panel commands for shading, fills, block marks and legends through Orden_Ejecuta and
 * checks the drawing's display settings, the dialogs asked for and what is painted. Mundo_Paneles
 * prepares three points and replaces the redraw callback with a counter, so a command's effect
 * shows without a real canvas; the block mark test hands over a recording surface as well. pon_mdt
 * adds the terrain model that the shading commands need.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/commands/motor/despacho.h"
#include "app/core/servicios/vista.h"
#include "app/render/polilineas.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "platform/gdi/gdi.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

// Two triangles over the three points (the model counts from 0).
void pon_mdt() {
    auto& t = Dibujo_Actual.Tr;
    // NoTri is the last index and not the count: 1 means that triangles 0 and 1 exist.
    t.NoTri = 1;
    for (auto* v : {&t.V1, &t.V2, &t.V3}) v->ReDim(1);
    for (int i = 0; i <= 1; ++i) {
        t.V1[i] = 1;
        t.V2[i] = 2;
        t.V3[i] = 3;
    }
}

struct Mundo_Paneles {
    test::Motor_Mundo mundo;
    int redibujos = 0;
    Mundo_Paneles() {
        test::Motor_Mundo::pon_puntos(3);
        auto& d = Dibujo_Actual;
        // These start opposite to what a successful 9055 or 9056 leaves, and style 5 differs from
        // both results, so an untouched field shows.
        d.Pun.DibujaPtos = 1;
        d.Pols.DibujaPol = 1;
        d.Tri.DibujarTrianulos = 1;
        d.Tri.DibujarCurvado = 0;
        d.Tri.EstiloCurvas = 5;
        // Counts redraws through this, so the object must not move while the callback is set.
        servicio_vista().Dibuja_Entidades = [this] { ++redibujos; };
    }
};

TEST(TablaPaneles, TerrenoRenderizado) {
    struct Caso {
        const char* codigo;
        bool con_mdt;
        int estilo;  // EstiloCurvas afterwards (5 before)
    } casos[] = {{"9055", true, 0}, {"9056", true, 1}, {"9055", false, 5}, {"9056", false, 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.con_mdt ? " con MDT" : " sin MDT"));
        Mundo_Paneles m;
        if (c.con_mdt) pon_mdt();
        Orden_Ejecuta(c.codigo);
        const auto& d = Dibujo_Actual;
        EXPECT_EQ(d.Tri.EstiloCurvas, c.estilo);
        EXPECT_EQ(d.Tri.DibujarCurvado, c.con_mdt ? 1 : 0);
        EXPECT_EQ(d.Tri.DibujarTrianulos, c.con_mdt ? 0 : 1);
        EXPECT_EQ(d.Pun.DibujaPtos, c.con_mdt ? 0 : 1);
        EXPECT_EQ(d.Pols.DibujaPol, c.con_mdt ? 0 : 1);
        // Without a model the refusal is told and the redraw runs anyway.
        EXPECT_EQ(m.redibujos, 1);
        if (c.con_mdt) {
            EXPECT_TRUE(m.mundo.dlg.cajas.llamadas.empty());
        } else {
            ASSERT_EQ(m.mundo.dlg.cajas.llamadas.size(), 1u);
            EXPECT_EQ(m.mundo.dlg.cajas.llamadas[0].prompt, "No hay MDT creado");
            EXPECT_EQ(m.mundo.dlg.cajas.llamadas[0].title, "Renderizado:");
        }
        EXPECT_TRUE(m.mundo.errores.empty());
    }
}

TEST(TablaPaneles, RellenosOcultosYVueltos) {
    Mundo_Paneles m;
    // The command flips a global flag, so the test fixes its start: false, then true, then false
    // again.
    Sin_Rellenos = false;
    Orden_Ejecuta("9202");
    EXPECT_TRUE(Sin_Rellenos);
    EXPECT_EQ(m.redibujos, 1);
    Orden_Ejecuta("9202");
    EXPECT_FALSE(Sin_Rellenos);
    EXPECT_EQ(m.redibujos, 2);
}

TEST(TablaPaneles, MarcasDeBloques) {
    Mundo_Paneles m;
    auto& cp = Dibujo_Actual.Cp;
    cp.nocap = 1;
    cp.Capas.ReDim(1);
    cp.Capas[1].Nombre = "Bloques";
    cp.Capas[1].activa = VTrue;
    Dibujo_Actual.Pt.Codigo[2] = "**Arbol";
    platform::Superficie_Grabadora caja;
    // The surface is local, so the global pointer must be cleared before the test ends; no ASSERT
    // stands in between that could leave early.
    servicio_vista().draw = &caja;
    Orden_Ejecuta("9258");
    servicio_vista().draw = nullptr;
    // One block point: its cross (two lines) and its circle, in red.
    EXPECT_EQ(caja.Cuenta("lineas"), 2);
    EXPECT_EQ(caja.Cuenta("elipse"), 1);
    // The counts above keep this loop from passing on an empty list.
    for (const auto& t : caja.trazos) EXPECT_EQ(t.estilo.pluma.color, 0x0000FF);
    EXPECT_TRUE(m.mundo.errores.empty());
}

TEST(TablaPaneles, LeyendasYCajetin) {
    const std::pair<const char*, const char*> filas[] = {
        {"9331", "MDT: color por pendientes:"},   {"9332", "MDT en color rojo por cotas:"},
        {"9333", "MDT en color rojo por cotas:"}, {"9341", "MDT en color rojo por cotas:"},
        {"9342", "MDT en color rojo por cotas:"}, {"9259", "Atributos Cajetin:"},
    };
    for (const auto& [codigo, titulo] : filas) {
        SCOPED_TRACE(codigo);
        // A new world per row keeps the expected dialog count at one.
        Mundo_Paneles m;
        pon_mdt();
        Orden_Ejecuta(codigo);
        ASSERT_EQ(m.mundo.dlg.prop_pedidas.size(), 1u);
        EXPECT_EQ(m.mundo.dlg.prop_pedidas[0].titulo, titulo);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
        EXPECT_TRUE(m.mundo.errores.empty());
    }
}

}  // namespace
