#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <string>

#include "vlm_test/pantalla.h"
#include "vlm_test/support.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A binary's own screen, on the offscreen platform only.
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (!vlm::test::pantalla_offscreen().empty() && plataforma && std::string(plataforma) == "offscreen")
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + vlm::test::pantalla_offscreen()).c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    vlm::test::init_process_environment();
    // A binary's own scale, set after the desktop's was cleared: Qt reads it
    // once, as the application starts, and has no call to set it.
    if (!vlm::test::escala_pantalla().empty()) setenv("QT_SCALE_FACTOR", vlm::test::escala_pantalla().c_str(), 1);
    // Qt's own dialogs everywhere, whatever the desktop: tests answer their
    // widgets directly.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // QApplication resets the C locale from the environment; put the
    // decimal-comma locale back so that leaks still show.
    vlm::test::init_process_environment();
    return RUN_ALL_TESTS();
}
