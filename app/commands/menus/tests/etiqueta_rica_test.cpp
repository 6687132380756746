/*
 * Tests the rich label shown for a command: filling its fields from the command table, keeping it
 * inside the window, naming a command and showing it in Qt widgets. The filling tests pass mide as
 * the text measure, so the expected widths can be worked out by hand. The fixture builds a program
 * folder with one exchange line and one illustration, both for 4315, and a table of three entries;
 * 1201 has neither, which gives the contrast the tests use.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/commands/menus/etiqueta_rica.h"
#include "app/commands/menus/intercambio.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "vlm_test/support.h"

namespace fs = std::filesystem;
using namespace vlm::ordenes;

namespace {

// 100 twips a character (bold 120): widths a test can reckon.
double mide(const std::string& t, bool negrita) { return static_cast<double>(t.size()) * (negrita ? 120 : 100); }

struct Etiquetas_Prueba : ::testing::Test {
    vlm::test::TempDir carpeta;
    std::vector<std::string> informes;
    void SetUp() override {
        vlm::set_carpeta_programa(carpeta.str());
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
        Intercambio_Reinicia();
        std::ofstream(carpeta.path() / "INTERCAMBIO.TXT") << "4315|MDT07\r\n";
        fs::create_directories(carpeta.path() / "jpg");
        QImage im(20, 10, QImage::Format_RGB32);
        im.fill(Qt::white);
        ASSERT_TRUE(im.save(QString::fromStdString((carpeta.path() / "jpg" / "4315.bmp").string()), "BMP"));
        Etiquetas.assign(4, T_Etiqueta{});
        Etiquetas[1] = {"", 8000, "", "?", "", VFalse, VFalse, ""};
        Etiquetas[2] = {"", 4315, "MDT", "Triangular", "Crea el modelo del terreno.", VFalse, VFalse, "Ctrl+T"};
        Etiquetas[3] = {"", 1201, "Archivo", std::string(60, 'x'), "Abre un fichero.", VFalse, VFalse, ""};
        NEtiquetas = 3;
    }
    void TearDown() override {
        Etiquetas_Reinicia();
        Intercambio_Reinicia();
        vlm::set_carpeta_programa("");
        vlm::set_informe_errores({});
    }
};

}  // namespace

TEST_F(Etiquetas_Prueba, OrdenConIlustracionReferenciaYAtajo) {
    Panel_Etiqueta p;
    Etiqueta_Rellena(p, 4315, mide);
    EXPECT_EQ(p.titulo, "MDT");
    // Caption, seven blanks and shortcut make 23 characters, in bold 2760. With the 855 and 150
    // that the next test adds this comes to 3765, below 5400, the width expected here.
    EXPECT_EQ(p.orden, "Triangular       Ctrl+T");
    EXPECT_EQ(p.ayuda, "Crea el modelo del terreno.");
    EXPECT_EQ(p.referencia, "Rf-MDT07");
    EXPECT_EQ(fs::path(p.icono).filename(), "1000.gif");  // no icon of its own
    EXPECT_EQ(fs::path(p.ilustracion), carpeta.path() / "jpg" / "4315.bmp");  // any letter case
    // The next test expects 1935 without an illustration, so the picture adds 3330.
    EXPECT_EQ(p.alto, 5265);
    EXPECT_EQ(p.ancho, 5400);
    EXPECT_EQ(p.ancho_ayuda, 5300);
}

TEST_F(Etiquetas_Prueba, LineaLargaEnsanchaYNumeroDesconocidoBorraTodo) {
    Panel_Etiqueta p;
    Etiqueta_Rellena(p, 1201, mide);
    const double w = (60 + 7) * 120.0;  // caption + seven blanks, bold
    // 67 x 120 = 8040, so the panel is 9045 wide and the help text 8895.
    EXPECT_EQ(p.ancho, 855 + w + 150);
    EXPECT_EQ(p.ancho_ayuda, p.ancho - 150);
    EXPECT_EQ(p.referencia, "Rf- 1201");  // no partner: the number
    EXPECT_EQ(p.alto, 1935);
    EXPECT_TRUE(p.ilustracion.empty());
    // Filled with 4315 first, so that each field has something to lose when 9999 is not found.
    Etiqueta_Rellena(p, 4315, mide);
    Etiqueta_Rellena(p, 9999, mide);
    EXPECT_EQ(p.titulo, "Sin definir");
    EXPECT_EQ(p.orden, "");
    EXPECT_EQ(p.ayuda, "");
    EXPECT_EQ(p.referencia, "");
    EXPECT_EQ(p.icono, "");
    EXPECT_EQ(p.ilustracion, "");
    EXPECT_EQ(p.alto, 1935);
}

TEST(EtiquetaBorde, SeMueveSoloCercaDelBordeDerecho) {
    struct Caso {
        double left, ancho_interior, left_fin, daz_fin;
    };
    // The panel is 5400 wide. 4580 + 5400 leaves 20 and nothing moves; 4581 leaves 19, so the
    // panel goes to 10000 - 5400 - 180 = 4420 and daz from 300 to 760.
    const Caso casos[] = {
        {1000, 10000, 1000, 300},           // room enough
        {4580, 10000, 4580, 300},           // ends exactly 20 before
        {4581, 10000, 10000 - 5400 - 180, 760},  // within 20
        {9000, 10000, 10000 - 5400 - 180, 760},
    };
    for (const Caso& c : casos) {
        Panel_Etiqueta p;
        p.left = c.left;
        p.daz = 300;
        Etiqueta_Borde_Derecho(p, c.ancho_interior);
        EXPECT_EQ(p.left, c.left_fin) << c.left;
        EXPECT_EQ(p.daz, c.daz_fin) << c.left;
    }
}

// A panel that would pass an inner edge of the window ends on it; one that
// fits stays where it was put. Inner area 10000 x 6000, panel 5400 x 1935.
TEST(EtiquetaBorde, QuedaDentroDeLaVentana) {
    struct Caso {
        double left, daz, ancho_interior, alto_interior, left_fin, daz_fin;
    };
    // The bottom limit is 6000 - 1935 = 4065, the right limit 10000 - 5400 = 4600. In the last
    // case both limits are negative and 0 wins, so the upper left corner stays in view.
    const Caso casos[] = {
        {1000, 300, 10000, 6000, 1000, 300},           // inside
        {1000, 4065, 10000, 6000, 1000, 4065},         // ends on the bottom
        {1000, 4066, 10000, 6000, 1000, 4065},         // one past it
        {1000, 5900, 10000, 6000, 1000, 4065},         // mostly below
        {4600, 300, 10000, 6000, 4600, 300},           // ends on the right edge
        {4601, 300, 10000, 6000, 4600, 300},
        {-50, -20, 10000, 6000, 0, 0},                 // past the left and the top
        {3000, 3000, 5000, 1500, 0, 0},                // bigger than the window: from its corner
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.daz));
        Panel_Etiqueta p;
        p.left = c.left;
        p.daz = c.daz;
        Etiqueta_Dentro(p, c.ancho_interior, c.alto_interior);
        EXPECT_EQ(p.left, c.left_fin);
        EXPECT_EQ(p.daz, c.daz_fin);
        EXPECT_EQ(p.ancho, 5400);
        EXPECT_EQ(p.alto, 1935);
    }
}

TEST_F(Etiquetas_Prueba, NombreDeUnaOrden) {
    EXPECT_EQ(Etiqueta_Nombre("4315"), "MDT - Triangular");
    EXPECT_EQ(Etiqueta_Nombre(" 4315 "), "MDT - Triangular");
    EXPECT_EQ(Etiqueta_Nombre("4316"), " <>");
    EXPECT_TRUE(informes.empty());
    // 40000 does not fit a signed 16-bit number (32767 at most) and ends as report number 6, while
    // an unknown number like 4316 is no error.
    EXPECT_EQ(Etiqueta_Nombre("40000"), "");  // beyond a command number: reported
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Etiqueta_Nombre - Error nº 6: ", 0), 0u) << informes[0];
}

TEST_F(Etiquetas_Prueba, PanelQtSeMuestraConSusLineasYSeOcultaConInfoCero) {
    QWidget ventana;
    ventana.resize(800, 600);
    auto* marco = new QFrame(&ventana);
    auto* t = new QLabel(marco);
    auto* o = new QLabel(marco);
    auto* a = new QLabel(marco);
    Etiqueta_Qt panel(marco, t, o, a);
    // The registered pointer leads to a local object, so it is taken back with nullptr before the
    // test ends.
    Pon_Etiqueta_Panel(&panel);
    ventana.show();
    // Showing the window also shows its children; hiding the frame first makes the next check
    // prove that Etiqueta_pon shows it.
    marco->hide();
    // Title and help passed here replace the table's "MDT" and its help text, while the reference
    // still comes from the number.
    Etiqueta_pon(4315, "Propiedades:", "Triangular", "Ayuda del botón", 1000, 2000);
    EXPECT_TRUE(marco->isVisible());
    EXPECT_EQ(t->text(), "Propiedades:");
    EXPECT_EQ(a->text(), "Ayuda del botón");
    // The test did not make Label2 or ImgJPG, so the panel has to have added them to the frame.
    auto* ref = marco->findChild<QLabel*>("Label2");
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->text(), "Rf-MDT07");
    auto* jpg = marco->findChild<QLabel*>("ImgJPG");
    ASSERT_NE(jpg, nullptr);
    EXPECT_FALSE(jpg->isHidden());
    // Passed as 1000, placed 200 further right.
    EXPECT_EQ(panel.estado.left, 1200);
    Etiqueta_haz(1201);  // no illustration: hidden again
    EXPECT_TRUE(jpg->isHidden());
    EXPECT_EQ(ref->text(), "Rf- 1201");
    Etiqueta_pon(0, "", "", "", 0, 0);
    EXPECT_FALSE(marco->isVisible());
    Pon_Etiqueta_Panel(nullptr);
    EXPECT_TRUE(informes.empty());
}
