// Other drawings shown over the plan through the installed program: the
// drawing referenced by command 9252 drawn in red on every redraw, and the
// setting-out plans of the axes a plan holds, with the current axis
// highlighted.
#include "app/commands/motor/despachador.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/render/bloques.h"
#include "app/render/estado_planta.h"
#include "app/render/servicios_render.h"
#include "app/shell/tests/programa_comun.h"

namespace {

struct Superpuestos : Programa_Fixture {
    static std::int32_t linea(double x1, double y1, double x2, double y2, std::int32_t tipo = 0) {
        VArray<std::int32_t> l;
        l.ReDim(2);
        Punto_crea("", x1, y1, 0, "", 1);
        l[1] = Dibujo_Actual.Pt.nPtos;
        Punto_crea("", x2, y2, 0, "", 1);
        l[2] = Dibujo_Actual.Pt.nPtos;
        Pol_crea_Indices(2, l);
        Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0] = tipo;
        return Dibujo_Actual.Cn.NoPoli;
    }
    static void redibuja() {
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    static QRgb color_en(const QImage& img, double x, double y) {
        return img.pixel(vlm::Pantalla_X(x), vlm::Pantalla_Y(y)) & 0xFFFFFF;
    }
    // A new plan drawing holding a line, then back to drawing `vuelta`.
    static void plan_con_linea(const std::string& nombre, double x1, double y1, double x2, double y2) {
        M_Añade_planta(nombre, false);
        pinta();
        linea(x1, y1, x2, y2);
        Haz_Dibujo_Actual();
    }
};

TEST_F(Superpuestos, DibujoDeReferenciaEnRojoEnCadaRedibujo) {
    plan_con_linea("Ref", 20, 50, 80, 50);
    const std::int32_t ref = Dibujos.a;
    M_Añade_planta("Vista", false);
    pinta();
    linea(0, 0, 100, 0);
    linea(0, 100, 100, 100);
    redibuja();
    EXPECT_NE(color_en(imagen(), 50, 50), 0xFF0000u);
    // The list offers the other plans in store order.
    std::int32_t k = 0, fila = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        if (Dibujos.D[static_cast<std::size_t>(i)].CLASE != "PLANTA" || i == Dibujos.a) continue;
        ++k;
        if (i == ref) fila = k;
    }
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {{1, fila}}, {}});
    orden("9252");
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[0], "Ref");
    for (int vez = 0; vez < 2; ++vez) {
        redibuja();
        EXPECT_EQ(color_en(imagen(), 50, 50), 0xFF0000u) << vez;
        EXPECT_EQ(Dibujo_Superpuesto_Indice, ref);
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[0], "Ref");
    }
    // Cancelling the choice takes the reference away.
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    orden("9252");
    redibuja();
    EXPECT_NE(color_en(imagen(), 50, 50), 0xFF0000u);
}

TEST_F(Superpuestos, ReplanteosDeLosEjesYElEjeActualResaltado) {
    plan_con_linea("Replanteo Eje 1", 20, 30, 80, 30);
    plan_con_linea("Replanteo Eje 2  ", 20, 70, 80, 70);
    M_Añade_planta("Ejes", false);
    pinta();
    linea(0, 10, 100, 10, -3001);
    linea(0, 90, 100, 90, -3002);
    Eje_Actual = 2;
    // The linear-works panel folded: the plain redraw shows no setting-out plan.
    vlm::render::Estado_Planta.Panel_Obra_On = false;
    redibuja();
    const QImage antes = imagen();
    EXPECT_NE(color_en(antes, 50, 30), 0xFF0000u);
    EXPECT_NE(color_en(antes, 50, 90), 0xFFFFFFu);
    auto& f = vlm::render::servicios_render().Dibuja_Replanteo_Eje;
    ASSERT_TRUE(f);
    f();
    const QImage img = imagen();
    EXPECT_EQ(color_en(img, 50, 30), 0xFF0000u);
    EXPECT_EQ(color_en(img, 50, 70), 0xFF0000u);   // its name ends in blanks
    EXPECT_EQ(color_en(img, 50, 90), 0xFFFFFFu);   // the current axis, on daz in white
    EXPECT_NE(color_en(img, 50, 10), 0xFFFFFFu);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[0], "-1");
    // No axis chosen yet (a project just opened): axis 1 is the current one.
    Eje_Actual = 0;
    redibuja();
    f();
    EXPECT_EQ(color_en(imagen(), 50, 10), 0xFFFFFFu);
    EXPECT_NE(color_en(imagen(), 50, 90), 0xFFFFFFu);
    // The panel on, as a project opens: the plain redraw shows them.
    vlm::render::Estado_Planta.Panel_Obra_On = true;
    redibuja();
    EXPECT_EQ(color_en(imagen(), 50, 30), 0xFF0000u);
    EXPECT_EQ(color_en(imagen(), 50, 70), 0xFF0000u);
}

}  // namespace
