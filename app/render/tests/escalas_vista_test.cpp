// The graphic scale bar and the colour scale over the drawing area.
#include "app/render/escalas_vista.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/render/geometria_vista.h"
#include "app/render/salida.h"
#include "app/render/tests/comun.h"

namespace r = vlm::render;

namespace {

class Escalas : public vlm::test_render::Render {
protected:
    std::vector<std::string> rotulos;
    void SetUp() override {
        Render::SetUp();
        r::Escalas_Reinicia();
        area.Redimensiona(1000, 600);
        vlm::servicio_vista().Area_Dibujo_Tamaño = [](float& w, float& h) {
            w = 1000;
            h = 600;
        };
        Dibujo_Actual.Zm.DrawY = 600;
        vlm::servicio_vista().Dibuja_1_texto = [this](std::int32_t i, std::int32_t, std::int32_t) {
            rotulos.push_back(Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)].Text);
        };
        Dibujos.D[Dibujos.a].CLASE = "PLANTA";
    }
    void TearDown() override {
        r::Escalas_Reinicia();
        r::Paleta_Actual = {};
        Render::TearDown();
    }
};

TEST_F(Escalas, BarLabelsByTheQuarterWidth) {
    struct Caso {
        double EE;  // metres per pixel: the quarter is 250 EE
        std::vector<std::string> rotulos;
    };
    const Caso casos[] = {
        {1, {"500m", "400m", "300m", "200m", "100m"}},
        {12, {"5000m", "4000m", "3000m", "2000m", "1000m"}},  // exactly 1000 stays in metres
        {24, {"10Km", "8Km", "6Km", "4Km", "2Km"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.EE);
        Dibujo_Actual.Zm.EE = c.EE;
        rotulos.clear();
        area.Borra_Trazos();
        r::Escala_Grafica_Dibuja();
        EXPECT_EQ(rotulos, c.rotulos);
        EXPECT_EQ(area.Cuenta("lineas") - 6, 6);  // six ticks beside the six rectangles' outlines
    }
    // Ticks every 100 pixels at 1 m a pixel, from the 10-pixel margin.
    Dibujo_Actual.Zm.EE = 1;
    area.Borra_Trazos();
    r::Escala_Grafica_Dibuja();
    std::vector<double> ticks;
    for (const auto& t : area.trazos)
        if (t.orden == "lineas" && t.puntos.size() == 2 && t.puntos[0].x == t.puntos[1].x) ticks.push_back(t.puntos[0].x);
    EXPECT_EQ(ticks, (std::vector<double>{510, 410, 310, 210, 110, 10}));
}

// On a PDF page (seven times the area's width here) the ticks stand at the
// ends of the bar's bands as the page shows them, and the margins, ticks and
// labels keep on the paper the sizes they have on a 96-dpi screen, whatever
// the area's width: at the page's 600 dots an inch, 6.25 of its pixels for
// each pixel of the screen.
TEST_F(Escalas, OnAPageTheBarKeepsItsShape) {
    vlm::platform::Superficie_Grabadora papel(7000, 4200);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    Pdf_Salida.W = 7000, Pdf_Salida.H = 4200;
    auto& z = Dibujo_Actual.Zm;
    z.EE = 1.0 / 7, z.DrawY = 4200;  // the screen's metre a pixel, on the page
    std::vector<double> altos;
    vlm::servicio_vista().Dibuja_1_texto = [&](std::int32_t, std::int32_t, std::int32_t) {
        altos.push_back(Dibujo_Actual.TeX.TeX[0].Alto);
    };
    r::Escala_Grafica_Dibuja();
    Pdf_Salida = {};
    hdcSalida = nullptr;
    std::vector<double> ticks, bordes;
    double arriba = 1e9, abajo = -1e9;
    for (const auto& t : papel.trazos) {
        if (t.orden != "lineas") continue;
        if (t.puntos.size() == 2 && t.puntos[0].x == t.puntos[1].x) {
            ticks.push_back(t.puntos[0].x);
            arriba = std::min(arriba, std::min(t.puntos[0].y, t.puntos[1].y));
            abajo = std::max(abajo, std::max(t.puntos[0].y, t.puntos[1].y));
        } else if (t.puntos.size() == 5) {
            bordes.push_back(std::max(t.puntos[0].x, t.puntos[1].x));
        }
    }
    ASSERT_EQ(ticks.size(), 6u);
    ASSERT_EQ(bordes.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(ticks[i], bordes[i], 1) << i;
    constexpr double k = 600.0 / 96;
    EXPECT_NEAR(ticks.back(), 50 * k, 1);  // the page's margin of 50 pixels
    // Ticks 8 above and 28 below the bar's base, ending 50 pixels above the page's foot.
    EXPECT_NEAR(arriba, 4200 - (50 + 28 + 8) * k, 1);
    EXPECT_NEAR(abajo, 4200 - 50 * k, 1);
    ASSERT_EQ(altos.size(), 5u);
    for (double a : altos) EXPECT_NEAR(a / z.EE, 10 * k, 1e-6);
}

TEST_F(Escalas, LabelWidthEstimate) {
    double w = 0;
    EXPECT_EQ(r::Escala_Grafica_Rotulo(1, 100, w), "100m");
    EXPECT_EQ(w, 41);  // 4 characters x 10.2
    EXPECT_EQ(r::Escala_Grafica_Rotulo(5, 2000, w), "10Km");
    EXPECT_EQ(w, 60);  // ("10km" + 2) x 10.2 - 1
}

TEST_F(Escalas, BarOnlyInThePlanView) {
    r::Escalas_Vista.Escala_Grafica_Visible = true;
    Vista_3D.Activa = true;
    r::Escalas_Tras_Redibujo();
    EXPECT_TRUE(rotulos.empty());
    Vista_3D.Activa = false;
    r::Escalas_Tras_Redibujo();
    EXPECT_EQ(rotulos.size(), 5u);
}

TEST_F(Escalas, LegendLabelsAlwaysEndOnTheLowestHeight) {
    struct Caso {
        int N;
        std::vector<double> j;
    };
    const Caso casos[] = {
        {8, {0, 2, 4, 6, 8}},
        {12, {0, 2, 4, 6, 8, 10, 12}},
        {16, {0, 16.0 / 6, 32.0 / 6, 8, 64.0 / 6, 80.0 / 6, 16}},
        {50, {0, 50.0 / 6, 100.0 / 6, 25, 200.0 / 6, 250.0 / 6, 50}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.N);
        const auto j = r::Escala_Color_Rotulos(c.N);
        ASSERT_EQ(j.size(), c.j.size());
        for (std::size_t k = 0; k < j.size(); ++k) EXPECT_DOUBLE_EQ(j[k], c.j[k]);
        EXPECT_EQ(j.back(), c.N);
    }
}

TEST_F(Escalas, LegendOfAColouredModel) {
    auto& D = Dibujo_Actual;
    D.Tri.DibujarCurvado = 1;
    D.Tri.Contorno = 2;
    D.Tr.NoTri = 0;
    D.Zm.MaxZ = 113, D.Zm.MinZ = 100;
    r::Paleta_Actual.N = 12;
    r::Paleta_Actual.Colores.assign(14, 0x00FF00);
    r::Escala_Color();
    ASSERT_EQ(rotulos.size(), 7u);
    EXPECT_EQ(rotulos.front(), "113.00");
    EXPECT_EQ(rotulos[1], "111.0");  // 113 - 2 x 13 / 13
    EXPECT_EQ(rotulos.back(), "100.00");
    // Flat: one cell and both heights with three decimals.
    rotulos.clear();
    D.Zm.MinZ = 113;
    r::Escala_Color();
    EXPECT_EQ(rotulos, (std::vector<std::string>{"113.000", "113.000"}));
    // Not on a profile.
    rotulos.clear();
    Dibujos.D[Dibujos.a].CLASE = "PERFIL";
    r::Escala_Color();
    EXPECT_TRUE(rotulos.empty());
}

}  // namespace
