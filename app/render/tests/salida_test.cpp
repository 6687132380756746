// The output primitives: colour rules, the page's background and frame, the
// output font, text widths; and a real PDF page read back by poppler.
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/render/tests/comun.h"
#include "platform/gdi/gdi_pdf.h"
#include "vlm_test/programa.h"

namespace gdi = vlm::platform;

namespace {

// Gives each test a recording surface as the output page. The Api_ calls take no surface argument
// and draw on the global hdcSalida, so the fixture points it at papel and sets the page size in
// Pdf_Salida to match the surface.
class Salida : public vlm::test_render::Render {
protected:
    gdi::Superficie_Grabadora papel{7014, 4958};
    // The base SetUp runs first, so the output globals set after it are the ones the test sees.
    void SetUp() override {
        Render::SetUp();
        hdcSalida = &papel;
        Pdf_Salida.ON = true;
        Pdf_Salida.W = 7014;
        Pdf_Salida.H = 4958;
    }
    // Needs at least one recorded stroke, as back() on an empty list is undefined; the tests check
    // the recording before calling it.
    const gdi::Trazo& ultimo() { return papel.trazos.back(); }
};

// What a reader prints, its errors left out.
std::string salida_de(const std::vector<std::string>& orden) {
    // The command goes as a list of words, program first, and only its standard output comes back.
    return vlm::test::ejecuta(orden, vlm::test::opciones().sin_errores()).salida;
}

}  // namespace

TEST_F(Salida, ColourRulesOfTheMembers) {
    const Puntos_Salida tri = {{0, 0}, {100, 0}, {0, 100}};
    // Live GDI objects before any drawing. The same count is expected at the end, so a pen, brush
    // or font left behind by a call fails the test.
    const int vivos = gdi::Objetos_Gdi_Vivos();
    // es_relleno chooses which colour is compared: the brush for fills, the pen for lines and
    // arcs. White strokes are expected as 0 (black), while a plain white fill stays white. In the
    // solid polygon the sign decides: -Blanco_Papel gives white and Blanco_Papel gives black.
    struct Caso {
        const char* que;
        std::function<void()> pinta;
        std::int32_t esperado;
        bool es_relleno;
    } casos[] = {
        {"white line", [] { Api_Linea(0, 0, 10, 10, Blanco_Papel, 1); }, 0, false},
        {"red line", [] { Api_Linea(0, 0, 10, 10, 255, 1); }, 255, false},
        {"white arc", [] { Api_Arco(0, 0, 10, 10, 10, 5, 5, 0, Blanco_Papel, 1); }, 0, false},
        {"white fill", [&] { Api_Poligono_Relleno(tri, 3, Blanco_Papel, 2); }, Blanco_Papel, true},
        {"negative fill", [&] { Api_Poligono_Relleno(tri, 3, -255, -2); }, 255, true},
        {"solid, white negated", [&] { Api_Poligono_Solido(tri, 3, -Blanco_Papel, 2); }, Blanco_Papel, true},
        {"solid, white", [&] { Api_Poligono_Solido(tri, 3, Blanco_Papel, 2); }, 0, true},
        {"background", [] { Api_Fondo_Rellena(Blanco_Papel); }, Blanco_Papel, true},
    };
    for (auto& c : casos) {
        papel.Borra_Trazos();
        c.pinta();
        ASSERT_FALSE(papel.trazos.empty()) << c.que;
        const auto& t = ultimo();
        EXPECT_EQ(c.es_relleno ? t.estilo.brocha.color : t.estilo.pluma.color, c.esperado) << c.que;
        if (c.es_relleno) { EXPECT_EQ(t.orden, "region") << c.que; }
    }
    // A hatch prints black for white, with its outline after the fill.
    papel.Borra_Trazos();
    // The recording order matters here: the hatched region is read at index 1 and the outline must
    // be the last stroke.
    Api_Poligono_Trama(tri, 3, Blanco_Papel, 1, gdi::HS_CROSS);
    ASSERT_EQ(papel.Cuenta("region"), 1);
    EXPECT_EQ(papel.trazos[1].estilo.brocha.estilo, gdi::BS_HATCHED);
    EXPECT_EQ(papel.trazos[1].estilo.brocha.color, 0);
    EXPECT_EQ(papel.trazos[1].a0, gdi::ALTERNATE);
    EXPECT_EQ(ultimo().orden, "lineas");
    EXPECT_EQ(ultimo().estilo.pluma.color, 0);
    // White text prints black, in the caller's font, which stays alive.
    Fuente_Crea_Arial();
    papel.Borra_Trazos();
    Api_Texto("Hoja 1", 300, 200, Blanco_Papel, Fuentes_Salida[0]);
    ASSERT_EQ(papel.Cuenta("texto"), 1);
    EXPECT_EQ(ultimo().color, 0);
    EXPECT_EQ(ultimo().estilo_texto.fuente.lfFaceName, "Arial");
    EXPECT_EQ(ultimo().estilo_texto.fuente.lfHeight, 60);
    // The handle must still resolve after the text is drawn; the font goes only with
    // Fuentes_Borra, which brings the object count back.
    EXPECT_NE(gdi::Fuente_de(Fuentes_Salida[0]), nullptr);
    Fuentes_Borra();
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), vivos);
}

TEST_F(Salida, TrianglesOnlyWithoutVerticalExaggeration) {
    Dibujo_Actual.Zm.Def_Vert = 10;
    Api_Triangulo_Relleno(0, 0, 10, 0, 0, 10, 255, 2);
    EXPECT_TRUE(papel.trazos.empty());
    Dibujo_Actual.Zm.Def_Vert = 1;
    Api_Triangulo_Relleno(0, 0, 10, 0, 0, 10, 255, 2);
    EXPECT_EQ(papel.Cuenta("region"), 1);
    // A count beyond the list is cut to it; no surface draws nothing.
    papel.Borra_Trazos();
    // The count says 50 but the list holds two points, so two are recorded.
    Api_Polilinea({{0, 0}, {5, 5}}, 50, 0, 0);
    ASSERT_EQ(papel.Cuenta("lineas"), 1);
    EXPECT_EQ(ultimo().puntos.size(), 2u);
    hdcSalida = nullptr;
    Api_Linea(0, 0, 1, 1, 0, 1);
    Api_Marco_Pinta(0);
    // The one stroke is the polyline from before; the line and the frame added nothing.
    EXPECT_EQ(papel.trazos.size(), 1u);
}

TEST_F(Salida, BackgroundAndFrameComeFromThePage) {
    // Sizes other than the fixture's, one of them portrait, so that fixed page dimensions would
    // fail.
    struct Pagina {
        std::int32_t W, H;
    } paginas[] = {{7014, 4958}, {9933, 7016}, {4958, 7014}};
    for (auto [W, H] : paginas) {
        Pdf_Salida.W = W;
        Pdf_Salida.H = H;
        papel.Borra_Trazos();
        Api_Fondo_Rellena(Blanco_Papel);
        ASSERT_EQ(papel.trazos.size(), 1u);
        // Corners 0 and 2 are opposite. The fill overshoots the page by 500 on each side: 7014 by
        // 4958 runs from -500, -500 to 7514, 5458.
        const auto& f = papel.trazos[0].puntos;
        EXPECT_EQ(f[0].x, -500);
        EXPECT_EQ(f[0].y, -500);
        EXPECT_EQ(f[2].x, W + 500);
        EXPECT_EQ(f[2].y, H + 500);
        papel.Borra_Trazos();
        Api_Marco_Pinta(Blanco_Papel);
        ASSERT_EQ(papel.Cuenta("region"), 4);
        // The colour exactly (white stays white); daz, bottom, left, right.
        for (const auto& t : papel.trazos) EXPECT_EQ(t.estilo.brocha.color, Blanco_Papel);
        // The bands are found by their drawing order. On the 7014 by 4958 page the bottom one
        // spans y 4808 to 4958 and the right one x 6914 to 7014.
        const auto& daz = papel.trazos[0].puntos;
        EXPECT_EQ(daz[2].x, W);
        EXPECT_EQ(daz[2].y, 150);
        const auto& bajo = papel.trazos[1].puntos;
        EXPECT_EQ(bajo[0].y, H - 150);
        EXPECT_EQ(bajo[2].y, H);
        const auto& der = papel.trazos[3].puntos;
        EXPECT_EQ(der[0].x, W - 100);
        EXPECT_EQ(der[1].x, W);
        EXPECT_EQ(der[2].y, H);
    }
}

TEST_F(Salida, OutputFontsAndTextWidth) {
    const int vivos = gdi::Objetos_Gdi_Vivos();
    Fuente_Crea_Courier();
    ASSERT_EQ(Fuentes_Salida.size(), 1u);
    const gdi::LOGFONT* f = gdi::Fuente_de(Fuentes_Salida[0]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lfHeight, 45);
    EXPECT_EQ(f->lfEscapement, 0);
    EXPECT_EQ(f->lfFaceName, "Courier New");
    // Metric label heights (2.5 m at 0.02 m a pixel) and vertical labels.
    Dibujo_Actual.Pun.posCód = 1;
    Dibujo_Actual.Pun.posCta = 2500;
    Dibujo_Actual.Pun.colCód = 1;
    Dibujo_Actual.Zm.EE = 0.02;
    Fuente_Crea_Courier();
    ASSERT_EQ(Fuentes_Salida.size(), 1u);
    // Read again because the second creation replaces the first font: the list still has one entry
    // and only one object is alive. The height is 2.5 / 0.02 = 125.
    f = gdi::Fuente_de(Fuentes_Salida[0]);
    EXPECT_EQ(f->lfHeight, 125);
    EXPECT_EQ(f->lfEscapement, 4501);
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), vivos + 1);
    Fuentes_Borra();
    EXPECT_TRUE(Fuentes_Salida.empty());
    // A second call on the empty list must change nothing.
    Fuentes_Borra();
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), vivos);
    EXPECT_EQ(Texto_Ancho("", 1, "Arial"), 0);
    // Measured on the drawing area with a cell of 160 units per unit of height.
    const double w1 = Texto_Ancho("125.50", 1, "Arial"), w2 = Texto_Ancho("125.50", 2, "Arial");
    // Six characters: 0.6 * 160 * 6 * 0.01 = 5.76, and twice the height gives twice the width.
    EXPECT_NEAR(w1, 0.6 * 160 * 6 * 0.01, 0.01);
    EXPECT_NEAR(w2, 2 * w1, 0.02);
    EXPECT_EQ(gdi::Objetos_Gdi_Vivos(), vivos);
}

TEST_F(Salida, PrimitivesReachARealPdfPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ruta = dir.filePath("hoja.pdf").toStdString();
    {
        // An A3 landscape page: the frame follows it.
        vlm::render::Salida_Pdf pdf(ruta, 420, 297, 300);
        ASSERT_TRUE(pdf.Valida());
        EXPECT_EQ(hdcSalida, &pdf.Superficie());
        EXPECT_TRUE(Pdf_Salida.ON);
        // 420 mm at 300 per inch is 420 / 25.4 * 300 = 4960.6 units.
        EXPECT_NEAR(Pdf_Salida.W, 4961, 3);
        Api_Fondo_Rellena(Blanco_Papel);
        Api_Marco_Pinta(vlm::platform::RGB(0, 0, 255));
        Api_Poligono_Relleno({{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}}, 4, 255, 2);
        Api_Linea(3000, 500, 3000, 3000, Blanco_Papel, 20);
        Fuente_Crea_Arial();
        Api_Texto("Planta general", 1000, 2500, 0, Fuentes_Salida[0]);
        // Finishing also detaches the output surface and empties the font list, so
        // Fuentes_Salida[0] must not be used after it.
        EXPECT_TRUE(pdf.Termina());
        EXPECT_EQ(hdcSalida, nullptr);
        EXPECT_FALSE(Pdf_Salida.ON);
        EXPECT_TRUE(Fuentes_Salida.empty());
    }
    const std::string info = salida_de({"pdfinfo", ruta});
    // The same page in points: 420 mm is 1190.6 and 297 mm is 841.9, rounded by the reader.
    EXPECT_NE(info.find("1191 x 842 pts (A3)"), std::string::npos) << info;
    EXPECT_NE(salida_de({"pdftotext", ruta, "-"}).find("Planta general"), std::string::npos);
    // At 30 per inch a pixel is ten device units.
    const std::string png = dir.filePath("h").toStdString();
    // pdftoppm adds the page number to the name it is given, hence "-1.png"; a failed conversion
    // shows up as a null image.
    salida_de({"pdftoppm", "-r", "30", "-png", ruta, png});
    QImage img(QString::fromStdString(png + "-1.png"));
    ASSERT_FALSE(img.isNull());
    const int W = img.width(), H = img.height();
    // The 150-unit bands are 15 pixels here and the 100-unit ones 10, so 5 and 4 pixels from the
    // edge fall inside them and 20 from the right falls on the white background.
    EXPECT_EQ(img.pixelColor(W / 2, 5), QColor(0, 0, 255));        // daz band
    EXPECT_EQ(img.pixelColor(W / 2, H - 5), QColor(0, 0, 255));    // bottom band
    EXPECT_EQ(img.pixelColor(W - 4, H / 2), QColor(0, 0, 255));    // right band
    EXPECT_EQ(img.pixelColor(W - 20, H / 2), QColor(255, 255, 255));
    // The square from 1000 to 2000 units covers pixels 100 to 200, and the line at x = 3000, 20
    // units wide, is two pixels around x = 300.
    EXPECT_EQ(img.pixelColor(150, 150), QColor(255, 0, 0));        // the fill
    EXPECT_LT(img.pixelColor(300, 150).lightness(), 60);           // a white line printed black
}
