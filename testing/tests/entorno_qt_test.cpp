// The desktop's own Qt settings do not reach a test: a child run of this
// binary with a scale factor, a font DPI and a style exported gets Qt's
// defaults on the offscreen screen (no scaling, 96 dpi, Fusion).
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QScreen>
#include <QStyle>

#include <cstdio>
#include <cstdlib>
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

// Two profiles in a row, each writing Qt's own settings (as its file dialog
// does) and saying where they landed and where caches go.
TEST(Entorno_Qt, DISABLED_EscribeLosAjustesDeQtEnDosPerfiles) {
    for (int i = 0; i < 2; ++i) {
        vlm::test::FreshProfile perfil;
        {
            QSettings s(QSettings::UserScope, "QtProject");
            s.setValue("prueba", i);
        }
        const char* cache = std::getenv("XDG_CACHE_HOME");
        std::printf("perfil %d: ajustes %s, cache %s\n", i,
                    std::filesystem::exists(perfil.root() / "config" / "QtProject.conf") ? "dentro" : "fuera",
                    cache && std::filesystem::path(cache) == perfil.root() / "cache" ? "dentro" : "fuera");
    }
}

// Qt reads the settings folder once: without being told, the second profile's
// settings went into the first one's folder, made again after it was removed,
// and stayed in the temporary folder. Each profile gets its own, its caches
// too, and the process leaves nothing in the temporary folder or the home.
TEST(Entorno_Qt, LosAjustesDeQtVanAlPerfilDeCadaPruebaYNoQuedanRestos) {
    vlm::test::TempDir tmp;
    const auto casa = tmp.path() / "casa";
    std::filesystem::create_directories(casa);
    auto o = vlm::test::opciones()
                 .sin_entorno("XDG_CONFIG_HOME=")
                 .sin_entorno("XDG_DATA_HOME=")
                 .sin_entorno("XDG_CACHE_HOME=")
                 .entorno("TMPDIR=" + tmp.path().string())
                 .entorno("HOME=" + casa.string())
                 .entorno("QT_QPA_PLATFORM=offscreen");
    const auto r = vlm::test::ejecuta({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                       "--gtest_filter=Entorno_Qt.DISABLED_EscribeLosAjustesDeQtEnDosPerfiles"}, o);
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_NE(r.salida.find("perfil 0: ajustes dentro, cache dentro\nperfil 1: ajustes dentro, cache dentro\n"),
              std::string::npos)
        << r.salida;
    std::string restos;
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.path()))
        if (e.path() != casa) restos += std::filesystem::relative(e.path(), tmp.path()).string() + "\n";
    EXPECT_EQ(restos, "") << r.salida;
}

}  // namespace
