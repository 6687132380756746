// The raster photo in the view: where the painter puts it (turned by its
// transform, not onto a bigger canvas), which part of the file it reads at
// which reduction, the load with its world file or the provisional
// placement, and the pixels it leaves on a real surface.
#include <QImage>

#include <cmath>

#include "app/core/model/foto_geometria.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/propiedades.h"
#include "app/render/foto_raster.h"
#include "app/render/tests/comun.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/gdi/gdi_qt.h"

using vlm::test_render::Render;
namespace gdi = vlm::platform;

namespace {

class Foto_Vista : public Render {
protected:
    vlm::test::TempDir dir;
    std::string foto = dir.str() + "/orto.jpg";

    void SetUp() override {
        Render::SetUp();
        vlm::render::Foto_Cache_Vacia();
        QImage im(400, 300, QImage::Format_RGB32);
        im.fill(QColor(200, 30, 30));
        ASSERT_TRUE(im.save(QString::fromStdString(foto), "JPG", 95));
        Dato_Dibujo_Pon("Foto", foto);
        Dibujo_Actual.Cp.Capas[0].activa = VTrue;
    }
    void TearDown() override {
        vlm::render::Foto_Cache_Vacia();
        Render::TearDown();
    }
    void coloca(double sx, double sy, double rot, double x1, double y1) {
        ASSERT_TRUE(Foto_Mete(foto));
        T_Foto.EscalaX = sx, T_Foto.EscalaY = sy, T_Foto.Rotacion = rot, T_Foto.X1 = x1, T_Foto.Y1 = y1;
        vlm::foto::Bordes(T_Foto);
        T_Foto.Visible = true;
    }
    const gdi::Trazo* imagen() const {
        for (const auto& t : area.trazos)
            if (t.orden == "imagen") return &t;
        return nullptr;
    }
};

}  // namespace

TEST_F(Foto_Vista, UnturnedPhotoIsStretchedOntoItsRectangle) {
    coloca(0.5, 0.5, 0, 20, 250);
    Foto_Pinta();
    const auto* t = imagen();
    ASSERT_NE(t, nullptr);
    // 400 x 300 pixels of 0.5 at EE 1: 200 x 150 screen pixels from (20, 50).
    EXPECT_NEAR(t->puntos[0].x, 20, 1e-9);
    EXPECT_NEAR(t->puntos[0].y, 50, 1e-9);
    EXPECT_NEAR(t->puntos[1].x, 220, 1e-9);
    EXPECT_NEAR(t->puntos[2].y, 200, 1e-9);
    // A small photo is painted from its overview: one read, at load.
    EXPECT_EQ(vlm::render::Foto_Cache().lecturas, 1);
}

TEST_F(Foto_Vista, TurnIsPaintedByTransformWithoutACanvas) {
    coloca(0.5, 0.5, 100, 100, 250);
    Foto_Pinta();
    const auto* t = imagen();
    ASSERT_NE(t, nullptr);
    // 100 grads clockwise about the daz-left corner: the daz edge points down.
    EXPECT_NEAR(t->puntos[0].x, 100, 1e-9);
    EXPECT_NEAR(t->puntos[0].y, 50, 1e-9);
    EXPECT_NEAR(t->puntos[1].x, 100, 1e-6);
    EXPECT_NEAR(t->puntos[1].y, 250, 1e-6);
    // What is kept is the photo itself (its overview), never a (3d)² square.
    EXPECT_LE(vlm::render::Foto_Cache().bytes, std::size_t{400} * 300 * 4);
    // A turn of 450 grads is kept as 50; negative ones stay.
    double a = 450;
    Foto_Rota(a);
    EXPECT_DOUBLE_EQ(a, 50);
    a = 1300;
    Foto_Rota(a);
    EXPECT_DOUBLE_EQ(a, 100);
    a = -30;
    Foto_Rota(a);
    EXPECT_DOUBLE_EQ(a, -30);
}

TEST_F(Foto_Vista, ZoomedInReadsOnlyTheVisiblePartAtFullResolution) {
    // Larger than the overview, which then holds it at half resolution.
    QImage im(3000, 2000, QImage::Format_RGB32);
    im.fill(QColor(10, 120, 40));
    ASSERT_TRUE(im.save(QString::fromStdString(foto), "JPG"));
    coloca(0.01, 0.01, 0, 0, 300);  // 30 x 20 units
    EXPECT_EQ(vlm::render::Foto_Cache().lecturas, 1);
    Dibujo_Actual.Zm.EE = 0.005;  // two screen pixels per photo pixel
    Dibujo_Actual.Zm.Ox = 10;
    Dibujo_Actual.Zm.oY = 290;
    Foto_Pinta();
    const auto* t = imagen();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(vlm::render::Foto_Cache().nivel, 0);
    const int w = t->color >> 16, h = t->color & 0xFFFF;
    // What the 400 x 300 area shows (200 x 150 photo pixels) and a margin.
    EXPECT_GE(w, 200);
    EXPECT_GE(h, 150);
    EXPECT_LE(w, 310);
    EXPECT_LE(h, 235);
    EXPECT_EQ(vlm::render::Foto_Cache().lecturas, 2);
    // A short pan inside the margin reads nothing more; zooming out goes
    // back to the overview.
    Dibujo_Actual.Zm.Ox += 0.05;
    area.Borra_Trazos();
    Foto_Pinta();
    EXPECT_EQ(vlm::render::Foto_Cache().lecturas, 2);
    Dibujo_Actual.Zm.EE = 0.1;
    Foto_Pinta();
    EXPECT_EQ(vlm::render::Foto_Cache().lecturas, 2);
    EXPECT_EQ(vlm::render::Foto_Cache().nivel, 1);
}

TEST_F(Foto_Vista, PaintsOpaquePixelsOnARealSurface) {
    gdi::Superficie_Imagen sup(400, 300);
    sup.Cls();
    coloca(0.5, 0.5, 0, 20, 250);
    Foto_Pinta(sup);
    const int32_t c = sup.GetPixel(120, 125);
    EXPECT_NEAR(gdi::Rojo_de(c), 200, 12);
    EXPECT_NEAR(gdi::Verde_de(c), 30, 12);
    EXPECT_EQ(sup.GetPixel(10, 10), 0xFFFFFF);  // outside the photo
}

TEST_F(Foto_Vista, InsertWithoutWorldFileFitsTheDrawingAndWritesBesideThePhoto) {
    vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 2);
    Dibujo_Actual.Pt.X[1] = 1000, Dibujo_Actual.Pt.Y[1] = 2000;
    Dibujo_Actual.Pt.X[2] = 1200, Dibujo_Actual.Pt.Y[2] = 2100;
    vlm::render::Instala_Primitivas();
    gdi::DialogosGuionados cajas;
    gdi::DialogosGuionados::Instala pon(cajas);
    // Reload of a drawing whose photo is pending.
    Dibujo_Actual.Cp.Capas[0].grosor = 1;
    Foto_Ráster_Inserta();
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[0].grosor, 0);
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_EQ(cajas.llamadas[0].title, "Foto georreferenciada");
    EXPECT_DOUBLE_EQ(T_Foto.EscalaX, 200.0 / 400);
    EXPECT_DOUBLE_EQ(T_Foto.Rotacion, 0);
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1000);
    EXPECT_DOUBLE_EQ(T_Foto.Y1, 2050 + 75);  // centred on the drawing
    EXPECT_TRUE(T_Foto.Visible);
    const std::string jgw = dir.str() + "/orto.jgw";
    ASSERT_TRUE(Existe_Fichero(jgw));
    EXPECT_EQ(*vlm::foto::Mundo_Lee_Texto(vlm::Lee_Fichero_Entero(jgw)), vlm::foto::A_Geotransformacion(T_Foto));
    // Loading it again reads that placement back.
    T_Foto = t_Foto{};
    Dibujo_Actual.Cp.Capas[0].grosor = 1;
    Foto_Ráster_Inserta();
    EXPECT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_NEAR(T_Foto.X1, 1000, 1e-9);
    EXPECT_NEAR(T_Foto.EscalaX, 0.5, 1e-12);
}

TEST_F(Foto_Vista, MissingPhotoIsMarkedAndHidden) {
    gdi::DialogosGuionados cajas;
    gdi::DialogosGuionados::Instala pon(cajas);
    Dato_Dibujo_Pon("Foto", dir.str() + "/no_esta.jpg");
    Dibujo_Actual.Cp.Capas[0].grosor = 1;
    Foto_Ráster_Inserta();
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "X");
    EXPECT_FALSE(T_Foto.Visible);
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_EQ(cajas.llamadas[0].prompt.rfind("No se ha encontrado la foto <no_esta.jpg>", 0), 0u);
}

TEST_F(Foto_Vista, WorldFileWithoutAFinitePlacementIsRecalculated) {
    vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 2);
    Dibujo_Actual.Pt.X[1] = 1000, Dibujo_Actual.Pt.Y[1] = 2000;
    Dibujo_Actual.Pt.X[2] = 1200, Dibujo_Actual.Pt.Y[2] = 2100;
    vlm::render::Instala_Primitivas();
    gdi::DialogosGuionados cajas;
    gdi::DialogosGuionados::Instala pon(cajas);
    const std::string jgw = dir.str() + "/orto.jgw";
    // Large terms that are still a placement: the pixel height is 51, not
    // an overflow, and the file written back reads back the same.
    vlm::Guarda_Atomico(jgw, {"0\r\n1e308\r\n51\r\n4\r\n5\r\n0\r\n"});
    Dibujo_Actual.Cp.Capas[0].grosor = 1;  // the reload of a drawing whose photo is pending
    Foto_Ráster_Inserta();
    EXPECT_TRUE(cajas.llamadas.empty());
    EXPECT_DOUBLE_EQ(T_Foto.EscalaX, 1e308);
    EXPECT_DOUBLE_EQ(T_Foto.EscalaY, 51);
    const auto g = vlm::foto::A_Geotransformacion(T_Foto);
    for (double v : g) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(*vlm::foto::Mundo_Lee_Texto(vlm::foto::Mundo_Texto(g)), g);
    // A first pixel whose corner lies past the range of a double: unusable
    // data, told and replaced by the placement fitted to the drawing.
    vlm::Guarda_Atomico(jgw, {"1.7e308\r\n0\r\n1.7e308\r\n-1\r\n-1.7e308\r\n0\r\n"});
    T_Foto = t_Foto{};
    Dibujo_Actual.Cp.Capas[0].grosor = 1;
    Foto_Ráster_Inserta();
    // The bad file is another program's: replacing it with the fitted
    // placement is asked first (the script answers no, the file stays).
    ASSERT_EQ(cajas.llamadas.size(), 2u);
    EXPECT_EQ(cajas.llamadas[0].prompt, "Recalculo posision");
    EXPECT_NE(cajas.llamadas[1].prompt.find("no lo ha escrito este programa"), std::string::npos);
    EXPECT_DOUBLE_EQ(T_Foto.EscalaX, 200.0 / 400);
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1000);
    EXPECT_TRUE(T_Foto.Visible);
    // A flipped file within range whose placement, written back, would not be.
    vlm::Guarda_Atomico(jgw, {"1\r\n0\r\n0\r\n1.7e308\r\n0\r\n-7e307\r\n"});
    T_Foto = t_Foto{};
    Dibujo_Actual.Cp.Capas[0].grosor = 1;
    Foto_Ráster_Inserta();
    ASSERT_EQ(cajas.llamadas.size(), 4u);
    EXPECT_EQ(cajas.llamadas[2].prompt, "Recalculo posision");
    for (double v : vlm::foto::A_Geotransformacion(T_Foto)) EXPECT_TRUE(std::isfinite(v));
}
