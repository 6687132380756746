// The window's and the view's command rows through the dispatcher: the zoom
// and pan tools and steps leave the view as the rows say, the deletion can
// be undone, and the window's own rows reach their hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "app/core/model/almacen.h"
#include "app/core/servicios/vista.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/proyecto.h"
#include "app/render/vista_planta.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/ventana/ordenes_ventana.h"
#include "app/shell/vista/vista_zoom.h"
#include "platform/gdi/gdi.h"

namespace {

using namespace vlm;
using namespace vlm::ordenes;

struct Mundo_Ventana {
    test::Motor_Mundo mundo;
    std::vector<std::string> ventana;  // the window hooks run
    bool cierra = false;
    Mundo_Ventana() {
        Estado_Vista_Reinicia();
        Superposiciones_Reinicia();
        Instala_Ordenes_Ventana({[this] {
                                     ventana.push_back("salir");
                                     return cierra;
                                 },
                                 [this] { ventana.push_back("lateral"); },
                                 [this] { ventana.push_back("fondo"); },
                                 [this] { ventana.push_back("entrada " + std::to_string(vlm::ordenes::interaccion().Ver_Datos_Pol)); }});
        servicio_vista().Zoom_Extensiones = [] { vlm::render::Zoom_Extensiones(); };
        test::Motor_Mundo::pon_puntos(3);
        auto& cp = Dibujo_Actual.Cp;  // their layer is on
        cp.nocap = 1;
        cp.Capas.ReDim(1);
        cp.Capas[1].Nombre = "Puntos";
        cp.Capas[1].activa = VTrue;
    }
    ~Mundo_Ventana() {
        Estado_Vista_Reinicia();
        Superposiciones_Reinicia();
    }
};

TEST(TablaVentana, HerramientasDeZoomYMano) {
    struct Caso {
        const char* codigo;
        std::int32_t zoom_modo;
        bool ventana, mano;
    } casos[] = {{"1811", 1, false, false}, {"1812", 2, false, false}, {"1813", 0, true, false},
                 {"1815", 0, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Mundo_Ventana m;
        Orden_Ejecuta(c.codigo);
        EXPECT_EQ(Estado_Orden.Zoom_Modo, c.zoom_modo);
        EXPECT_EQ(Estado_Orden.Zoom_Ventana, c.ventana);
        EXPECT_EQ(Estado_Orden.Desplaza.Zoom != 0, c.mano);
        EXPECT_TRUE(m.mundo.errores.empty());
        // No undo level: the history holds only what changed the drawing.
        EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, 0);
    }
}

TEST(TablaVentana, ZoomExtensiones) {
    Mundo_Ventana m;
    platform::Superficie_Grabadora caja(800, 600);
    servicio_vista().draw = &caja;
    Orden_Ejecuta("1814");
    servicio_vista().draw = nullptr;
    // The three points (1010..1030, 2010..2030) are inside the fitted view.
    const auto& z = Dibujo_Actual.Zm;
    EXPECT_LT(z.Ox, 1010);
    EXPECT_GT(z.Ox + z.EE * 800, 1030);
    EXPECT_LT(z.EE, 0.1);
}

// The key pan steps: one eighth of the 800-pixel box, 10 m at 0.1 m a pixel.
TEST(TablaVentana, PasosDeDesplazamiento) {
    struct Caso {
        const char* codigo;
        double dx, dy;
    } casos[] = {{"9351", -10, -10}, {"9352", 0, -10}, {"9353", 10, 0},  {"9354", -10, 0},
                 {"9355", 0, 0},     {"9356", 0, 0},   {"9357", -10, 10}, {"9368", 0, 10},
                 {"9369", 10, 10},   {"9371", 0, 0},   {"9372", 0, -20}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Mundo_Ventana m;
        Orden_Ejecuta(c.codigo);
        EXPECT_NEAR(Dibujo_Actual.Zm.Ox, 1000 + c.dx, 1e-9);
        EXPECT_NEAR(Dibujo_Actual.Zm.oY, 2000 + c.dy, 1e-9);
        EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, 0);
        EXPECT_TRUE(m.mundo.errores.empty());
    }
}

TEST(TablaVentana, BorrarSeleccionYDeshacer) {
    Mundo_Ventana m;
    auto& s = Dibujo_Actual.Sel_Pun;
    s.n = 1;
    s.L.ReDim(1);
    s.L[1] = 2;
    Orden_Ejecuta("1000");
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 2);
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 0);
    Orden_Ejecuta("1002");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    // Nothing selected: nothing goes.
    Orden_Ejecuta("1000");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_TRUE(m.mundo.errores.empty());
}

TEST(TablaVentana, EntradaDinamica) {
    Mundo_Ventana m;
    const auto antes = vlm::ordenes::interaccion().Ver_Datos_Pol;
    Orden_Ejecuta("1891");
    EXPECT_NE(vlm::ordenes::interaccion().Ver_Datos_Pol, antes);
    Orden_Ejecuta("1891");
    EXPECT_EQ(vlm::ordenes::interaccion().Ver_Datos_Pol, antes);
    // The window's icon is told after each switch, the new state in place.
    const std::string a = std::to_string(antes), b = std::to_string(antes == 0 ? 1 : 0);
    EXPECT_EQ(m.ventana, (std::vector<std::string>{"entrada " + b, "entrada " + a}));
}

TEST(TablaVentana, ZoomDeTodosLosDibujos) {
    Mundo_Ventana m;
    Dibujos_Inicia();
    test::Motor_Mundo::pon_puntos(3);
    Haz_Dibujo_Actual();
    Añade_PERFIL_Velmora();
    test::Motor_Mundo::pon_puntos(2);
    ASSERT_TRUE(Haz_y_Lee(1));
    for (int i = 1; i <= 2; ++i) Dibujos.D[static_cast<std::size_t>(i)].Pr.Zm.EE = 5;
    Orden_Ejecuta("6007");
    EXPECT_EQ(Dibujos.a, 1);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Dibujos.D[static_cast<std::size_t>(i)].Pr.Zm.EE, 1);
    }
    EXPECT_TRUE(m.mundo.errores.empty());
    EXPECT_TRUE(m.mundo.dlg.cajas.llamadas.empty());
}

TEST(TablaVentana, OrdenesDeLaVentana) {
    Mundo_Ventana m;
    for (const char* c : {"1821", "9892", "6001", "6002"}) Orden_Ejecuta(c);
    EXPECT_EQ(m.ventana, (std::vector<std::string>{"lateral", "fondo"}));
    // Leaving: the window's closing runs; accepted or refused, the busy
    // mark comes off.
    for (const bool cierra : {false, true}) {
        m.cierra = cierra;
        Orden_Ejecuta("1701");
        EXPECT_EQ(m.ventana.back(), "salir");
        EXPECT_FALSE(Orden_En_Curso());
    }
    EXPECT_TRUE(m.mundo.errores.empty());
    EXPECT_TRUE(m.mundo.informes.empty());
}

}  // namespace
