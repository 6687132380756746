// Small shared helpers.
#include <gtest/gtest.h>

#include "app/core/servicios/servicios.h"
#include "app/core/util/ayudas.h"
#include "dibujo_prueba.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "vlm_test/support.h"

namespace {

std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(Ayudas, ColorRampa) {
    struct Caso {
        std::int32_t n, color;
    } casos[] = {{-5, 0},   {0, 0},     {1, 0},     {2, 0},
                 {3, rgb(255, 200, 0)}, {4, rgb(255, 200, 0)}, {11, rgb(255, 0, 0)}, {22, rgb(255, 0, 255)},
                 {31, rgb(0, 0, 255)},  {41, rgb(0, 255, 255)}, {52, rgb(0, 255, 0)}, {60, rgb(200, 255, 0)},
                 {61, rgb(255, 255, 0)}, {62, rgb(255, 255, 0)}, {1000, rgb(255, 255, 0)}};
    for (const auto& c : casos) EXPECT_EQ(Color_Rampa(c.n), c.color) << c.n;
}

TEST(Ayudas, IntervaloRedondo) {
    struct Caso {
        double span, intervalo;
    } casos[] = {{2e7, 5e6},  {1e7, 2e6}, {150, 50},   {100, 20},   {100.0001, 50}, {3, 1},
                 {1.5, 0.5},  {1, 0.2},   {0.3, 0.2},  {0.1, 0.1},  {0.07, 0.1},    {0.0003, 0.0005},
                 {0.0002, 0}, {0.0001, 0}, {0, 0}};
    for (const auto& c : casos) {
        double s = c.span;
        EXPECT_EQ(Intervalo_Redondo(s), c.intervalo) << c.span;
        EXPECT_EQ(s, c.span);
    }
    double s = -150;
    EXPECT_EQ(Intervalo_Redondo(s), -50);
    EXPECT_EQ(s, 150);  // the caller's variable is made positive
    EXPECT_EQ(Bits_Sistema(), sizeof(void*) == 8 ? "64" : "32");
}

TEST(Ayudas, CreaLinea2PuntosEnDibujoVacio) {
    prueba::Dibujo d;
    Crea_Linea_2_Puntos(1, 2, 3, 4);
    ASSERT_EQ(d.pt.nPtos, 2);
    EXPECT_EQ(d.pt.Nmb[1], "/");
    EXPECT_EQ(d.pt.Nmb[2], "/");
    EXPECT_EQ(d.pt.X[2], 3);
    ASSERT_EQ(d.cn.NoPoli, 1);
    EXPECT_EQ(d.vertices(1), (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(d.lineas.size(), 1u);
    EXPECT_EQ(d.lineas[0].color, rgb(0, 255, 255));
}

TEST(Ayudas, PoliMaxyMinZ) {
    prueba::Dibujo d;
    auto a = d.punto("a", 0, 0, 5), b = d.punto("b", 1, 0, 2), c = d.punto("c", 2, 0, 8);
    d.poli({a, b, c});
    double mn = 0, mx = 0, media = 0;
    Poli_MaxyMin_Z(1, mn, mx, media);
    EXPECT_EQ(mn, 2);
    EXPECT_EQ(mx, 8);
    EXPECT_EQ(media, 5);

    vlm::test::FreshProfile perfil;
    vlm::platform::VentanaErrorGuionada v;
    vlm::platform::VentanaErrorGuionada::Instala i(v);
    d.poli({});  // no vertex 1
    Poli_MaxyMin_Z(2, mn, mx, media);
    ASSERT_EQ(v.llamadas.size(), 1u);
    EXPECT_EQ(v.llamadas[0].donde, "Poli_MaxyMin_Z - Error nº 9: Subscript out of range");
}

TEST(Ayudas, PoliTipoHayYEjeHay) {
    prueba::Dibujo d;
    auto a = d.punto("a", 0, 0, 0), b = d.punto("b", 1, 0, 0);
    d.poli({a, b}, -400, 2);  // layer off
    std::int32_t idx = 99;
    EXPECT_FALSE(Poli_Tipo_Hay(-400, idx));
    EXPECT_EQ(idx, 99);
    d.poli({a}, -400, 1);  // one vertex: skipped and marked
    EXPECT_FALSE(Poli_Tipo_Hay(-400, idx));
    EXPECT_EQ(d.marcas, "01000000");
    d.poli({a, b}, -400, 1);
    EXPECT_TRUE(Poli_Tipo_Hay(-400, idx));
    EXPECT_EQ(idx, 3);

    struct Caso {
        std::int32_t tipo;
        bool eje;
    } casos[] = {{-3001, true}, {-3098, true}, {-3000, false}, {-3099, false}, {-3050, true}};
    for (const auto& c : casos) {
        prueba::Dibujo e;
        auto p = e.punto("a", 0, 0, 0), q = e.punto("b", 1, 0, 0);
        e.poli({p, q}, c.tipo);
        std::int32_t k = 0;
        EXPECT_EQ(Poli_Eje_Hay(k), c.eje) << c.tipo;
        if (c.eje) {
            EXPECT_EQ(k, 1);
        }
    }
}

TEST(Ayudas, PoliTipoHayAceptaArraysMasLargosQueLaCuenta) {
    // Temporary geometry restores NoPoli and leaves the array longer.
    prueba::Dibujo d;
    auto a = d.punto("a", 0, 0, 0), b = d.punto("b", 1, 0, 0);
    d.poli({a, b}, -3005);
    d.poli({a, b});
    d.cn.NoPoli = 1;
    std::int32_t k = 0;
    EXPECT_TRUE(Poli_Eje_Hay(k));
    EXPECT_EQ(d.marcas, "00000000");
    // Damage: fewer layers than nocap says, or a shorter polyline array.
    d.cp.Capas.ReDimPreserve(1);
    EXPECT_FALSE(Poli_Eje_Hay(k));
    EXPECT_EQ(d.marcas, "00000100");
    d.cn.NoPoli = 5;
    EXPECT_FALSE(Poli_Eje_Hay(k));
    EXPECT_EQ(d.marcas, "01000100");
}

TEST(Ayudas, PoliTipoHayInformaElPaso) {
    vlm::test::FreshProfile perfil;
    vlm::platform::VentanaErrorGuionada v;
    vlm::platform::VentanaErrorGuionada::Instala i(v);
    prueba::Dibujo d;
    auto a = d.punto("a", 0, 0, 0), b = d.punto("b", 1, 0, 0);
    d.poli({a, b}, 7, 9);  // layer 9 does not exist
    std::int32_t k = 0;
    EXPECT_FALSE(Poli_Tipo_Hay(7, k));
    ASSERT_EQ(v.llamadas.size(), 1u);
    EXPECT_EQ(v.llamadas[0].donde, "Poli_Tipo_Hay en 5 - Error nº 9: Subscript out of range");
}

struct ControlFalso : vlm::ControlMovil {
    double l = 1000, t = 2000;
    int frente = 0;
    double Left() const override { return l; }
    double Top() const override { return t; }
    void Move(double left, double top) override {
        l = left;
        t = top;
    }
    void ZOrder() override { ++frente; }
};

TEST(Ayudas, ArrastrarUnControl) {
    double cx = 1500, cy = 2600;
    int eventos = 0;
    vlm::servicio_ventana().cursor_twips = [&](double& x, double& y) {
        x = cx;
        y = cy;
    };
    vlm::servicio_proceso().Atiende_Mensajes = [&] { ++eventos; };
    ControlFalso c;
    Mueve_CtrlSeleccionar(2, c);  // right button: nothing
    EXPECT_EQ(c.frente, 0);
    Mueve_CtrlSeleccionar(1, c);
    EXPECT_EQ(c.frente, 1);
    cx = 3000;
    cy = 3000;
    Mueve_CtrlMover(1, 0, c);  // mode without bit 2: not moved
    EXPECT_EQ(c.l, 1000);
    Mueve_CtrlMover(1, 2, c);
    EXPECT_EQ(c.l, 2500);
    EXPECT_EQ(c.t, 2400);
    EXPECT_EQ(eventos, 2);
    vlm::servicio_ventana().cursor_twips = nullptr;
    vlm::servicio_proceso().Atiende_Mensajes = nullptr;
}

}  // namespace
