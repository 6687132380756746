// Circles and arcs through points, the filled triangle, angles at a vertex,
// the rubber-band rectangles, font escapement, 3D faces and the DXF capture.
#include <cmath>

#include "app/core/model/registros.h"
#include "app/core/util/topografia.h"
#include "app/render/angulos.h"
#include "app/render/captura_dxf.h"
#include "app/render/caras_3d.h"
#include "app/render/circulos_puntos.h"
#include "app/render/escape_texto.h"
#include "app/render/rectangulos_previa.h"
#include "app/render/tests/comun.h"
#include "app/render/triangulo_relleno.h"

namespace gdi = vlm::platform;

namespace {

class Figuras : public vlm::test_render::Render {
protected:
    gdi::Superficie_Grabadora papel{400, 300};
    void con_pdf() {
        hdcSalida = &papel;
        Pdf_Salida.ON = true;
    }
};

}  // namespace

TEST(Escape, AngleToEscapement) {
    const std::pair<double, std::int32_t> casos[] = {{0, 3601},   {100, 2701}, {50, 3150}, {400, 0},
                                                     {-100, 4500}, {200, 1801}, {300, 901}, {0.1, 3599}};
    for (const auto& [a, e] : casos) EXPECT_EQ(Angulo_a_Escape(a), e) << a;
    // Halves go to the even neighbour: 3600 - 9 x 0.5 = 3595.5.
    EXPECT_EQ(Angulo_a_Escape(0.5), 3596);
    EXPECT_EQ(Escapamiento_Texto(100), 2701);
    EXPECT_THROW(Angulo_a_Escape(1e12), vlm::VbError);
}

TEST_F(Figuras, CirclesThroughPoints) {
    con_pdf();
    // R = 10000 is drawn, a hair more is not.
    Dibujo_Actual.Zm.EE = 100;
    Dibuja_Circulo_Centro(0, 0, 10000, 0, 5, 1, area);
    EXPECT_EQ(area.Cuenta("arco"), 1);
    EXPECT_EQ(papel.Cuenta("elipse"), 1);
    area.Borra_Trazos();
    Dibuja_Circulo_Centro(0, 0, 10000.001, 0, 5, 1, area);
    EXPECT_TRUE(area.trazos.empty());
    // A whole circle: the Arc's start and end at its top.
    Dibujo_Actual.Zm.EE = 1;
    area.Borra_Trazos();
    Dibuja_Circulo_Centro(150, 150, 160, 150, 5, 1, area);
    ASSERT_EQ(area.Cuenta("arco"), 1);
    const auto& a = area.trazos[0];
    EXPECT_EQ(a.puntos[0].x, 140);
    EXPECT_EQ(a.puntos[0].y, 140);
    EXPECT_DOUBLE_EQ(a.a0, 90);
    EXPECT_DOUBLE_EQ(a.a1, 90);
    // Within one pixel: nothing; one wide and two high: drawn.
    area.Borra_Trazos();
    Dibuja_Circulo_Centro(150.5, 150.5, 150.7, 150.5, 5, 1, area);
    EXPECT_TRUE(area.trazos.empty());
    Dibujo_Actual.Zm.Def_Vert = 5;
    Dibuja_Circulo_Centro(150.5, 150.5, 150.7, 150.5, 5, 1, area);
    EXPECT_EQ(area.Cuenta("arco"), 1);
    Dibujo_Actual.Zm.Def_Vert = 1;
    // On a diameter, through three points; P1 = P2 and aligned points draw nothing.
    area.Borra_Trazos();
    Dibuja_Circulo_2P(100, 100, 120, 100, 5, 1, area);
    ASSERT_EQ(area.Cuenta("arco"), 1);
    EXPECT_EQ(area.trazos[0].puntos[0].x, 100);
    Dibuja_Circulo_3P(0, 10, 10, 0, 0, -10, 5, 1, area);
    ASSERT_EQ(area.Cuenta("arco"), 2);
    EXPECT_EQ(area.trazos[1].puntos[0].x, -10);
    area.Borra_Trazos();
    Dibuja_Circulo_2P(100, 100, 100, 100, 5, 1, area);
    Dibuja_Circulo_3P(0, 0, 10, 10, 20, 20, 5, 1, area);
    Dibuja_Circulo_3P(0, 5, 10, 5, 20, 5, 5, 1, area);
    EXPECT_TRUE(area.trazos.empty());
    // The display offset moves the figure.
    Insercion.X = 10;
    Dibuja_Circulo_Centro(150, 150, 160, 150, 5, 1, area);
    EXPECT_EQ(area.trazos[0].puntos[0].x, 150);
    Insercion = {};
}

TEST_F(Figuras, ArcsThroughThreePoints) {
    con_pdf();
    // Counter-clockwise on the screen from P1 (east) over P2 (north) to P3 (west).
    Dibuja_Arco_3P(160, 150, 150, 160, 140, 150, 5, 1, area);
    ASSERT_EQ(area.Cuenta("arco"), 1);
    EXPECT_NEAR(area.trazos[0].a0, 0, 1e-9);
    EXPECT_NEAR(std::fabs(area.trazos[0].a1), 180, 1e-9);
    EXPECT_EQ(papel.Cuenta("arco"), 1);
    struct Caso {
        double x1, y1, x2, y2, x3, y3, EE;
        bool dibuja;
    };
    const Caso casos[] = {
        {100, 100, 110, 110, 100, 100, 1, false},     // P1 = P3
        {100, 100, 100.002, 100, 120, 100.5, 1, false},  // P1 within 0.003 of P2
        // radius 1.4 px gives r = 1; 1.5 px gives 2
        {1.4, 0, 0, 1.4, -1.4, 0, 1, false},
        {150 + 1.5, 150, 150, 150 + 1.5, 150 - 1.5, 150, 1, true},
        // ends 0.002 apart: drawn only when they fall 2 pixels apart
        {0.001, 0, 0, 1, -0.001, 0, 0.0001, true},
        {0.001, 0, 0, 1, -0.001, 0, 0.01, false},
    };
    for (const auto& c : casos) {
        Dibujo_Actual.Zm.EE = c.EE;
        area.Borra_Trazos();
        Dibuja_Arco_3P(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 5, 1, area);
        EXPECT_EQ(area.Cuenta("arco"), c.dibuja ? 1 : 0) << c.x1 << " " << c.EE;
    }
    // Aligned points: the straight path through them.
    Dibujo_Actual.Zm.EE = 1;
    area.Borra_Trazos();
    Dibuja_Arco_3P(100, 100, 150, 150, 200, 200, 5, 1, area);
    EXPECT_EQ(area.Cuenta("arco"), 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
}

TEST_F(Figuras, FilledTriangleAndItsMirror) {
    std::int32_t x1 = 0, y1 = 0, x2 = 10, y2 = 0, x3 = 5, y3 = 10;
    Pinta_Triangulo_Relleno(x1, y1, x2, y2, x3, y3, 255, 2, area, 1);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2, x3, y3}), std::vector<int>({10, 20, 0, 20, 5, 10}));
    ASSERT_EQ(area.Cuenta("region"), 1);
    ASSERT_EQ(area.Cuenta("lineas") + area.Cuenta("poligono"), 0);  // no outline
    const auto& r = area.trazos[0];
    EXPECT_EQ(r.estilo.brocha.color, 255);
    EXPECT_EQ(r.puntos[0].x, 10);
    EXPECT_EQ(r.puntos[1].y, 20);
    const int vivos = gdi::Objetos_Gdi_Vivos();
    // Exaggerated views and a collapsed base paint nothing and move nothing.
    area.Borra_Trazos();
    Dibujo_Actual.Zm.Def_Vert = 2;
    x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    Pinta_Triangulo_Relleno(x1, y1, x2, y2, x3, y3, 255, 2, area, 1);
    EXPECT_EQ(x1, 0);
    Dibujo_Actual.Zm.Def_Vert = 1;
    x2 = 0;
    Pinta_Triangulo_Relleno(x1, y1, x2, y2, x3, y3, 255, 2, area, 0);
    // A region GDI cannot make: nothing painted, the brush freed.
    Pinta_Triangulo_Relleno(x1, y1, x2, y2, x3, y3, 255, 7, area, 0);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), vivos);
}

TEST(Angulos, AtAVertex) {
    double a = 0, b = 0, d1 = 0, d2 = 0;
    Angulo_Bisectriz(0, 1, 0, 0, 1, 0, a, b);
    EXPECT_DOUBLE_EQ(a, 100);
    EXPECT_DOUBLE_EQ(b, 50);
    Angulo_Bisectriz(1, 0, 0, 0, 0, 1, a, b);
    EXPECT_DOUBLE_EQ(a, 300);
    EXPECT_DOUBLE_EQ(b, 250);
    // Azimuths 350 and 50: the bisector 400 stays 400; 380 and 100 give 40.
    const auto punto = [](double az, double& x, double& y) { Polar_a_XY(0, 0, az, 10, x, y); };
    double x1, y1, x2, y2;
    punto(350, x1, y1);
    punto(50, x2, y2);
    Angulo_Bisectriz(x1, y1, 0, 0, x2, y2, a, b);
    EXPECT_NEAR(a, 100, 1e-6);
    EXPECT_NEAR(std::min(b, 400 - b), 0, 1e-6);
    // Exactly 400 is not above 400: west (300) to east (100) sweeps 200.
    Angulo_Bisectriz(-1, 0, 0, 0, 1, 0, a, b);
    EXPECT_DOUBLE_EQ(a, 200);
    EXPECT_DOUBLE_EQ(b, 400);
    punto(380, x1, y1);
    punto(100, x2, y2);
    Angulo_Bisectriz(x1, y1, 0, 0, x2, y2, a, b);
    EXPECT_NEAR(a, 120, 1e-6);
    EXPECT_NEAR(b, 40, 1e-6);
    punto(10, x1, y1);
    punto(390, x2, y2);
    Angulo_Entre_Direcciones(x1, y1, 0, 0, x2, y2, a, d1, d2);
    EXPECT_NEAR(a, 20, 1e-6);
    EXPECT_NEAR(d1, 10, 1e-9);
    Angulo_Entre_Direcciones(x2, y2, 0, 0, x1, y1, a, d1, d2);
    EXPECT_NEAR(a, 20, 1e-6);
    Angulo_Entre_Direcciones(-5, 0, 0, 0, 5, 0, a, d1, d2);
    EXPECT_DOUBLE_EQ(a, 200);
    Angulo_Entre_Direcciones(0, 0, 0, 0, 5, 0, a, d1, d2);
    EXPECT_DOUBLE_EQ(a, 100);
    EXPECT_DOUBLE_EQ(d1, 0);
}

TEST_F(Figuras, RubberBandRectangles) {
    std::int32_t color = 0xFFFFFF, ancho = 3, nada = 0;
    std::int16_t graba = 0;
    // Axis A (0, 0) - B (100, 0), M above the middle at 20.
    Previa_Rectangulo_3P(50, 20, 0, 0, 100, 0, color, ancho, area, graba, nada);
    const auto& R = Rectangulo_Previa;
    EXPECT_EQ(area.DrawWidth, 3);
    ASSERT_EQ(area.Cuenta("lineas"), 5);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, 0xFFFF00);
    EXPECT_NEAR(R.Eje_Inicio.X, 50, 1e-6);
    EXPECT_NEAR(R.Largo_Eje, 50, 1e-6);
    EXPECT_NEAR(R.Medio_Ancho, 20, 1e-6);
    EXPECT_NEAR(R.Ancho_Total, 40, 1e-6);
    EXPECT_EQ(R.A_la_Izquierda, -1);
    // The corners follow the outline: F - w n is on the side of M (n points south).
    EXPECT_NEAR(R.Esquina[1].Y, -20, 1e-6);
    EXPECT_NEAR(R.Esquina[2].Y, 20, 1e-6);
    EXPECT_NEAR(R.Esquina[3].X, 100, 1e-6);
    EXPECT_NEAR(R.Esquina[3].Y, 20, 1e-6);
    // M beyond B: the axis runs back from F; record flag -1 keeps the record.
    graba = -1;
    Previa_Rectangulo_3P(150, 10, 0, 0, 100, 0, color, ancho, area, graba, nada);
    EXPECT_NEAR(R.Largo_Eje, 50, 1e-6);
    EXPECT_NEAR(R.Eje_Inicio.X, 50, 1e-6);
    graba = 0;
    Previa_Rectangulo_3P(150, 10, 0, 0, 100, 0, color, ancho, area, graba, nada);
    EXPECT_NEAR(R.Eje_Inicio.X, 150, 1e-6);
    EXPECT_NEAR(R.Largo_Eje, 50, 1e-6);
    Previa_Rectangulo_3P(0, 10, 5, 0, 5, 100, color, ancho, area, graba, nada);
    EXPECT_EQ(R.A_la_Izquierda, 0);
    // The rotated rectangle: side A-B and the opposite side through M.
    area.Borra_Trazos();
    area.DrawWidth = 1;
    Rectangulo_Previa.Ventana_Rellena = 0;
    Previa_Rectangulo_Girado_3P(30, 40, 0, 0, 100, 0, color, ancho, area, graba, nada);
    EXPECT_EQ(area.Cuenta("lineas"), 3);
    EXPECT_EQ(area.Cuenta("region"), 0);
    EXPECT_EQ(color, 0xFFFFFF);
    EXPECT_EQ(area.DrawWidth, 1);
    EXPECT_NEAR(R.Esquina[2].X, 100, 1e-6);
    EXPECT_NEAR(R.Esquina[2].Y, 40, 1e-6);
    EXPECT_NEAR(R.Esquina[3].X, 0, 1e-6);
    EXPECT_NEAR(R.Esquina[3].Y, 40, 1e-6);
    Rectangulo_Previa.Ventana_Rellena = -1;
    Previa_Rectangulo_Girado_3P(30, 40, 0, 0, 100, 0, color, ancho, area, graba, nada);
    EXPECT_EQ(color, 0x4000);  // B lies east of F
    EXPECT_EQ(area.Cuenta("region"), 1);
    Previa_Rectangulo_Girado_3P(30, 40, 100, 0, 0, 0, color, ancho, area, graba, nada);
    EXPECT_EQ(color, 0x400000);
    Rectangulo_Previa = {};
}

TEST_F(Figuras, ProjectionAndFilledFaces) {
    double x = 0, y = 0;
    vlm::En3D_Proyecta(1, 0, 0, 0, 0, M_PI / 2, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    vlm::En3D_Proyecta(0, 1, 0, 0, 0, M_PI / 2, x, y);
    EXPECT_NEAR(x, -1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    vlm::En3D_Proyecta(0, 0, 1, M_PI / 2, 0, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
    // A level face keeps its colour, a steep one is darker.
    EXPECT_EQ(En3D_Color_Cara(0, 0, 0, 1, 0, 0, 0, 1, 0, 0xC8C8C8), 0xC8C8C8);
    const std::int32_t oscuro = En3D_Color_Cara(0, 0, 0, 1, 0, 0, 0, 0, 1, 0xC8C8C8);
    EXPECT_LT(gdi::Rojo_de(oscuro), 100);
    // A face about the 3D centre, filled and outlined; the pen left plain.
    Vista_3D = {};
    Vista_3D.Ra = 0, Vista_3D.Desfase_Z = 0;  // no turn
    Vista_3D.Xc = 100, Vista_3D.Yc = 100, Vista_3D.Exagera = 1;
    area.DrawWidth = 4;
    area.DrawMode = gdi::vbXorPen;
    En3D_Dibuja_Poligono(100, 100, 0, 150, 100, 0, 150, 150, 0, 100, 150, 0, 0x00FF00);
    ASSERT_EQ(area.Cuenta("poligono"), 1);
    EXPECT_EQ(area.trazos[0].estilo.brocha.color, 0x00FF00);
    EXPECT_EQ(area.trazos[0].puntos[2].x, 50);
    EXPECT_EQ(area.DrawWidth, 1);
    EXPECT_EQ(area.DrawMode, gdi::vbCopyPen);
    // All corners at the centre: one screen point, nothing fails.
    En3D_Dibuja_Poligono(100, 100, 0, 100, 100, 0, 100, 100, 0, 100, 100, 0, 0x00FF00);
    EXPECT_EQ(area.Cuenta("poligono"), 2);
    Vista_3D = {};
}

TEST_F(Figuras, DxfCaptureStopsWhenFull) {
    auto& sr = vlm::render::servicios_render();
    Dxf_Lineas = {};
    Dxf_Solidos = {};
    // Never sized: capture goes off at the first line.
    sr.Captura_Dxf = true;
    Dxf_Guarda_Linea(0, 0, 1, 1, 7);
    EXPECT_FALSE(sr.Captura_Dxf);
    EXPECT_EQ(Dxf_Lineas.N, 0);
    // Room for three lines and one triangle.
    vlm::render::Dxf_Captura_Prepara(3, 1);
    for (int k = 1; k <= 3; ++k) sr.Dxf_Guarda_Linea(k, 0, k, 1, k);
    EXPECT_TRUE(sr.Captura_Dxf);
    EXPECT_EQ(Dxf_Lineas.N, 3);
    EXPECT_EQ(Dxf_Lineas.X1[3], 3);
    EXPECT_EQ(Dxf_Lineas.Col[2], 2);
    sr.Dxf_Guarda_Linea(4, 0, 4, 1, 4);
    EXPECT_FALSE(sr.Captura_Dxf);
    EXPECT_EQ(Dxf_Lineas.N, 3);
    sr.Dxf_Guarda_Solido(0, 0, 1, 0, 0, 1, 9);
    EXPECT_EQ(Dxf_Solidos.N, 0);
    // A full triangle capture stores nothing beyond its arrays.
    vlm::render::Dxf_Captura_Prepara(1, 1);
    Dxf_Guarda_Solido(0, 0, 1, 0, 0, 1, 9);
    Dxf_Guarda_Solido(0, 0, 2, 0, 0, 2, 9);
    EXPECT_EQ(Dxf_Solidos.N, 1);
    EXPECT_EQ(Dxf_Solidos.X2[1], 1);
    EXPECT_FALSE(sr.Captura_Dxf);
    vlm::render::Dxf_Captura_Termina();
    Dxf_Lineas = {};
    Dxf_Solidos = {};
}
