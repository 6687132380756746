// The desktop's own Qt settings do not reach a test: a child run of this
// binary with a scale factor, a font DPI and a style exported gets Qt's
// defaults on the offscreen screen (no scaling, 96 dpi, Fusion).
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <cstdio>
#include <filesystem>
#include <string>

#include "esta_prueba.h"
#include "vlm_test/support.h"

namespace {

TEST(Entorno_Qt, DISABLED_MideLaPantallaYElEstilo) {
    const QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    std::printf("escala=%g ppp=%g estilo=%s\n", s->devicePixelRatio(), s->logicalDotsPerInch(),
                qPrintable(QApplication::style()->name()));
}

TEST(Entorno_Qt, LosAjustesDelEscritorioNoLlegan) {
    const std::string salida = vlm::test::corre_esta_prueba(
        "Entorno_Qt.DISABLED_MideLaPantallaYElEstilo", {},
        {"QT_SCALE_FACTOR=1.25", "QT_SCREEN_SCALE_FACTORS=1.5", "QT_FONT_DPI=120", "QT_STYLE_OVERRIDE=Windows",
         "QT_QPA_PLATFORM=offscreen"});
    EXPECT_NE(salida.find("escala=1 ppp=96 estilo=fusion\n"), std::string::npos) << salida;
    // A style asked for on the command line still holds.
    const std::string windows =
        vlm::test::corre_esta_prueba("Entorno_Qt.DISABLED_MideLaPantallaYElEstilo", {"-style", "Windows"});
    EXPECT_NE(windows.find("estilo=windows\n"), std::string::npos) << windows;
}

// A machine with no desktop session has no XDG_RUNTIME_DIR: Qt then makes a runtime-<user> folder in the
// temporary folder, and nothing removes it. A test process has a runtime folder of its own, gone at exit.
TEST(Entorno_Qt, SinSesionNoDejaNadaEnElTemporal) {
    vlm::test::TempDir tmp;
    auto o = vlm::test::opciones().sin_entorno("XDG_RUNTIME_DIR=").entorno("TMPDIR=" + tmp.path().string())
                 .entorno("QT_QPA_PLATFORM=offscreen");
    const auto r = vlm::test::ejecuta({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                       "--gtest_filter=Entorno_Qt.DISABLED_MideLaPantallaYElEstilo"}, o);
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_NE(r.salida.find("escala="), std::string::npos) << r.salida;
    std::string restos;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path())) restos += e.path().filename().string() + "\n";
    EXPECT_EQ(restos, "") << r.salida;
}

}  // namespace
