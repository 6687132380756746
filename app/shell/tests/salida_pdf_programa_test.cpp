// The drawing to PDF through the program's commands, read back with poppler.
#include <cstdio>
#include <memory>
#include <string>

#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"

namespace {

using vlm::test::salida_de;

struct Salida_Pdf_Programa : Programa_Fixture {
    // The page of "PDF del dibujo entero" (1614) as a small grey picture.
    std::string dibujo_entero(const std::string& nombre) {
        const std::string pdf = (carpeta.path() / nombre).string();
        guion.ficheros.push_back(pdf);
        orden("1614");
        return salida_de("pdftoppm -r 30 -gray '" + pdf + "'");
    }
};

// The whole drawing goes on the page whatever part of it the screen shows,
// and the screen keeps its view.
TEST_F(Salida_Pdf_Programa, ElDibujoEnteroNoDependeDelZoomDeLaPantalla) {
    Zoom_dibuja(2, false);
    const std::string entero = dibujo_entero("entero.pdf");
    ASSERT_GT(entero.size(), 1000u) << entero;
    for (int i = 0; i < 3; ++i) Zoom_dibuja(1, false);
    pinta();
    const u_Zoom1 vista = Dibujo_Actual.Zm;
    const std::string ampliado = dibujo_entero("ampliado.pdf");
    EXPECT_TRUE(ampliado == entero) << "the page follows the screen's zoom";
    EXPECT_EQ(Dibujo_Actual.Zm.EE, vista.EE);
    EXPECT_EQ(Dibujo_Actual.Zm.Ox, vista.Ox);
    EXPECT_EQ(Dibujo_Actual.Zm.oY, vista.oY);
}

}  // namespace
