#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "platform/gdi/imagen_raster.h"

namespace {

using vlm::platform::Imagen_Lee;
using vlm::platform::Imagen_Rgb;

std::uint32_t px(const Imagen_Rgb& im, int x, int y) {
    return im.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(im.ancho) + static_cast<std::size_t>(x)];
}

// A palette picture whose pixels name a colour its palette lacks (as a
// cut-short file leaves them): those pixels read black, whole, cut or reduced,
// and the named colours keep theirs.
TEST(Imagen_Raster, PaletteShortOfItsPixelsReadsThemBlack) {
    QTemporaryDir dir;
    QImage im(64, 48, QImage::Format_Indexed8);
    im.setColorTable({qRgb(10, 200, 30)});
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) im.scanLine(y)[x] = x < 32 ? 0 : 200;
    const QString ruta = dir.filePath("paleta.bmp");
    ASSERT_TRUE(im.save(ruta, "BMP"));
    const std::string r = ruta.toStdString();
    struct Caso {
        int x, y, w, h, ws, hs;
    };
    for (const Caso c : {Caso{0, 0, 64, 48, 64, 48}, Caso{0, 0, 64, 48, 16, 12}, Caso{8, 4, 40, 30, 40, 30},
                         Caso{8, 4, 40, 30, 10, 15}}) {
        Imagen_Rgb o;
        ASSERT_TRUE(Imagen_Lee(r, c.x, c.y, c.w, c.h, c.ws, c.hs, o));
        ASSERT_EQ(o.ancho, c.ws);
        ASSERT_EQ(o.alto, c.hs);
        // Well inside each half, away from where the reduction mixes them.
        EXPECT_EQ(px(o, 0, 0) & 0xFFFFFF, 0x0AC81Eu) << c.x << "," << c.ws;
        EXPECT_EQ(px(o, o.ancho - 1, o.alto - 1) & 0xFFFFFF, 0u) << c.x << "," << c.ws;
    }
}

// A picture whose reader cuts and reduces nothing itself gets the cut and the
// reduction Qt's reader would have made: the same pixels.
TEST(Imagen_Raster, CutAndReductionAsTheReaderMakesThem) {
    QTemporaryDir dir;
    QImage im(90, 70, QImage::Format_RGB32);
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) im.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) & 255));
    const QString ruta = dir.filePath("color.png");
    ASSERT_TRUE(im.save(ruta, "PNG"));
    const QImage esperada = im.copy(QRect(10, 5, 60, 50)).scaled(QSize(25, 20), Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
    Imagen_Rgb o;
    ASSERT_TRUE(Imagen_Lee(ruta.toStdString(), 10, 5, 60, 50, 25, 20, o));
    ASSERT_EQ(o.ancho, 25);
    ASSERT_EQ(o.alto, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 25; ++x) ASSERT_EQ(px(o, x, y), esperada.pixel(x, y)) << x << "," << y;
}

// The cut-short palette bitmap the fuzzing found: read as the plan view reads
// it (an overview, then a quarter), many times, since what its pixels hold
// is whatever the memory held.
TEST(Imagen_Raster, CutShortPaletteBitmapReads) {
    const std::string r = VLM_FUZZ_REGRESION "/foto/bmp_paleta_corta";
    for (int k = 0; k < 1000; ++k) {
        Imagen_Rgb o;
        ASSERT_TRUE(Imagen_Lee(r, 0, 0, 170, 427, 170, 256, o));
        EXPECT_EQ(o.ancho, 170);
        EXPECT_EQ(o.alto, 256);
        ASSERT_TRUE(Imagen_Lee(r, 0, 0, 85, 213, 85, 213, o));
        EXPECT_EQ(o.alto, 213);
    }
}

}  // namespace
