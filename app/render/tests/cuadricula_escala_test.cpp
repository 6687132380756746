// The grid frame's crosses and coordinate labels, the graphic scale bar.
#include "app/render/cuadricula_escala.h"

#include "app/render/captura_dxf.h"
#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;

namespace {

struct Etiqueta {
    std::string texto;
    double X, Y, Angl;
};

class Cuadricula : public vlm::test_render::Render {
protected:
    std::vector<Etiqueta> etiquetas;
    gdi::Superficie_Grabadora papel{400, 300};
    void SetUp() override {
        Render::SetUp();
        vlm::render::servicios_render().Texto_solo = [this](std::int32_t i, double X, double Y, std::int32_t) {
            const auto& t = Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)];
            etiquetas.push_back({t.Text, X, Y, t.Angl});
        };
    }
    void TearDown() override {
        Insercion = {};
        Dxf_Lineas = {};
        Dxf_Solidos = {};
        Render::TearDown();
    }
};

}  // namespace

TEST_F(Cuadricula, CrossesAndLabelsOfTheFrame) {
    hdcSalida = &papel;
    if (Dibujo_Actual.TeX.TeX.UBound() < 0) Dibujo_Actual.TeX.TeX.ReDim(0);
    Dibujo_Actual.TeX.TeX[0].Text = "propio";
    const T_Texto cero = Dibujo_Actual.TeX.TeX[0];
    Pdf_Salida.ON = true;
    vlm::render::Dxf_Captura_Prepara(20, 0);
    // Corners given north-east first come back swapped.
    double X1 = 200, Y1 = 150, X2 = 100, Y2 = 50, alto = 2;
    std::int32_t color = 255, capa = 3;
    Dibuja_Marco_Cuadricula(X1, Y1, X2, Y2, alto, color, capa);
    EXPECT_EQ(std::vector<double>({X1, Y1, X2, Y2}), std::vector<double>({100, 50, 200, 150}));
    ASSERT_EQ(area.Cuenta("lineas"), 8);
    // The first stroke: 2 x Alto each way of the south-west corner (pixel 100, 250).
    EXPECT_EQ(area.trazos[0].puntos[0].x, 96);
    EXPECT_EQ(area.trazos[0].puntos[1].x, 104);
    EXPECT_EQ(area.trazos[0].puntos[0].y, 250);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, 255);
    EXPECT_EQ(papel.Cuenta("lineas"), 8);
    // The DXF strokes are 4 x Alto long whatever the zoom, on the layer given.
    ASSERT_EQ(Dxf_Lineas.N, 8);
    EXPECT_DOUBLE_EQ(Dxf_Lineas.X2[1] - Dxf_Lineas.X1[1], 8);
    EXPECT_EQ(Dxf_Lineas.Col[1], 3);
    vlm::render::Dxf_Captura_Termina();
    ASSERT_EQ(etiquetas.size(), 8u);
    EXPECT_EQ(etiquetas[0].texto, "X=100.000");
    EXPECT_EQ(etiquetas[0].Angl, 300);
    EXPECT_DOUBLE_EQ(etiquetas[0].X, 96);
    EXPECT_DOUBLE_EQ(etiquetas[0].Y, 51);
    EXPECT_EQ(etiquetas[2].texto, "X=200.000");
    EXPECT_DOUBLE_EQ(etiquetas[2].X, 200.5);  // a fixed half unit east
    EXPECT_EQ(etiquetas[4].texto, "Y=150.000");
    EXPECT_EQ(etiquetas[4].Angl, 0);
    EXPECT_DOUBLE_EQ(etiquetas[4].Y, 154);
    EXPECT_EQ(etiquetas[7].texto, "Y=50.000");
    // The labels passed through slot 0, which is given back as it was.
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[0], cero);
    // With the display offset the values and the crosses move 5 east.
    etiquetas.clear();
    area.Borra_Trazos();
    Insercion.X = 5;
    Dibuja_Marco_Cuadricula(X1, Y1, X2, Y2, alto, color, capa);
    EXPECT_EQ(etiquetas[0].texto, "X=105.000");
    EXPECT_EQ(area.trazos[0].puntos[0].x, 101);
}

TEST_F(Cuadricula, ScaleBarAndItsLength) {
    hdcSalida = &papel;
    if (Dibujo_Actual.TeX.TeX.UBound() < 0) Dibujo_Actual.TeX.TeX.ReDim(0);
    Dibujo_Actual.TeX.TeX[0].Text = "propio";
    const T_Texto cero = Dibujo_Actual.TeX.TeX[0];
    Pdf_Salida.ON = true;
    double X1 = 0, Y1 = 0, X2 = 100, Y2 = 0, alto = 2;
    std::int32_t color = 255, capa = 1;
    Dibuja_Escala_Grafica(X1, Y1, X2, Y2, alto, color, capa);
    ASSERT_EQ(etiquetas.size(), 2u);
    EXPECT_EQ(etiquetas[0].texto, "0");
    EXPECT_DOUBLE_EQ(etiquetas[0].X, -1);
    EXPECT_DOUBLE_EQ(etiquetas[0].Y, 4);
    EXPECT_EQ(etiquetas[1].texto, "100.0");
    EXPECT_DOUBLE_EQ(etiquetas[1].X, 98);
    EXPECT_DOUBLE_EQ(etiquetas[1].Y, 4);
    // Bar and two vertical ticks on the view only.
    ASSERT_EQ(area.Cuenta("lineas"), 3);
    EXPECT_EQ(area.trazos[1].puntos[0].x, area.trazos[1].puntos[1].x);
    EXPECT_EQ(papel.Cuenta("lineas"), 0);
    // The label is the distance between the ends, also for a vertical bar.
    etiquetas.clear();
    X2 = 0, Y2 = 30;
    Dibuja_Escala_Grafica(X1, Y1, X2, Y2, alto, color, capa);
    EXPECT_EQ(etiquetas[1].texto, "30.0");
    X2 = 30, Y2 = 40;
    etiquetas.clear();
    Dibuja_Escala_Grafica(X1, Y1, X2, Y2, alto, color, capa);
    EXPECT_EQ(etiquetas[1].texto, "50.0");
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[0], cero);  // slot 0 given back
}

TEST_F(Cuadricula, PlainWriterWithoutTheTextRenderer) {
    vlm::render::servicios_render().Texto_solo = nullptr;
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    double X1 = 0, Y1 = 0, X2 = 100, Y2 = 0, alto = 10;
    std::int32_t color = 255, capa = 1;
    const int vivos = gdi::Objetos_Gdi_Vivos();
    Dibuja_Escala_Grafica(X1, Y1, X2, Y2, alto, color, capa);
    ASSERT_EQ(area.Cuenta("texto"), 2);
    EXPECT_EQ(papel.Cuenta("texto"), 2);
    for (const auto& t : area.trazos) {
        if (t.orden != "texto") continue;
        EXPECT_EQ(t.estilo_texto.fuente.lfHeight, 16);
        EXPECT_EQ(t.estilo_texto.fuente.lfEscapement, 3601);
        EXPECT_EQ(t.estilo_texto.fuente.lfFaceName, "Arial");
    }
    EXPECT_EQ(area.trazos.back().texto, "100.0");
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), vivos);
}
